// The state behind the simulated Win32, all under one lock. Private to this folder.
#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "simulation.h"

namespace simulated {

// What a handle stands for.
struct object {
    virtual ~object() = default;
};

struct waitable : object {
    // The result of a wait that ends now; WAIT_TIMEOUT when it has to go on.
    virtual DWORD take() = 0;
};

struct event : waitable {
    DWORD take() override;

    bool manualreset = true;
    bool signalled = false;
};

// An overlapped call that has not ended.
struct pendingcall {
    HANDLE port;
    std::thread::id starter;
    bool cancelled = false;
};

struct device {
    void say(const std::string& bytes) {
        unread.insert(unread.end(), bytes.begin(), bytes.end());
        if (!bytes.empty()) events |= EV_RXCHAR;
    }

    std::string name;
    responder respond;
    bool plugged = false;
    bool flooding = false;
    std::deque<DWORD> writelimits;
    std::string heard;
    std::deque<char> unread;
    DWORD events = 0;  // since WaitCommEvent last reported any
    // Unlike anything the project asks for, so that a setting it forgets shows.
    DCB line{sizeof(DCB), 9600, 7, 2, 2, 1, 0, 2, 1, 2048};
    COMMTIMEOUTS timeouts{1, 1, 0, 1, 1};
};

// All that a simulation sets up and takes away again.
struct script {
    bool recording = false;
    std::vector<std::string> calls;
    std::map<std::string, failure> failures;
    std::optional<SYSTEMTIME> time;
    std::map<std::string, exports> libraries;
    std::shared_ptr<device> cable = std::make_shared<device>();
    std::size_t earlierhandles = 0;
};

struct machine : script {
    std::mutex guard;
    std::condition_variable changed;
    std::map<HANDLE, std::shared_ptr<object>> handles;
    std::uintptr_t lasthandle = 0;
    std::list<pendingcall> pending;
};

// Exclusive access to the machine. Letting go of it has all waiting threads look again.
class machinelock {
public:
    machinelock();
    ~machinelock() { state.changed.notify_all(); }

    machine* operator->() const { return &state; }
    machine& operator*() const { return state; }

    // Lets other threads in until `done` holds. False when the time ran out first.
    bool await(DWORD timeout_ms, const std::function<bool()>& done);

protected:
    machine& state;

private:
    std::unique_lock<std::mutex> held;
};

// Sets the last-error value and returns FALSE.
BOOL failwith(DWORD error);

// One Win32 call in progress: it is recorded with the `shown` arguments, and may be doomed by the
// script. Whatever says that it failed has set the last-error value.
class call : public machinelock {
public:
    template <class... arguments>
    explicit call(const char* name, const arguments&... shown) {
        std::ostringstream text;
        [[maybe_unused]] const char* separator = "";
        ((text << separator << shown, separator = ", "), ...);
        begin(name, text.str());
    }

    bool failed() const { return doomed; }

    // A new handle for `target`; null when the call failed.
    HANDLE add(std::shared_ptr<object> target);

    // What `h` stands for; null when that is no `kind` or the call failed.
    template <class kind>
    std::shared_ptr<kind> find(HANDLE h) {
        if (doomed) return nullptr;
        const auto entry = state.handles.find(h);
        const auto found =
            std::dynamic_pointer_cast<kind>(entry == state.handles.end() ? nullptr : entry->second);
        if (!found) SetLastError(ERROR_INVALID_HANDLE);
        return found;
    }

private:
    void begin(const std::string& name, const std::string& shown);

    bool doomed = false;
};

}  // namespace simulated
