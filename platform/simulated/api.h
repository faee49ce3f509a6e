// The Win32 calls that this project makes, for the Linux build. Structures hold only the fields
// that somebody here looks at. Boxes and debugger output go nowhere, and there is no serial device,
// unless a test says otherwise through simulation.h.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <mutex>

#define WINAPI

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using HANDLE = void*;
using HMODULE = void*;
using FARPROC = void (*)();

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

// Errors

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_GEN_FAILURE = 31;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
constexpr DWORD ERROR_NOT_OWNER = 288;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
constexpr DWORD ERROR_OPERATION_ABORTED = 995;
constexpr DWORD ERROR_IO_INCOMPLETE = 996;
constexpr DWORD ERROR_IO_PENDING = 997;
constexpr DWORD ERROR_DEVICE_NOT_CONNECTED = 1167;
constexpr DWORD ERROR_TIMEOUT = 1460;

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x100;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

DWORD GetLastError();
void SetLastError(DWORD error);
// Always allocates. The text is "Error 5.\r\n" for code 5, and none for codes from 0x10000 up.
DWORD FormatMessageA(DWORD flags, const void* source, DWORD error, DWORD language, char* buffer,
                     DWORD size, va_list* inserts);
void* LocalFree(void* memory);

// The system and its user

constexpr UINT MB_OK = 0;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr int IDOK = 1;

struct SYSTEMTIME {
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize, dwMajorVersion, dwMinorVersion;
};

int MessageBoxA(void* owner, const char* text, const char* title, UINT flags);
void OutputDebugStringA(const char* text);
void GetLocalTime(SYSTEMTIME* now);
BOOL GetVersionExA(OSVERSIONINFOA* version);  // 5.1, which is Windows XP
HMODULE GetModuleHandleA(const char* name);
FARPROC GetProcAddress(HMODULE library, const char* name);

// The Windows run-time library's formatter, which writes no terminator when the text fills `limit`.
// Unlike the real one, it gives up at a "%hs" text with a byte from 0x80 up.
int _vsnwprintf(wchar_t* out, std::size_t limit, const wchar_t* fmt, va_list args);

// Handles, threads and waiting

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

struct CRITICAL_SECTION {
    std::recursive_mutex* mutex;
};

BOOL CloseHandle(HANDLE h);
void Sleep(DWORD ms);
DWORD WaitForSingleObject(HANDLE h, DWORD timeout_ms);
// Waits for any one of them; `all` is not supported.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL all, DWORD timeout_ms);
HANDLE CreateMutexA(void* security, BOOL owned, const char* name);
BOOL ReleaseMutex(HANDLE h);
HANDLE CreateEventA(void* security, BOOL manualreset, BOOL signalled, const char* name);
BOOL SetEvent(HANDLE h);
HANDLE CreateThread(void* security, std::size_t stacksize, DWORD (*start)(void*), void* argument,
                    DWORD flags, DWORD* id);
void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

// The serial device. As on Windows, the reads, writes and waits on a handle run one at a time
// unless it was opened with FILE_FLAG_OVERLAPPED.

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000;
constexpr DWORD EV_RXCHAR = 1;
constexpr BYTE NOPARITY = 0;
constexpr BYTE ONESTOPBIT = 0;
constexpr DWORD DTR_CONTROL_ENABLE = 1;
constexpr DWORD RTS_CONTROL_DISABLE = 0;

struct DCB {
    DWORD DCBlength, BaudRate;
    BYTE ByteSize, Parity, StopBits;
    DWORD fOutxCtsFlow, fDtrControl, fRtsControl, fAbortOnError;
    WORD XonLim;
};

// Of these the device obeys ReadTotalTimeoutConstant alone, where 0 means no limit.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout, ReadTotalTimeoutMultiplier, ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier, WriteTotalTimeoutConstant;
};

struct OVERLAPPED {
    DWORD Internal;      // the error code, ERROR_IO_PENDING until the call has ended
    DWORD InternalHigh;  // the bytes moved
    HANDLE hEvent;
};

HANDLE CreateFileA(const char* name, DWORD access, DWORD sharing, void* security, DWORD creation,
                   DWORD flags, HANDLE model);
BOOL SetupComm(HANDLE h, DWORD inqueue, DWORD outqueue);
BOOL GetCommState(HANDLE h, DCB* dcb);
BOOL SetCommState(HANDLE h, DCB* dcb);
BOOL GetCommTimeouts(HANDLE h, COMMTIMEOUTS* to);
BOOL SetCommTimeouts(HANDLE h, COMMTIMEOUTS* to);
BOOL SetCommMask(HANDLE h, DWORD mask);
BOOL ReadFile(HANDLE h, void* buffer, DWORD size, DWORD* count, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE h, const void* buffer, DWORD size, DWORD* count, OVERLAPPED* overlapped);
BOOL WaitCommEvent(HANDLE h, DWORD* events, OVERLAPPED* overlapped);
BOOL GetOverlappedResult(HANDLE h, OVERLAPPED* overlapped, DWORD* count, BOOL wait);
BOOL CancelIo(HANDLE h);
