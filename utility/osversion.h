// What the library asks of the operating system's version. A failure is reported through
// lasterrorprintf.
#pragma once

#include "win32.h"

// The major version in the upper 16 bits and the minor one in the lower; 0 on failure.
DWORD osversion();

// The prefix of the log file's path: ".\\" on every version, null when osversion fails.
const char* basedir();
