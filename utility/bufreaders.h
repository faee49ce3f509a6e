// Reads back what bufwriters.h writes. Every pointer returned is to a new object, never null, that
// the caller deletes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using readposition = std::vector<unsigned char>::const_iterator;

// These read at `i` and move it on. They cannot know where the buffer ends: the caller must make
// sure that the bytes are there, and that `n` is not negative.
std::uint8_t bufreadbyte(readposition& i);
std::uint16_t bufreadword(readposition& i);
std::uint16_t bufreadwordbe(readposition& i);
std::uint32_t bufreaddword(readposition& i);
std::uint32_t bufreaddwordbe(readposition& i);
std::string* bufreadstring(readposition& i, int n);
// Takes one byte for each code unit, and so does not undo bufaddwstring.
std::wstring* bufreadwstring(readposition& i, int n);

// The bytes from `i` up to `end`, which must not lie before it. `i` stays where it is.
std::vector<unsigned char>* bufreadrest(const readposition& i, readposition end);

// These read at the start of `buf`. When it is too short or `n` is negative, they report that
// through debugprintf and give 0 or an empty string.
std::uint8_t bufgetbyte(const std::vector<unsigned char>& buf);
std::uint16_t bufgetword(const std::vector<unsigned char>& buf);
std::uint16_t bufgetwordbe(const std::vector<unsigned char>& buf);
std::uint32_t bufgetdword(const std::vector<unsigned char>& buf);
std::uint32_t bufgetdwordbe(const std::vector<unsigned char>& buf);
std::string* bufgetstring(const std::vector<unsigned char>& buf, int n);
std::wstring* bufgetwstring(const std::vector<unsigned char>& buf, int n);
