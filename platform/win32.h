// The one place that decides between the real Win32 and the simulated one of the Linux build.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "simulated/api.h"
#endif
