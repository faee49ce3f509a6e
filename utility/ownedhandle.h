// A Win32 handle that closes itself.
#pragma once

#include <memory>

#include "lasterrorkeeper.h"
#include "win32.h"

struct handlecloser {
    void operator()(HANDLE h) const {
        const lasterrorkeeper keep;  // the owner may be leaving with an error still to report
        CloseHandle(h);
    }
};

// Null means no handle. INVALID_HANDLE_VALUE does not, so test for it first.
using ownedhandle = std::unique_ptr<void, handlecloser>;
