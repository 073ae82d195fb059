#include "office/figure_text.h"

#include <utility>

namespace tesk::office {

namespace {

// The character at `at` and its length in bytes (UTF-8; 0 for a broken one).
std::pair<char32_t, std::size_t> char_at(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) return {b, 1};
    const std::size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
    if (n == 0 || at + n > s.size()) return {0, 0};
    char32_t c = b & (0x7fu >> n);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3fu);
    return {c, n};
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_group_blank(char32_t c) { return c == U' ' || c == U'\u00a0' || c == U'\u2009' || c == U'\u202f'; }

}  // namespace

bool is_figure_text(std::string_view text) {
    std::size_t at = 0;
    if (text.empty()) return false;
    if (auto [c, n] = char_at(text, 0); c == U'-' || c == U'+' || c == U'\u2212') at = n;
    bool digits = false, decimals = false, after_blank = false;
    while (at < text.size()) {
        auto [c, n] = char_at(text, at);
        if (n == 0) return false;
        if (is_digit(c)) {
            digits = true;
            after_blank = false;
        } else if (is_group_blank(c) && digits && !decimals && !after_blank) {
            after_blank = true;  // a blank stands between digits only
        } else if ((c == U'.' || c == U',') && digits && !decimals && !after_blank) {
            decimals = true;
            digits = false;  // the decimal part needs digits of its own
        } else {
            return false;
        }
        at += n;
    }
    return digits && !after_blank;
}

}  // namespace tesk::office
