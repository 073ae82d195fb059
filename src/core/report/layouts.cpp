#include "report/layouts.h"

#include <algorithm>

#include "util/text.h"

namespace tesk {

Target rule_cell(const ReportWindow& w, int r, int c) { return {0, r + w.shift_str, c + w.shift_col}; }

namespace {

using Place = std::optional<Target>;

Place rule(const ReportWindow& w, int r, int c) { return rule_cell(w, r, c); }

// The word processor's split of a wide Д-6 section over three tables at columns 13 and 21.
Place split(const ReportWindow& w, int r, int c) {
    const int part = c <= 12 ? 0 : c <= 20 ? 1 : 2;
    const int d = part == 0 ? 0 : part == 1 ? 12 : 20;
    return Target{part, r + w.shift_str, c - d + w.shift_col};
}

// 76-РИК section 06: row 19 column 1 alone; row 20 columns 1 to 6, lower by 6
// rows in the word processor and by 11 in the spreadsheets.
Place rik76_06(const ReportWindow& w, bool word, int, int r, int c) {
    if (r == 19) return c == 1 ? rule(w, r, c) : std::nullopt;
    if (r == 20) {
        if (c > 6) return std::nullopt;
        Target t = rule_cell(w, r, c);
        t.row += word ? 6 : 11;
        return t;
    }
    return rule(w, r, c);
}

// 76-РИК (филиалы) section 01, rows 1 to 44: from row 27 columns 1, 3 and 5
// (from row 39 column 1), which the word processor writes into the next table
// from its first row, the columns closed up.
Place rik76f_01(const ReportWindow& w, bool word, int, int r, int c) {
    if (r > 44) return std::nullopt;
    if (r <= 26) return rule(w, r, c);
    const bool taken = r <= 38 ? (c == 1 || c == 3 || c == 5) : c == 1;
    if (!taken) return std::nullopt;
    if (!word) return rule(w, r, c);
    return Target{1, r - 26 + w.shift_str - 1, (c + 1) / 2 + w.shift_col};
}

// Д-6 section 01: rows 7 to 9 column 1 alone, in the word processor stepped
// down and to the right.
Place d6_01(const ReportWindow& w, bool word, int, int r, int c) {
    if (r < 7 || r > 9) return rule(w, r, c);
    if (c != 1) return std::nullopt;
    if (!word) return rule(w, r, c);
    return Target{0, r + w.shift_str + (r - 7), 1 + w.shift_col + 3 * (r - 7)};
}

// Д-6 section 02: rows 14 and 15 column 1 alone, one row lower in the word processor.
Place d6_02(const ReportWindow& w, bool word, int, int r, int c) {
    if (r != 14 && r != 15) return rule(w, r, c);
    if (c != 1) return std::nullopt;
    Target t = rule_cell(w, r, c);
    if (word) ++t.row;
    return t;
}

// Д-6 section 03: from row 4 column 1 alone; the word processor splits it.
Place d6_03(const ReportWindow& w, bool word, int, int r, int c) {
    if (r >= 4 && c != 1) return std::nullopt;
    return word ? split(w, r, c) : rule(w, r, c);
}

// Д-6 section 04: whole, split in the word processor.
Place d6_04(const ReportWindow& w, bool word, int, int r, int c) { return word ? split(w, r, c) : rule(w, r, c); }

// ПТ-11 section 02: every cell but row 3, column 1.
Place pt11_02(const ReportWindow& w, bool, int, int r, int c) {
    if (r == 3 && c == 1) return std::nullopt;
    return rule(w, r, c);
}

// ПТ-20 section 01: rows 1 to 15 without column 11; rows 16 and 17 whole;
// from row 18 column 1 alone.
Place pt20_01(const ReportWindow& w, bool, int, int r, int c) {
    if (r <= 15) return c == 11 ? std::nullopt : rule(w, r, c);
    if (r <= 17) return rule(w, r, c);
    return c == 1 ? rule(w, r, c) : std::nullopt;
}

// Form "pt1svn" section 01: the last row column 1 alone.
Place pt1svn_01(const ReportWindow& w, bool, int rows, int r, int c) {
    if (r == rows && c > 1) return std::nullopt;
    return rule(w, r, c);
}

// ОШ-5 section 03: rows 1 to 7 (row 6 without column 5), then column 1 alone.
Place osh5_03(const ReportWindow& w, bool, int, int r, int c) {
    if (r <= 5 || r == 7 || (r == 6 && c != 5) || c == 1) return rule(w, r, c);
    return std::nullopt;
}

// ОШ-5 section 04: row 1, then column 1 alone.
Place osh5_04(const ReportWindow& w, bool, int, int r, int c) {
    return r == 1 || c == 1 ? rule(w, r, c) : std::nullopt;
}

// ОШ-5 section 05: rows 1 to 3, then column 1 alone.
Place osh5_05(const ReportWindow& w, bool, int, int r, int c) {
    return r <= 3 || c == 1 ? rule(w, r, c) : std::nullopt;
}

const std::vector<FormLayout>& layouts() {
    static const std::vector<FormLayout> table{
        {{"76rik", "76rii"}, 0, {{6, rik76_06}}},
        {{"76rikf"}, 1, {{1, rik76f_01}}},
        {{"d6"}, 0, {{1, d6_01}, {2, d6_02}, {3, d6_03}, {4, d6_04}}},
        {{"d12"}, 1, {}},
        {{"pt11s"}, 0, {{2, pt11_02}}},
        {{"pt20s"}, 1, {{1, pt20_01}}},
        {{"pt1svn"}, 1, {{1, pt1svn_01}}},
        {{"osh5"}, 0, {{3, osh5_03}, {4, osh5_04}, {5, osh5_05}}},
    };
    return table;
}

}  // namespace

const FormLayout* form_layout(std::string_view form) {
    const std::string code = rtrim(form);
    for (const FormLayout& l : layouts())
        if (std::find(l.forms.begin(), l.forms.end(), code) != l.forms.end()) return &l;
    return nullptr;
}

CellPlace section_place(std::string_view form, int section) {
    if (const FormLayout* l = form_layout(form))
        for (const SectionLayout& s : l->own)
            if (s.section == section) return s.place;
    return nullptr;
}

}  // namespace tesk
