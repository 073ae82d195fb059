/*
 * Measures, cuts, pads and trims UTF-8 text held in byte strings. A character here is one code
 * point, whatever its width on the screen, and is found by skipping continuation bytes. The
 * cutting and padding functions count that way without checking the bytes, while valid_utf8 and
 * excerpt step through the text with the strict utf8_length. Functions that yield text return a
 * new string and leave the argument as it was.
 */
#include "util/text.h"

namespace tesk {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character n (or the end).
std::size_t offset_of(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        // The first byte is passed whatever it is, so the loop moves on even in malformed text.
        ++i;
        while (i < s.size() && continuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}
// The length of the well-formed UTF-8 character at s[i], 0 when there is none.
std::size_t utf8_length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    // The lead byte alone gives the length: D0 in "Д" (D0 94) gives 2. C0 and C1 could only begin
    // overlong forms and F5 upwards lies past U+10FFFF, so they give 0, as a continuation byte
    // does.
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // A character cut off by the end of the text stops here, before the checks below read its
    // later bytes.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if (!continuation(b(i + k))) return 0;
    // Overlong forms, surrogates and code points above U+10FFFF.
    if ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F) || (c == 0xF0 && b(i + 1) < 0x90) ||
        (c == 0xF4 && b(i + 1) > 0x8F))
        return 0;
    return n;
}
}  // namespace

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8_length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string excerpt(std::string_view s, std::size_t max_chars) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t shown = 0, i = 0;
    for (; i < s.size() && shown < max_chars; ++shown) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = utf8_length(s, i);
        // Only one byte is escaped at a time, so reading resumes at the very next byte. An escape
        // counts as one character of max_chars: a line feed becomes \x0A and uses up one.
        if (n == 0 || c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    if (i < s.size()) out += "…";
    return out;
}

std::size_t char_count(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!continuation(c)) ++n;
    return n;
}

std::string cut_chars(std::string_view s, std::size_t n) { return std::string(s.substr(0, offset_of(s, n))); }

std::string cut_bytes(std::string_view s, std::size_t n) {
    // Past this return s[n] exists and is the first byte left out. While it is a continuation byte
    // the cut would split a character, so n moves back: "Да" with n = 3 goes to 2 and leaves "Д".
    if (n >= s.size()) return std::string(s);
    while (n > 0 && continuation(static_cast<unsigned char>(s[n]))) --n;
    return std::string(s.substr(0, n));
}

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
    // Returning here keeps the unsigned have - n below from wrapping round.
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
