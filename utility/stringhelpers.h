// Trimming, case and joining for narrow text, the same in every locale: white space is the blank
// and the bytes 0x09 to 0x0D, and only A to Z have a lower case.
#pragma once

#include <string>
#include <vector>

// Overwrites all trailing white space with NULs.
void rtrim(char* s);
void rtrim(std::string& s);

std::string stringtolower(const std::string& s);

// The difference of the first two bytes that differ in lower case, taken as unsigned; 0 when none
// do. A NUL ends a text, and the end of a text counts as 0.
int stringicompare(const std::string& a, const std::string& b);

// Empty items at the front are skipped and get no separator; later ones do get theirs.
std::string joinstrings(const std::vector<std::string>& items, const std::string& separator);
