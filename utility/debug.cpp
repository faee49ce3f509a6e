#include "debug.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "osversion.h"

std::uint32_t debugflags;
debugcallback* debugcallbackobject;
char debuglogpath[261];
HANDLE debuglogmutex;

namespace {

constexpr std::size_t debuggerpiece = 512;

void writetodebugger(std::string_view text) {
    for (std::size_t start = 0; start < text.size(); start += debuggerpiece) {
        char smallbuf[debuggerpiece + 1] = {};
        text.copy(smallbuf, debuggerpiece, start);
        OutputDebugStringA(smallbuf);
    }
}

// True when the caller now owns the log's mutex.
bool acquirelog() {
    const DWORD result = WaitForSingleObject(debuglogmutex, INFINITE);
    // An abandoned mutex is ours all the same, and keeping it would block every other thread.
    if (result == WAIT_ABANDONED) ReleaseMutex(debuglogmutex);
    return result == WAIT_OBJECT_0;
}

void appendtolog(const char* text) {
    if (!acquirelog()) return;
    if (std::FILE* const file = std::fopen(debuglogpath, "a+")) {
        std::fputs(text, file);
        std::fclose(file);
    }
    ReleaseMutex(debuglogmutex);
}

}  // namespace

void debugprintf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vdebugprintf(fmt, args);
    va_end(args);
}

void vdebugprintf(const char* fmt, va_list args) {
    debugoutput(vdebugformat(fmt, args).c_str());
}

std::string vdebugformat(const char* fmt, va_list args) {
    std::string buf(debugtextlimit, '\0');
    std::vsnprintf(buf.data(), buf.size() + 1, fmt, args);  // the string has its own terminator
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

void debugoutput(const char* text) {
    if (debugflags & debugsink::debugger) writetodebugger(text);
    if (debugflags & debugsink::messagebox) MessageBoxA(nullptr, text, "debug", MB_OK);
    if ((debugflags & debugsink::callback) && debugcallbackobject) {
        debugcallbackobject->output(text);
    }
    if (debugflags & debugsink::standardoutput) std::fputs(text, stdout);
    if (debugflags & debugsink::logfile) appendtolog(text);
}

void debugodson() {
    debugflags |= debugsink::debugger;
}

void debugodsoff() {
    debugflags &= ~debugsink::debugger;
}

void debugmsgboxon() {
    debugflags |= debugsink::messagebox;
}

void debugmsgboxoff() {
    debugflags &= ~debugsink::messagebox;
}

void debugstdouton() {
    debugflags |= debugsink::standardoutput;
}

void debugstdoutoff() {
    debugflags &= ~debugsink::standardoutput;
}

void debugsetcallback(debugcallback* obj) {
    debugflags &= ~debugsink::callback;
    debugcallbackobject = obj;
    if (obj) debugflags |= debugsink::callback;
}

void debuglogfile(const char* name) {
    debugflags &= ~debugsink::logfile;
    // The wait lets an append in progress end. A mutex that is about to be replaced is closed even
    // when the wait fails, since nobody could close it later.
    if (debuglogmutex && (acquirelog() || name)) {
        CloseHandle(debuglogmutex);
        debuglogmutex = nullptr;
    }
    debuglogpath[0] = '\0';
    if (!name) return;

    debuglogmutex = CreateMutexA(nullptr, FALSE, nullptr);
    const char* const prefix = basedir();
    std::snprintf(debuglogpath, sizeof debuglogpath, "%s%s", prefix ? prefix : "", name);
    debugflags |= debugsink::logfile;
}
