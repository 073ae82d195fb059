/*
 * Builds numbered lists of districts or schools, hands them to the office as workbooks, and reads
 * a form's check messages. The two list functions differ in their SQL and share numbered() to make
 * the table. export_list() first gathers the tables of one region or of the whole region
 * directory, then makes the workbooks one after another until one fails.
 */
#include "registers/lists.h"

#include "office/files.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

ExportTable numbered(Statement& st, int fields) {
    ExportTable t;
    while (st.step()) {
        // The number is taken before the row is added, so the first row gets 1. The fields after
        // it are read by position from 0, so `fields` must match the columns the statement
        // selects.
        std::vector<office::Cell> row{office::Cell::of(Figure::from_whole(static_cast<std::int64_t>(t.size()) + 1))};
        for (int f = 0; f < fields; ++f) row.push_back(office::Cell::of(trim(st.text(f))));
        t.push_back(std::move(row));
    }
    return t;
}

}  // namespace

ExportTable subreg_list_of(const Database& db, std::string_view region) {
    auto st = db.prepare(
        "SELECT name_of_subreg FROM subreg WHERE num_of_region = ?1 AND deleted = 0 ORDER BY name_of_subreg, rowid");
    st.bind(1, region);
    return numbered(st, 1);
}

ExportTable school_list_of(const Database& db, std::string_view region) {
    // UNION drops equal rows, so a school in both registers under the same name, district name and
    // okpo appears once, but twice if its okpo differs. The join leaves out schools whose district
    // is marked deleted.
    auto st = db.prepare(
        "SELECT u.name_of_unit, s.name_of_subreg, u.okpo FROM unit_osh1 u JOIN subreg s "
        "ON s.num_of_subreg = u.num_of_subreg AND s.deleted = 0 WHERE u.num_of_region = ?1 AND u.deleted = 0 "
        "UNION "
        "SELECT u.name_of_unit, s.name_of_subreg, u.okpo FROM unit_osh5 u JOIN subreg s "
        "ON s.num_of_subreg = u.num_of_subreg AND s.deleted = 0 WHERE u.num_of_region = ?1 AND u.deleted = 0 "
        "ORDER BY 2, 1, 3");
    st.bind(1, region);
    return numbered(st, 3);
}

std::vector<Shown> export_list(const OfficePlace& place, const Database& db, ListExport what,
                               std::string_view region) {
    struct Listed {
        std::string name;
        ExportTable table;
    };
    const bool schools = what == ListExport::Schools;
    // Every list is read before the office is asked anything, all in one state of the database.
    std::vector<Listed> lists;
    {
        ReadTransaction read(db);
        std::vector<std::pair<std::string, std::string>> regions;  // code, name
        if (region == "000") {
            auto st = db.prepare("SELECT num_of_region, name_of_region FROM region ORDER BY num_of_region");
            while (st.step()) regions.emplace_back(st.text(0), st.text(1));
        } else {
            regions.emplace_back(std::string(region), name_of_region(db, region));
        }
        for (const auto& [code, name] : regions)
            lists.push_back({name, schools ? school_list_of(db, code) : subreg_list_of(db, code)});
    }
    std::vector<Shown> shown;
    for (const auto& [name, t] : lists) {
        if (t.empty()) continue;
        const std::string stem = office::document_stem(
            {schools ? "Перечень общеобразовательных учреждений" : "Перечень районов", trim(name)});
        shown.push_back(get_report_for_list(place, schools ? "osh2_pril2.xlt" : "osh2_pril1.xlt", t, 0,
                                            schools ? 4 : 2, 9, 0, 5, 1, trim(name), stem));
        // The failed attempt stays as the last element, so the caller can see it; the regions
        // after it are not tried.
        if (!shown.back().result) break;
    }
    return shown;
}

std::vector<CorrectRow> correct_of_form(const Database& db, std::string_view code_of_form) {
    // The code is compared as passed, so it needs the same padding as the stored one.
    auto st = db.prepare(
        "SELECT code_of_form, razdel, num_of_formula, comment FROM correct WHERE code_of_form = ?1 "
        "ORDER BY razdel, num_of_formula");
    st.bind(1, code_of_form);
    std::vector<CorrectRow> out;
    while (st.step()) out.push_back({st.text(0), st.text(1), static_cast<int>(st.integer(2)), st.text(3)});
    return out;
}

}  // namespace tesk
