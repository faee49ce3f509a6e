// Appends values to a byte buffer, with no length, terminator or padding. A word has 16 bits and a
// dword 32; both are little-endian unless the name ends in "be".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void bufaddbyte(std::vector<unsigned char>& buf, std::uint8_t b);
void bufaddword(std::vector<unsigned char>& buf, std::uint16_t v);
void bufaddwordbe(std::vector<unsigned char>& buf, std::uint16_t v);
void bufadddword(std::vector<unsigned char>& buf, std::uint32_t v);
void bufadddwordbe(std::vector<unsigned char>& buf, std::uint32_t v);

void bufaddstring(std::vector<unsigned char>& buf, const std::string& s);
// One word for each code unit, however wide wchar_t is.
void bufaddwstring(std::vector<unsigned char>& buf, const std::wstring& s);

// The source must not be `buf` itself.
void bufaddvector(std::vector<unsigned char>& buf, const std::vector<unsigned char>& data);
void bufaddrange(std::vector<unsigned char>& buf,
                 const std::vector<unsigned char>::const_iterator& first,
                 const std::vector<unsigned char>::const_iterator& last);

// A new buffer with the `n` bytes at `p`, or with what the writer for that type appends.
std::vector<unsigned char> tobuf(const void* p, std::uint32_t n);
std::vector<unsigned char> tobuf(std::uint32_t v);
std::vector<unsigned char> tobuf(const std::string& s);
std::vector<unsigned char> tobuf(const std::wstring& s);
