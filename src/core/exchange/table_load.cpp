/*
 * Reads a table of a source database row by row and inserts the rows into the table of the same
 * name here. Both entry points check the layout, build the reader's condition and give copy_rows a
 * callback for the row: one leaves it as it is, the other moves it under a new district. One
 * column list, taken from the local layout, serves the reader, the insert and the column
 * positions, so the three stay in step.
 */
#include "exchange/table_load.h"

#include <functional>

#include "exchange/registers.h"
#include "exchange/row_copy.h"
#include "util/text.h"

namespace tesk {

namespace {

// Copies the rows a reader gives (its values checked as they are read) into
// the table, each changed by `rekey` first, telling the progress at each new
// district and every few hundred rows.
long long copy_rows(const Database& db, const std::string& table, SourceReader& reader,
                    const std::function<void(SourceRow&)>& rekey, const ProgressReport& progress,
                    const std::function<std::string(const SourceRow&)>& district_of, const std::string& what) {
    const std::vector<Column>& cols = reader.columns();
    Statement& insert = db.cached(insert_sql(table, cols));
    SourceRow row;
    long long count = 0;
    std::string shown;
    while (reader.next(row)) {
        if (progress) {
            std::string district = district_of(row);
            // The count test is true at rows 0, 256, 512 and so on, so a large district still
            // shows movement. The count reported is that of the rows inserted before this one.
            if (district != shown || count % 256 == 0) {
                shown = district;
                report_progress(progress, {district, what, count, 0});
            }
        }
        rekey(row);
        bind_row(insert, cols, row);
        insert.run();
        ++count;
    }
    return count;
}

// The text starts with AND so that it can follow another condition; a table without the deleted
// column gets no filter.
std::string read_only_live_rows(const std::vector<Column>& cols) {
    return position_of(cols, "deleted") >= 0 ? " AND deleted = 0" : "";
}

}  // namespace

long long append_from_table(const Database& db, const SourceDatabase& src, std::string_view table_name,
                            const std::string& region, const std::string& year, const ProgressReport& progress,
                            const std::string& what) {
    const std::string table(table_name);
    if (!src.has_table(table)) return -2;
    src.check_layout(db, table);
    const std::vector<Column> cols = layout_of(db, table);
    std::string rest = " WHERE num_of_region = ?1 COLLATE BINARY";
    std::string second;
    // Only documents and journals are limited in time; another table gives all its rows of the
    // region. For year "2009" the journal bound is "2009-09-01", compared as text.
    if (table == "allforms" || table == "performs") {
        rest += " AND cur_year = ?2 COLLATE BINARY";
        second = year;
    } else if (table == "jornform" || table == "jorncorr") {
        rest += std::string(" AND ") + (table == "jornform" ? "date_in" : "data_edit") + " >= ?2 COLLATE BINARY";
        second = year + "-09-01";
    }
    // The order keeps the rows of a district together, so name_of looks a name up once per
    // district and not once per row.
    rest += read_only_live_rows(cols) + " ORDER BY num_of_subreg COLLATE BINARY";
    SourceReader reader(src, table, cols, rest);
    reader.statement().bind(1, region);
    // The condition has a ?2 only when second was filled above.
    if (!second.empty()) reader.statement().bind(2, second);

    const int district = position_of(cols, "num_of_subreg");
    std::string last_code, last_name;
    auto name_of = [&](const SourceRow& row) {
        const std::string& code = row[static_cast<std::size_t>(district)].text;
        if (code != last_code) {
            last_code = code;
            last_name = src.name_of_subreg(code);
            if (last_name.empty()) last_name = code;
        }
        return last_name;
    };
    const long long count = copy_rows(db, table, reader, [](SourceRow&) {}, progress, name_of, what);

    normalise_register_after_region_load(db, table, region);
    return count;
}

long long insert_from_table(const Database& db, const SourceDatabase& src, std::string_view table_name,
                            const std::string& district, const ProgressReport& progress,
                            const std::string& district_name, const std::string& what) {
    const std::string table(table_name);
    if (!src.has_table(table)) return -2;
    src.check_layout(db, table);
    const std::vector<Column> cols = layout_of(db, table);
    std::string live = read_only_live_rows(cols);
    // Cutting four characters removes the leading AND, so " AND deleted = 0" becomes " WHERE
    // deleted = 0".
    SourceReader reader(src, table, cols, live.empty() ? std::string() : " WHERE" + live.substr(4));

    const int region = position_of(cols, "num_of_region"), subreg = position_of(cols, "num_of_subreg"),
              unit = position_of(cols, "num_of_unit");
    // The table must have the region and district columns; only the institution number may be
    // absent. With district "093012", the number "045007000123" becomes "093012000123" and the
    // region "093".
    auto rekey = [&](SourceRow& row) {
        row[static_cast<std::size_t>(region)].text = cut_chars(district, 3);
        row[static_cast<std::size_t>(subreg)].text = district;
        if (unit < 0) return;
        // The reader passes only numbers of 12 digits, the last six of them the serial.
        std::string& number = row[static_cast<std::size_t>(unit)].text;
        number = district + right_chars(number, 6);
    };
    return copy_rows(db, table, reader, rekey, progress, [&](const SourceRow&) { return district_name; },
                     what);
}

}  // namespace tesk
