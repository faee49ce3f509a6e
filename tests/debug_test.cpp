#include "debug.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "rig.h"
#include "support.h"

namespace {

TEST(debugprintf, prints_the_formatted_text_up_to_its_limit_or_first_nul) {
    const std::string longest(16384, 'x');
    debugcapture sink;
    debugprintf("%hs %ls %d", "narrow", L"wide", -3);
    debugprintf("%hs", longest.c_str());
    debugprintf("%hs and more", longest.c_str());
    debugprintf("a%cb", 0);
    debugprintf("");
    EXPECT_EQ(sink.take(), (texts{"narrow wide -3", longest, longest, "a", ""}));
}

TEST(debugoutput, gives_each_sink_the_text_as_data_only_while_it_is_on) {
    const auto print = [] {
        debugoutput("before");
        debugcapture callback;
        const testlog log;
        debugodson();
        debugmsgboxon();
        debugstdouton();
        EXPECT_EQ(debugflags, 0x1Fu);
        debugoutput("100%s%n\n");
        debugodsoff();
        debugmsgboxoff();
        debugstdoutoff();
        debugsetcallback(nullptr);
        debuglogfile(nullptr);
        debugoutput("after");
        EXPECT_EQ(callback.take(), texts{"100%s%n\n"});
        EXPECT_EQ(log.contents(), "100%s%n\n");
    };
    texts shown;
    EXPECT_EQ(stdoutduring([&] { shown = shownduring(print); }), "100%s%n\n");
    EXPECT_EQ(shown, (texts{"debugger: 100%s%n\n", "box debug: 100%s%n\n"}));
}

TEST(debugoutput, feeds_the_debugger_in_pieces_of_512) {
    const std::string a(512, 'a'), b(512, 'b');
    const struct {
        std::string text;
        texts pieces;
    } cases[] = {
        {"", {}},
        {a, {"debugger: " + a}},
        {a + b + "c", {"debugger: " + a, "debugger: " + b, "debugger: c"}},
    };
    debugodson();
    for (const auto& c : cases) {
        EXPECT_EQ(shownduring([&] { debugoutput(c.text.c_str()); }), c.pieces);
    }
    debugodsoff();
}

TEST(debuglogfile, appends_to_the_file_named_last) {
    const testlog first(".first");
    debugprintf("one ");
    const testlog second(".second");
    debugprintf("two ");
    debuglogfile(first.name.c_str());
    debugprintf("three");
    EXPECT_EQ(first.contents(), "one three");
    EXPECT_EQ(second.contents(), "two ");
}

TEST(debuglogfile, cuts_the_path_to_260_characters_and_forgets_it_when_switched_off) {
    debuglogfile(std::string(300, 'n').c_str());
    EXPECT_EQ(debuglogpath, ".\\" + std::string(258, 'n'));
    debuglogfile(nullptr);
    EXPECT_STREQ(debuglogpath, "");
    EXPECT_EQ(debuglogmutex, nullptr);
}

TEST(debuglogfile, keeps_the_texts_of_different_threads_whole) {
    const testlog log;
    const std::string a(10000, 'a'), b(10000, 'b');  // more than a stream writes in one go
    const auto print = [](const std::string& line) {
        for (int i = 0; i < 50; ++i) debugprintf("%hs\n", line.c_str());
    };
    std::thread other(print, a);
    print(b);
    other.join();

    std::istringstream contents(log.contents());
    const texts lines(std::istream_iterator<std::string>(contents), {});
    EXPECT_EQ(std::count(lines.begin(), lines.end(), a), 50);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), b), 50);
}

TEST(debuglogfile, goes_on_for_all_threads_after_one_died_holding_the_mutex) {
    const testlog log;
    std::thread([] { WaitForSingleObject(debuglogmutex, INFINITE); }).join();
    debugprintf("lost");
    std::thread([] { debugprintf("kept"); }).join();
    EXPECT_EQ(log.contents(), "kept");
}

}  // namespace
