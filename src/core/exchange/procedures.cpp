/*
 * Looks up, adds to, counts and deletes rows of the form and register tables, addressed by text
 * codes and table-file names. A name goes through table_of_file, which yields a known table or
 * nothing, because the result is written straight into SQL text. Codes go through filter_of, which
 * builds the WHERE condition and the values that bind_all binds in the same order. An empty code
 * there sets a flag that is tested before the statement runs, so it matches no row. Some deletions
 * open their own transaction and return a Result; delete_subreg_rows works inside its caller's.
 */
#include "exchange/procedures.h"

#include <algorithm>
#include <vector>

#include "db/schema.h"
#include "exchange/zap.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "util/text.h"

namespace tesk {

namespace {

// One key field compared with a given code as far as the shorter reaches.
// Stored codes have their fixed widths, so a code at least that long is cut to
// it and compared whole, and a shorter one is a prefix: a range of the index
// (every text that begins with it sorts between it and it + 0xFF, a byte that
// UTF-8 never holds).
struct KeyField {
    // Not owned: the callers pass string literals, and the text goes into the SQL as it stands.
    const char* field;
    std::size_t width;
    std::string value;
};

// The number of a placeholder in `sql` is `first` plus the index of its value, so the condition
// and the values must change together.
struct KeyFilter {
    std::string sql;
    std::vector<std::string> values;  // bound from parameter `first` on
    int first = 1;
    bool empty_code = false;
};

// With first = 1, a year "2020" of width 4 gives "cur_year = ?1", and a region "83" of width 3
// then gives "(num_of_region >= ?2 AND num_of_region < ?3)" with the values "83" and "83\xFF". A
// short code takes two placeholders, so a caller that adds parameters of its own must count
// `values`, not keys.
KeyFilter filter_of(const std::vector<KeyField>& keys, int first = 1) {
    KeyFilter f;
    f.first = first;
    for (const KeyField& k : keys) {
        // Left to itself an empty code would become the range from "" to "\xFF", which holds every
        // text; the flag lets the callers stop before that.
        if (k.value.empty()) f.empty_code = true;
        if (!f.sql.empty()) f.sql += " AND ";
        std::string n = std::to_string(first + static_cast<int>(f.values.size()));
        if (char_count(k.value) >= k.width) {
            f.sql += std::string(k.field) + " = ?" + n;
            f.values.push_back(cut_chars(k.value, k.width));
        } else {
            // Nothing has been pushed for this key yet, so the upper bound is numbered one past
            // `n`.
            std::string m = std::to_string(first + static_cast<int>(f.values.size()) + 1);
            f.sql += "(" + std::string(k.field) + " >= ?" + n + " AND " + k.field + " < ?" + m + ")";
            f.values.push_back(k.value);
            f.values.push_back(k.value + '\xFF');
        }
    }
    return f;
}

void bind_all(Statement& st, const KeyFilter& f) {
    for (std::size_t i = 0; i < f.values.size(); ++i) st.bind(f.first + static_cast<int>(i), f.values[i]);
}

// The SQL text depends on which codes are short, so the cache may hold several statements for one
// table. The count is read before the reset, since the row is gone after it, and the reset leaves
// the shared statement ready for its next use.
long long count_where(const Database& db, const std::string& table, const KeyFilter& f) {
    if (f.empty_code) return 0;
    Statement& st = db.cached("SELECT COUNT(*) FROM " + table + " WHERE " + f.sql);
    bind_all(st, f);
    st.step();
    const long long n = st.integer(0);
    st.reset();
    return n;
}

bool has_field(const Database& db, const std::string& table, const char* field) {
    return is_known_field(db, table, field);
}

}  // namespace

// The folder is cut off before the ending, so a dot in a folder name is not taken for the start of
// the ending: "C:\old.db\ALLFORMS.DBF" in quotes becomes "ALLFORMS.DBF", then "ALLFORMS", then
// "allforms". Only A to Z are lowered. The final lookup is what allows callers to put the result
// into SQL.
std::string table_of_file(std::string_view name) {
    std::string n(trim(name));
    if (n.size() >= 2 && n.front() == '"' && n.back() == '"') n = n.substr(1, n.size() - 2);
    auto slash = n.find_last_of("/\\");
    if (slash != std::string::npos) n = n.substr(slash + 1);
    if (auto dot = n.rfind('.'); dot != std::string::npos) n = n.substr(0, dot);
    std::transform(n.begin(), n.end(), n.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return is_known_table(n) ? n : std::string();
}

Result update_allforms(const Database& db, std::string_view cyear, std::string_view cregion, std::string_view csubreg,
                       std::string_view cform, std::string_view cplace, std::string_view crazdel,
                       std::string_view crow, std::string_view ccol, Figure nvalue) {
    std::string col(ccol);
    // The column text becomes part of a field name, which cannot be bound, so it must be exactly
    // two digits and lie in the figure range. Anything else gives 0 and fails the test below.
    int c = all_digits(col) && col.size() == 2 ? Get_row_dig(col) : 0;
    if (c < 3 || c > 2 + allforms_figure_columns)
        return Result::failure("Графа \"" + col + "\" не является графой с данными: значение " + nvalue.text2() +
                               " не записано.");
    // Numbering starts at 2 because ?1 is the figure to add.
    KeyFilter f = filter_of({{"cur_year", 4, std::string(cyear)},
                             {"num_of_region", 3, std::string(cregion)},
                             {"num_of_subreg", 6, std::string(csubreg)},
                             {"code_of_form", 6, std::string(cform)},
                             {"place", 1, std::string(cplace)},
                             {"razdel", 2, std::string(crazdel)},
                             {"num_of_row", 4, std::string(crow)}},
                            2);
    long long changed = 0;
    // With an empty code no statement runs, `changed` stays 0 and the call ends in the "no such
    // row" message.
    if (!f.empty_code) {
        std::string field = "col_" + col;
        Statement& st = db.cached("UPDATE allforms SET " + field + " = " + field + " + ?1 WHERE " + f.sql);
        st.bind(1, nvalue);
        bind_all(st, f);
        st.run();
        // Read straight after the update, before another statement can replace the count.
        changed = db.changes();
    }
    // A code shorter than its field may match several rows; each of them has then taken the value,
    // and that counts as success.
    if (changed > 0) return {};
    return Result::failure("В документе " + trim(cform) + " за " + std::string(cyear) + " год (регион " +
                           std::string(cregion) + ", район " + std::string(csubreg) + ", место " +
                           std::string(cplace) + ") нет строки " + std::string(crow) + " раздела " +
                           std::string(crazdel) + ": значение " + nvalue.text2() + " графы " + col +
                           " не записано.");
}

int test_file_exist3(const std::filesystem::path& cpath_of_db, std::string_view cfile1, std::string_view cfile2,
                     std::string_view cfile3) {
    std::error_code ec;
    // The error_code form of exists() reports a failed check as false instead of throwing, so an
    // unreachable folder gives 0 like a missing file.
    if (!std::filesystem::exists(database_file(cpath_of_db), ec)) return 0;
    try {
        Database foreign = open_foreign(cpath_of_db);
        for (std::string_view f : {cfile1, cfile2, cfile3}) {
            std::string t = table_of_file(f);
            if (t.empty() || !foreign.has_table(t)) return 0;
        }
        return 1;
    } catch (const DbError&) {
        // A file that cannot be opened or read as a database counts as one without the tables.
        return 0;
    }
}

int test_exist_forms(const Database& db, std::string_view cyear, std::string_view cregion,
                     std::string_view cnum_of_subreg, std::string_view cnum_of_unit, std::string_view ccur_form,
                     std::string_view cplace, std::string_view ctable_name) {
    std::string table = table_of_file(ctable_name);
    if (table != "allforms" && table != "performs") return 0;
    if (!db.has_table(table)) return 0;
    KeyFilter f = filter_of({{"cur_year", 4, std::string(cyear)},
                             {"num_of_region", 3, std::string(cregion)},
                             {"code_of_form", 6, std::string(ccur_form)},
                             {"place", 1, std::string(cplace)}});
    if (f.empty_code) return 0;
    // These parameters follow the filter's own. With four full codes the district is ?5 and the
    // institution ?6; one short code moves them to ?6 and ?7. The bind calls below repeat the same
    // arithmetic and must stay in step with it.
    std::string sql = "SELECT 1 FROM " + table + " WHERE " + f.sql + " AND substr(num_of_subreg, -3) = ?" +
                      std::to_string(f.values.size() + 1);
    if (table == "performs") sql += " AND substr(num_of_unit, -6) = ?" + std::to_string(f.values.size() + 2);
    auto st = db.prepare(sql + " LIMIT 1");
    bind_all(st, f);
    st.bind(static_cast<int>(f.values.size()) + 1, right_chars(cnum_of_subreg, 3));
    if (table == "performs") st.bind(static_cast<int>(f.values.size()) + 2, right_chars(cnum_of_unit, 6));
    return st.step() ? 1 : 0;
}

// The first seven digits are weighted 1 to 7 and the sum is taken modulo 11. For "12345678" the
// sum is 140, the remainder 8 equals the last digit, and the result is 0.
int test_okpo(std::string_view s) {
    if (s.size() != 8 || !all_digits(s)) return 8;
    int d[8];
    for (int i = 0; i < 8; ++i) d[i] = s[static_cast<std::size_t>(i)] - '0';
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 7; ++i) {
        s1 += (i + 1) * d[i];
        s2 += (i + 3) * d[i];
    }
    int r1 = s1 % 11;
    if (r1 == d[7]) return 0;
    // A remainder of 10 cannot be a single digit, so only then does the second sum, with weights 3
    // to 9, decide. For "00000035" the first sum is 21, remainder 10; the second is 27, remainder
    // 5, which matches.
    if (r1 != 10) return 1;
    int r2 = s2 % 11;
    // If the second remainder is 10 as well, the check digit has to be 0.
    if (r2 == d[7] || (r2 == 10 && d[7] == 0)) return 0;
    return 1;
}

// Index 0 stands for col_03, so index j is column j + 3. The sums are added to what `mem` already
// holds; clearing it is up to the caller.
int Add_memvar(std::array<Figure, allforms_figure_columns>& mem, const AllformsRow& row) {
    for (int j = 0; j < allforms_figure_columns; ++j) mem[static_cast<std::size_t>(j)] += row.col[static_cast<std::size_t>(j)];
    return 1;
}

int Add_memvar(std::array<Figure, allforms_figure_columns>& mem, const PerformsRow& row) {
    for (int j = 0; j < allforms_figure_columns; ++j) mem[static_cast<std::size_t>(j)] += row.col[static_cast<std::size_t>(j)];
    return 1;
}

long long Exist_Document(const Database& db, std::string_view cname_table, std::string_view ccur_year,
                         std::string_view cnum_of_region, std::string_view cnum_of_subreg,
                         std::string_view cnum_of_unit) {
    std::string table = table_of_file(cname_table);
    if (table != "allforms" && table != "performs") return 0;
    std::vector<KeyField> keys{{"cur_year", 4, std::string(ccur_year)},
                               {"num_of_region", 3, std::string(cnum_of_region)},
                               {"num_of_subreg", 6, std::string(cnum_of_subreg)}};
    // The institution joins the key only for performs. For allforms it is ignored, so leaving it
    // empty there does not turn the count into 0.
    if (table == "performs") keys.push_back({"num_of_unit", 12, std::string(cnum_of_unit)});
    return count_where(db, table, filter_of(keys));
}

long long Exist_Document_on_Form(const Database& db, std::string_view cname_table, std::string_view ccur_year,
                                 std::string_view cnum_of_region, std::string_view cnum_of_subreg,
                                 std::string_view cnum_of_unit, std::string_view cform, std::string_view cplace) {
    std::string table = table_of_file(cname_table);
    if (table.empty()) return 0;
    std::vector<KeyField> keys{{"cur_year", 4, std::string(ccur_year)},
                               {"num_of_region", 3, std::string(cnum_of_region)},
                               {"num_of_subreg", 6, std::string(cnum_of_subreg)}};
    // Other known tables may lack these fields, and a condition on a missing field would make the
    // statement fail; such a table counts as 0 rows.
    for (const char* f : {"cur_year", "num_of_region", "num_of_subreg"})
        if (!has_field(db, table, f)) return 0;
    if (table == "allforms" || table == "performs") {
        if (table == "performs") keys.push_back({"num_of_unit", 12, std::string(cnum_of_unit)});
        keys.push_back({"code_of_form", 6, std::string(cform)});
        keys.push_back({"place", 1, std::string(cplace)});
    }
    return count_where(db, table, filter_of(keys));
}

int Exist_all_unit(const Database& db, std::string_view cnum_of_region, std::string_view cnum_of_subreg) {
    KeyFilter f = filter_of({{"num_of_region", 3, std::string(cnum_of_region)},
                             {"num_of_subreg", 6, std::string(cnum_of_subreg)}});
    if (f.empty_code) return 0;
    for (const char* t : {"unit_osh1", "unit_osh5", "unit_osh9", "unit_do", "unit_od"}) {
        // Rows marked deleted do not count as institutions here. One filter serves all five
        // tables, and the search ends at the first hit.
        auto st = db.prepare(std::string("SELECT 1 FROM ") + t + " WHERE " + f.sql + " AND deleted = 0 LIMIT 1");
        bind_all(st, f);
        if (st.step()) return 1;
    }
    return 0;
}

namespace {

// The names of a list of table files: "\"ALLFORMS.DBF\",\"PERFORMS.DBF\"".
std::vector<std::string> listed_tables(std::string_view list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test is <= so that the piece after the last comma is handled too. That piece sets
    // `comma` to the list's size, `start` goes one past it and the loop ends. Empty pieces and
    // unknown names come back as "" and are dropped, as are repeats.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        std::string t = table_of_file(list.substr(start, comma - start));
        if (!t.empty() && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        start = comma + 1;
    }
    return out;
}

}  // namespace

Result Zap_Tables_Inlist(const Database& db, std::string_view clist_of_table) {
    auto tables = listed_tables(clist_of_table);
    return in_transaction(db, [&] { empty_tables(db, tables); });
}

Result Zap_Table(const Database& db, std::string_view cname_of_table) {
    std::string t = table_of_file(cname_of_table);
    // Unlike the list version, a name that fits no table is reported as a failure.
    if (t.empty() || !db.has_table(t)) return Result::failure("Нет таблицы \"" + std::string(cname_of_table) + "\".");
    return in_transaction(db, [&] { db.exec("DELETE FROM \"" + t + "\""); });
}

Result Delete_subreg(const Database& db, std::string_view ctable_name, std::string_view cname_of_field,
                     std::string_view cnum_of_region) {
    std::string t = table_of_file(ctable_name);
    std::string field(cname_of_field);
    // Only these two fields may pass: delete_subreg_rows treats any field other than num_of_region
    // as num_of_subreg.
    if (t.empty() || (field != "num_of_region" && field != "num_of_subreg") || !has_field(db, t, field.c_str()))
        return Result::failure("В таблице \"" + std::string(ctable_name) + "\" нет поля \"" + field + "\".");
    // Refused here because delete_subreg_rows returns silently on an empty code, and the caller
    // would take that for success.
    if (cnum_of_region.empty()) return Result::failure("Не указан код для удаления строк таблицы \"" + t + "\".");
    return in_transaction(db, [&] { delete_subreg_rows(db, t, field, cnum_of_region); });
}

void delete_subreg_rows(const Database& db, const std::string& t, const std::string& field, std::string_view value) {
    KeyFilter f = filter_of({{field == "num_of_region" ? "num_of_region" : "num_of_subreg",
                              field == "num_of_region" ? std::size_t(3) : std::size_t(6), std::string(value)}});
    if (f.empty_code) return;
    auto st = db.prepare("DELETE FROM \"" + t + "\" WHERE " + f.sql);
    bind_all(st, f);
    st.run();
    // This condition has no key: rows marked deleted go from the whole table, those of other
    // regions and districts included.
    if (has_field(db, t, "deleted")) db.exec("DELETE FROM \"" + t + "\" WHERE deleted <> 0");
}

int test_subreg(const std::filesystem::path& cpath) {
    std::error_code ec;
    if (!std::filesystem::exists(database_file(cpath), ec)) return -2;
    try {
        Database foreign = open_foreign(cpath);
        for (const char* t : {"unit_osh1", "unit_osh5", "unit_osh9", "unit_do", "unit_od", "performs", "allforms"}) {
            if (!foreign.has_table(t)) return -2;
            auto st = foreign.prepare(std::string("SELECT COUNT(DISTINCT num_of_subreg) FROM ") + t);
            st.step();
            // An empty table counts 0 and passes. Each table is judged by itself; the districts
            // found in different tables are not compared.
            if (st.integer(0) > 1) return -2;
        }
        return 1;
    } catch (const DbError&) {
        return -2;
    }
}

}  // namespace tesk
