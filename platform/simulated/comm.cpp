// The serial device, as a program sees it through its driver.
#include <algorithm>

#include "machine.h"

using namespace simulated;

namespace {

struct port : object {
    std::shared_ptr<device> cable;
};

// The port behind `h`; null when the call fails or the device is gone.
std::shared_ptr<port> findport(call& c, HANDLE h) {
    const auto found = c.find<port>(h);
    if (!found || found->cable->plugged) return found;
    SetLastError(ERROR_DEVICE_NOT_CONNECTED);
    return nullptr;
}

template <class setting>
BOOL get(call&& c, HANDLE h, setting device::*field, setting* value) {
    const auto p = findport(c, h);
    if (p) *value = (*p->cable).*field;
    return p != nullptr;
}

template <class setting>
BOOL set(call&& c, HANDLE h, setting device::*field, const setting* value) {
    const auto p = findport(c, h);
    if (p) (*p->cable).*field = *value;
    return p != nullptr;
}

}  // namespace

HANDLE CreateFileA(const char* name, DWORD access, DWORD sharing, void*, DWORD creation,
                   DWORD flags, HANDLE) {
    call c("CreateFileA", name, access == (GENERIC_READ | GENERIC_WRITE) ? "read+write" : "other",
           sharing, creation, flags);
    if (c.failed()) return INVALID_HANDLE_VALUE;

    const bool present = c->cable->plugged && c->cable->name == name;
    const bool taken = std::any_of(c->handles.begin(), c->handles.end(), [&](const auto& entry) {
        const auto* const other = dynamic_cast<const port*>(entry.second.get());
        return other && other->cable == c->cable;
    });
    if (!present || taken) {
        SetLastError(present ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }

    const auto opened = std::make_shared<port>();
    opened->cable = c->cable;
    return c.add(opened);
}

BOOL SetupComm(HANDLE h, DWORD inqueue, DWORD outqueue) {
    call c("SetupComm", inqueue, outqueue);
    return findport(c, h) != nullptr;
}

BOOL GetCommState(HANDLE h, DCB* dcb) {
    if (dcb->DCBlength != sizeof *dcb) return failwith(ERROR_INVALID_PARAMETER);
    return get(call("GetCommState"), h, &device::line, dcb);
}

BOOL SetCommState(HANDLE h, DCB* dcb) {
    std::ostringstream shown;
    shown << "baud=" << dcb->BaudRate << " bits=" << +dcb->ByteSize << " parity=" << +dcb->Parity
          << " stop=" << +dcb->StopBits << " cts=" << dcb->fOutxCtsFlow
          << " dtr=" << dcb->fDtrControl << " rts=" << dcb->fRtsControl
          << " abort=" << dcb->fAbortOnError << " xonlim=" << dcb->XonLim;
    return set(call("SetCommState", shown.str()), h, &device::line, dcb);
}

BOOL GetCommTimeouts(HANDLE h, COMMTIMEOUTS* to) {
    return get(call("GetCommTimeouts"), h, &device::timeouts, to);
}

BOOL SetCommTimeouts(HANDLE h, COMMTIMEOUTS* to) {
    return set(call("SetCommTimeouts", to->ReadIntervalTimeout, to->ReadTotalTimeoutMultiplier,
                    to->ReadTotalTimeoutConstant, to->WriteTotalTimeoutMultiplier,
                    to->WriteTotalTimeoutConstant),
               h, &device::timeouts, to);
}

BOOL SetCommMask(HANDLE h, DWORD mask) {
    call c("SetCommMask", mask);
    return findport(c, h) != nullptr;
}

BOOL ReadFile(HANDLE h, void* buffer, DWORD size, DWORD* count, OVERLAPPED*) {
    call c("ReadFile", size);
    *count = 0;
    const auto p = findport(c, h);
    if (!p) return FALSE;
    device& d = *p->cable;
    const DWORD limit = d.timeouts.ReadTotalTimeoutConstant;
    c.await(limit ? limit : INFINITE, [&] {
        for (; *count < size && !d.unread.empty(); d.unread.pop_front()) {
            static_cast<char*>(buffer)[(*count)++] = d.unread.front();
        }
        return *count == size || !d.plugged;
    });
    return d.plugged ? TRUE : failwith(ERROR_DEVICE_NOT_CONNECTED);
}

BOOL WriteFile(HANDLE h, const void* buffer, DWORD size, DWORD* count, OVERLAPPED*) {
    std::string bytes(static_cast<const char*>(buffer), size);
    call c("WriteFile", bytes);
    *count = 0;
    const auto p = findport(c, h);
    if (!p) return FALSE;
    device& d = *p->cable;
    if (!d.writelimits.empty()) {
        bytes.resize(std::min(size, d.writelimits.front()));
        d.writelimits.pop_front();
    }
    d.heard += bytes;
    if (d.respond) d.say(d.respond(bytes));
    *count = static_cast<DWORD>(bytes.size());
    return TRUE;
}
