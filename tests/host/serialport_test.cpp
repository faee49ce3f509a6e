#include "serialport.h"

#include "linesettings.h"
#include "receiving.h"
#include "simulated/simulation.h"
#include "support.h"

namespace {

using simulated::simulation;

std::string report(const std::string& text) {
    return "ERROR: " + text + " - Error 31.\r\n\n";
}

// A port, not yet open, and a silent device. However a test leaves them, nothing may leak.
struct portrig {
    portrig() { sim.plug("device"); }
    ~portrig() {
        port.close();
        EXPECT_EQ(sim.leftovers(), 1u) << "only the event of the port's queue may be left";
    }

    bool reaches(const std::string& call, std::size_t times = 1) {
        return eventually([&] { return sim.calls(call).size() >= times; });
    }

    simulation sim;
    debugcapture sink;
    serialport port;
};

class scriptedport : public testing::Test, public portrig {};

TEST_F(scriptedport, open_sets_up_the_line_before_it_starts_the_reader) {
    ASSERT_TRUE(port.open("device"));
    const texts expected = {
        "CreateEventA()",
        "CreateFileA(device, read+write, 0, 3, " + std::to_string(FILE_FLAG_OVERLAPPED) + ")",
        "SetupComm(32768, 32768)",
        "GetCommState()",
        "SetCommState(baud=115200 bits=8 parity=0 stop=0 cts=0 dtr=1 rts=0 abort=0 xonlim=2048)",
        "GetCommTimeouts()",
        "SetCommTimeouts(0, 0, 200, 0, 20000)",
        "SetCommMask(1)",
        "CreateEventA()",
        "CreateThread()",
    };
    texts calls = sim.calls();
    calls.resize(expected.size());
    EXPECT_EQ(calls, expected);
}

TEST(serialport, each_failure_while_opening_has_its_result_report_and_state) {
    const std::string noreader = report("ERROR creating NHthread\n");
    const struct {
        const char* call;
        bool opens;
        texts reports;
        bool configures, sends;
    } cases[] = {
        {"CreateFileA", false, {}, false, false},
        {"SetupComm", true, {}, true, true},
        {"GetCommState", true, {"GetCommState"}, false, true},
        {"SetCommState", true, {"SetCommState"}, false, true},
        {"GetCommTimeouts", true, {}, false, true},
        {"SetCommTimeouts", true, {}, false, true},
        {"SetCommMask", false, {report("SetCommMask")}, true, true},
        {"CreateThread", false, {noreader}, true, true},
        {"CreateEventA", false, {noreader}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        portrig b;
        b.sim.fail(c.call);
        EXPECT_EQ(b.port.open("device"), c.opens);
        EXPECT_EQ(b.sink.take(), c.reports);
        EXPECT_EQ(b.port.configure(), c.configures);
        EXPECT_EQ(b.port.send("text"), c.sends);
    }
}

TEST_F(scriptedport, a_port_that_was_never_opened_touches_nothing) {
    const texts before = sim.calls();
    EXPECT_FALSE(port.configure());
    EXPECT_TRUE(port.send(""));
    port.close();
    EXPECT_EQ(sim.calls(), before);
}

// Shows that the next test would hang if the port used a synchronous handle.
TEST_F(scriptedport, the_simulation_holds_a_synchronous_write_behind_a_wait) {
    const ownedhandle h(openline("device", 0));
    SetCommMask(h.get(), EV_RXCHAR);
    DWORD events = 0, count = 0;
    std::thread waiter([&] { WaitCommEvent(h.get(), &events, nullptr); });
    EXPECT_TRUE(reaches("WaitCommEvent"));
    std::thread writer([&] { WriteFile(h.get(), "x", 1, &count, nullptr); });
    EXPECT_TRUE(reaches("WriteFile"));
    EXPECT_EQ(sim.heard(), "");
    sim.say("!");
    waiter.join();
    writer.join();
    EXPECT_EQ(sim.heard(), "x");
}

TEST_F(scriptedport, send_reaches_a_silent_device_while_the_reader_waits) {
    ASSERT_TRUE(port.open("device"));
    ASSERT_TRUE(reaches("WaitCommEvent"));
    EXPECT_TRUE(port.send("hello"));
    EXPECT_EQ(sim.heard(), "hello");
}

TEST_F(scriptedport, write_goes_on_after_a_partial_write_but_not_after_an_empty_or_failed_one) {
    ASSERT_TRUE(port.open("device"));
    sim.limitwrites({1, 2, 9, 1, 0, 1});
    EXPECT_TRUE(port.send("abcde"));
    EXPECT_FALSE(port.send("fgh"));
    sim.fail("WriteFile", {1, 1});
    EXPECT_FALSE(port.send("ijk"));
    EXPECT_EQ(sim.heard(), "abcdefi");
    EXPECT_EQ(sink.take(),
              (texts{"ERROR: WriteFile: the device takes no data\n", report("WriteFile")}));
}

TEST_F(scriptedport, command_drops_the_answer_and_fails_only_when_it_cannot_send) {
    ASSERT_TRUE(port.open("device"));
    EXPECT_TRUE(port.command("unanswered"));
    sim.say("answer");
    ASSERT_TRUE(reaches("ReadFile", 2));
    EXPECT_TRUE(port.command("answered"));
    sim.fail("WriteFile");
    EXPECT_FALSE(port.command("unsent"));

    sim.say("later");
    EXPECT_EQ(receiveall(port, 5), bytes("later"));
    EXPECT_EQ(sim.calls("WaitForSingleObject(500)").size(), 1u);
}

TEST_F(scriptedport, a_piece_that_does_not_fit_is_dropped_whole) {
    ASSERT_TRUE(port.open("device"));
    const std::string first(100, 'a');
    sim.say(first);
    ASSERT_TRUE(reaches("WaitCommEvent", 2));
    const std::size_t reads = sim.calls("ReadFile").size();
    sim.say(std::string(128 * 256, 'b') + "end");
    ASSERT_TRUE(reaches("ReadFile", reads + 128 + 2));
    port.close();

    std::vector<unsigned char> data;
    port.receive(data, 0);
    EXPECT_EQ(data, bytes(first + std::string(127 * 256, 'b') + "end"));
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(scriptedport, the_reader_reports_a_failed_read_and_goes_back_to_waiting) {
    sim.fail("ReadFile", {0, 1});
    ASSERT_TRUE(port.open("device"));
    sim.say("ab");
    ASSERT_TRUE(reaches("WaitCommEvent", 2));
    sim.say("cd");
    EXPECT_EQ(receiveall(port, 4), bytes("abcd"));
    EXPECT_EQ(sink.take(), texts{report("ReadFile")});
}

TEST_F(scriptedport, the_reader_reports_a_failed_wait_once_and_a_new_open_brings_it_back) {
    sim.fail("WaitCommEvent", {0, 1});
    ASSERT_TRUE(port.open("device"));
    ASSERT_TRUE(reaches("WaitCommEvent"));
    ASSERT_TRUE(port.open("device"));
    sim.say("back");
    EXPECT_EQ(receiveall(port, 4), bytes("back"));
    EXPECT_EQ(sink.take(), texts{report("WaitCommEvent")});
}

TEST_F(scriptedport, a_wait_refused_outright_is_a_failure_even_with_the_code_of_an_abort) {
    sim.fail("WaitCommEvent", {0, 1, ERROR_OPERATION_ABORTED});
    ASSERT_TRUE(port.open("device"));
    ASSERT_TRUE(reaches("WaitCommEvent"));
    port.close();
    EXPECT_EQ(sink.take(), texts{"ERROR: WaitCommEvent - Error 995.\r\n\n"});
}

TEST_F(scriptedport, a_pulled_cable_ends_a_waiting_reader) {
    ASSERT_TRUE(port.open("device"));
    ASSERT_TRUE(reaches("WaitCommEvent"));
    sim.unplug();
    texts reports;
    ASSERT_TRUE(eventually([&] { return !(reports = sink.take()).empty(); }));
    EXPECT_EQ(reports, texts{"ERROR: WaitCommEvent - Error 1167.\r\n\n"});
    EXPECT_FALSE(port.send("anybody?"));
    port.close();
    EXPECT_EQ(sim.calls("WaitCommEvent").size(), 1u);
}

TEST_F(scriptedport, the_reader_rests_between_rounds_that_bring_nothing) {
    sim.fail("ReadFile");
    ASSERT_TRUE(port.open("device"));
    for (std::size_t round = 1; round <= 3; ++round) {
        sim.say("x");
        ASSERT_TRUE(reaches("WaitCommEvent", round + 1));
        EXPECT_EQ(sim.calls("WaitForSingleObject(50)").size(), round);
    }
}

TEST_F(scriptedport, close_ends_a_wait_even_when_the_driver_will_not_cancel_it) {
    sim.fail("CancelIo");
    ASSERT_TRUE(port.open("device"));
    ASSERT_TRUE(reaches("WaitCommEvent"));
    port.close();
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(scriptedport, close_cancels_a_read_that_would_never_end) {
    sim.fail("SetCommTimeouts");  // leaves the reads without a time-out
    ASSERT_TRUE(port.open("device"));
    sim.say("x");
    ASSERT_TRUE(reaches("ReadFile"));
    port.close();
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(scriptedport, close_does_not_wait_for_a_flood_to_end) {
    ASSERT_TRUE(port.open("device"));
    sim.flood();
    ASSERT_TRUE(reaches("ReadFile", 200));
    port.close();
    EXPECT_EQ(sink.take(), texts{});
}

}  // namespace
