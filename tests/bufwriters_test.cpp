#include "bufwriters.h"

#include "hex.h"
#include "support.h"

namespace {

using namespace std::string_literals;

TEST(bufwriters, append_numbers_in_their_byte_order) {
    std::vector<unsigned char> buf = {0x01};
    bufaddbyte(buf, 0xFF);
    bufaddword(buf, 0x1234);
    bufaddwordbe(buf, 0x1234);
    bufadddword(buf, 0x89ABCDEF);
    bufadddwordbe(buf, 0x89ABCDEF);
    EXPECT_EQ(hexdump(buf, 1), " 01 ff 34 12 12 34 ef cd ab 89 89 ab cd ef");
}

TEST(bufwriters, append_texts_and_blocks_whole_and_without_a_terminator) {
    const std::vector<unsigned char> block = {1, 2, 3};
    std::vector<unsigned char> buf;
    bufaddstring(buf, "a\0\xe9"s);
    bufaddwstring(buf, L"A\0\u20ac"s);
    bufaddvector(buf, block);
    bufaddrange(buf, block.begin() + 1, block.end() - 1);
    EXPECT_EQ(hexdump(buf, 1), " 61 00 e9 41 00 00 00 ac 20 01 02 03 02");
}

TEST(tobuf, holds_exactly_the_bytes_of_its_argument) {
    EXPECT_EQ(hexstring(tobuf("abc", 2)), "6162");
    EXPECT_EQ(hexstring(tobuf(nullptr, 0)), "");
    EXPECT_EQ(hexstring(tobuf(0x1234u)), "34120000");
    EXPECT_EQ(hexstring(tobuf("a\0\xe9"s)), "6100e9");
    EXPECT_EQ(hexstring(tobuf(L"A\u20ac"s)), "4100ac20");
}

}  // namespace
