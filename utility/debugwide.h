// The debug print for wide formats. "%hs" takes a narrow text and "%ls" a wide one.
#pragma once

#include <cstdarg>
#include <string>

// The sinks of debug.h get the text narrowed, and so only up to its first code unit above 0xFF.
void debugprintfw(const wchar_t* fmt, ...);
void vdebugprintfw(const wchar_t* fmt, va_list args);

// The formatted text, cut to debugtextlimit code units or at a NUL that the format produces.
std::wstring vdebugformatw(const wchar_t* fmt, va_list args);

// Is handed every wide text as it is. No sink takes wide text, so it does nothing.
void debugoutputw(const wchar_t* text);
