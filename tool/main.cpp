// bootnudge: tells a Windows CE device that waits in its boot loader to go on and boot.
#include <string>

#include "linesettings.h"
#include "ownedhandle.h"
#include "seriallink.h"
#include "win32.h"

namespace {

constexpr DWORD bootpause_ms = 100;

constexpr char webaddress[] = "https://en.wikipedia.org/wiki/Bootloader";

constexpr char openerrortitle[] = "Error - Cannot open USB port";
constexpr char openerrortext[] =
    "Cannot open USB port.\n"
    "Please make sure, that USB connection\n"
    "in ActiveSync is disabled.\n"
    "\n"
    "Also make sure, that your USB cable\n"
    "is properly connected.";
constexpr char setuperrortext[] = "Cannot set communication parameters";

constexpr char writeerrortitle[] = "Error - Cannot write to USB port";
constexpr char writeerrortext[] =
    "Cannot send data to the device.\n"
    "Please make sure, that your USB cable\n"
    "is properly connected.";

constexpr char successtext[] =
    "All data sent.\n"
    "Device should boot now.\n"
    "Please check your screen.\n"
    "\n";

std::string portname;

// Only the write counts. A device that boots drops off the bus, so a failed read is no bad sign.
bool deliver(HANDLE port, const std::string& cmd) {
    bool written = false;
    sendcommand(port, cmd, &written);
    return written;
}

// Nothing follows a torn command: the boot loader would take the two for one.
bool sendbootcommands(HANDLE port) {
    if (!deliver(port, "\r") || !deliver(port, "set 16 0\r")) return false;
    Sleep(bootpause_ms);
    return deliver(port, "task 8\r");
}

// These two wait until the user has dismissed the box, and return the exit code.
int reportfailure(const char* title, const char* text) {
    MessageBoxA(nullptr, text, title, MB_OK | MB_ICONERROR | MB_TOPMOST);
    return 1;
}

int reportsuccess() {
    const std::string text = std::string(successtext) + webaddress;
    MessageBoxA(nullptr, text.c_str(), "Success", MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    return 0;
}

}  // namespace

int main() {
    portname = "\\\\.\\WCEUSBSH001";
    const HANDLE h = openport(portname);
    if (h == INVALID_HANDLE_VALUE) return reportfailure(openerrortitle, openerrortext);

    // An error box leaves the port free for another try. The success box keeps it open.
    ownedhandle port(h);
    if (!setupport(h, linebaud, linebytesize, lineparity, linestopbits)) {
        port.reset();
        return reportfailure(openerrortitle, setuperrortext);
    }
    if (!sendbootcommands(h)) {
        port.reset();
        return reportfailure(writeerrortitle, writeerrortext);
    }
    return reportsuccess();
}
