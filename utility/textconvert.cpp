#include "textconvert.h"

#include <cstdint>
#include <cstring>
#include <cwchar>

std::string tostring(const wchar_t* s) {
    std::string str(std::wcslen(s), '\0');
    for (std::size_t i = 0; i < str.size() && static_cast<std::uint32_t>(s[i]) <= 0xFF; ++i) {
        str[i] = static_cast<char>(s[i]);
    }
    return str;
}

std::string tostring(const char* s) {
    return s;
}

std::string tostring(const std::string& s) {
    return s;
}

std::string tostring(const std::wstring& s) {
    return tostring(s.c_str());
}

std::wstring towstring(const wchar_t* s) {
    return s;
}

std::wstring towstring(const char* s) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(s);
    return {bytes, bytes + std::strlen(s)};
}

std::wstring towstring(const std::string& s) {
    return towstring(s.c_str());
}

std::wstring towstring(const std::wstring& s) {
    return s;
}

std::string totstring(const wchar_t* s) {
    return tostring(s);
}

std::string totstring(const char* s) {
    return s;
}

std::string totstring(const std::string& s) {
    return totstring(s.c_str());
}

std::string totstring(const std::wstring& s) {
    return totstring(s.c_str());
}
