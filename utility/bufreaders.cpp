#include "bufreaders.h"

#include "debug.h"

namespace {

template <class text>
text* readcounted(readposition& i, int n) {
    const readposition first = i;
    i += n;
    return new text(first, i);
}

bool holds(const char* reader, const std::vector<unsigned char>& buf, int n) {
    if (n >= 0 && static_cast<std::size_t>(n) <= buf.size()) return true;
    debugprintf("ERROR: %hs: cannot read %d of %zu bytes\n", reader, n, buf.size());
    return false;
}

template <class number>
number getnumber(const char* reader, const std::vector<unsigned char>& buf,
                 number (*read)(readposition&)) {
    readposition i = buf.begin();
    return holds(reader, buf, sizeof(number)) ? read(i) : 0;
}

template <class text>
text* getcounted(const char* reader, const std::vector<unsigned char>& buf, int n) {
    readposition i = buf.begin();
    return readcounted<text>(i, holds(reader, buf, n) ? n : 0);
}

}  // namespace

std::uint8_t bufreadbyte(readposition& i) {
    return *i++;
}

std::uint16_t bufreadword(readposition& i) {
    const std::uint8_t low = bufreadbyte(i);
    return static_cast<std::uint16_t>(bufreadbyte(i) << 8 | low);
}

std::uint16_t bufreadwordbe(readposition& i) {
    const std::uint8_t high = bufreadbyte(i);
    return static_cast<std::uint16_t>(high << 8 | bufreadbyte(i));
}

std::uint32_t bufreaddword(readposition& i) {
    const std::uint32_t low = bufreadword(i);
    return std::uint32_t{bufreadword(i)} << 16 | low;
}

std::uint32_t bufreaddwordbe(readposition& i) {
    const std::uint32_t high = bufreadwordbe(i);
    return high << 16 | bufreadwordbe(i);
}

std::string* bufreadstring(readposition& i, int n) {
    return readcounted<std::string>(i, n);
}

std::wstring* bufreadwstring(readposition& i, int n) {
    return readcounted<std::wstring>(i, n);
}

std::vector<unsigned char>* bufreadrest(const readposition& i, readposition end) {
    return new std::vector<unsigned char>(i, end);
}

std::uint8_t bufgetbyte(const std::vector<unsigned char>& buf) {
    return getnumber("bufgetbyte", buf, bufreadbyte);
}

std::uint16_t bufgetword(const std::vector<unsigned char>& buf) {
    return getnumber("bufgetword", buf, bufreadword);
}

std::uint16_t bufgetwordbe(const std::vector<unsigned char>& buf) {
    return getnumber("bufgetwordbe", buf, bufreadwordbe);
}

std::uint32_t bufgetdword(const std::vector<unsigned char>& buf) {
    return getnumber("bufgetdword", buf, bufreaddword);
}

std::uint32_t bufgetdwordbe(const std::vector<unsigned char>& buf) {
    return getnumber("bufgetdwordbe", buf, bufreaddwordbe);
}

std::string* bufgetstring(const std::vector<unsigned char>& buf, int n) {
    return getcounted<std::string>("bufgetstring", buf, n);
}

std::wstring* bufgetwstring(const std::vector<unsigned char>& buf, int n) {
    return getcounted<std::wstring>("bufgetwstring", buf, n);
}
