// The row sums of the older tables: regions left out by their whole code, records of one
// row code added up (two of one region both), the result table per program, and the
// per-region sum of three rows shown on screen.
#include "dev_fixture.h"

using namespace tesk;
using test::Figures;

namespace {

using RowSums = test::DevFixture;

using Lines = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(RowSums, RecordsOfARowCodeAddUpOverTheRegionsNotLeftOut) {
    older("rik_76_1", "002", "0001", {{"col_03", "1.00"}, {"col_04", "0.01"}});
    older("rik_76_1", "001", "0001", {{"col_03", "1.50"}, {"col_04", "2"}});
    older("rik_76_1", "086", "0001", {{"col_03", "900"}});  // left out
    older("rik_76_1", "089", "0003", {{"col_03", "5"}});    // a row only a left-out region has
    older("rik_76_1", "001", "0002", {{"col_05", "7"}});
    older("rik_76_1", "001", "0002", {{"col_05", "-2.25"}, {"col_06", "99"}});  // two records of one region
    ok({"q"});
    dev::ResultSet r = table(output, "r76_1");
    EXPECT_EQ(r.columns, (std::vector<std::string>{"num_of_region", "num_of_row", "sum_col_03", "sum_col_04", "sum_col_05"}));
    EXPECT_EQ(test::texts_of(r), (Lines{{"001", "0001", "2.50", "2.01", "0.00"}, {"001", "0002", "0.00", "0.00", "4.75"}}));
    EXPECT_NE(err.find("прочитано строк 4, записано 2"), std::string::npos) << err;

    // Again on the same source: the same table.
    const std::string before = dev::csv_text(r);
    ok({"q"});
    EXPECT_EQ(dev::csv_text(table(output, "r76_1")), before);
    // A source of left-out regions only: the table is replaced by one without rows.
    db.exec("DELETE FROM rik_76_1 WHERE num_of_region NOT IN ('086', '089')");
    ok({"q"});
    EXPECT_TRUE(table(output, "r76_1").rows.empty());
    EXPECT_EQ(table(output, "r76_1").columns.size(), 5u);
}

TEST_F(RowSums, EachProgramItsTableColumnsLeftOutRegionsAndResult) {
    struct Case {
        const char* program;
        const char* source;
        const char* region_field;
        const char* row_field;
        Figures figures;
        const char* result;
        std::vector<std::string> columns;  // the first two and the last, and how many
        std::size_t count;
        const char* left_out;              // a region whose record is not counted ("" none)
    };
    const std::vector<Case> cases{
        {"q6", "rik_76_6", "num_of_region", "name_of_row", {{"col_09", "1"}}, "r76_6",
         {"num_of_region", "name_of_row", "sum_col_09"}, 9, "089"},
        {"q76i5", "rik_76i5", "num_of_region", "num_of_row", {{"col_15", "1"}}, "r76i_5",
         {"num_of_row", "sum_col_03", "sum_col_15"}, 14, "085"},
        {"d4_1", "d4_1", "num_of_reg", "num_of_row", {{"col_14", "1"}}, "d4_1t", {"num_of_row", "sum_col_03", "sum_col_14"},
         13, "080"},
        {"d4i_01", "d4i01", "num_of_reg", "num_of_row", {{"col_14", "1"}}, "d4i_1t",
         {"num_of_row", "sum_col_03", "sum_col_14"}, 13, "088"},
        {"d12_1", "d12_01", "num_of_region", "num_of_row", {{"col_06", "1"}}, "d12_1t",
         {"num_of_row", "sum_col_03", "sum_col_06"}, 5, "080"},
        {"pt2sv01", "pt2sv_01", "num_of_region", "num_of_row", {{"col_01", "1"}}, "pt2sv_1t",
         {"num_of_row", "sum_col_01", "sum_col_05"}, 6, ""},
        {"pt20sv", "pt20_01", "num_of_region", "num_of_row", {{"col_14", "1"}}, "pt20sv_1t",
         {"num_of_row", "sum_col_03", "sum_col_14"}, 13, ""},
        {"rik10302", "rik10302", "num_of_region", "num_of_row", {{"col_07", "1"}}, "RIK10302_1t",
         {"num_of_row", "sum_col_03", "sum_col_07"}, 6, ""},
        {"do1sv01_1t", "do1sv_01", "num_of_region", "num_of_row", {{"col_26", "1"}}, "do1sv01_1t",
         {"num_of_row", "sum_col_03", "sum_col_31"}, 28, ""},
        {"do1sv07_1t", "do1sv_07", "num_of_region", "num_of_row", {{"col_11", "1"}}, "do1sv07_1t",
         {"num_of_row", "sum_col_03", "sum_col_11"}, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        older(c.source, "001", "0001", c.figures, c.region_field, c.row_field);
        older(c.source, "002", "0001", c.figures, c.region_field, c.row_field);
        if (*c.left_out) older(c.source, c.left_out, "0001", c.figures, c.region_field, c.row_field);
        ok({c.program});
        dev::ResultSet r = table(output, c.result);
        ASSERT_EQ(r.columns.size(), c.count);
        EXPECT_EQ(r.columns[0], c.columns[0]);
        EXPECT_EQ(r.columns[1], c.columns[1]);
        EXPECT_EQ(r.columns.back(), c.columns[2]);
        ASSERT_EQ(r.rows.size(), 1u);
        const std::string& field = c.figures.front().first;
        EXPECT_EQ(test::text_of(r.at(r.rows[0], "sum_" + field)), "2.00");
    }
    // The figure fields of do1sv_01 jump from col_23 to col_26, and so do the sums.
    dev::ResultSet d = table(output, "do1sv01_1t");
    EXPECT_GE(d.column("sum_col_23"), 0);
    EXPECT_EQ(d.column("sum_col_24"), -1);
    EXPECT_EQ(d.column("sum_col_26"), d.column("sum_col_23") + 1);
}

TEST_F(RowSums, ThreeRowsOfSection05PerRegionOnScreen) {
    region("001", "Первая область", "01");
    region("002", "Вторая область", "02");
    for (const char* row : {"0001", "0002", "0003", "0004", "0005"})
        older("rik_76_5", "002", row, {{"col_10", "1"}});
    older("rik_76_5", "001", "0003", {{"col_10", "2.5"}});
    older("rik_76_5", "077", "0002", {{"col_10", "100"}});  // a region the directory lacks
    ok({"rik76_5_234_10"});
    std::istringstream lines(out);
    std::vector<std::string> shown;
    for (std::string l; std::getline(lines, l);) shown.push_back(l);
    ASSERT_EQ(shown.size(), 3u) << out;
    EXPECT_EQ(shown[0].substr(0, 13), "num_of_region");
    EXPECT_NE(shown[1].find("001"), std::string::npos);
    EXPECT_NE(shown[1].find("Первая область"), std::string::npos);
    EXPECT_EQ(shown[1].substr(shown[1].size() - 4), "2.50");
    EXPECT_NE(shown[2].find("Вторая область"), std::string::npos);
    EXPECT_EQ(shown[2].substr(shown[2].size() - 4), "3.00");
}
