// A byte buffer printed to the debug output, line by line, in a layout chosen by a flag word.
//
//     bits  0-11  units per line
//     bits 12-13  unit size code: 0 to 3 for 1, 2, 4 or 8 bytes; units of 8 have no hex form
//     bits 16-19  mode: 0 hex and ASCII, 1 hex, 2 ASCII, 3 text lines as by escapeline, 4 strings
//                 as by cstringline, above that empty lines; 3 and 4 ignore the two fields above
//     bit  20     each line begins with its offset
//     bit  21     a run of lines that repeat the one before shows as a single "*"
//     bit  22     no closing offset line when the dump ends in such a run
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One debugprintf a line. The offsets start at `baseoffset` and wrap at 2^32. An empty first line
// counts as a repeat. Zero units per line print nothing, except in the modes 3 and 4.
void debughexdump(std::uint32_t baseoffset, const std::vector<unsigned char>& data,
                  unsigned dumpflags);
// From offset 0, and with bit 16 cleared: an odd mode runs as the even one below it.
void debughexdump(const std::vector<unsigned char>& data, unsigned dumpflags);

constexpr unsigned dumpunitsperline(unsigned dumpflags) {
    return dumpflags & 0xFFF;
}

constexpr unsigned dumpunitcode(unsigned dumpflags) {
    return dumpflags >> 12 & 3;
}

constexpr unsigned dumpmode(unsigned dumpflags) {
    return dumpflags >> 16 & 15;
}

constexpr unsigned unitbytes(int code) {
    return 1u << (code & 3);
}

// One little-endian unit. Bytes beyond `remaining` are not read, and show as underscores: "__ab".
// Empty unless `code` is 0, 1 or 2.
std::string hexunit(const unsigned char* p, unsigned remaining, int code);

// The units of a block of `size` bytes, with a blank between them.
std::string hexunits(const unsigned char* p, unsigned size, int code);

// The text up to the first NUL, as it is. `consumed` also counts the run of NULs behind it.
std::string cstringline(const char* p, unsigned available, unsigned* consumed);
