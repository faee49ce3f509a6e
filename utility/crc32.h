// A table-driven CRC with the reflected CRC-32 polynomial. It starts at 0 and is not inverted at
// the end, so it is not the common CRC-32, and zero bytes at the front do not change it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class crctable {
public:
    // For the polynomial 0xEDB88320.
    crctable();

    void build(std::uint32_t poly);
    static std::uint32_t entry(std::uint8_t index, std::uint32_t poly);

    std::uint32_t update(std::uint32_t crc, std::uint8_t byte) const {
        return (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
    }

private:
    std::array<std::uint32_t, 256> table;
};

// Built before main. The constructor of another global object may run earlier, and so must not use
// it or the functions below.
extern const crctable crc32table;

std::uint32_t crcupdate(std::uint32_t crc, std::uint8_t byte);
std::uint32_t crc32(const std::vector<unsigned char>& data);
std::uint32_t crc32(const void* data, std::size_t len);
