#include "errorreport.h"

#include "rig.h"
#include "support.h"

namespace {

// The wording is the platform's own.
std::string systemtext(DWORD err) {
    char* buffer = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, err, 0,
                   reinterpret_cast<char*>(&buffer), 0, nullptr);
    const std::string text = buffer;
    LocalFree(buffer);
    return text;
}

TEST(errorreport, names_the_cause_and_keeps_the_last_error) {
    debugcapture sink;
    SetLastError(ERROR_ACCESS_DENIED);
    errorprintf(0x0BADF00D, "%hs done", "100%s");
    rapierrorprintf("remote %d", 1);
    lasterrorprintf("local %d", 2);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
    EXPECT_EQ(sink.take(), (texts{"ERROR: 100%s done - UNKNOWNERROR: 0x0badf00d\n",
                                  "ERROR: remote 1 - " + systemtext(ERROR_SUCCESS) + "\n",
                                  "ERROR: local 2 - " + systemtext(ERROR_ACCESS_DENIED) + "\n"}));
}

TEST(errorreport, is_cut_like_any_other_text) {
    debugcapture sink;
    errorprintf(ERROR_ACCESS_DENIED, "%hs", std::string(16384, 'x').c_str());
    EXPECT_EQ(sink.take(), texts{"ERROR: " + std::string(16377, 'x')});
}

TEST(rapierrorprintf, asks_the_device_only_when_the_remote_api_has_no_error) {
    debugcapture sink;
    withrapi(0xEBAD0001, 0xEBAD0002, [] { rapierrorprintf("api"); });
    withrapi(0, 0xEBAD0002, [] { rapierrorprintf("device"); });
    EXPECT_EQ(sink.take(), (texts{"ERROR: api - UNKNOWNERROR: 0xebad0001\n",
                                  "ERROR: device - UNKNOWNERROR: 0xebad0002\n"}));
}

TEST(timestampprintf, puts_date_and_time_before_the_text) {
    debugcapture sink;
    timestampprintf("step %hs", "one");
    std::string line = sink.take().at(0);
    for (char& c : line) c = c >= '0' && c <= '9' ? '#' : c;
    EXPECT_EQ(line, "TIMESTAMP: ####-##-## ##:##:##.### step one");
}

}  // namespace
