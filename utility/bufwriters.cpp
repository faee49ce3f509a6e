#include "bufwriters.h"

void bufaddbyte(std::vector<unsigned char>& buf, std::uint8_t b) {
    buf.push_back(b);
}

void bufaddword(std::vector<unsigned char>& buf, std::uint16_t v) {
    bufaddbyte(buf, static_cast<std::uint8_t>(v));
    bufaddbyte(buf, static_cast<std::uint8_t>(v >> 8));
}

void bufaddwordbe(std::vector<unsigned char>& buf, std::uint16_t v) {
    bufaddbyte(buf, static_cast<std::uint8_t>(v >> 8));
    bufaddbyte(buf, static_cast<std::uint8_t>(v));
}

void bufadddword(std::vector<unsigned char>& buf, std::uint32_t v) {
    bufaddword(buf, static_cast<std::uint16_t>(v));
    bufaddword(buf, static_cast<std::uint16_t>(v >> 16));
}

void bufadddwordbe(std::vector<unsigned char>& buf, std::uint32_t v) {
    bufaddwordbe(buf, static_cast<std::uint16_t>(v >> 16));
    bufaddwordbe(buf, static_cast<std::uint16_t>(v));
}

void bufaddstring(std::vector<unsigned char>& buf, const std::string& s) {
    buf.insert(buf.end(), s.begin(), s.end());
}

void bufaddwstring(std::vector<unsigned char>& buf, const std::wstring& s) {
    for (const wchar_t unit : s) bufaddword(buf, static_cast<std::uint16_t>(unit));
}

void bufaddvector(std::vector<unsigned char>& buf, const std::vector<unsigned char>& data) {
    bufaddrange(buf, data.begin(), data.end());
}

void bufaddrange(std::vector<unsigned char>& buf,
                 const std::vector<unsigned char>::const_iterator& first,
                 const std::vector<unsigned char>::const_iterator& last) {
    buf.insert(buf.end(), first, last);
}

std::vector<unsigned char> tobuf(const void* p, std::uint32_t n) {
    const auto* const bytes = static_cast<const unsigned char*>(p);
    return {bytes, bytes + n};
}

std::vector<unsigned char> tobuf(std::uint32_t v) {
    std::vector<unsigned char> buf;
    bufadddword(buf, v);
    return buf;
}

std::vector<unsigned char> tobuf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::vector<unsigned char> tobuf(const std::wstring& s) {
    std::vector<unsigned char> buf;
    bufaddwstring(buf, s);
    return buf;
}
