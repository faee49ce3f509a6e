#include "serialport.h"

#include "debug.h"
#include "errorreport.h"
#include "linesettings.h"

namespace {

constexpr DWORD piecesize = 256;
constexpr DWORD commandtimeout_ms = 500;
constexpr DWORD readerrest_ms = 50;

enum class outcome {
    done,
    failed,
    aborted,  // begun, and then given up by the driver
    stopped,  // at our own request
};

// Has `start` begin an overlapped call on `port`, and waits for its end. A signal on `stop`, which
// may be null, cancels the call. Whatever the outcome, the driver is finished with the buffers.
template <class starter>
outcome runcall(HANDLE port, HANDLE stop, DWORD& count, starter start) {
    count = 0;
    const ownedhandle ended(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!ended) return outcome::failed;
    OVERLAPPED overlapped{};
    overlapped.hEvent = ended.get();
    if (!start(&overlapped) && GetLastError() != ERROR_IO_PENDING) return outcome::failed;

    // `stop` comes first, so that it wins even when a flood ends every call at once.
    const HANDLE events[] = {stop, ended.get()};
    const bool stopped =
        stop && WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0;
    if (stopped) {
        CancelIo(port);
        SetCommMask(port, 0);  // ends a WaitCommEvent even where cancelling does not, as in Wine
    }
    const bool succeeded = GetOverlappedResult(port, &overlapped, &count, TRUE);
    if (stopped) return outcome::stopped;

    // Windows calls a time-out a success with fewer bytes, while Wine may call it an error.
    if (succeeded || GetLastError() == ERROR_TIMEOUT) return outcome::done;
    return GetLastError() == ERROR_OPERATION_ABORTED ? outcome::aborted : outcome::failed;
}

}  // namespace

bool serialport::open(const std::string& name) {
    close();

    // Windows runs the calls on a synchronous handle one at a time, so a write would queue up
    // behind the reader's wait for an answer to that very write.
    const HANDLE h = openline(name, FILE_FLAG_OVERLAPPED);
    if (!h || h == INVALID_HANDLE_VALUE) return false;
    port.reset(h);

    requestlinequeues(h);
    configure();
    if (!SetCommMask(h, EV_RXCHAR)) {
        lasterrorprintf("SetCommMask");
        return false;
    }

    stop.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (stop) thread.reset(CreateThread(nullptr, 0, NHthread, this, 0, &threadid));
    if (!thread) {
        lasterrorprintf("ERROR creating NHthread\n");
        return false;
    }
    return true;
}

void serialport::close() {
    if (thread) {
        SetEvent(stop.get());
        WaitForSingleObject(thread.get(), INFINITE);
    }
    thread.reset();
    stop.reset();
    port.reset();
}

bool serialport::configure() {
    if (!port) return false;
    const lineresult result =
        applylinesettings(port.get(), linebaud, linebytesize, lineparity, linestopbits);
    if (result == lineresult::getstatefailed) debugprintf("GetCommState");
    if (result == lineresult::setstatefailed) debugprintf("SetCommState");
    return result == lineresult::applied;
}

bool serialport::receive(std::vector<unsigned char>& data, DWORD timeout_ms) {
    data.clear();
    rx.get(data, timeout_ms);
    return true;
}

bool serialport::send(const std::string& text) {
    return write({text.begin(), text.end()});
}

bool serialport::write(const std::vector<unsigned char>& data) {
    for (std::size_t sent = 0; sent < data.size();) {
        const auto left = static_cast<DWORD>(data.size() - sent);
        DWORD nWritten;
        const outcome result = runcall(port.get(), nullptr, nWritten, [&](OVERLAPPED* overlapped) {
            return WriteFile(port.get(), &data[sent], left, nullptr, overlapped);
        });
        if (result != outcome::done) {
            lasterrorprintf("WriteFile");
            return false;
        }
        if (nWritten == 0) {
            debugprintf("ERROR: WriteFile: the device takes no data\n");
            return false;
        }
        sent += nWritten;
    }
    return true;
}

bool serialport::command(const std::string& text, DWORD) {
    std::vector<unsigned char> buf;
    return send(text) && receive(buf, commandtimeout_ms);
}

DWORD WINAPI NHthread(void* self) {
    return static_cast<serialport*>(self)->readerloop();
}

DWORD serialport::readerloop() {
    do {
        DWORD events = 0;
        DWORD unused;
        const outcome result = runcall(port.get(), stop.get(), unused, [&](OVERLAPPED* overlapped) {
            return WaitCommEvent(port.get(), &events, overlapped);
        });
        if (result == outcome::failed) {
            lasterrorprintf("WaitCommEvent");
            break;
        }
        // An aborted wait is begun again: Wine aborts every idle one on a line without modem
        // signals. If the cause was a lost device, the driver can say so by refusing the next.
        if (result == outcome::done && (events & EV_RXCHAR)) readavailable();

        // A driver whose device is gone may announce characters for ever and deliver none. The rest
        // keeps that from becoming a busy loop; what arrives meanwhile waits in the driver's queue.
    } while (WaitForSingleObject(stop.get(), readerrest_ms) == WAIT_TIMEOUT);
    return 0;
}

void serialport::readavailable() {
    std::vector<unsigned char> buf;
    for (;;) {
        buf.resize(piecesize);
        DWORD nRead;
        const outcome result = runcall(port.get(), stop.get(), nRead, [&](OVERLAPPED* overlapped) {
            return ReadFile(port.get(), buf.data(), piecesize, nullptr, overlapped);
        });
        if (result == outcome::failed || result == outcome::aborted) lasterrorprintf("ReadFile");
        if (result != outcome::done || nRead == 0) return;
        buf.resize(nRead);
        rx.put(buf);
    }
}
