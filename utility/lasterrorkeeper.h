// Puts the calling thread's last-error value back at the end of a scope.
#pragma once

#include "win32.h"

class lasterrorkeeper {
public:
    lasterrorkeeper() = default;
    ~lasterrorkeeper() { SetLastError(kept); }
    lasterrorkeeper(const lasterrorkeeper&) = delete;
    lasterrorkeeper& operator=(const lasterrorkeeper&) = delete;

private:
    const DWORD kept = GetLastError();
};
