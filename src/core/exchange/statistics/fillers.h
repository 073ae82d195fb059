// The fillers of the exchange tables danmin (76-РИК) and danmind4 (Д-4) from gathered cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "db/database.h"
#include "exchange/statistics/gather.h"

namespace tesk {

// Each appends one row per gathered row it takes, in the order of the rows, in
// the caller's transaction; section and row codes become numbers. Throws DbError.
void gos2000_76(const Database& db, const Gathered& rows);       // every row, shk 1, zn1–zn18 = col_03–col_20
void gos2000_76_add(const Database& db, const Gathered& rows);   // section 01 rows 1–16, shk 2, col_04, col_06, col_08
void gos2000_76i(const Database& db, const Gathered& rows);      // every row, shk 3, zn1–zn13 = col_03–col_15
void gos2000_76i_add(const Database& db, const Gathered& rows);  // shk 5: section 01 rows 17, 18, 20, 21, 27; section 05 rows 1–21
void gos2000_d4(const Database& db, const Gathered& rows);       // priz 1, ministry 13240, zn1–zn8 = col_03–col_10
void gos2000_d4i(const Database& db, const Gathered& rows);      // priz 2, ministry 13143

// Empties danmin (in the caller's transaction).
void empty_danmin(const Database& db);

// One row of danmin, read back in the table's order.
struct DanminRow {
    std::int64_t kobl = 0, kawt = 0, kmin = 0, shk = 0, raz = 0, knp = 0;
    std::array<std::optional<Figure>, 18> zn{};  // zn1 … zn18; empty where the filler named none
    Figure figure(int n) const { return zn[static_cast<std::size_t>(n - 1)].value_or(Figure()); }
};
std::vector<DanminRow> load_danmin(const Database& db);

}  // namespace tesk
