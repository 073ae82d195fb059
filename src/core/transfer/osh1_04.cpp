// ОШ-1 section 04 (classes and pupils by grade): the grade rows, the Д-6 size bands, the totals row and the single rows.
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* d9 = "d9    ";
constexpr const char* d6 = "d6    ";

// The grade rows 0001 … 0014: the target row t of 76-РИК s06, the Д-9 s03
// column d and the subtotal row u that sums t's group.
struct GradeRow {
    // Figures posted to t are also posted to u in the same section, so no t may equal a u: rows 7,
    // 13 and 17 are left out of the t values below.
    int t, d, u;
};
// Indexed by source row less one, so the entries must stay in row order. Source row 0007 is {8, 8,
// 13}: its figures go to rows 8 and 13 of 76-РИК s06, and its Д-9 column is 8.
constexpr GradeRow grade_rows[14] = {
    {1, 3, 7},   {2, 4, 7},   {3, 4, 7},   {4, 5, 7},   {5, 6, 7},   {6, 7, 7},   {8, 8, 13},
    {9, 9, 13},  {10, 10, 13}, {11, 11, 13}, {12, 12, 13}, {14, 13, 17}, {15, 14, 17}, {16, 15, 17},
};

// Class bands of Д-6 s02: the row of a number of classes (both bounds in the band).
int class_band(std::int64_t n) {
    // The bounds ascend, so the first match is the band: 11 classes pass 4, 6 and 10, stop at 13
    // and give row 4, while 38 classes pass every bound and give row 12. The loop limit has to
    // follow the length of this list.
    static const int upper[] = {4, 6, 10, 13, 16, 19, 22, 25, 29, 33, 37};
    for (int i = 0; i < 11; ++i)
        if (n <= upper[i]) return i + 1;
    return 12;
}

// Pupil bands of Д-6 s03 and s04 by pr_school: the kind's total column and
// the band columns with their upper bounds (the last band has none).
struct PupilBands {
    int total;
    int first_col;
    std::vector<int> upper;
};
// Returns null for a kind other than "01", "02" or "03", which the caller must test. The tables
// are static, so the pointer stays valid after the return.
const PupilBands* pupil_bands(const std::string& school) {
    // The three kinds fill adjoining column groups: 3 to 14 for "03", 15 to 22 for "02" and 23 to
    // 33 for "01". One more bound in "03" or "02" would push its last band into the next group's
    // total column.
    static const PupilBands b01{23, 24, {100, 200, 280, 400, 640, 880, 1120, 1360, 1600}};
    static const PupilBands b02{15, 16, {40, 100, 200, 280, 400, 640}};
    static const PupilBands b03{3, 4, {10, 14, 20, 29, 40, 60, 100, 120, 180, 280}};
    return school == "01" ? &b01 : school == "02" ? &b02 : school == "03" ? &b03 : nullptr;
}
// For kind "02", 150 pupils pass 40 and 100 and stop at 200, index 2, giving column 16 + 2 = 18;
// 700 pupils pass all six bounds and give column 22.
int pupil_band_col(const PupilBands& b, std::int64_t n) {
    for (std::size_t i = 0; i < b.upper.size(); ++i)
        if (n <= b.upper[i]) return b.first_col + static_cast<int>(i);
    return b.first_col + static_cast<int>(b.upper.size());
}

// Counts the school once in its band row and once in row 13, which lies just past the 12 rows
// class_band can return. A count rounding below 1 must stop here, since class_band would put it in
// row 1.
void class_bands(const Call& c, Figure v) {
    const Unit& u = c.unit;
    std::int64_t n = v.rounded();
    if (n < 1) return;
    int band = class_band(n);
    for (int r : {13, band}) {
        if (u.pr_school == "01") {
            c.post(d6, 2, r, 8, one());
            c.post(d6, 2, r, town_or(u, 6, 7), one());
        } else if (u.pr_school == "02") {
            c.post(d6, 2, r, 5, one());
            c.post(d6, 2, r, town_or(u, 3, 4), one());
        }
    }
}

// Section 03 of Д-6 counts schools and section 04 takes their pupils, in the same rows and
// columns. Rounding only picks the band; the figure posted to section 04 is the unrounded one.
void pupil_bands_of(const Call& c, Figure v) {
    const Unit& u = c.unit;
    const PupilBands* b = pupil_bands(u.pr_school);
    std::int64_t n = v.rounded();
    if (!b || n < 1) return;
    int band = pupil_band_col(*b, n);
    for (int r : {3, town_or(u, 1, 2)}) {
        c.post(d6, 3, r, b->total, one());
        c.post(d6, 3, r, band, one());
        c.post(d6, 4, r, b->total, v);
        c.post(d6, 4, r, band, v);
    }
    // Kept outside the loop so that a school is counted here once, not once for each of the two
    // rows.
    if (not_branch(u)) c.post(d6, 3, 4, 3, one());
}

// Grades 10-12 of a general school that is not a branch, when their pupils
// are fewer than 150 in a town or 84 elsewhere (and not none).
void small_upper_grades(const Call& c) {
    const Unit& u = c.unit;
    if (!general_school(u) || !not_branch(u) || !c.find(4, 14)) return;
    Figure sum = c.cell(4, 12, 4) + c.cell(4, 13, 4) + c.cell(4, 14, 4);
    // The limits are strict: a town school with exactly 150 pupils in these grades is not counted,
    // one with 149 is.
    if (sum.is_zero() || sum >= Figure::from_whole(town(u) ? 150 : 84)) return;
    c.post(d6, 3, town_or(u, 5, 6), 3, one());
    c.post(d6, 3, 7, 3, one());
}

// The totals row 0015, column by column.
void totals_row(const Call& c, const SourceRow& r) {
    const Unit& u = c.unit;
    // Posts to the boarding form as well when the unit passes general_boarding. Calls come in
    // pairs, a total column and then its town or rural column, except for column 15, which has no
    // such split.
    auto rik = [&](int field, Figure v) {
        for (const char* form : {rik76, rik76i}) {
            if (form == rik76i && !general_boarding(u)) continue;
            c.post(form, 6, 18, field, v);
        }
    };
    Figure classes = r.f(3), pupils = r.f(4), boarders = r.f(5);
    if (d9_institution(u)) pass_osh1_d9_2011(c, c.place, 5, classes);
    if (general_school(u)) {
        // d6_class_bands reads this counter when section 06 is posted, so section 04 has to be
        // processed before section 06 of the same document.
        c.counters().class_ = classes;
        rik(11, classes);
        rik(town_or(u, 3, 7), classes);
        if (!classes.is_zero()) class_bands(c, classes);

        c.counters().pupil = pupils;
        rik(12, pupils);
        rik(town_or(u, 4, 8), pupils);
        pass_osh1_2009(c, rik76, "Pupil", pupils);
        if (boarding_school(u)) pass_osh1_2009(c, rik76i, "Pupil", pupils);
        if (!pupils.is_zero()) pupil_bands_of(c, pupils);

        if (boarding_school(u)) {
            pass_osh1_2009(c, rik76, "Pupil_i", boarders);
            pass_osh1_2009(c, rik76i, "Pupil_i", boarders);
            rik(13, boarders);
            rik(town_or(u, 5, 9), boarders);
        }
        rik(14, r.f(6));
        rik(town_or(u, 6, 10), r.f(6));
        rik(15, r.f(7));
    } else {
        c.counters().pupil_d9 = pupils;
        pass_osh1_2009(c, rik76, "Pupil", pupils);
        if (boarding_school(u) && host_test(u)) {
            // Pupils less boarders, the same difference that the grade rows post to Д-9 s03 row
            // 12.
            Figure d = pupils - boarders;
            c.post(d9, 2, 13, 3, d);
            c.post(d9, 2, 13, 4, rural_part(u, d));
        }
    }
}

// The form is taken from the target, so one routine can serve both 76-РИК and the boarding copy
// requested with rii().
void count_ovz(const Call& c, const SourceRow&, int, Figure v, const Target& t) { pass_osh1_2009(c, t.form, "OVZ", v); }
void count_invalid(const Call& c, const SourceRow&, int, Figure v, const Target& t) {
    pass_osh1_2009(c, t.form, "Invalid", v);
}
bool not_general(const Unit& u) { return !general_school(u); }
bool general_not_host02(const Unit& u) { return general_school(u) && u.pr_host != "02"; }
bool general_branch(const Unit& u) { return general_school(u) && branch(u); }

// Rows 0016 … 0031.
const std::vector<Rule>& single_rows() {
    const ColRule both = cols(5, 3, 4), both_branch = cols(8, 6, 7);
    // Built on the first call and reused for later units, so anything that depends on a unit must
    // sit in a test or column function. Several rules may match one row: row 0020 goes to row 24
    // together with row 0022, and through row_plus(6) also to its own row 26.
    static const std::vector<Rule> r{
        on(4, 16, 16, 3, nullptr,
           {to(rik76, 13, row_at(1), both, &presence_of).rii(), to(rik76, 13, row_at(2), both).rii()}),
        on(4, 16, 16, 4, nullptr, {to(rik76, 13, row_at(3), both).rii()}),
        on(4, 16, 16, 4, &not_general, {to(d9, 2, row_at(11), col(3)), to(d9, 2, row_at(11), col(4), &rural)}),
        on(4, 17, 17, 3, &general_school, {to(rik76, 2, row_at(18), both).rii()}),
        on(4, 17, 17, 3, &general_branch, {to(rik76, 2, row_at(18), both_branch).rii()}),
        on(4, 19, 19, 3, &host_test, {to(d9, 2, row_at(13), col(5))}),
        on(4, 20, 20, 3, nullptr, {to(rik76, 2, row_at(24), col(3)).rii()}),
        on(4, 22, 22, 3, nullptr, {to(rik76, 2, row_at(24), col(3)).rii()}),
        on(4, 21, 21, 3, nullptr, {to(rik76, 2, row_at(25), col(3)).rii()}),
        on(4, 23, 23, 3, nullptr, {to(rik76, 2, row_at(25), col(3)).rii()}),
        on(4, 20, 25, 3, nullptr, {to(rik76, 2, row_plus(6), col(3)).rii()}),
        on(4, 26, 26, 3, &general_school, {to(rik76, 6, row_at(19), col(3)).rii()}),
        on(4, 27, 27, 3, &general_school, {to(rik76, 2, row_at(23), both).rii()}),
        on(4, 27, 27, 3, &general_branch, {to(rik76, 2, row_at(23), both_branch).rii()}),
        on(4, 27, 27, 3, nullptr, {routine(&count_ovz, rik76).rii()}),
        on(4, 28, 28, 3, &general_not_host02, {to(rik76, 2, row_at(32), col(3)).rii()}),
        on(4, 28, 28, 3, nullptr, {routine(&count_invalid, rik76).rii()}),
        on(4, 29, 29, 3, nullptr, {to(rik76, 2, row_at(33), col(3)).rii()}),
        on(4, 30, 30, 3, nullptr, {to(d9, 2, row_at(23), col(3))}),
        on(4, 31, 31, 3, nullptr, {to(d9, 2, row_at(24), col(3))}),
    };
    return r;
}

// The kind column of 76-РИК s06 r20 (pupils of rows 0001 … 0006 by kind of school).
int kind_col_r20(const Unit& u) {
    if (u.pr_school == "01") return town_or(u, 5, 8);
    if (u.pr_school == "02") return town_or(u, 4, 7);
    return town_or(u, 3, 6);
}

}  // namespace

// Walks the fields of one grade row and posts each to its own row t and to the subtotal row u_row.
// For a general school in a town, the classes of source row 0007 go to rows 8 and 13, in columns
// 11 and 3.
void trans_osh1_svod_04_row(const Call& c, const SourceRow& row, int t, int d, int u_row) {
    const Unit& u = c.unit;
    const bool school = general_school(u);
    auto rik = [&](int field_total, int field_place, Figure v) {
        for (const char* form : {rik76, rik76i}) {
            if (form == rik76i && !boarding_school(u)) continue;
            for (int r : {u_row, t}) {
                c.post(form, 6, r, field_total, v);
                // A field_place of 0 means the figure has no town or rural column, as for field 7.
                if (field_place) c.post(form, 6, r, field_place, v);
            }
        }
    };
    // Read before the loop because field 5 needs the pupils of the whole row to work out those who
    // are not boarders.
    Figure pupils = row.f(4);
    const int cols = c.source_cols(4);
    for (int f = 3; f < 3 + cols; ++f) {
        Figure v = row.f(f);
        switch (f) {
            case 3:
                if (school) rik(11, town_or(u, 3, 7), v);
                break;
            case 4:
                if (school) {
                    rik(12, town_or(u, 4, 8), v);
                    if ((u.type_of_unit == "01" || u.type_of_unit == "02") && t >= 1 && t <= 6) {
                        c.post(rik76, 6, 20, kind_col_r20(u), v);
                        if (boarding_school(u)) c.post(rik76i, 6, 20, kind_col_r20(u), v);
                    }
                } else {
                    post_d9_kind_rows(c, d, v);
                }
                break;
            case 5:
                // The listed kinds are tested first, so the host test decides only for a boarding
                // school outside them; that one posts its non-boarders to Д-9 instead of its
                // boarders to 76-РИК.
                if (boarding_school(u) && school_kind_listed(u))
                    rik(13, town_or(u, 5, 9), v);
                else if (boarding_school(u) && host_test(u))
                    c.post(d9, 3, 12, d, pupils - v);
                break;
            case 6:
                if (school) rik(14, town_or(u, 6, 10), v);
                break;
            case 7:
                if (school) rik(15, 0, v);
                break;
            default: break;
        }
    }
}

void trans_osh1_svod_04(const Call& c) {
    for (const SourceRow& r : c.rows) {
        if (r.row >= 1 && r.row <= 14) {
            const GradeRow& g = grade_rows[r.row - 1];
            trans_osh1_svod_04_row(c, r, g.t, g.d, g.u);
            // Run on row 0014 because it adds up rows 0012 to 0014, and so that the school is
            // counted once.
            if (r.row == 14) small_upper_grades(c);
        } else if (r.row == 15) {
            totals_row(c, r);
        }
    }
    // These rules cover rows 0016 to 0031 only, so nothing handled in the loop above is posted
    // again.
    post_rules(c, single_rows());
}

}  // namespace tesk::transfer
