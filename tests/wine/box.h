// Plays the user in front of a message box.
#pragma once

#include <functional>
#include <string>

using boxreader = std::function<void(const std::string& title, const std::string& text)>;

// When any program shows a box: hands it to `read`, presses OK, waits for it to go and returns
// true. Otherwise returns false after a short pause.
bool dismissbox(const boxreader& read);
