#include "seriallink.h"

#include "ownedhandle.h"
#include "rig.h"
#include "support.h"

namespace {

writeitem item(const char* text) {
    return reinterpret_cast<writeitem>(text);
}

class seriallink : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(port.get(), INVALID_HANDLE_VALUE);
        ASSERT_TRUE(setupport(port.get(), 115200, 8, NOPARITY, ONESTOPBIT));
    }
    void TearDown() override { verbosity = 0; }

    // From here on a read waits for all that it asks for, so a slow echo changes no result.
    void bepatient() {
        COMMTIMEOUTS patient{0, 0, 60000, 0, 60000};
        ASSERT_TRUE(SetCommTimeouts(port.get(), &patient));
    }

    echodevice device;
    const ownedhandle port{openport(echodevice::name)};
    std::vector<unsigned char> reply = bytes("left over");
};

TEST_F(seriallink, writes_byte_and_text_items_and_shows_only_the_texts) {
    bepatient();
    verbosity = 1;
    const auto write = [&] {
        EXPECT_TRUE(writeitems(port.get(), 0, item("none")));
        EXPECT_TRUE(writeitems(port.get(), 5, writeitem{0}, item("ab"), item(""), writeitem{255},
                               item("%s")));
    };
    EXPECT_EQ(stdoutduring(write), "SENT: ab\nSENT: \nSENT: %s\n");
    EXPECT_TRUE(readresponse(port.get(), reply, 6));
    EXPECT_EQ(reply, (std::vector<unsigned char>{0, 'a', 'b', 255, '%', 's'}));
}

TEST_F(seriallink, silence_is_an_empty_reply) {
    EXPECT_TRUE(readresponse(port.get(), reply, 512));
    EXPECT_EQ(reply, bytes(""));
}

TEST_F(seriallink, an_exchange_takes_512_bytes_and_leaves_the_rest_for_the_next) {
    bepatient();
    verbosity = 1;
    const std::string window(511, 'x'), cmd = window + "\trest";
    EXPECT_EQ(stdoutduring([&] { EXPECT_TRUE(sendcommand(port.get(), cmd)); }),
              "SENT: " + cmd + "\n\"" + window + "\",09\n");
    EXPECT_TRUE(readresponse(port.get(), reply, 4));
    EXPECT_EQ(reply, bytes("rest"));
}

TEST_F(seriallink, a_command_to_an_unplugged_device_is_not_written) {
    device.unplug();
    bool written = true;
    EXPECT_FALSE(sendcommand(port.get(), "task 8\r", &written));
    EXPECT_FALSE(written);
}

}  // namespace
