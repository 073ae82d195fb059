/*
 * Converts between text and a whole count of hundredths in integer arithmetic alone, so no binary
 * fraction ever rounds a value. parse() walks the text once and accepts it only if the walk
 * reaches the end; the output methods split the count again by dividing by ten or a hundred.
 */
#include "db/figure.h"

#include <cstdlib>

namespace tesk {

std::optional<Figure> Figure::parse(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (s.empty()) return Figure();

    bool negative = false;
    if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::int64_t whole = 0;
    int whole_digits = 0;
    std::size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        ++whole_digits;
        whole = whole * 10 + (s[i] - '0');
        // Checked after each digit, so whole is at most 9999999999999 before the next
        // multiplication and cannot overflow however long the text is. Leading zeros cost nothing.
        if (whole > max_hundredths / 100) return std::nullopt;  // more than 13 digits
    }
    std::int64_t frac = 0;
    int frac_digits = 0;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (++frac_digits > 2) {
                // Zeros past the second decimal are dropped: "1.500" gives 150, "1.505" gives
                // nothing.
                if (s[i] != '0') return std::nullopt;  // more than two decimals
                continue;
            }
            frac = frac * 10 + (s[i] - '0');
        }
        if (frac_digits == 0 && whole_digits == 0) return std::nullopt;
    } else if (whole_digits == 0) {
        return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // One decimal means tenths: "7,5" leaves frac at 5, made 50, so h is 750.
    if (frac_digits == 1) frac *= 10;
    std::int64_t h = whole * 100 + frac;
    return Figure(negative ? -h : h);
}

std::int64_t Figure::rounded() const {
    std::int64_t q = h_ / 100;
    // Division truncates towards zero: -250 gives q -2 and r -50, hence -3.
    std::int64_t r = h_ % 100;  // same sign as h_
    if (r >= 50) ++q;
    if (r <= -50) --q;
    return q;
}

std::string Figure::whole_text() const { return std::to_string(rounded()); }

std::string Figure::text2() const {
    std::string s;
    append_text2(s);
    return s;
}

void Figure::append_text2(std::string& out) const {
    // Written from the end: two decimals, the point, the whole part, the sign.
    char buf[24];
    char* const end = buf + sizeof buf;
    char* p = end;
    // Negated as unsigned, because the smallest int64 has no positive counterpart.
    std::uint64_t a = h_ < 0 ? 0 - static_cast<std::uint64_t>(h_) : static_cast<std::uint64_t>(h_);
    *--p = static_cast<char>('0' + a % 10);
    a /= 10;
    *--p = static_cast<char>('0' + a % 10);
    a /= 10;
    *--p = '.';
    // Runs at least once, so 5 becomes "0.05".
    do {
        *--p = static_cast<char>('0' + a % 10);
        a /= 10;
    } while (a != 0);
    if (h_ < 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace tesk
