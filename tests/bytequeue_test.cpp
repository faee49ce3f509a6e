#include "bytequeue.h"

#include "support.h"

namespace {

std::string drain(bytequeue& queue) {
    std::vector<unsigned char> out = bytes("<");
    const int count = queue.get(out, 0);
    EXPECT_EQ(count + 1u, out.size());
    return {out.begin(), out.end()};
}

TEST(bytequeue, appends_any_two_chunks_in_order_wherever_the_ring_wraps) {
    const std::string text = "abcdefgh";
    for (std::size_t start = 0; start <= 8; ++start) {
        for (std::size_t total = 0; total <= 8; ++total) {
            for (std::size_t first = 0; first <= total; ++first) {
                SCOPED_TRACE(testing::Message() << start << " " << first << " " << total);
                bytequeue queue(8);
                queue.put(bytes(std::string(start, '-')));
                drain(queue);
                EXPECT_TRUE(queue.put(bytes(text.substr(0, first))));
                EXPECT_TRUE(queue.put(bytes(text.substr(first, total - first))));
                EXPECT_EQ(drain(queue), "<" + text.substr(0, total));
                EXPECT_EQ(drain(queue), "<");
            }
        }
    }
}

TEST(bytequeue, drops_and_counts_a_chunk_that_does_not_fit) {
    bytequeue queue(8);
    EXPECT_TRUE(queue.put(bytes("abcde")));
    EXPECT_FALSE(queue.put(bytes("1234")));
    EXPECT_TRUE(queue.put(bytes("fgh")));
    EXPECT_EQ(queue.dropped(), 1);
    EXPECT_EQ(drain(queue), "<abcdefgh");
}

TEST(bytequeue, a_left_over_signal_ends_the_next_wait_at_once) {
    bytequeue queue(8);
    queue.put(bytes("abc"));
    std::vector<unsigned char> out;
    EXPECT_EQ(queue.get(out, INFINITE), 3);
    EXPECT_EQ(queue.get(out, INFINITE), 0);
}

TEST(bytequeue, carries_a_stream_between_threads_without_losing_a_byte_or_a_wake_up) {
    constexpr std::ptrdiff_t chunk = 7;
    const auto sent = noise(chunk * 3000);
    bytequeue queue(64);
    std::thread producer([&] {
        for (auto i = sent.begin(); i != sent.end(); i += chunk) {
            while (!queue.put({i, i + chunk})) std::this_thread::yield();
        }
    });
    std::vector<unsigned char> received;
    while (received.size() < sent.size()) queue.get(received, INFINITE);
    producer.join();
    EXPECT_EQ(received, sent);
}

}  // namespace
