/*
 * Builds SELECT statements from descriptions of cells and hands the rows to run.read under the
 * given names. Each function writes its conditions and collects their values side by side, and
 * run_select adds the extra conditions and the order, binds everything and reads. Parameters are
 * plain "?", so a value must join the list at the moment its mark joins the text.
 */
#include "dev/cell_select.h"

#include "db/older_tables.h"
#include "db/text_prefix.h"
#include "util/text.h"

namespace tesk::dev {

namespace {

// Only the expressions go into the SQL; the result names travel apart in names_of, matched by
// position. An expression must hold no "?", since no value is collected for it.
std::string column_list(const std::vector<Column>& columns) {
    std::string s;
    for (std::size_t i = 0; i < columns.size(); ++i) s += (i ? ", " : "") + columns[i].expr;
    return s;
}

std::vector<std::string> names_of(const std::vector<Column>& columns) {
    std::vector<std::string> v;
    for (const Column& c : columns) v.push_back(c.as);
    return v;
}

// "field IN (?, ?, …)" with the values added to the bindings.
std::string in_list(const std::string& field, const std::vector<const char*>& values, std::vector<std::string>& binds) {
    std::string s = field + " IN (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        s += i ? ", ?" : "?";
        binds.emplace_back(values[i]);
    }
    return s + ")";
}

ResultSet run_select(Run& run, std::string name, const std::vector<Column>& columns, const std::string& sql,
                     std::vector<std::string> binds, const Extra& extra) {
    std::string text = sql;
    // The SQL passed in must already have a WHERE clause. The extra condition is added as it
    // stands, so an OR at its top level needs parentheses of its own.
    if (!extra.where.empty()) text += " AND " + extra.where;
    binds.insert(binds.end(), extra.values.begin(), extra.values.end());
    if (!extra.order.empty()) text += " ORDER BY " + extra.order;
    Statement st = run.db.prepare(text);
    for (std::size_t i = 0; i < binds.size(); ++i) st.bind(static_cast<int>(i) + 1, binds[i]);
    return run.read(std::move(name), names_of(columns), st);
}

}  // namespace

ResultSet select_cells(Run& run, std::string name, const Cells& cells, const std::vector<Column>& columns,
                       Territory territory, const Extra& extra) {
    std::vector<std::string> binds;
    std::string sql = "SELECT " + column_list(columns) + " FROM allforms a";
    // The deleted mark is tested in the join, not in WHERE: under Kept, a row whose district is
    // marked deleted stays, with empty territory. Under None there is no s for the columns to
    // name.
    if (territory == Territory::Paired)
        sql += " JOIN subreg s ON s.num_of_subreg = a.num_of_subreg AND s.deleted = 0";
    else if (territory == Territory::Kept)
        sql += " LEFT JOIN subreg s ON s.num_of_subreg = a.num_of_subreg AND s.deleted = 0";
    if (cells.match == Match::Exact) {
        sql += " WHERE a.code_of_form = ?";
        binds.push_back(form_code(cells.form));
    } else {
        sql += " WHERE " + begins_with("a.code_of_form", cells.form, binds);
    }
    // The outer parentheses keep the OR between sections from escaping the form condition. At
    // least one section is needed, or the SQL is not valid.
    sql += " AND (";
    for (std::size_t i = 0; i < cells.parts.size(); ++i) {
        const Rows& p = cells.parts[i];
        sql += std::string(i ? " OR " : "") + "(a.razdel = ?";
        binds.emplace_back(p.razdel);
        // No row codes means the whole section, so the list is left out; an empty IN () would
        // match nothing.
        if (!p.rows.empty()) sql += " AND " + in_list("a.num_of_row", p.rows, binds);
        sql += ")";
    }
    sql += ")";
    return run_select(run, std::move(name), columns, sql, std::move(binds), extra);
}

ResultSet select_older(Run& run, std::string name, const OlderCells& cells, const std::vector<Column>& columns,
                       const Extra& extra) {
    // The table must be one that older_table knows, as the result is used unchecked. Its first key
    // is taken as the region and its last as the row code.
    const OlderTable& t = *older_table(cells.table);
    std::vector<std::string> binds;
    std::string sql = "SELECT " + column_list(columns) + " FROM region r JOIN " + sql_name(cells.table) + " t ON t." +
                      t.keys.front() + " = r.num_of_region WHERE ";
    if (cells.razdel) {
        sql += "t.num_of_raz = ? AND ";
        binds.emplace_back(cells.razdel);
    }
    sql += in_list("t." + t.keys.back(), cells.rows, binds);
    return run_select(run, std::move(name), columns, sql, std::move(binds), extra);
}

}  // namespace tesk::dev
