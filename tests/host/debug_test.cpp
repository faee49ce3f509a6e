#include "debug.h"

#include "simulated/simulation.h"
#include "support.h"

namespace {

using simulated::simulation;

TEST(debugoutput, serves_the_sinks_in_their_order_even_when_one_fails) {
    struct marker final : debugcallback {
        void output(const char*) override {
            OutputDebugStringA("callback");
            std::fputs("callback, ", stdout);
        }
    } callback;
    const testlog log;
    simulation sim;
    sim.fail("MessageBoxA");
    debugsetcallback(&callback);
    debugodson();
    debugmsgboxon();
    debugstdouton();
    EXPECT_EQ(stdoutduring([] { debugoutput("text"); }), "callback, text");
    EXPECT_EQ(sim.calls(), (texts{"OutputDebugStringA(text)", "MessageBoxA(debug, text, 0)",
                                  "OutputDebugStringA(callback)", "WaitForSingleObject(4294967295)",
                                  "ReleaseMutex()"}));
    debugsetcallback(nullptr);
    debugflags = 0;
}

TEST(debuglogfile, leaks_no_mutex_when_renamed_or_switched_off) {
    simulation sim;
    debuglogfile("first");
    debuglogfile("second");
    EXPECT_EQ(sim.leftovers(), 1u);
    sim.fail("WaitForSingleObject", {0, 1});
    debuglogfile("third");
    debuglogfile(nullptr);
    EXPECT_EQ(sim.leftovers(), 0u);
}

TEST(debuglogfile, writes_nothing_without_its_mutex) {
    simulation sim;
    sim.fail("CreateMutexA");
    const testlog log;
    debugprintf("text");
    EXPECT_EQ(log.contents(), "");
}

TEST(debuglogfile, releases_the_mutex_when_the_file_cannot_be_opened) {
    const simulation sim;
    debuglogfile("no/such/folder");
    debugprintf("text");
    EXPECT_EQ(sim.calls("ReleaseMutex").size(), 1u);
    debuglogfile(nullptr);
}

TEST(debuglogfile, uses_the_bare_name_when_there_is_no_prefix) {
    simulation sim;
    sim.fail("GetVersionExA");
    debuglogfile("bare.log");
    EXPECT_STREQ(debuglogpath, "bare.log");
    debuglogfile(nullptr);
}

}  // namespace
