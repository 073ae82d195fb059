/*
 * Moves section figures between the tables allforms and performs and the grids or row lists the
 * program works on. Reads select key columns and as many data columns as needed, then place rows
 * by their numeric row code, ignoring codes that fall outside the grid. Writes check the widths of
 * the key parts, open a transaction and upsert row by row, so a failed section or document leaves
 * no part behind. Statement texts are made once per number of columns, and the key order, bind
 * positions and read positions must change together. Region totals are summed either by SQL or,
 * for a whole document's grids, in code.
 */
#include "proc/rows.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "proc/codes.h"
#include "proc/form_entries.h"
#include "proc/journals.h"
#include "util/text.h"

namespace tesk {

namespace {

// "col_03, col_04, …" or "SUM(col_03), …" for data columns 1 … n.
std::string column_list(int n, const char* wrap_open = "", const char* wrap_close = "") {
    // For n = 2 with "SUM(" and ")" the result is "SUM(col_03), SUM(col_04)". For n = 0 it is
    // empty, so a caller that puts a comma before the list has to leave the comma out too.
    std::string s;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) s += ", ";
        s += wrap_open;
        s += Get_name_of_col(j);
        s += wrap_close;
    }
    return s;
}

// The seven key columns come first because read_allforms finds them at 0 to 6 and the figures from
// 7 on. The text ends in a blank, ready for a WHERE.
const std::string& allforms_select() {
    static const std::string s = "SELECT cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                                 "num_of_row, " + column_list(allforms_figure_columns) + " FROM allforms ";
    return s;
}

// The texts of a statement per number of data columns 0 … Max, made once.
template <int Max = allforms_figure_columns, class Make>
const std::string& per_width(int n, Make make) {
    // The table is static per instantiation, and each lambda has a type of its own, so each place
    // of use gets its own texts. `make` therefore must not depend on captured values: only those
    // of the first call would ever be used.
    static const auto texts = [&] {
        std::array<std::string, Max + 1> t;
        for (int j = 0; j <= Max; ++j) t[static_cast<std::size_t>(j)] = make(j);
        return t;
    }();
    // A count outside the range gets the nearest text, so callers that bind or read the figures
    // must limit their own count in the same way.
    return texts[static_cast<std::size_t>(std::clamp(n, 0, Max))];
}

// A row of the key columns and data columns 1 … ncols.
AllformsRow read_allforms(const Statement& st, int ncols = allforms_figure_columns) {
    AllformsRow r;
    r.cur_year = st.text(0);
    r.num_of_region = st.text(1);
    r.num_of_subreg = st.text(2);
    r.code_of_form = st.text(3);
    r.place = st.text(4);
    r.razdel = st.text(5);
    r.num_of_row = st.text(6);
    // Data column 1 is statement column 7 and goes to col[0]. Columns past ncols keep the value
    // the row starts with.
    for (int j = 0; j < ncols; ++j) r.col[static_cast<std::size_t>(j)] = st.figure(7 + j);
    return r;
}

// The institution's code is a further key column at 3, which moves the later keys by one and the
// figures to 8.
PerformsRow read_performs(const Statement& st, int ncols) {
    PerformsRow r;
    r.cur_year = st.text(0);
    r.num_of_region = st.text(1);
    r.num_of_subreg = st.text(2);
    r.num_of_unit = st.text(3);
    r.code_of_form = st.text(4);
    r.place = st.text(5);
    r.razdel = st.text(6);
    r.num_of_row = st.text(7);
    for (int j = 0; j < ncols; ++j) r.col[j] = st.figure(8 + j);
    return r;
}

// Steps to the end but does not reset; a caller with a cached statement does that itself.
template <class Row, class Read>
std::vector<Row> collect(Statement& st, Read read) {
    std::vector<Row> rows;
    while (st.step()) rows.push_back(read(st));
    return rows;
}

std::vector<AllformsRow> load_section(const Database& db, const std::string& year, const std::string& reg,
                                      const std::string& subreg, const std::string& form,
                                      const std::string& place, const std::string& razdel) {
    static const std::string sql = allforms_select() +
                                   "WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
                                   "code_of_form = ?4 AND place = ?5 AND razdel = ?6 ORDER BY num_of_row";
    Statement& st = db.cached(sql);
    // Bound without copies: the strings must live until the reset below, which holds because they
    // are the caller's for the length of this call.
    st.bind_static(1, year).bind_static(2, reg).bind_static(3, subreg).bind_static(4, form);
    st.bind_static(5, place).bind_static(6, razdel);
    std::vector<AllformsRow> rows = collect<AllformsRow>(st, [](const Statement& s) { return read_allforms(s); });
    st.reset();
    return rows;
}

// Width is taken from char_count and not from size(), which counts bytes and would be larger for
// Cyrillic text in UTF-8.
bool width_is(const std::string& s, std::size_t n) { return char_count(s) == n; }

}  // namespace

// Only the widths are checked, not whether the codes exist or are digits. Section "1" is refused
// and "01" accepted. Without this, a key of another width would be stored as a separate row that
// look-ups by the padded code do not find.
Result check_allforms_key(const AllformsKey& k, const std::string& row) {
    if (width_is(k.cur_year, 4) && width_is(k.num_of_region, 3) && width_is(k.num_of_subreg, 6) &&
        width_is(k.code_of_form, 6) && width_is(k.place, 1) && width_is(k.razdel, 2) && width_is(row, 4))
        return {};
    return Result::failure("Неверный ключ документа: год \"" + k.cur_year + "\", регион \"" + k.num_of_region +
                           "\", район \"" + k.num_of_subreg + "\", форма \"" + k.code_of_form + "\", место \"" +
                           k.place + "\", раздел \"" + k.razdel + "\", строка \"" + row + "\".");
}

namespace {

// Gives both kinds of key one name, so the writers for either table read the same.
Result check_key(const AllformsKey& k, const std::string& row) { return check_allforms_key(k, row); }

// The values are given by position and must follow the order of AllformsKey's members.
AllformsKey key_of(const Context& ctx) {
    return {ctx.current_year, ctx.current_reg,           ctx.current_subreg,
            ctx.current_form, ctx.current_type_of_place, ctx.current_raz};
}

// The upsert of one row with figures for data columns 1 … n of a table.
std::string upsert_sql(const char* table, const char* keys, int nkeys, const char* conflict, int n) {
    // With 7 keys and n = 1 the text lists the keys and col_03, has the values ?1 to ?8, and on
    // conflict sets col_03 = excluded.col_03.
    std::string sql = std::string("INSERT INTO ") + table + " (" + keys;
    if (n > 0) sql += ", " + column_list(n);
    sql += ") VALUES (";
    for (int i = 1; i <= nkeys + n; ++i) sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
    sql += std::string(") ON CONFLICT (") + conflict + ") DO ";
    // An UPDATE SET with no columns is not valid SQL, so a row without figures is merely created
    // if absent.
    if (n == 0) return sql + "NOTHING";
    sql += "UPDATE SET ";
    // Only the first n columns are updated: a stored row that is wider keeps its figures beyond
    // them.
    for (int j = 1; j <= n; ++j) {
        if (j > 1) sql += ", ";
        sql += Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
    }
    return sql;
}

// These lists serve as the inserted columns and as the conflict target, and their order is the
// order in which bind_key numbers its parameters.
constexpr const char* allforms_keys = "cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
constexpr const char* performs_keys =
    "cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel, num_of_row";

struct PerformsKey {
    std::string cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel;
};

PerformsKey performs_key_of(const Context& ctx) {
    return {ctx.current_year, ctx.current_reg, ctx.current_subreg, ctx.current_teachunit,
            ctx.current_form, ctx.current_type_of_place, ctx.current_raz};
}

// The institution's code must be 12 characters wide. The rest of the key is the same as for
// allforms and goes through the same check, so the message about it is the same too.
Result check_key(const PerformsKey& k, const std::string& row) {
    AllformsKey a{k.cur_year, k.num_of_region, k.num_of_subreg, k.code_of_form, k.place, k.razdel};
    if (!width_is(k.num_of_unit, 12))
        return Result::failure("Неверный код учреждения \"" + k.num_of_unit + "\".");
    return check_key(a, row);
}

// The upserts of a row with figures for data columns 1 … n.
const std::string& allforms_upsert(int n) {
    return per_width(n, [](int j) { return upsert_sql("allforms", allforms_keys, 7, allforms_keys, j); });
}
// performs has its own limit of data columns, hence the explicit Max; with the default, a wider
// row would be given a text with too few parameters.
const std::string& performs_upsert(int n) {
    return per_width<performs_figure_columns>(n, [](int j) {
        return upsert_sql("performs", performs_keys, 8, performs_keys, j);
    });
}

// The key of a row, bound without copies: it stays put until the statement runs.
void bind_key(Statement& st, const AllformsKey& k, std::string_view row) {
    // Takes parameters 1 to 7, so the figures of an allforms row start at 8.
    st.bind_static(1, k.cur_year).bind_static(2, k.num_of_region).bind_static(3, k.num_of_subreg);
    st.bind_static(4, k.code_of_form).bind_static(5, k.place).bind_static(6, k.razdel).bind_static(7, row);
}
void bind_key(Statement& st, const PerformsKey& k, std::string_view row) {
    // The institution's code sits fourth, as in performs_keys; the key takes 1 to 8 and the
    // figures start at 9.
    st.bind_static(1, k.cur_year).bind_static(2, k.num_of_region).bind_static(3, k.num_of_subreg);
    st.bind_static(4, k.num_of_unit).bind_static(5, k.code_of_form).bind_static(6, k.place);
    st.bind_static(7, k.razdel).bind_static(8, row);
}

void write_performs_row(const Database& db, const PerformsKey& k, const Astr& astr) {
    // Figures past the table's last data column are dropped. The same n chooses the text and
    // bounds the binding, so no parameter is left over.
    int n = std::min<int>(static_cast<int>(astr.figures.size()), performs_figure_columns);
    Statement& st = db.cached(performs_upsert(n));
    bind_key(st, k, astr.num_of_row);
    for (int j = 0; j < n; ++j) st.bind(9 + j, astr.figures[static_cast<std::size_t>(j)]);
    st.run();
}

// Every row 1 … grid.rows() of a section under its key, its first n columns,
// through one statement.
template <class Key>
void write_section(const Database& db, const std::string& sql, const Key& key, int first_figure, int n,
                   const Grid& grid, const RowWritten& on_row) {
    // `sql` must be the upsert for exactly n columns, and `first_figure` the parameter after the
    // key: 8 for allforms, 9 for performs. With first_figure 8 and n 3, columns 1 to 3 go to
    // parameters 8, 9 and 10. A grid without rows writes nothing.
    Statement& st = db.cached(sql);
    for (int r = 1; r <= grid.rows(); ++r) {
        // bind_key keeps a pointer to this text and not a copy, so it has to stay alive until the
        // run.
        const std::string row = Get_row_str(r);
        bind_key(st, key, row);
        for (int c = 1; c <= n; ++c) st.bind(first_figure + c - 1, grid.at(r, c));
        st.run();
        // The callback comes after each row but before the commit, so a row it reports can still
        // be rolled back.
        if (on_row) on_row(r);
    }
}

// The grid row a stored row code fills, or 0 when the code is not a number.
int row_number(std::string_view num_of_row) {
    // The code as the writers write it, four digits, needs no trimming.
    if (num_of_row.size() == 4) {
        // "0012" gives 12 directly. A character that is not a digit sets r to -1, and the code
        // falls through to the trimming below, so "12  " gives 12 as well.
        int r = 0;
        for (char ch : num_of_row) {
            if (ch < '0' || ch > '9') {
                r = -1;
                break;
            }
            r = r * 10 + (ch - '0');
        }
        if (r >= 0) return r;
    }
    std::string code = trim(num_of_row);
    return all_digits(code) ? Get_row_dig(code) : 0;
}

template <class Row>
Grid place_rows(const std::vector<Row>& rows, int nrows, int ncols) {
    // A place with no row keeps the grid's starting value. Two codes with the same number, such as
    // "0001" and "1   ", fill the same place, and the later row in the list wins.
    Grid g(nrows, ncols);
    for (const Row& row : rows) {
        int r = row_number(row.num_of_row);
        if (r < 1 || r > nrows) continue;
        for (int c = 1; c <= ncols; ++c) g.at(r, c) = row.figure(c);
    }
    return g;
}

}  // namespace

// ---------------------------------------------------------------- loaders

std::vector<AllformsRow> Load_Allforms(const Database& db, const Context& ctx) {
    return load_section(db, ctx.current_year, ctx.current_reg, ctx.current_subreg, ctx.current_form,
                        ctx.current_type_of_place, ctx.current_raz);
}

std::vector<AllformsRow> Load_Summary_Allforms(const Database& db, const Context& ctx) {
    return Load_Summary_Allforms(db, ctx, allforms_figure_columns);
}

std::vector<AllformsRow> Load_Summary_Allforms(const Database& db, const Context& ctx, int ncols) {
    // MIN(num_of_subreg) only fills the key position, so that read_allforms can be used; the
    // figures are the sum over all districts of the region.
    const std::string& sql = per_width(ncols, [](int n) {
        return "SELECT cur_year, num_of_region, MIN(num_of_subreg), code_of_form, place, razdel, num_of_row" +
               std::string(n ? ", " : "") + column_list(n, "SUM(", ")") +
               " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 AND place = ?4 "
               "AND razdel = ?5 GROUP BY razdel, num_of_row ORDER BY num_of_row";
    });
    // per_width has limited the count for the text in the same way; this brings the count of
    // columns read into line with it.
    ncols = std::clamp(ncols, 0, allforms_figure_columns);
    Statement& st = db.cached(sql);
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_form);
    st.bind(4, ctx.current_type_of_place).bind(5, ctx.current_raz);
    std::vector<AllformsRow> rows;
    while (st.step()) rows.push_back(read_allforms(st, ncols));
    st.reset();
    return rows;
}

std::vector<AllformsRow> Load_Sum_Allforms(const Database& db, const Context& ctx) {
    auto rows = Load_Summary_Allforms(db, ctx);
    // A total belongs to no single document, so its key is blanked; the row code and the figures
    // remain.
    for (auto& r : rows) r.cur_year = r.num_of_region = r.num_of_subreg = r.code_of_form = r.place = r.razdel = "";
    return rows;
}

std::vector<AllformsRow> Load_razdel(const Database& db, const Context& ctx, const std::string& crazdel) {
    return load_section(db, ctx.current_year, ctx.current_reg, ctx.current_subreg, ctx.current_form,
                        ctx.current_type_of_place, crazdel);
}

std::vector<AllformsRow> Load_razdel1(const Database& db, const Context& ctx, const std::string& cform,
                                      const std::string& cplace, const std::string& crazdel) {
    return load_section(db, ctx.current_year, ctx.current_reg, ctx.current_subreg, cform, cplace, crazdel);
}

std::vector<AllformsRow> Load_razdel1_prev_data(const Database* prev_db, const Context& ctx,
                                                const std::string& cform, const std::string& cplace,
                                                const std::string& crazdel) {
    // A previous-year database that is null, closed or without the table counts as having no rows,
    // not as an error.
    if (!prev_db || !prev_db->is_open() || !prev_db->has_table("allforms")) return {};
    // The year is a temporary bound without a copy. It lasts until the end of this full
    // expression, and load_section has run and reset its statement by then.
    return load_section(*prev_db, previous_year(ctx.current_year), ctx.current_reg, ctx.current_subreg, cform,
                        cplace, crazdel);
}

std::vector<RowName> Load_Row(const Database& db, const Context& ctx) {
    // Each name carries the form code at directory width, not as the context holds it.
    const std::string form = directory_form_code(ctx.current_form);
    std::vector<RowName> names;
    for (auto& [num, name] : read_named_rows(db, form, ctx.current_raz))
        names.push_back({form, ctx.current_raz, std::move(num), std::move(name)});
    return names;
}

namespace {

// The rows of one section of the institution's document (or of the region's
// total of it), or of every section when `razdel` is empty.
std::vector<PerformsRow> load_performs(const Database& db, const Context& ctx, int pr_sum, const std::string& razdel) {
    // Decides both the text and the last parameter: the text for a whole document has no parameter
    // for the section, so nothing may be bound there.
    const bool one = !razdel.empty();
    if (pr_sum == 0) {
        // These texts are initialised in order on the first call, as the two below are built from
        // `base`.
        static const std::string base = "SELECT " + std::string(performs_keys) + ", " +
                                        column_list(performs_figure_columns) +
                                        " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND "
                                        "num_of_subreg = ?3 AND num_of_unit = ?4 AND code_of_form = ?5 AND "
                                        "place = ?6";
        static const std::string section = base + " AND razdel = ?7 ORDER BY num_of_row";
        static const std::string document = base + " ORDER BY razdel, num_of_row";
        auto st = db.prepare(one ? section : document);
        st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
        st.bind(4, ctx.current_teachunit).bind(5, ctx.current_form).bind(6, ctx.current_type_of_place);
        if (one) st.bind(7, razdel);
        return collect<PerformsRow>(st, [](const Statement& s) { return read_performs(s, performs_figure_columns); });
    }
    // The region's total covers the 38 columns that a primary section can have.
    static const std::string base =
        "SELECT cur_year, num_of_region, MIN(num_of_subreg), MIN(num_of_unit), code_of_form, place, razdel, "
        "num_of_row, " + column_list(allforms_figure_columns, "SUM(", ")") +
        " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 AND place = ?4";
    // Grouping goes by the codes as stored, so " 1" and "01" stay separate rows here; they meet
    // only when placed on a grid.
    static const std::string section = base + " AND razdel = ?5 GROUP BY razdel, num_of_row ORDER BY num_of_row";
    static const std::string document = base + " GROUP BY razdel, num_of_row ORDER BY razdel, num_of_row";
    auto st = db.prepare(one ? section : document);
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_form);
    st.bind(4, ctx.current_type_of_place);
    if (one) st.bind(5, razdel);
    // Just the summed columns are read; the wider row type keeps its starting values in the rest.
    return collect<PerformsRow>(st, [](const Statement& s) { return read_performs(s, allforms_figure_columns); });
}

}  // namespace

std::vector<PerformsRow> Load_Performs1(const Database& db, const Context& ctx, int pr_sum) {
    return load_performs(db, ctx, pr_sum, ctx.current_raz);
}

std::vector<PerformsRow> Load_Performs_document(const Database& db, const Context& ctx, int pr_sum) {
    return load_performs(db, ctx, pr_sum, "");
}

namespace {

// The section a stored section code names, or 0; `exact` when the code is
// written as the writers write it ("01"), so that no other code names it.
int section_of_code(std::string_view code, bool& exact) {
    // "01" gives 1 and is exact; " 1" gives 1 but is not. "00" gives 0, which callers skip as no
    // section.
    exact = code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
    if (exact) return (code[0] - '0') * 10 + (code[1] - '0');
    std::string t = trim(code);
    return all_digits(t) ? Get_razdel_dig(t) : 0;
}

// The same for a row code ("0001").
int row_of_code(std::string_view code, bool& exact) {
    // Exact means four digits, which is a stricter condition than row_number needs to find a
    // number.
    exact = code.size() == 4 && all_digits(code);
    return row_number(code);
}

// The columns a document's load reads: its widest section's, as far as the table has them.
int widest(const std::vector<Grid>& sections, int most) {
    // One statement serves all sections, so it has to be as wide as the widest. With no sections
    // the width is 0 and only the codes are selected.
    int w = 0;
    for (const Grid& g : sections) w = std::max(w, g.cols());
    return std::min(w, most);
}

// The sums are made in code and not by SUM(), so its overflow error has to be raised here to keep
// both ways of totalling alike.
[[noreturn]] void sum_overflow() {
    // What SQLite's SUM() reports for the same figures.
    throw DbError("Ошибка обращения к базе данных: integer overflow", 1);
}

void add_to(Figure& to, std::int64_t h) {
    std::int64_t sum;
    // Signed overflow is undefined in C++, so the sum is checked as it is made and stored only if
    // it fits.
    if (__builtin_add_overflow(to.hundredths(), h, &sum)) sum_overflow();
    to = Figure::from_hundredths(sum);
}

// One institution's rows in code order, each placed over any before it in the same place.
void place_document(Statement& st, std::vector<Grid>& sections, int width) {
    const int count = static_cast<int>(sections.size());
    // The order of the statement decides which row wins a shared place: " 1" sorts before "01",
    // since a blank precedes "0", so the row under "01" comes last and stays.
    while (st.step()) {
        bool exact;
        const int n = section_of_code(st.text_view(0), exact);
        if (n < 1 || n > count) continue;
        Grid& g = sections[static_cast<std::size_t>(n - 1)];
        const int r = row_of_code(st.text_view(1), exact);
        if (r < 1 || r > g.rows()) continue;
        // The section may be narrower than the statement, and the statement narrower than the
        // section, so the smaller count applies.
        const int cols = std::min(g.cols(), width);
        // Columns 0 and 1 hold the codes, so data column 1 is read at 2.
        for (int c = 1; c <= cols; ++c) g.at(r, c) = st.figure(1 + c);
    }
}

// The region's rows in any order, summed by their (section code, row code);
// of the sums that fall on one place, that of the codes last in code order
// is placed. Codes written as the writers write them are summed on the grid
// straight away; any other (" 1", "1   ") is summed apart.
void sum_region(Statement& st, std::vector<Grid>& sections, int width) {
    const int count = static_cast<int>(sections.size());
    // Sum of one unusual pair of codes, with the place (section n, row r) it falls on.
    struct Apart {
        int n = 0, r = 0;
        std::vector<Figure> sums;
    };
    std::map<std::pair<std::string, std::string>, Apart> apart;
    // Marks, per section and row, the places whose present figures are a sum of rows with exact
    // codes.
    std::vector<std::vector<unsigned char>> summed(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) summed[i].assign(static_cast<std::size_t>(sections[i].rows()), 0);
    std::string last_code;
    int n = 0;
    bool section_exact = false;
    while (st.step()) {
        const std::string_view code = st.text_view(0);
        // Neighbouring rows often share a section, so its code is decoded only when it differs
        // from the row before. It is copied because the view does not outlast the next step.
        if (code != last_code) {
            last_code.assign(code);
            n = section_of_code(code, section_exact);
        }
        if (n < 1 || n > count) continue;
        Grid& g = sections[static_cast<std::size_t>(n - 1)];
        bool row_exact;
        const std::string_view row = st.text_view(1);
        const int r = row_of_code(row, row_exact);
        if (r < 1 || r > g.rows()) continue;
        const int cols = std::min(g.cols(), width);
        // Exact codes name one place and no other exact pair shares it, so their figures can be
        // added on the grid at once. They are read as whole numbers of hundredths, which add_to
        // expects.
        if (section_exact && row_exact) {
            summed[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(r - 1)] = 1;
            for (int c = 1; c <= cols; ++c) add_to(g.at(r, c), st.integer(1 + c));
            continue;
        }
        // Keyed by the codes as stored, so that two spellings of one place are not added together.
        Apart& a = apart[{last_code, std::string(row)}];
        a.n = n;
        a.r = r;
        // On the first row this creates zeros; later rows with the same codes have the same
        // section and width, so the running sums are kept.
        a.sums.resize(static_cast<std::size_t>(cols));
        for (int c = 1; c <= cols; ++c) add_to(a.sums[static_cast<std::size_t>(c - 1)], st.integer(1 + c));
    }
    // The map runs in code order: a later sum on a place replaces an earlier,
    // and the sum of the written codes stands where its codes come later.
    for (const auto& [codes, a] : apart) {
        // Section " 1" with row "0001" sorts before "01" with "0001", so a sum of exact codes on
        // that place stays. Section "01" with row "1   " sorts after "01" with "0001", so it
        // replaces that sum.
        const bool written_later = summed[static_cast<std::size_t>(a.n - 1)][static_cast<std::size_t>(a.r - 1)] &&
                                   codes < std::pair{Get_razdel_str(a.n), Get_row_str(a.r)};
        if (written_later) continue;
        Grid& g = sections[static_cast<std::size_t>(a.n - 1)];
        // The whole row is overwritten, with zero figures past the summed columns, so nothing of
        // the sum it replaces is left.
        for (int c = 1; c <= g.cols(); ++c)
            g.at(a.r, c) = c <= static_cast<int>(a.sums.size()) ? a.sums[static_cast<std::size_t>(c - 1)] : Figure();
        // The place no longer holds the sum of the exact codes, so the mark is taken away.
        summed[static_cast<std::size_t>(a.n - 1)][static_cast<std::size_t>(a.r - 1)] = 0;
    }
}

// Runs a read through the statement, which is reset however it ends (a
// statement left on a row would keep the database locked against other copies).
template <class Read>
void reading(Statement& st, Read&& read) {
    // Needed because stepping can throw and so can the overflow check in add_to; the error goes on
    // to the caller after the reset.
    try {
        read();
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
}

}  // namespace

void load_performs_grids(const Database& db, const Context& ctx, int pr_sum, std::vector<Grid>& sections) {
    // Clears the figures and keeps the sizes. The region's sums are added to what the grid holds,
    // so figures of an earlier load would otherwise be counted in.
    for (Grid& g : sections) g = Grid(g.rows(), g.cols());
    if (pr_sum == 0) {
        const int width = widest(sections, performs_figure_columns);
        // The rows are ordered by their codes because place_document lets the last one win.
        Statement& st = db.cached(per_width<performs_figure_columns>(width, [](int n) {
            return "SELECT razdel, num_of_row" + std::string(n ? ", " : "") + column_list(n) +
                   " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
                   "num_of_unit = ?4 AND code_of_form = ?5 AND place = ?6 ORDER BY razdel, num_of_row";
        }));
        st.bind_static(1, ctx.current_year).bind_static(2, ctx.current_reg).bind_static(3, ctx.current_subreg);
        st.bind_static(4, ctx.current_teachunit).bind_static(5, ctx.current_form);
        st.bind_static(6, ctx.current_type_of_place);
        reading(st, [&] { place_document(st, sections, width); });
        return;
    }
    // The region's total covers the 38 columns that a primary section can have.
    const int width = widest(sections, allforms_figure_columns);
    // Neither grouped nor ordered: sum_region adds the rows itself and settles the order of codes
    // with its map, so the database need not sort.
    Statement& st = db.cached(per_width(width, [](int n) {
        return "SELECT razdel, num_of_row" + std::string(n ? ", " : "") + column_list(n) +
               " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 AND place = ?4";
    }));
    st.bind_static(1, ctx.current_year).bind_static(2, ctx.current_reg).bind_static(3, ctx.current_form);
    st.bind_static(4, ctx.current_type_of_place);
    reading(st, [&] { sum_region(st, sections, width); });
}

namespace {

// Section `razdel` of the current document, its row codes and data columns 1 … n, by row code.
Statement& section_select(const Database& db, const Context& ctx, const std::string& razdel, int n) {
    // Returns a statement that is bound but not yet stepped. `ctx` and `razdel` are bound without
    // copies, so they must outlive the reading, and the caller resets the statement. The row code
    // is column 0, so data column c is statement column c.
    Statement& st = db.cached(per_width(n, [](int k) {
        return "SELECT num_of_row" + std::string(k ? ", " : "") + column_list(k) +
               " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
               "code_of_form = ?4 AND place = ?5 AND razdel = ?6 ORDER BY num_of_row";
    }));
    st.bind_static(1, ctx.current_year).bind_static(2, ctx.current_reg).bind_static(3, ctx.current_subreg);
    st.bind_static(4, ctx.current_form).bind_static(5, ctx.current_type_of_place).bind_static(6, razdel);
    return st;
}

}  // namespace

std::optional<Grid> load_section_grid(const Database& db, const Context& ctx, const std::string& razdel, int nrows,
                                      int ncols) {
    // The grid is made with the limited width, so it can have fewer columns than were asked for.
    ncols = std::clamp(ncols, 0, allforms_figure_columns);
    Statement& st = section_select(db, ctx, razdel, ncols);
    std::optional<Grid> g;
    while (st.step()) {
        // The grid appears with the first stored row, even one whose code fits no place. An empty
        // result thus means that the section has no rows at all, and a grid of zeros that it has
        // some.
        if (!g) g.emplace(nrows, ncols);
        int r = row_number(st.text_view(0));
        if (r < 1 || r > nrows) continue;
        for (int c = 1; c <= ncols; ++c) g->at(r, c) = st.figure(c);
    }
    st.reset();
    return g;
}

// Keeps the codes as stored and does not place them, so rows outside any grid are returned too;
// grid_of places them later.
SectionRows load_section_rows(const Database& db, const Context& ctx, const std::string& razdel, int ncols) {
    SectionRows out;
    out.cols = std::clamp(ncols, 0, allforms_figure_columns);
    Statement& st = section_select(db, ctx, razdel, out.cols);
    while (st.step()) {
        out.codes.emplace_back(st.text_view(0));
        // Figures lie row after row in one vector: with 3 columns, those of the second row are at
        // indices 3 to 5.
        for (int c = 1; c <= out.cols; ++c) out.figures.push_back(st.figure(c));
    }
    st.reset();
    return out;
}

Grid grid_of(const SectionRows& rows, int nrows, int ncols) {
    Grid g(nrows, ncols);
    for (std::size_t k = 0; k < rows.codes.size(); ++k) {
        // Rows are counted from 0 in the list, but rows and columns from 1 in the grid.
        int r = row_number(rows.codes[k]);
        if (r < 1 || r > nrows) continue;
        for (int c = 1; c <= ncols; ++c) g.at(r, c) = rows.figure(k, c);
    }
    return g;
}

// One row of any code is enough for the section to count as stored, whatever its figures.
bool section_stored(const Database& db, const Context& ctx) {
    Statement& st = db.cached(
        "SELECT 1 FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
        "code_of_form = ?4 AND place = ?5 AND razdel = ?6 LIMIT 1");
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
    st.bind(4, ctx.current_form).bind(5, ctx.current_type_of_place).bind(6, ctx.current_raz);
    bool found = st.step();
    st.reset();  // a statement left on a row would keep the database locked against other copies
    return found;
}

Grid grid_of(const std::vector<AllformsRow>& rows, int nrows, int ncols) { return place_rows(rows, nrows, ncols); }
Grid grid_of(const std::vector<PerformsRow>& rows, int nrows, int ncols) { return place_rows(rows, nrows, ncols); }

// ---------------------------------------------------------------- writers

void write_allforms_row(const Database& db, const AllformsKey& k, const Astr& astr) {
    // Neither checks the key nor opens a transaction: both are left to the caller, and a database
    // failure comes out as an exception.
    int n = std::min<int>(static_cast<int>(astr.figures.size()), allforms_figure_columns);
    Statement& st = db.cached(allforms_upsert(n));
    bind_key(st, k, astr.num_of_row);
    for (int j = 0; j < n; ++j) st.bind(8 + j, astr.figures[static_cast<std::size_t>(j)]);
    st.run();
}

Result Insert_Allforms_local(const Database& db, const AllformsKey& key, const Astr& astr) {
    // The key is checked before the transaction, so a bad one is reported without touching the
    // database. A Result tests false when it holds a failure.
    if (auto bad = check_key(key, astr.num_of_row); !bad) return bad;
    return in_transaction(db, [&] { write_allforms_row(db, key, astr); });
}

Result Insert_Allforms(const Database& db, const Context& ctx, const Astr& astr) {
    return Insert_Allforms_local(db, key_of(ctx), astr);
}

Result Insert_Performs1(const Database& db, const Context& ctx, const Astr& astr) {
    PerformsKey key = performs_key_of(ctx);
    if (auto bad = check_key(key, astr.num_of_row); !bad) return bad;
    return in_transaction(db, [&] { write_performs_row(db, key, astr); });
}

namespace {

// The section's rows and, when `journal` says so, its entry-journal row, in one transaction.
Result store_allforms_section(const Database& db, const Context& ctx, const Grid& grid, const RowWritten& on_row,
                              bool journal) {
    // The check needs a row code, and "0001" stands for them all, since write_section makes the
    // real ones with Get_row_str.
    AllformsKey key = key_of(ctx);
    if (auto bad = check_key(key, "0001"); !bad) return bad;
    return in_transaction(db, [&] {
        const int n = std::min(grid.cols(), allforms_figure_columns);
        write_section(db, allforms_upsert(n), key, 8, n, grid, on_row);
        // Written in the same transaction as the figures, so the journal never records a section
        // whose rows were rolled back.
        if (journal) write_jornform_row(db, ctx);
    });
}

}  // namespace

Result Store_Allforms_section(const Database& db, const Context& ctx, const Grid& grid, const RowWritten& on_row) {
    return store_allforms_section(db, ctx, grid, on_row, false);
}

// Takes no row callback: the empty one passed on is skipped in write_section.
Result Store_Allforms_section_and_jornform(const Database& db, const Context& ctx, const Grid& grid) {
    return store_allforms_section(db, ctx, grid, {}, true);
}

Result Store_Performs_section(const Database& db, const Context& ctx, const Grid& grid, const RowWritten& on_row) {
    PerformsKey key = performs_key_of(ctx);
    if (auto bad = check_key(key, "0001"); !bad) return bad;
    return in_transaction(db, [&] {
        // Columns past the table's limit are cut off, and the same n selects the upsert, so text
        // and bindings agree.
        const int n = std::min(grid.cols(), performs_figure_columns);
        write_section(db, performs_upsert(n), key, 9, n, grid, on_row);
    });
}

Result Store_Performs_document(const Database& db, const Context& ctx, const std::vector<Grid>& sections) {
    PerformsKey key = performs_key_of(ctx);
    // The context's own section plays no part here. "01" only lets the key pass the width check,
    // and the loop sets the real code for each section.
    key.razdel = "01";
    if (auto bad = check_key(key, "0001"); !bad) return bad;
    return in_transaction(db, [&] {
        for (std::size_t n = 0; n < sections.size(); ++n) {
            key.razdel = Get_razdel_str(static_cast<int>(n + 1));
            // Sections can differ in width, so the upsert is chosen anew for each. The vector's
            // index 0 is section "01".
            const int cols = std::min(sections[n].cols(), performs_figure_columns);
            write_section(db, performs_upsert(cols), key, 9, cols, sections[n], {});
        }
    });
}

Result Store_Allforms_document(const Database& db, const Context& ctx, const std::vector<Grid>& sections) {
    // A copy, because the journal row takes its section from the context and the caller's context
    // must stay as it is.
    Context c = ctx;
    c.current_raz = "01";
    AllformsKey key = key_of(c);
    if (auto bad = check_key(key, "0001"); !bad) return bad;
    return in_transaction(db, [&] {
        for (std::size_t n = 0; n < sections.size(); ++n) {
            // Key and context move on together; if only one did, the figures and the journal row
            // would name different sections.
            c.current_raz = key.razdel = Get_razdel_str(static_cast<int>(n + 1));
            const int cols = std::min(sections[n].cols(), allforms_figure_columns);
            write_section(db, allforms_upsert(cols), key, 8, cols, sections[n], {});
            write_jornform_row(db, c);
        }
    });
}

// ---------------------------------------------------------------- saved context

SavedContext Save_cst_MyApp(const Context& c) {
    // By position, in the order of SavedContext's members. The institution, current_teachunit, is
    // not among them.
    return {c.current_year, c.current_reg, c.current_subreg, c.current_form, c.current_type_of_place, c.current_raz};
}

// Puts back the six saved fields and leaves the rest of the context alone, so a caller that
// changes the institution has to restore it separately.
void Restore_cst_MyApp(Context& c, const SavedContext& s) {
    c.current_year = s.current_year;
    c.current_reg = s.current_reg;
    c.current_subreg = s.current_subreg;
    c.current_form = s.current_form;
    c.current_type_of_place = s.current_type_of_place;
    c.current_raz = s.current_raz;
}

}  // namespace tesk
