"""Checks that bootnudge.exe is one small file that asks nothing of Windows that XP lacks.

Usage: executable_test.py <objdump> <executable>
"""

import os
import re
import subprocess
import sys

SIZE_LIMIT = 300 * 1024

# All of these are in Windows XP. Look a function up before you add it.
KNOWN_IMPORTS = {
    "kernel32.dll": """
        AddVectoredExceptionHandler CloseHandle CreateEventA CreateFileA CreateMutexA
        CreateSemaphoreA CreateSemaphoreW DeleteCriticalSection DuplicateHandle EnterCriticalSection
        FormatMessageA FreeLibrary GetCommState GetCommTimeouts GetCurrentProcess
        GetCurrentProcessId GetCurrentThread GetCurrentThreadId GetHandleInformation GetLastError
        GetLocalTime GetModuleHandleA GetModuleHandleW GetProcAddress GetProcessAffinityMask
        GetStartupInfoA GetSystemTimeAsFileTime GetThreadContext GetThreadPriority GetTickCount
        GetVersionExA InitializeCriticalSection IsDBCSLeadByteEx IsDebuggerPresent
        LeaveCriticalSection LoadLibraryA LoadLibraryW LocalFree MultiByteToWideChar OpenProcess
        OutputDebugStringA RaiseException ReadFile ReleaseMutex ReleaseSemaphore
        RemoveVectoredExceptionHandler ResetEvent ResumeThread RtlCaptureContext
        RtlLookupFunctionEntry RtlUnwindEx RtlVirtualUnwind SetCommMask SetCommState SetCommTimeouts
        SetEvent SetLastError SetProcessAffinityMask SetThreadContext SetThreadPriority
        SetUnhandledExceptionFilter SetupComm Sleep SuspendThread TlsAlloc TlsFree TlsGetValue
        TlsSetValue TryEnterCriticalSection VirtualProtect VirtualQuery WaitForMultipleObjects
        WaitForSingleObject WideCharToMultiByte WriteFile __C_specific_handler
    """,
    "user32.dll": "MessageBoxA",
    "msvcrt.dll": """
        ___lc_codepage_func ___mb_cur_max_func __getmainargs __initenv __iob_func __mb_cur_max
        __p__acmdln __p__commode __p__fmode __set_app_type __setusermatherr _acmdln _amsg_exit
        _beginthreadex _cexit _close _commode _endthreadex _errno _fmode _initterm _iob _lock
        _onexit _read _setjmp _strdup _ultoa _unlock abort atoi calloc exit fclose fopen fprintf
        fputc fputs free fwrite localeconv longjmp malloc memchr memcmp memcpy memmove memset printf
        realloc setlocale signal strchr strcmp strerror strlen strncmp vfprintf wcslen
    """,
}


def faults(objdump, executable):
    if os.path.getsize(executable) > SIZE_LIMIT:
        yield f"{os.path.getsize(executable)} bytes is more than {SIZE_LIMIT}"

    headers = subprocess.check_output([objdump, "-p", executable], text=True)
    tables = re.findall(r"DLL Name: (\S+)\n.*\n((?:\t.*\n)+)", headers)
    libraries = {library.lower() for library, _ in tables}
    if libraries != KNOWN_IMPORTS.keys():
        yield f"imports from {sorted(libraries)}"
    for library, table in tables:
        for row in table.splitlines():
            function = row.split()[2]
            if function not in KNOWN_IMPORTS.get(library.lower(), "").split():
                yield f"{function} of {library} is not known to be in Windows XP"


if __name__ == "__main__":
    sys.exit("\n".join(faults(*sys.argv[1:])) or 0)
