#include "util/text.h"

namespace tesk {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character n (or the end).
std::size_t offset_of(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && continuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}
}  // namespace

std::size_t char_count(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!continuation(c)) ++n;
    return n;
}

std::string cut_chars(std::string_view s, std::size_t n) { return std::string(s.substr(0, offset_of(s, n))); }

std::string pad_right(std::string_view s, std::size_t n) {
    std::string r = cut_chars(s, n);
    std::size_t have = char_count(r);
    if (have < n) r.append(n - have, ' ');
    return r;
}

std::string pad_left(std::string_view s, std::size_t n) {
    std::size_t have = char_count(s);
    std::string r;
    if (have < n) r.assign(n - have, ' ');
    r.append(s);
    return r;
}

std::string rtrim(std::string_view s) {
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string ltrim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

std::string right_chars(std::string_view s, std::size_t n) {
    std::size_t have = char_count(s);
    if (have <= n) return std::string(s);
    return std::string(s.substr(offset_of(s, have - n)));
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace tesk
