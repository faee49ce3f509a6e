#include "escape.h"

#include "support.h"

namespace {

using namespace std::string_literals;

TEST(escape, quotes_text_and_shows_other_bytes_in_hex) {
    const struct {
        std::string in, escapechars, out;
    } cases[] = {
        {"", "", ""},
        {"OK\r\n", "", R"("OK",0d,0a)"},
        {"\0A\"\\"s, "", R"(00,"A\"\\")"},
        {"\x1f ~\x7f\x80\xff", "", R"(1f," ~",7f,80,ff)"},
        {"OK\t\r\n", "\t\r\n", R"("OK\t\r\n")"},
        {"AB\0\xe9"s, "A\0\xe9"s, R"("\x41B\x00\xe9")"},
        {"a\r\nb", "", R"("a",0d,0a,"b")"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape(bytes(c.in), c.escapechars, false), c.out);
}

TEST(escape, breaks_the_line_behind_the_first_byte_after_a_line_end) {
    const struct {
        std::string in, escapechars, out;
    } cases[] = {
        {"OK\r\nAB", "\r\n", "\"OK\\r\\nA\nB\""},
        {"\r\n\0A"s, "", "0d,0a,00\n,\"A\""},
        {"A\r\n", "", "\"A\",0d,0a"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape(bytes(c.in), c.escapechars, true), c.out);
}

TEST(escapeline, takes_one_line_with_the_whole_run_of_its_line_ends) {
    const struct {
        std::string in, out;
        unsigned consumed;
    } cases[] = {
        {"\r\n\r\nA", R"("\r\n\r\n")", 4},
        {"a\rb\n", R"("a\r")", 2},
        {"A\tB\"\\\0\x80Z\n"s, R"("A\tB\"\\",00,80,"Z\n")", 9},
        {"open", R"("open")", 4},
    };
    for (const auto& c : cases) {
        const auto data = bytes(c.in);
        unsigned consumed = 0;
        EXPECT_EQ(escapeline(data.data(), static_cast<unsigned>(data.size()), &consumed), c.out);
        EXPECT_EQ(consumed, c.consumed);
    }
}

}  // namespace
