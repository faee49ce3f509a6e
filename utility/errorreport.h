// Error reports and time-stamped lines, printed through debugprintf.
//
// A report reads "ERROR: <your text> - <the system's text>\n", where the system's text keeps its
// own line break, or "ERROR: <your text> - UNKNOWNERROR: 0x<code>\n" when the system has none.
#pragma once

#include <cstdarg>

#include "win32.h"

// These three leave the calling thread's last-error value as they found it.
void errorprintf(DWORD err, const char* fmt, ...);
void lasterrorprintf(const char* fmt, ...);
// Reports the error of ActiveSync's remote API or, when that has none, the device's last error.
// Both count as 0 unless the process has loaded rapi.dll by itself.
void rapierrorprintf(const char* fmt, ...);

// Like errorprintf, but the last-error value may change.
void verrorprintf(DWORD err, const char* fmt, va_list args);

// Prints "TIMESTAMP: 2006-03-07 09:05:03.007 <your text>" in local time, adding no line feed.
// The last-error value may change.
void timestampprintf(const char* fmt, ...);
