// printf into a string.
#pragma once

#include <cstdarg>
#include <string>

// The whole text, however long; empty when the format cannot be rendered.
std::string stringformat(const char* fmt, ...);
std::string vstringformat(const char* fmt, va_list ap);
