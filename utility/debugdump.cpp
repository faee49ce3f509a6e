#include "debugdump.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "debug.h"
#include "digits.h"
#include "escape.h"
#include "hex.h"

namespace {

enum : unsigned { hexandascii, hexonly, asciionly, textlines, cstrings };

constexpr unsigned oddmodebit = 1 << 16;
constexpr unsigned offsetbit = 1 << 20;
constexpr unsigned collapsebit = 1 << 21;
constexpr unsigned noclosingbit = 1 << 22;

struct line {
    std::string text;
    unsigned consumed = 0;
};

line columnline(const unsigned char* p, unsigned available, unsigned dumpflags) {
    const unsigned mode = dumpmode(dumpflags);
    const unsigned units = dumpunitsperline(dumpflags);
    const auto code = static_cast<int>(dumpunitcode(dumpflags));
    const unsigned bytesperline = unitbytes(code) * units;
    const unsigned n = std::min(bytesperline, available);

    std::string text;
    if (mode == hexandascii || mode == hexonly) {
        text = hexunits(p, n, code);
        if (n < bytesperline) text.resize((2 * unitbytes(code) + 1) * units - 1, ' ');
    }
    if (mode == hexandascii || mode == asciionly) {
        if (!text.empty()) text += "  ";
        text += asciistring(p, static_cast<int>(n));
        text.append(bytesperline - n, ' ');
    }
    return {std::move(text), n};
}

line nextline(const unsigned char* p, unsigned available, unsigned dumpflags) {
    line next;
    switch (dumpmode(dumpflags)) {
        case textlines: next.text = escapeline(p, available, &next.consumed); break;
        case cstrings:
            next.text = cstringline(reinterpret_cast<const char*>(p), available, &next.consumed);
            break;
        default: next = columnline(p, available, dumpflags);
    }
    return next;
}

}  // namespace

void debughexdump(std::uint32_t baseoffset, const std::vector<unsigned char>& data,
                  unsigned dumpflags) {
    const auto label = [&](std::size_t position) -> unsigned long {
        return static_cast<std::uint32_t>(baseoffset + position);
    };

    std::string prevline;
    bool inrun = false;
    for (std::size_t position = 0; position < data.size();) {
        const auto available =
            static_cast<unsigned>(std::min<std::size_t>(data.size() - position, UINT_MAX));
        line next = nextline(&data[position], available, dumpflags);
        if (next.consumed == 0) return;  // zero units per line

        const bool repeat = (dumpflags & collapsebit) && next.text == prevline;
        if (repeat) {
            if (!inrun) debugprintf("*\n");
        } else if (dumpflags & offsetbit) {
            debugprintf("%08lx: %hs\n", label(position), next.text.c_str());
        } else {
            debugprintf("%hs\n", next.text.c_str());
        }
        inrun = repeat;
        prevline = std::move(next.text);
        position += next.consumed;
    }
    if (inrun && !(dumpflags & noclosingbit)) debugprintf("%08lx: \n", label(data.size()));
}

void debughexdump(const std::vector<unsigned char>& data, unsigned dumpflags) {
    debughexdump(0, data, dumpflags & ~oddmodebit);
}

std::string hexunit(const unsigned char* p, unsigned remaining, int code) {
    if (code < 0 || code > 2) return {};
    const unsigned present = std::min(unitbytes(code), remaining);
    std::string text(2 * (unitbytes(code) - present), '_');
    writeunit(appendblanks(text, 2 * present), p, present);
    return text;
}

std::string hexunits(const unsigned char* p, unsigned size, int code) {
    std::string text;
    text.reserve(std::size_t{3} * size);
    for (std::size_t start = 0; start < size; start += unitbytes(code)) {
        if (!text.empty()) text += ' ';
        text += hexunit(p + start, static_cast<unsigned>(size - start), code);
    }
    return text;
}

std::string cstringline(const char* p, unsigned available, unsigned* consumed) {
    const char* const end = p + available;
    const char* const nul = std::find(p, end, '\0');
    *consumed = static_cast<unsigned>(std::find_if(nul, end, [](char c) { return c != '\0'; }) - p);
    return {p, nul};
}
