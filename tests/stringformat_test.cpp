#include "stringformat.h"

#include "support.h"

namespace {

TEST(stringformat, returns_exactly_the_formatted_text_however_long) {
    const std::string huge(50000, 'x');
    EXPECT_EQ(stringformat(""), "");
    EXPECT_EQ(stringformat("%02x %04x %08x %hs", 1, 0xAB, 0xC0FFEE, "end"), "01 00ab 00c0ffee end");
    EXPECT_EQ(stringformat("a%cb", 0), std::string("a\0b", 3));
    EXPECT_EQ(stringformat("<%hs>", huge.c_str()), "<" + huge + ">");
}

}  // namespace
