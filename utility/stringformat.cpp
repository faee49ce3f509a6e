#include "stringformat.h"

#include <cstdio>

std::string stringformat(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vstringformat(fmt, ap);
    va_end(ap);
    return text;
}

std::string vstringformat(const char* fmt, va_list ap) {
    va_list counting;  // a pass uses up the list that it is given
    va_copy(counting, ap);
    const int length = std::vsnprintf(nullptr, 0, fmt, counting);
    va_end(counting);
    if (length < 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, ap);
    return text;
}
