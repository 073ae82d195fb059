#include "report/chooser/text_tables.h"

#include <algorithm>
#include <cmath>

#include "office/text_width.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

using office::CellStyle;

CellStyle text_font(double points, bool bold, CellStyle::Align align) {
    CellStyle s;
    s.font_size = points;
    s.bold = bold;
    s.align = align;
    return s;
}

std::set<int> TableCells::rows() const {
    std::set<int> rows;
    for (const auto& [at, source] : figures) rows.insert(at.first);
    for (const auto& at : marks) rows.insert(at.first);
    return rows;
}

namespace {

using Numbers = std::map<int, std::string>;  // column -> графа

// Whether a head's numbers leave every column of `more` its own number.
bool fits(const Numbers& head, const Numbers& more) {
    for (const auto& [col, number] : more)
        if (auto it = head.find(col); it != head.end() && it->second != number) return false;
    return true;
}

void merge(Numbers& head, const Numbers& more) {
    for (const auto& [col, number] : more) head.emplace(col, number);
}

std::string grafa_of(const std::string& form, const std::pair<int, int>& source) {
    return printed_col_number(form, Get_razdel_str(source.first), source.second);
}

// The rows whose figures come from several source rows.
std::set<int> split_rows(const TableCells& cells) {
    std::map<int, std::set<int>> sources;
    for (const auto& [at, source_row] : cells.source_rows)
        if (cells.figures.count(at)) sources[at.first].insert(source_row);
    std::set<int> rows;
    for (const auto& [row, of] : sources)
        if (of.size() > 1) rows.insert(row);
    return rows;
}

// Rows of one section next to each other in the table whose figures stand
// under the same графы, each row's графы with its marks' where they can be
// told; the rows that take several source rows stand in none.
struct Run {
    int section = 0;
    std::vector<int> rows;
    Numbers figures;  // of all its rows
    std::map<int, Numbers> row_figures, row_numbers;
};

std::vector<Run> runs_of(const std::string& form, const TableCells& cells) {
    const std::set<int> split = split_rows(cells);
    std::map<int, Numbers> by_row;
    std::map<int, int> section_of;  // row -> the section of its first figure
    for (const auto& [at, source] : cells.figures) {
        if (split.count(at.first)) continue;
        by_row[at.first][at.second] = grafa_of(form, source);
        section_of.emplace(at.first, source.first);
    }
    std::vector<Run> runs;
    for (const auto& [row, numbers] : by_row) {
        const int section = section_of.at(row);
        if (runs.empty() || runs.back().section != section || !fits(runs.back().figures, numbers))
            runs.push_back({section, {}, {}, {}, {}});
        merge(runs.back().figures, numbers);
        runs.back().rows.push_back(row);
        runs.back().row_figures[row] = runs.back().row_numbers[row] = numbers;
    }
    for (Run& run : runs) {
        // A mark among figures that all stand at one distance from their
        // source columns stands in place of the source column at that distance.
        std::set<std::pair<int, int>> offsets;  // (section, column - source column)
        for (int row : run.rows)
            for (auto it = cells.figures.lower_bound({row, 0}); it != cells.figures.end() && it->first.first == row; ++it)
                offsets.insert({it->second.first, it->first.second - it->second.second});
        if (offsets.size() != 1) continue;
        const auto [section, offset] = *offsets.begin();
        for (int row : run.rows)
            for (auto it = cells.marks.lower_bound({row, 0}); it != cells.marks.end() && it->first == row; ++it)
                if (it->second - offset >= 1)
                    run.row_numbers[row].emplace(it->second,
                                                 printed_col_number(form, Get_razdel_str(section), it->second - offset));
    }
    return runs;
}

}  // namespace

std::vector<TableHead> plan_heads(const std::string& form, const TableCells& cells) {
    const std::vector<Run> runs = runs_of(form, cells);
    const std::set<int> taken = cells.rows();
    std::vector<TableHead> placed, named;
    auto all_numbers = [](const Run& run) {
        Numbers n;
        for (const auto& [row, numbers] : run.row_numbers) merge(n, numbers);
        return n;
    };
    std::size_t current = 0;  // the head above the run in hand that names no rows
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const int above = run.rows.front() - 1;
        if (above >= 1 && !taken.count(above)) {
            placed.push_back({above, all_numbers(run), {}});
            current = placed.size() - 1;
            continue;
        }
        if (i == 0) {
            placed.push_back({0, all_numbers(run), {}});
            continue;
        }
        // No room for a head right above: each row under the head above it
        // where that fits it, else under a head that names it.
        for (int row : run.rows) {
            const Numbers& figures = run.row_figures.at(row);
            const Numbers& numbers = run.row_numbers.at(row);
            if (fits(placed[current].numbers, figures)) {
                merge(placed[current].numbers, numbers);
                continue;
            }
            auto it = std::find_if(named.begin(), named.end(),
                                   [&](const TableHead& h) { return h.source_row == 0 && fits(h.numbers, figures); });
            if (it == named.end()) it = named.insert(named.end(), TableHead{});
            merge(it->numbers, numbers);
            it->named.push_back(row);
        }
    }
    // A row taking several source rows: a head of its own for the figures of
    // each, in the order of their first columns.
    for (int row : split_rows(cells)) {
        std::vector<TableHead> parts;
        for (auto it = cells.figures.lower_bound({row, 0}); it != cells.figures.end() && it->first.first == row; ++it) {
            const auto source = cells.source_rows.find(it->first);
            const int source_row = source == cells.source_rows.end() ? 0 : source->second;
            auto part = std::find_if(parts.begin(), parts.end(),
                                     [&](const TableHead& h) { return h.source_row == source_row; });
            if (part == parts.end()) part = parts.insert(parts.end(), TableHead{0, {}, {row}, source_row});
            part->numbers[it->first.second] = grafa_of(form, it->second);
        }
        named.insert(named.end(), parts.begin(), parts.end());
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const TableHead& a, const TableHead& b) { return a.named.front() < b.named.front(); });
    if (placed.empty()) return {};
    // The heads that name their rows: in the free rows above the first head,
    // the first of them topmost; what those rows do not hold in lines above the table.
    int free = 0;
    if (placed.front().row > 0)
        while (placed.front().row - free - 1 >= 1 && !taken.count(placed.front().row - free - 1)) ++free;
    const int in_rows = std::min(free, static_cast<int>(named.size()));
    std::vector<TableHead> heads;
    for (std::size_t i = static_cast<std::size_t>(in_rows); i < named.size(); ++i) heads.push_back(named[i]);
    for (int i = 0; i < in_rows; ++i) {
        named[static_cast<std::size_t>(i)].row = placed.front().row - in_rows + i;
        heads.push_back(named[static_cast<std::size_t>(i)]);
    }
    heads.insert(heads.end(), placed.begin(), placed.end());
    std::stable_sort(heads.begin(), heads.end(), [](const TableHead& a, const TableHead& b) { return a.row < b.row; });
    return heads;
}

std::map<int, int> plan_section_lines(const std::string& form, const TableCells& cells) {
    std::map<int, int> first_rows;  // section -> its first row
    for (const auto& [at, source] : cells.figures)
        if (auto it = first_rows.find(source.first); it == first_rows.end() || at.first < it->second)
            first_rows[source.first] = at.first;
    std::map<int, int> lines;
    if (first_rows.size() < 2) return lines;
    const std::vector<TableHead> heads = plan_heads(form, cells);
    std::set<int> taken = cells.rows();
    for (const TableHead& h : heads)
        if (h.row > 0) taken.insert(h.row);
    for (const auto& [section, row] : first_rows) {
        const int first = row;
        int top = first;
        if (std::any_of(heads.begin(), heads.end(),
                        [&](const TableHead& h) { return h.named.empty() && h.row > 0 && h.row == first - 1; }))
            top = first - 1;
        if (top - 1 >= 1 && !taken.count(top - 1)) {
            lines[top - 1] = section;
            taken.insert(top - 1);
        }
    }
    return lines;
}

namespace {

// Widths per point of the text's size, in hundredths of a millimetre: the
// column of the rows' codes holds "№ строки", bold, on one line; a column of
// no figures a графа's number or a cross; the names' column wraps its names
// at no less. Measured in DejaVu Serif, which the office prints the
// documents' default font in where that is missing, and which is wider.
constexpr double code_width_per_point = 250, narrow_width_per_point = 90, name_width_per_point = 400;
// The widest figure, of 13 digits with its hundredths, as a document may
// print it; and an ordinary one, of seven digits, which a figure column of an
// upright page holds at the table's text size (a table whose columns an
// upright page leaves narrower is printed across a landscape page).
constexpr const char* widest_figure = "-1 234 567 890 123,45";
constexpr const char* ordinary_figure = "-1 234 567";
// What a cell takes besides its text: the padding on either side and its lines.
constexpr long cell_sides = 2 * office::table_cell_padding + office::table_cell_lines;
// The names' column takes this many figure columns' shares where the figures have room.
constexpr long name_shares = 4;

long figure_width_at(const char* figure, double points) { return office::text_width(figure, points) + cell_sides; }

struct Layout {
    std::vector<int> widths;  // hundredths of a millimetre
    std::set<int> figure_cols;
    long figure = 0, name = 0;  // the width of a figure column and of the names'
    long name_least = 0;
};

// The columns on a page `width` wide: the codes' and the narrow ones as they
// need, the figures' and the names' sharing the rest, the names giving way
// down to their least width until a figure column holds the widest figure.
Layout layout_of(const MadeTable& t, long width) {
    Layout l;
    const double size = table_text_points(t.cols);
    std::set<int> codes;
    for (const CodeColumn& c : t.codes) codes.insert(c.col);
    for (const auto& [at, source] : t.cells.figures)
        if (!codes.count(at.second) && at.second != t.name_col) l.figure_cols.insert(at.second);
    const long code_width = std::lround(size * code_width_per_point), narrow = std::lround(size * narrow_width_per_point);
    long rest = width;
    for (int c = 1; c <= t.cols; ++c)
        if (codes.count(c))
            rest -= code_width;
        else if (c != t.name_col && !l.figure_cols.count(c))
            rest -= narrow;
    rest = std::max(rest, 0L);
    const long n = static_cast<long>(l.figure_cols.size());
    const long need = figure_width_at(widest_figure, size);
    l.name_least = t.name_col ? std::lround(size * name_width_per_point) : 0;
    if (n == 0) {
        l.name = rest;
    } else if (!t.name_col) {
        l.figure = rest / n;
    } else if (rest / (n + name_shares) >= need) {
        l.figure = rest / (n + name_shares);
        l.name = rest - n * l.figure;
    } else {
        l.name = std::max(rest - n * need, std::min(l.name_least, rest));
        l.figure = (rest - l.name) / n;
    }
    for (int c = 1; c <= t.cols; ++c)
        l.widths.push_back(static_cast<int>(codes.count(c)           ? code_width
                                            : c == t.name_col        ? l.name
                                            : l.figure_cols.count(c) ? l.figure
                                                                     : narrow));
    return l;
}

// "3, 4, 5, 6, 9" as "3–6, 9": runs of three or more rows in a row as their ends.
std::string joined_rows(const std::vector<std::string>& codes) {
    std::vector<std::string> parts;
    for (const std::string& code : codes)
        for (std::size_t at = 0; at <= code.size();) {
            std::size_t comma = code.find(',', at);
            if (comma == std::string::npos) comma = code.size();
            std::string part = trim(code.substr(at, comma - at));
            if (!part.empty()) parts.push_back(part);
            at = comma + 1;
        }
    auto follows = [&](std::size_t k) {
        return all_digits(parts[k - 1]) && all_digits(parts[k]) && std::stoi(parts[k]) == std::stoi(parts[k - 1]) + 1;
    };
    std::string s;
    for (std::size_t i = 0; i < parts.size();) {
        std::size_t j = i;
        while (j + 1 < parts.size() && follows(j + 1)) ++j;
        if (j < i + 2) j = i;
        s += (s.empty() ? "" : ", ") + (j > i ? parts[i] + "–" + parts[j] : parts[i]);
        i = j + 1;
    }
    return s;
}

// The texts of a head across the table's columns.
std::vector<std::string> head_texts(const MadeTable& t, const TableHead& h) {
    std::vector<std::string> texts(static_cast<std::size_t>(t.cols));
    auto at = [&](int col) -> std::string& { return texts[static_cast<std::size_t>(col - 1)]; };
    for (const CodeColumn& c : t.codes) {
        if (h.named.empty()) {
            at(c.col) = c.head;
            continue;
        }
        std::vector<std::string> codes;
        for (int row : h.named)
            if (auto it = c.texts.find(row); it != c.texts.end()) codes.push_back(it->second);
        if (codes.empty()) continue;
        if (h.source_row) {
            // The code of the source row of the figures it heads.
            codes = {std::to_string(h.source_row)};
            if (!c.cell_codes.empty()) {
                codes.clear();
                for (const auto& [col, number] : h.numbers) {
                    auto it = c.cell_codes.find({h.named.front(), col});
                    if (it != c.cell_codes.end() && std::find(codes.begin(), codes.end(), it->second) == codes.end())
                        codes.push_back(it->second);
                }
                if (codes.empty()) continue;
            }
        }
        const std::string rows = joined_rows(codes);
        const bool one = rows.find(',') == std::string::npos && rows.find("–") == std::string::npos;
        at(c.col) = (one ? "Графы строки " : "Графы строк ") + rows;
    }
    if (t.name_col && h.named.empty()) at(t.name_col) = "Наименование показателя";
    for (const auto& [col, number] : h.numbers) at(col) = number;
    return texts;
}

}  // namespace

double table_text_points(int cols) { return cols > 14 ? 7 : 9; }

bool needs_landscape(const MadeTable& t) {
    const Layout l = layout_of(t, office::page_width_portrait);
    const double size = table_text_points(t.cols);
    return (!l.figure_cols.empty() && l.figure < figure_width_at(ordinary_figure, size)) || l.name < l.name_least;
}

void add_made_table(office::TextDocument& doc, const std::string& form, int table, const MadeTable& t,
                    const std::string& heading, long width) {
    const std::vector<TableHead> heads = plan_heads(form, t.cells);
    const Layout l = layout_of(t, width);
    const double size = table_text_points(t.cols);
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(t.rows),
                                                std::vector<std::string>(static_cast<std::size_t>(t.cols)));
    auto at = [&](int r, int c) -> std::string& { return texts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; };
    for (const CodeColumn& c : t.codes)
        for (const auto& [row, code] : c.texts) at(row, c.col) = code;
    if (t.name_col)
        for (const auto& [row, name] : t.names) at(row, t.name_col) = name;
    if (t.cross_left_out) {
        int first_col = t.cols + 1;
        for (const auto& [cell, source] : t.cells.figures) first_col = std::min(first_col, cell.second);
        for (const auto& cell : t.cells.marks) first_col = std::min(first_col, cell.second);
        for (int r : t.cells.rows())
            for (int c = first_col; c <= t.cols; ++c)
                if (!t.cells.figures.count({r, c}) && !t.cells.marks.count({r, c})) at(r, c) = "X";
    }
    for (const TableHead& h : heads)
        if (h.row > 0) {
            std::vector<std::string> line = head_texts(t, h);
            for (int c = 1; c <= t.cols; ++c) at(h.row, c) = line[static_cast<std::size_t>(c - 1)];
        }
    const std::map<int, int> sections = plan_section_lines(form, t.cells);
    for (const auto& [row, section] : sections) at(row, 1) = "Раздел " + printed_section(form, section);
    // The rows down to the first head that names no rows, when it stands in
    // the table, are printed again on every page.
    auto first = std::find_if(heads.begin(), heads.end(), [](const TableHead& h) { return h.named.empty(); });
    const int top = first == heads.end() ? 0 : first->row;

    doc.add_heading(heading, text_font(11, true, CellStyle::Align::Left));
    for (const TableHead& h : heads)
        if (h.row == 0) doc.add_column_heading(head_texts(t, h), l.widths, text_font(size, true));
    doc.add_table(t.rows, t.cols);
    doc.write_block(table, 1, 1, texts);
    doc.style_table(table, 1, 1, t.rows, t.cols, text_font(size, false, CellStyle::Align::Center));
    if (t.name_col) doc.style_table(table, 1, t.name_col, t.rows, 1, text_font(size, false, CellStyle::Align::Left));
    for (const TableHead& h : heads)
        if (h.row > 0) doc.style_table(table, h.row, 1, 1, t.cols, text_font(size, true, CellStyle::Align::Center));
    for (const auto& [row, section] : sections)
        doc.style_table(table, row, 1, 1, t.cols, text_font(size, true, CellStyle::Align::Left));
    if (top > 0) doc.set_heading_rows(table, top);
    // A head in a line above the table is not printed again, nor does a
    // section's line stay with its rows: the table stays on its page.
    if (!sections.empty() || std::any_of(heads.begin(), heads.end(), [](const TableHead& h) { return h.row == 0; }))
        doc.keep_on_one_page(table);
    doc.set_column_widths(table, l.widths);
}

}  // namespace tesk
