#include "simulated/simulation.h"
#include "support.h"

int toolmain();

namespace {

using simulated::simulation;

constexpr char devicename[] = R"(\\.\WCEUSBSH001)";
constexpr char allcommands[] = "\rset 16 0\rtask 8\r";

const std::string opencall = R"(CreateFileA(\\.\WCEUSBSH001, read+write, 0, 3, 0))";

std::string box(const std::string& title, const std::string& text, UINT icon) {
    return "MessageBoxA(" + title + ", " + text + ", " + std::to_string(icon | MB_TOPMOST) + ")";
}

const std::string successbox = box("Success",
                                   "All data sent.\nDevice should boot now.\nPlease check your "
                                   "screen.\n\nhttps://en.wikipedia.org/wiki/Bootloader",
                                   MB_ICONINFORMATION);

texts lastcalls(const simulation& sim, std::size_t count) {
    texts calls = sim.calls();
    while (calls.size() > count) calls.erase(calls.begin());
    return calls;
}

TEST(tool, sets_up_the_line_sends_three_commands_and_closes_after_the_box) {
    simulation sim;
    sim.plug(devicename);
    EXPECT_EQ(stdoutduring([] { EXPECT_EQ(toolmain(), 0); }), "");
    const texts expected = {
        opencall,
        "SetupComm(32768, 32768)",
        "GetCommState()",
        "SetCommState(baud=115200 bits=8 parity=0 stop=0 cts=0 dtr=1 rts=0 abort=0 xonlim=2048)",
        "GetCommTimeouts()",
        "SetCommTimeouts(0, 0, 200, 0, 20000)",
        "SetCommMask(1)",
        "WriteFile(\r)",
        "Sleep(100)",
        "ReadFile(512)",
        "WriteFile(set 16 0\r)",
        "Sleep(100)",
        "ReadFile(512)",
        "Sleep(100)",
        "WriteFile(task 8\r)",
        "Sleep(100)",
        "ReadFile(512)",
        successbox,
        "CloseHandle()",
    };
    EXPECT_EQ(sim.calls(), expected);
}

TEST(tool, succeeds_despite_failures_that_do_not_keep_the_commands_from_the_device) {
    for (const char* call : {"SetupComm", "SetCommMask", "ReadFile"}) {
        SCOPED_TRACE(call);
        simulation sim;
        sim.plug(devicename, [](const std::string&) { return std::string(600, '\xff'); });
        sim.fail(call);
        EXPECT_EQ(toolmain(), 0);
        EXPECT_EQ(sim.heard(), allcommands);
        EXPECT_EQ(sim.calls("MessageBoxA"), texts{successbox});
    }
}

TEST(tool, does_nothing_but_explain_when_the_port_cannot_be_opened) {
    const simulation sim;
    EXPECT_EQ(toolmain(), 1);
    EXPECT_EQ(sim.calls(),
              (texts{opencall, box("Error - Cannot open USB port",
                                   "Cannot open USB port.\nPlease make sure, that USB connection\n"
                                   "in ActiveSync is disabled.\n\nAlso make sure, that your USB "
                                   "cable\nis properly connected.",
                                   MB_ICONERROR)}));
}

TEST(tool, sends_nothing_and_closes_before_the_box_when_the_line_cannot_be_set_up) {
    const std::string setupbox =
        box("Error - Cannot open USB port", "Cannot set communication parameters", MB_ICONERROR);
    for (const char* call :
         {"GetCommState", "SetCommState", "GetCommTimeouts", "SetCommTimeouts"}) {
        SCOPED_TRACE(call);
        simulation sim;
        sim.plug(devicename);
        sim.fail(call);
        EXPECT_EQ(toolmain(), 1);
        EXPECT_EQ(sim.heard(), "");
        EXPECT_EQ(lastcalls(sim, 2), (texts{"CloseHandle()", setupbox}));
    }
}

TEST(tool, stops_and_says_so_when_a_command_is_not_written_whole) {
    const std::string writebox = box("Error - Cannot write to USB port",
                                     "Cannot send data to the device.\nPlease make sure, that your "
                                     "USB cable\nis properly connected.",
                                     MB_ICONERROR);
    const struct {
        std::function<void(simulation&)> script;
        std::string heard;
    } cases[] = {
        {[](simulation& sim) {
             sim.fail("WriteFile", {0, 1});
         },
         ""},
        {[](simulation& sim) {
             sim.limitwrites({1, 5});
         },
         "\rset 1"},
        {[](simulation& sim) {
             sim.fail("WriteFile", {2, 1});
         },
         "\rset 16 0\r"},
    };
    for (const auto& c : cases) {
        simulation sim;
        sim.plug(devicename);
        c.script(sim);
        EXPECT_EQ(toolmain(), 1);
        EXPECT_EQ(sim.heard(), c.heard);
        EXPECT_EQ(lastcalls(sim, 2), (texts{"CloseHandle()", writebox}));
    }
}

}  // namespace
