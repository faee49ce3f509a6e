// Replaces operator new to see what is allocated. That is why these tests are not for the host,
// where the sanitizers need the operator for themselves.
#include <atomic>
#include <cstdlib>

#include "bytequeue.h"
#include "receiving.h"
#include "rig.h"
#include "support.h"

namespace {

std::atomic<std::size_t> allocations = 0;
std::atomic<std::size_t> bytesinuse = 0;

}  // namespace

void* operator new(std::size_t size) {
    void* const block = std::malloc(size);
    if (!block) std::abort();
    ++allocations;
    bytesinuse += _msize(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (block) bytesinuse -= _msize(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

TEST(allocation, put_makes_none) {
    bytequeue queue(8);
    const auto chunk = bytes("abcde");
    std::vector<unsigned char> out;
    out.reserve(8);
    const std::size_t before = allocations;
    queue.put(chunk);
    queue.get(out, 0);
    queue.put(chunk);  // wraps
    queue.put(chunk);  // is dropped
    EXPECT_EQ(allocations, before);
}

TEST(allocation, a_port_does_not_grow_with_the_traffic) {
    const echodevice device;
    serialport port;
    ASSERT_TRUE(port.open(echodevice::name));
    const auto data = noise(16384);
    const std::size_t before = bytesinuse;
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(port.write(data));
        ASSERT_EQ(receiveall(port, data.size()), data);
    }
    EXPECT_LE(bytesinuse, before + 256);  // the reader's one piece
}

}  // namespace
