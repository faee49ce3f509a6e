#include "linesettings.h"

namespace {

constexpr DWORD queuesize = 32768;
constexpr DWORD readtimeout_ms = 200;
constexpr DWORD writetimeout_ms = 20000;

}  // namespace

HANDLE openline(const std::string& name, DWORD flags) {
    return CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, flags,
                       nullptr);
}

void requestlinequeues(HANDLE h) {
    SetupComm(h, queuesize, queuesize);
}

lineresult applylinesettings(HANDLE h, DWORD baud, BYTE bytesize, BYTE parity, BYTE stopbits) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) return lineresult::getstatefailed;
    dcb.BaudRate = baud;
    dcb.ByteSize = bytesize;
    dcb.Parity = parity;
    dcb.StopBits = stopbits;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(h, &dcb)) return lineresult::setstatefailed;

    COMMTIMEOUTS to{};
    if (!GetCommTimeouts(h, &to)) return lineresult::timeoutsfailed;
    to.ReadIntervalTimeout = 0;
    to.ReadTotalTimeoutMultiplier = 0;
    to.ReadTotalTimeoutConstant = readtimeout_ms;
    to.WriteTotalTimeoutMultiplier = 0;
    to.WriteTotalTimeoutConstant = writetimeout_ms;
    return SetCommTimeouts(h, &to) ? lineresult::applied : lineresult::timeoutsfailed;
}
