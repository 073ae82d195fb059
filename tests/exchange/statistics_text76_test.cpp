// The older text export of 76-РИК: each member's files, byte for byte.
#include <gtest/gtest.h>

#include "exchange/statistics/text76.h"
#include "statistics_support.h"

namespace tesk {
namespace {

// Builds a source row from pairs of column number and hundredths. Columns start at 3, so col_03 is
// element 0 of `col`; a number below 3 would wrap round in the cast. Columns not named keep their
// default.
Text76Row row(const std::string& region, const std::string& goskomst, const std::string& razdel, int n,
              std::initializer_list<std::pair<int, std::int64_t>> figures) {
    Text76Row r{region, goskomst, razdel, Get_row_str(n), {}};
    for (auto [nn, v] : figures) r.col[static_cast<std::size_t>(nn - 3)] = Figure::from_hundredths(v);
    return r;
}

// Region 001: 50 rows of section 01 (col_03 = the row, col_04 = 100 + it, col_05 = 200 + it; row 1 holds
// two and a half), sections 03, 05, 06, 07 and 08; region 002 with section 01 alone; region 020 in the
// second file; region 090, which no member writes.
std::vector<Text76Row> common_rows() {
    // The order matters: the fifty rows of section 01 of region 001 must come first, because
    // another test removes the fiftieth by its position.
    std::vector<Text76Row> rows;
    for (int k = 1; k <= 50; ++k)
        rows.push_back(row("001", "1101", "01", k, {{3, k == 1 ? 250 : 100 * k}, {4, 100 * (100 + k)}, {5, 100 * (200 + k)}}));
    rows.push_back(row("001", "1101", "03", 8, {{3, 800}}));
    rows.push_back(row("001", "1101", "03", 9, {{3, 900}}));
    rows.push_back(row("001", "1101", "03", 10, {{3, 1000}, {5, 1050}}));
    rows.push_back(row("001", "1101", "05", 1, {{3, 100}, {4, 200}, {5, 300}, {6, 400}, {7, 500}, {8, 600}, {9, 700},
                                                 {10, 800}, {11, 900}, {12, 1000}, {13, 1100}}));
    rows.push_back(row("001", "1101", "06", 1, {{3, 100}}));
    rows.push_back(row("001", "1101", "06", 2, {{3, 200}, {9, 900}, {10, 1000}}));
    rows.push_back(row("001", "1101", "07", 1, {{3, 700}, {4, 800}}));
    // Equals -1.49, a negative figure just short of a half.
    rows.push_back(row("001", "1101", "08", 2, {{3, -149}}));
    for (int k = 1; k <= 50; ++k) rows.push_back(row("002", "1102", "01", k, {}));
    for (int k = 1; k <= 50; ++k) rows.push_back(row("020", "20", "01", k, {}));
    rows.push_back(row("020", "20", "02", 1, {{3, 150}}));
    rows.push_back(row("090", "9999", "02", 1, {{3, 100}}));
    return rows;
}

// Region 001 of the boarding schools: 42 rows of section 01, section 04 (never written) and two rows of 05.
std::vector<Text76Row> boarding_rows() {
    std::vector<Text76Row> rows;
    for (int k = 1; k <= 42; ++k) rows.push_back(row("001", "1101", "01", k, {{3, 100 * k}, {4, 10000 + 100 * k}}));
    rows.push_back(row("001", "1101", "04", 1, {{3, 100}}));
    Text76Row r5 = row("001", "1101", "05", 1, {});
    // The value equals the column number, 3 to 15, so swapped columns would be visible in the
    // golden file.
    for (int nn = 3; nn <= 15; ++nn) r5.col[static_cast<std::size_t>(nn - 3)] = Figure::from_whole(nn);
    rows.push_back(r5);
    Text76Row r23 = r5;
    r23.row = "0023";
    rows.push_back(r23);
    return rows;
}

TEST(Text76, EachMemberWritesItsOwnLayout) {
    // goskom76i gets the boarding schools' rows; the other four share the common rows, so their
    // golden files differ by layout and not by data.
    for (Text76 m : {Text76::goskom76, Text76::goskom76_1, Text76::goskom76_2, Text76::goskom76_3, Text76::goskom76i}) {
        SCOPED_TRACE(text76_name(m));
        test::TempFolder dir;
        Text76Files f = text76_files(m == Text76::goskom76i ? boarding_rows() : common_rows(), m);
        ASSERT_TRUE(f.result) << f.result.message();
        // Region 090 is reported as passed over instead of failing the export. The boarding rows
        // have no such region, so there the list is empty.
        EXPECT_EQ(f.passed_over, m == Text76::goskom76i ? std::vector<std::string>{} : std::vector<std::string>{"090"});
        // text76_files returns names and bytes in memory. They are put on disk because
        // expect_golden compares two folders, the set of names first and then the contents.
        for (const auto& [name, bytes] : f.files) test::write_file(dir / name, bytes);
        test::expect_golden(dir.path(), std::string("text76/") + text76_name(m));
    }
}

TEST(Text76, ASectionOneTooShortToFoldWritesNothing) {
    std::vector<Text76Row> rows = common_rows();
    // Index 49 is row 50 of region 001. Regions 002 and 020 keep their fifty rows, so the message
    // has to name 001.
    rows.erase(rows.begin() + 49);  // region 001 keeps 49 rows of section 01
    for (Text76 m : {Text76::goskom76_1, Text76::goskom76_2, Text76::goskom76_3}) {
        Text76Files f = text76_files(rows, m);
        EXPECT_FALSE(f.result);
        EXPECT_NE(f.result.message().find("Регион 001"), std::string::npos) << f.result.message();
        // One short region withholds the files of the complete regions too, so no partial export
        // is left.
        EXPECT_TRUE(f.files.empty());
    }
    EXPECT_TRUE(text76_files(rows, Text76::goskom76).result);  // no folding, no need of fifty rows
}

TEST(Text76, TheSourceTableIsReadInItsStoredOrder) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // Row 0002 is inserted before 0001 on purpose: a reader that sorted by row number would return
    // them the other way round. The column name is quoted because ROW is an SQL keyword.
    db.exec("INSERT INTO goskomstat76rik (num_of_region, goskomst, razdel, \"row\", col_03) VALUES "
            "('001', '1101', '03', '0002', 250), ('001', '1101', '03', '0001', 100)");
    std::vector<Text76Row> rows = load_text76_rows(db, Text76::goskom76_3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].row, "0002");
    EXPECT_EQ(rows[0].col_nn(3), Figure::from_hundredths(250));
    // The table holds two rows, yet this member gets none, so it does not draw on the same rows as
    // goskom76_3.
    EXPECT_TRUE(load_text76_rows(db, Text76::goskom76i).empty());
}

}  // namespace
}  // namespace tesk
