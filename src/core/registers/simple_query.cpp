/*
 * Keeps the choices of a query for one table cell over many districts or institutions, runs it and
 * writes the outcome to a workbook. The constructor loads the periods and forms; each choose
 * method then stores an index and renews what depends on it, from form to section to row and
 * column. run() reads the values of the chosen cell, joins them to the list of items and sums
 * them, and export_query() lays that result out.
 */
#include "registers/simple_query.h"

#include "office/files.h"
#include "proc/lookups.h"
#include "shell/choosers.h"
#include "util/text.h"

namespace tesk {

namespace {

std::vector<ListItem> offered_periods(const Database& db) {
    // Newest first, so index 0, which bounded() falls back to, is the latest visible year.
    auto st = db.prepare("SELECT cur_year FROM period WHERE visible = 1 ORDER BY cur_year DESC");
    std::vector<ListItem> out;
    while (st.step()) out.push_back({get_name_of_period(st.text(0)), st.text(0)});
    return out;
}

std::vector<ListItem> forms_of_kind(const Database& db, const std::string& per) {
    auto st = db.prepare("SELECT name_of_form, code_of_form FROM nameform WHERE per = ?1 ORDER BY num_of_bar, rowid");
    st.bind(1, per);
    std::vector<ListItem> out;
    while (st.step()) out.push_back({st.text(0), st.text(1)});
    return out;
}

const std::string& code_at(const std::vector<ListItem>& list, int i) {
    // Static because the function returns a reference, which must not lead to a temporary when the
    // index is outside the list.
    static const std::string none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].num_of_item : none;
}

std::string caption_at(const std::vector<ListItem>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? trim(list[static_cast<std::size_t>(i)].name_of_item) : "";
}

int bounded(int i, const std::vector<ListItem>& list) {
    // An index of -1 or one past the end turns into 0, even for an empty list; code_at() then
    // gives an empty code.
    return i >= 0 && i < static_cast<int>(list.size()) ? i : 0;
}

}  // namespace

Figure query_no_limit() { return Figure::from_whole(99999999999999); }

SimpleQuery::SimpleQuery(const Database& db, std::string cper, std::string region)
    : cper_(std::move(cper)), region_(std::move(region)), max_(query_no_limit()) {
    caption_ = std::string("Однопараметрический запрос ") + (cper_ == "0" ? "по сводным формам" : "по первичным формам");
    periods_ = offered_periods(db);
    if (periods_.empty()) {
        // refill() is not reached on this path, so no form, section, row or column is set.
        exist_data_ = false;
        return;
    }
    forms_ = forms_of_kind(db, cper_);
    if (forms_.empty()) {
        exist_data_ = false;
        return;
    }
    refill(db, true, true);
}

// The year and the form from their lists; the sections, and the rows and
// columns, rebuilt when asked, each then on its first item.
void SimpleQuery::refill(const Database& db, bool sections, bool rows_and_cols) {
    year_ = code_at(periods_, period_);
    PlaceSplit split = pr_input_split(code_at(forms_, form_));
    form_code_ = split.form;
    place_ = split.place;
    if (sections) {
        sections_ = get_cursor(Get_count_of_razdel(db, form_code_), 0, "Раздел", ListKind::Razdel, form_code_);
        section_ = 0;
    }
    // The section code must be set before the rows and columns, which are counted by it.
    razdel_ = code_at(sections_, section_);
    if (sections || rows_and_cols) {
        rows_ = get_cursor(Get_count_of_str_on_razdel(db, form_code_, razdel_), 0, "Строка", ListKind::Row, form_code_);
        cols_ = get_cursor(Get_count_of_col_on_razdel(db, form_code_, razdel_), 2, "Графа", ListKind::Col, form_code_,
                           razdel_);
        // The new lists may be shorter, so the old positions cannot be kept.
        row_ = col_ = 0;
    }
    num_of_row_ = code_at(rows_, row_);
    col_field_ = cols_.empty() ? "col_03" : code_at(cols_, col_);
}

void SimpleQuery::choose_period(const Database& db, int i) {
    period_ = bounded(i, periods_);
    // Everything is rebuilt, so a new year also puts section, row and column back on their first
    // items.
    refill(db, true, true);
}

void SimpleQuery::choose_form(const Database& db, int i) {
    form_ = bounded(i, forms_);
    refill(db, true, true);
}

void SimpleQuery::choose_section(const Database& db, int i) {
    section_ = bounded(i, sections_);
    refill(db, false, true);
}

// Needs no database and no refill(), as no other list depends on the row.
void SimpleQuery::choose_row(int i) {
    row_ = bounded(i, rows_);
    num_of_row_ = code_at(rows_, row_);
}

void SimpleQuery::choose_col(int i) {
    col_ = bounded(i, cols_);
    col_field_ = cols_.empty() ? "col_03" : code_at(cols_, col_);
}

void SimpleQuery::set_filter(bool on, Figure min, Figure max) {
    filter_ = on;
    // Switching the filter off discards the bounds passed in, so run() does not go on using old
    // limits.
    min_ = on ? min : Figure();
    max_ = on ? max : query_no_limit();
}

SimpleQuery::Run SimpleQuery::run(const Database& db) const {
    Run out;
    const bool primary = cper_ == "1";
    std::vector<ValueRow> values;
    // Values are keyed by institution for primary forms and by district otherwise, the same kind
    // of item as the list read next.
    out.result = run_query_for_val(db, cper_, year_, form_code_, place_, razdel_, num_of_row_, col_field_, min_, max_,
                                   primary ? "num_of_unit" : "num_of_subreg", region_, values);
    if (!out.result) return out;
    ItemList list = primary ? run_query_for_list_unit(db, region_, "", form_code_) : run_query_for_list(db, region_);
    out.layout = list.layout;
    // An empty list is no failure: the good result is returned without a total.
    if (list.rows.empty()) return out;
    out.listed = true;
    const char* order = "num_of_item";
    switch (order_) {
        case QueryOrder::Code: order = "num_of_item"; break;
        case QueryOrder::Name: order = "NameS"; break;
        case QueryOrder::Value: order = "Val_01"; break;
        // The institutions carry no federal district: by their district, then name.
        case QueryOrder::FederalDistricts:
        case QueryOrder::EconomicAreas: order = primary ? "Num_of_subreg, NameS" : "Num_of_fd, NameS"; break;
    }
    out.year = year_;
    out.form_name = caption_at(forms_, form_);
    out.region_name = trim(name_of_region(db, region_));
    // With a filter, INNER leaves out items that have no value within the bounds; FULL keeps them
    // without a value.
    out.result = run_query_join(list, values, "Val_01", order, filter_ ? "INNER" : "FULL", out.total);
    for (const TotalRow& r : out.total)
        if (r.Val_01) out.sum += *r.Val_01;
    return out;
}

std::string SimpleQuery::heading() const {
    return caption_at(forms_, form_) + " " + caption_at(sections_, section_) + " " + caption_at(rows_, row_) + " " + caption_at(cols_, col_);
}

Shown export_query(const OfficePlace& place, const SimpleQuery::Run& run, const std::string& heading) {
    const std::string title = trim(heading) + (run.year.empty() ? "" : ". " + get_name_of_period(run.year));
    const std::string stem = office::document_stem({"Запрос", run.form_name, run.region_name, run.year});
    const bool districts = run.layout == ItemList::Layout::Districts;
    return export_workbook(place, "result.xlt", stem, [&](office::Workbook& book) {
        const int n = static_cast<int>(run.total.size());
        // Title, column heads, n items and the total: with n = 2 the items fill rows 3 and 4 and
        // the total row 5.
        office::Block block(n + 3, 2);
        block.at(1, 2) = office::Cell::of(title);
        block.at(2, 1) = office::Cell::of(districts ? "Наименование района (городского округа)" : "Наименование учреждения");
        block.at(2, 2) = office::Cell::of("Значение");
        for (int k = 1; k <= n; ++k) {
            const TotalRow& r = run.total[static_cast<std::size_t>(k - 1)];
            const std::string name = trim(r.item.names);
            if (!name.empty()) block.at(k + 2, 1) = office::Cell::of(name);
            // A missing value leaves its cell unset, which keeps it distinct from a zero.
            if (r.Val_01) block.at(k + 2, 2) = office::Cell::of(*r.Val_01);
        }
        block.at(n + 3, 1) = office::Cell::of("Итого");
        block.at(n + 3, 2) = office::Cell::of(run.sum);
        book.write(1, 1, 1, block);
        office::CellStyle lines;
        lines.borders = true;
        // Borders start at the column heads, below the title, and run to the total: n + 2 rows, so
        // rows 2 to 5 for two items.
        book.style(1, 2, 1, n + 2, 2, lines);
        office::CellStyle bold;
        bold.bold = true;
        book.style(1, 2, 1, 1, 2, bold);
        book.style(1, n + 3, 1, 1, 2, bold);
    });
}

}  // namespace tesk
