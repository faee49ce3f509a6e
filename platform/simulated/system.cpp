// Errors, boxes, the clock, the version, loaded libraries and wide formatting.
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "machine.h"

using namespace simulated;

namespace {

thread_local DWORD lasterror = ERROR_SUCCESS;

SYSTEMTIME localtime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm t{};
    localtime_r(&now.tv_sec, &t);
    const auto word = [](long value) { return static_cast<WORD>(value); };
    return {
        word(t.tm_year + 1900), word(t.tm_mon + 1), word(t.tm_wday), word(t.tm_mday),
        word(t.tm_hour),        word(t.tm_min),     word(t.tm_sec),  word(now.tv_nsec / 1000000)};
}

}  // namespace

DWORD GetLastError() {
    return lasterror;
}

void SetLastError(DWORD error) {
    lasterror = error;
}

DWORD FormatMessageA(DWORD flags, const void*, DWORD error, DWORD, char* buffer, DWORD, va_list*) {
    if (call("FormatMessageA", flags, error).failed()) return 0;
    if (error > 0xFFFF) return failwith(ERROR_MR_MID_NOT_FOUND);
    const std::string text = "Error " + std::to_string(error) + ".\r\n";
    *reinterpret_cast<char**>(buffer) = strdup(text.c_str());
    return static_cast<DWORD>(text.size());
}

void* LocalFree(void* memory) {
    if (call("LocalFree").failed()) return memory;
    std::free(memory);
    return nullptr;
}

int MessageBoxA(void*, const char* text, const char* title, UINT flags) {
    return call("MessageBoxA", title, text, flags).failed() ? 0 : IDOK;
}

void OutputDebugStringA(const char* text) {
    const call c("OutputDebugStringA", text);
}

void GetLocalTime(SYSTEMTIME* now) {
    *now = call("GetLocalTime")->time.value_or(localtime());
}

BOOL GetVersionExA(OSVERSIONINFOA* version) {
    if (call("GetVersionExA").failed()) return FALSE;
    if (version->dwOSVersionInfoSize != sizeof *version) return failwith(ERROR_INVALID_PARAMETER);
    version->dwMajorVersion = 5;
    version->dwMinorVersion = 1;
    return TRUE;
}

HMODULE GetModuleHandleA(const char* name) {
    const call c("GetModuleHandleA", name);
    if (c.failed()) return nullptr;
    if (c->libraries.count(name)) return &c->libraries[name];
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
    const call c("GetProcAddress", name);
    if (c.failed()) return nullptr;
    const exports& functions = *static_cast<const exports*>(library);
    if (functions.count(name)) return functions.at(name);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

int _vsnwprintf(wchar_t* out, std::size_t limit, const wchar_t* fmt, va_list args) {
    std::wstring text(limit + 1, L'\0');  // vswprintf keeps the last place for a terminator
    const int length = std::vswprintf(text.data(), text.size(), fmt, args);
    text.copy(out, limit);
    return length;
}
