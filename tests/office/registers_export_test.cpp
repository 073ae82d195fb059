// The simple query's export and the menu's two list exports, read back through the office.
#include <gtest/gtest.h>

#include "fixture.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "registers/lists.h"
#include "registers/simple_query.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

// Reopens the saved file and copies out part of its first sheet, rows by cols cells with the top
// left one at (row, col). The block counts from 1 from that corner, not from the sheet's: after a
// read from row 5, b.at(6, 1) is the cell in sheet row 10.
office::Block read_back(const fs::path& file, int row, int col, int rows, int cols) {
    office::Block b;
    test::in_office([&](office::Session& s) { b = s.workbook_from(file)->read(1, row, col, rows, cols); });
    return b;
}

}  // namespace

// The export: the heading with the period, the column heads, the rows in the
// query's order and the total line, in a workbook named by what it holds.
TEST(RegistersExport, TheQueryResultInItsOrderUnderItsHeadsWithTheTotalLine) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Leaves 2010 as the single period, which the heading shows as "2010 - 2011" and the file name
    // as 2010.
    db.exec("DELETE FROM period; INSERT INTO period (cur_year, visible) VALUES ('2010', 1)");
    // Two of the three districts get a value, as the second figure of row "0003" in section "02".
    // District 001002 gets none and must still be listed.
    for (auto [subreg, v] : {std::pair{"001001", 123450}, std::pair{"001003", 700}})
        ASSERT_TRUE(Insert_Allforms_local(db, {"2010", "001", subreg, "76rik ", "1", "02"},
                                          Astr{"0003", {Figure(), Figure::from_hundredths(v)}}));
    SimpleQuery q(db, "0", "001");
    // The choices count from 0: section 1 is "02", row 2 is "0003" and column 1 is the second
    // figure, so together they reach the values stored above.
    q.choose_section(db, 1);
    q.choose_row(2);
    q.choose_col(1);
    // By value the largest comes first: 1234.50, then 7.00, then the district without a value.
    q.set_order(QueryOrder::Value);
    SimpleQuery::Run run = q.run(db);
    ASSERT_TRUE(run.result) << run.result.message();
    Shown shown = export_query(f.place(), run, q.heading());
    ASSERT_TRUE(shown.result) << shown.result.message();
    EXPECT_EQ(shown.file.filename(), "Запрос - Форма № 76-рик - Учебная область - 2010.xls");
    // Reads one row past the total and one column past the values, so that anything written beyond
    // the table would show.
    office::Block b = read_back(shown.file, 1, 1, 7, 3);
    EXPECT_EQ(b.at(1, 2), Cell::of("Форма № 76-рик Раздел 1.2 Строка 3 Графа 4. Отчетный период 2010 - 2011"));
    EXPECT_EQ(b.at(1, 1), Cell::empty());
    EXPECT_EQ(b.at(2, 1), Cell::of("Наименование района (городского округа)"));
    EXPECT_EQ(b.at(2, 2), Cell::of("Значение"));
    EXPECT_EQ(b.at(3, 1), Cell::of("Первый район"));
    EXPECT_EQ(b.at(3, 2), Cell::of(Figure::from_hundredths(123450)));
    EXPECT_EQ(b.at(4, 1), Cell::of("Город Областной"));
    EXPECT_EQ(b.at(4, 2), Cell::of(Figure::from_hundredths(700)));
    EXPECT_EQ(b.at(5, 1), Cell::of("Второй район"));
    EXPECT_EQ(b.at(5, 2), Cell::empty());  // no stored value
    EXPECT_EQ(b.at(6, 1), Cell::of("Итого"));
    // 123450 + 700 = 124150 hundredths; the district without a value adds nothing.
    EXPECT_EQ(b.at(6, 2), Cell::of(Figure::from_hundredths(124150)));
    EXPECT_EQ(b.at(7, 1), Cell::empty());
    EXPECT_EQ(b.at(3, 3), Cell::empty());
}

TEST(RegistersExport, TheListsOfDistrictsAndSchoolsPerRegion) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Region 002 has blanks around its name and one district, region 003 has no districts at all,
    // and the schools of region 001 are spread over two tables.
    db.exec(R"SQL(
        INSERT INTO region (num_of_region, name_of_region) VALUES ('002', ' Соседний край '), ('003', 'Пустая область');
        INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('002', '002001', 'Район края');
        INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, okpo) VALUES
            ('001', '001002', '001002000001', 'Школа Б', '22222222'),
            ('001', '001001', '001001000002', 'Школа А', '11111111');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, okpo) VALUES
            ('001', '001002', '001002000003', 'Вечерняя', '33333333');
    )SQL");

    // The region: its districts by name from row 10, its name in (5, 1).
    std::vector<Shown> shown = export_list(f.place(), db, ListExport::Subregs, "001");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].result) << shown[0].result.message();
    EXPECT_EQ(shown[0].file.filename(), "Перечень районов - Учебная область.xls");
    office::Block b = read_back(shown[0].file, 5, 1, 9, 3);
    EXPECT_EQ(b.at(1, 1), Cell::of("Учебная область"));
    EXPECT_EQ(b.at(6, 1), Cell::of(Figure::from_whole(1)));
    // The order by name differs from the order by code: the districts come as 001002, 001003,
    // 001001.
    EXPECT_EQ(b.at(6, 2), Cell::of("Второй район"));
    EXPECT_EQ(b.at(7, 2), Cell::of("Город Областной"));
    EXPECT_EQ(b.at(8, 1), Cell::of(Figure::from_whole(3)));
    EXPECT_EQ(b.at(8, 2), Cell::of("Первый район"));
    EXPECT_EQ(b.at(9, 1), Cell::empty());

    // The schools: number, name, district, ОКПО, by district name and name.
    shown = export_list(f.place(), db, ListExport::Schools, "001");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].result) << shown[0].result.message();
    b = read_back(shown[0].file, 5, 1, 9, 5);
    EXPECT_EQ(b.at(1, 1), Cell::of("Учебная область"));
    // The schools of both tables form one list: "Вечерняя" from unit_osh5 stands before "Школа Б"
    // from unit_osh1 in the same district.
    EXPECT_EQ(b.at(6, 2), Cell::of("Вечерняя"));
    EXPECT_EQ(b.at(6, 3), Cell::of("Второй район"));
    EXPECT_EQ(b.at(6, 4), Cell::of("33333333"));
    EXPECT_EQ(b.at(7, 2), Cell::of("Школа Б"));
    // The numbering runs on from one district to the next instead of starting again at 1.
    EXPECT_EQ(b.at(8, 1), Cell::of(Figure::from_whole(3)));
    EXPECT_EQ(b.at(8, 2), Cell::of("Школа А"));
    EXPECT_EQ(b.at(8, 3), Cell::of("Первый район"));
    EXPECT_EQ(b.at(8, 5), Cell::empty());
    EXPECT_EQ(b.at(9, 2), Cell::empty());

    // The federal level: a workbook per region with districts, in code order; the
    // federal level "000" itself lists its regions.
    shown = export_list(f.place(), db, ListExport::Subregs, "000");
    // Four regions are known, "000" among them, but 003 has no districts and so gets no workbook.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(read_back(shown[0].file, 5, 1, 1, 1).at(1, 1), Cell::of("Российская Федерация"));
    EXPECT_EQ(read_back(shown[1].file, 5, 1, 1, 1).at(1, 1), Cell::of("Учебная область"));
    b = read_back(shown[2].file, 5, 1, 7, 2);
    // The name was stored with a blank at each end and is written without them.
    EXPECT_EQ(b.at(1, 1), Cell::of("Соседний край"));
    EXPECT_EQ(b.at(6, 2), Cell::of("Район края"));
    EXPECT_EQ(b.at(7, 2), Cell::empty());

    // Nothing to list: no workbook.
    EXPECT_TRUE(export_list(f.place(), db, ListExport::Schools, "003").empty());
}
