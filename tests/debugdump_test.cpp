#include "debugdump.h"

#include "support.h"

namespace {

using namespace std::string_literals;

constexpr unsigned offsets = 1 << 20, collapse = 1 << 21, noclosing = 1 << 22;

constexpr unsigned layout(unsigned mode, unsigned code, unsigned units) {
    return mode << 16 | code << 12 | units;
}

struct dumpcase {
    unsigned flags;
    std::string data;
    texts lines;
};

void expectdumps(const std::vector<dumpcase>& cases) {
    debugcapture sink;
    for (const dumpcase& c : cases) {
        debughexdump(0, bytes(c.data), c.flags);
        EXPECT_EQ(sink.take(), c.lines) << "flags " << std::hex << c.flags;
    }
}

TEST(debughexdump, lays_out_each_mode) {
    expectdumps({
        {layout(0, 0, 4) | offsets,
         "Hello\n",
         {"00000000: 48 65 6c 6c  Hell\n", "00000004: 6f 0a        o.  \n"}},
        {layout(0, 3, 1), "ABCDEFGHI", {"ABCDEFGH\n", std::string(18, ' ') + "I       \n"}},
        {layout(1, 1, 2), "\x0a\xfe\xbc\xde\xab", {"fe0a debc\n", "__ab     \n"}},
        {layout(2, 0, 8) | 0xFF80C000, "%s\xe9", {"%s.     \n"}},
        {layout(3, 0, 0) | offsets,
         "OK\r\n>\0"s,
         {"00000000: \"OK\\r\\n\"\n", "00000004: \">\",00\n"}},
        {layout(4, 0, 0) | offsets, "a\tb\0\0cd"s, {"00000000: a\tb\n", "00000005: cd\n"}},
        {layout(7, 0, 4) | offsets, "12345", {"00000000: \n", "00000004: \n"}},
        {layout(0, 0, 4) | collapse, "", {}},
        {layout(0, 0, 0) | collapse, "no units", {}},
        {layout(15, 0, 0), "no units", {}},
    });
}

TEST(debughexdump, folds_repeated_lines_only_when_asked) {
    const unsigned ascii = layout(2, 0, 2);
    expectdumps({
        {ascii, "aaaa", {"aa\n", "aa\n"}},
        {ascii | collapse | offsets,
         "aaaaaabbbbc",
         {"00000000: aa\n", "*\n", "00000006: bb\n", "*\n", "0000000a: c \n"}},
        {ascii | collapse, "aaaaaa", {"aa\n", "*\n", "00000006: \n"}},
        {ascii | collapse | noclosing, "aaaaaa", {"aa\n", "*\n"}},
        {ascii | collapse, "a a", {"a \n", "*\n", "00000003: \n"}},
        {layout(4, 0, 0) | collapse, "\0A"s, {"*\n", "A\n"}},
    });
}

TEST(debughexdump, wraps_its_offsets_at_32_bits) {
    debugcapture sink;
    debughexdump(0xFFFFFFFE, bytes("abcdcd"), layout(1, 0, 2) | offsets | collapse);
    EXPECT_EQ(sink.take(),
              (texts{"fffffffe: 61 62\n", "00000000: 63 64\n", "*\n", "00000004: \n"}));
}

TEST(debughexdump, with_two_arguments_runs_an_odd_mode_as_the_one_below) {
    debugcapture sink;
    debughexdump(bytes("A\n"), layout(1, 0, 2) | offsets);
    debughexdump(bytes("A\n"), layout(3, 0, 2));
    EXPECT_EQ(sink.take(), (texts{"00000000: 41 0a  A.\n", "A.\n"}));
}

TEST(debughexdump, ends_and_stays_inside_the_buffer_with_any_layout) {
    const auto data = noise(37);
    debugcapture sink;
    for (unsigned mode = 0; mode < 16; ++mode) {
        for (unsigned code = 0; code < 4; ++code) {
            for (const unsigned units : {0u, 1u, 3u, 4095u}) {
                debughexdump(0, data, layout(mode, code, units));
                EXPECT_EQ(sink.take().empty(), units == 0 && mode != 3 && mode != 4);
            }
        }
    }
}

TEST(hexunits, marks_the_missing_bytes_of_a_short_last_unit) {
    const struct {
        unsigned size;
        int code;
        std::string out;
    } cases[] = {
        {5, 2, "ddccbbaa ______ee"},
        {3, 2, "__ccbbaa"},
        {2, 2, "____bbaa"},
        {3, 1, "bbaa __cc"},
        {2, 0, "aa bb"},
        {5, 3, ""},
        {5, 99, ""},
        {5, -1, ""},
    };
    for (const auto& c : cases) {
        const auto data = bytes(std::string("\xaa\xbb\xcc\xdd\xee", c.size));
        EXPECT_EQ(hexunits(data.data(), c.size, c.code), c.out);
    }
}

}  // namespace
