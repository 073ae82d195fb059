// The group report window's own printout of form Д-9: sections 01 and 02 summed
// over a federal district into fixed cells of the word-processor template.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "report/group.h"
#include "report/report_window.h"
#include "report/sections.h"
#include "report/title.h"

namespace tesk {

namespace {

using Figures = std::vector<std::pair<int, int>>;

// Figures first … last to columns from `to` on, leaving figure `skip` out (0: none).
Figures run(int first, int last, int to, int skip = 0) {
    // A skipped figure still uses up its column, so the ones after it keep their places: run(10,
    // 29, 3, 11) puts figure 10 in column 3 and figure 12 in column 5, and column 4 stays free for
    // a cross.
    Figures f;
    for (int nn = first; nn <= last; ++nn)
        if (nn != skip) f.emplace_back(nn, to + (nn - first));
    return f;
}

Figures join(Figures a, const Figures& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> join_x(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int c = first; c <= last; ++c) v.push_back(c);
    return v;
}

// Each line ties one record to one table row, with the figures to print and the columns to cross
// out. Records are not printed in stored order, so the row offsets below change wherever a late
// record is slotted in. A column named in neither list is left unwritten.
std::vector<D9Line> build_map() {
    std::vector<D9Line> m;
    auto add = [&](int section, int record, int table, int row, Figures f, std::vector<int> x = {}) {
        m.push_back({section, record, table, row, std::move(f), std::move(x)});
    };
    // Section 01, table 7.
    for (int r = 1; r <= 27; r += 2) add(1, r, 7, r + 4, {{5, 5}, {6, 6}});
    for (int r = 2; r <= 24; r += 2) add(1, r, 7, r + 4, run(3, 9, 3));
    for (int r : {26, 28}) add(1, r, 7, r + 4, run(4, 7, 4), {3, 8, 9});
    for (int r : {29, 30}) add(1, r, 7, r + 4, {{4, 4}, {7, 7}}, {3, 5, 6, 8, 9});
    for (int r : {31, 32}) add(1, r, 7, r + 4, {{4, 5}, {7, 8}}, {4, 6, 7, 9, 10});
    // Record 68 is printed in row 37, between record 32 (row 36) and record 33 (row 38). That is
    // why the offset is 4 up to record 32 and 5 from record 33 on.
    add(1, 68, 7, 37, {{4, 5}, {7, 8}}, {4, 6, 7, 9, 10});
    for (int r = 33; r <= 41; r += 2) add(1, r, 7, r + 5, {{5, 5}, {6, 6}});
    for (int r = 34; r <= 42; r += 2) add(1, r, 7, r + 5, join(run(3, 7, 3), {{9, 9}}), {8});
    // Records 69 and 70 close the table in rows 48 and 49, right after record 42 in row 47.
    for (int r : {69, 70}) add(1, r, 7, r - 21, {{3, 3}, {4, 4}, {7, 7}}, {5, 6, 8, 9});
    // Section 01, table 8: figure NN to column NN - 7.
    for (int r : {43, 45, 46, 47, 48, 49, 50, 51}) add(1, r, 8, r - 38, run(10, 29, 3));
    add(1, 44, 8, 6, run(10, 29, 3, 11), {4});
    add(1, 52, 8, 14, run(10, 26, 3), {20, 21, 22});
    add(1, 53, 8, 15, {{10, 3}});
    for (int r : {54, 55}) add(1, r, 8, r - 38, run(10, 29, 3));
    // Section 01, table 9: figure 11 is never printed.
    add(1, 56, 9, 5, run(10, 24, 3, 11), span(18, 22));
    for (int r : {57, 58}) add(1, r, 9, r - 51, join({{10, 3}}, run(12, 26, 5)), join_x({4}, span(20, 22)));
    // These three rows stand one column further right than their neighbours: figure 10 goes to
    // column 4 and figures 12 to 26 to columns 6 to 20, so the crosses move to 5 and 21 to 23.
    // Record 71 is printed between 59 and 60.
    for (auto [r, row] : {std::pair{59, 8}, {71, 9}, {60, 10}})
        add(1, r, 9, row, join({{10, 4}}, run(12, 26, 6)), join_x({5}, span(21, 23)));
    for (int r : {61, 62}) add(1, r, 9, r - 50, join({{10, 3}}, run(12, 24, 5)), join_x({4}, span(18, 22)));
    for (int r : {63, 64, 65}) add(1, r, 9, r - 50, join({{10, 3}}, run(12, 26, 5)), join_x({4}, span(20, 22)));
    for (int r : {72, 73}) add(1, r, 9, r - 56, join({{10, 3}}, run(12, 25, 5)), join_x({4}, span(19, 22)));
    // Records 66 and 67 share row 18, each giving its figure 10: the first in column 3, the second
    // in column 8.
    add(1, 66, 9, 18, {{10, 3}});
    add(1, 67, 9, 18, {{10, 8}});
    // Section 02, table 10.
    for (int r = 1; r <= 14; ++r) add(2, r, 10, r + 2, {{3, 3}, {4, 4}});
    return m;
}

}  // namespace

// Built on the first call and kept for the whole run, so references to its lines stay valid.
const std::vector<D9Line>& d9_map() {
    static const std::vector<D9Line> m = build_map();
    return m;
}

// The highest record the map names, not the number of lines: 73 for section 1 and 14 for section
// 2. A section the map lacks gives 0.
int d9_records_needed(int section) {
    int most = 0;
    for (const D9Line& l : d9_map())
        if (l.section == section) most = std::max(most, l.record);
    return most;
}

Shown otchet_d9(const OfficePlace& place, const Database& db, Context& ctx, const std::string& current_name,
                const std::string& current_num) {
    // The form is set in the caller's context even when the check below fails, while its section
    // is set after that check has passed. The loading works on a copy, so its switching between
    // sections does not reach the caller.
    ctx.current_form = "d9    ";
    // Both sections are loaded and checked before anything is written: before
    // the office is asked anything, and again with the title in the job's read.
    Context section = ctx;
    using Sections = std::array<std::optional<ReportRows>, 2>;
    // Fills both sections and returns an empty text on success, else the message. A section that
    // is absent or has no rows passes and its cells are left unwritten; one with some rows but
    // fewer than the map reads is refused, as section 1 with 70 rows would be, since record 73 is
    // needed.
    auto load = [&](const Database& from, Sections& sections) -> std::string {
        ReadTransaction read(from);
        for (int s = 1; s <= 2; ++s) {
            section.current_raz = s == 1 ? "01" : "02";
            sections[static_cast<std::size_t>(s - 1)] = Load_Report_terr(from, section, current_num, 1);
        }
        for (int s = 1; s <= 2; ++s) {
            const auto& rows = sections[static_cast<std::size_t>(s - 1)];
            const int need = d9_records_needed(s);
            if (rows && !rows->empty() && static_cast<int>(rows->size()) < need)
                return "Отчет по форме Д-9 не сформирован: в разделе " + std::to_string(s) + " суммы по округу " +
                       std::to_string(rows->size()) + " строк, а отчет печатает " + std::to_string(need) + ".";
        }
        return {};
    };
    Sections sections;
    if (std::string why = load(db, sections); !why.empty()) return {Result::failure(why), {}, {}};
    ctx.current_raz = "02";
    // The second load overwrites the sections read for the early check, so the printed sums are
    // those read in the job, and their row counts are checked anew before records are used as
    // indexes.
    return make_and_show(place, &db, ctx, report_lead, [&](ReportJob& job, ReportDocument& doc) {
        // The document whole, then the office's work.
        if (std::string why = load(job.database(), sections); !why.empty()) throw office::Error(why);
        const ReportOpening opening = read_report_opening(job.database(), "d9.dot");
        job.total = ReportTotal::FederalDistrict;
        doc = Init_Titul_Report(job, opening, OfficeProgram::WordProcessor, current_name, "d9.dot", 1, 6, 1, 1, 0);
        SingleFigures cells;
        // Records count from 1 and rows from 0, and figure NN is the row's figure NN - 2: figure 5
        // of record 1 in section 1 is figure(3) of row 0, written to table 7, row 5, column 5.
        for (int s = 1; s <= 2; ++s) {
            const auto& rows = sections[static_cast<std::size_t>(s - 1)];
            if (!rows || rows->empty()) continue;
            for (const D9Line& l : d9_map()) {
                if (l.section != s) continue;
                const ReportRow& row = (*rows)[static_cast<std::size_t>(l.record - 1)];
                for (auto [nn, col] : l.figures) cells.add(l.table, l.row, col, row.figure(nn - 2));
                for (int col : l.crosses) cells.add_text(l.table, l.row, col, "X");
            }
        }
        cells.flush(doc);
    });
}

}  // namespace tesk
