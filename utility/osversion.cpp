#include "osversion.h"

#include "errorreport.h"

DWORD osversion() {
    OSVERSIONINFOA oi{};
    oi.dwOSVersionInfoSize = sizeof oi;
    if (!GetVersionExA(&oi)) {
        lasterrorprintf("GetVersionEx");
        return 0;
    }
    return oi.dwMajorVersion << 16 | oi.dwMinorVersion;
}

const char* basedir() {
    return osversion() != 0 ? ".\\" : nullptr;
}
