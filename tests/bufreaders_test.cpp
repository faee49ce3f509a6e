#include "bufreaders.h"

#include <memory>

#include "support.h"

namespace {

using namespace std::string_literals;

template <class type>
type taken(type* object) {
    return *std::unique_ptr<type>(object);
}

TEST(bufreaders, walk_through_a_buffer_field_by_field) {
    const auto buf = bytes("\x80\xfe\xff\xff\xfe\x01\x02\x03\xf4\xf1\x02\x03\x04x\0y\xe9\0rest"s);
    readposition i = buf.begin();
    EXPECT_EQ(bufreadbyte(i), 0x80);
    EXPECT_EQ(bufreadword(i), 0xFFFE);
    EXPECT_EQ(bufreadwordbe(i), 0xFFFE);
    EXPECT_EQ(bufreaddword(i), 0xF4030201);
    EXPECT_EQ(bufreaddwordbe(i), 0xF1020304);
    EXPECT_EQ(taken(bufreadstring(i, 0)), "");
    EXPECT_EQ(taken(bufreadstring(i, 3)), "x\0y"s);
    EXPECT_EQ(taken(bufreadwstring(i, 2)), L"\u00e9\0"s);
    EXPECT_EQ(taken(bufreadrest(i, buf.end())), bytes("rest"));
    EXPECT_EQ(taken(bufreadrest(i, i)), bytes(""));
    EXPECT_EQ(*i, 'r');
}

TEST(bufreaders, read_from_the_start_of_a_buffer_that_is_just_long_enough) {
    EXPECT_EQ(bufgetbyte({1}), 0x01);
    EXPECT_EQ(bufgetword({1, 2}), 0x0201);
    EXPECT_EQ(bufgetwordbe({1, 2}), 0x0102);
    EXPECT_EQ(bufgetdword({1, 2, 3, 4}), 0x04030201u);
    EXPECT_EQ(bufgetdwordbe({1, 2, 3, 4}), 0x01020304u);
    EXPECT_EQ(taken(bufgetstring({'a', 'b'}, 2)), "ab");
    EXPECT_EQ(taken(bufgetwstring({'a', 0xE9}, 2)), L"a\u00e9");
}

TEST(bufreaders, report_a_buffer_that_is_too_short_or_a_negative_count) {
    debugcapture sink;
    EXPECT_EQ(bufgetbyte({}), 0);
    EXPECT_EQ(bufgetwordbe({1}), 0);
    EXPECT_EQ(bufgetdword({1, 2, 3}), 0u);
    EXPECT_EQ(taken(bufgetstring({1, 2}, 3)), "");
    EXPECT_EQ(taken(bufgetwstring({1, 2}, -1)), L"");
    EXPECT_EQ(sink.take(), (texts{"ERROR: bufgetbyte: cannot read 1 of 0 bytes\n",
                                  "ERROR: bufgetwordbe: cannot read 2 of 1 bytes\n",
                                  "ERROR: bufgetdword: cannot read 4 of 3 bytes\n",
                                  "ERROR: bufgetstring: cannot read 3 of 2 bytes\n",
                                  "ERROR: bufgetwstring: cannot read -1 of 2 bytes\n"}));
}

}  // namespace
