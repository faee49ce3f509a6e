// The world outside the program, for tests that run on both platforms. host/rig.cpp simulates it
// and wine/rig.cpp uses the real thing. A test uses one of these at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win32.h"

// A serial device that sends back every byte it hears.
class echodevice {
public:
    static constexpr char name[] = "\\\\.\\ECHO";

    echodevice();
    ~echodevice();
    echodevice(const echodevice&) = delete;
    echodevice& operator=(const echodevice&) = delete;

    void unplug();
};

// Runs `action` and returns what it showed, in order: "debugger: <text>" for each debugger output
// and "box <title>: <text>" for each message box.
std::vector<std::string> shownduring(const std::function<void()>& action);

// Runs `action` while a rapi.dll is loaded whose two functions give these codes.
void withrapi(DWORD rapierror, DWORD deviceerror, const std::function<void()>& action);
