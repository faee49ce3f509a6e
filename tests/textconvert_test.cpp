#include "textconvert.h"

#include "support.h"

namespace {

using namespace std::string_literals;

TEST(textconvert, maps_every_byte_to_the_code_unit_of_the_same_value_and_back) {
    std::string narrow;
    std::wstring wide;
    for (int value = 1; value <= 0xFF; ++value) {
        narrow += static_cast<char>(value);
        wide += static_cast<wchar_t>(value);
    }
    EXPECT_EQ(towstring(narrow), wide);
    EXPECT_EQ(tostring(wide), narrow);
    EXPECT_EQ(totstring(wide), narrow);
    EXPECT_EQ(towstring(""), L"");
    EXPECT_EQ(tostring(L""), "");
}

TEST(textconvert, narrowing_stops_above_0xff_but_keeps_the_length) {
    EXPECT_EQ(tostring(L"ab\u0100de"), "ab\0\0\0"s);
    EXPECT_EQ(totstring(L"\uff41b"), "\0\0"s);
}

TEST(textconvert, only_a_copy_into_the_same_type_goes_past_a_nul) {
    const std::string narrow = "a\0b"s;
    const std::wstring wide = L"a\0b"s;
    EXPECT_EQ(tostring(narrow), narrow);
    EXPECT_EQ(towstring(wide), wide);
    EXPECT_EQ((texts{tostring(narrow.c_str()), tostring(wide), totstring(narrow), totstring(wide)}),
              texts(4, "a"));
    EXPECT_EQ(towstring(narrow), L"a");
    EXPECT_EQ(towstring(wide.c_str()), L"a");
}

}  // namespace
