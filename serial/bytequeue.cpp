#include "bytequeue.h"

#include <algorithm>

namespace {

class scopedlock {
public:
    explicit scopedlock(CRITICAL_SECTION& lock) : held(lock) { EnterCriticalSection(&held); }
    ~scopedlock() { LeaveCriticalSection(&held); }
    scopedlock(const scopedlock&) = delete;
    scopedlock& operator=(const scopedlock&) = delete;

private:
    CRITICAL_SECTION& held;
};

}  // namespace

bytequeue::bytequeue(std::uint32_t capacity) : ring(capacity) {
    InitializeCriticalSection(&lock);
    event.reset(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    write = read = ring.begin();
}

bytequeue::~bytequeue() {
    DeleteCriticalSection(&lock);
}

bool bytequeue::put(const std::vector<unsigned char>& data) {
    {
        const scopedlock held(lock);
        if (data.size() + count > ring.size()) {
            ++overflows;
            return false;
        }
        const auto wrap = data.begin() + std::min(data.end() - data.begin(), ring.end() - write);
        write = std::copy(data.begin(), wrap, write);
        if (wrap != data.end()) write = std::copy(wrap, data.end(), ring.begin());
        count += static_cast<std::int32_t>(data.size());
    }
    SetEvent(event.get());
    return true;
}

int bytequeue::get(std::vector<unsigned char>& out, DWORD timeout_ms) {
    // No wake-up is lost between the test and the wait: put signals after it has raised the count.
    if (count == 0 && WaitForSingleObject(event.get(), timeout_ms) != WAIT_OBJECT_0) return 0;

    const scopedlock held(lock);
    const std::int32_t taken = count;
    const auto beforewrap = std::min<std::ptrdiff_t>(taken, ring.end() - read);
    out.insert(out.end(), read, read + beforewrap);
    out.insert(out.end(), ring.begin(), ring.begin() + (taken - beforewrap));
    read = write;
    count = 0;
    return taken;
}
