// ОШ-1 sections 09 to 12 and 14: the posting maps into 76-РИК, 76-РИК (интернаты) and Д-9.
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

// Section 10 into 76-РИК s09: odd rows r to (r + 1) / 2, even rows to r / 2 + 3.
int s09_row(const Call&, int r, int* out) {
    out[0] = r % 2 ? (r + 1) / 2 : r / 2 + 3;
    return 1;
}

// Section 14 into 76-РИК s12: col_03 and col_04 into row 2r - 1, col_05 and
// col_06 into row 2r, except on the section's last row, where they share row 2r - 1.
int s12_row(const Call& c, int r, int field) {
    if (field <= 4 || r == c.run.dirs().rows(c.source_form, 14)) return 2 * r - 1;
    return 2 * r;
}
int s12_row_03_04(const Call& c, int r, int* out) {
    out[0] = s12_row(c, r, 3);
    return 1;
}
int s12_row_05_06(const Call& c, int r, int* out) {
    out[0] = s12_row(c, r, 5);
    return 1;
}

const std::vector<Rule>& sections_10_14() {
    const RowRule odd = rows_by(&s12_row_03_04), even = rows_by(&s12_row_05_06);
    static const std::vector<Rule> r{
        on(10, 0, 0, 3, nullptr, {to(rik76, 9, rows_by(&s09_row), col(3)).rii()}),
        on(11, 0, 0, 3, nullptr, {to(rik76, 10, same_row, col(3)).rii()}),
        on(12, 0, 0, 3, nullptr, {to(rik76, 11, same_row, col(3)).rii()}),
        on(14, 0, 0, 3, nullptr, {to(rik76, 12, odd, cols(7, 3, 5)).rii()}),
        on(14, 0, 0, 4, nullptr, {to(rik76, 12, odd, cols(8, 4, 6)).rii()}),
        on(14, 0, 0, 5, nullptr, {to(rik76, 12, even, cols(7, 3, 5)).rii()}),
        on(14, 0, 0, 6, nullptr, {to(rik76, 12, even, cols(8, 4, 6)).rii()}),
    };
    return r;
}

}  // namespace

// Section 09: only the first stored row, and only for a Д-9 institution.
void trans_osh1_svod_09(const Call& c) {
    if (c.rows.empty() || !d9_institution(c.unit)) return;
    pass_osh1_d9_2011(c, c.place, 17, c.rows.front().f(3));
}

void trans_osh1_svod_10(const Call& c) { post_rules(c, sections_10_14()); }
void trans_osh1_svod_11(const Call& c) { post_rules(c, sections_10_14()); }
void trans_osh1_svod_12(const Call& c) { post_rules(c, sections_10_14()); }
void trans_osh1_svod_14(const Call& c) { post_rules(c, sections_10_14()); }

}  // namespace tesk::transfer
