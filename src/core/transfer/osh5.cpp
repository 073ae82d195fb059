// ОШ-5 into СВ-1: the posting map, the kind rows of section 01, the language rows of section 05 and the moves of section 08.
#include "transfer/programs.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* sv = "sv_1  ";

// The rows of СВ-1 s01 that an institution's kind selects, each once; a row 0
// stands for a code of pr_educ or pr_sv that names no row, or a kind without rows.
std::vector<int> kind_rows(const Unit& u, int field) {
    auto of = [](const std::string& code) {
        int n = code_number(code);
        return code.size() == 2 && n >= 1 && n <= 4 ? n : 0;
    };
    std::vector<int> rows;
    const std::string& t = u.type_of_unit;
    if (t == "01") {
        rows.push_back(1);
        // Columns 06 and 07 leave the pr_educ row out.
        if (field != 6 && field != 7) rows.push_back(of(u.pr_educ) ? of(u.pr_educ) + 1 : 0);
        rows.push_back(of(u.pr_sv) ? of(u.pr_sv) + 5 : 0);
        rows.push_back(14);
        if (!town(u)) rows.push_back(15);
    } else if (t == "02") {
        rows.push_back(13);
        rows.push_back(14);
        if (!town(u)) rows.push_back(15);
    } else if (t == "03") {
        rows.push_back(16);
        if (!town(u)) rows.push_back(17);
    } else {
        rows.push_back(0);
    }
    return rows;
}

// Adds v into СВ-1 s01 at the given column in the rows of the institution's kind, and with `row_18` into r18.
void pass_osh5(const Call& c, int field, Figure v, bool row_18) {
    for (int r : kind_rows(c.unit, field)) c.post(sv, 1, r, field, v);
    if (row_18) c.post(sv, 1, 18, field, v);
}

// The row of СВ-1 s05 of a language code.
int language_row(const std::string& lang) {
    static const std::pair<const char*, int> rows[] = {{"47", 2}, {"08", 3}, {"52", 4}, {"65", 5},
                                                       {"34", 6}, {"35", 6}, {"55", 7}, {"72", 8}};
    for (auto [code, row] : rows)
        if (lang == code) return row;
    return 9;
}

int session_row(const Call& c, int, int* out) {
    const std::string& s = c.unit.pr_session;
    out[0] = s == "04" ? 3 : code_number(s);
    return 1;
}
int language_rows(const Call& c, int r, int* out) {
    out[0] = language_row(r == 1 ? c.unit.pr_lang : c.unit.pr_lang_2);
    return 1;
}
void kind_col_04(const Call& c, const SourceRow&, int, Figure v, const Target&) { pass_osh5(c, 4, v, true); }
void kind_col_05(const Call& c, const SourceRow&, int, Figure v, const Target&) { pass_osh5(c, 5, v, true); }
void kind_col_06(const Call& c, const SourceRow&, int, Figure v, const Target&) { pass_osh5(c, 6, v, true); }
void pupils_counter(const Call& c, const SourceRow&, int, Figure v, const Target&) { c.counters().pupil_osh5 = v; }
bool in_place_02(const Unit& u) { return u.pr_place == "02"; }

// Section 06 is turned over into section 07: row R, field C into row C - 2, field R + 2.
void turned(const Call& c, const SourceRow& r, int field, Figure v, const Target&) {
    c.post(sv, 7, field - 2, r.row + 2, v);
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> r{
        on(1, 0, 0, 3, nullptr,
           {to(sv, 5, row_at(1), col(3)), to(sv, 2, rows_by(&session_row), col(3)), routine(&kind_col_04),
            to(sv, 5, rows_by(&language_rows), col(3))}),
        on(2, 1, 1, 3, nullptr, {routine(&kind_col_05)}),
        on(2, 2, 2, 3, nullptr, {routine(&kind_col_06)}),
        on(3, 1, 3, 0, nullptr, {to(sv, 3, same_row, same_col)}),
        on(3, 4, 6, 0, nullptr, {to(sv, 3, same_row, same_col), to(sv, 3, row_at(7), same_col)}),
        on(3, 7, 7, 0, nullptr, {to(sv, 3, row_at(8), same_col)}),
        on(3, 7, 7, 8, nullptr, {routine(&pupils_counter)}),
        on(3, 8, 15, 3, nullptr, {to(sv, 3, row_plus(1), col(3))}),
        on(3, 16, 16, 3, nullptr, {to(sv, 3, row_at(17), col(3))}),
        on(3, 16, 16, 3, &in_place_02, {to(sv, 3, row_at(18), col(3))}),
        on(4, 1, 1, 0, nullptr, {to(sv, 4, same_row, same_col)}),
        on(4, 2, 9999, 3, nullptr, {to(sv, 4, same_row, col(3))}),
        on(5, 1, 3, 0, nullptr, {to(sv, 6, same_row, same_col)}),
        on(5, 4, 4, 3, nullptr, {to(sv, 6, same_row, col(3))}),
        on(6, 0, 0, 0, nullptr, {routine(&turned)}),
        on(9, 0, 0, 0, nullptr, {to(sv, 10, same_row, same_col)}),
        on(10, 0, 0, 0, nullptr, {to(sv, 11, same_row, same_col)}),
        on(11, 0, 0, 0, nullptr, {to(sv, 12, same_row, same_col)}),
        on(12, 0, 0, 0, nullptr, {to(sv, 13, same_row, same_col)}),
        on(13, 0, 0, 0, nullptr, {to(sv, 14, same_row, same_col)}),
    };
    return r;
}

// Section 08 (three rows, two columns) into s09: an institution with figures
// in one row is counted (c03) and summed (c04, c05) in that row; one with
// positive figures in both columns of two rows ends counted once in r04,
// its earlier postings moved there.
void section_08(const Call& c) {
    struct Seen {
        Figure value[2];
        int row = 0;
    } seen;
    bool moved = false;  // npr_0004
    const int last_row = c.run.dirs().rows(c.source_form, 8);
    for (const SourceRow& r : c.rows) {
        if (r.section != 8) continue;
        for (int i = 0; i < 2; ++i) {
            const Figure v = r.f(i + 3);
            const int t = i == 0 ? 4 : 5;
            if (moved || (positive(v) && positive(seen.value[i]))) {
                if (!moved) {
                    if (i == 0) c.post(sv, 9, seen.row, 3, -one());
                    c.post(sv, 9, seen.row, t, -seen.value[i]);
                    c.post(sv, 9, 4, t, seen.value[i]);
                }
                c.post(sv, 9, 4, t, v);
                if (i == 1) moved = true;
            } else {
                if (i == 0 && !v.is_zero()) c.post(sv, 9, r.row, 3, one());
                c.post(sv, 9, r.row, t, v);
                if (!v.is_zero()) {
                    seen.value[i] = v;
                    seen.row = r.row;
                }
            }
        }
        if (r.row == last_row && moved) c.post(sv, 9, 4, 3, one());
    }
}

}  // namespace

void trans_osh5_sv_1(const Call& c) {
    pass_osh5(c, 3, one(), false);
    post_rules(c, rules());
    section_08(c);
}

}  // namespace tesk::transfer
