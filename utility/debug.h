// The diagnostic channel: printf-style text goes to the sinks that are switched on, at first none.
// Any thread may print. The settings have no lock, so change them while no other thread prints.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#include "win32.h"

// A formatted text is cut to this many characters, silently.
constexpr std::size_t debugtextlimit = 16384;

// Formats and prints, adding no line feed. "%hs" takes a narrow text and "%ls" a wide one. The text
// is formatted even when every sink is off. The last-error value may change.
void debugprintf(const char* fmt, ...);
void vdebugprintf(const char* fmt, va_list args);

// The text that vdebugprintf would print. A NUL that the format produces ends it.
std::string vdebugformat(const char* fmt, va_list args);

// Hands `text`, as it is, to the debugger, a message box, the callback, standard output and the log
// file, in that order. A sink that fails is passed over without a word.
void debugoutput(const char* text);

// The debugger gets a text in pieces of at most 512 characters.
void debugodson();
void debugodsoff();

// The printing thread waits until the box is dismissed.
void debugmsgboxon();
void debugmsgboxoff();

void debugstdouton();
void debugstdoutoff();

class debugcallback {
public:
    // Runs on the thread that prints, without a lock.
    virtual void output(const char* text) = 0;

protected:
    ~debugcallback() = default;
};

// The caller keeps `obj` alive until it is replaced. Null switches the sink off.
void debugsetcallback(debugcallback* obj);

// Appends every text to the file `name` under basedir(), in place of any earlier log file. Null
// switches the sink off. The path is cut to 260 characters. The file is opened and closed for each
// text, and the texts of different threads never mix. When a thread dies in the middle of an
// append, the next text is lost and the log goes on with the one after it.
void debuglogfile(const char* name);

// The bits of debugflags.
namespace debugsink {
constexpr std::uint32_t debugger = 0x01;
constexpr std::uint32_t messagebox = 0x02;
constexpr std::uint32_t callback = 0x04;
constexpr std::uint32_t logfile = 0x08;
constexpr std::uint32_t standardoutput = 0x10;
constexpr std::uint32_t all = 0x1F;
}  // namespace debugsink

// The settings, as the functions above leave them.
extern std::uint32_t debugflags;
extern debugcallback* debugcallbackobject;
extern char debuglogpath[261];
extern HANDLE debuglogmutex;
