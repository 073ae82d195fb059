// Posting maps as data: which source cells go to which target cells, under which test, and their evaluator.
#pragma once

#include <initializer_list>
#include <vector>

#include "transfer/district.h"

namespace tesk::transfer {

// A map is a list of rules written the way the posting tables read:
//
//   on(section, first row, last row, field, test, {targets})
//
// takes field col_<field> of every source row of the section from the first
// row to the last (0, 0: every row; field 0: every figure column of the
// source section, the column loop) of an institution that passes the test
// (nullptr: every institution), and adds it to every target. A target names
// the form, the section, the target rows, the target columns and the value
// posted; ".rii()" repeats it into 76-РИК (интернаты) for a general boarding
// school. Each cell a target names receives the value once.

using Test = bool (*)(const Unit&);
// The value posted, from the source figure v of the field.
using ValueFn = Figure (*)(const Call&, const SourceRow&, int field, Figure v);

// Target rows.
struct RowRule {
    enum class Kind : unsigned char { Same, Fixed, Offset, TownRural, Fn };
    Kind kind = Kind::Same;
    int a = 0, b = 0;
    // Fn: writes up to four rows into `out`, returns their count; a row 0 is a
    // row that the institution's codes do not name (a posting that finds no cell).
    int (*fn)(const Call&, int src_row, int* out) = nullptr;
};
inline constexpr RowRule same_row{};
inline constexpr RowRule row_at(int r) { return {RowRule::Kind::Fixed, r, 0, nullptr}; }
inline constexpr RowRule row_plus(int k) { return {RowRule::Kind::Offset, k, 0, nullptr}; }
inline constexpr RowRule row_town_rural(int town_row, int rural_row) {
    return {RowRule::Kind::TownRural, town_row, rural_row, nullptr};
}
inline constexpr RowRule rows_by(int (*fn)(const Call&, int, int*)) { return {RowRule::Kind::Fn, 0, 0, fn}; }

// Target columns, as field numbers (3 is col_03).
struct ColRule {
    enum class Kind : unsigned char { Same, Fixed, Offset, OfRow, TownRural, WithTownRural, Fn };
    Kind kind = Kind::Same;
    int a = 0, b = 0, c = 0;
    int (*fn)(const Call&, int src_row, int src_field) = nullptr;  // 0: no column
};
inline constexpr ColRule same_col{};
inline constexpr ColRule col(int f) { return {ColRule::Kind::Fixed, f, 0, 0, nullptr}; }
inline constexpr ColRule col_plus(int k) { return {ColRule::Kind::Offset, k, 0, 0, nullptr}; }
// The field numbered as the source row plus k.
inline constexpr ColRule col_of_row(int k) { return {ColRule::Kind::OfRow, k, 0, 0, nullptr}; }
inline constexpr ColRule col_town_rural(int town_col, int rural_col) {
    return {ColRule::Kind::TownRural, town_col, rural_col, 0, nullptr};
}
// The total column and the town or rural column: "c05 and c03/c04".
inline constexpr ColRule cols(int total, int town_col, int rural_col) {
    return {ColRule::Kind::WithTownRural, total, town_col, rural_col, nullptr};
}
inline constexpr ColRule col_by(int (*fn)(const Call&, int, int)) { return {ColRule::Kind::Fn, 0, 0, 0, fn}; }

// Values.
Figure figure(const Call&, const SourceRow&, int, Figure v);
Figure presence_of(const Call&, const SourceRow&, int, Figure v);
Figure rural(const Call& c, const SourceRow&, int, Figure v);
Figure rural_presence(const Call& c, const SourceRow&, int, Figure v);
Figure one_each(const Call&, const SourceRow&, int, Figure);

struct Target {
    const char* form = nullptr;  // six characters
    int section = 0;
    RowRule row{};
    ColRule col{};
    ValueFn value = &figure;
    bool also_76rii = false;
    // A target that is a posting routine of its own (the figure is handed to it).
    void (*routine)(const Call&, const SourceRow&, int field, Figure v, const Target&) = nullptr;
    int arg = 0;  // an argument of the routine

    constexpr Target rii() const {
        Target t = *this;
        t.also_76rii = true;
        return t;
    }
};
inline Target to(const char* form, int section, RowRule row, ColRule col, ValueFn value = &figure) {
    return Target{form, section, row, col, value, false, nullptr, 0};
}
// A routine called with the figure, the target's form and an argument.
inline Target routine(void (*fn)(const Call&, const SourceRow&, int, Figure, const Target&), const char* form = nullptr,
                      int arg = 0) {
    Target t;
    t.form = form;
    t.routine = fn;
    t.arg = arg;
    return t;
}

struct Rule {
    int section = 0;
    int first_row = 0, last_row = 0;  // 0, 0: every row
    int field = 0;                    // 0: every figure column of the section
    Test when = nullptr;
    std::vector<Target> to;
};
inline Rule on(int section, int first_row, int last_row, int field, Test when, std::initializer_list<Target> to) {
    return Rule{section, first_row, last_row, field, when, std::vector<Target>(to)};
}

// Posts every row of the call by the rules, in the order of the rows and then of the rules.
void post_rules(const Call& call, const std::vector<Rule>& rules);
// Posts one figure of a source row to one target.
void post_target(const Call& call, const SourceRow& row, int field, Figure v, const Target& t);

// Row compaction: every figure of the source section into the total section,
// same row and column; the listed rows also, in their order of arrival, into
// rows 1, 2, … of the per-kind section (kind_section 0: none).
void compact_rows(const Call& c, int source_section, std::string_view form, int total_section, int kind_section,
                  std::initializer_list<int> listed);

inline constexpr const char* rik76 = "76rik ";
inline constexpr const char* rik76i = "76rii ";

}  // namespace tesk::transfer
