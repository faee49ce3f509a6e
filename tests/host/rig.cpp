#include "rig.h"

#include <gtest/gtest.h>

#include <optional>

#include "simulated/simulation.h"

namespace {

std::optional<simulated::simulation> echoworld;

DWORD rapicodes[2];

template <int which>
DWORD rapicode() {
    return rapicodes[which];
}

}  // namespace

echodevice::echodevice() {
    echoworld.emplace().plug(name, [](const std::string& heard) { return heard; });
}

echodevice::~echodevice() {
    EXPECT_EQ(echoworld->leftovers(), 0u);
    echoworld.reset();
}

void echodevice::unplug() {
    echoworld->unplug();
}

std::vector<std::string> shownduring(const std::function<void()>& action) {
    const simulated::simulation sim;
    action();
    std::vector<std::string> shown;
    for (const std::string& call : sim.calls()) {
        const std::string name = call.substr(0, call.find('('));
        std::string text = call.substr(name.size() + 1, call.size() - name.size() - 2);
        if (name == "OutputDebugStringA") shown.push_back("debugger: " + text);
        if (name == "MessageBoxA") {
            text.erase(text.rfind(", "));  // the flags
            shown.push_back("box " + text.replace(text.find(", "), 1, ":"));
        }
    }
    return shown;
}

void withrapi(DWORD rapierror, DWORD deviceerror, const std::function<void()>& action) {
    rapicodes[0] = rapierror;
    rapicodes[1] = deviceerror;
    simulated::simulation sim;
    sim.load("rapi.dll", {{"CeRapiGetError", reinterpret_cast<FARPROC>(&rapicode<0>)},
                          {"CeGetLastError", reinterpret_cast<FARPROC>(&rapicode<1>)}});
    action();
}
