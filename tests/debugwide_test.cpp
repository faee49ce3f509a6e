#include "debugwide.h"

#include "support.h"

namespace {

TEST(debugprintfw, prints_the_narrowed_text_up_to_its_limit_or_first_unfit_code_unit) {
    const std::string longest(16384, 'x');
    debugcapture sink;
    debugprintfw(L"%hs %ls %d", "narrow", L"wid\u00e9", -3);
    debugprintfw(L"%ls", std::wstring(16384, L'x').c_str());
    debugprintfw(L"%ls", std::wstring(20000, L'x').c_str());
    debugprintfw(L"ok\u0100done");
    debugprintfw(L"a%lcb", 0);
    EXPECT_EQ(sink.take(), (texts{"narrow wid\xe9 -3", longest, longest, "ok", "a"}));
}

TEST(debugprintfw, reaches_standard_output_when_that_is_the_only_sink) {
    debugstdouton();
    EXPECT_EQ(stdoutduring([] { debugprintfw(L"%hs", "abc"); }), "abc");
    debugstdoutoff();
}

}  // namespace
