/*
 * Spreads the figures of an ОШ-1 institution over summary rows and columns chosen by its type,
 * school, town and boarding codes. The functions share no state: each takes the codes from the
 * call's unit and adds to the run's documents. They post through the run with an explicit place,
 * either "1" or the caller's, so the call's own place plays no part. Several conditions may hold
 * for one institution, and its figure then counts in several rows.
 */
#include "transfer/earlier.h"

#include <vector>

namespace tesk::transfer {

namespace {

constexpr const char* first_place = "1";

// Rows collected in order, each once.
struct RowList {
    std::vector<int> rows;
    void add(int r) {
        for (int x : rows)
            if (x == r) return;
        rows.push_back(r);
    }
};

bool type_01_02(const Unit& u) { return u.type_of_unit == "01" || u.type_of_unit == "02"; }

}  // namespace

void pass_osh1(const Call& c, std::string_view form) {
    const Unit& u = c.unit;
    RowList l;
    l.add(1);
    if (type_01_02(u)) {
        if (day_test(u)) {
            if (u.pr_school == "01") {
                // The row of pr_high comes on top of row 5, which every pr_school "01" gets here.
                // A rural day school with pr_high "03" adds 1 to columns 7 and 5 of rows 1, 9 and
                // 5.
                static const std::pair<const char*, int> highs[] = {{"02", 6}, {"03", 9}, {"04", 8}, {"05", 7}, {"06", 10}};
                for (auto [h, r] : highs)
                    if (u.pr_high == h) l.add(r);
                l.add(5);
            } else if (u.pr_school == "02") {
                l.add(4);
            } else if (u.pr_school == "03") {
                if (u.pr_elem == "02") l.add(3);
                l.add(2);
            }
        } else if (host_test(u)) {
            l.add(11);
        }
    } else if (u.type_of_unit == "03") {
        l.add(12);
    } else if (u.type_of_unit == "04") {
        if (u.pr_school == "01") l.add(16);
        if (u.pr_school == "02") l.add(15);
        if (u.pr_school == "03") l.add(14);
        l.add(13);
    }
    for (int r : l.rows) {
        c.run.post(form, first_place, 1, r, 7, one());
        c.run.post(form, first_place, 1, r, town_or(u, 3, 5), one());
    }
}

void pass_osh1_pupil(const Call& c, std::string_view form, int town_col, int rural_col, int total_col, Figure v) {
    const Unit& u = c.unit;
    // With exactly these three columns row 19 is left out, so the pupils of a day school with
    // pr_school "03" and pr_elem "02" count in rows 17 and 18 only.
    const bool cols_04_06_08 = town_col == 4 && rural_col == 6 && total_col == 8;
    RowList l;
    l.add(17);
    if (type_01_02(u)) {
        if (day_test(u)) {
            if (u.pr_school == "01") {
                // A code outside this table adds no row of its own; the pupils still count in rows
                // 17 and 21.
                static const std::pair<const char*, int> highs[] = {{"02", 22}, {"03", 25}, {"04", 24}, {"06", 26}};
                for (auto [h, r] : highs)
                    if (u.pr_high == h) l.add(r);
                l.add(21);
            } else if (u.pr_school == "02") {
                l.add(20);
            } else if (u.pr_school == "03") {
                if (u.pr_elem == "02" && !cols_04_06_08) l.add(19);
                l.add(18);
            }
        } else if (host_test(u)) {
            l.add(27);
        }
    } else if (u.type_of_unit == "03") {
        l.add(29);
    } else if (u.type_of_unit == "04") {
        l.add(27);
    }
    for (int r : l.rows) {
        c.run.post(form, first_place, 1, r, total_col, v);
        c.run.post(form, first_place, 1, r, town_or(u, town_col, rural_col), v);
    }
}

// The overall total and its town or rural part go to the caller's place, the split by pr_school to
// place "1". For 25 pupils of a rural school with pr_school "02", that is columns 11 and 7, then
// columns 9 and 13.
void pass_osh1_d4(const Call& c, std::string_view form, std::string_view place, int section, int row, Figure v) {
    const Unit& u = c.unit;
    c.run.post(form, place, section, row, 11, v);
    c.run.post(form, place, section, row, town_or(u, 3, 7), v);
    int town_col = 0, rural_col = 0, total = 0;
    if (u.pr_school == "01") town_col = 6, rural_col = 10, total = 14;
    if (u.pr_school == "02") town_col = 5, rural_col = 9, total = 13;
    if (u.pr_school == "03") town_col = 4, rural_col = 8, total = 12;
    c.run.post(form, first_place, section, row, town_or(u, town_col, rural_col), v);
    c.run.post(form, first_place, section, row, total, v);
}

void pass_osh1_d9(const Call& c, std::string_view form, std::string_view place, int section, int column, Figure v) {
    const Unit& u = c.unit;
    const bool boarding = u.type_of_unit == "02";
    // Zero for any type but "02": the posts below can then run without a test of their own, since
    // adding zero changes nothing.
    const Figure of_boarding = boarding ? v : Figure();
    auto post = [&](int row, int field, Figure x) { c.run.post(form, place, section, row, field, x); };
    if (u.type_of_unit == "03") {
        post(69, column, v);
        post(70, column, rural_part(u, v));
    } else if (u.type_of_unit == "04") {
        post(34, column, v);
        if (u.pr_forest != "01") post(36, column, v);
    } else if (u.type_of_unit == "05") {
        post(74, 10, v);
    }
    if (u.pr_host == "01" && u.pr_san == "02") {
        post(38, column, of_boarding);
        if (u.pr_kor == "07") post(40, column, of_boarding);
        if (u.pr_kor == "01") post(42, column, of_boarding);
    }
    if (host_test(u)) {
        post(22, column, v);
        // Column 8 takes the boarding part beside the caller's column, so the caller's column must
        // differ from 8 or that part is added twice to one cell.
        post(22, 8, of_boarding);
        if (!town(u)) {
            post(24, column, v);
            post(24, 8, of_boarding);
        }
        post(26, column, of_boarding);
        post(28, column, rural_part(u, of_boarding));
        int kor = code_number(u.pr_kor);
        if (u.pr_kor.size() == 2 && kor >= 1 && kor <= 9) {
            // The codes take every second row: "02" gives 6 and "09" gives 20. For "01" the
            // formula would give 4, the row posted below for pr_orphan "02", so it has row 2
            // instead.
            int kind_row = kor == 1 ? 2 : 2 * kor + 2;
            post(kind_row, column, v);
            post(kind_row, 8, of_boarding);
            Figure orphans = boarding && u.pr_orphan == "02" ? v : Figure();
            post(4, column, orphans);
            post(4, 8, orphans);
        }
    }
}

void trans_osh1_svod_04_row_for_d9(const Call& c, const SourceRow& row, int t, int d, int u_row) {
    const Unit& u = c.unit;
    const bool boarding = u.type_of_unit == "02";
    auto d9 = [&](int r, Figure x) { c.run.post("d9    ", first_place, 1, r, d, x); };
    // The loop stops at the width the directory gives section 04: with 4 columns it ends at field
    // 6 and the postings of field 7 are not made; with none, nothing is posted.
    const int cols = c.source_cols(4);
    for (int f = 3; f < 3 + cols; ++f) {
        const Figure v = row.f(f);
        if (f == 4) {
            if (u.type_of_unit == "03") {
                d9(72, v);
                d9(73, rural_part(u, v));
            } else if (u.type_of_unit == "04") {
                d9(61, v);
                if (u.pr_forest != "01") d9(62, v);
            }
            if (u.pr_host == "01" && u.pr_san == "02") {
                d9(63, v);
                if (u.pr_kor == "06") d9(64, boarding ? v : Figure());
                if (u.pr_kor == "01") d9(65, boarding ? v : Figure());
            }
            if (u.pr_host == "02") {
                d9(53, v);
                d9(55, rural_part(u, v));
                int kor = code_number(u.pr_kor);
                if (u.pr_kor.size() == 2 && kor >= 1 && kor <= 9) {
                    // Row 44 is kept for pr_orphan "02", so "01" goes to row 43 and the others
                    // skip over it: "02" to 45, "09" to 52.
                    d9(kor == 1 ? 43 : 43 + kor, v);
                    d9(44, boarding && u.pr_orphan == "02" ? v : Figure());
                }
            }
        } else if (f == 7) {
            // The two rows are not compared: if u_row equals t, that row takes the figure twice.
            for (int r : {u_row, t}) {
                c.run.post("76rik ", first_place, 5, r, 12, v);
                if (boarding) c.run.post("76riki", first_place, 5, r, 15, v);
            }
        }
    }
}

void trans_osh1_svod_04_row_ovz_pupil(const Call& c, const SourceRow& row, int col_a, int col_b) {
    // Each field has its own row, while rows 57 and 58 sum all three, in col_b only. Figures 2, 3
    // and 4 of a rural institution give 9 in both rows; for a town institution row 58 gets 0.
    static const std::pair<int, int> rows_of_field[] = {{9, 59}, {11, 71}, {13, 60}};
    for (auto [field, r] : rows_of_field) {
        const Figure v = row.f(field);
        auto d9 = [&](int at, int column, Figure x) { c.run.post("d9    ", first_place, 1, at, column, x); };
        d9(r, col_a, v);
        d9(r, col_b, v);
        d9(57, col_b, v);
        d9(58, col_b, rural_part(c.unit, v));
    }
}

}  // namespace tesk::transfer
