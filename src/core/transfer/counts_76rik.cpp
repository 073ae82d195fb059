// The counts of an ОШ-1 institution into 76-РИК by its kind, the Д-9 counts and the Д-9 kind rows.
#include <vector>

#include "transfer/routines.h"

namespace tesk::transfer {

namespace {

// The rows of 76-РИК sections 01, 02, 03, 15 and 16 that the institution's kind selects, each once.
std::vector<int> kind_rows(const Unit& u, bool unit_count) {
    // Row 1 takes every institution; the codes choose the others. A row named by two rules is
    // still posted once, because add drops repeats.
    std::vector<int> rows;
    auto add = [&](int r) {
        for (int x : rows)
            if (x == r) return;
        rows.push_back(r);
    };
    add(1);
    if (unit_count && u.pr_orphan == "02") add(17);
    const std::string& t = u.type_of_unit;
    int kind = 0;
    if (t == "01" || t == "02") {
        if (day_test(u)) {
            if (u.pr_elem != "02" && u.pr_high != "06" && u.pr_high != "07") add(3);
            if (u.pr_school == "01") {
                // The code "02" lands in two rows: 6 here and 7 from the table below.
                if (u.pr_high == "02") add(6);
                static const char* highs[] = {"01", "02", "03", "04", "05", "06", "07"};
                static const int rows_of_high[] = {6, 7, 10, 9, 8, 11, 12};
                // Row 3 stands for a pr_high outside the table; it may already be in the list,
                // which add absorbs.
                kind = 3;
                for (int i = 0; i < 7; ++i)
                    if (u.pr_high == highs[i]) kind = rows_of_high[i];
            } else if (u.pr_school == "02") {
                kind = 5;
            } else if (u.pr_school == "03") {
                if (u.pr_elem == "02") add(2);
                if (u.pr_elem != "01" && u.pr_elem != "02") add(3);
                kind = 4;
            } else {
                kind = 3;
            }
        } else {
            kind = host_test(u) ? 13 : 17;
        }
    } else if (t == "03" || t == "04" || t == "05") {
        // Unit counts and the other figures sit one row apart: type "04" gives 14 + 4 - 3 = 15 for
        // a unit count and 16 for pupils.
        kind = 14 + code_number(t) - 3 + (unit_count ? 0 : 1);
    } else {
        kind = 17;
    }
    // With pr_elem "02" the row held in kind is dropped, whatever the type: the pupils of a day
    // school with pr_school "03" then go to rows 1 and 2 only.
    if (u.pr_elem != "02") add(kind);
    return rows;
}

// An unknown kind gives section 0, which no document has, so a non-zero figure ends up among the
// postings not made.
int section_of(std::string_view kind) {
    // "Pupil_i" is told from "Pupil" by the whole text.
    if (kind == "Unit") return 1;
    if (kind == "Pupil_i") return 3;
    if (kind == "Pupil") return 2;
    if (kind == "OVZ") return 15;
    if (kind == "Invalid") return 16;
    return 0;
}

}  // namespace

void pass_osh1_2009(const Call& c, std::string_view form, std::string_view kind, Figure v) {
    const Unit& u = c.unit;
    const int s = section_of(kind);
    const bool unit_count = kind == "Unit";
    // A branch here is every institution whose pr_branch is not "01".
    const bool in_branch = u.pr_branch != "01";
    // A branch's pupils count in the general columns as well as in the branch columns, its unit
    // count in the branch columns alone. For a rural branch, 40 pupils go to columns 5, 4, 8 and
    // 7, whereas the unit adds 1 to columns 8 and 7.
    const Figure own = in_branch && !unit_count ? v : Figure();
    for (int r : kind_rows(u, unit_count)) {
        c.post(form, s, r, 5, own);
        c.post(form, s, r, town_or(u, 3, 4), own);
        c.post(form, s, r, in_branch ? 8 : 5, v);
        c.post(form, s, r, in_branch ? town_or(u, 6, 7) : town_or(u, 3, 4), v);
    }
}

void pass_osh1_d9_2011(const Call& c, std::string_view place, int field, Figure v) {
    c.run.post("d9    ", place, 1, 1, field, v);
}

void post_d9_kind_rows(const Call& c, int field, Figure v) {
    const Unit& u = c.unit;
    const Figure rural_v = rural_part(u, v);
    auto post = [&](int row, Figure x) { c.post("d9    ", 3, row, field, x); };
    if (u.type_of_unit == "03") {
        post(14, v);
        post(15, rural_v);
    } else if (u.type_of_unit == "04") {
        post(16, v);
        post(17, rural_v);
        post(18, u.pr_forest == "01" ? Figure() : v);
    } else if (u.type_of_unit == "05") {
        post(20, v);
        post(21, rural_v);
    }
    if (host_test(u)) {
        post(1, v);
        post(11, rural_v);
        // The codes "01" and "09" go to rows 9 and 10; otherwise the code is the row number
        // itself, so "03" goes to row 3.
        post(u.pr_kor == "01" ? 9 : u.pr_kor == "09" ? 10 : code_number(u.pr_kor), v);
        post(13, boarding_school(u) && u.pr_orphan == "02" ? v : Figure());
    }
}

}  // namespace tesk::transfer
