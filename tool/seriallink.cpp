#include "seriallink.h"

#include <cstdio>
#include <cstring>

#include "debug.h"
#include "errorreport.h"
#include "escape.h"
#include "linesettings.h"

int verbosity = 0;

namespace {

constexpr DWORD replypause_ms = 100;
constexpr unsigned replylimit = 512;
constexpr writeitem largestbyte = 0xFF;

bool writebyte(HANDLE h, unsigned char byte) {
    DWORD written = 0;
    if (!WriteFile(h, &byte, 1, &written, nullptr)) {
        lasterrorprintf("error writing char %02x", byte);
        return false;
    }
    if (written != 1) {
        debugprintf("did not write char %02x", byte);
        return false;
    }
    return true;
}

bool writetext(HANDLE h, const char* text) {
    const auto length = static_cast<DWORD>(std::strlen(text));
    DWORD written = 0;
    if (!WriteFile(h, text, length, &written, nullptr)) {
        lasterrorprintf("error writing char %hs", text);
        return false;
    }
    if (written < length) {
        debugprintf("did not write %d chars of %hs", static_cast<int>(length - written), text);
        return false;
    }
    if (verbosity > 0) std::printf("SENT: %s\n", text);
    return true;
}

}  // namespace

HANDLE openport(const std::string& name) {
    return openline(name, 0);
}

bool setupport(HANDLE h, DWORD baud, BYTE bytesize, BYTE parity, BYTE stopbits) {
    requestlinequeues(h);
    if (applylinesettings(h, baud, bytesize, parity, stopbits) != lineresult::applied) return false;
    SetCommMask(h, EV_RXCHAR);  // nothing here waits for the event, so a refusal does no harm
    return true;
}

bool sendcommand(HANDLE h, const std::string& cmd, bool* written) {
    const bool whole = writeitems(h, 1, reinterpret_cast<writeitem>(cmd.c_str()));
    if (written) *written = whole;
    if (!whole) return false;

    Sleep(replypause_ms);
    std::vector<unsigned char> reply;
    if (!readresponse(h, reply, replylimit)) return false;
    if (verbosity > 0) std::printf("%s\n", escape(reply, "", false).c_str());
    return true;
}

bool readresponse(HANDLE h, std::vector<unsigned char>& buffer, unsigned maxlen) {
    buffer.resize(maxlen);
    DWORD received = 0;
    while (received < maxlen) {
        DWORD count = 0;
        if (!ReadFile(h, &buffer[received], maxlen - received, &count, nullptr)) return false;
        if (count == 0) break;
        received += count;
    }
    buffer.resize(received);
    return true;
}

bool writeitems(HANDLE h, int count, ...) {
    va_list items;
    va_start(items, count);
    const bool whole = vwriteitems(h, count, items);
    va_end(items);
    return whole;
}

bool vwriteitems(HANDLE h, int count, va_list items) {
    for (int i = 0; i < count; ++i) {
        const writeitem item = va_arg(items, writeitem);
        const bool whole = item <= largestbyte ? writebyte(h, static_cast<unsigned char>(item))
                                               : writetext(h, reinterpret_cast<const char*>(item));
        if (!whole) return false;
    }
    return true;
}
