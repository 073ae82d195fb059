/*
 * Tells whether a text is one figure, learns an office's notation from the way it wrote the probe
 * number, and writes figures in that notation. The Notation that notation_of returns is what
 * figure_text and texts_of take. is_figure_text stands apart and decodes characters through
 * char_at, whereas notation_of looks for ASCII digits alone and keeps the bytes between them as
 * they are, so a separator of several bytes stays whole.
 */
#include "office/figure_text.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "office/office.h"

namespace tesk::office {

namespace {

// The character at `at` and its length in bytes (UTF-8; 0 for a broken one).
std::pair<char32_t, std::size_t> char_at(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) return {b, 1};
    const std::size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
    if (n == 0 || at + n > s.size()) return {0, 0};
    // The mask drops the length bits of the lead byte: 0x1f for two bytes, 0x0f for three, 0x07
    // for four.
    char32_t c = b & (0x7fu >> n);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3fu);
    return {c, n};
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_group_blank(char32_t c) { return c == U' ' || c == U'\u00a0' || c == U'\u2009' || c == U'\u202f'; }

}  // namespace

bool is_figure_text(std::string_view text) {
    std::size_t at = 0;
    if (text.empty()) return false;
    // A broken first character leaves at on 0, and the loop then refuses it.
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
    // Refuses a sign alone, "12," (no digits since the comma) and "12 " (ends in a blank). Group
    // sizes are not checked.
    return digits && !after_blank;
}

std::optional<Notation> notation_of(std::string_view text) {
    // The runs of digits and what stands before each.
    std::vector<std::string_view> runs, before;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t d = at;
        while (d < text.size() && !is_ascii_digit(text[d])) ++d;
        std::size_t e = d;
        while (e < text.size() && is_ascii_digit(text[e])) ++e;
        if (d == e) return std::nullopt;  // something after the decimals
        before.push_back(text.substr(at, d - at));
        runs.push_back(text.substr(d, e - d));
        at = e;
    }
    // The probe is negative and has decimals, so a mark must stand before its first digit and
    // another before the closing 25.
    if (runs.size() < 2 || runs.back() != "25" || before.front().empty() || before.back().empty())
        return std::nullopt;
    Notation n;
    n.minus = before.front();
    n.decimal = before.back();
    const std::size_t wholes = runs.size() - 1;  // the runs of the whole
    std::string digits;
    for (std::size_t i = 0; i < wholes; ++i) digits += runs[i];
    if (digits != "1234567890") return std::nullopt;
    if (wholes == 1) return n;
    n.group = before[1];
    // Groups count from the decimals: "-1,23,45,67,890.25" gives first_group 3 from "890" and
    // next_group 2 from "67". With two runs there is no further group to measure, so both sizes
    // are the same.
    n.first_group = static_cast<int>(runs[wholes - 1].size());
    n.next_group = wholes >= 3 ? static_cast<int>(runs[wholes - 2].size()) : n.first_group;
    for (std::size_t i = 1; i < wholes; ++i)
        if (before[i] != n.group) return std::nullopt;
    for (std::size_t i = 1; i + 1 < wholes; ++i)
        if (static_cast<int>(runs[i].size()) != n.next_group) return std::nullopt;
    // The leading run may be shorter than a full group, never longer.
    if (static_cast<int>(runs[0].size()) > (wholes >= 3 ? n.next_group : n.first_group)) return std::nullopt;
    // A figure never breaks over lines at its groups.
    if (n.group == " ") n.group = "\u00a0";
    return n;
}

std::string figure_text(Figure f, const Notation& n) {
    const std::int64_t h = f.hundredths();
    const bool below = h < 0;
    // Negated as unsigned, since the lowest int64 has no positive counterpart.
    const auto a = below ? std::uint64_t{0} - static_cast<std::uint64_t>(h) : static_cast<std::uint64_t>(h);
    const std::string whole = std::to_string(a / 100);
    // Whole figures leave here with a plain "-" and no groups, whatever the notation.
    if (a % 100 == 0) return (below ? "-" : "") + whole;
    std::string text = below ? n.minus : "";
    const int first = n.first_group, next = n.next_group;
    const bool groups = !n.group.empty() && first > 0 && next > 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const int right = static_cast<int>(whole.size() - i);  // digits from this one to the decimals
        // With groups 3 and 2, "1234567" gets a separator where 5 and 3 digits remain: 12, 34,
        // 567.
        if (groups && i > 0 && (right == first || (right > first && (right - first) % next == 0))) text += n.group;
        text += whole[i];
    }
    text += n.decimal;
    // The tenths are written even when zero, so 5 hundredths end in "05", while 50 end in "5".
    text += static_cast<char>('0' + a % 100 / 10);
    if (a % 10 != 0) text += static_cast<char>('0' + a % 10);
    return text;
}

// Cells count from 1, the texts from 0; cells that are not numbers keep their own text.
std::vector<std::vector<std::string>> texts_of(const Block& cells, const Notation& notation) {
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(cells.rows()));
    for (int r = 1; r <= cells.rows(); ++r)
        for (int c = 1; c <= cells.cols(); ++c) {
            const Cell& cell = cells.at(r, c);
            texts[static_cast<std::size_t>(r - 1)].push_back(
                cell.kind == Cell::Kind::Number ? figure_text(cell.number, notation) : cell.text);
        }
    return texts;
}

}  // namespace tesk::office
