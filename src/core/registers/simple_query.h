// The simple query window ch_query without drawing: its five choice lists and how each choice
// rebuilds the others, the filter, the order, a run with its total, and the export.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "proc/codes.h"
#include "report/query.h"

namespace tesk {

// The orders of the list ("Сортировать по:").
enum class QueryOrder { Code, Name, Value, FederalDistricts, EconomicAreas };

class SimpleQuery {
public:
    // cper "0" summary forms over the districts, "1" primary forms over the
    // institutions of the region. Fills the lists (the first fill).
    SimpleQuery(const Database& db, std::string cper, std::string region);

    // False when there is no offered period or no form of the kind: the window
    // says "Нет данных" and closes.
    bool exist_data() const { return exist_data_; }
    const std::string& caption() const { return caption_; }

    // The choice lists and the position chosen in each (from 0).
    const std::vector<ListItem>& periods() const { return periods_; }
    const std::vector<ListItem>& forms() const { return forms_; }
    const std::vector<ListItem>& sections() const { return sections_; }
    const std::vector<ListItem>& rows() const { return rows_; }
    const std::vector<ListItem>& cols() const { return cols_; }
    int period() const { return period_; }
    int form() const { return form_; }
    int section() const { return section_; }
    int row() const { return row_; }
    int col() const { return col_; }

    // A choice: a period or a form brings section, row and column back to
    // their first items, a section brings row and column back.
    void choose_period(const Database& db, int i);
    void choose_form(const Database& db, int i);
    void choose_section(const Database& db, int i);
    void choose_row(int i);
    void choose_col(int i);

    // What the next run asks.
    const std::string& year() const { return year_; }
    const std::string& form_code() const { return form_code_; }
    const std::string& place() const { return place_; }
    const std::string& razdel() const { return razdel_; }
    const std::string& num_of_row() const { return num_of_row_; }
    const std::string& col_field() const { return col_field_; }

    // "Фильтрация": on, the values between min and max (both included) and an
    // inner join; off, every district or institution.
    void set_filter(bool on, Figure min, Figure max);
    void set_order(QueryOrder order) { order_ = order; }

    struct Run {
        bool listed = false;  // false: no district or institution to list ("Нет данных")
        Result result;
        ItemList::Layout layout = ItemList::Layout::Districts;
        std::vector<TotalRow> total;
        Figure sum;  // the total line: every value, an empty one counting 0
        // What the run asked, for its export's title and file name.
        std::string year, form_name, region_name;
    };
    Run run(const Database& db) const;

    // The export's heading: form name, section, row and column captions.
    std::string heading() const;

private:
    void refill(const Database& db, bool sections, bool rows_and_cols);

    std::string cper_, region_, caption_;
    bool exist_data_ = true;
    std::vector<ListItem> periods_, forms_, sections_, rows_, cols_;
    int period_ = 0, form_ = 0, section_ = 0, row_ = 0, col_ = 0;
    std::string year_, form_code_, place_ = "1", razdel_, num_of_row_, col_field_;
    bool filter_ = false;
    Figure min_, max_;
    QueryOrder order_ = QueryOrder::Code;
};

inline constexpr const char* no_data_message = "Нет данных";
// The largest value the query takes while its filter is off.
Figure query_no_limit();

// The export of a run into a new workbook from "result.xlt": the heading and
// the reporting period in row 1, column 2; the column heads in row 2; from
// row 3 each row's name and value, then the "Итого" row with the total; lines
// round every cell from the heads to the total. Named by form, region and year.
Shown export_query(const OfficePlace& place, const SimpleQuery::Run& run, const std::string& heading);

}  // namespace tesk
