/*
 * Builds the zone report in two stages: the figures are first gathered from the databases into a
 * ZoneTable, then the table is written into a word-processor template. A fixed list of indicators
 * drives the gathering: one grouped query per indicator gives a figure per district, and the
 * indicator's position in the list is its position in the rows and in the totals. zone_report
 * looks for the template and the previous year's database before it gathers, so a missing one ends
 * the work with a message before a document is opened.
 */
#include "report/zone.h"

#include <algorithm>
#include <map>
#include <optional>

#include "db/text_prefix.h"
#include "office/files.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "report/sections.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

enum class Source { Data, Prev, D4 };  // D4: this year's database when nprev_years is 1, else prev_data

// One indicator: the form, and per report the rows and the column it adds up.
struct Indicator {
    const char* form;  // six characters, or "sv_1" for every code that begins so
    std::vector<const char*> selo_rows;
    const char* selo_col;
    std::vector<const char*> sum_rows;
    const char* sum_col;
    Source source;
};

// The position in this list is the index into ZoneRow::z and ZoneTable::total, and the first and
// last numbers in zone_report count by it too. The list must keep exactly zone_indicators entries:
// gather_zone writes row.z[i] unchecked, so a 32nd entry would write past the array, and an entry
// moved would print under another column's heading.
const std::vector<Indicator>& indicators() {
    using S = Source;
    static const std::vector<Indicator> z{
        {"76rik ", {"0001"}, "col_05", {"0001"}, "col_07", S::Data},  // z01
        {"76rik ", {"0017"}, "col_05", {"0017"}, "col_07", S::Data},  // z02
        {"76rik ", {"0002"}, "col_05", {"0002"}, "col_07", S::Data},  // z03
        {"76rik ", {"0018"}, "col_05", {"0018"}, "col_07", S::Data},  // z04
        {"76rik ", {"0004"}, "col_05", {"0004"}, "col_07", S::Data},  // z05
        {"76rik ", {"0020"}, "col_05", {"0020"}, "col_07", S::Data},  // z06
        {"76rik ", {"0005"}, "col_05", {"0005"}, "col_07", S::Data},  // z07
        {"76rik ", {"0021"}, "col_05", {"0021"}, "col_07", S::Data},  // z08
        {"76rik ", {"0007"}, "col_05", {"0007"}, "col_07", S::Data},  // z09
        {"76rik ", {"0023"}, "col_05", {"0023"}, "col_07", S::Data},  // z10
        {"76rik ", {"0008"}, "col_05", {"0008"}, "col_07", S::Data},  // z11
        {"76rik ", {"0024"}, "col_05", {"0024"}, "col_07", S::Data},  // z12
        {"76rik ", {"0009"}, "col_05", {"0009"}, "col_07", S::Data},  // z13
        {"76rik ", {"0025"}, "col_05", {"0025"}, "col_07", S::Data},  // z14
        {"76rii ", {"0001"}, "col_05", {"0001"}, "col_07", S::Data},  // z15
        {"76rii ", {"0017"}, "col_05", {"0017"}, "col_07", S::Data},  // z16
        {"76rik ", {"0011"}, "col_05", {"0011"}, "col_07", S::Data},  // z17
        {"76rik ", {"0027"}, "col_05", {"0027"}, "col_07", S::Data},  // z18
        {"76rik ", {"0030"}, "col_05", {"0030"}, "col_07", S::Data},  // z19
        {"76rik ", {"0035"}, "col_05", {"0035"}, "col_07", S::Data},  // z20
        {"76rik ", {"0037"}, "col_05", {"0037"}, "col_07", S::Data},  // z21
        {"76rik ", {"0036"}, "col_05", {"0036"}, "col_07", S::Data},  // z22
        {"76rik ", {"0038"}, "col_05", {"0038"}, "col_07", S::Data},  // z23
        {"d4    ", {"0027"}, "col_07", {"0027"}, "col_11", S::D4},    // z24
        {"d4    ", {"0029"}, "col_07", {"0029"}, "col_11", S::D4},    // z25
        {"sv_1", {"0015"}, "col_03", {"0014"}, "col_03", S::Data},    // z26
        {"sv_1", {"0015", "0017"}, "col_04", {"0018"}, "col_04", S::Data},  // z27
        {"d13   ", {"0001"}, "col_10", {"0001"}, "col_03", S::Prev},  // z28
        {"d13   ", {"0001"}, "col_11", {"0001"}, "col_06", S::Prev},  // z29
        {"1dosv ", {"0012"}, "col_03", {"0001"}, "col_03", S::Prev},  // z30
        {"1dosv ", {"0012"}, "col_07", {"0001"}, "col_07", S::Prev},  // z31
    };
    return z;
}

// The indicator per district: its rows of section 01, every place added up.
std::map<std::string, Figure> gather(const Database& db, const std::string& year, const Indicator& ind, bool selo) {
    const auto& rows = selo ? ind.selo_rows : ind.sum_rows;
    // The column name is joined into the SQL text because a placeholder can stand only for a
    // value. It comes from the fixed list above, not from input.
    const std::string col = selo ? ind.selo_col : ind.sum_col;
    // A code written short selects every code that begins with it.
    std::vector<std::string> values{year};
    // The values must be collected in the order of their question marks: the year, the form, then
    // the rows. "sv_1" has four characters and takes the prefix condition; "76rik " has six with
    // its blank and is compared whole.
    std::string form = "code_of_form = ?";
    if (std::string_view(ind.form).size() < 6)
        form = begins_with("code_of_form", ind.form, values);
    else
        values.emplace_back(ind.form);
    std::string sql = "SELECT num_of_subreg, SUM(" + col + ") FROM allforms WHERE cur_year = ? AND razdel = '01' AND " +
                      form + " AND num_of_row IN (";
    // One placeholder per row number: the countryside figure of z27 adds up two rows and gives "?,
    // ?", the others give "?".
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sql += i ? ", ?" : "?";
        values.emplace_back(rows[i]);
    }
    sql += ") GROUP BY num_of_subreg";
    auto st = db.prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i) + 1, values[i]);
    // A district without a matching record has no entry here, and gather_zone then leaves its
    // figure at 0.
    std::map<std::string, Figure> out;
    while (st.step()) out[st.text(0)] = st.figure(1);
    return out;
}

}  // namespace

ZoneTable gather_zone(const Database& data, const Database* prev, const std::string& year, bool selo,
                      const ZoneRequest& r) {
    // Each database is read in one state for the whole table.
    ReadTransaction read_data(data);
    // Held in an optional because prev may be null; the transaction is then not opened and the
    // indicators of that database are skipped below.
    std::optional<ReadTransaction> read_prev;
    if (prev) read_prev.emplace(*prev);
    std::vector<ZoneRow> all;
    {
        // This list decides which districts take part: figures stored under a district that is
        // marked deleted or belongs to another region are gathered but find no row and are
        // dropped. The order set here is the order of the printed lines.
        auto st = data.prepare(
            "SELECT num_of_fd, num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = ?1 AND deleted = 0 "
            "ORDER BY num_of_fd, num_of_subreg");
        st.bind(1, r.cnum_of_region);
        while (st.step()) all.push_back({st.text(0), st.text(1), st.text(2), {}});
    }
    const std::string prev_year = previous_year(year);
    for (std::size_t i = 0; i < indicators().size(); ++i) {
        const Indicator& ind = indicators()[i];
        // The database and the year change together. With nprev_years 1, z24 and z25 come from
        // this year's database under `year`; with another value they come from prev under the year
        // before, as z28 to z31 do in either case.
        const bool from_prev = ind.source == Source::Prev || (ind.source == Source::D4 && r.nprev_years != 1);
        if (from_prev && !prev) continue;
        auto values = gather(from_prev ? *prev : data, from_prev ? prev_year : year, ind, selo);
        for (ZoneRow& row : all)
            if (auto it = values.find(row.num_of_subreg); it != values.end()) row.z[i] = it->second;
    }
    ZoneTable t;
    // The total and the listing are chosen apart: a district counts in the total when its code
    // begins with the region's code, and is listed when its federal district is the one asked for.
    // So the total can cover more districts than the lines printed below it.
    for (const ZoneRow& row : all) {
        if (starts_with(row.num_of_subreg, r.cnum_of_region))
            for (int i = 0; i < zone_indicators; ++i) t.total[static_cast<std::size_t>(i)] += row.z[static_cast<std::size_t>(i)];
        if (row.num_of_fd == r.cnum_of_fd) t.listed.push_back(row);
    }
    return t;
}

std::string zone_template(bool selo, int nfd) { return selo && nfd != 1 ? "ot_zone_all.dot" : "zone.dot"; }

Shown zone_report(const OfficePlace& place, const Database& data, const fs::path& data_folder, const Context& ctx,
                  bool selo, const ZoneRequest& r) {
    auto fail = [](std::string m) { return Shown{Result::failure(std::move(m)), {}, {}}; };
    const std::string lead = "Зональный отчет не сформирован: ";
    const fs::path file = place.templates / zone_template(selo, r.nfd);
    std::error_code ec;
    // The form with an error code does not throw on a file system error; such a path is reported
    // as a missing template.
    if (!fs::is_regular_file(file, ec)) return fail(lead + "нет шаблона " + file.string() + ".");
    std::optional<Database> prev = open_prev_data(data_folder);
    if (!prev) return fail(lead + "нет базы данных прошлого года " + prev_database_file(data_folder).string() + ".");
    const ZoneTable t = gather_zone(data, &*prev, ctx.current_year, selo, r);

    return make_and_show(place, &data, ctx, report_lead, [&](ReportJob& job, ReportDocument& doc) {
        doc.program = OfficeProgram::WordProcessor;
        // The outer trim removes the blank left at the end when cadd_str is empty.
        doc.file_name =
            office::document_stem({trim("Зональный отчет " + trim(r.cname_of_fd) + " " + trim(r.cadd_str)), ctx.current_year}) +
            ".doc";
        doc.text = job.session.document_from(file);
        office::TextDocument& d = *doc.text;
        d.write_cell(1, 2, 2, r.cadd_str);
        d.write_cell(1, 3, 2, r.cname_of_fd);
        if (r.nfd == 0) d.write_cell(1, 3, 1, "");
        // The tables and their indicators: two tables of z01 … z18 and z19 …
        // z31, or one of all 31.
        struct Part {
            int table, first, last;
        };
        // The bounds count from 0 and include both ends: 0 to 17 are the 18 indicators z01 to z18,
        // and 18 to 30 the 13 indicators z19 to z31.
        const std::vector<Part> parts =
            r.nfd == 1 ? std::vector<Part>{{2, 0, 17}, {3, 18, 30}} : std::vector<Part>{{2, 0, 30}};
        for (const Part& part : parts) {
            // Rows 1 and 2 stay as the template has them, row 3 takes the totals and the districts
            // start at row 4. Five districts need 8 rows, so a table of 4 gets 4 more; a longer
            // table is not cut.
            const int need = 3 + static_cast<int>(t.listed.size());
            if (const int have = d.row_count(part.table); have < need) d.add_rows(part.table, need - have);
            const int count = part.last - part.first + 1;
            office::Block totals(1, count);
            // Blocks count from 1. The totals are written from table column 2, so indicator 18
            // goes to block column 1 and lands in column 2 of table 3.
            for (int i = part.first; i <= part.last; ++i)
                totals.at(1, i - part.first + 1) = office::Cell::of(t.total[static_cast<std::size_t>(i)]);
            d.write_cells(part.table, 3, 2, totals);
            office::Block rows(static_cast<int>(t.listed.size()), count + 1);
            for (int k = 1; k <= rows.rows(); ++k) {
                const ZoneRow& z = t.listed[static_cast<std::size_t>(k - 1)];
                rows.at(k, 1) = office::Cell::of(trim(z.name_of_subreg));
                // The name fills block column 1 and the block starts at table column 1, hence + 2
                // here against + 1 for the totals; both put an indicator in the same table column.
                for (int i = part.first; i <= part.last; ++i)
                    rows.at(k, i - part.first + 2) = office::Cell::of(z.z[static_cast<std::size_t>(i)]);
            }
            // With no district listed the block has no rows and is not written; the totals line
            // still is.
            if (rows.rows() > 0) d.write_cells(part.table, 4, 1, rows);
        }
    });
}

}  // namespace tesk
