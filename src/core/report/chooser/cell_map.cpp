/*
 * Interprets printout maps: it works out which source figure or fixed mark goes to which cell of
 * which document. The lines of a map are built by rows or whole_section and refined by chained
 * setters. One template, walk, holds the row and column arithmetic for both plan_cells, which
 * fills cells from loaded sections, and claimed_cells, which records only where each cell comes
 * from. Cells are keyed by document, table, row and column, so a later line replaces what an
 * earlier one put in the same place.
 */
#include "report/chooser/cell_map.h"

#include <algorithm>
#include <set>

#include "proc/codes.h"
#include "report/sections.h"

namespace tesk {

namespace {

// An empty list matches everything, which is what lets a CellSet or a Mark leave out its rows to
// mean the whole line.
bool among(const std::vector<int>& v, int x) { return v.empty() || std::find(v.begin(), v.end(), x) != v.end(); }

bool any_holds(const std::vector<CellSet>& sets, int r, int c) {
    for (const CellSet& s : sets)
        if (s.holds(r, c)) return true;
    return false;
}

// Walks the cells of one line: for each source cell it writes, `figure`
// (document row and column, source row and column); for each mark, `mark`.
template <class OnFigure, class OnMark>
void walk(const MapLine& l, int count_of_str, int count_of_col, OnFigure&& figure, OnMark&& mark) {
    // A last of 0 means the directory's row count; if that is 0 as well, a line starting at row 1
    // visits nothing.
    const int last = l.last ? l.last : count_of_str;
    // The lower bound of 1 on the step keeps the loop moving if a line has a step of 0.
    for (int r = l.first; r <= last; r += std::max(l.step, 1)) {
        // Ends the whole line, so rows past the section's size get no marks either. The column
        // test below ends only the current run.
        if (l.within_section && r > count_of_str) break;
        // The spacing multiplies the distance in source rows, not the number of steps. With first
        // 3, row_shift 2 and row_spacing 2, source row 3 goes to 5 and row 4 to 7; with a step of
        // 2 the next row read is 5 and goes to 9.
        const int row = l.first + l.row_shift + (r - l.first) * l.row_spacing;
        for (const ColumnRun& run : l.columns) {
            const int last_col = run.last ? run.last : count_of_col;
            for (int c = run.first; c <= last_col; ++c) {
                if (l.within_section && c > count_of_col) break;
                if (any_holds(l.skip, r, c)) continue;
                figure(row, run.to + (c - run.first), r, c);
            }
        }
        // Marks come after the figures of the row, so a mark wins over a figure in the same cell.
        // Their columns are document columns, and neither the runs nor the skip sets affect them.
        for (const Mark& m : l.marks)
            if (among(m.rows, r))
                for (int col : m.cols) mark(row, col, m.text);
    }
}

}  // namespace

std::string cell_text(Figure f, CellText form) {
    switch (form) {
        case CellText::Whole: return f.whole_text();
        case CellText::TwoDecimals: return f.text2();
        case CellText::Number: return exact_text(f);
    }
    // Reached only by a value outside the enumeration, which is treated as Whole.
    return f.whole_text();
}

// Both lists must match, so a set with rows {3} and no columns covers all of row 3, and one with
// both lists empty covers the whole line.
bool CellSet::holds(int r, int c) const { return among(rows, r) && among(cols, c); }

// Like the other setters, changes the line in place and returns a reference to it for chaining.
// Repeated calls add further sets; a cell is skipped if one of them holds it.
MapLine& MapLine::skipping(std::vector<int> r, std::vector<int> c) {
    skip.push_back({std::move(r), std::move(c)});
    return *this;
}

MapLine& MapLine::decimals(std::vector<int> r, std::vector<int> c) {
    two_decimals.push_back({std::move(r), std::move(c)});
    return *this;
}

MapLine& MapLine::marking(std::vector<int> r, std::vector<int> c, std::string t) {
    marks.push_back({std::move(r), std::move(c), std::move(t)});
    return *this;
}

MapLine& MapLine::as(CellText form) {
    text = form;
    return *this;
}

// Reads first, first + 2 and so on; the document rows keep the same gaps unless the spacing is
// changed.
MapLine& MapLine::every_second() {
    step = 2;
    return *this;
}

MapLine& MapLine::spaced(int n) {
    row_spacing = n;
    return *this;
}

MapLine& MapLine::when_also(int s) {
    only_with = s;
    return *this;
}

MapLine& MapLine::within_today_section() {
    within_section = true;
    return *this;
}

MapLine& MapLine::into_document(int n) {
    document = n;
    return *this;
}

MapLine rows(int section, int table, int first, int last, int row_shift, std::vector<ColumnRun> columns) {
    MapLine l;
    l.section = section;
    l.table = table;
    l.first = first;
    l.last = last;
    l.row_shift = row_shift;
    l.columns = std::move(columns);
    return l;
}

MapLine whole_section(int section, int table, int row_shift, int col_shift) {
    // The zeros leave the last row and last column to the directory's counts. With row_shift 1 and
    // col_shift 2, source cell (2, 3) goes to document cell (3, 5).
    return rows(section, table, 1, 0, row_shift, {{1, 0, 1 + col_shift}});
}

std::vector<int> ChooserPrintout::sections() const {
    std::vector<int> s;
    // Sections named by only_with are included, because plan_cells has to see whether they have
    // rows; a 0 there means no condition and is dropped.
    for (const MapLine& l : lines)
        for (int n : {l.section, l.only_with})
            if (n && std::find(s.begin(), s.end(), n) == s.end()) s.push_back(n);
    return s;
}

Figure LoadedSection::figure(int r, int c) const {
    auto it = rows.find(r);
    if (it == rows.end() || c < 1 || c > static_cast<int>(it->second.size())) return Figure();
    // A column stored beyond the directory's count reads as 0 too; a count of 0 sets no such
    // limit.
    if (count_of_col > 0 && c > count_of_col) return Figure();
    return it->second[static_cast<std::size_t>(c - 1)];
}

// Columns count from 1, so c must be at least 1. Storing column 5 in an empty row makes five
// entries, the first four being default figures.
void LoadedSection::put(int r, int c, Figure f) {
    std::vector<Figure>& row = rows[r];
    if (static_cast<int>(row.size()) < c) row.resize(static_cast<std::size_t>(c));
    row[static_cast<std::size_t>(c - 1)] = f;
}

MapPlan plan_cells(const ChooserPrintout& p, const LoadedSections& sections, bool test_keys) {
    MapPlan plan;
    const bool word = p.program == OfficeProgram::WordProcessor;
    // Finds a section that was loaded, even one with no rows; rows_of below accepts it only if it
    // has some. The choice between the two decides whether an empty section still gets its marks.
    auto stored = [&](int n) -> const LoadedSection* {
        auto it = sections.find(n);
        return it != sections.end() ? &it->second : nullptr;
    };
    auto rows_of = [&](int n) -> const LoadedSection* {
        const LoadedSection* s = stored(n);
        return s && s->has_rows() ? s : nullptr;
    };
    // The documents whose key row is missing are not made.
    std::set<int> left_out;
    std::vector<std::pair<int, int>> missing_keys;
    for (std::size_t i = 0; i < p.documents.size(); ++i) {
        const KeyRow& key = p.documents[i].key;
        // Documents are numbered from 1 to match MapLine::document.
        const int n = static_cast<int>(i + 1);
        const LoadedSection* s = stored(key.section);
        if (test_keys && key.section != 0 && !(s && s->rows.count(key.row))) {
            left_out.insert(n);
            // Documents that share a missing key are all left out, but the key gives only one
            // message.
            if (std::find(missing_keys.begin(), missing_keys.end(), std::pair{key.section, key.row}) ==
                missing_keys.end()) {
                missing_keys.emplace_back(key.section, key.row);
                plan.messages.emplace_back(data_not_found);
            }
        } else {
            plan.documents.push_back(n);
        }
    }
    // Stands in for a section that was not loaded at all. Its counts are 0, so only lines with an
    // explicit last row still visit rows and report them missing.
    static const LoadedSection none;
    std::set<std::pair<int, int>> missing;
    for (const MapLine& l : p.lines) {
        if (left_out.count(l.document)) continue;
        const LoadedSection* s = p.name_missing_rows ? stored(l.section) : rows_of(l.section);
        if (!s && p.name_missing_rows) s = &none;
        // The only_with section must have rows in either mode, even where missing rows are named.
        if (!s || (l.only_with && !rows_of(l.only_with))) continue;
        walk(
            l, s->count_of_str, s->count_of_col,
            [&](int row, int col, int r, int c) {
                // Called for each column of the row; the set keeps one entry and also gives the
                // sorted order of missing_rows. Marks of such a row are still written, since they
                // come through the other callback.
                if (p.name_missing_rows && !s->rows.count(r)) {
                    missing.insert({l.section, r});
                    return;
                }
                const Figure f = s->figure(r, c);
                // The two-decimal sets win over the line's own form, Number included. In the
                // spreadsheet program that form passes the figure unrounded, while Whole rounds it
                // first: 12.5 becomes 13.
                const CellText form = any_holds(l.two_decimals, r, c) ? CellText::TwoDecimals : l.text;
                // The number form hands the figure over as a number to either
                // program; the other forms are texts of the program's in the
                // word processor.
                office::Cell cell = form == CellText::Number ? office::Cell::of(f)
                                    : word                   ? office::Cell::of(cell_text(f, form))
                                    : form == CellText::Whole ? office::Cell::of(Figure::from_whole(f.rounded()))
                                                              : office::Cell::of(f);
                plan.cells[{l.document, l.table, row, col}] = std::move(cell);
            },
            [&](int row, int col, const std::string& mark) {
                plan.cells[{l.document, l.table, row, col}] = office::Cell::of(mark);
            });
    }
    plan.missing_rows.assign(missing.begin(), missing.end());
    return plan;
}

std::map<CellAt, office::Cell> map_cells(const ChooserPrintout& p, const LoadedSections& sections) {
    // Relies on the default test_keys, so documents without their key row contribute no cells.
    return plan_cells(p, sections).cells;
}

std::string missing_rows_note(const std::vector<std::pair<int, int>>& rows) {
    std::string s = data_not_found;
    int section = -1;
    // A heading starts when the section differs from the previous pair, so the pairs must come
    // grouped by section, as plan_cells returns them.
    for (const auto& [n, r] : rows) {
        if (n != section) {
            s += std::string(section < 0 ? " " : ". ") + "Раздел " + Get_razdel_str(n) + ": строки ";
            section = n;
        } else {
            s += ", ";
        }
        s += Get_row_str(r);
    }
    return s + ".";
}

std::map<CellAt, ClaimedCell> claimed_cells(const ChooserPrintout& p, const std::map<int, std::pair<int, int>>& sizes) {
    std::map<CellAt, ClaimedCell> cells;
    for (const MapLine& l : p.lines) {
        // A section without a known size counts as 0 by 0: lines and runs with explicit ends still
        // claim their cells, open-ended ones starting at 1 claim none. Key rows and only_with are
        // not consulted, since the result must not depend on stored data.
        auto it = sizes.find(l.section);
        const int count_of_str = it == sizes.end() ? 0 : it->second.first;
        const int count_of_col = it == sizes.end() ? 0 : it->second.second;
        walk(
            l, count_of_str, count_of_col,
            [&](int row, int col, int r, int c) { cells[{l.document, l.table, row, col}] = {l.section, r, c, {}}; },
            [&](int row, int col, const std::string& mark) {
                cells[{l.document, l.table, row, col}] = {l.section, 0, 0, mark};
            });
    }
    return cells;
}

}  // namespace tesk
