#include "errorreport.h"

#include <string>

#include "debug.h"
#include "lasterrorkeeper.h"

namespace {

// Looked up rather than imported, so that a program starts on a machine without ActiveSync.
DWORD askrapi(const char* function) {
    const HMODULE rapi = GetModuleHandleA("rapi.dll");
    const FARPROC address = rapi ? GetProcAddress(rapi, function) : nullptr;
    if (!address) return 0;
    // By way of void (*)(), which tells the compiler that the change of type is meant.
    return reinterpret_cast<DWORD(WINAPI*)()>(reinterpret_cast<void (*)()>(address))();
}

DWORD rapierror() {
    const DWORD err = askrapi("CeRapiGetError");
    return err != 0 ? err : askrapi("CeGetLastError");
}

}  // namespace

void errorprintf(DWORD err, const char* fmt, ...) {
    const lasterrorkeeper keep;
    va_list args;
    va_start(args, fmt);
    verrorprintf(err, fmt, args);
    va_end(args);
}

void lasterrorprintf(const char* fmt, ...) {
    const lasterrorkeeper keep;
    va_list args;
    va_start(args, fmt);
    verrorprintf(GetLastError(), fmt, args);
    va_end(args);
}

void rapierrorprintf(const char* fmt, ...) {
    const lasterrorkeeper keep;
    va_list args;
    va_start(args, fmt);
    verrorprintf(rapierror(), fmt, args);
    va_end(args);
}

void verrorprintf(DWORD err, const char* fmt, va_list args) {
    constexpr DWORD flags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
    char* msgbuf = nullptr;
    const bool known =
        FormatMessageA(flags, nullptr, err, 0, reinterpret_cast<char*>(&msgbuf), 0, nullptr) != 0;
    const std::string text = vdebugformat(fmt, args);
    if (known) {
        debugprintf("ERROR: %hs - %hs\n", text.c_str(), msgbuf);
        LocalFree(msgbuf);
    } else {
        debugprintf("ERROR: %hs - UNKNOWNERROR: 0x%08lx\n", text.c_str(),
                    static_cast<unsigned long>(err));
    }
}

void timestampprintf(const char* fmt, ...) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    va_list args;
    va_start(args, fmt);
    const std::string text = vdebugformat(fmt, args);
    va_end(args);
    debugprintf("TIMESTAMP: %04d-%02d-%02d %02d:%02d:%02d.%03d %hs", now.wYear, now.wMonth,
                now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, text.c_str());
}
