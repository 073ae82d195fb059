// The check formulas of 76-РИК sections 1.1–2 against the worked examples of the form.
#include <gtest/gtest.h>


#include "check/section.h"
#include "check_cases.h"

namespace tesk {
namespace {


using test::Cell;

// A worked example and the editor whose formulas it runs through.
struct Case {
    // Unlike the shared test::Case, which is not used in this file, a case here also names its
    // editor, so that one list can serve four sections. Cells left out of `figures` stay 0.
    const char* name;
    const char* editor;
    std::vector<Cell> figures;
    std::vector<int> failed;             // formula numbers, in order
    std::vector<std::string> texts;      // values texts of the failed formulas
    std::vector<test::Span> red;         // every red cell
    // Names the tips worth checking, not the full set: formulas that hold write tips as well.
    std::vector<std::pair<test::At, const char*>> tooltips;
};

// Builds the list on the first call and hands out a reference to it, which stays valid until the
// program ends.
const std::vector<Case>& cases() {
    // In the first case R4 is no term of R1, so 50 is compared with 20+25=45. Formula 3 would put
    // 45 on (1,3) too, but the later row sum 50+0 replaces it. Fractions fail on their exact
    // value: 10.4 against 10 shows as 10=10+0=10, and 1 against 0.4+0.4=0.8 as 1=0+0=1.
    static const std::vector<Case> c{
        {"1.1 row 1 exceeds its terms", "76rik01",
         {{1, 1, "50"}, {2, 1, "20"}, {3, 1, "25"}, {4, 1, "25"}, {1, 3, "50"}, {2, 3, "20"}, {3, 3, "25"},
          {4, 3, "25"}},
         {1, 3},
         {"50=20+25+0+0+0+0+0+0=45", "50=20+25+0+0+0+0+0+0=45"},
         {{1, 1}, {2, 1}, {3, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {1, 3}, {2, 3},
          {3, 3}, {11, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 3}, {16, 3}},
         {{{1, 1}, "Ожидается 45"}, {{1, 3}, "Ожидается 50"}}},
        {"1.2 raising (1,1) to 5", "76rik02",
         {{1, 1, "5"}, {2, 1, "4"}, {1, 3, "4"}, {2, 3, "4"}},
         {1, 8},
         {"5=4+0+0+0+0+0+0+0=4", "4=5+0=5"},
         {{1, 1}, {2, 1}, {3, 1}, {11, 1}, {12, 1}, {13, 1}, {15, 1}, {16, 1}, {17, 1}, {1, 2}, {1, 3}},
         {{{1, 1}, "Ожидается 4"}, {{1, 3}, "Ожидается 5"}}},
        {"1.2 bounded sum 7", "76rik02", {{32, 1, "1"}}, {7}, {"1<=0+0+0+0=0"},
         {{32, 1}, {2, 3}, {3, 3}, {11, 3}, {12, 3}}, {{{32, 1}, "Ожидается 0"}}},
        {"1.2 comparison 218", "76rik02", {{33, 1, "5"}}, {218}, {"0>=5"}, {{1, 3}, {33, 1}}, {}},
        {"1.2 equal figures pass", "76rik02",
         {{24, 1, "3"}, {25, 1, "3"}, {26, 1, "3"}, {27, 1, "3"}, {1, 1, "3"}, {1, 3, "3"}, {2, 1, "3"}, {2, 3, "3"}},
         {}, {}, {}, {}},
        {"1.2 fractions compare exactly", "76rik02", {{5, 3, "10.4"}, {5, 1, "10"}},
         {12, 91, 93, 209, 211},
         {"10=10+0=10", "0>=10", "0>=10", "0=0+10+0+0+0+0=10", "0=0+10+0+0+0+0=10"},
         {{5, 3}, {5, 1}, {5, 2}, {3, 1}, {3, 3}, {4, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}, {4, 3}, {6, 3},
          {8, 3}, {9, 3}, {10, 3}},
         {{{5, 3}, "Ожидается 10"}}},
        {"1.3 only (12,2) < (12,5)", "76rik03",
         {{12, 1, "2"}, {12, 2, "3"}, {12, 3, "5"}, {12, 5, "5"}, {12, 6, "5"}, {2, 2, "2"}, {2, 3, "2"},
          {1, 1, "2"}, {1, 2, "5"}, {1, 3, "7"}, {1, 5, "5"}, {1, 6, "5"}},
         {66}, {"3>=5"}, {{12, 2}, {12, 5}}, {}},
        {"1.3 fractions shown rounded", "76rik03", {{5, 3, "1"}, {5, 1, "0.4"}, {5, 2, "0.4"}, {3, 1, "0.4"},
                                                    {3, 2, "0.4"}, {3, 3, "1"}, {1, 1, "0.4"}, {1, 2, "0.4"},
                                                    {1, 3, "1"}},
         {13, 15, 17}, {"1=0+0=1", "1=0+0=1", "1=0+0=1"},
         {{1, 1}, {1, 2}, {1, 3}, {3, 3}, {3, 1}, {3, 2}, {5, 3}, {5, 1}, {5, 2}},
         {{{5, 3}, "Ожидается 1"}, {{1, 3}, "Ожидается 1"}}},
        {"2 only (4,3) wrong", "76rik04", {{1, 1, "1"}, {1, 2, "1"}, {1, 3, "2"}, {2, 1, "1"}, {2, 2, "1"},
                                           {2, 3, "2"}, {3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {4, 1, "3"},
                                           {4, 2, "3"}, {4, 3, "7"}},
         {3, 7}, {"7=2+2+2=6", "7=3+3=6"}, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 1}, {4, 2}},
         {{{4, 3}, "Ожидается 6"}}},
        {"2 only (2,1) too large", "76rik04", {{2, 1, "1"}}, {1, 5}, {"0=0+1+0=1", "0=1+0=1"},
         {{4, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 3}, {2, 2}}, {}},
    };
    return c;
}

// `expect_cases` takes one editor for a whole list, so each case goes in as a list of its own.
TEST(Rik76Checks, WorkedExamples) {
    for (const Case& k : cases())
        test::expect_cases(k.editor, {{k.name, k.figures, k.failed, k.texts, k.red, k.tooltips}});
}

// The formula that a failure of one chosen cell trips, for the numbering spot checks.
TEST(Rik76Checks, FormulaNumbersFollowFromTheLoops) {
    // Each spot puts a 1 in one cell of an otherwise unfilled section. In 1.1 the nine column sums
    // come first, so the row sum of row r is formula 9+r and (13,3) gives 22; in 1.2 it is 7+r and
    // (18,3) gives 25.
    struct Spot { const char* editor; int r, c; int number; } spots[] = {
        {"76rik01", 13, 3, 22},    // (13,3) = (13,1) + (13,2)
        {"76rik01", 18, 5, 92},    // (1,5) >= (18,5)
        {"76rik01", 10, 9, 168},   // (3,9) >= (10,9)
        {"76rik02", 18, 3, 25},    // (18,3) = (18,1) + (18,2)
        {"76rik02", 6, 4, 145},    // (6,1) >= (6,4)
        {"76rik03", 7, 2, 38},     // (6,2) >= (7,2)
    };
    for (const Spot& s : spots) {
        const SectionEditorDef* e = find_section_editor(s.editor);
        Grid g(e->rows(), e->cols());
        g.at(s.r, s.c) = Figure::from_whole(1);
        auto res = e->rules().run(g, e->mask());
        // The 1 may fail other formulas too, so the test asks whether the expected number is among
        // the failures, not whether it stands alone.
        bool found = false;
        for (const auto& f : res.formulas)
            if (!f.passed && f.number == s.number) found = true;
        EXPECT_TRUE(found) << s.editor << " (" << s.r << "," << s.c << ") should fail " << s.number;
    }
    EXPECT_EQ(find_section_editor("76rik01")->rules().formula_count(), 186);
    EXPECT_EQ(find_section_editor("76rik02")->rules().formula_count(), 222);
    EXPECT_EQ(find_section_editor("76rik03")->rules().formula_count(), 78);
    // Section 2 has three column sums, numbered 1 to 3, and four row sums, numbered 4 to 7.
    EXPECT_EQ(find_section_editor("76rik04")->rules().formula_count(), 7);
}

TEST(Rik76Checks, LastFormulaWinsTheToolTip) {
    const SectionEditorDef* e = find_section_editor("76rik01");
    Grid g(20, 9);
    // Formula 3 compares (1,3) with a column sum of 7 and fails on 3. Formula 10 then compares it
    // with 2+1=3 and holds.
    g.at(2, 3) = Figure::from_whole(7);  // formula 3 fails, formula 10 holds
    g.at(1, 1) = Figure::from_whole(2);
    g.at(1, 2) = Figure::from_whole(1);
    g.at(1, 3) = Figure::from_whole(3);
    auto res = e->rules().run(g, e->mask());
    // The tip comes from the later formula although that one holds; a 7 here would mean that the
    // first writer or the failing one had won.
    EXPECT_EQ(res.tooltips.at({1, 3}), "Ожидается 3");
    // The colour follows another rule than the tip: formula 10 holding doesn't take back the red
    // set by formula 3.
    EXPECT_EQ(res.colour(1, 3, 9), check::colour_red);
    // Row 3's cells end with the tool tips of formulas 178–186.
    EXPECT_EQ(res.tooltips.at({3, 4}), "Ожидается 0");
}

TEST(Rik76Checks, AnEmptySectionPassesEverything) {
    for (const char* name : {"76rik01", "76rik02", "76rik03", "76rik04"}) {
        const SectionEditorDef* e = find_section_editor(name);
        // Even with an empty message list a passing run writes one line to the protocol, so the
        // text for "no errors" doesn't come from the messages.
        check::Messages none;
        auto res = e->rules().run(Grid(e->rows(), e->cols()), e->mask(), &none);
        EXPECT_TRUE(res.correction_ok) << name;
        // Has to stop the test on an empty protocol, since the next line reads its first entry.
        ASSERT_EQ(res.protocol.size(), 1u);
        EXPECT_EQ(res.protocol[0].cis, "Ошибок нет");
        EXPECT_EQ(res.formulas.size(), static_cast<std::size_t>(e->rules().formula_count()));
    }
}

TEST(Rik76Checks, FailuresWithoutMessagesLeaveAnEmptyProtocol) {
    const SectionEditorDef* e = find_section_editor("76rik04");
    Grid g(4, 3);
    g.at(2, 1) = Figure::from_whole(1);
    // The 1 in (2,1) fails formulas 1 and 5, as in the last worked example, and the list has a
    // message for formula 2 alone.
    check::Messages only_other{{2, "вторая"}};
    auto res = e->rules().run(g, e->mask(), &only_other);
    EXPECT_FALSE(res.correction_ok);
    // An empty protocol is thus no sign of success: a passing run leaves one line, and failures
    // without messages leave none. Callers have to ask `correction_ok`.
    EXPECT_TRUE(res.protocol.empty());
}

TEST(Rik76Checks, HiddenCellsOfSection12AreInNoFormula) {
    const SectionEditorDef* e = find_section_editor("76rik02");
    // Two opposite corners of the closed block, rows 24 to 33 by columns 2 to 6, and then an open
    // neighbour to its left and one above it.
    EXPECT_TRUE(e->hidden(24, 2));
    EXPECT_TRUE(e->hidden(33, 6));
    EXPECT_FALSE(e->hidden(24, 1));
    EXPECT_FALSE(e->hidden(23, 6));
    Grid g(33, 6);
    // Fills the whole block with 99 while the open cells stay 0, so a bound or a sum that took one
    // of them in against an open cell would come out wrong.
    for (int r = 24; r <= 33; ++r)
        for (int c = 2; c <= 6; ++c) g.at(r, c) = Figure::from_whole(99);
    EXPECT_TRUE(e->rules().run(g, e->mask()).correction_ok);
}

}  // namespace
}  // namespace tesk
