// A serial port whose background thread collects what arrives until the owner asks for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytequeue.h"
#include "ownedhandle.h"
#include "win32.h"

// The reader thread's start routine; `self` is the serialport.
DWORD WINAPI NHthread(void* self);

// All operations are for one thread, the owner's. Failures are reported through the debug output,
// from the reader's thread as well.
class serialport {
public:
    serialport() = default;
    ~serialport() { close(); }
    serialport(const serialport&) = delete;
    serialport& operator=(const serialport&) = delete;

    // Closes what was open, opens and configures the device `name`, and starts the reader.
    // A failure of configure does not stop it; call configure yourself if you need to know.
    // False without a report when the device cannot be opened. False with one when no reader could
    // be started; the device then stays open, for sending only.
    bool open(const std::string& name);

    // Ends the reader and closes the device, in any state and without waiting for a time-out. Only
    // a debug sink that holds up the reader, such as a message box, holds this up too.
    // What has been collected stays for receive, even beyond the next open.
    void close();

    // Applies the settings of linesettings.h. False when any of them fails or no device is open.
    bool configure();

    // Replaces `data` by all that has been collected, waiting up to `timeout_ms` only when there is
    // nothing. Always true. `data` can come back empty before the time is up (see bytequeue::get).
    //
    // The reader collects in pieces of up to 256 bytes, and a shorter piece takes 200 ms. A piece
    // that does not fit into the 32768 bytes of room is dropped whole, counted and not reported.
    // Once waiting for the device fails, as when the cable is pulled, nothing more is collected.
    // A wait that the driver begins and then aborts is no such failure; the reader waits again.
    bool receive(std::vector<unsigned char>& data, DWORD timeout_ms);

    // Both block until every byte is written. False when a write fails, or when the device takes
    // nothing for 20 s; the bytes before that stay sent.
    bool send(const std::string& text);
    bool write(const std::vector<unsigned char>& data);

    // Sends `text`, receives once with a time-out of 500 ms, and drops what came. Later pieces of
    // the answer stay for receive. True whenever the text was sent. The second argument is unused.
    bool command(const std::string& text, DWORD = 0);

private:
    friend DWORD WINAPI NHthread(void* self);
    DWORD readerloop();
    void readavailable();

    static constexpr std::uint32_t rxcapacity = 32768;

    ownedhandle port;
    ownedhandle thread;
    DWORD threadid = 0;
    bytequeue rx{rxcapacity};
    ownedhandle stop;  // an event that, once signalled, asks the reader to end
};
