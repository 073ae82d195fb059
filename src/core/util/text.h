// Text helpers for fixed-width codes: widths count characters of UTF-8 text, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesk {

std::size_t char_count(std::string_view utf8);
// The first n characters.
std::string cut_chars(std::string_view utf8, std::size_t n);
// The most whole characters from the start that take at most n bytes.
std::string cut_bytes(std::string_view utf8, std::size_t n);
// Padded with blanks on the right, or cut, to exactly n characters.
std::string pad_right(std::string_view utf8, std::size_t n);
// Padded with blanks on the left to at least n characters ("   7").
std::string pad_left(std::string_view utf8, std::size_t n);
std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);
std::string trim(std::string_view s);
// The last n characters (all of it when shorter).
std::string right_chars(std::string_view utf8, std::size_t n);
bool starts_with(std::string_view s, std::string_view prefix);
bool all_digits(std::string_view s);  // non-empty and only 0-9

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, overlong forms, surrogates or code points above U+10FFFF.
bool valid_utf8(std::string_view s);
// The text as a message quotes it: at most `max_chars` characters, then "…";
// control characters and bytes that are not UTF-8 written as \xNN.
std::string excerpt(std::string_view s, std::size_t max_chars = 40);

// A form code as stored: six characters padded with blanks ("d4" -> "d4    ").
inline std::string form_code(std::string_view code) { return pad_right(code, 6); }

}  // namespace tesk
