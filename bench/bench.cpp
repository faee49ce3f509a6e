// The renderers and the checksum on 1 MiB and on 16 MiB.
//
// A large result lies in fresh memory, whose first touch can cost more than the rendering. To see
// the rendering alone, where equal rates mean linear time, have malloc keep its memory:
//
//     GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=1000000000 bench
#include <benchmark/benchmark.h>

#include <random>

#include "crc32.h"
#include "debugdump.h"
#include "escape.h"
#include "hex.h"

namespace {

using buffer = std::vector<unsigned char>;

template <class function>
void measure(const char* name, function work) {
    const auto run = [=](benchmark::State& state) {
        std::minstd_rand random;
        buffer data(static_cast<std::size_t>(state.range()) << 20);
        for (unsigned char& byte : data) byte = static_cast<unsigned char>(random());
        for (auto _ : state) benchmark::DoNotOptimize(work(data));
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
    };
    benchmark::RegisterBenchmark(name, run)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
}

int length(const buffer& data) {
    return static_cast<int>(data.size());
}

auto dumpinmode(unsigned mode) {
    return [=](const buffer& data) {
        debughexdump(0, data, mode << 16 | 16);
        return 0;
    };
}

}  // namespace

int main(int argc, char** argv) {
    measure("hexdumplines",
            [](const buffer& b) { return hexdumplines(0, b.data(), length(b), 1, 16); });
    measure("hexdump", [](const buffer& b) { return hexdump(b, 4); });
    measure("hexstring", [](const buffer& b) { return hexstring(b); });
    measure("asciistring", [](const buffer& b) { return asciistring(b.data(), length(b)); });
    measure("escape", [](const buffer& b) { return escape(b, "\r\n", true); });
    measure("debughexdump_columns", dumpinmode(0));
    measure("debughexdump_lines", dumpinmode(3));
    measure("debughexdump_strings", dumpinmode(4));
    measure("crc32", [](const buffer& b) { return crc32(b); });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
