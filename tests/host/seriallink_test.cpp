#include "seriallink.h"

#include "ownedhandle.h"
#include "simulated/simulation.h"
#include "support.h"

namespace {

class scriptedlink : public testing::Test {
protected:
    void SetUp() override {
        sim.plug("device");
        port.reset(openport("device"));
        ASSERT_TRUE(setupport(port.get(), 115200, 8, NOPARITY, ONESTOPBIT));
    }
    void TearDown() override { verbosity = 0; }

    simulated::simulation sim;
    debugcapture sink;
    ownedhandle port;
};

TEST_F(scriptedlink, an_item_that_does_not_go_out_whole_is_reported_and_is_the_last) {
    const auto text = reinterpret_cast<writeitem>("hello");
    sim.limitwrites({0, 2});
    EXPECT_FALSE(writeitems(port.get(), 2, writeitem{0x0D}, text));
    EXPECT_FALSE(writeitems(port.get(), 2, text, text));
    sim.fail("WriteFile", {0, 2});
    EXPECT_FALSE(writeitems(port.get(), 2, writeitem{0xE9}, text));
    EXPECT_FALSE(writeitems(port.get(), 2, text, text));

    EXPECT_EQ(sim.heard(), "he");
    EXPECT_EQ(sink.take(), (texts{"did not write char 0d", "did not write 3 chars of hello",
                                  "ERROR: error writing char e9 - Error 31.\r\n\n",
                                  "ERROR: error writing char hello - Error 31.\r\n\n"}));
}

TEST_F(scriptedlink, a_failed_read_fails_the_exchange_though_the_command_was_written) {
    sim.fail("ReadFile");
    verbosity = 1;
    bool written = false;
    EXPECT_EQ(stdoutduring([&] { EXPECT_FALSE(sendcommand(port.get(), "go", &written)); }),
              "SENT: go\n");
    EXPECT_TRUE(written);
}

TEST_F(scriptedlink, a_reply_is_put_together_from_as_many_reads_as_it_takes) {
    sim.say("ab");
    std::vector<unsigned char> reply;
    EXPECT_TRUE(readresponse(port.get(), reply, 0));
    EXPECT_TRUE(readresponse(port.get(), reply, 5));
    EXPECT_EQ(reply, bytes("ab"));
    EXPECT_EQ(sim.calls("ReadFile"), (texts{"ReadFile(5)", "ReadFile(3)"}));
}

}  // namespace
