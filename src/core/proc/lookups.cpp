/*
 * Answers single-value questions about the directories. Questions about forms and sections go to
 * the field readers of form_entries, and the rest build a query here and take the first column of
 * its first row. Get_name_of_object is the general case: it works out the key and value columns
 * from the table's own structure, and the language and pr_num look-ups are built on it. A code
 * that is not found yields an empty text or 0, not an error.
 */
#include "proc/lookups.h"

#include "db/schema.h"
#include "proc/codes.h"
#include "proc/form_entries.h"
#include "util/text.h"

namespace tesk {

namespace {

// The first column of the single row a query gives, or nothing. The statement
// is reset: one left on a row would keep the database locked against other copies.
std::optional<std::string> first_text(Statement& st) {
    std::optional<std::string> v;
    if (st.step()) v = st.text(0);
    st.reset();
    return v;
}

// Quotes inside the name are not doubled, so callers pass names that were checked against the
// schema or read from it.
std::string sql_name(std::string_view name) { return "\"" + std::string(name) + "\""; }

bool has_deleted_flag(const Database& db, std::string_view table) { return is_known_field(db, table, "deleted"); }

}  // namespace

// The section code is compared as given, without trimming, so it has to be in its stored form,
// such as "01".
int Get_count_of_str_on_razdel(const Database& db, std::string_view cform, std::string_view crazdel) {
    return read_razdel_field(db, cform, crazdel, RazdelField::count_of_str).count_of_str;
}

int Get_count_of_col_on_razdel(const Database& db, std::string_view cform, std::string_view crazdel) {
    return read_razdel_field(db, cform, crazdel, RazdelField::count_of_col).count_of_col;
}

int Get_count_of_razdel(const Database& db, std::string_view cform) {
    return read_nameform_field(db, cform, NameformField::count_of_razdel).count_of_razdel;
}

// Unlike the two names of a form, this value is returned untrimmed.
std::string Get_pr_departnent(const Database& db, std::string_view cform) {
    return read_nameform_field(db, cform, NameformField::pr_department).pr_department;
}

std::string name_of_form(const Database& db, std::string_view cform) {
    return read_nameform_field(db, cform, NameformField::name).name;
}

std::string name_of_bar(const Database& db, std::string_view cform) {
    return read_nameform_field(db, cform, NameformField::name_of_bar).name_of_bar;
}

std::string Get_name_subreg(const Database& db, std::string_view scode) {
    // Districts marked deleted are not found, whereas name_of_region below applies no such
    // condition.
    auto st = db.prepare("SELECT name_of_subreg FROM subreg WHERE num_of_subreg = ?1 AND deleted = 0");
    st.bind(1, trim(scode));
    return trim(first_text(st).value_or(""));
}

std::string name_of_region(const Database& db, std::string_view code) {
    auto st = db.prepare("SELECT name_of_region FROM region WHERE num_of_region = ?1");
    st.bind(1, trim(code));
    return trim(first_text(st).value_or(""));
}

std::string Get_name_language(const Database& db, std::string_view scode) {
    return Get_name_of_object(db, "list_lang", scode);
}

// The stored number is normalised by way of an int, so "7" and "07" both give "0007". Text that is
// not all digits is turned away before the conversion.
std::string Get_d7_num_row(const Database& db, std::string_view scode) {
    std::string v = trim(Get_name_of_object(db, "list_lang", scode, "pr_d7"));
    return all_digits(v) ? Get_row_str(Get_row_dig(v)) : std::string();
}

std::string Get_pr_num(const Database& db, std::string_view scode) {
    return trim(Get_name_of_object(db, "list_do", scode, "pr_num"));
}

std::string Get_name_of_object(const Database& db, std::string_view stable, std::string_view scode,
                               std::string_view sfield) {
    // This check must come first: the table's name is later put into the statement as text.
    if (!is_known_table(stable)) return {};
    std::string key_field, value_field;
    if (sfield.empty()) {
        // cid numbers the columns in the order they are declared, so the first step gives the key
        // column and the second the value column. A table with fewer than two columns gives "".
        auto cols = db.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid LIMIT 2");
        cols.bind(1, stable);
        if (!cols.step()) return {};
        key_field = cols.text(0);
        if (!cols.step()) return {};
        value_field = cols.text(0);
    } else {
        if (!is_known_field(db, stable, sfield)) return {};
        value_field = std::string(sfield);
        // A register is looked up by institution; a classifier by its own code.
        key_field = is_known_field(db, stable, "num_of_unit") ? "num_of_unit" : "";
        // No num_of_unit means a classifier, whose first declared column serves as the key.
        if (key_field.empty()) {
            auto cols = db.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid LIMIT 1");
            cols.bind(1, stable);
            if (!cols.step()) return {};
            key_field = cols.text(0);
        }
    }
    // Names of tables and columns cannot be bound as parameters, so they are written into the
    // text; the code, which comes from the caller, is bound.
    std::string sql = "SELECT " + sql_name(value_field) + " FROM " + sql_name(stable) + " WHERE " + sql_name(key_field) + " = ?1";
    // The condition is added only where the column exists, since naming an unknown column would
    // make the statement fail to prepare.
    if (has_deleted_flag(db, stable)) sql += " AND deleted = 0";
    auto st = db.prepare(sql);
    st.bind(1, trim(scode));
    return trim(first_text(st).value_or(""));
}

}  // namespace tesk
