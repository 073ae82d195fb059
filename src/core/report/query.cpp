/*
 * Compares one figure of a form across the districts or institutions of a region and writes the
 * outcome into a workbook. Values and named list rows are read from the database separately, then
 * matched in memory on num_of_item, so an item missing from either side can still be shown. The
 * joined rows become plain cells, and both exports fill a template through the same opening
 * routine. Functions hand data on through arguments and results only. The two that can refuse
 * their input empty the output vector first, so a refusal never leaves rows of an earlier query
 * behind.
 */
#include "report/query.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "office/files.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "report/made_templates.h"
#include "report/sections.h"
#include "report/templates.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

// Lets keywords match whatever their case and spacing: "Num_of_fd, NameS" becomes
// "num_of_fd,names". Only the blank character is dropped, so a tab would still make a word
// unknown.
std::string lower_without_blanks(std::string_view s) {
    std::string t;
    for (char ch : s)
        if (ch != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t;
}

// The column names a query may name: col_03 … of the table.
bool is_value_column(const std::string& name, int ncols) {
    // A column name cannot be a bound parameter and ends up in the SQL text itself, so only an
    // exact, case-sensitive match with one of columns 1 to ncols lets it through.
    for (int j = 1; j <= ncols; ++j)
        if (name == Get_name_of_col(j)) return true;
    return false;
}

// Picks the tables that list a form's institutions; with two, the caller merges their rows. A form
// not named here falls back to teachuni.
std::vector<const char*> registers_of(const std::string& form) {
    std::string f = trim(form);
    if (f == "osh1" || f == "osh9" || f == "info1") return {"unit_osh1"};
    if (f == "osh2" || f == "83rikp" || f == "d3p" || f == "oo1") return {"unit_osh1", "unit_osh5"};
    if (f == "osh5") return {"unit_osh5"};
    if (f == "do1pr") return {"unit_do"};
    if (f == "od1pr") return {"unit_od"};
    return {"teachuni"};
}

// Text of nothing but blanks becomes an empty cell rather than an empty string; cells that are not
// text pass unchanged, so numbers stay numbers.
office::Cell trimmed(const office::Cell& c) {
    if (c.kind == office::Cell::Kind::Text) {
        std::string t = trim(c.text);
        return t.empty() ? office::Cell::empty() : office::Cell::of(t);
    }
    return c;
}

// For a column that must hold text throughout, such as codes: a number is converted, anything else
// is treated as in trimmed.
office::Cell as_text(const office::Cell& c) {
    if (c.kind == office::Cell::Kind::Number) return office::Cell::of(exact_text(c.number));
    return trimmed(c);
}

// Field n counts from 1. A row that is too short yields the shared empty cell, so the exports can
// ask for more fields than a row has. The reference otherwise points into the row and must not
// outlive it.
const office::Cell& field(const std::vector<office::Cell>& row, int n) {
    static const office::Cell none;
    return n >= 1 && n <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(n - 1)] : none;
}

}  // namespace

Result run_query_for_val(const Database& db, const std::string& cper, const std::string& ccur_year,
                         const std::string& ccur_code_of_form, const std::string& ccur_place,
                         const std::string& ccur_razdel, const std::string& ccur_num_of_row,
                         const std::string& ccur_col, Figure nmin, Figure nmax, const std::string& corder,
                         const std::string& cset_of_terr, std::vector<ValueRow>& cSub_01) {
    cSub_01.clear();
    const bool primary = cper == "1";
    const char* table = primary ? "performs" : "allforms";
    const char* item = primary ? "num_of_unit" : "num_of_subreg";
    // The table decides how many figure columns exist, so the check needs the choice made above
    // and must come before the SQL is put together.
    if (!is_value_column(ccur_col, primary ? performs_figure_columns : allforms_figure_columns))
        return Result::failure("Неизвестная графа запроса \"" + ccur_col + "\".");
    const std::string order = lower_without_blanks(corder);
    const char* order_by = nullptr;
    // The order words are translated to positions in the SELECT list: 2 is the value, 1 the item.
    // Equal values therefore come out by item code, and either item field name is accepted for
    // both tables.
    if (order == "val_01")
        order_by = "2 DESC, 1";
    else if (order == "num_of_item" || order == "num_of_subreg" || order == "num_of_unit" || order.empty())
        order_by = "1";
    else
        return Result::failure("Неизвестный порядок запроса \"" + corder + "\".");
    // Only the item, column, table and order chosen above are joined into the text; everything
    // else is bound. BETWEEN is not true for NULL, so a document whose figure is NULL gives no
    // row, whatever the limits.
    auto st = db.prepare(std::string("SELECT ") + item + ", " + ccur_col + " FROM " + table +
                         " WHERE num_of_region = ?1 AND cur_year = ?2 AND code_of_form = ?3 AND place = ?4 "
                         "AND razdel = ?5 AND num_of_row = ?6 AND " + ccur_col + " BETWEEN ?7 AND ?8 ORDER BY " +
                         order_by);
    st.bind(1, cset_of_terr).bind(2, ccur_year).bind(3, ccur_code_of_form).bind(4, ccur_place);
    st.bind(5, ccur_razdel).bind(6, ccur_num_of_row).bind(7, nmin).bind(8, nmax);
    while (st.step()) cSub_01.push_back({st.text(0), st.figure(1)});
    return {};
}

ItemList run_query_for_list(const Database& db, const std::string& ccur_reg) {
    ItemList list;
    list.layout = ItemList::Layout::Districts;
    // Districts marked deleted are left out, so in a full join their values appear as unlisted
    // ones.
    auto st = db.prepare(
        "SELECT num_of_subreg, num_of_fd, name_of_subreg FROM subreg WHERE num_of_region = ?1 AND deleted = 0 "
        "ORDER BY num_of_subreg");
    st.bind(1, ccur_reg);
    while (st.step()) list.rows.push_back({st.text(0), st.text(1), {}, st.text(2)});
    return list;
}

ItemList run_query_for_list_unit(const Database& db, const std::string& ccur_reg, const std::string& /*ccur_subreg*/,
                                 const std::string& cform) {
    ItemList list;
    list.layout = ItemList::Layout::Institutions;
    std::string sql;
    // Every branch uses the same ?1, so one bind serves them all. UNION drops rows equal in all
    // three fields: an institution in both registers appears once, but twice if its district or
    // name differs between them.
    for (const char* t : registers_of(cform)) {
        if (!sql.empty()) sql += " UNION ";
        sql += std::string("SELECT num_of_unit, num_of_subreg, name_of_unit FROM ") + t +
               " WHERE num_of_region = ?1 AND deleted = 0";
    }
    auto st = db.prepare(sql + " ORDER BY 1, 2, 3");
    st.bind(1, ccur_reg);
    while (st.step()) list.rows.push_back({st.text(0), {}, st.text(1), st.text(2)});
    return list;
}

// Matches in memory through a multimap, which keeps repeated item codes: two list rows and two
// values with the same code give four joined rows. Unlike run_query_for_val, an empty order word
// is refused here.
Result run_query_join(const ItemList& list, const std::vector<ValueRow>& values, const std::string& ccur_val,
                      const std::string& corder, const std::string& cjoin, std::vector<TotalRow>& cTotal) {
    cTotal.clear();
    if (lower_without_blanks(ccur_val) != "val_01")
        return Result::failure("Неизвестное поле значения \"" + ccur_val + "\".");
    const std::string join = lower_without_blanks(cjoin);
    if (join != "full" && join != "inner") return Result::failure("Неизвестный вид соединения \"" + cjoin + "\".");
    const std::string order = lower_without_blanks(corder);
    const bool districts = list.layout == ItemList::Layout::Districts;
    enum class By { Value, Item, Name, GroupName } by;
    if (order == "val_01")
        by = By::Value;
    else if (order == "num_of_item")
        by = By::Item;
    else if (order == "names")
        by = By::Name;
    else if (order == (districts ? "num_of_fd,names" : "num_of_subreg,names"))
        by = By::GroupName;
    else
        return Result::failure("Неизвестный порядок \"" + corder + "\".");

    std::multimap<std::string, Figure> by_item;
    for (const auto& v : values) by_item.emplace(v.num_of_item, v.Val_01);
    std::map<std::string, bool> listed;
    for (const auto& row : list.rows) {
        listed[row.num_of_item] = true;
        auto [a, b] = by_item.equal_range(row.num_of_item);
        if (a == b && join == "full") cTotal.push_back({row, std::nullopt});
        for (auto it = a; it != b; ++it) cTotal.push_back({row, it->second});
    }
    // Second half of the full join: values whose code no list row had. Their list fields stay
    // blank, the code included, so they sort to the front in every order except by value.
    if (join == "full")
        for (const auto& v : values)
            if (!listed.count(v.num_of_item)) cTotal.push_back({ListRow{}, v.Val_01});

    auto group = [&](const TotalRow& r) -> const std::string& {
        return districts ? r.item.num_of_fd : r.item.num_of_subreg;
    };
    // The sort is stable, so rows that compare equal keep the order of the list, with unlisted
    // values after them. Codes and names are compared as strings, byte by byte.
    std::stable_sort(cTotal.begin(), cTotal.end(), [&](const TotalRow& x, const TotalRow& y) {
        switch (by) {
            case By::Value:
                // Rows without a value go last. Two such rows compare as equal, which keeps the
                // ordering consistent and means a missing value is never dereferenced.
                if (x.Val_01.has_value() != y.Val_01.has_value()) return x.Val_01.has_value();
                return x.Val_01.has_value() && *x.Val_01 > *y.Val_01;
            case By::Item:
                return x.item.num_of_item < y.item.num_of_item;
            case By::Name:
                return x.item.names < y.item.names;
            case By::GroupName:
                if (group(x) != group(y)) return group(x) < group(y);
                return x.item.names < y.item.names;
        }
        return false;
    });
    return {};
}

// Gives four fields per row: item, group code, name, value. Exporting them all with
// get_report_for_value takes nshift_fields 0 and nmax_item 3, since it writes one field more than
// nmax_item. A missing value becomes an empty cell, not a zero.
ExportTable total_table(ItemList::Layout layout, const std::vector<TotalRow>& total) {
    ExportTable t;
    t.reserve(total.size());
    const bool districts = layout == ItemList::Layout::Districts;
    for (const auto& r : total) {
        t.push_back({office::Cell::of(r.item.num_of_item),
                     office::Cell::of(districts ? r.item.num_of_fd : r.item.num_of_subreg),
                     office::Cell::of(r.item.names),
                     r.Val_01 ? office::Cell::of(*r.Val_01) : office::Cell::empty()});
    }
    return t;
}

Shown export_workbook(const OfficePlace& place, const std::string& name_of_file_report, const std::string& file_stem,
                      const std::function<void(office::Workbook&)>& fill) {
    Context none;
    return make_and_show(place, nullptr, none, export_lead, [&](ReportJob& job, ReportDocument& doc) {
        UsedTemplate used = ensure_system_template(job.session, job.templates, name_of_file_report);
        // Only the note is moved out of used; its file is still needed below.
        job.tell(std::move(used.note));
        const fs::path& file = used.file;
        std::error_code ec;
        // The error_code overload keeps a file system error from throwing its own exception, so an
        // unreadable path ends in the same message as a missing template.
        if (!fs::is_regular_file(file, ec)) throw office::Error("Не найден шаблон " + file.string() + ".");
        doc.program = OfficeProgram::Suite;
        doc.file_name = office::document_stem({file_stem}) + ".xls";
        doc.book = job.session.workbook_from(file);
        unlabel(*doc.book);
        fill(*doc.book);
    });
}

Shown get_report_for_value(const OfficePlace& place, const std::string& name_of_file_report,
                           const ExportTable& cursor, int nshift_fields, int nmax_item, const std::string& svalue,
                           int nshift_str, const std::string& file_stem) {
    // The lambda holds the caller's arguments by reference, so it is valid only while this call
    // runs.
    return export_workbook(place, name_of_file_report, file_stem.empty() ? svalue : file_stem, [&](office::Workbook& book) {
        office::Block title(1, 1);
        title.at(1, 1) = office::Cell::of(svalue);
        book.write(1, 1, 2, title);
        const int cols = nmax_item + 1;
        office::Block block(static_cast<int>(cursor.size()), cols);
        for (int k = 1; k <= block.rows(); ++k) {
            const auto& row = cursor[static_cast<std::size_t>(k - 1)];
            // The first column goes through as_text so that numeric codes are written as text; the
            // other columns keep their numbers.
            block.at(k, 1) = as_text(field(row, nshift_fields + 1));
            for (int c = 2; c <= cols; ++c) block.at(k, c) = trimmed(field(row, nshift_fields + c));
        }
        // With nshift_str 0 the svalue cell is in row 1 and the data starts in row 2; each further
        // unit moves the data one row down.
        book.write(1, nshift_str + 2, 1, block);
    });
}

Shown get_report_for_list(const OfficePlace& place, const std::string& name_of_file_report,
                          const ExportTable& cursor, int nshift_fields, int nmax_item, int nshift_str,
                          int nshift_col, int npos_str, int npos_col, const std::string& cname_reg,
                          const std::string& file_stem) {
    const std::string stem = file_stem.empty() ? trim(cname_reg) : file_stem;
    return export_workbook(place, name_of_file_report, stem, [&](office::Workbook& book) {
        if (npos_str != 0 || npos_col != 0) {
            office::Block title(1, 1);
            title.at(1, 1) = office::Cell::of(trim(cname_reg));
            book.write(1, npos_str, npos_col, title);
        }
        // Here nmax_item is the exact number of columns, without the extra one of
        // get_report_for_value. With nshift_str 3 and nshift_col 1, the first field of the first
        // row lands in row 4, column 2.
        office::Block block(static_cast<int>(cursor.size()), nmax_item);
        for (int k = 1; k <= block.rows(); ++k)
            for (int c = 1; c <= nmax_item; ++c)
                block.at(k, c) = trimmed(field(cursor[static_cast<std::size_t>(k - 1)], nshift_fields + c));
        book.write(1, nshift_str + 1, nshift_col + 1, block);
        // Lines round every cell of the list.
        if (block.rows() > 0 && nmax_item > 0) {
            // Borders are set for exactly the area just written, and skipped for an empty list,
            // which has no cells to frame.
            office::CellStyle lines;
            lines.borders = true;
            book.style(1, nshift_str + 1, nshift_col + 1, block.rows(), nmax_item, lines);
        }
    });
}

}  // namespace tesk
