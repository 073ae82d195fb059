// The earlier windows of 1-ДО (сводная) checked over their figures: the section-1 prototype's 150
// formulas across its two pages (strict comparisons written "b<a", row 12 outside the column totals,
// the interleaved numbers 103–150) and the sample window's 40 formulas over its section grid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check/document_cases.h"
#include "check/numbering_cases.h"
#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"

namespace tesk {
namespace {

using test::Cell3;
using test::Put;

const PrimaryEditor& statform() { return *find_primary_editor("statform.statform"); }
const PrimaryEditor& sv_st_form() { return *find_primary_editor("sv_st_form"); }

// A section 1 on which every formula holds: rows 2–12 of page 1 hold
// 100, 1, 1, 8, 8 and then 1 in columns 6–21, of page 2 six ones; row 1 is
// ten times that.
std::vector<Grid> passing() {
    // Starts from a blank document of the form's own section sizes, so doc[0] is page 1 and doc[1]
    // is page 2.
    std::vector<Grid> doc = test::document(statform(), {});
    for (int r = 1; r <= 12; ++r) {
        // Row 1 totals the ten rows 2 to 11, hence the factor 10. Row 12 gets ones as well but
        // adds nothing to row 1.
        const long long k = r == 1 ? 10 : 1;
        Grid& p1 = doc[0];
        p1.at(r, 1) = Figure::from_whole(100 * k);
        p1.at(r, 2) = p1.at(r, 3) = Figure::from_whole(k);
        // Column 4 sums the eight even columns 6 to 20 and column 5 the eight odd columns 7 to 21,
        // so ones there make 8. The 8 also keeps page 2's ones strictly below columns 4 and 5.
        p1.at(r, 4) = p1.at(r, 5) = Figure::from_whole(8 * k);
        for (int c = 6; c <= 21; ++c) p1.at(r, c) = Figure::from_whole(k);
        for (int c = 1; c <= 6; ++c) doc[1].at(r, c) = Figure::from_whole(k);
    }
    return doc;
}

// The failed numbers and texts are compared as whole lists, so both must be complete. The later
// lists are checked entry by entry: leaving one out means nothing is asserted about it, not that
// no cell has that colour or tool tip.
struct Case {
    const char* name;
    std::vector<Put> changes;  // over the passing section
    std::vector<int> failed;
    std::vector<std::string> texts;
    std::vector<Cell3> red = {};
    std::vector<Cell3> blue = {};
    std::vector<std::pair<Cell3, const char*>> tooltips = {};
};

void expect_cases(const std::vector<Case>& cases) {
    // One result object serves all the cases, so a run that left anything behind from the case
    // before would show up here.
    DocumentCheck run;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<Grid> doc = passing();
        // Put counts sections from 1 and the vector from 0. The value must be text that
        // Figure::parse accepts, as its result is dereferenced at once.
        for (const Put& p : k.changes) doc[static_cast<std::size_t>(p.n - 1)].at(p.r, p.c) = *Figure::parse(p.value);
        run_document_check(statform(), doc, nullptr, run);
        std::vector<int> failed;
        std::vector<std::string> texts;
        for (const DocumentOutcome& o : run.formulas)
            if (!o.outcome.passed) {
                failed.push_back(o.outcome.number);
                texts.push_back(o.outcome.values_text);
            }
        // The run lists formulas that hold as well as those that fail, so the size stays at 150
        // whatever the figures are.
        EXPECT_EQ(run.formulas.size(), 150u);
        EXPECT_EQ(failed, k.failed);
        EXPECT_EQ(texts, k.texts);
        EXPECT_EQ(run.correction_ok, k.failed.empty());
        for (auto [n, r, c] : k.red) EXPECT_EQ(test::colour(statform(), run, n, r, c), check::colour_red) << n << " " << r << "," << c;
        for (auto [n, r, c] : k.blue) EXPECT_EQ(test::colour(statform(), run, n, r, c), check::colour_blue) << n << " " << r << "," << c;
        for (const auto& [at, tip] : k.tooltips) {
            auto [n, r, c] = at;
            // at() throws when the cell has no tool tip at all, which ends the whole test, whereas
            // a wrong text is recorded and the remaining cases still run.
            EXPECT_EQ(run.sections[static_cast<std::size_t>(n - 1)].tooltips.at({r, c}), tip) << n << " " << r << "," << c;
        }
    }
}

// Pins the numbers where one run of formulas ends and the next begins, since a shifted or
// reordered block would move them: 21 is the last column total of page 1 and 22 the first of page
// 2, 39 ends the row totals of column 4 and 40 opens those of column 5.
TEST(Do1svStatformChecks, TheFormulasInTheirOrder) {
    const check::Rules& rules = statform().cross();
    EXPECT_EQ(rules.formula_count(), 150);
    std::map<int, std::string> f;
    for (auto& [n, w] : rules.wordings("", [](int s) { return std::to_string(s); })) f[n] = test::cell_notation(w);
    // Counted before the lookups below, because operator[] adds an empty entry for a number it
    // doesn't find.
    EXPECT_EQ(f.size(), 150u);
    EXPECT_EQ(f[21], "разд. 1 (1,21) = разд. 1 (2,21) + разд. 1 (3,21) + разд. 1 (4,21) + разд. 1 (5,21) + разд. 1 (6,21) "
                     "+ разд. 1 (7,21) + разд. 1 (8,21) + разд. 1 (9,21) + разд. 1 (10,21) + разд. 1 (11,21)");
    // rfind with position 0 tests for a prefix, so just the opening terms of the long sum are
    // pinned.
    EXPECT_EQ(f[22].rfind("разд. 2 (1,1) = разд. 2 (2,1) + разд. 2 (3,1)", 0), 0u) << f[22];
    EXPECT_EQ(f[39], "разд. 1 (12,4) = разд. 1 (12,6) + разд. 1 (12,8) + разд. 1 (12,10) + разд. 1 (12,12) + разд. 1 "
                     "(12,14) + разд. 1 (12,16) + разд. 1 (12,18) + разд. 1 (12,20)");
    EXPECT_EQ(f[40].rfind("разд. 1 (1,5) = разд. 1 (1,7) + разд. 1 (1,9) +", 0), 0u) << f[40];
    EXPECT_EQ(f[52], "разд. 1 (1,2) < разд. 1 (1,1)");
    EXPECT_EQ(f[75], "разд. 1 (12,3) < разд. 1 (12,1)");
    EXPECT_EQ(f[96], "разд. 1 (11,21) < разд. 1 (1,21)");
    EXPECT_EQ(f[102], "разд. 2 (11,6) < разд. 2 (1,6)");
    // From here each row takes two numbers in turn: row r has 103 + 2(r - 1) for column 1 and the
    // next number for column 3, so row 12 ends at 126. Columns 2 and 4 repeat the pattern from 127
    // to 150.
    EXPECT_EQ(f[103], "разд. 2 (1,1) < разд. 1 (1,4)");
    EXPECT_EQ(f[104], "разд. 2 (1,3) < разд. 1 (1,4)");
    EXPECT_EQ(f[126], "разд. 2 (12,3) < разд. 1 (12,4)");
    EXPECT_EQ(f[127], "разд. 2 (1,2) < разд. 1 (1,5)");
    EXPECT_EQ(f[150], "разд. 2 (12,4) < разд. 1 (12,5)");
}

// With zeros the 51 sums hold as 0=0, while the 99 strict comparisons fail as 0<0.
TEST(Do1svStatformChecks, ASectionOfZerosFailsEveryComparison) {
    DocumentCheck run;
    DocumentMessages m;
    // Each message carries its formula's number, so a protocol row shows which formula it came
    // from.
    for (int n = 1; n <= 150; ++n) m["00"][n] = "ф" + std::to_string(n);
    run_document_check(statform(), test::document(statform(), {}), &m, run);
    int failed = 0;
    for (const DocumentOutcome& o : run.formulas) {
        EXPECT_EQ(o.outcome.passed, o.outcome.number <= 51) << o.outcome.number;
        failed += !o.outcome.passed;
    }
    EXPECT_EQ(failed, 99);
    ASSERT_EQ(run.protocol.size(), 99u);
    EXPECT_EQ(run.protocol[0].cmust, "ф52");
    EXPECT_EQ(run.protocol[0].cis, "0<0");
    // Total cells have their tool tip even though the sums hold here.
    for (int c = 1; c <= 21; ++c) EXPECT_EQ(run.sections[0].tooltips.at({1, c}), "Ожидается 0") << c;
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(run.sections[0].tooltips.at({r, 5}), "Ожидается 0") << r;
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(run.sections[1].tooltips.at({1, c}), "Ожидается 0") << c;
    // Comparisons name every cell of columns 1–5 of page 1, rows 1 and 11, and all of page 2.
    EXPECT_EQ(test::colour(statform(), run, 1, 12, 4), check::colour_red);
    // Cell (11,15) is red through the comparison of row 11 with row 1, while (5,15) stays blue
    // because it occurs in sums alone.
    EXPECT_EQ(test::colour(statform(), run, 1, 11, 15), check::colour_red);
    EXPECT_EQ(test::colour(statform(), run, 1, 5, 15), check::colour_blue);
    // Column 6 of page 2 is compared in rows 11 and 1, and numbers 103 to 150 read columns 1 to 4,
    // so (12,6) is in no failing formula while (12,4) fails in 150.
    EXPECT_EQ(test::colour(statform(), run, 2, 12, 6), check::colour_blue);
    EXPECT_EQ(test::colour(statform(), run, 2, 12, 4), check::colour_red);
}

// Where one comparison is to fail, row 1 is adjusted so that the column totals still hold. With 7
// in (3,1) the total is 9 × 100 + 7 = 907, and with 9 in (3,2) it is 9 + 9 = 18, which leaves
// formula 54 as the single failure.
TEST(Do1svStatformChecks, FiguresAgainstTheFormulas) {
    expect_cases({
        {"a passing section", {}, {}, {}, {}, {{1, 1, 1}, {2, 12, 6}}, {{{1, 1, 4}, "Ожидается 80"}}},
        {"a column total of 45 over ten terms",
         {{1, 1, 3, "45"}, {1, 2, 3, "5"}, {1, 3, 3, "5"}, {1, 4, 3, "5"}, {1, 5, 3, "5"}, {1, 6, 3, "5"}, {1, 7, 3, "5"},
          {1, 8, 3, "5"}, {1, 9, 3, "5"}, {1, 10, 3, "0"}, {1, 11, 3, "0"}},
         {3},
         {"45=5+5+5+5+5+5+5+5+0+0=40"},
         {{1, 1, 3}, {1, 2, 3}, {1, 11, 3}},
         {{1, 12, 3}, {1, 1, 1}},
         {{{1, 1, 3}, "Ожидается 40"}}},
        {"column 1 must exceed column 2",
         {{1, 3, 1, "7"}, {1, 3, 2, "9"}, {1, 1, 1, "907"}, {1, 1, 2, "18"}},
         {54},
         {"9<7"},
         {{1, 3, 1}, {1, 3, 2}},
         {{1, 3, 3}}},
        {"equal figures fail",
         {{1, 5, 1, "12"}, {1, 5, 2, "12"}, {1, 1, 1, "912"}, {1, 1, 2, "21"}},
         {56},
         {"12<12"}},
        {"row 12 is in the row totals, not in the column totals",
         {{1, 12, 6, "50"}},
         {39},
         {"8=50+1+1+1+1+1+1+1=57"},
         {{1, 12, 4}, {1, 12, 20}},
         {{1, 1, 6}},
         {{{1, 12, 4}, "Ожидается 57"}, {{1, 1, 6}, "Ожидается 10"}}},
        {"column 21 is a term of the odd total",
         {{1, 7, 21, "3"}},
         {21, 46},
         {"10=1+1+1+1+1+3+1+1+1+1=12", "8=1+1+1+1+1+1+1+3=10"}},
        {"the two comparisons of a row take the numbers one after the other",
         {{2, 5, 3, "9"}, {2, 1, 3, "18"}, {2, 7, 4, "8"}, {2, 1, 4, "17"}},
         {112, 140},
         {"9<8", "8<8"},
         {{2, 5, 3}, {1, 5, 4}, {2, 7, 4}, {1, 7, 5}},
         {{2, 5, 1}, {1, 7, 4}}},
    });
}

TEST(SvStFormChecks, TheSectionGrid) {
    const PrimaryEditor& e = sv_st_form();
    EXPECT_EQ(e.cross().formula_count(), 40);
    // No section has rules of its own: the 40 formulas all sit in the cross-section rules, which
    // is why the cases below ask for group "00".
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(e.rules(n), nullptr) << n;
    DocumentCheck run;
    run_document_check(e, test::document(e, {}), nullptr, run);
    EXPECT_TRUE(run.correction_ok);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(run.sections[17].tooltips.at({1, c}), "Ожидается 0") << c;
    // Seven tool tips are the seven column totals of section 18, so the comparisons leave none.
    EXPECT_EQ(run.sections[17].tooltips.size(), 7u);

    // Numbers 1 to 7 are the column totals; then three comparisons follow, each over rows 1 to 11,
    // starting at 8, 19 and 30. Row 1 is raised together with row 5 or 11 to keep the totals true,
    // so one fault shows twice: in rows 1 and 5 it gives 8 and 12, 19 and 23, or 30 and 34.
    test::expect_group(
        e, "00",
        {{"a column total", {{18, 1, 2, "12"}, {18, 2, 2, "5"}, {18, 3, 2, "3"}, {18, 4, 2, "2"}}, {2},
          {"12=5+3+2+0+0+0+0+0+0+0=10"}, {{18, 1, 2}, {18, 11, 2}}, {{18, 1, 1}}, {{{18, 1, 2}, "Ожидается 10"}}},
         {"one above the sum of its column", {{18, 1, 4, "1"}}, {4, 30}, {"1=0+0+0+0+0+0+0+0+0+0=0", "0>=1+0+0+0=1"},
          {{18, 1, 4}, {18, 11, 4}}, {}, {{{18, 1, 4}, "Ожидается 0"}}},
         {"column 3 above columns 1 and 2",
          {{18, 5, 1, "3"}, {18, 5, 2, "4"}, {18, 5, 3, "5"}, {18, 1, 1, "3"}, {18, 1, 2, "4"}, {18, 1, 3, "5"}},
          {8, 12, 19, 23},
          {"5<=3", "5<=3", "5<=4", "5<=4"},
          {{18, 5, 1}, {18, 5, 2}, {18, 5, 3}},
          {{18, 5, 4}}},
         {"column 3 below columns 4–7",
          {{18, 5, 1, "9"}, {18, 5, 2, "9"}, {18, 5, 3, "9"}, {18, 5, 4, "4"}, {18, 5, 5, "3"}, {18, 5, 6, "2"},
           {18, 5, 7, "1"}, {18, 1, 1, "9"}, {18, 1, 2, "9"}, {18, 1, 3, "9"}, {18, 1, 4, "4"}, {18, 1, 5, "3"},
           {18, 1, 6, "2"}, {18, 1, 7, "1"}},
          {30, 34},
          {"9>=4+3+2+1=10", "9>=4+3+2+1=10"},
          {{18, 5, 3}, {18, 5, 7}},
          {{18, 5, 1}}},
         {"row 11",
          {{18, 11, 1, "1"}, {18, 11, 2, "1"}, {18, 11, 3, "1"}, {18, 11, 4, "2"}, {18, 1, 1, "1"}, {18, 1, 2, "1"},
           {18, 1, 3, "1"}, {18, 1, 4, "2"}},
          {30, 40},
          {"1>=2+0+0+0=2", "1>=2+0+0+0=2"},
          {{18, 11, 3}, {18, 11, 7}}}});
}

}  // namespace
}  // namespace tesk
