// Splits a line of text into arguments.
#pragma once

#include <string>
#include <vector>

// Appends the arguments to `args`. Blanks and tabs separate them, except inside double quotes. An
// opening quote continues an argument and a closing one ends it, even an empty one: a"b c"d gives
// [ab c] [d]. With `allowescape`, a backslash makes the next character an ordinary one.
//
// A line that ends inside quotes or an escape is reported through debugprintf and gives false; all
// that was found, the unfinished argument included, is appended even so.
bool splitcommandline(const std::string& cmdline, std::vector<std::string>& args, bool allowescape);
