// Waits for a message box, prints its title on one line and its text behind that, and presses OK.
#include <cstdio>

#include "box.h"

int main() {
    const auto print = [](const std::string& title, const std::string& text) {
        std::printf("%s\n%s", title.c_str(), text.c_str());
    };
    while (!dismissbox(print)) continue;
}
