// Д-6: the form-level formulas, and the checks of pupils against schools by size group.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "check/engine.h"
#include "forms/form_level_list.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

using namespace check;

namespace {

const std::string d6_code = "d6    ";

// Pupils a school of figure column j of sections 03 and 04 has: lower and
// upper bound. The last band of each block is open above: its bound is
// `open_top` pupils a school, which its values text leaves out; with no
// school in the column its pupils still have to be 0. Columns 1, 13 and 21
// are totals and are not checked. The band of column 28 starts at 880, which
// column 27 ends with.
struct Band {
    int lower = 0;
    std::optional<int> upper;  // none: open above
    bool checked = true;
};

constexpr std::int64_t open_top = 9'999'999'999;

// s <= n × k, without overflowing where n × k lies beyond every figure.
bool at_most_times(Figure s, Figure n, std::int64_t k) {
    const std::int64_t h = n.hundredths();
    if (h > std::numeric_limits<std::int64_t>::max() / k) return true;
    if (h < std::numeric_limits<std::int64_t>::min() / k) return false;
    return s <= n * k;
}

Band band_of(int j) {
    static const std::array<Band, 31> bands{{
        {0, 0, false}, {0, 10},     {11, 14},   {15, 20},    {21, 29},   {30, 40},    {41, 60},  {61, 100},
        {101, 120},    {121, 180},  {181, 280}, {281, {}},   {0, 0, false}, {0, 40},   {41, 100}, {101, 200},
        {201, 280},    {281, 400},  {401, 640}, {641, {}},   {0, 0, false}, {0, 100},  {101, 200}, {201, 280},
        {281, 400},    {401, 640},  {641, 880}, {880, 1120}, {1121, 1360}, {1361, 1600}, {1601, {}},
    }};
    return bands[static_cast<std::size_t>(j - 1)];
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string last_two(const std::string& row_code) {
    return row_code.size() >= 2 ? row_code.substr(row_code.size() - 2) : row_code;
}

// "Форма № Д-6 (государственные) Раздел 03 строка 02 графа 07"
std::string cell_name(const std::string& owner, const std::string& razdel, const std::string& row, int field) {
    return "Форма № Д-6 (" + owner + ") Раздел " + razdel + " строка " + row + " графа " + two_digits(field);
}

// Schools (section 03) and pupils (section 04) of a column are both zero or
// both above zero, row by row; only when both sections are stored.
void present_together(const Database& db, const Context& ctx, const std::string& owner,
                      std::vector<ProtocolRow>& out) {
    auto schools = Load_razdel1(db, ctx, d6_code, ctx.current_type_of_place, "03");
    auto pupils = Load_razdel1(db, ctx, d6_code, ctx.current_type_of_place, "04");
    if (schools.empty() || pupils.empty()) return;
    int cols = Get_count_of_col_on_razdel(db, d6_code, "04");
    for (std::size_t k = 0; k < pupils.size(); ++k) {
        const AllformsRow& p = pupils[k];
        // A section 03 shorter than section 04 (damaged data) pairs its missing rows with zeros.
        const AllformsRow* s = k < schools.size() ? &schools[k] : nullptr;
        const std::string school_row = last_two(s ? s->num_of_row : p.num_of_row);
        for (int i = 1; i <= cols; ++i) {
            Figure n = s ? s->figure(i) : Figure(), pupils_of = p.figure(i);
            Figure zero;
            if ((n.is_zero() && pupils_of.is_zero()) || (n > zero && pupils_of > zero)) continue;
            out.push_back({cell_name(owner, "03", school_row, i + 2) + "\n учащ. кол-во ОУ " +
                               cell_name(owner, "04", last_two(p.num_of_row), i + 2),
                           value_text(pupils_of) + " учащ. кол-во ОУ " + value_text(n)});
        }
    }
}

// The rows of a section queried whole, k-th row to k-th place; zeros when nothing is stored.
Grid query_grid(const std::vector<AllformsRow>& rows, int zero_rows, int zero_cols) {
    if (rows.empty()) return Grid(zero_rows, zero_cols);
    Grid g(static_cast<int>(rows.size()), allforms_figure_columns);
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (int j = 1; j <= allforms_figure_columns; ++j) g.at(static_cast<int>(k) + 1, j) = rows[k].figure(j);
    return g;
}

// Pupils of a column lie between the schools of the column times the bounds
// of its size group.
void pupils_by_size(const Database& db, const Context& ctx, const std::string& owner, std::vector<ProtocolRow>& out) {
    auto stored03 = Load_razdel1(db, ctx, d6_code, ctx.current_type_of_place, "03");
    std::vector<AllformsRow> first_rows;
    for (AllformsRow& r : stored03)
        if (r.num_of_row < "0004") first_rows.push_back(std::move(r));
    int rows03 = Get_count_of_str_on_razdel(db, d6_code, "03"), cols03 = Get_count_of_col_on_razdel(db, d6_code, "03");
    int rows04 = Get_count_of_str_on_razdel(db, d6_code, "04"), cols04 = Get_count_of_col_on_razdel(db, d6_code, "04");
    Grid schools = query_grid(first_rows, rows03 - 4, cols03);
    Grid pupils = query_grid(Load_razdel1(db, ctx, d6_code, ctx.current_type_of_place, "04"), rows04, cols04);
    // Columns past the 31 of the size groups have no band and are not checked.
    for (int i = 1; i <= rows04; ++i)
        for (int j = 1; j <= std::min(cols04, 31); ++j) {
            Band b = band_of(j);
            if (!b.checked) continue;
            Figure n = schools.get(i, j), s = pupils.get(i, j);
            Figure low = n * b.lower;
            if (low <= s && at_most_times(s, n, b.upper ? std::int64_t{*b.upper} : open_top)) continue;
            std::string text = value_text(low) + "<=" + value_text(s);
            if (b.upper) text += "<=" + value_text(n * *b.upper);
            out.push_back({cell_name(owner, "03", two_digits(i), j + 2) +
                               "\n По численности учащихся школа показана не в той графе \n" +
                               cell_name(owner, "04", two_digits(i), j + 2),
                           text});
        }
}

std::vector<ProtocolRow> schools_and_pupils(const Database& db, const Context& ctx) {
    const std::string owner = Get_name_of_object(db, "list_pr_owner", "0" + ctx.current_type_of_place);
    std::vector<ProtocolRow> out;
    present_together(db, ctx, owner, out);
    pupils_by_size(db, ctx, owner, out);
    return out;
}

}  // namespace

// Section 3 rows 1–3 (schools of the three kinds) against section 1 row 6 and
// section 2 row 13; then every cell of sections 3 and 4 by the size groups.
std::vector<FormLevelDef> d6_form_level() {
    FormLevelDef d;
    d.forms = {d6_code};
    d.width = 250;
    d.reads = {{1, ""}, {2, ""}, {3, ""}};
    d.table = {
        cmp("1", "", "s03 r01 c03 = s01 r06 c06"),
        cmp("2", "", "s03 r02 c03 = s01 r06 c10"),
        cmp("3", "", "s03 r03 c03 = s01 r06 c14"),
        cmp("4", "", "s03 r01 c15 = s02 r13 c03"),
        cmp("5", "", "s03 r02 c15 = s02 r13 c04"),
        cmp("6", "", "s03 r03 c15 = s02 r13 c05"),
        cmp("7", "", "s03 r01 c23 = s02 r13 c06"),
        cmp("8", "", "s03 r02 c23 = s02 r13 c07"),
        cmp("9", "", "s03 r03 c23 = s02 r13 c08"),
    };
    d.unnumbered = schools_and_pupils;
    return {d};
}

}  // namespace tesk
