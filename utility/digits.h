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

// Makes `out` longer by `length` characters and returns the first of them, to be overwritten.
inline char* extend(std::string& out, std::size_t length) {
    out.append(length, ' ');
    return out.data() + out.size() - length;
}

inline void appendhex(std::string& out, std::uint32_t value, std::size_t digits) {
    writehex(extend(out, digits), value, digits);
}
