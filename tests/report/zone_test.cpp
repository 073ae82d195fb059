// The zone reports: indicators from this year's and last year's databases,
// added up over the places of a district, the total over the region and the
// listed federal district, and their filling into the template.
#include <gtest/gtest.h>

#include "report/sections.h"
#include "report/zone.h"
#include "report_fixture.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

struct Zone : test::ReportFixture {
    Database prev = open_tesk(tmp / "prev_data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");

    Zone() {
        db.exec("UPDATE subreg SET num_of_fd = '02' WHERE num_of_subreg = '001003'");
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_fd) "
                "VALUES ('002', '002001', 'Чужой район', '01')");
    }
    // One stored row: the figure in the field (whole numbers).
    void row(const Database& d, const char* year, const char* district, const char* form, const char* place,
             const char* num_of_row, const char* field, int value) {
        auto st = d.prepare(std::string("INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, "
                                        "place, razdel, num_of_row, ") +
                            field + ") VALUES (?1, substr(?2, 1, 3), ?2, ?3, ?4, '01', ?5, ?6) "
                                    "ON CONFLICT DO UPDATE SET " + field + " = excluded." + field);
        st.bind(1, year).bind(2, district).bind(3, form).bind(4, place).bind(5, num_of_row).bind(6, Figure::from_whole(value));
        st.run();
    }
    ZoneRequest request(int nprev_years = 1, int nfd = 1) {
        return {"001", nprev_years, nfd, "01", "Центрального федерального округа", "в сельской местности"};
    }
    static std::string z(const ZoneRow& r, int n) { return exact_text(r.z[static_cast<std::size_t>(n - 1)]); }
};

}  // namespace

TEST_F(Zone, IndicatorsOfTheReportingYearsAddedOverPlacesTotalledOverTheRegion) {
    // z01: 76-РИК row 0001, countryside col_05, all areas col_07; two places of 001001.
    row(db, "2010", "001001", "76rik ", "1", "0001", "col_05", 10);
    row(db, "2010", "001001", "76rik ", "2", "0001", "col_05", 3);
    row(db, "2010", "001001", "76rik ", "1", "0001", "col_07", 100);
    row(db, "2009", "001001", "76rik ", "1", "0001", "col_05", 5000);  // another year: not counted
    row(db, "2010", "001002", "76rik ", "1", "0001", "col_05", 20);
    row(db, "2010", "001003", "76rik ", "1", "0001", "col_05", 40);   // another federal district
    row(db, "2010", "002001", "76rik ", "1", "0001", "col_05", 8000); // another region
    // z15: the boarding schools' stored code.
    row(db, "2010", "001001", "76rii ", "1", "0001", "col_05", 7);
    // z24: Д-4 row 0027 col_07 from this year's database or last year's.
    row(db, "2010", "001001", "d4    ", "1", "0027", "col_07", 11);
    row(prev, "2009", "001001", "d4    ", "1", "0027", "col_07", 12);
    // z27: СВ-1 col_04, rows 0015 and 0017 in the countryside, row 0018 for all areas.
    row(db, "2010", "001001", "sv_1  ", "1", "0015", "col_04", 1);
    row(db, "2010", "001001", "sv_1  ", "1", "0017", "col_04", 2);
    row(db, "2010", "001001", "sv_1  ", "1", "0018", "col_04", 30);
    // z28 (Д-13) and z30 (1-ДО (сводная)) only from last year's database, of last year.
    row(prev, "2009", "001001", "d13   ", "1", "0001", "col_10", 13);
    row(prev, "2008", "001001", "d13   ", "1", "0001", "col_10", 9000);
    row(db, "2010", "001001", "d13   ", "1", "0001", "col_10", 9000);
    row(prev, "2009", "001002", "1dosv ", "1", "0012", "col_03", 14);

    ZoneTable selo = gather_zone(db, &prev, "2010", true, request());
    ASSERT_EQ(selo.listed.size(), 2u);
    const ZoneRow& first = selo.listed[0];
    EXPECT_EQ(first.num_of_subreg, "001001");
    EXPECT_EQ(selo.listed[1].num_of_subreg, "001002");
    EXPECT_EQ(z(first, 1), "13");
    EXPECT_EQ(z(first, 15), "7");
    EXPECT_EQ(z(first, 24), "11");
    EXPECT_EQ(z(first, 27), "3");
    EXPECT_EQ(z(first, 28), "13");
    EXPECT_EQ(z(first, 30), "0");
    EXPECT_EQ(z(selo.listed[1], 30), "14");
    EXPECT_EQ(z(selo.listed[1], 2), "0");
    // The total counts every district of the region, the other federal district's too.
    EXPECT_EQ(exact_text(selo.total[0]), "73");
    EXPECT_EQ(exact_text(selo.total[29]), "14");

    ZoneTable sum = gather_zone(db, &prev, "2010", false, request(0));
    EXPECT_EQ(z(sum.listed[0], 1), "100");
    EXPECT_EQ(z(sum.listed[0], 27), "30");
    EXPECT_EQ(z(sum.listed[0], 24), "0");  // col_11 of last year's Д-4: none stored
    ZoneTable prev_d4 = gather_zone(db, &prev, "2010", true, request(0));
    EXPECT_EQ(z(prev_d4.listed[0], 24), "12");
    EXPECT_EQ(zone_template(true, 1), "zone.dot");
    EXPECT_EQ(zone_template(true, 0), "ot_zone_all.dot");
    EXPECT_EQ(zone_template(false, 0), "zone.dot");
}

TEST_F(Zone, FilledIntoTheTemplateTablesWithRowsAddedWhereTheyLack) {
    row(db, "2010", "001001", "76rik ", "1", "0001", "col_05", 10);
    row(db, "2010", "001002", "76rik ", "1", "0038", "col_05", 20);  // z23
    row(prev, "2009", "001002", "1dosv ", "1", "0012", "col_07", 31);  // z31
    template_file("zone.dot");
    template_file("ot_zone_all.dot");
    office.rows_per_table = 4;  // room for one district below the total
    Shown two = zone_report(place(), db, tmp / "data", ctx, true, request());
    ASSERT_TRUE(two.result) << two.result.message();
    auto doc = report();
    EXPECT_EQ(doc->from, templates / "zone.dot");
    EXPECT_EQ(doc->at(1, 2, 2), "в сельской местности");
    EXPECT_EQ(doc->at(1, 3, 2), "Центрального федерального округа");
    EXPECT_EQ(doc->at(2, 3, 2), "10");  // the total of z01
    EXPECT_EQ(doc->at(2, 4, 1), "Первый район");
    EXPECT_EQ(doc->at(2, 4, 2), "10");
    EXPECT_EQ(doc->at(2, 5, 1), "Второй район");
    EXPECT_EQ(doc->at(2, 5, 19), "0");
    EXPECT_EQ(doc->at(3, 5, 1), "Второй район");
    EXPECT_EQ(doc->at(3, 5, 6), "20");   // z23 is the fifth of table 3
    EXPECT_EQ(doc->at(3, 5, 14), "31");  // z31 its last
    EXPECT_EQ(doc->at(3, 6, 1), "");

    Shown one = zone_report(place(), db, tmp / "data", ctx, true, request(1, 0));
    ASSERT_TRUE(one.result) << one.result.message();
    doc = report();
    EXPECT_EQ(doc->from, templates / "ot_zone_all.dot");
    EXPECT_EQ(doc->at(1, 3, 1), "");
    EXPECT_EQ(doc->at(2, 5, 24), "20");
    EXPECT_EQ(doc->at(2, 5, 32), "31");
    EXPECT_EQ(doc->written(3).size(), 0u);
}

TEST_F(Zone, SaysWhatIsMissing) {
    Shown no_template = zone_report(place(), db, tmp / "data", ctx, false, request());
    EXPECT_FALSE(no_template.result);
    EXPECT_NE(no_template.result.message().find((templates / "zone.dot").string()), std::string::npos);
    template_file("zone.dot");
    Shown no_office = [&] {
        office.start_result = Result::failure("soffice.bin не найден");
        return zone_report(place(), db, tmp / "data", ctx, false, request());
    }();
    EXPECT_NE(no_office.result.message().find("soffice.bin не найден"), std::string::npos);
    office.start_result = {};
    fs::remove_all(tmp / "prev_data");
    Shown no_prev = zone_report(place(), db, tmp / "data", ctx, false, request());
    EXPECT_FALSE(no_prev.result);
    EXPECT_NE(no_prev.result.message().find("prev_data"), std::string::npos) << no_prev.result.message();
    EXPECT_TRUE(office.documents.empty());
}
