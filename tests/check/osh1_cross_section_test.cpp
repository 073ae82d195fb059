// ОШ-1: the cross-section group "00" over a whole document, every family at its first and last number,
// and what every check run shares: the order of the protocol, its widths, its last row.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "check/stack.h"
#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {
namespace {

using Cell3 = std::tuple<int, int, int>;  // section, row, column

// One figure to set: section `n`, row `r` and column `c` all count from 1, and `value` is text, so
// fractions can be written exactly.
struct Put {
    int n, r, c;
    const char* value;
};

// Gives one grid per section, in section order and at the editor's own sizes. Cells that `figures`
// doesn't name count as zero in the formulas, so a test lists only what it needs; if a cell is
// named twice, the later figure stands.
std::vector<Grid> document(const PrimaryEditor& e, const std::vector<Put>& figures) {
    std::vector<Grid> g;
    for (int n = 1; n <= e.section_count(); ++n) g.emplace_back(e.rows(n), e.cols(n));
    // Sections count from 1 and the vector from 0. The parse result is dereferenced unchecked, so
    // each `value` must be a figure that parses.
    for (const Put& p : figures) g[static_cast<std::size_t>(p.n - 1)].at(p.r, p.c) = *Figure::parse(p.value);
    return g;
}

const PrimaryEditor& osh1() { return *find_primary_editor("osh1"); }

// A section's colours are addressed by row, column and width, so the width must be that of section
// `n` itself; another section's width would pick a different cell.
int colour(const DocumentCheck& run, int n, int r, int c) {
    return run.sections[static_cast<std::size_t>(n - 1)].colour(r, c, osh1().cols(n));
}

// One document and what the group "00" must say of it. `failed` and `texts` are compared whole, so
// a case names each group formula its figures break, not just the one in its title. The cell lists
// are samples: cells left out of them aren't checked.
struct CrossCase {
    const char* name;
    std::vector<Put> figures;
    std::vector<int> failed;  // of the group "00", in order
    // Values texts of the failed formulas, in step with `failed`.
    std::vector<std::string> texts;
    std::vector<Cell3> red = {};
    std::vector<Cell3> blue = {};
    std::vector<std::pair<Cell3, const char*>> tooltips = {};
};

// The cells of one row of section 04 in every second column from `from` to 21.
std::vector<Cell3> every_second_of_04(int r1, int r2, int from) {
    std::vector<Cell3> v;
    // Both row bounds are included. From 6 the columns are 6, 8 ... 20 and from 7 they are 7, 9
    // ... 21, eight either way, so rows 1 to 6 give the 48 cells of formula 63.
    for (int r = r1; r <= r2; ++r)
        for (int c = from; c <= 21; c += 2) v.emplace_back(4, r, c);
    return v;
}
// Appends `b` to a copy of `a`, so lists can be joined inside a case's braces.
std::vector<Cell3> with(std::vector<Cell3> a, std::vector<Cell3> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The right side of a sum over `n` empty cells: `zeros(3)` is "0+0+0". The first term takes no
// plus sign.
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? "+0" : "0";
    return s;
}

void expect_cross(const std::vector<CrossCase>& cases) {
    // One run serves all the cases, so a colour, tool tip or outcome left over from the case
    // before would show up here as a failure.
    DocumentCheck run;
    for (const CrossCase& k : cases) {
        SCOPED_TRACE(k.name);
        run_document_check(osh1(), document(osh1(), k.figures), nullptr, run);
        std::vector<int> failed;
        std::vector<std::string> texts;
        for (const DocumentOutcome& o : run.formulas)
            if (o.razdel == "00" && !o.outcome.passed) {
                failed.push_back(o.outcome.number);
                texts.push_back(o.outcome.values_text);
            }
        EXPECT_EQ(failed, k.failed);
        EXPECT_EQ(texts, k.texts);
        // `correction_ok` speaks for the whole document. With no failure in the group it may still
        // be false through a section's own formula, so it is checked only one way.
        if (!k.failed.empty()) {
            EXPECT_FALSE(run.correction_ok);
        }
        for (auto [n, r, c] : k.red) EXPECT_EQ(colour(run, n, r, c), check::colour_red) << n << " " << r << "," << c;
        for (auto [n, r, c] : k.blue) EXPECT_EQ(colour(run, n, r, c), check::colour_blue) << n << " " << r << "," << c;
        for (const auto& [at, tip] : k.tooltips) {
            auto [n, r, c] = at;
            const auto& tips = run.sections[static_cast<std::size_t>(n - 1)].tooltips;
            auto it = tips.find({r, c});
            // Stops before the missing entry is dereferenced. It leaves this function, so the
            // cases after it don't run either.
            ASSERT_NE(it, tips.end()) << n << " " << r << "," << c;
            EXPECT_EQ(it->second, tip);
        }
    }
}

// One figure often breaks several formulas: 5 in section 04, row 14, column 2 fails 7, 18 and 99
// together. The tool tip of formula 9 shows the bound whether the formula holds or not: 10 against
// 10 passes and 11 against 10 fails, both with "Ожидается 10".
TEST(Osh1CrossSection, Sections01And03AgainstSection04) {
    expect_cross({
        {"zeros pass", {}, {}, {}, {}, {},
         {{{3, 1, 1}, "Ожидается 0"}, {{3, 2, 1}, "Ожидается 0"}, {{3, 3, 1}, "Ожидается 0"}}},
        {"formulas 1 and 8", {{1, 1, 1, "5"}, {1, 1, 8, "5"}}, {1, 8}, {"0=5+0+0=5", "0=5+0+0=5"},
         {{1, 1, 1}, {4, 1, 2}, {1, 1, 8}, {4, 15, 2}}},
        {"formula 2 writes both sums", {{4, 2, 2, "4"}, {4, 3, 2, "5"}, {1, 2, 2, "3"}, {1, 4, 2, "3"}, {1, 6, 2, "2"}},
         {2, 16}, {"9=4+5=3+3+2=8", "0=4+5=9"}, {{1, 2, 2}, {1, 4, 2}, {1, 6, 2}, {4, 2, 2}, {4, 3, 2}}},
        {"formulas 3, 4 and 5", {{4, 4, 2, "1"}, {4, 5, 2, "2"}, {4, 6, 2, "3"}}, {3, 4, 5},
         {"1=0+0+0=0", "2=0+0+0=0", "3=0+0+0=0"}, {{4, 4, 2}, {1, 2, 3}, {1, 6, 4}, {1, 5, 5}}},
        {"formula 6 over five rows", {{4, 7, 2, "1"}}, {6}, {"1=1+0+0+0+0=0+0+0=0"}, {{4, 11, 2}, {1, 1, 6}}},
        {"formula 7 and the 12th grade", {{4, 14, 2, "5"}}, {7, 18, 99},
         {"5=0+0+5=0+0+0=0", "0=0+0+5=5",
          "Раздел 2 сумма строк (13 + 14) 12 класс = 0  Раздел 4 12 класс = 5"},
         {{2, 13, 1}, {2, 14, 1}, {4, 14, 2}}},
        {"formula 9 holds at equality", {{3, 1, 1, "10"}, {4, 1, 1, "10"}}, {}, {}, {}, {},
         {{{3, 1, 1}, "Ожидается 10"}}},
        {"formula 9 fails above it", {{3, 1, 1, "11"}, {4, 1, 1, "10"}}, {9}, {"11<=10+0+0+0+0+0=10"},
         {{3, 1, 1}, {4, 1, 1}, {4, 6, 1}}, {}, {{{3, 1, 1}, "Ожидается 10"}}},
        {"formulas 10 and 11", {{3, 2, 1, "1"}, {3, 3, 1, "1"}}, {10, 11}, {"1<=0+0+0+0+0=0", "1<=0+0+0=0"},
         {{4, 7, 1}, {4, 14, 1}}},
        {"formula 12", {{3, 4, 1, "1"}}, {12}, {"0>=1"}, {{3, 4, 1}, {4, 15, 1}}},
        {"disabled language rows count", {{1, 3, 1, "2"}, {1, 3, 8, "2"}}, {1, 8}, {"0=0+2+0=2", "0=0+2+0=2"}},
    });
}

// Some cases carry a second number because the figure is shared: 3 in section 04, row 15, column 9
// satisfies formula 19 at equality but leaves formula 81 at "0=3". Formulas 51, 56 and 57 fail
// with a values text while the cells listed for them stay blue.
TEST(Osh1CrossSection, Section04AgainstSections05To22) {
    // The count of zeros is the count of cells on the right of formulas 20 and 21, so a cell lost
    // from or added to the sum changes the text.
    const std::string nine_zeros = zeros(9);
    expect_cross({
        {"formula 13", {{4, 15, 2, "1"}}, {8, 13}, {"1=0+0+0=0", "1=0"}, {{5, 20, 1}}},
        {"formula 14", {{4, 15, 5, "1"}}, {14}, {"1=0"}, {{5, 20, 2}}},
        {"formula 15", {{4, 1, 2, "1"}}, {1, 15}, {"1=0+0+0=0", "1=0"}, {{5, 20, 3}}},
        {"formula 17", {{4, 11, 2, "1"}}, {6, 17}, {"1=0+0+0+0+1=0+0+0=0", "1=0"}, {{5, 20, 5}}},
        {"formula 18", {{5, 20, 6, "1"}}, {18}, {"1=0+0+0=0"}, {{4, 12, 2}, {4, 14, 2}}},
        {"formula 19 over the odd columns", {{5, 21, 1, "1"}}, {19}, {"1<=" + zeros(8) + "=0"},
         with({{5, 21, 1}}, every_second_of_04(15, 15, 7))},
        {"formula 19 holds at equality", {{5, 21, 1, "3"}, {4, 15, 9, "3"}}, {81}, {"0=3"}},
        {"formula 20", {{12, 2, 1, "1"}}, {20}, {"1<=" + nine_zeros + "=0"}, {{12, 2, 1}, {4, 15, 2}, {4, 15, 21}}},
        {"formula 21", {{13, 18, 1, "1"}}, {21}, {"1<=" + nine_zeros + "=0"}, {{13, 18, 1}}},
        {"formula 22", {{19, 1, 4, "1"}}, {22}, {"1=0"}, {{19, 1, 4}, {2, 30, 1}}},
        {"formula 23", {{20, 15, 11, "1"}}, {23}, {"0=1"}},
        {"formulas 23 and 24", {{19, 1, 1, "1"}}, {23, 24}, {"1=0", "0>=1"}, {{20, 15, 1}}},
        {"formula 26", {{19, 1, 3, "1"}}, {26}, {"0>=1"}},
        {"formula 27", {{19, 2, 1, "1"}}, {27}, {"0>=1"}},
        {"formula 34", {{19, 9, 1, "1"}}, {34}, {"0>=1"}},
        {"formula 35", {{19, 2, 2, "1"}}, {35}, {"0>=1"}},
        {"formula 36", {{4, 15, 9, "3"}, {19, 3, 2, "5"}}, {36, 81}, {"3>=5", "0=3"}},
        {"formula 42", {{19, 9, 2, "1"}}, {42}, {"0>=1"}},
        {"formula 43", {{19, 2, 3, "1"}}, {43}, {"0>=1"}},
        {"formula 50", {{19, 9, 3, "1"}}, {50}, {"0>=1"}},
        {"formula 51 turns no cell red", {{22, 1, 1, "1"}}, {51}, {"0>=1"}, {}, {{22, 1, 1}, {4, 20, 1}}},
        {"formula 56", {{22, 6, 1, "1"}}, {56}, {"0>=1"}, {}, {{4, 25, 1}}},
        {"formula 57", {{22, 1, 3, "1"}}, {57}, {"0>=1"}, {}, {{22, 1, 3}, {4, 20, 1}}},
        {"formula 62", {{22, 6, 3, "1"}}, {62}, {"0>=1"}},
        {"formula 63 over 48 cells", {{3, 1, 2, "1"}}, {63}, {"1<=0"},
         with({{3, 1, 2}}, with(every_second_of_04(1, 6, 6), {}))},
        {"formula 66", {{3, 4, 2, "1"}}, {66}, {"1<=0"}, with({{3, 4, 2}}, every_second_of_04(15, 15, 6))},
        {"formula 67", {{20, 1, 1, "1"}}, {67}, {"1=0"}},
        {"formula 69", {{20, 3, 1, "1"}}, {69}, {"1=0"}, with({{20, 3, 1}}, every_second_of_04(3, 3, 7))},
        {"formula 81", {{20, 15, 1, "1"}}, {81}, {"1=0"}},
        {"formula 82", {{21, 1, 1, "1"}}, {82}, {"0>=1"}, {{4, 1, 2}, {21, 1, 1}}},
        {"formula 86", {{21, 5, 1, "1"}}, {86}, {"0>=1"}},
        {"formula 96", {{21, 15, 1, "1"}}, {96}, {"0>=1"}},
        {"formula 97", {{21, 15, 2, "1"}}, {97}, {"0>=1"}, {{4, 27, 1}, {21, 15, 2}}},
        {"formula 98", {{21, 15, 11, "1"}}, {98}, {"0>=1"}, {{4, 28, 1}, {21, 15, 11}}},
        {"the 12th grade both ways", {{2, 13, 1, "1"}, {4, 14, 2, "5"}}, {7, 18}, {"5=0+0+5=0+0+0=0", "0=0+0+5=5"}},
    });
}

// ---------------------------------------------------------------- the run as a whole

DocumentMessages every_message() {
    // A message for each number of each table, such as "ф2.1" for formula 1 of section 02, so that
    // a protocol row tells which formula wrote it.
    DocumentMessages m;
    for (int n = 1; n <= osh1().section_count(); ++n)
        if (const check::Rules* r = osh1().rules(n))
            for (int k = 1; k <= r->formula_count(); ++k) m[Get_razdel_str(n)][k] = "ф" + std::to_string(n) + "." + std::to_string(k);
    // The cross-section group belongs to no section and is keyed "00".
    for (int k = 1; k <= osh1().cross().formula_count(); ++k) m["00"][k] = "ф00." + std::to_string(k);
    return m;
}

std::vector<std::pair<std::string, std::string>> rows_of(const DocumentCheck& run) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& r : run.protocol) v.emplace_back(r.cmust, r.cis);
    return v;
}

TEST(Osh1CheckRun, AWholeDocumentOfZerosPasses) {
    DocumentCheck run;
    const DocumentMessages m = every_message();
    run_document_check(osh1(), document(osh1(), {}), &m, run);
    EXPECT_TRUE(run.correction_ok);
    // Counts the outcomes of all the sections and the group together, so a formula added to or
    // dropped from any table changes this number.
    EXPECT_EQ(run.formulas.size(), 824u);
    // With nothing failed, the protocol holds this single row instead of staying empty.
    EXPECT_EQ(rows_of(run), (std::vector<std::pair<std::string, std::string>>{
                                {"По всем формулам коррекции", "Ошибок нет"}}));
    for (int n = 1; n <= osh1().section_count(); ++n)
        for (int colour : run.sections[static_cast<std::size_t>(n - 1)].colours) EXPECT_EQ(colour, check::colour_blue);
}

TEST(Osh1CheckRun, TheProtocolStandsInSectionOrderWithoutItsLastRow) {
    DocumentCheck run;
    const DocumentMessages m = every_message();
    // The figures are given with section 04 first, yet the rows come out as 02, 03, 04 and then
    // "00". The 1 in section 03, row 4 breaks two formulas, one in its own section and one in the
    // group, and is listed under both.
    run_document_check(osh1(), document(osh1(), {{4, 16, 1, "2"}, {2, 20, 1, "3"}, {2, 21, 1, "5"}, {3, 4, 1, "1"}}),
                       &m, run);
    EXPECT_FALSE(run.correction_ok);
    EXPECT_EQ(rows_of(run), (std::vector<std::pair<std::string, std::string>>{
                                {"ф2.1", "3>=5"},
                                {"ф3.1", "1=0+0+0=0"},
                                {"ф4.92", "0 - обучающихся, классов - 2"},
                                {"ф00.12", "0>=1"}}));
}

TEST(Osh1CheckRun, AFailureWithoutItsMessageIsRedButNotListed) {
    DocumentCheck run;
    DocumentMessages m = every_message();
    // Formula 1 of section 02 still fails (3 >= 5) but has no text to print. The protocol is then
    // wholly empty: the "Ошибок нет" row must not appear either, since the run did fail.
    m["02"].erase(1);
    run_document_check(osh1(), document(osh1(), {{2, 20, 1, "3"}, {2, 21, 1, "5"}}), &m, run);
    EXPECT_FALSE(run.correction_ok);
    EXPECT_TRUE(run.protocol.empty());
    EXPECT_EQ(colour(run, 2, 20, 1), check::colour_red);
    EXPECT_EQ(colour(run, 2, 21, 1), check::colour_red);
}

TEST(Osh1CheckRun, TheProtocolCutsItsTextsAtTheirWidths) {
    std::vector<Put> figures;
    // Twenty equal cells give one total against nineteen terms, which makes the values text long
    // enough to be cut.
    for (int r = 1; r <= 20; ++r) figures.push_back({5, r, 1, "1000"});
    DocumentCheck run;
    DocumentMessages m = every_message();
    m["05"][1] = std::string(300, 'x');
    run_document_check(osh1(), document(osh1(), figures), &m, run);
    ASSERT_FALSE(run.protocol.empty());
    std::string whole = "1000=" + std::string("1000");
    for (int i = 2; i <= 19; ++i) whole += "+1000";
    whole += "=19000";
    // Guards the test itself. The text has 9 + 18 * 5 + 6 = 105 characters, so the cut at 100
    // drops "19000" and keeps the "=" before it; a text of 100 or fewer would prove nothing.
    ASSERT_GT(whole.size(), 100u);
    EXPECT_EQ(run.protocol[0].cmust, std::string(250, 'x'));
    EXPECT_EQ(run.protocol[0].cis, whole.substr(0, 100));
}

// A run kept from run to run (the editor's live check) keeps the stacked
// figures of the cross-section group and writes only what changed: after any
// sequence of documents its group gives what the group gives over the
// document stacked anew, and the run gives what a fresh run gives.
TEST(Osh1CheckRun, ARunKeptFromRunToRunSeesEveryChangeOfTheFigures) {
    std::vector<Put> many;
    for (int r = 1; r <= 15; ++r) many.push_back({4, r, 2, "7"});
    many.push_back({5, 20, 1, "3"});
    many.push_back({20, 4, 1, "2"});
    many.push_back({1, 3, 6, "9"});
    // The order matters: figures appear, vanish, return, and change while others stay, so both
    // writing a new figure and clearing an old one back to zero are exercised.
    const std::vector<std::vector<Put>> documents = {
        many, {}, {{4, 15, 2, "5"}}, many, {{4, 15, 2, "5"}, {5, 20, 1, "5"}}, {{4, 15, 2, "5"}}, {}};
    DocumentCheck kept;
    std::size_t failing = 0;
    for (std::size_t d = 0; d < documents.size(); ++d) {
        SCOPED_TRACE(d);
        const std::vector<Grid> figures = document(osh1(), documents[d]);
        run_document_check(osh1(), figures, nullptr, kept);
        check::Document doc;
        // The document is keyed by section number from 1, while the vector counts from 0.
        for (int n = 1; n <= osh1().section_count(); ++n) doc.emplace(n, figures[static_cast<std::size_t>(n - 1)]);
        // The reference result: the figures are stacked from nothing, with no use of what `kept`
        // holds.
        const check::CheckResult group =
            osh1().cross().run(osh1().stack().grid(doc), osh1().stacked_mask(), check::RunOptions{});
        std::vector<std::pair<bool, std::string>> expected, got;
        for (const check::Outcome& o : group.formulas) expected.emplace_back(o.passed, o.values_text);
        for (const DocumentOutcome& o : kept.formulas)
            if (o.razdel == "00") got.emplace_back(o.outcome.passed, o.outcome.values_text);
        EXPECT_EQ(got, expected);
        failing += !group.correction_ok;

        // Colours and tool tips are compared with a run that has no past, which catches red cells
        // or tips left from an earlier document.
        DocumentCheck fresh;
        run_document_check(osh1(), figures, nullptr, fresh);
        for (std::size_t n = 0; n < fresh.sections.size(); ++n) {
            EXPECT_EQ(kept.sections[n].colours, fresh.sections[n].colours) << n + 1;
            EXPECT_EQ(kept.sections[n].tooltips, fresh.sections[n].tooltips) << n + 1;
        }
    }
    // Shows that the comparisons covered failures too. The two empty documents pass and the other
    // five fail; even the one where 5 stands in both sections 04 and 05 does, as formula 8 still
    // finds 5 against 0+0+0 in section 01.
    EXPECT_EQ(failing, 5u);
}

}  // namespace
}  // namespace tesk
