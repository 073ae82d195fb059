// ОШ-1 sections 05 to 08: the posting maps into 76-РИК, 76-РИК (интернаты), 76-РИК (филиалы), Д-6 and Д-9.
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* d9 = "d9    ";
constexpr const char* d6 = "d6    ";
constexpr const char* rik76f = "76rikf";

bool not_general(const Unit& u) { return !general_school(u); }
bool not_boarding(const Unit& u) { return !boarding_school(u); }
bool in_place_02(const Unit& u) { return u.pr_place == "02"; }
bool small_school(const Unit& u) { return u.pr_school == "03" && u.type_of_unit != "04"; }

// Rows 0012 … 0019 of section 05 (col_03), which a school passing the host test adds once more to row 0021.
Figure rows_12_19(const Call& c, const SourceRow&, int, Figure) {
    Figure s;
    for (int r = 12; r <= 19; ++r) s += c.cell(5, r, 3);
    return s;
}

// Section 05: the rows other than 0021 go, field by field, into the same row
// of 76-РИК s07 (a general school, with its boarding copy) or of Д-9 s05 (any other).
std::vector<Rule> section_05_into(const char* form, int section, Test when, bool boarding_copy) {
    auto t = [&](ColRule cl) {
        Target x = to(form, section, same_row, cl);
        return boarding_copy ? x.rii() : x;
    };
    std::vector<Rule> r;
    for (auto [first, last] : {std::pair{1, 20}, std::pair{22, 9999}}) {
        r.push_back(on(5, first, last, 3, when, {t(cols(7, 3, 5))}));
        r.push_back(on(5, first, last, 4, when, {t(cols(8, 4, 6))}));
        for (int f = 5; f <= 9; ++f) r.push_back(on(5, first, last, f, when, {t(col(f + 4))}));
    }
    return r;
}

const std::vector<Rule>& section_05() {
    static const std::vector<Rule> r = [] {
        std::vector<Rule> v = section_05_into(rik76, 7, &general_school, true);
        std::vector<Rule> d = section_05_into(d9, 5, &not_general, false);
        v.insert(v.end(), d.begin(), d.end());
        v.push_back(on(5, 21, 21, 3, nullptr, {to(rik76, 7, same_row, col(3)).rii()}));
        v.push_back(on(5, 21, 21, 3, &host_test, {to(rik76, 7, same_row, col(3), &rows_12_19)}));
        return v;
    }();
    return r;
}

// Д-6 s01 class bands of a small school (pr_school "03"): the band row by its
// number of classes n, the column group by the figure v of s06 r01.
void d6_class_bands(const Call& c, const SourceRow&, int, Figure v, const Target&) {
    const Unit& u = c.unit;
    std::int64_t n = c.counters().class_.rounded(), x = v.rounded();
    int band = n >= 5 ? 5 : n >= 1 ? static_cast<int>(n) : 0;
    int group = x >= 3 ? 3 : x >= 1 ? static_cast<int>(x) : 0;
    if (band && group)
        for (int r : {band, 6}) {
            c.post(d6, 1, r, 10 + group, one());
            c.post(d6, 1, r, 14, one());
            c.post(d6, 1, r, town_or(u, 2 + group, 6 + group), one());
            c.post(d6, 1, r, town_or(u, 6, 10), one());
        }
    int row = x >= 10 ? 9 : x >= 8 ? 8 : x >= 5 ? 7 : 0;
    if (row) c.post(d6, 1, row, 3, one());
}

// The Д-9 count of a figure at the field the target names.
void d9_count(const Call& c, const SourceRow&, int, Figure v, const Target& t) {
    pass_osh1_d9_2011(c, c.place, t.arg, v);
}

const std::vector<Rule>& section_06() {
    static const std::vector<Rule> r{
        on(6, 1, 1, 3, nullptr, {to(rik76, 1, row_at(30), cols(7, 3, 5)).rii()}),
        on(6, 1, 1, 3, &d9_institution, {routine(&d9_count, nullptr, 7)}),
        on(6, 1, 1, 3, &branch, {to(rik76f, 1, row_at(30), cols(7, 3, 5))}),
        on(6, 1, 1, 3, &small_school, {routine(&d6_class_bands)}),
        on(6, 2, 10, 3, nullptr, {to(d9, 4, row_plus(-1), col(22))}),
        on(6, 2, 2, 3, &in_place_02, {to(d9, 4, row_at(10), col(22))}),
        on(6, 11, 11, 3, &d9_institution, {routine(&d9_count, nullptr, 9)}),
        on(6, 12, 12, 3, &d9_institution, {routine(&d9_count, nullptr, 11)}),
    };
    return r;
}

// A figure counted (its presence) in a 76-РИК s01 row and summed in a s02 row,
// in the columns of a branch or of a school that is not one.
std::vector<Rule> counted_and_summed(int section, int src_row, int field, int row_01, int row_02) {
    return {
        on(section, src_row, src_row, field, &not_branch, {to(rik76, 1, row_at(row_01), cols(5, 3, 4), &presence_of).rii()}),
        on(section, src_row, src_row, field, nullptr, {to(rik76, 2, row_at(row_02), cols(5, 3, 4)).rii()}),
        on(section, src_row, src_row, field, &branch,
           {to(rik76, 1, row_at(row_01), cols(8, 6, 7), &presence_of).rii(),
            to(rik76, 2, row_at(row_02), cols(8, 6, 7)).rii()}),
    };
}

const std::vector<Rule>& section_07() {
    static const std::vector<Rule> r = [] {
        std::vector<Rule> v = counted_and_summed(7, 1, 4, 19, 21);
        std::vector<Rule> w = counted_and_summed(7, 1, 6, 20, 22);
        v.insert(v.end(), w.begin(), w.end());
        return v;
    }();
    return r;
}

const std::vector<Rule>& section_08() {
    static const std::vector<Rule> r = [] {
        std::vector<Rule> v{
            on(8, 1, 1, 3, nullptr, {to(rik76, 13, row_at(6), cols(5, 3, 4)).rii()}),
            on(8, 2, 2, 3, nullptr, {to(rik76, 13, row_at(7), cols(5, 3, 4)).rii()}),
            on(8, 4, 4, 3, nullptr, {to(rik76, 2, row_at(20), cols(5, 3, 4)).rii()}),
            on(8, 4, 4, 3, &branch, {to(rik76, 2, row_at(20), cols(8, 6, 7)).rii()}),
            on(8, 5, 5, 3, &not_boarding, {to(rik76, 13, row_at(4), cols(5, 3, 4))}),
            on(8, 6, 6, 3, &not_boarding, {to(rik76, 13, row_at(5), cols(5, 3, 4))}),
        };
        std::vector<Rule> w = counted_and_summed(8, 3, 3, 18, 19);
        v.insert(v.end(), w.begin(), w.end());
        return v;
    }();
    return r;
}

}  // namespace

void trans_osh1_svod_05(const Call& c) { post_rules(c, section_05()); }
void trans_osh1_svod_06(const Call& c) { post_rules(c, section_06()); }
void trans_osh1_svod_07(const Call& c) { post_rules(c, section_07()); }
void trans_osh1_svod_08(const Call& c) { post_rules(c, section_08()); }

}  // namespace tesk::transfer
