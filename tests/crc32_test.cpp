#include "crc32.h"

#include "support.h"

namespace {

TEST(crc32, starts_at_zero_and_is_not_inverted) {
    const struct {
        std::string data;
        std::uint32_t crc;
    } cases[] = {
        {"", 0},
        {std::string(5, '\0'), 0},
        {"\x01", 0x77073096},
        {"\xff", 0x2D02EF8D},
        {"123456789", 0x2DFD2D88},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crc32(bytes(c.data)), c.crc);
        EXPECT_EQ(crc32(c.data.data(), c.data.size()), c.crc);
    }
}

TEST(crctable, can_be_built_for_another_polynomial) {
    crctable table;
    table.build(0x82F63B78);  // that of CRC-32C, whose check value is well known
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char c : bytes("123456789")) crc = table.update(crc, c);
    EXPECT_EQ(~crc, 0xE3069283);
}

}  // namespace
