#include "machine.h"

#include <chrono>

namespace simulated {
namespace {

machine& themachine() {
    // Never destroyed: static destructors, and threads on their way out, may still call in.
    static machine* const only = new machine;
    return *only;
}

}  // namespace

machinelock::machinelock() : state(themachine()), held(state.guard) {}

bool machinelock::await(DWORD timeout_ms, const std::function<bool()>& done) {
    if (timeout_ms != INFINITE) {
        return state.changed.wait_for(held, std::chrono::milliseconds(timeout_ms), done);
    }
    state.changed.wait(held, done);
    return true;
}

BOOL failwith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

DWORD event::take() {
    if (!signalled) return WAIT_TIMEOUT;
    signalled = manualreset;
    return WAIT_OBJECT_0;
}

void call::begin(const std::string& name, const std::string& shown) {
    if (state.recording) state.calls.push_back(name + "(" + shown + ")");

    const auto scripted = state.failures.find(name);
    if (scripted == state.failures.end()) return;
    failure& how = scripted->second;
    if (how.after > 0) {
        --how.after;
    } else if (how.times > 0) {
        --how.times;
        doomed = true;
        SetLastError(how.error);
    }
}

HANDLE call::add(std::shared_ptr<object> target) {
    if (doomed) return nullptr;
    const HANDLE h = reinterpret_cast<HANDLE>(++state.lasthandle);
    state.handles[h] = std::move(target);
    return h;
}

}  // namespace simulated
