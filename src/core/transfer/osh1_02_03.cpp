// ОШ-1 sections 02 and 03: the posting maps into 76-РИК, 76-РИК (интернаты), Д-6 and Д-9.
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* d9 = "d9    ";
constexpr const char* d6 = "d6    ";

void d9_kind_rows(const Call& c, const SourceRow&, int, Figure v, const Target&) { post_d9_kind_rows(c, 16, v); }

// Section 02 (31 rows of one figure): 76-РИК s05 takes, for a general school,
// each source row into its own target row or into a group row and a detail row.
const std::vector<Rule>& section_02() {
    const ColRule both = cols(5, 3, 4);
    static const std::vector<Rule> r{
        on(2, 1, 3, 3, &general_school, {to(rik76, 5, row_at(1), both).rii()}),
        on(2, 4, 4, 3, &general_school, {to(rik76, 5, row_at(1), both).rii(), to(rik76, 5, row_at(2), both).rii()}),
        on(2, 5, 5, 3, &general_school, {to(rik76, 5, row_at(1), both).rii(), to(rik76, 5, row_at(3), both).rii()}),
        on(2, 6, 9, 3, &general_school, {to(rik76, 5, row_at(4), both).rii()}),
        on(2, 10, 10, 3, &general_school, {to(rik76, 5, row_at(4), both).rii(), to(rik76, 5, row_at(5), both).rii()}),
        on(2, 11, 11, 3, &general_school, {to(rik76, 5, row_at(6), both).rii()}),
        on(2, 12, 12, 3, &general_school, {to(rik76, 5, row_at(6), both).rii(), to(rik76, 5, row_at(7), both).rii()}),
        on(2, 13, 13, 3, &general_school, {to(rik76, 5, row_at(6), both).rii(), to(rik76, 5, row_at(8), both).rii()}),
        on(2, 14, 14, 3, &general_school, {to(rik76, 5, row_at(6), both).rii(), to(rik76, 5, row_at(9), both).rii()}),
        on(2, 16, 25, 3, &general_school, {to(rik76, 5, row_plus(-6), both).rii()}),
        on(2, 26, 26, 3, &general_school, {to(rik76, 5, row_at(21), both).rii()}),
        on(2, 27, 27, 3, &general_school, {to(rik76, 5, row_at(22), both).rii()}),
        on(2, 15, 15, 3, nullptr, {to(rik76, 8, row_at(1), col(3)).rii()}),
        on(2, 28, 28, 3, &d9_institution, {routine(&d9_kind_rows)}),
        on(2, 29, 29, 3, &d9_institution, {to(d9, 3, row_at(22), col(16))}),
        on(2, 31, 31, 3, nullptr, {to(d9, 4, row_at(11), col(18))}),
    };
    return r;
}

// The type column group of Д-9 s08: the total field col_05 for a type up to
// "02", otherwise three times the type's number less one (col_08, col_11,
// col_14); the town field two places before the total, the rural one before it.
int type_total(const Unit& u) { return u.type_of_unit > "02" ? 3 * code_number(u.type_of_unit) - 1 : 5; }
int type_total_col(const Call& c, int, int) { return type_total(c.unit); }
int type_place_col(const Call& c, int, int) { return type_total(c.unit) - town_or(c.unit, 2, 1); }

// Section 03 (rows 0001 … 0005, col_03 and col_04).
const std::vector<Rule>& section_03() {
    static const std::vector<Rule> r{
        on(3, 1, 4, 3, &d9_institution,
           {to(d9, 8, same_row, col_by(&type_total_col)), to(d9, 8, same_row, col_by(&type_place_col))}),
        on(3, 1, 5, 4, nullptr, {to(d9, 8, same_row, cols(17, 15, 16))}),
        on(3, 1, 4, 3, &general_school, {to(rik76, 4, same_row, cols(5, 3, 4)).rii()}),
        on(3, 5, 5, 3, &general_school, {to(d6, 2, row_town_rural(14, 15), col(3))}),
    };
    return r;
}

}  // namespace

void trans_osh1_svod_02(const Call& c) { post_rules(c, section_02()); }

void trans_osh1_svod_03(const Call& c) { post_rules(c, section_03()); }

}  // namespace tesk::transfer
