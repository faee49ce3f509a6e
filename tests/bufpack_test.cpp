#include "bufpack.h"

#include <memory>

#include "hex.h"
#include "support.h"

namespace {

using namespace std::string_literals;

const std::string unknown = "ERROR: unknown pack format character\n";
const std::string tooshort = "ERROR: bufunpack: buffer too short for format\n";

// The items as texts. `kinds` has the format character of each item that may come.
texts unpacked(const std::vector<unsigned char>& buf, const char* fmt, const std::string& kinds) {
    texts shown;
    for (const std::uintptr_t item : bufunpack(buf, fmt)) {
        const char kind = kinds.at(shown.size());
        if (kind == 'S') {
            shown.push_back(*std::unique_ptr<std::string>(reinterpret_cast<std::string*>(item)));
        } else if (kind == 'B') {
            using block = std::vector<unsigned char>;
            shown.push_back(hexstring(*std::unique_ptr<block>(reinterpret_cast<block*>(item))));
        } else {
            shown.push_back(std::to_string(item));
        }
    }
    return shown;
}

TEST(bufpack, appends_each_kind_of_field_and_skips_unknown_ones) {
    const std::string text = "a\0"s, empty;
    const std::vector<unsigned char> block = {8, 9};
    std::vector<unsigned char> buf = {0x77};
    debugcapture sink;
    bufpack(buf, "CvxVBSS", 0x1FF, -2, 0x80000102u, &block, &text, &empty);
    EXPECT_EQ(hexdump(buf, 1), " 77 ff fe ff 02 01 00 80 08 09 02 61 00 00");
    EXPECT_EQ(sink.take(), texts{unknown});
}

TEST(bufpack, takes_a_text_of_255_bytes_and_leaves_the_buffer_alone_for_a_longer_one) {
    const std::string longest(255, 'x'), toolong(256, 'x');
    std::vector<unsigned char> buf;
    debugcapture sink;
    bufpack(buf, "S", &longest);
    bufpack(buf, "CSC", 1, &toolong, 2);
    EXPECT_EQ(buf, bytes("\xff" + longest));
    EXPECT_EQ(unpacked(buf, "S", "S"), texts{longest});
    EXPECT_EQ(sink.take(), texts{"ERROR: bufpack: string longer than 255 bytes\n"});
}

TEST(bufunpack, gives_an_item_for_each_field_and_reports_a_faulty_format) {
    const struct {
        std::string data;
        const char *fmt, *kinds;
        texts items, reports;
    } cases[] = {
        {"\xff\xfe\xff\xff\xff\xff\xff", "CvV", "CvV", {"255", "65534", "4294967295"}, {}},
        {"\0\2AB\1\2"s, "SSB", "SSB", {"", "AB", "0102"}, {}},
        {"", "B", "B", {""}, {}},
        {"\1", "", "", {}, {}},
        {"\1\2", "CcC ", "CC", {"1", "2"}, {unknown, unknown}},
        {"\1\2", "BCx", "B", {"0102"}, {"ERROR: bufunpack: B must be last in format\n"}},
    };
    debugcapture sink;
    for (const auto& c : cases) {
        EXPECT_EQ(unpacked(bytes(c.data), c.fmt, c.kinds), c.items) << c.fmt;
        EXPECT_EQ(sink.take(), c.reports) << c.fmt;
    }
}

TEST(bufunpack, gives_the_whole_fields_of_a_buffer_cut_at_any_place) {
    const std::string whole = "\1\2\0\3\0\0\0\2AB"s;
    const texts items = {"1", "2", "3"};
    const int wholefields[] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    debugcapture sink;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(unpacked(bytes(whole.substr(0, size)), "CvVSB", "CvVSB"),
                  texts(items.begin(), items.begin() + wholefields[size]));
        EXPECT_EQ(sink.take(), texts{tooshort});
    }
}

}  // namespace
