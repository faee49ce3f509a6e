// A first-in, first-out store of bytes with a fixed capacity, from one thread to another.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "ownedhandle.h"
#include "win32.h"

// Any thread may call any operation, but none may be inside one when the queue is destroyed.
class bytequeue {
public:
    explicit bytequeue(std::uint32_t capacity);
    ~bytequeue();
    bytequeue(const bytequeue&) = delete;
    bytequeue& operator=(const bytequeue&) = delete;

    // Stores all of `data` or, when it does not fit, drops all of it and returns false.
    // Never waits for room and allocates nothing.
    bool put(const std::vector<unsigned char>& data);

    // Appends every held byte to `out`, waiting up to `timeout_ms` only when there is none.
    // Returns the number appended. 0 can also come early, after a wake-up left by an earlier put,
    // and always does when the system had no event to spare for this queue.
    int get(std::vector<unsigned char>& out, DWORD timeout_ms);

    // How many chunks put has dropped.
    int dropped() const { return overflows; }

private:
    // Either position may stand at the end of `ring`, which means the same as its start. They are
    // equal both in an empty queue and in a full one.
    std::vector<unsigned char>::iterator write;
    std::vector<unsigned char>::iterator read;
    std::atomic<std::int32_t> count = 0;
    std::atomic<std::int32_t> overflows = 0;
    std::vector<unsigned char> ring;
    CRITICAL_SECTION lock;  // for every change to the above; the counters may be read without it
    ownedhandle event;      // auto-reset, signalled by every accepted put
};
