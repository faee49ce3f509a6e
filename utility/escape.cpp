#include "escape.h"

#include <algorithm>

#include "digits.h"

namespace {

bool islineend(unsigned char byte) {
    return byte == '\r' || byte == '\n';
}

void appendescapecode(std::string& out, unsigned char byte) {
    out += '\\';
    switch (byte) {
        case '\t': out += 't'; break;
        case '\n': out += 'n'; break;
        case '\r': out += 'r'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: out += 'x'; appendhex(out, byte, 2);
    }
}

}  // namespace

std::string escape(const std::vector<unsigned char>& data, const std::string& escapechars,
                   bool breaklines) {
    std::string result;
    bool inquotes = false;
    bool afterlineend = false;
    for (const unsigned char byte : data) {
        const char c = static_cast<char>(byte);
        const bool escaped = c == '"' || c == '\\' || escapechars.find(c) != std::string::npos;
        const bool quoted = escaped || isprintable(byte);

        const bool newitem = !(inquotes && quoted);
        if (newitem) {
            if (inquotes) result += '"';
            if (!result.empty()) result += ',';
            if (quoted) result += '"';
            inquotes = quoted;
        }

        if (escaped) {
            appendescapecode(result, byte);
        } else if (quoted) {
            result += c;
        } else {
            appendhex(result, byte, 2);
        }

        if (breaklines && afterlineend && !islineend(byte)) result += '\n';
        afterlineend = islineend(byte);
    }
    if (inquotes) result += '"';
    return result;
}

std::string escapeline(const unsigned char* p, unsigned available, unsigned* consumed) {
    const unsigned char* const end = p + available;
    const unsigned char* const next =
        std::find_if_not(std::find_if(p, end, islineend), end, islineend);
    *consumed = static_cast<unsigned>(next - p);
    return escape({p, next}, "\t\n\r", false);
}
