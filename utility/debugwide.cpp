#include "debugwide.h"

#include <cwchar>

#include "debug.h"
#include "textconvert.h"
#include "win32.h"

void debugprintfw(const wchar_t* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vdebugprintfw(fmt, args);
    va_end(args);
}

void vdebugprintfw(const wchar_t* fmt, va_list args) {
    const std::wstring wbuf = vdebugformatw(fmt, args);
    if (debugflags & debugsink::all) debugoutput(tostring(wbuf).c_str());
    debugoutputw(wbuf.c_str());
}

std::wstring vdebugformatw(const wchar_t* fmt, va_list args) {
    std::wstring wbuf(debugtextlimit, L'\0');
    _vsnwprintf(wbuf.data(), wbuf.size(), fmt, args);  // a full buffer has the string's terminator
    wbuf.resize(std::wcslen(wbuf.c_str()));
    return wbuf;
}

void debugoutputw(const wchar_t*) {}
