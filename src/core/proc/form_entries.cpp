/*
 * Reads a form's directory entries through two column tables, which pair a column's name with the
 * function that turns its stored text into a field of the entry. Both the SELECT texts and the
 * readers come from these tables, so a whole entry, a single field and all sections of a form are
 * interpreted alike. Look-ups of one row go through cached statements and reset them, while reads
 * of many rows prepare a statement of their own and step it to the end. Form codes pass through
 * directory_form_code before they are bound.
 */
#include "proc/form_entries.h"

#include <array>
#include <cstddef>

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// A field of a directory's entry: its column and how its stored text reads.
template <class Entry>
struct Column {
    const char* name;
    void (*read)(Entry&, std::string_view stored);
};

// In the order of NameformField.
constexpr Column<NameformEntry> nameform_columns[] = {
    {"name_of_form", [](NameformEntry& e, std::string_view v) { e.name = trim(v); }},
    {"name_of_bar", [](NameformEntry& e, std::string_view v) { e.name_of_bar = trim(v); }},
    {"pr_department", [](NameformEntry& e, std::string_view v) { e.pr_department = v; }},
    {"per", [](NameformEntry& e, std::string_view v) { e.summary = trim(v) != "1"; }},
    {"count_raz", [](NameformEntry& e, std::string_view v) { e.count_of_razdel = Get_row_dig(v); }},
};

// In the order of RazdelField.
constexpr Column<RazdelEntry> razdel_columns[] = {
    {"count_of_row", [](RazdelEntry& e, std::string_view v) { e.count_of_str = Get_row_dig(v); }},
    {"count_of_col", [](RazdelEntry& e, std::string_view v) { e.count_of_col = Get_row_dig(v); }},
};

// Joins the names in table order, which entry_at counts on when it reads the row back:
// razdel_columns gives "count_of_row, count_of_col".
template <class Entry, std::size_t N>
std::string column_list(const Column<Entry> (&columns)[N]) {
    std::string list;
    for (const Column<Entry>& c : columns) list += (list.empty() ? "" : ", ") + std::string(c.name);
    return list;
}

// The statement of each field alone: "SELECT <column> " + rest.
template <class Entry, std::size_t N>
std::array<std::string, N> field_queries(const Column<Entry> (&columns)[N], const char* rest) {
    // Text i selects column i, so one index picks both the statement and the reader that
    // understands its result.
    std::array<std::string, N> each;
    for (std::size_t i = 0; i < N; ++i) each[i] = "SELECT " + std::string(columns[i].name) + " " + rest;
    return each;
}

// The entry that the columns from `at` on of the statement's row give.
template <class Entry, std::size_t N>
Entry entry_at(const Statement& st, int at, const Column<Entry> (&columns)[N]) {
    // The statement must list the columns in the order of column_list. `at` steps over whatever
    // stands before them, such as the section code in read_razdel_entries, which passes 1.
    Entry e;
    for (const Column<Entry>& c : columns) c.read(e, st.text_view(at++));
    return e;
}

// What `entry` makes of the single row a look-up's statement finds, or
// nothing. The statement is reset: one left on a row would keep the database
// locked against other copies.
template <class Entry>
auto single(Statement& st, Entry entry) -> std::optional<decltype(entry(st))> {
    std::optional<decltype(entry(st))> v;
    // The entry is made before the reset, while the statement still stands on the row it reads
    // from.
    if (st.step()) v = entry(st);
    st.reset();
    return v;
}

// The entry with one field read by the single row of `st` (its only column),
// or as it starts when there is none.
template <class Entry, std::size_t N>
Entry single_field(Statement& st, const Column<Entry> (&columns)[N], std::size_t field) {
    // The result has one column, so it is read at 0 whichever field is asked for; `field` only
    // chooses the reader.
    return single(st, [&](const Statement& s) {
               Entry e;
               columns[field].read(e, s.text_view(0));
               return e;
           }).value_or(Entry{});
}

constexpr const char* nameform_where = "FROM nameform WHERE code_of_form = ?1";
// The form is bound as ?1 and the section as ?2.
constexpr const char* razdel_where = "FROM razdel WHERE code_of_form = ?1 AND razdel = ?2";

NamedRow named_row(const Statement& st, int at) { return {st.text(at), st.text(at + 1)}; }
constexpr const char* row_columns = "num_of_row, name_of_row";

}  // namespace

// Blanks at the end are cut before form_code sets the width, so a code padded too far comes down
// to the same six characters as a bare one.
std::string directory_form_code(std::string_view cform) { return form_code(rtrim(cform)); }

std::optional<NameformEntry> read_nameform_entry(const Database& db, std::string_view cform) {
    // Built on the first call and kept, so that later calls hand the cache the same text.
    static const std::string sql = "SELECT " + column_list(nameform_columns) + " " + nameform_where;
    Statement& st = db.cached(sql);
    st.bind(1, directory_form_code(cform));
    return single(st, [](const Statement& s) { return entry_at(s, 0, nameform_columns); });
}

NameformEntry read_nameform_field(const Database& db, std::string_view cform, NameformField field) {
    static const auto sql = field_queries(nameform_columns, nameform_where);
    // The enumerators must stay in the order of nameform_columns: count_of_razdel has the value 4
    // and picks the fifth column. A column inserted in one place alone would make look-ups read
    // the wrong field.
    const auto i = static_cast<std::size_t>(field);
    Statement& st = db.cached(sql[i]);
    st.bind(1, directory_form_code(cform));
    return single_field(st, nameform_columns, i);
}

RazdelEntry read_razdel_field(const Database& db, std::string_view cform, std::string_view crazdel, RazdelField field) {
    static const auto sql = field_queries(razdel_columns, razdel_where);
    // The same tie holds between RazdelField and razdel_columns: count_of_str is 0 and reads
    // count_of_row.
    const auto i = static_cast<std::size_t>(field);
    Statement& st = db.cached(sql[i]);
    st.bind(1, directory_form_code(cform)).bind(2, crazdel);
    return single_field(st, razdel_columns, i);
}

std::map<std::string, RazdelEntry, std::less<>> read_razdel_entries(const Database& db, std::string_view cform) {
    // The section code takes column 0, hence the entry is read from column 1. If a code came
    // twice, the later row would replace the earlier.
    auto st = db.prepare("SELECT razdel, " + column_list(razdel_columns) + " FROM razdel WHERE code_of_form = ?1");
    st.bind(1, directory_form_code(cform));
    std::map<std::string, RazdelEntry, std::less<>> sections;
    while (st.step()) sections[st.text(0)] = entry_at(st, 1, razdel_columns);
    return sections;
}

std::vector<NamedRow> read_named_rows(const Database& db, std::string_view cform, std::string_view crazdel) {
    // The table's name is quoted because ROW is a keyword in SQL.
    auto st = db.prepare(std::string("SELECT ") + row_columns +
                         " FROM \"row\" WHERE code_of_form = ?1 AND razdel = ?2 ORDER BY num_of_row");
    st.bind(1, directory_form_code(cform)).bind(2, crazdel);
    std::vector<NamedRow> rows;
    while (st.step()) rows.push_back(named_row(st, 0));
    return rows;
}

std::map<std::string, std::vector<NamedRow>, std::less<>> read_named_rows(const Database& db,
                                                                           std::string_view cform) {
    // With the section code in column 0, a row's code and name start at 1. Rows arrive sorted
    // within their section and are appended, which keeps the order; a section without rows gets no
    // key in the map.
    auto st = db.prepare(std::string("SELECT razdel, ") + row_columns +
                         " FROM \"row\" WHERE code_of_form = ?1 ORDER BY razdel, num_of_row");
    st.bind(1, directory_form_code(cform));
    std::map<std::string, std::vector<NamedRow>, std::less<>> rows;
    while (st.step()) rows[st.text(0)].push_back(named_row(st, 1));
    return rows;
}

}  // namespace tesk
