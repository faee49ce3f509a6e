// Handles, and the objects that a thread can wait for.
#include <thread>
#include <utility>

#include "machine.h"

using namespace simulated;

namespace {

struct waitable : object {
    // The result of a wait that ends now; WAIT_TIMEOUT when it has to go on.
    virtual DWORD take() = 0;
};

struct mutex : waitable {
    DWORD take() override;

    std::thread::id owner;
    int depth = 0;
    bool abandoned = false;
};

// Abandons the mutexes that a thread still holds when it ends.
struct mutexholder {
    ~mutexholder() {
        const machinelock m;
        for (const auto& entry : m->handles) {
            auto* const held = dynamic_cast<mutex*>(entry.second.get());
            if (!held || held->depth == 0 || held->owner != std::this_thread::get_id()) continue;
            held->depth = 0;
            held->abandoned = true;
        }
    }
};

DWORD mutex::take() {
    if (depth > 0 && owner != std::this_thread::get_id()) return WAIT_TIMEOUT;
    thread_local const mutexholder holder;
    owner = std::this_thread::get_id();
    ++depth;
    return std::exchange(abandoned, false) ? WAIT_ABANDONED : WAIT_OBJECT_0;
}

}  // namespace

BOOL CloseHandle(HANDLE h) {
    call c("CloseHandle");
    return c.find<object>(h) && c->handles.erase(h);
}

void Sleep(DWORD ms) {
    call("Sleep", ms).await(ms, [] { return false; });
}

DWORD WaitForSingleObject(HANDLE h, DWORD timeout_ms) {
    call c("WaitForSingleObject", timeout_ms);
    const auto target = c.find<waitable>(h);
    if (!target) return WAIT_FAILED;
    DWORD result = WAIT_TIMEOUT;
    c.await(timeout_ms, [&] { return (result = target->take()) != WAIT_TIMEOUT; });
    return result;
}

HANDLE CreateMutexA(void*, BOOL owned, const char*) {
    const auto created = std::make_shared<mutex>();
    if (owned) created->take();
    return call("CreateMutexA").add(created);
}

BOOL ReleaseMutex(HANDLE h) {
    call c("ReleaseMutex");
    const auto held = c.find<mutex>(h);
    if (!held) return FALSE;
    if (held->depth == 0 || held->owner != std::this_thread::get_id()) {
        return failwith(ERROR_NOT_OWNER);
    }
    --held->depth;
    return TRUE;
}
