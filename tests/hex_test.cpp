#include "hex.h"

#include <climits>

#include "support.h"

namespace {

using namespace std::string_literals;

TEST(hex, runs_append_little_endian_units_from_any_address) {
    alignas(4) const unsigned char data[] = {0, 0x01, 0x02, 0x0A, 0xFF};
    std::string out = ">";
    hexbytes(out, data + 1, 4);
    hexwords(out, data + 1, 2);
    hexdwords(out, data + 1, 1);
    appendspaces(out, 2);
    appendascii(out, "A\n", 2);
    EXPECT_EQ(out, "> 01 02 0a ff 0201 ff0a ff0a0201  A.");
}

TEST(hex, a_count_of_zero_or_less_appends_nothing) {
    for (const int count : {0, -1, INT_MIN}) {
        std::string out = asciistring(nullptr, count);
        for (const auto append : {hexbytes, hexwords, hexdwords, appendascii}) {
            append(out, nullptr, count);
        }
        appendspaces(out, count);
        EXPECT_EQ(out, "");
    }
}

TEST(hex, strings_show_every_byte) {
    EXPECT_EQ(hexstring({0x00, 0xFF, 0x1A}), "00ff1a");
    EXPECT_EQ(hexstring({}), "");
    EXPECT_EQ(asciistring("\0\x1f A~\x7f\xff", 7), ".. A~..");
}

TEST(hexdump, shows_whole_units_of_a_known_size_and_refuses_nonsense) {
    const struct {
        std::string data;
        unsigned unitsize;
        std::string out;
    } cases[] = {
        {"ABCDE", 1, " 41 42 43 44 45"}, {"ABCDE", 2, " 4241 4443"},
        {"ABCDE", 4, " 44434241"},       {"ABCDE", 3, ""},
        {"ABCDE", 0, "hexdump-ERROR"},   {"", 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hexdump(bytes(c.data), c.unitsize), c.out);
    EXPECT_EQ(hexdump("ABCD", 1, 2), " 4241");
    EXPECT_EQ(hexdump("ABCD", 1, -2), "");
    EXPECT_EQ(hexdump("ABCD", -1, 3), "hexdump-ERROR");
}

TEST(hexdumplines, lays_out_offset_units_and_ascii_and_fills_the_last_line) {
    const struct {
        std::uint32_t offset;
        std::string data;
        int unitsize, perline;
        std::string out;
    } cases[] = {
        {0, "", 1, 16, ""},
        {0x1000, "ABCD\0"s, 1, 4,
         "00001000 41 42 43 44  ABCD\n"
         "00001004 00           .   \n"},
        {0, "\1\2\3\4\5\6", 2, 4, "00000000 0201 0403 0605       ......  \n"},
        {0xFFFFFFFE, "ABCDEFGH", 4, 1,
         "fffffffe 44434241  ABCD\n"
         "00000002 48474645  EFGH\n"},
        {0, "ABCDEFGHI", 3, 2,
         "00000000  ABCDEF\n"
         "00000006         GHI   \n"},
    };
    for (const auto& c : cases) {
        const auto data = bytes(c.data);
        const auto length = static_cast<int>(data.size());
        EXPECT_EQ(hexdumplines(c.offset, data.data(), length, c.unitsize, c.perline), c.out);
    }
}

TEST(hexdumplines, refuses_a_shape_that_it_cannot_lay_out) {
    const struct {
        int length, unitsize, perline;
    } cases[] = {{4, 0, 4},  {4, -1, 4}, {4, 1, 0},      {4, 1, -1},
                 {-4, 1, 4}, {3, 2, 4},  {4, 4, INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(hexdumplines(0, "ABCD", c.length, c.unitsize, c.perline), "hexdump-ERROR");
    }
}

}  // namespace
