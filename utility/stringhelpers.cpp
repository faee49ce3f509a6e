#include "stringhelpers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

std::size_t trimmedlength(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t\n\v\f\r");
    return last == std::string_view::npos ? 0 : last + 1;
}

unsigned char lowercase(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

}  // namespace

void rtrim(char* s) {
    std::fill(s + trimmedlength(s), s + std::strlen(s), '\0');
}

void rtrim(std::string& s) {
    s.resize(trimmedlength(s));
}

std::string stringtolower(const std::string& s) {
    std::string lstr(s.size(), '\0');
    std::transform(s.begin(), s.end(), lstr.begin(), lowercase);
    return lstr;
}

int stringicompare(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (a[i] != '\0' && lowercase(a[i]) == lowercase(b[i])) ++i;
    return lowercase(a[i]) - lowercase(b[i]);
}

std::string joinstrings(const std::vector<std::string>& items, const std::string& separator) {
    std::string result;
    for (const std::string& item : items) {
        if (!result.empty()) result += separator;
        result += item;
    }
    return result;
}
