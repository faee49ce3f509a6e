// A test's hold on the simulated Win32: it scripts the device, makes calls fail and sees them.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "api.h"

namespace simulated {

// Which of the coming calls of one name fail, and with what.
struct failure {
    int after = 0;
    int times = std::numeric_limits<int>::max();
    DWORD error = ERROR_GEN_FAILURE;
};

// What a device answers to the bytes of one write. It must make no Win32 call.
using responder = std::function<std::string(const std::string& heard)>;

using exports = std::map<std::string, FARPROC>;

// Calls are recorded, and the script holds, for as long as this object lives. Only one may live at
// a time; any thread may use it.
class simulation {
public:
    simulation();
    ~simulation();
    simulation(const simulation&) = delete;
    simulation& operator=(const simulation&) = delete;

    void fail(const std::string& name, failure how = {});
    void settime(const SYSTEMTIME& now);
    void load(const std::string& library, exports functions);

    // The calls so far that begin with `prefix`, in order, as in "Sleep(100)". Handles and other
    // addresses are left out, and so are critical sections and the last-error value.
    std::vector<std::string> calls(const std::string& prefix = "") const;
    // The handles opened during the simulation and not closed, plus the calls still pending.
    std::size_t leftovers() const;

    // Connects a fresh device, which is silent without a responder. The rest is about that device.
    void plug(const std::string& name, responder respond = nullptr);
    void unplug();
    void say(const std::string& bytes);
    // From now on the device always has more to say.
    void flood();
    // The coming writes succeed, but each takes no more bytes than its entry allows.
    void limitwrites(std::deque<DWORD> limits);
    std::string heard() const;
};

}  // namespace simulated
