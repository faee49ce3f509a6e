#include "crc32.h"

namespace {

constexpr std::uint32_t crc32polynomial = 0xEDB88320;

}  // namespace

const crctable crc32table;

crctable::crctable() {
    build(crc32polynomial);
}

void crctable::build(std::uint32_t poly) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        table[index] = entry(static_cast<std::uint8_t>(index), poly);
    }
}

std::uint32_t crctable::entry(std::uint8_t index, std::uint32_t poly) {
    std::uint32_t r = index;
    for (int bit = 0; bit < 8; ++bit) r = (r & 1) ? (r >> 1) ^ poly : r >> 1;
    return r;
}

std::uint32_t crcupdate(std::uint32_t crc, std::uint8_t byte) {
    return crc32table.update(crc, byte);
}

std::uint32_t crc32(const std::vector<unsigned char>& data) {
    return crc32(data.data(), data.size());
}

std::uint32_t crc32(const void* data, std::size_t len) {
    const auto* const bytes = static_cast<const unsigned char*>(data);
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < len; ++i) crc = crcupdate(crc, bytes[i]);
    return crc;
}
