#include "rig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "box.h"
#include "ownedhandle.h"

namespace {

// runtests.py plugs the device in on '+', pulls it out on '-', and then repeats the order.
void movecable(char order) {
    const ownedhandle cable(CreateFileA("\\\\.\\CABLE", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    COMMTIMEOUTS patient{0, 0, 60000, 0, 60000};
    SetCommTimeouts(cable.get(), &patient);
    char answer = 0;
    DWORD count = 0;
    WriteFile(cable.get(), &order, 1, &count, nullptr);
    ReadFile(cable.get(), &answer, 1, &count, nullptr);
    ASSERT_EQ(answer, order) << "this program has to be started by runtests.py";
}

std::mutex shownlock;
std::vector<std::string> shown;

void show(const std::string& line) {
    const std::lock_guard lock(shownlock);
    shown.push_back(line);
}

// OutputDebugStringA reaches a debugger as an exception, which the process can see first.
LONG WINAPI ondebuggeroutput(EXCEPTION_POINTERS* raised) {
    const EXCEPTION_RECORD& record = *raised->ExceptionRecord;
    if (record.ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C)) {
        show(std::string("debugger: ") + reinterpret_cast<char*>(record.ExceptionInformation[1]));
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

echodevice::echodevice() {
    movecable('+');
}

echodevice::~echodevice() {
    unplug();
}

void echodevice::unplug() {
    movecable('-');
}

std::vector<std::string> shownduring(const std::function<void()>& action) {
    shown.clear();
    std::atomic<bool> finished = false;
    std::thread user([&] {
        while (!finished) {
            dismissbox([](const std::string& title, const std::string& text) {
                show("box " + title + ": " + text);
            });
        }
    });
    void* const handler = AddVectoredExceptionHandler(TRUE, ondebuggeroutput);
    action();
    RemoveVectoredExceptionHandler(handler);
    finished = true;
    user.join();
    return shown;
}

void withrapi(DWORD rapierror, DWORD deviceerror, const std::function<void()>& action) {
    const HMODULE rapi = LoadLibraryA("rapi.dll");
    ASSERT_NE(rapi, nullptr);
    auto* const codes = reinterpret_cast<DWORD*>(GetProcAddress(rapi, "codes"));
    codes[0] = rapierror;
    codes[1] = deviceerror;
    action();
    FreeLibrary(rapi);
}
