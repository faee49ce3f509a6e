// What all renderings of bytes agree on: the hex digits, and which bytes show as themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr bool isprintable(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E;
}

// Writes the lowest `digits` hex digits of `value`, in lower case, and returns their end.
inline char* writehex(char* to, std::uint32_t value, std::size_t digits) {
    for (std::size_t i = digits; i-- > 0; value >>= 4) to[i] = "0123456789abcdef"[value & 0xF];
    return to + digits;
}

// Writes a little-endian unit of `size` bytes as one number, and returns its end.
inline char* writeunit(char* to, const unsigned char* unit, std::size_t size) {
    while (size-- > 0) to = writehex(to, unit[size], 2);
    return to;
}

// Returns the first of the new blanks, so that digits can be written over them.
inline char* appendblanks(std::string& out, std::size_t count) {
    out.append(count, ' ');
    return out.data() + out.size() - count;
}

inline void appendhex(std::string& out, std::uint32_t value, std::size_t digits) {
    writehex(appendblanks(out, digits), value, digits);
}
