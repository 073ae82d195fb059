// 1-ОД into Д-13: the posting map of every section but the premises section; every posting at place "1".
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* d13 = "d13   ";

// The home row of a type-"01" institution by pr_dd; 0 for another code.
int home_row(const Unit& u) {
    if (u.pr_dd == "01") return 3;
    if (u.pr_dd == "02") return 4;
    if (u.pr_dd == "03") return 5;
    return 0;
}

// Row 0001 and the rows of the institution's type.
int type_rows(const Call& c, int, int* out) {
    const std::string& t = c.unit.type_of_unit;
    out[0] = 1;
    if (t == "01") {
        out[1] = 2;
        out[2] = home_row(c.unit);
        return 3;
    }
    out[1] = t == "02" ? 6 : t == "03" ? 8 : t == "04" ? 7 : 0;
    return 2;
}

// Index of the type in the column tables: "01" … "04", or -1.
int type_index(const Unit& u) {
    int n = code_number(u.type_of_unit);
    return u.type_of_unit.size() == 2 && n >= 1 && n <= 4 ? n - 1 : -1;
}
int by_type(const Unit& u, const int (&v)[4]) {
    int i = type_index(u);
    return i < 0 ? 0 : v[i];
}
int type_col_14(const Call& c, int, int) { return by_type(c.unit, {4, 5, 7, 6}); }   // sections 14 and 15
int type_col_15b(const Call& c, int, int) { return by_type(c.unit, {9, 10, 12, 11}); }  // section 15, second
int type_col_06(const Call& c, int, int) { return by_type(c.unit, {3, 4, 6, 5}); }   // section 06
int type_row_17(const Call& c, int, int* out) {
    out[0] = 1;
    out[1] = by_type(c.unit, {2, 3, 5, 4});
    return 2;
}

// s01 rows 0001 … 0005: presence in the field three times the row number plus 13;
// the figure one place after it in a town, two places after it elsewhere.
int presence_field(const Call&, int r, int) { return 3 * r + 13; }
int figure_field(const Call& c, int r, int) { return 3 * r + 13 + town_or(c.unit, 1, 2); }

bool type_01(const Unit& u) { return u.type_of_unit == "01"; }

// Д-13 s02 for a type-"01" institution: the block row of pr_type_dd and its home sub-row.
int block_row(const Unit& u) { return 4 * (code_number(u.pr_type_dd) - 1) + 1; }
int block_rows(const Call& c, int, int* out) {
    int b = code_number(c.unit.pr_type_dd) >= 1 ? block_row(c.unit) : 0;
    out[0] = b;
    out[1] = b && code_number(c.unit.pr_dd) >= 1 ? b + code_number(c.unit.pr_dd) : 0;
    return 2;
}
// The size band of a count of institutions (a whole number above 0).
int band_field(Figure v) {
    std::int64_t n = v.rounded();
    return n <= 2 ? 3 : n <= 4 ? 4 : n <= 6 ? 5 : n <= 8 ? 6 : 7;
}
// s02 r0001 of a type-"01" institution above 0 counts it once in its size band and in col_08.
void count_in_band(const Call& c, const SourceRow&, int, Figure v, const Target&) {
    if (!positive(v)) return;
    int rows[2];
    block_rows(c, 0, rows);
    for (int r : rows) {
        c.post(d13, 2, r, band_field(v), one());
        c.post(d13, 2, r, 8, one());
    }
}

const std::vector<Rule>& rules() {
    const RowRule tr = rows_by(&type_rows);
    static const std::vector<Rule> r{
        // Table 1: the type rows
        on(1, 1, 5, 3, nullptr, {to(d13, 1, tr, col_by(&presence_field), &presence_of)}),
        on(1, 6, 6, 3, nullptr, {to(d13, 1, tr, col(29), &presence_of)}),
        on(1, 1, 4, 3, nullptr, {to(d13, 1, tr, col_by(&figure_field))}),
        on(2, 1, 1, 3, nullptr, {to(d13, 3, tr, col(4))}),
        on(2, 2, 2, 3, nullptr, {to(d13, 3, tr, col(3))}),
        on(2, 3, 4, 3, nullptr, {to(d13, 3, tr, col_of_row(2))}),
        on(2, 5, 9, 3, nullptr, {to(d13, 5, tr, col_of_row(-1))}),
        on(2, 10, 10, 3, nullptr, {to(d13, 3, tr, cols(7, 8, 9))}),
        on(2, 11, 11, 3, nullptr, {to(d13, 5, tr, col(3))}),
        on(2, 12, 16, 3, nullptr, {to(d13, 5, tr, col_of_row(-2))}),
        on(2, 17, 20, 3, nullptr, {to(d13, 3, tr, col_of_row(-7))}),
        on(2, 17, 17, 3, nullptr, {to(d13, 5, tr, col(9))}),
        on(3, 1, 14, 3, nullptr, {to(d13, 4, tr, col_of_row(2))}),
        on(3, 15, 16, 3, nullptr, {to(d13, 5, tr, col_of_row(0))}),
        on(4, 1, 1, 3, nullptr, {to(d13, 7, tr, cols(7, 3, 5))}),
        on(4, 2, 2, 3, nullptr, {to(d13, 7, tr, cols(7, 4, 6))}),
        on(9, 1, 2, 3, nullptr, {to(d13, 16, tr, col_of_row(2))}),
        // Table 2
        on(2, 1, 1, 3, &type_01, {routine(&count_in_band)}),
        on(2, 10, 10, 3, &type_01, {to(d13, 2, rows_by(&block_rows), col(9))}),
        on(2, 21, 21, 3, nullptr,
           {to(d13, 6, row_at(1), col_by(&type_col_06), &presence_of), to(d13, 6, row_at(2), col_by(&type_col_06))}),
        on(7, 0, 0, 3, nullptr, {to(d13, 14, same_row, col(3)), to(d13, 14, same_row, col_by(&type_col_14))}),
        on(8, 0, 0, 3, nullptr, {to(d13, 15, same_row, col(3)), to(d13, 15, same_row, col_by(&type_col_14))}),
        on(8, 0, 0, 4, nullptr, {to(d13, 15, same_row, col(8)), to(d13, 15, same_row, col_by(&type_col_15b))}),
        on(10, 1, 1, 3, nullptr, {to(d13, 17, rows_by(&type_row_17), col(4))}),
        on(10, 1, 1, 4, nullptr, {to(d13, 17, rows_by(&type_row_17), col(8))}),
        on(10, 2, 2, 3, nullptr, {to(d13, 17, rows_by(&type_row_17), col(3))}),
        on(10, 2, 2, 4, nullptr, {to(d13, 17, rows_by(&type_row_17), col(7))}),
        on(10, 3, 3, 3, nullptr, {to(d13, 17, rows_by(&type_row_17), col(5))}),
        on(10, 3, 3, 4, nullptr, {to(d13, 17, rows_by(&type_row_17), col(9))}),
        on(10, 4, 4, 3, nullptr, {to(d13, 17, rows_by(&type_row_17), col(6))}),
        on(10, 4, 4, 4, nullptr, {to(d13, 17, rows_by(&type_row_17), col(10))}),
    };
    return r;
}

}  // namespace

void pass_od1pr_d13(const Call& c, Figure v) {
    int rows[4];
    int n = type_rows(c, 0, rows);
    for (int i = 0; i < n; ++i) {
        c.post(d13, 1, rows[i], 3, v);
        c.post(d13, 1, rows[i], town_or(c.unit, 4, 5), v);
    }
}

void trans_od1pr_d13(const Call& c) {
    pass_od1pr_d13(c, one());
    post_rules(c, rules());
    // Section 05 by row compaction into the total section 08 and the section of the type.
    static const int kind_sections[4] = {9, 10, 12, 11};
    int t = type_index(c.unit);
    compact_rows(c, 5, d13, 8, t < 0 ? 0 : kind_sections[t], {1, 2, 7, 9, 10, 11, 14, 15});
    // What the premises section of the same institution reads as its children.
    c.counters().vosp = c.cell(2, 10, 3);
}

}  // namespace tesk::transfer
