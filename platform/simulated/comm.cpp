// The serial device, as a program sees it through its driver.
#include <algorithm>
#include <utility>

#include "machine.h"

using namespace simulated;

namespace {

struct port : object {
    std::shared_ptr<device> cable;
    bool overlapped = false;
    bool busy = false;  // with a synchronous call
    DWORD mask = 0;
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

// A read, a write or a wait.
struct operation {
    // Does what can be done now, counting the bytes moved, and says whether that was all.
    std::function<bool(port& p, DWORD& moved)> advance;
    DWORD timeout_ms = INFINITE;
};

// Runs `op` to its end and leaves the result in `status`. A time-out is a success.
void finish(machinelock& m, port& p, const operation& op, OVERLAPPED& status,
            const bool& cancelled) {
    DWORD error = ERROR_SUCCESS;
    m.await(op.timeout_ms, [&] {
        if (cancelled) error = ERROR_OPERATION_ABORTED;
        if (!p.cable->plugged) error = ERROR_DEVICE_NOT_CONNECTED;
        return error != ERROR_SUCCESS || op.advance(p, status.InternalHigh);
    });
    status.Internal = error;
}

BOOL resultof(const OVERLAPPED& status, DWORD* count) {
    if (count) *count = status.InternalHigh;
    return status.Internal == ERROR_SUCCESS ? TRUE : failwith(status.Internal);
}

BOOL runsynchronous(call& c, port& p, const operation& op, DWORD* count) {
    c.await(INFINITE, [&] { return !p.busy; });
    p.busy = true;
    OVERLAPPED status{};
    finish(c, p, op, status, false);
    p.busy = false;
    return resultof(status, count);
}

// A call that cannot end at once goes on in a thread of its own, which writes to the caller's
// memory like a driver would, whether or not the caller is still there.
BOOL runoverlapped(call& c, HANDLE h, const operation& op, DWORD* count, OVERLAPPED& status) {
    const auto p = c.find<port>(h);
    const auto ended = c.find<event>(status.hEvent);
    if (!ended) return FALSE;
    status.InternalHigh = 0;
    ended->signalled = op.advance(*p, status.InternalHigh);
    status.Internal = ended->signalled ? ERROR_SUCCESS : ERROR_IO_PENDING;
    if (!ended->signalled) {
        const auto entry = c->pending.insert(c->pending.end(), {h, std::this_thread::get_id()});
        std::thread([=, &status] {
            machinelock m;
            finish(m, *p, op, status, entry->cancelled);
            ended->signalled = true;
            m->pending.erase(entry);
        }).detach();
    }
    return resultof(status, count);
}

BOOL run(call& c, HANDLE h, const operation& op, DWORD* count, OVERLAPPED* overlapped) {
    if (count) *count = 0;
    const auto p = findport(c, h);
    if (!p) return FALSE;
    if (p->overlapped != (overlapped != nullptr)) return failwith(ERROR_INVALID_PARAMETER);
    return overlapped ? runoverlapped(c, h, op, count, *overlapped)
                      : runsynchronous(c, *p, op, count);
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
    opened->overlapped = flags & FILE_FLAG_OVERLAPPED;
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
    const auto p = findport(c, h);
    if (p) p->mask = mask;
    return p != nullptr;
}

BOOL ReadFile(HANDLE h, void* buffer, DWORD size, DWORD* count, OVERLAPPED* overlapped) {
    const auto read = [=](port& p, DWORD& moved) {
        if (p.cable->flooding) p.cable->say(std::string(size, '~'));
        std::deque<char>& unread = p.cable->unread;
        for (; moved < size && !unread.empty(); unread.pop_front()) {
            static_cast<char*>(buffer)[moved++] = unread.front();
        }
        return moved == size;
    };
    call c("ReadFile", size);
    const DWORD limit = c->cable->timeouts.ReadTotalTimeoutConstant;
    return run(c, h, {read, limit != 0 ? limit : INFINITE}, count, overlapped);
}

BOOL WriteFile(HANDLE h, const void* buffer, DWORD size, DWORD* count, OVERLAPPED* overlapped) {
    const std::string bytes(static_cast<const char*>(buffer), size);
    const auto write = [=](port& p, DWORD& moved) {
        device& d = *p.cable;
        moved = size;
        if (!d.writelimits.empty()) {
            moved = std::min(size, d.writelimits.front());
            d.writelimits.pop_front();
        }
        const std::string taken = bytes.substr(0, moved);
        d.heard += taken;
        if (d.respond) d.say(d.respond(taken));
        return true;
    };
    call c("WriteFile", bytes);
    return run(c, h, {write}, count, overlapped);
}

BOOL WaitCommEvent(HANDLE h, DWORD* events, OVERLAPPED* overlapped) {
    const auto wait = [=](port& p, DWORD&) {
        *events = std::exchange(p.cable->events, 0) & p.mask;
        return *events != 0 || p.mask == 0;
    };
    call c("WaitCommEvent");
    return run(c, h, {wait}, nullptr, overlapped);
}

BOOL GetOverlappedResult(HANDLE, OVERLAPPED* overlapped, DWORD* count, BOOL wait) {
    call c("GetOverlappedResult");
    if (!c.await(wait ? INFINITE : 0, [&] { return overlapped->Internal != ERROR_IO_PENDING; })) {
        return failwith(ERROR_IO_INCOMPLETE);
    }
    return !c.failed() && resultof(*overlapped, count);
}

BOOL CancelIo(HANDLE h) {
    call c("CancelIo");
    if (!c.find<port>(h)) return FALSE;
    for (pendingcall& pending : c->pending) {
        if (pending.port == h && pending.starter == std::this_thread::get_id()) {
            pending.cancelled = true;
        }
    }
    return TRUE;
}
