#include "stringhelpers.h"

#include "support.h"

namespace {

using namespace std::string_literals;

TEST(rtrim, takes_off_trailing_white_space_and_nothing_else) {
    const struct {
        std::string in, out;
    } cases[] = {{"", ""}, {"   ", ""}, {" a b\t\n\v\f\r ", " a b"}, {"a \xa0", "a \xa0"}};
    for (const auto& c : cases) {
        std::string text = c.in, buffer = c.in;
        rtrim(text);
        rtrim(buffer.data());
        EXPECT_EQ(text, c.out);
        EXPECT_EQ(buffer, c.out + std::string(c.in.size() - c.out.size(), '\0'));
    }
    std::string withnul = "a \0 "s;
    rtrim(withnul);
    EXPECT_EQ(withnul, "a \0"s);
}

TEST(stringtolower, changes_only_a_to_z) {
    EXPECT_EQ(stringtolower("@AZ[ MiX\0Y\xc4"s), "@az[ mix\0y\xc4"s);
}

TEST(stringicompare, gives_the_exact_difference_of_the_lower_case_bytes) {
    const struct {
        std::string a, b;
        int difference;
    } cases[] = {
        {"abc", "ABC", 0}, {"abc", "ABD", -1},   {"_", "A", -2},     {"ab", "abc", -99},
        {"abC", "ab", 99}, {"\xe4", "\xc4", 32}, {"\xff", "a", 158}, {"a\0b"s, "A\0c"s, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(stringicompare(c.a, c.b), c.difference) << c.a;
}

TEST(joinstrings, separates_all_items_but_empty_ones_at_the_front) {
    const struct {
        texts items;
        std::string out;
    } cases[] = {
        {{}, ""}, {{"a", "b", "c"}, "a+b+c"}, {{"", "", "a"}, "a"}, {{"a", "", "b", ""}, "a++b+"}};
    for (const auto& c : cases) EXPECT_EQ(joinstrings(c.items, "+"), c.out);
}

}  // namespace
