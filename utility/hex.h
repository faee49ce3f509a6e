// Bytes as lower-case hex and as an ASCII column, from a single run up to a whole dump.
//
// A unit of 2 or 4 bytes is little-endian and need not be aligned: 01 02 shows as 0201. A negative
// count appends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Append `count` units of 1, 2 or 4 bytes, each with a blank in front: " 41 42 0a".
void hexbytes(std::string& out, const void* data, int count);
void hexwords(std::string& out, const void* data, int count);
void hexdwords(std::string& out, const void* data, int count);

// Two digits a byte and nothing between them: "41420a".
std::string hexstring(const std::vector<unsigned char>& data);

// The bytes 0x20 to 0x7E as themselves, every other as a full stop.
void appendascii(std::string& out, const void* data, int len);
std::string asciistring(const void* data, int len);

void appendspaces(std::string& out, int count);

// One run of `count` units. Empty unless `unitsize` is 1, 2 or 4; "hexdump-ERROR" for a negative
// count.
std::string hexdump(const void* data, int count, int unitsize);
// The same for the whole units in `data`; "hexdump-ERROR" for a `unitsize` of 0.
std::string hexdump(const std::vector<unsigned char>& data, unsigned unitsize);

// `length` bytes in lines of `perline` units, the last one filled up with blanks:
//
//     00001000 41 42 43 0a  ABC.
//
// The offset wraps at 2^32. Units of a size other than 1, 2 or 4 are left out. "hexdump-ERROR" when
// `unitsize` or `perline` is below 1, when `length` is negative or no multiple of `unitsize`, and
// when a single line would take 2 GiB or more.
std::string hexdumplines(std::uint32_t offset, const void* data, int length, int unitsize,
                         int perline);
