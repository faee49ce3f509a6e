#include "box.h"

#include "win32.h"

namespace {

constexpr DWORD pollpause_ms = 10;

std::string textof(HWND window) {
    char text[1024] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

bool dismissbox(const boxreader& read) {
    const HWND box = FindWindowA("#32770", nullptr);
    if (!box || !IsWindowVisible(box)) {  // a box gets its text before it gets visible
        Sleep(pollpause_ms);
        return false;
    }
    constexpr int textcontrol = 0xFFFF;
    read(textof(box), textof(GetDlgItem(box, textcontrol)));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    while (IsWindow(box)) Sleep(pollpause_ms);
    return true;
}
