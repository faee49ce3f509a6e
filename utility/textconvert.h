// Between narrow and wide text: each byte is the code unit of the same value, with no code page.
//
// Narrowing stops at the first code unit above 0xFF, but the result keeps its full length and is
// NUL from there on. A source ends at its first NUL, except in the two overloads that say
// otherwise.
#pragma once

#include <string>

std::string tostring(const wchar_t* s);
std::string tostring(const char* s);
std::string tostring(const std::string& s);  // all of it
std::string tostring(const std::wstring& s);

std::wstring towstring(const wchar_t* s);
std::wstring towstring(const char* s);
std::wstring towstring(const std::string& s);
std::wstring towstring(const std::wstring& s);  // all of it

// To the text that this library hands to Win32, which is narrow.
std::string totstring(const wchar_t* s);
std::string totstring(const char* s);
std::string totstring(const std::string& s);
std::string totstring(const std::wstring& s);
