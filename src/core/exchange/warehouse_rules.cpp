/*
 * Turns a stored cell's form code, year, section, row and field into the line, column and flag it
 * carries to the warehouse, and tells which cells drop out and where a row stops. The special
 * cases stand in constant tables built on first use; short switch functions then work out the
 * values a table row asks for. place_cell comes first, because left_out and row_ends_after compare
 * the column text it gives, not the field number. A cell that meets no rule keeps its own row and
 * field numbers.
 */
#include "exchange/warehouse_rules.h"

#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "util/text.h"

namespace tesk::warehouse {

namespace {

// A set of whole numbers (years, sections, rows, fields): ranges, or all but
// those ranges; no ranges at all is every number.
struct Set {
    std::vector<std::pair<int, int>> ranges;
    // Has no effect while `ranges` is empty, since has() answers true before it looks at this.
    bool negate = false;
    bool has(int v) const {
        if (ranges.empty()) return true;
        bool in = false;
        // Both ends belong to a range, and ranges may overlap or stand in any order.
        for (auto [a, b] : ranges) in = in || (v >= a && v <= b);
        return negate ? !in : in;
    }
};

Set any() { return {}; }
Set only(std::initializer_list<int> values) {
    Set s;
    for (int v : values) s.ranges.push_back({v, v});
    return s;
}
Set between(int a, int b) { return {{{a, b}}}; }
Set from(int a) { return between(a, INT_MAX); }
Set upto(int b) { return between(INT_MIN, b); }
// The bound itself is outside: before(2008) ends with 2007, so it meets from(2008) without a gap
// or an overlap.
Set before(int b) { return upto(b - 1); }
// An empty list would match every number, not none, because has() tests for empty ranges first.
Set all_but(std::initializer_list<int> values) {
    Set s = only(values);
    s.negate = true;
    return s;
}
// Keeps the negate of `a` and ignores that of `b`, so both should be plain sets: join(upto(13),
// only({22})) holds 13 and 22 but not 14.
Set join(Set a, const Set& b) {
    a.ranges.insert(a.ranges.end(), b.ranges.begin(), b.ranges.end());
    return a;
}

using Codes = std::vector<std::string_view>;

// Codes are compared whole, padding included: "d7    " matches only with its four spaces.
bool code_in(const Codes& codes, std::string_view code) {
    for (std::string_view c : codes)
        if (c == code) return true;
    return false;
}

// ---- Table 1: line, column and flag

enum class Line { N, NMinus1, NPlus22, Three, Mod100, Zero, D7Before2008, D7From2008, D9 };
enum class Column { F, Pairs, Rii06, FPlus1, FPlus11, Pt1Last, D9, Col03 };
enum class Flag { Ordinary, EvenOdd, Riki02, Rii06, D7, D9, One, Pt1Row9, Pt1Last };
enum class Field { Any, Last };

// One case of table 1. Codes or prefix, years, sections, rows and field must all fit; line, column
// and flag then name the way each part is worked out.
struct Rule {
    Codes codes;            // the stored code, all six characters; empty: see prefix
    std::string_view prefix;
    Set years, sections, rows;
    // Field::Last limits the rule to the section's last field.
    Field field;
    Line line;
    Column column;
    Flag flag;
};

// Order matters, as place_cell takes the first rule that fits. For "76riki" in 1999 the rule for
// rows 14 to 17 and 22 must stand before the one for any row, and for "pt11sv" the rule for the
// last field of row 101 before the general one; swapped, the narrow rule would never be reached.
const std::vector<Rule>& table1() {
    static const std::vector<Rule> t{
        {{"76rik "}, {}, only({1999}), only({1}), join(upto(13), only({22})), Field::Any, Line::N, Column::Pairs, Flag::EvenOdd},
        {{"76rik "}, {}, only({1999}), only({1}), join(between(14, 21), from(23)), Field::Any, Line::N, Column::Pairs, Flag::Ordinary},
        {{"76riki"}, {}, only({1999}), only({1}), only({14, 15, 16, 17, 22}), Field::Any, Line::N, Column::Pairs, Flag::EvenOdd},
        {{"76riki"}, {}, only({1999}), only({1}), any(), Field::Any, Line::N, Column::Pairs, Flag::Ordinary},
        {{"76riki"}, {}, between(2000, 2008), only({2}), only({17, 18, 20, 21, 27}), Field::Any, Line::N, Column::F, Flag::Riki02},
        {{"76rii "}, {}, any(), only({6}), upto(18), Field::Any, Line::N, Column::Rii06, Flag::Rii06},
        {{"d7    ", "d7s   "}, {}, before(2008), only({1}), any(), Field::Any, Line::D7Before2008, Column::F, Flag::D7},
        {{"d7    ", "d7s   "}, {}, from(2008), only({1}), any(), Field::Any, Line::D7From2008, Column::F, Flag::Ordinary},
        {{"d9    "}, {}, before(2008), only({1}), any(), Field::Any, Line::D9, Column::D9, Flag::D9},
        {{"d11   "}, {}, from(2005), only({1, 2}), any(), Field::Any, Line::Three, Column::F, Flag::Ordinary},
        {{"d13   "}, {}, before(2005), only({1}), from(8), Field::Any, Line::N, Column::FPlus11, Flag::Ordinary},
        {{"d13   "}, {}, between(2005, 2008), only({1}), from(9), Field::Any, Line::N, Column::FPlus11, Flag::Ordinary},
        {{"pt1sv "}, {}, between(1999, 2000), only({1}), only({8}), Field::Any, Line::N, Column::F, Flag::One},
        {{"pt1sv "}, {}, between(1999, 2000), only({1}), from(9), Field::Any, Line::NMinus1, Column::F, Flag::Pt1Row9},
        {{"pt1sv "}, {}, between(2001, 2006), only({1}), only({8}), Field::Any, Line::N, Column::Pt1Last, Flag::Pt1Last},
        {{"pt3sv "}, {}, from(2009), only({1}), from(22), Field::Any, Line::N, Column::FPlus1, Flag::Ordinary},
        {{"pt5sv "}, {}, any(), only({1}), any(), Field::Any, Line::Three, Column::F, Flag::Ordinary},
        {{"pt11sv"}, {}, only({2000}), only({1}), only({101}), Field::Last, Line::Zero, Column::Col03, Flag::Ordinary},
        {{"pt11sv"}, {}, only({2000}), any(), any(), Field::Any, Line::Mod100, Column::F, Flag::Ordinary},
        {{"pt11s "}, {}, all_but({2000}), only({1}), only({1}), Field::Last, Line::Zero, Column::Col03, Flag::Ordinary},
        {{"pt20s "}, {}, any(), only({1}), any(), Field::Any, Line::Mod100, Column::F, Flag::Ordinary},
        {{"osh2sv"}, {}, only({2010}), between(9, 14), from(7), Field::Any, Line::NMinus1, Column::F, Flag::Ordinary},
        {{}, "osh2s", any(), only({5}), any(), Field::Any, Line::NPlus22, Column::F, Flag::Ordinary},
    };
    return t;
}

// Table 1a: lines and flags of Д-9 section 01 before 2008.
struct D9Line {
    // Both ends belong to the range.
    int from, to;
    bool half;      // (n + 1) div 2 + k, else n + k
    int k;
    // Empty means no flags here, the reverse of what has() says of an empty set, so flag_of tests
    // for it first.
    Set flag_fields;  // fields whose flag is 0 in odd rows and 1 in even rows
};

const std::vector<D9Line>& table1a() {
    static const std::vector<D9Line> t{
        {1, 28, true, 0, only({5, 6})},   {29, 32, false, -14, {}}, {68, 68, false, -49, {}},
        {33, 42, true, 3, only({5, 6})},  {69, 70, false, -44, {}}, {43, 52, false, -16, {}},
        {53, 54, true, 10, only({10})},   {55, 59, false, -17, {}}, {71, 71, false, -28, {}},
        {60, 65, false, -16, {}},         {72, 73, false, -22, {}}, {66, 67, false, -14, {}},
    };
    return t;
}

const D9Line* d9_line(int n) {
    for (const D9Line& l : table1a())
        if (n >= l.from && n <= l.to) return &l;
    return nullptr;
}

bool meets(const Rule& r, const CellAt& c) {
    // A rule without codes goes by its prefix, so "osh2s" takes in "osh2sv" as well.
    if (r.codes.empty() ? !starts_with(c.code, r.prefix) : !code_in(r.codes, c.code)) return false;
    if (!r.years.has(c.year) || !r.sections.has(c.section) || !r.rows.has(c.row)) return false;
    return r.field == Field::Any || c.field == c.last_field;
}

std::string line_of(Line kind, const CellAt& c) {
    int n = c.row;
    switch (kind) {
        case Line::N: return two_digits(n);
        case Line::NMinus1: return two_digits(n - 1);
        case Line::NPlus22: return two_digits(n + 22);
        case Line::Three: return three_digits(n);
        case Line::Mod100: return two_digits(n % 100);
        case Line::Zero: return "00";
        // Two rows fold into one line twice: rows 1 and 2 both give 01, rows 49 and 50 both give
        // 48. From row 90 on the number stays. Flag::D7 tells the folded rows apart in field 4.
        case Line::D7Before2008: return two_digits(n - (n >= 2 && n <= 49 ? 1 : n >= 50 && n <= 89 ? 2 : 0));
        case Line::D7From2008: return two_digits(n - (n >= 2 && n <= 54 ? 1 : n >= 55 && n <= 97 ? 2 : 0));
        case Line::D9: {
            const D9Line* l = d9_line(n);
            if (!l) return two_digits(n);  // rows the table does not know keep their number
            // Whole-number division pairs an odd row with the even one after it: rows 33 and 34
            // both give 17 + 3 = 20.
            return two_digits(l->half ? (n + 1) / 2 + l->k : n + l->k);
        }
    }
    return two_digits(n);
}

int column_of(Column kind, const CellAt& c) {
    int f = c.field;
    switch (kind) {
        case Column::F: return f;
        // Fields 3 and 4 go to column 3, 5 and 6 to 4, 7 and 8 to 5. Flag::EvenOdd then marks the
        // odd field as numerator and the even one as denominator.
        case Column::Pairs: return f >= 3 && f <= 8 ? 3 + (f - 3) / 2 : f;
        // Fields 4 and 5 share column 4, 8 and 9 share 7, 12 and 13 share 10; Flag::Rii06 gives
        // the first of a pair 0 and the second 1.
        case Column::Rii06: return f - (f <= 4 ? 0 : f <= 8 ? 1 : f <= 12 ? 2 : 3);
        case Column::FPlus1: return f + 1;
        case Column::FPlus11: return f + 11;
        // The last field joins the column before it: with last field 20, fields 19 and 20 both go
        // to column 19, flagged 0 and 1 by Flag::Pt1Last.
        case Column::Pt1Last: return f == c.last_field ? f - 1 : f;
        case Column::D9: return f == 10 && (c.row == 66 || c.row == 67) ? 3 : f;
        case Column::Col03: return 3;
    }
    return f;
}

int flag_of(Flag kind, const CellAt& c) {
    int f = c.field, n = c.row;
    switch (kind) {
        case Flag::Ordinary: return -1;
        case Flag::EvenOdd: return f % 2 == 0 ? 1 : 0;
        case Flag::Riki02: return f >= 3 && f <= 5 ? 0 : -1;
        case Flag::Rii06: return f % 4 == 1 ? 1 : f % 4 == 0 ? 0 : -1;
        case Flag::D7:
            if (f != 4) return -1;
            return n == 2 || n == 50 ? 1 : n == 1 || n == 49 ? 0 : -1;
        case Flag::D9: {
            const D9Line* l = d9_line(n);
            // The test for empty ranges must come before has(), which would accept every field and
            // flag rows such as 29 that have no fractions.
            if (!l || l->flag_fields.ranges.empty() || !l->flag_fields.has(f)) return -1;
            return n % 2 == 1 ? 0 : 1;
        }
        case Flag::One: return 1;
        case Flag::Pt1Row9: return n == 9 && f == 20 ? 0 : -1;
        case Flag::Pt1Last: return f == c.last_field - 1 ? 0 : f == c.last_field ? 1 : -1;
    }
    return -1;
}

// ---- Table 2: cells left out

struct Skip {
    Codes codes;
    Set years, sections, rows;
    bool by_column;  // `which` names worked-out columns, else fields
    Set which;
};

// Order is of no weight here: left_out tries the entries until one fits. The entry for "83rik " is
// negated, so of that row only fields 18 to 21 remain; the last entry drops its whole row.
const std::vector<Skip>& table2() {
    static const std::vector<Skip> t{
        {{"76rik "}, any(), only({1}), from(177), false, only({4, 6, 8})},
        {{"76rikf"}, any(), only({1}), all_but({17, 18, 20, 21, 27}), false, only({4, 6, 8})},
        {{"d7    ", "d7s   "}, any(), only({1}), only({2, 55}), true, only({3})},
        {{"83rik "}, any(), only({99}), only({5}), false, [] { Set s = between(18, 21); s.negate = true; return s; }()},
        {{"osh2sv"}, only({2010}), between(9, 14), only({6}), false, any()},
    };
    return t;
}

// ---- Table 3: rows cut after a column

struct Cut {
    Codes codes;
    Set years, sections, rows;
    // A worked-out column, not a field: for "d13   " before 2005, field 9 goes to column 9 + 11 =
    // 20, and the row ends there.
    int last_column;
};

const std::vector<Cut>& table3() {
    static const std::vector<Cut> t{
        {{"76rik ", "76riki"}, upto(2010), only({7}), only({16}), 3},
        {{"76rik ", "76riki"}, upto(2010), only({6}), only({22}), 3},
        {{"76rik ", "76riki"}, upto(2010), only({6}), only({23}), 8},
        {{"76rik ", "76rii "}, any(), only({7}), only({21}), 3},
        {{"76rik ", "76rii "}, any(), only({6}), only({19}), 3},
        {{"76rik ", "76rii "}, any(), only({6}), only({20}), 8},
        {{"76rik ", "76rii "}, any(), only({2}), from(24), 3},
        {{"76rikf"}, any(), only({1}), from(39), 3},
        {{"83rik "}, any(), only({1, 12}), from(41), 3},
        {{"83rik "}, any(), only({3, 14}), from(9), 3},
        {{"83rik "}, any(), only({7, 18}), from(8), 3},
        {{"83rik "}, any(), only({9, 10, 11, 20, 21, 22}), from(7), 3},
        {{"103rik"}, any(), only({2}), from(43), 3},
        {{"sv_1  "}, any(), only({1}), only({19}), 3},
        {{"sv_1  "}, any(), only({3}), from(9), 3},
        {{"sv_1  "}, any(), only({4}), from(2), 3},
        {{"sv_1  "}, any(), only({6}), only({4}), 3},
        {{"sv_1  "}, any(), only({10}), from(39), 3},
        {{"d6    "}, any(), only({1}), from(7), 3},
        {{"d6    "}, any(), only({2}), only({14}), 3},
        {{"d9    "}, any(), only({2}), from(23), 3},
        {{"d13   "}, before(2005), only({1}), from(8), 20},
        {{"d13   "}, between(2005, 2008), only({1}), from(9), 20},
        {{"d13   "}, from(2009), only({8}), from(16), 3},
        {{"pt1sv "}, upto(2006), only({1}), all_but({8}), 21},
        {{"osh2sv"}, before(2010), only({3}), from(26), 3},
        {{"osh2sv"}, before(2010), between(4, 14), from(10), 3},
        {{"osh2sv"}, only({2010}), between(9, 14), only({6}), 3},
        {{"1do_sv"}, any(), only({7}), from(17), 3},
    };
    return t;
}

}  // namespace

// The sign goes before the padding, so -5 gives "-05"; 100 stays "100".
std::string two_digits(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 2) s.insert(0, "0");
    return n < 0 ? "-" + s : s;
}

std::string three_digits(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

// Example: "d7    ", year 2007, section 1, row 50, field 4 gives line "48", column "04", flag 1.
Placement place_cell(const CellAt& c) {
    for (const Rule& r : table1())
        if (meets(r, c)) return {line_of(r.line, c), two_digits(column_of(r.column, c)), flag_of(r.flag, c)};
    return {two_digits(c.row), two_digits(c.field), -1};
}

bool left_out(const CellAt& c, std::string_view column) {
    for (const Skip& s : table2()) {
        if (!code_in(s.codes, c.code) || !s.years.has(c.year) || !s.sections.has(c.section) || !s.rows.has(c.row))
            continue;
        if (s.by_column) {
            // Walks the ranges number by number and does not look at negate, so an entry by column
            // needs short, closed, plain ranges; any() would match nothing here.
            for (auto [a, b] : s.which.ranges)
                for (int k = a; k <= b; ++k)
                    if (two_digits(k) == column) return true;
        } else if (s.which.has(c.field)) {
            return true;
        }
    }
    return false;
}

// The match is on one exact column, not on that column or later, so the question has to be put for
// the cell that lands on it. That cell itself is not left out by this answer.
bool row_ends_after(const CellAt& c, std::string_view column) {
    for (const Cut& k : table3())
        if (code_in(k.codes, c.code) && k.years.has(c.year) && k.sections.has(c.section) && k.rows.has(c.row) &&
            two_digits(k.last_column) == column)
            return true;
    return false;
}

// The order of the tests decides: a "pt" form with place "3" gives 7, not 9, and "kdn1" gives 15
// whatever the place. Only the first character of the place is read as a digit; an empty place or
// a non-digit counts as 0.
int dimension_of(std::string_view form, std::string_view place) {
    int p = !place.empty() && place[0] >= '0' && place[0] <= '9' ? place[0] - '0' : 0;
    if (starts_with(form, "pt")) return 4 + p;
    if (starts_with(form, "kdn1")) return 15;
    if (place == "3") return 9;
    return p;
}

}  // namespace tesk::warehouse
