// 1-ДО into 1-ДО (сводная): the posting map of every section but the premises section.
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* sv = "1dosv ";

// The institution's kind number k (1 … 8), from list_do; 0 when the type has none.
int kind(const Call& c) {
    auto it = c.run.dirs().do_kind.find(c.unit.type_of_unit);
    int k = it == c.run.dirs().do_kind.end() ? 0 : it->second;
    return k >= 1 && k <= 8 ? k : 0;
}
int kind_row(const Call& c) { return kind(c) ? kind(c) + 1 : 0; }

// "Both rows": row 0001, then the kind row.
int both_rows(const Call& c, int, int* out) {
    out[0] = 1;
    out[1] = kind_row(c);
    return 2;
}
// "Both pr_od rows": row 0001, then the row of pr_od (the number of the code
// plus 1; a code "00" names row 0001 itself, which then takes the value once).
int both_pr_od_rows(const Call& c, int, int* out) {
    out[0] = 1;
    int r = code_number(c.unit.pr_od) + 1;
    if (r == 1) return 1;
    out[1] = r;
    return 2;
}
int kind_col(const Call& c, int, int) { return kind(c) ? kind(c) + 3 : 0; }
int second_kind_col(const Call& c, int, int) { return kind(c) ? kind(c) + 12 : 0; }
// s02 rows 2 … 10, col_05 and the rows 10 … 12 fed from col_08 … col_10: "06" … "13", and "15" for row 10.
int pupils_col(const Call&, int r, int) { return r <= 9 ? r + 4 : 15; }

// Differences with the figures of s02 row 0001 (the remembered ones) and the running sums.
Figure row1_less(const Call& c, const SourceRow&, int field, Figure v) { return c.cell(2, 1, field) - v; }
Figure pupils_so_far(const Call& c, const SourceRow&, int, Figure v) { return c.cell(2, 1, 5) + v; }
Figure rural_people_so_far(const Call& c, const SourceRow&, int, Figure v) { return c.cell(2, 11, 5) + v; }


// The category column of section 01: c12 for "05", the number of the code
// plus 11 for "02" … "04" (c13 … c15); no column for another code.
int category_col(const std::string& cat) {
    if (cat == "05") return 12;
    if (cat == "02" || cat == "03" || cat == "04") return code_number(cat) + 11;
    return 0;
}

const std::vector<Rule>& rules() {
    const RowRule both = rows_by(&both_rows), pr_od = rows_by(&both_pr_od_rows);
    static const std::vector<Rule> r{
        // s01 rows 0003 … 0007 (rows 0001 and 0002 come from the register through the count)
        on(1, 3, 6, 3, nullptr, {to(sv, 1, both, col_of_row(3))}),
        on(1, 7, 7, 3, nullptr, {to(sv, 1, both, col(16), &presence_of), to(sv, 1, both, col(17))}),
        // s02 row 0001
        on(2, 1, 1, 3, nullptr,
           {to(sv, 2, both, col(3)), to(sv, 4, pr_od, col(3), &presence_of), to(sv, 4, pr_od, col(4), &rural_presence)}),
        on(2, 1, 1, 4, nullptr, {to(sv, 2, both, col(15))}),
        on(2, 1, 1, 5, nullptr, {to(sv, 3, both, col(3))}),
        on(2, 1, 1, 6, nullptr, {to(sv, 3, both, col(14))}),
        on(2, 1, 1, 7, nullptr, {to(sv, 3, both, col(16))}),
        on(2, 1, 1, 8, nullptr, {to(sv, 3, row_at(10), col(3))}),
        on(2, 1, 1, 9, nullptr, {to(sv, 3, row_at(11), col(3))}),
        on(2, 1, 1, 10, nullptr, {to(sv, 3, row_at(12), col(3))}),
        // s02 rows 0002 … 0010
        on(2, 2, 10, 3, nullptr, {to(sv, 2, both, col_of_row(4))}),
        on(2, 2, 10, 5, nullptr, {to(sv, 3, both, col_by(&pupils_col))}),
        on(2, 2, 10, 8, nullptr, {to(sv, 3, row_at(10), col_by(&pupils_col))}),
        on(2, 2, 10, 9, nullptr, {to(sv, 3, row_at(11), col_by(&pupils_col))}),
        on(2, 2, 10, 10, nullptr, {to(sv, 3, row_at(12), col_by(&pupils_col))}),
        // s02 row 0011: the rural part, and the rest of row 0001 beside it
        on(2, 11, 11, 3, nullptr, {to(sv, 2, both, col(5)), to(sv, 2, both, col(4), &row1_less)}),
        on(2, 11, 11, 5, nullptr, {to(sv, 3, both, col(5)), to(sv, 3, both, col(4), &row1_less)}),
        on(2, 11, 11, 8, nullptr, {to(sv, 3, row_at(10), col(5)), to(sv, 3, row_at(10), col(4), &row1_less)}),
        on(2, 11, 11, 9, nullptr, {to(sv, 3, row_at(11), col(5)), to(sv, 3, row_at(11), col(4), &row1_less)}),
        on(2, 11, 11, 10, nullptr, {to(sv, 3, row_at(12), col(5)), to(sv, 3, row_at(12), col(4), &row1_less)}),
        // s03
        on(3, 1, 1, 3, nullptr, {to(sv, 2, both, col(16))}),
        on(3, 1, 1, 4, nullptr, {to(sv, 3, both, col(17)), to(sv, 4, pr_od, col(5), &pupils_so_far)}),
        on(3, 1, 1, 5, nullptr, {to(sv, 3, row_at(10), col(17))}),
        on(3, 1, 1, 6, nullptr, {to(sv, 3, row_at(11), col(17))}),
        on(3, 1, 1, 7, nullptr, {to(sv, 3, row_at(12), col(17))}),
        on(3, 2, 2, 3, nullptr, {to(sv, 2, both, col(17))}),
        on(3, 2, 2, 4, nullptr, {to(sv, 3, both, col(18)), to(sv, 4, pr_od, col(6), &rural_people_so_far)}),
        on(3, 2, 2, 5, nullptr, {to(sv, 3, row_at(10), col(18))}),
        on(3, 2, 2, 6, nullptr, {to(sv, 3, row_at(11), col(18))}),
        on(3, 2, 2, 7, nullptr, {to(sv, 3, row_at(12), col(18))}),
        // s04 -> s05, s05 -> s06
        on(4, 1, 9, 3, nullptr, {to(sv, 5, both, col_of_row(2))}),
        on(5, 1, 6, 3, nullptr, {to(sv, 6, both, col_of_row(2))}),
        on(5, 1, 6, 4, nullptr, {to(sv, 6, both, col_of_row(8))}),
        // s08 -> s17, s09 -> s18: same row, the total and the kind column
        on(8, 1, 9, 3, nullptr, {to(sv, 17, same_row, col(3)), to(sv, 17, same_row, col_by(&kind_col))}),
        on(9, 1, 20, 3, nullptr, {to(sv, 18, same_row, col(3)), to(sv, 18, same_row, col_by(&kind_col))}),
        on(9, 1, 20, 4, nullptr, {to(sv, 18, same_row, col(12)), to(sv, 18, same_row, col_by(&second_kind_col))}),
        // s10, s11 -> s19 row 0001. Row 0001 of s10 and its difference from
        // row 0011 are not posted: s19 c03 and c04 of row 0001 count institutions.
        on(10, 2, 10, 4, nullptr, {to(sv, 19, row_at(1), col_of_row(4))}),
        on(10, 11, 11, 4, nullptr, {to(sv, 19, row_at(1), col(5))}),
        on(11, 0, 0, 4, nullptr, {to(sv, 19, row_at(1), col(15))}),
        // s12 -> s20
        on(12, 0, 0, 3, nullptr, {to(sv, 20, row_at(1), col(3)), to(sv, 20, row_at(1), col_by(&kind_col))}),
    };
    return r;
}

}  // namespace

void pass_do1pr_1do_sv(const Call& c, int kind_row, Figure v) {
    const Unit& u = c.unit;
    for (int r : {1, kind_row}) {
        c.post(sv, 1, r, 3, v);
        c.post(sv, 19, r, 3, v);
        if (u.pr_lic != "01") c.post(sv, 1, r, 10, v);
        if (u.pr_lic == "02") c.post(sv, 1, r, 11, v);
        if (u.pr_cat != "01") c.post(sv, 1, r, category_col(u.pr_cat), v);
        c.post(sv, 1, r, town_or(u, 4, 5), v);
        if (!town(u)) c.post(sv, 19, r, 4, v);
    }
}

void trans_do1pr_do1sv(const Call& c) {
    pass_do1pr_1do_sv(c, kind_row(c), one());
    post_rules(c, rules());
    int k = kind(c);
    compact_rows(c, 6, sv, 7, k ? k + 7 : 0, {1, 2, 7, 9, 10, 12, 15, 16});
    // What the premises section of the same institution reads as its pupils.
    c.counters().do1pr = c.cell(2, 1, 5) + c.cell(3, 1, 4);
}

}  // namespace tesk::transfer
