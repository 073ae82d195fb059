#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/catalog.h"
#include "util/text.h"

namespace tesk {
namespace {

// What the rest of the program relies on in every row: six-character codes
// that stand once, a section for every form, sizes that fit the stored columns
// col_03-col_40, section counts within the report windows' fields (27 for
// summary forms, 29 for any form) and the numbering of the two menus.
TEST(Catalog, RowsFitTheDirectories) {
    const auto& forms = form_catalog();
    std::set<std::string> codes;
    std::set<int> summary_bars, primary_bars;
    int last_bar = 0;
    for (const FormInfo& f : forms) {
        SCOPED_TRACE(f.code_of_form);
        EXPECT_EQ(char_count(f.code_of_form), 6u);
        EXPECT_TRUE(codes.insert(f.code_of_form).second) << "code listed twice";
        EXPECT_FALSE(f.name_of_form.empty());
        EXPECT_FALSE(f.name_of_bar.empty());
        EXPECT_NE(f.name_of_bar.front(), ' ');
        EXPECT_EQ(f.pr_department, "0");
        EXPECT_GE(f.num_of_bar, last_bar) << "rows out of menu order";
        last_bar = f.num_of_bar;
        ASSERT_FALSE(f.sections.empty());
        EXPECT_LE(f.sections.size(), 29u);
        for (const SectionSize& s : f.sections) {
            EXPECT_GE(s.rows, 1);
            EXPECT_GE(s.cols, 1);
            EXPECT_LE(s.cols, 38);
        }
        if (f.per == "0") {
            EXPECT_LE(f.sections.size(), 27u);
            EXPECT_TRUE(f.num_of_bar >= 1 && f.num_of_bar <= 33) << f.num_of_bar;
            EXPECT_TRUE(summary_bars.insert(f.num_of_bar).second) << "bar " << f.num_of_bar << " twice";
        } else {
            EXPECT_EQ(f.per, "1");
            EXPECT_TRUE(f.num_of_bar >= 81 && f.num_of_bar <= 89) << f.num_of_bar;
            EXPECT_TRUE(primary_bars.insert(f.num_of_bar).second) << "bar " << f.num_of_bar << " twice";
        }
    }
    // Bars 6, 9 and 19 of "Редактирование форм" are separators; every other bar is a form.
    EXPECT_EQ(summary_bars.size(), 30u);
    for (int separator : {6, 9, 19}) EXPECT_EQ(summary_bars.count(separator), 0u);
    EXPECT_EQ(primary_bars.size(), 9u);
}

TEST(Catalog, FindFormComparesAtSixCharacters) {
    ASSERT_NE(find_form("d4"), nullptr);
    EXPECT_EQ(find_form("d4")->code_of_form, "d4    ");
    EXPECT_EQ(find_form("d4i   ")->code_of_form, "d4i   ");
    EXPECT_EQ(find_form("76rikf")->code_of_form, "76rikf");
    EXPECT_EQ(find_form("76rik")->code_of_form, "76rik ");
    EXPECT_EQ(find_form("nd1   ")->num_of_bar, 29);
    EXPECT_EQ(find_form("osh1")->num_of_bar, 81);
    EXPECT_EQ(find_form("d7s")->name_of_bar, "Форма № Д-7 (село)");
    EXPECT_EQ(find_form("pt1sv ")->name_of_form, "Форма № 1 (профтех)");
    EXPECT_EQ(find_form("83rik2"), nullptr);  // per-place rows are not part of the catalogue
    EXPECT_EQ(find_form("d"), nullptr);
    EXPECT_EQ(find_form(""), nullptr);
}

// Sizes other code and the inter-form checks depend on.
TEST(Catalog, AnchorSizes) {
    struct Case { const char* form; std::size_t count; int section; int rows; int cols; } cases[] = {
        {"76rik ", 17, 1, 20, 9},   {"76rik ", 17, 2, 33, 6},   {"76rik ", 17, 15, 17, 6},
        {"76rikf", 1, 1, 44, 6},    {"83rik ", 24, 1, 46, 28},  {"83rik ", 24, 12, 46, 28},
        {"83rik ", 24, 14, 11, 28}, {"83rik ", 24, 22, 9, 28},  {"83rik ", 24, 24, 11, 8},
        {"1dosv ", 20, 7, 22, 29},  {"1dosv ", 20, 15, 8, 29},  {"osh2s ", 20, 8, 11, 8},
        {"osh2s ", 20, 20, 11, 8},  {"d13   ", 17, 8, 19, 29},  {"d13   ", 17, 17, 5, 8},
        {"road  ", 6, 1, 33, 2},    {"nd1   ", 3, 3, 18, 11},   {"pt3sv ", 1, 1, 35, 31},
        {"osh9  ", 3, 1, 147, 7},   {"osh9  ", 3, 2, 146, 1},   {"osh9  ", 3, 3, 2, 7},
        {"83rikp", 1, 1, 48, 28},   {"osh1  ", 22, 4, 31, 21},  {"do1pr ", 12, 6, 22, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.section));
        const FormInfo* f = find_form(c.form);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->sections.size(), c.count);
        EXPECT_EQ(f->sections[c.section - 1].rows, c.rows);
        EXPECT_EQ(f->sections[c.section - 1].cols, c.cols);
    }
    // The primary documents' row totals.
    auto total_rows = [](const char* code) {
        int n = 0;
        for (const SectionSize& s : find_form(code)->sections) n += s.rows;
        return n;
    };
    EXPECT_EQ(total_rows("osh1  "), 299);
    EXPECT_EQ(total_rows("od1pr "), 165);
}

// Forms compared or summed cell by cell with a partner need the partner's sections.
TEST(Catalog, PartnersShareTheirSections) {
    const char* pairs[][2] = {
        {"76rik ", "76rii "}, {"road  ", "maps  "}, {"d4    ", "d4i   "}, {"d7    ", "d7s   "}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[1]);
        const auto& a = find_form(p[0])->sections;
        const auto& b = find_form(p[1])->sections;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].rows, b[i].rows) << i + 1;
            EXPECT_EQ(a[i].cols, b[i].cols) << i + 1;
        }
    }
}

}  // namespace
}  // namespace tesk
