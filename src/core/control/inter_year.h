// The year comparison: every figure of the current document beside the previous year's.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "proc/context.h"

namespace tesk {

// The width of the comparison's texts.
inline constexpr std::size_t inter_year_width = 130;

// One flagged figure.
struct YearRow {
    std::string cmust;  // the previous year's cell, LF, the current year's cell
    std::string cis;    // the previous value, LF, the current value, LF, the change in per cent
    Figure ndelta;      // the absolute difference
};

struct YearComparison {
    Result status;  // a database failure; nothing else fails
    bool correction_ok = true;
    std::vector<YearRow> cRep_of_cor;  // largest change first, or the single no-error row
};

// The change of a flagged figure as the protocol writes it: (C − P) × 100 / P
// rounded to a whole number with "%", or the sign of an undefined change when P is 0.
std::string change_text(Figure previous, Figure current);
// What stands for the change of a figure whose previous value is 0.
inline constexpr const char* no_previous_value = "Ґ";

// Compares the current document (place "1", whatever the current place) with
// the same document of the previous reporting year in `prev_db` (nothing, or a
// database without it, compares nothing). A figure is flagged when it moved by
// more than half of its previous value; for Д-13 four figures of section 2 must
// also equal the previous year's totals of section 1. Writes nothing; sets the
// current section to "00".
YearComparison inter_year(const Database& db, const Database* prev_db, Context& ctx);

}  // namespace tesk
