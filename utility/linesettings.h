// How a serial device is opened and set up for talking to a boot loader.
#pragma once

#include <string>

#include "win32.h"

constexpr DWORD linebaud = 115200;
constexpr BYTE linebytesize = 8;
constexpr BYTE lineparity = NOPARITY;
constexpr BYTE linestopbits = ONESTOPBIT;

// Opens the device for reading and writing, unshared, with the `flags` of CreateFileA.
// INVALID_HANDLE_VALUE on failure.
HANDLE openline(const std::string& name, DWORD flags);

// Asks the driver for queues of 32768 bytes each way. A driver that refuses keeps its own.
void requestlinequeues(HANDLE h);

enum class lineresult { applied, getstatefailed, setstatefailed, timeoutsfailed };

// Sets speed and framing, DTR on, RTS off, no CTS flow control and no abort on errors; the other
// settings stay. From then on a read ends after 200 ms and a write after 20 s, with whatever they
// have moved. Stops at the first failure, and reports nothing.
lineresult applylinesettings(HANDLE h, DWORD baud, BYTE bytesize, BYTE parity, BYTE stopbits);
