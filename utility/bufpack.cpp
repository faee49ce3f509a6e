#include "bufpack.h"

#include <string>

#include "bufreaders.h"
#include "bufwriters.h"
#include "debug.h"

namespace {

constexpr std::size_t longesttext = 255;

void reportunknownfield() {
    debugprintf("ERROR: unknown pack format character\n");
}

bool holdsfield(char field, readposition i, readposition end) {
    const auto left = end - i;
    switch (field) {
        case 'C': return left >= 1;
        case 'v': return left >= 2;
        case 'V': return left >= 4;
        case 'S': return left >= 1 && left >= 1 + *i;
        default: return true;
    }
}

}  // namespace

void bufpack(std::vector<unsigned char>& buf, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vbufpack(buf, fmt, ap);
    va_end(ap);
}

void vbufpack(std::vector<unsigned char>& buf, const char* fmt, va_list ap) {
    const std::size_t sizebefore = buf.size();
    for (; *fmt; ++fmt) {
        switch (*fmt) {
            case 'C': bufaddbyte(buf, static_cast<std::uint8_t>(va_arg(ap, int))); break;
            case 'v': bufaddword(buf, static_cast<std::uint16_t>(va_arg(ap, int))); break;
            case 'V': bufadddword(buf, va_arg(ap, std::uint32_t)); break;
            case 'S': {
                const std::string& text = *va_arg(ap, const std::string*);
                if (text.size() > longesttext) {
                    debugprintf("ERROR: bufpack: string longer than 255 bytes\n");
                    buf.resize(sizebefore);
                    return;
                }
                bufaddbyte(buf, static_cast<std::uint8_t>(text.size()));
                bufaddstring(buf, text);
                break;
            }
            case 'B': bufaddvector(buf, *va_arg(ap, const std::vector<unsigned char>*)); break;
            default: reportunknownfield();
        }
    }
}

std::vector<std::uintptr_t> bufunpack(const std::vector<unsigned char>& buf, const char* fmt) {
    std::vector<std::uintptr_t> items;
    for (readposition i = buf.begin(); *fmt; ++fmt) {
        if (!holdsfield(*fmt, i, buf.end())) {
            debugprintf("ERROR: bufunpack: buffer too short for format\n");
            return items;
        }
        switch (*fmt) {
            case 'C': items.push_back(bufreadbyte(i)); break;
            case 'v': items.push_back(bufreadword(i)); break;
            case 'V': items.push_back(bufreaddword(i)); break;
            case 'S': {
                const int length = bufreadbyte(i);
                items.push_back(reinterpret_cast<std::uintptr_t>(bufreadstring(i, length)));
                break;
            }
            case 'B':
                items.push_back(reinterpret_cast<std::uintptr_t>(bufreadrest(i, buf.end())));
                if (fmt[1]) debugprintf("ERROR: bufunpack: B must be last in format\n");
                return items;
            default: reportunknownfield();
        }
    }
    return items;
}
