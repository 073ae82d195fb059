/*
 * Lays two years' stored rows of one form side by side and reports the figures that moved too far.
 * inter_year walks the sections, loads both years' rows, pairs them by position and turns each
 * flagged pair into a row, using helpers that word the two cells, the two values and the change.
 * One form gets a further pass that compares chosen cells for equality. A database error ends the
 * run with a failed status; otherwise the rows are sorted by difference, or a single no-error row
 * stands in for them.
 */
#include "control/inter_year.h"

#include <algorithm>
#include <cstdint>

#include "check/engine.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

std::string change_text(Figure previous, Figure current) {
    if (previous.is_zero()) return no_previous_value;
    // (C − P) × 100 / P in whole per cent, rounded half away from zero, exactly
    // (figures are at most 10^15 hundredths, so the products stay in 64 bits).
    std::int64_t num = (current.hundredths() - previous.hundredths()) * 100;
    std::int64_t den = previous.hundredths();
    // The sign moves to the numerator, because the rounding below needs a positive divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const std::int64_t mag = negative ? -num : num;
    // Adding half the divisor before the truncating division rounds halves up: 2.00 to 3.01 gives
    // (10100 * 2 + 200) / 400 = 51, from 50.5.
    const std::int64_t whole = (mag * 2 + den) / (den * 2);
    const long long pct = negative ? -whole : whole;
    return std::to_string(pct) + "%";
}

namespace {

Figure abs_of(Figure f) { return f < Figure() ? -f : f; }

// Whether a figure moved by more than half of its previous value: |P − C| > P × 0.5.
bool flagged(Figure p, Figure c) { return abs_of(p - c) * 2 > p; }

std::string period(const std::string& year) { return "Отчетный период " + year + " Раздел "; }

// The common shape: "Отчетный период 2011 Раздел 4 строка 07 графа 05".
std::string common_half(const AllformsRow& row, int section, int i) {
    return period(row.cur_year) + Get_razdel_str_Exceptions(row.code_of_form, section) + " строка " +
           right_chars(row.num_of_row, 2) + " графа " + Get_col_str(i);
}

// Section 1.1 of 76-РИК, whose figures stand in pairs under one column:
// "Отчетный период 2011 Раздел 1.1 строка 2 графа 04 числитель".
std::string paired_half(const AllformsRow& row, int section, int i) {
    // Two data columns share one printed column: i = 1 and 2 give 3, i = 3 and 4 give 4.
    std::string s = period(row.cur_year) + Get_razdel_str_Exceptions(row.code_of_form, section) + " строка " +
                    std::to_string(Get_row_dig(row.num_of_row)) + " графа " + Get_razdel_str((i + 1) / 2 + 2);
    // Comparing as text works because the row codes are zero-padded to one length; rows outside
    // this range get no suffix.
    if (row.num_of_row >= "0001" && row.num_of_row <= "0016") s += i % 2 == 1 ? " числитель" : " знаменатель";
    return s;
}

std::string values_text(Figure p, Figure c) {
    return check::value_text(p) + "\n" + check::value_text(c) + "\n" + change_text(p, c);
}

YearRow year_row(std::string cmust, Figure p, Figure c) {
    return {cut_chars(cmust, inter_year_width), cut_chars(values_text(p, c), inter_year_width), abs_of(p - c)};
}

}  // namespace

YearComparison inter_year(const Database& db, const Database* prev_db, Context& ctx) {
    YearComparison out;
    // Set before the first read, so it stays "00" in the caller's context even when the run fails.
    ctx.current_raz = "00";
    const std::string form = ctx.current_form;
    auto add = [&](YearRow row) {
        out.correction_ok = false;
        out.cRep_of_cor.push_back(std::move(row));
    };
    try {
        const int count = Get_count_of_razdel(db, form);
        for (int s = 1; s <= count; ++s) {
            const std::string code = Get_razdel_str(s);
            // The trailing blank matters: form codes are compared at six characters, so "76rikf"
            // keeps its section 02.
            if (form == "76rik " && code == "02") continue;
            const bool paired = (form == "76rik " || form == "76rikf") && code == "01";
            auto previous = Load_razdel1_prev_data(prev_db, ctx, form, "1", code);
            if (previous.empty()) continue;
            auto current = Load_razdel1(db, ctx, form, "1", code);
            if (current.empty()) continue;
            const int cols = Get_count_of_col_on_razdel(db, form, code);
            // The k-th row of one year beside the k-th row of the other, whatever their codes.
            const std::size_t rows = std::min(previous.size(), current.size());
            // With 12 rows in one year and 10 in the other, only the first 10 pairs are compared.
            for (std::size_t k = 0; k < rows; ++k) {
                const AllformsRow& pr = previous[k];
                const AllformsRow& cr = current[k];
                for (int i = 1; i <= cols; ++i) {
                    Figure p = pr.figure(i), c = cr.figure(i);
                    if (!flagged(p, c)) continue;
                    // Each half is worded from its own year's row, so the two may name different
                    // years and row codes.
                    std::string where = paired ? paired_half(pr, s, i) + "\n" + paired_half(cr, s, i)
                                               : common_half(pr, s, i) + "\n" + common_half(cr, s, i);
                    add(year_row(std::move(where), p, c));
                }
            }
        }
        if (form == "d13   ") {
            // The four figures of section 2 that carry last year's totals of section 1.
            auto previous = Load_razdel1_prev_data(prev_db, ctx, form, "1", "01");
            auto current = Load_razdel1(db, ctx, form, "1", "02");
            if (!previous.empty() && !current.empty()) {
                const Grid pg = grid_of(previous, 8, 4);
                const Grid cg = grid_of(current, 4, 1);
                // Rows 1 to 4 of section 2 stand against rows 1, 6, 7 and 8 of section 1.
                const int from[] = {1, 6, 7, 8};
                for (int i = 1; i <= 4; ++i) {
                    const int r = from[i - 1];
                    Figure p = pg.get(r, 4), c = cg.get(i, 1);
                    // Any difference counts here, not just one above half of the previous value.
                    if (p == c) continue;
                    // Grid columns 4 and 1 are printed as 06 and 03, two higher than their data
                    // numbers. The years come from the context, since a grid cell carries none.
                    add(year_row(period(previous_year(ctx.current_year)) + "1 строка " + Get_row_str(r).substr(2) +
                                     " графа 06\n" + period(ctx.current_year) + "2 строка " +
                                     Get_row_str(i).substr(2) + " графа 03",
                                 p, c));
                }
            }
        }
    } catch (const DbError& e) {
        // Rows added before the failure stay in the result, unsorted, so the status has to be
        // looked at first.
        out.status = Result::failure(e.what());
        return out;
    }
    if (out.correction_ok) out.cRep_of_cor.push_back({"По всем формулам коррекции", "Ошибок нет", Figure()});
    // Being stable, the sort leaves equal differences in the order they were found: by section,
    // row, then column.
    std::stable_sort(out.cRep_of_cor.begin(), out.cRep_of_cor.end(),
                     [](const YearRow& a, const YearRow& b) { return a.ndelta > b.ndelta; });
    return out;
}

}  // namespace tesk
