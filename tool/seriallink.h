// The serial link to the boot loader: a synchronous port, and one command at a time over it.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "win32.h"

// Above 0, every text sent and every reply is shown on standard output.
extern int verbosity;

// The caller closes the handle. INVALID_HANDLE_VALUE on failure, which is not reported.
HANDLE openport(const std::string& name);

// Sets up queues, line and time-outs. A failure is not reported, and may leave the work half done.
bool setupport(HANDLE h, DWORD baud, BYTE bytesize, BYTE parity, BYTE stopbits);

// Writes `cmd`, pauses 100 ms, collects up to 512 bytes of reply and drops them. True when both the
// write and the reads worked; silence is a reply too. `written`, if given, tells the two failures
// apart: it says whether the command went out whole.
bool sendcommand(HANDLE h, const std::string& cmd, bool* written = nullptr);

// Reads into `buffer` until a read brings nothing or `maxlen` bytes have come; more than that stays
// with the driver for the next call. After a failed read: false, and `buffer` has `maxlen` bytes.
bool readresponse(HANDLE h, std::vector<unsigned char>& buffer, unsigned maxlen);

// Below 256 a byte, otherwise the address of a NUL-terminated text.
using writeitem = std::uintptr_t;

// Writes `count` items, and stops with a report at the first that does not go out whole. Each must
// be passed as a writeitem: a plain int or char is too narrow on 64 bits.
bool writeitems(HANDLE h, int count, ...);
bool vwriteitems(HANDLE h, int count, va_list items);
