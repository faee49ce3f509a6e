#include "commandline.h"

#include "support.h"

namespace {

TEST(splitcommandline, splits_at_blanks_and_honours_quotes_and_escapes) {
    const struct {
        std::string line;
        bool allowescape;
        texts args;
    } cases[] = {
        {" \t ", false, {}},
        {" a \t b\r\n\xa0 ", false, {"a", "b\r\n\xa0"}},
        {R"(ab"cd ef"gh)", false, {"abcd ef", "gh"}},
        {R"("" "" a"")", false, {"", "", "a"}},
        {R"(a\b "a\")", false, {R"(a\b)", R"(a\)"}},
        {R"(a\ b \"c)", true, {"a b", R"("c)"}},
        {R"("a\" b" "a\\")", true, {R"(a" b)", R"(a\)"}},
    };
    debugcapture sink;
    for (const auto& c : cases) {
        texts args;
        EXPECT_TRUE(splitcommandline(c.line, args, c.allowescape)) << c.line;
        EXPECT_EQ(args, c.args);
    }
    EXPECT_EQ(sink.take(), texts{});
}

TEST(splitcommandline, reports_an_unterminated_line_and_still_appends_what_it_found) {
    debugcapture sink;
    texts args = {"earlier"};
    for (const char* line : {R"(x "a b)", R"(c\)", R"("d\)", R"(")"}) {
        EXPECT_FALSE(splitcommandline(line, args, true)) << line;
        EXPECT_EQ(sink.take(), texts{"ERROR: Unterminated commandline\n"});
    }
    EXPECT_EQ(args, (texts{"earlier", "x", "a b", "c", "d"}));
}

}  // namespace
