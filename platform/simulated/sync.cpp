// Handles, and the objects that a thread can wait for.
#include <thread>
#include <utility>

#include "machine.h"

using namespace simulated;

namespace {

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

DWORD waitforany(call&& c, DWORD count, const HANDLE* handles, DWORD timeout_ms) {
    std::vector<std::shared_ptr<waitable>> targets;
    for (DWORD i = 0; i < count; ++i) {
        targets.push_back(c.find<waitable>(handles[i]));
        if (!targets.back()) return WAIT_FAILED;
    }
    DWORD result = WAIT_TIMEOUT;
    c.await(timeout_ms, [&] {
        for (DWORD i = 0; i < count && result == WAIT_TIMEOUT; ++i) {
            const DWORD taken = targets[i]->take();
            if (taken != WAIT_TIMEOUT) result = taken + i;
        }
        return result != WAIT_TIMEOUT;
    });
    return result;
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
    return waitforany(call("WaitForSingleObject", timeout_ms), 1, &h, timeout_ms);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL, DWORD timeout_ms) {
    return waitforany(call("WaitForMultipleObjects", timeout_ms), count, handles, timeout_ms);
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

HANDLE CreateEventA(void*, BOOL manualreset, BOOL signalled, const char*) {
    const auto created = std::make_shared<event>();
    created->manualreset = manualreset;
    created->signalled = signalled;
    return call("CreateEventA").add(created);
}

BOOL SetEvent(HANDLE h) {
    call c("SetEvent");
    const auto target = c.find<event>(h);
    if (target) target->signalled = true;
    return target != nullptr;
}

HANDLE CreateThread(void*, std::size_t, DWORD (*start)(void*), void* argument, DWORD, DWORD* id) {
    call c("CreateThread");
    const auto ended = std::make_shared<event>();
    const HANDLE h = c.add(ended);
    if (!h) return nullptr;
    if (id) *id = static_cast<DWORD>(c->lasthandle);
    std::thread([=] {
        start(argument);
        const machinelock m;
        ended->signalled = true;
    }).detach();
    return h;
}

// Critical sections stay clear of the machine's lock, which would hide races from ThreadSanitizer.

void InitializeCriticalSection(CRITICAL_SECTION* section) {
    section->mutex = new std::recursive_mutex;
}

void DeleteCriticalSection(CRITICAL_SECTION* section) {
    delete section->mutex;
}

void EnterCriticalSection(CRITICAL_SECTION* section) {
    section->mutex->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
    section->mutex->unlock();
}
