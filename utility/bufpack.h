// A row of fields in a byte buffer, back to back, described by one format character each.
//
//        in the buffer                  bufpack takes                    bufunpack gives
//     C  1 byte                         int, cut to 8 bits               the value
//     v  2 bytes, little-endian         int, cut to 16 bits              the value
//     V  4 bytes, little-endian         std::uint32_t                    the value
//     S  a length byte, then the text   std::string*                     a new std::string
//     B  raw bytes, to the very end     std::vector<unsigned char>*      a new vector
//
// Any other character is skipped. That, like every fault below, is reported through debugprintf.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

// Appends the fields. A text of more than 255 bytes has no form here, and leaves `buf` as it was
// before the call. The block of a "B" must not be `buf` itself.
void bufpack(std::vector<unsigned char>& buf, const char* fmt, ...);
void vbufpack(std::vector<unsigned char>& buf, const char* fmt, va_list ap);

// One item for each field: its value or, for "S" and "B", the address of a new object that the
// caller deletes. Stops before a field that the buffer does not hold whole, and after a "B", so
// look at the number of items before you use them.
std::vector<std::uintptr_t> bufunpack(const std::vector<unsigned char>& buf, const char* fmt);
