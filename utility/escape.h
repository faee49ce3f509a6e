// Bytes as text for people: printable runs in quotes and other bytes in hex, as in "OK",0d,0a.
#pragma once

#include <string>
#include <vector>

// The quote, the backslash and every byte in `escapechars` stand inside the quotes as \", \\, \t,
// \n, \r or \xNN. With `breaklines`, a run of CR and LF bytes brings a line feed into the result,
// but one byte late: behind the first byte after the run.
std::string escape(const std::vector<unsigned char>& data, const std::string& escapechars,
                   bool breaklines);

// The first line of the `available` bytes at `p`, escaped with \t, \n and \r. The line includes the
// whole run of CR and LF bytes that ends it; `consumed` receives its length.
std::string escapeline(const unsigned char* p, unsigned available, unsigned* consumed);
