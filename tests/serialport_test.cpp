#include "serialport.h"

#include "receiving.h"
#include "rig.h"
#include "support.h"

namespace {

class echoport : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(port.open(echodevice::name)); }

    void expectecho(const std::string& text) {
        EXPECT_TRUE(port.send(text));
        EXPECT_EQ(receiveall(port, text.size()), bytes(text));
    }

    echodevice device;
    debugcapture sink;
    serialport port;
};

TEST_F(echoport, a_megabyte_comes_back_byte_for_byte) {
    constexpr std::ptrdiff_t burst = 16384;  // fits into the port, however late it is received
    const auto data = noise(1 << 20);
    for (auto i = data.begin(); i != data.end(); i += burst) {
        const std::vector<unsigned char> sent(i, i + burst);
        ASSERT_TRUE(port.write(sent));
        ASSERT_EQ(receiveall(port, sent.size()), sent);
    }
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(echoport, silence_gives_no_data_and_no_report) {
    expectecho("short");
    std::vector<unsigned char> data = bytes("old");
    for (int i = 0; i < 2; ++i) {  // the first may be cut short by a left-over signal
        EXPECT_TRUE(port.receive(data, 400));
        EXPECT_EQ(data, bytes(""));
    }
    expectecho("more");
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(echoport, opens_again_and_again_whether_or_not_it_was_closed) {
    for (int round = 0; round < 30; ++round) {
        if (round % 2 == 0) port.close();
        ASSERT_TRUE(port.open(echodevice::name));
        if (round % 3 == 0) expectecho(std::string(256, static_cast<char>(round)));
    }
    EXPECT_EQ(sink.take(), texts{});
}

TEST_F(echoport, a_pulled_cable_fails_writes_and_does_not_block_close) {
    expectecho("hello");
    device.unplug();
    EXPECT_FALSE(port.send("anybody?"));
    port.close();
    EXPECT_FALSE(port.open(echodevice::name));
}

}  // namespace
