#include "hex.h"

#include <algorithm>
#include <climits>

#include "digits.h"

namespace {

constexpr char errortext[] = "hexdump-ERROR";
constexpr std::size_t offsetdigits = 8;
constexpr int columngap = 2;

std::size_t atleastzero(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

void appendunits(std::string& out, const void* data, std::size_t count, std::size_t unitsize) {
    if (unitsize != 1 && unitsize != 2 && unitsize != 4) return;
    const auto* const bytes = static_cast<const unsigned char*>(data);
    char* to = appendblanks(out, count * (1 + 2 * unitsize));
    for (std::size_t i = 0; i < count; ++i) to = writeunit(to + 1, bytes + i * unitsize, unitsize);
}

}  // namespace

void hexbytes(std::string& out, const void* data, int count) {
    appendunits(out, data, atleastzero(count), 1);
}

void hexwords(std::string& out, const void* data, int count) {
    appendunits(out, data, atleastzero(count), 2);
}

void hexdwords(std::string& out, const void* data, int count) {
    appendunits(out, data, atleastzero(count), 4);
}

std::string hexstring(const std::vector<unsigned char>& data) {
    std::string out;
    char* to = appendblanks(out, 2 * data.size());
    for (const unsigned char byte : data) to = writehex(to, byte, 2);
    return out;
}

void appendascii(std::string& out, const void* data, int len) {
    const auto* const bytes = static_cast<const unsigned char*>(data);
    const std::size_t count = atleastzero(len);
    std::transform(bytes, bytes + count, appendblanks(out, count), [](unsigned char byte) {
        return isprintable(byte) ? static_cast<char>(byte) : '.';
    });
}

std::string asciistring(const void* data, int len) {
    std::string out;
    appendascii(out, data, len);
    return out;
}

void appendspaces(std::string& out, int count) {
    appendblanks(out, atleastzero(count));
}

std::string hexdump(const void* data, int count, int unitsize) {
    if (count < 0) return errortext;
    std::string out;
    appendunits(out, data, atleastzero(count), atleastzero(unitsize));
    return out;
}

std::string hexdump(const std::vector<unsigned char>& data, unsigned unitsize) {
    if (unitsize == 0) return errortext;
    std::string out;
    appendunits(out, data.data(), data.size() / unitsize, unitsize);
    return out;
}

std::string hexdumplines(std::uint32_t offset, const void* data, int length, int unitsize,
                         int perline) {
    if (unitsize < 1 || perline < 1 || length < 0 || length % unitsize != 0) return errortext;
    if (length == 0) return {};

    // A width that fits an int keeps all the sums below from overflowing.
    const std::uint64_t unitwidth = 3 * static_cast<std::uint64_t>(unitsize) + 1;
    const std::uint64_t linewidth = offsetdigits + unitwidth * atleastzero(perline) + columngap + 1;
    if (linewidth > INT_MAX) return errortext;

    std::string out;
    const std::size_t lines = atleastzero(length / unitsize / perline) + 1;
    out.reserve(lines * static_cast<std::size_t>(linewidth));

    const auto* bytes = static_cast<const unsigned char*>(data);
    while (length > 0) {
        const int units = std::min(length / unitsize, perline);
        const int missing = perline - units;
        const int shown = units * unitsize;

        appendhex(out, offset, offsetdigits);
        appendunits(out, bytes, atleastzero(units), atleastzero(unitsize));
        appendspaces(out, missing * (1 + 2 * unitsize) + columngap);
        appendascii(out, bytes, shown);
        appendspaces(out, missing * unitsize);
        out += '\n';

        offset += static_cast<std::uint32_t>(shown);
        bytes += shown;
        length -= shown;
    }
    return out;
}
