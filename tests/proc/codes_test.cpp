/*
 * Checks how section, row and column numbers become text codes and back, and how they are named
 * for the user. Two numberings run side by side: the stored code, which follows the plain number,
 * and the printed number, which depends on the form and sometimes on the section. The lists built
 * by get_cursor carry both, so they are compared with the functions that print a single number.
 * The calls work on plain values and need no database.
 */
#include <gtest/gtest.h>

#include "proc/codes.h"

namespace tesk {
namespace {

TEST(Codes, NumbersToCodesAndBack) {
    EXPECT_EQ(Get_razdel_str(0), "00");
    EXPECT_EQ(Get_razdel_str(5), "05");
    EXPECT_EQ(Get_row_str(7), "0007");
    // A column's code is its number plus 2, so column 1 is 03 and column 38 is 40. Get_name_of_col
    // adds the same 2 and does not stop at 40.
    EXPECT_EQ(Get_col_str(1), "03");
    EXPECT_EQ(Get_col_str(38), "40");
    EXPECT_EQ(Get_name_of_col(50), "col_52");
    EXPECT_EQ(Get_razdel_dig("05"), 5);
    // Blanks read as 0. In the next case the leading blank is skipped and reading stops at the
    // first character that is not a digit.
    EXPECT_EQ(Get_razdel_dig("  "), 0);
    EXPECT_EQ(Get_razdel_dig(" 12x"), 12);
    EXPECT_EQ(Get_row_dig("0012"), 12);
    // Going from 01 to 02 moves the column on by the third argument: 5, then 5 + 3 = 8.
    EXPECT_EQ(Get_col_branch("05", "01", 3), "05");
    EXPECT_EQ(Get_col_branch("05", "02", 3), "08");
    EXPECT_EQ(Get_dawn_row("0080"), "0025");
    EXPECT_EQ(Get_dawn_row("0002"), "0000");
}

TEST(Codes, CellNames) {
    EXPECT_EQ(Get_name_of_pos("text", 12, 3), "text12_3");
    // The 4 is the length of the prefix "text". The row is the number between it and the
    // underscore, the column the number after it.
    EXPECT_EQ(Get_current_pos_on_str("text12_3", 4), 12);
    EXPECT_EQ(Get_current_pos_on_col("text12_3", 4), 3);
}

TEST(Codes, PrintedSectionNumbers) {
    // Sections of one printed group share its number: in 83rik section 11 is 1.11, section 12
    // starts group 2 as 2.1, and section 23 is 3. Sections outside a form's groups keep their own
    // number, as 21 does in osh2s. The section code matters for d11, where section 5 is printed as
    // 6 only with code 05.
    struct Case { const char* form; int n; const char* craz; const char* printed; } cases[] = {
        {"76rik ", 1, "", "1.1"},   {"76rik ", 3, "", "1.3"},   {"76rik ", 4, "", "2"},
        {"76rikf", 12, "", "10"},   {"76rii ", 2, "", "1.2"},   {"83rik ", 11, "", "1.11"},
        {"83rik ", 12, "", "2.1"},  {"83rik ", 23, "", "3"},    {"83rikp", 12, "", "12"},
        {"osh2s ", 4, "", "3.2"},   {"osh2s ", 5, "", "3 Справка"}, {"osh2s ", 6, "", "4"},
        {"osh2s ", 20, "", "6.13"}, {"osh2s ", 21, "", "21"},   {"d13   ", 7, "", "7"},
        {"d13   ", 8, "", "8.1"},   {"d13   ", 13, "", "9"},    {"1dosv ", 15, "", "7.9"},
        {"1dosv ", 16, "", "8"},    {"pt5sv ", 3, "", "4"},     {"d11   ", 5, "05", "6"},
        {"d11   ", 5, "03", "5"},   {"d11   ", 5, "", "5"},     {"d4    ", 2, "", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_razdel_str_Exceptions(c.form, c.n, c.craz), c.printed) << c.form << " " << c.n;
}

// Wherever a section is named by its printed number: by the rule without a
// section code, so ПТ-5's one section is 2 and Д-11's sections are their own
// numbers. The query window's list names by the rule only the forms it numbers.
TEST(Codes, SectionsAreNamedByTheRuleWithoutASectionCode) {
    struct Case { const char* form; int n; const char* named; } cases[] = {
        {"76rik ", 1, "1.1"}, {"76rii ", 4, "2"},  {"83rik ", 12, "2.1"}, {"83rikp", 12, "12"},
        {"osh2s ", 5, "3 Справка"}, {"d13   ", 13, "9"}, {"1dosv ", 16, "8"}, {"d11   ", 1, "1"},
        {"d11   ", 3, "3"},   {"d11   ", 5, "5"},  {"pt5sv ", 1, "2"},   {"d4    ", 2, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed_section(c.form, c.n), c.named) << c.form << " " << c.n;
    auto d11 = get_cursor(5, 0, "Раздел", ListKind::Razdel, "d11   ", "01");
    ASSERT_EQ(d11.size(), 5u);
    EXPECT_EQ(d11[0].name_of_item, "Раздел 1");
    EXPECT_EQ(d11[4].name_of_item, "Раздел 5");
    // The list calls this section 1, although printed_section gives 2 for the same form and
    // section.
    auto pt5 = get_cursor(1, 0, "Раздел", ListKind::Razdel, "pt5sv ", "01");
    ASSERT_EQ(pt5.size(), 1u);
    EXPECT_EQ(pt5[0].name_of_item, "Раздел 1");
}

TEST(Codes, Lists) {
    auto sections = get_cursor(4, 0, "Раздел", ListKind::Razdel, "76rik ");
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].name_of_item, "Раздел 1.1");
    EXPECT_EQ(sections[3].name_of_item, "Раздел 2");
    // The code stays the plain section number even where the name shows another one: section 4 is
    // named 2 but coded 04.
    EXPECT_EQ(sections[3].num_of_item, "04");
    // The second argument is the offset of the first item, so the list starts at 0 + 2 + 1 = 3.
    auto cols = get_cursor(2, 2, "Графа", ListKind::Col, "d4    ");
    EXPECT_EQ(cols[0].name_of_item, "Графа 3");
    EXPECT_EQ(cols[0].num_of_item, "col_03");
    auto pt5 = get_cursor(1, 2, "Графа", ListKind::Col, "pt5sv ");
    EXPECT_EQ(pt5[0].name_of_item, "Графа 4");
    auto rows = get_cursor(2, 0, "Строка", ListKind::Row, "d4    ");
    EXPECT_EQ(rows[1].num_of_item, "0002");
    // Every other place prints a column under the number the query window lists it by.
    struct Col {
        const char* form;
        const char* raz;
        const char* first;
    };
    // In d11 the first column's printed number changes with the section: 4 in section 01, 3 in
    // section 03.
    for (Col c : {Col{"d4    ", "01", "3"}, {"pt5sv ", "01", "4"}, {"d11   ", "01", "4"}, {"d11   ", "03", "3"}}) {
        auto listed = get_cursor(3, 2, "Графа", ListKind::Col, c.form, c.raz);
        EXPECT_EQ(printed_col_number(c.form, c.raz, 1), c.first) << c.form << c.raz;
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(listed[static_cast<std::size_t>(j - 1)].name_of_item, "Графа " + printed_col_number(c.form, c.raz, j))
                << c.form << c.raz << j;
    }
}

TEST(Codes, PeriodAndStatusBar) {
    EXPECT_EQ(get_name_of_period("2009"), "Отчетный период 2009 - 2010");
    EXPECT_EQ(caption_statusbar("2009", "Тестовая область", "/opt/tesk"),
              "Тестовая область. Отчетный период 2009 - 2010. >>>>> [/opt/tesk].");
    EXPECT_EQ(previous_year("2010"), "2009");
    // The step back has to borrow through all four digits.
    EXPECT_EQ(previous_year("2000"), "1999");
}

}  // namespace
}  // namespace tesk
