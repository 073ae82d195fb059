/*
 * Builds small rule tables in the engine's notation, runs them over hand-filled grids and compares
 * what comes back. A table first becomes a Rules object, whose constructor refuses bad numbering,
 * cells or syntax; run() then reads figures through a cell mask, or from a whole document, and
 * fills a CheckResult. That result may be returned fresh or passed in and reused, and both ways
 * must give the same content. The last tests of the single-section part look at the message
 * directory and the editor names instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "check/engine.h"
#include "check/section.h"
#include "forms/catalog.h"

namespace tesk::check {
namespace {

TEST(Engine, ValueTextRoundsAndFitsTenCharacters) {
    struct Case { const char* figure; const char* text; } cases[] = {
        {"2.5", "3"}, {"-2.5", "-3"}, {"10.4", "10"}, {"1234567890", "1234567890"},
        {"1234567890123", "1.2346E+12"}, {"99999999999", "1.0000E+11"}, {"9999999999999.99", "1.0000E+13"},
    };
    for (const auto& c : cases) EXPECT_EQ(value_text(*Figure::parse(c.figure)), c.text) << c.figure;
}

TEST(Engine, TablesThatDoNotReadRightAreRefused) {
    // Each table is built for a section of 4 rows and 2 columns, so (5,1) lies outside. In the
    // first one the numbers 1-3 promise three formulas while the loop over c makes two.
    struct Case { Table table; const char* why; } cases[] = {
        {{sum("1-3", "c=1..2", "(1,c) = (2,c)")}, "loop gives 2"},
        {{sum("2", "", "(1,1) = (2,1)")}, "numbering goes on from 1"},
        {{sum("1", "", "(1,1) = (5,1)")}, "outside the section"},
        {{sum("1", "", "(1,1) + (2,1) = (3,1)")}, "one total cell"},
        {{cmp("1", "", "(1,1) >= ")}, "expected"},
        {{cmp("1", "", "(1,x) >= (2,1)")}, "unknown loop variable"},
        {{cmp("1", "", "(1,1) (2,1)")}, "relation expected"},
    };
    for (const auto& c : cases) {
        try {
            // The constructor itself must throw. Reaching the next line means the table was
            // accepted.
            Rules r(c.table, 4, 2);
            ADD_FAILURE() << "accepted: " << c.why;
        } catch (const std::invalid_argument& e) {
            // The reason is searched for within the message, so the wording around it may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

TEST(Engine, RangesSubtractionsAndNestedLoops) {
    // (1..3,c) expands to three terms, and the subtracted cell keeps its minus: for c = 1 the
    // right side is 4+3+0-2=5 against 9. Two loops of two values fill the numbers 3 to 6, ending
    // with q = 2, c = 2.
    Rules r({sum("1-2", "c=1..2", "(5,c) = (1..3,c) - (4,c)"), cmp("3-6", "q=1..2; c=1..2", "(q,c) >= 0")}, 5, 2);
    Grid g(5, 2);
    g.at(1, 1) = Figure::from_whole(4);
    g.at(2, 1) = Figure::from_whole(3);
    g.at(4, 1) = Figure::from_whole(2);
    g.at(5, 1) = Figure::from_whole(9);
    g.at(2, 2) = Figure::from_whole(-1);
    auto res = r.run(g, CellMask(5, 2));
    ASSERT_EQ(res.formulas.size(), 6u);
    EXPECT_FALSE(res.formulas[0].passed);
    EXPECT_EQ(res.formulas[0].values_text, "9=4+3+0-2=5");
    // A negative figure keeps its own sign after the plus, hence "+-1".
    EXPECT_EQ(res.formulas[1].values_text, "0=0+-1+0-0=-1");
    EXPECT_FALSE(res.formulas[1].passed);
    EXPECT_FALSE(res.formulas[5].passed);  // q = 2, c = 2: (2,2) = -1
    EXPECT_EQ(res.formulas[5].number, 6);
    EXPECT_EQ(res.formulas[5].values_text, "-1>=0");
}

// The hidden (2,1) holds 2, so 5 = 2 + 3 is true only if it counts. The default block counts it
// and passes; visible_only drops it from both sum and text and fails as 5=3=3.
TEST(Engine, HiddenTermsPerVisibilitySwitches) {
    CellMask mask(3, 1);
    mask.hide(2, 1);
    Grid g(3, 1);
    g.at(1, 1) = Figure::from_whole(5);
    g.at(2, 1) = Figure::from_whole(2);
    g.at(3, 1) = Figure::from_whole(3);
    Block all = sum("1", "", "(1,1) = (2,1) + (3,1)");
    Block shown = visible_only(all);
    Block counted_not_listed = all;
    // Changes the listing alone: the hidden 2 still counts, so the formula holds and its text
    // reads 5=3=5, with 3 as the visible term and 5 as the full sum.
    counted_not_listed.visibility.list_visible_only = true;
    auto r_all = Rules({all}, 3, 1).run(g, mask);
    auto r_shown = Rules({shown}, 3, 1).run(g, mask);
    RunOptions every_text;
    // The mixed formula holds, and without this its text would be empty.
    every_text.texts = Texts::All;
    auto r_mixed = Rules({counted_not_listed}, 3, 1).run(g, mask, every_text);
    EXPECT_TRUE(r_all.correction_ok);
    EXPECT_FALSE(r_shown.correction_ok);
    EXPECT_EQ(r_shown.formulas[0].values_text, "5=3=3");
    // A hidden term stays blue even though its formula fails.
    EXPECT_EQ(r_shown.colour(2, 1, 1), colour_blue);
    EXPECT_EQ(r_shown.tooltips.at({1, 1}), "Ожидается 3");
    EXPECT_TRUE(r_mixed.correction_ok);
    EXPECT_EQ(r_mixed.formulas[0].values_text, "5=3=5");
}

// A run writes the values texts of the failed formulas only, unless it is
// asked for every text; a result reused by a later run holds that run alone.
TEST(Engine, TextsOfFormulasThatHoldOnlyWhenAsked) {
    Rules r({sum("1-2", "c=1..2", "(3,c) = (1,c) + (2,c)"), cmp("3", "", "(1,1) >= (1,2)")}, 3, 2);
    Grid g(3, 2);
    g.at(1, 1) = Figure::from_whole(2);
    g.at(2, 1) = Figure::from_whole(3);
    g.at(3, 1) = Figure::from_whole(5);
    g.at(1, 2) = Figure::from_whole(4);
    RunOptions all;
    all.texts = Texts::All;
    auto failed_only = r.run(g, CellMask(3, 2));
    auto every = r.run(g, CellMask(3, 2), all);
    std::vector<std::string> texts, every_texts;
    for (const auto& f : failed_only.formulas) texts.push_back(f.values_text);
    for (const auto& f : every.formulas) every_texts.push_back(f.values_text);
    // A formula that holds keeps its place in the list with an empty text, so positions don't
    // shift.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "0=4+0=4", "2>=4"}));
    EXPECT_EQ(every_texts, (std::vector<std::string>{"5=2+3=5", "0=4+0=4", "2>=4"}));

    // A copy, so that the run below must replace old texts, colours and tool tips while the
    // original still shows "Ожидается 4" further down.
    CheckResult reused = every;
    r.run(Grid(3, 2), CellMask(3, 2), RunOptions{}, reused);
    EXPECT_TRUE(reused.correction_ok);
    ASSERT_EQ(reused.formulas.size(), 3u);
    for (const auto& f : reused.formulas) EXPECT_TRUE(f.passed && f.values_text.empty());
    // Six entries, one for each cell of the 3 by 2 grid.
    EXPECT_EQ(reused.colours, std::vector<int>(6, colour_blue));
    EXPECT_EQ(reused.tooltips.at({3, 2}), "Ожидается 0");
    EXPECT_EQ(every.tooltips.at({3, 2}), "Ожидается 4");
    // One tool tip for each of the two totals in row 3; a cell that is merely a term, such as
    // (1,1), has none.
    EXPECT_EQ(reused.tooltips.size(), 2u);
    EXPECT_THROW(reused.tooltips.at({1, 1}), std::out_of_range);
}

// A result that runs of other tables and figures wrote into holds the last run alone: outcomes, texts, protocol.
TEST(Engine, AReusedResultHoldsTheLastRunAlone) {
    Rules small({cmp("1", "", "(1,1) >= (1,2)")}, 1, 2);
    Rules large({sum("1-2", "c=1..2", "(3,c) = (1,c) + (2,c)"), cmp("3", "", "(1,1) >= (1,2)")}, 3, 2);
    Grid faulty(3, 2), clean(3, 2), narrow(1, 2);
    faulty.at(1, 2) = Figure::from_whole(4);
    narrow.at(1, 2) = Figure::from_whole(1);
    const Messages messages{{1, "one"}, {2, "two"}, {3, "three"}};
    RunOptions printed;
    printed.messages = &messages;
    RunOptions all;
    all.texts = Texts::All;
    struct Step {
        const Rules* rules;
        const Grid* figures;
        RunOptions options;
    };
    // Each case leaves something for the last run to clear or resize: failures before clean
    // figures, protocol rows before none, all texts before failed ones, and a three-row table
    // before a one-row table or the other way round.
    const std::vector<std::vector<Step>> cases{
        {{&large, &faulty, {}}, {&large, &clean, {}}},
        {{&large, &faulty, printed}, {&large, &clean, printed}},
        {{&large, &clean, all}, {&large, &clean, {}}},
        {{&large, &faulty, {}}, {&small, &narrow, {}}},
        {{&small, &narrow, all}, {&large, &faulty, printed}},
        {{&large, &faulty, {}}, {&small, &narrow, {}}, {&large, &clean, {}}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        CheckResult reused;
        // The steps share one result on purpose. Both tables have two columns, so only the mask's
        // row count follows the figures.
        for (const Step& s : cases[k]) s.rules->run(*s.figures, CellMask(s.figures->rows(), 2), s.options, reused);
        const Step& last = cases[k].back();
        // The last step run into a new result gives the expected content.
        const CheckResult fresh = last.rules->run(*last.figures, CellMask(last.figures->rows(), 2), last.options);
        EXPECT_EQ(reused.correction_ok, fresh.correction_ok) << k;
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(reused.formulas.size(), fresh.formulas.size()) << k;
        for (std::size_t i = 0; i < fresh.formulas.size(); ++i) {
            EXPECT_EQ(reused.formulas[i].number, fresh.formulas[i].number) << k;
            EXPECT_EQ(reused.formulas[i].passed, fresh.formulas[i].passed) << k;
            EXPECT_EQ(reused.formulas[i].values_text, fresh.formulas[i].values_text) << k;
        }
        ASSERT_EQ(reused.protocol.size(), fresh.protocol.size()) << k;
        for (std::size_t i = 0; i < fresh.protocol.size(); ++i) EXPECT_EQ(reused.protocol[i].cis, fresh.protocol[i].cis);
        EXPECT_EQ(reused.colours, fresh.colours) << k;
        EXPECT_EQ(reused.tooltips, fresh.tooltips) << k;
    }
}

// The width passed after the messages limits both protocol texts: 300 characters of message are
// cut to 254, and at width 3 the text 0>=1234 becomes 0>=.
TEST(Engine, ProtocolTextsAreCutAtTheirWidth) {
    Rules r({cmp("1", "", "(1,1) >= (2,1)")}, 2, 1);
    Grid g(2, 1);
    g.at(2, 1) = Figure::from_whole(1234);
    Messages m{{1, std::string(300, 'x')}};
    auto res = r.run(g, CellMask(2, 1), &m, 254);
    ASSERT_EQ(res.protocol.size(), 1u);
    EXPECT_EQ(res.protocol[0].cmust.size(), 254u);
    EXPECT_EQ(Rules({cmp("1", "", "(1,1) >= (2,1)")}, 2, 1).run(g, CellMask(2, 1), &m, 3).protocol[0].cis, "0>=");
}

TEST(Engine, EveryNumberedFormulaHasAMessageInTheDirectory) {
    auto messages = catalog_messages();
    int rik76_01 = 0, rii_02 = 0;
    for (const auto& m : messages) {
        // Form codes are padded with spaces to six characters, so the trailing space is part of
        // the comparison.
        if (m.code_of_form == "76rik " && m.razdel == "01") ++rik76_01;
        if (m.code_of_form == "76rii " && m.razdel == "02") ++rii_02;
    }
    EXPECT_EQ(rik76_01, 186);
    EXPECT_EQ(rii_02, 222);
}

// The name can't be had by joining form and section: several sections may share an editor, as d4i
// 01 and 02 both give d401, and a form may use another form's, as d3 section 03 gives 76rik15.
TEST(Editors, NamesFromFormAndSection) {
    struct Case { const char* form; const char* raz; const char* name; } cases[] = {
        {"76rik ", "01", "76rik01"}, {"76rii ", "05", "76rik05"}, {"76rii ", "16", "76rik15"},
        {"76rik ", "16", "76rik15"}, {"d4i   ", "01", "d401"},    {"d4i   ", "02", "d401"},
        {"d4i   ", "03", "d403"},    {"d4    ", "04", "d403"},    {"83rik ", "12", "83rik01"},
        {"83rik ", "23", "83rik23"}, {"83rik ", "24", "83rik23"}, {"83rik ", "19", "83rik05"},
        {"d3    ", "02", "d302"},    {"d3    ", "03", "76rik15"}, {"nd2   ", "01", "nd101"},
        {"nd2   ", "02", "nd202"},   {"d7s   ", "02", "d702"},    {"d9    ", "07", "d906"},
        {"d8    ", "04", "d802"},    {"d13   ", "11", "d1309"},   {"1dosv ", "09", "1dosv08"},
        {"osh2s ", "04", "osh2s03"}, {"osh2s ", "20", "osh2s08"}, {"103rik", "02", "103rik02"},
    };
    for (const auto& c : cases) EXPECT_EQ(editor_name(c.form, c.raz), c.name) << c.form << c.raz;
}

}  // namespace
}  // namespace tesk::check

namespace tesk::check {
namespace {

// Tables over several sections of a document, in the field notation of the forms.
TEST(Engine, DocumentTablesReadOtherSections) {
    // Sizes are rows and columns per section. The formulas name columns by form field, two above
    // the grid column, so s01 r18 c04 is doc[1].at(18, 2).
    SectionSizes sizes{{1, {20, 9}}, {2, {3, 1}}, {3, {12, 6}}, {4, {4, 3}}, {5, {22, 3}}, {6, {20, 13}}, {11, {3, 1}}};
    Block chain = block(Kind::Chain, "3", "", "s01 r18 c04 = s03 r08 c08 = s05 r01 c03 = s06 r01 c03");
    Block pair = block(Kind::Pair, "4", "", "s05 r08 c05 + s05 r09 c05 & s06 r16 c12");
    pair.label_first = "Раздел 3 сумма строк (08+09) 12 класс = ";
    pair.label_second = "  Раздел 4 12 класс = ";
    // Variables in one bracket move together, so four (a,b) pairs by three (x,y) pairs fill the
    // numbers 5 to 16. Indices may be computed: for k = 2, formula 18 reads s03 r02 c04 and s01
    // r(23-2-20), that is r01.
    Table t{
        cmp("1", "", "s01 r18 c04 = s02 r1 c03 + s02 r2 c03 + s02 r3 c03"),
        cmp("2", "", "s11 r01 c03 <= s01 r01 c05 + s01 r01 c08"),
        chain,
        pair,
        cmp("5-16", "(a,b) = (7,1),(13,2),(17,3),(18,4); (x,y) = (3,3),(7,4),(11,5)", "s06 ra cx >= s04 rb cy"),
        cmp("17-18", "k=1..2", "s03 rk c(k+2) <= s01 r(23-k-20) c03"),
    };
    // Zero rows and columns mean the table has no section of its own; every cell must then name
    // its section.
    Rules rules(t, 0, 0, sizes);
    Document doc;
    for (auto [s, size] : sizes) doc[s] = Grid(size.first, size.second);
    doc.erase(2);  // a section that is not stored reads as zeros
    // Read by formulas 1 and 3 alike: the first finds 5 against the zeros of section 2, the second
    // fails because section 6 holds 4 where the others hold 5.
    doc[1].at(18, 2) = Figure::from_whole(5);
    doc[1].at(1, 3) = Figure::from_whole(4);
    doc[1].at(1, 6) = Figure::from_whole(6);
    doc[11].at(1, 1) = Figure::from_whole(11);
    doc[3].at(8, 6) = Figure::from_whole(5);
    doc[5].at(1, 1) = Figure::from_whole(5);
    doc[6].at(1, 1) = Figure::from_whole(4);
    doc[5].at(8, 3) = Figure::from_whole(2);
    doc[5].at(9, 3) = Figure::from_whole(1);
    doc[4].at(4, 3) = Figure::from_whole(1);  // only formula 16 (s06 r18 c11 >= s04 r04 c05) fails
    doc[3].at(2, 2) = Figure::from_whole(1);  // formula 18: s03 r02 c04 <= s01 r01 c03

    Messages m;
    for (int n = 1; n <= 18; ++n) m[n] = std::to_string(n);
    auto res = rules.run(Grid(), CellMask(), &m, 250, &doc);
    // The protocol lists failures alone, so 5 to 15 and 17 are absent because they hold.
    std::vector<std::string> texts;
    for (const auto& row : res.protocol) texts.push_back(row.cmust + ": " + row.cis);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "1: 5=0+0+0=0",
                         "2: 11<=4+6=10",
                         "3: 5=5=5=4",
                         "4: Раздел 3 сумма строк (08+09) 12 класс = 3  Раздел 4 12 класс = 0",
                         "16: 0>=1",
                         "18: 1<=0",
                     }));
    // With no section grid of its own, the run has no cells to colour or give tool tips to.
    EXPECT_TRUE(res.colours.empty());
    EXPECT_TRUE(res.tooltips.empty());
}

// Refused in turn are a section without a size, a row beyond the section's two, and a value group
// (3) too short for the variables (a,b).
TEST(Engine, DocumentTablesNameOnlySectionsOfTheDocument) {
    EXPECT_THROW(Rules({cmp("1", "", "s07 r01 c03 >= 0")}, 0, 0, {{1, {2, 2}}}), std::invalid_argument);
    EXPECT_THROW(Rules({cmp("1", "", "s01 r03 c03 >= 0")}, 0, 0, {{1, {2, 2}}}), std::invalid_argument);
    EXPECT_THROW(Rules({cmp("1-2", "(a,b) = (1,2),(3)", "s01 ra c03 >= 0")}, 0, 0, {{1, {2, 2}}}),
                 std::invalid_argument);
}

// A number that no formula takes: the count goes on past it, nothing is
// evaluated or worded under it, and the table must still say so in order.
TEST(Engine, UnusedNumbersAreSkipped) {
    SectionSizes sizes{{1, {2, 2}}, {2, {2, 2}}};
    Rules rules({cmp("1", "", "s01 r01 c03 = s02 r01 c03"), unused("2"), cmp("3", "", "s01 r02 c03 <= s02 r02 c03")},
                0, 0, sizes);
    // The unused number is included in this count, although the run and the wordings below yield
    // two entries.
    EXPECT_EQ(rules.formula_count(), 3);
    Document doc{{1, Grid(2, 2)}};
    doc[1].at(1, 1) = Figure::from_whole(2);
    doc[1].at(2, 1) = Figure::from_whole(1);
    Messages m{{1, "один"}, {2, "два"}, {3, "три"}};
    auto res = rules.run(Grid(), CellMask(), &m, 250, &doc);
    ASSERT_EQ(res.formulas.size(), 2u);
    // Position and number part ways after a skipped number, so formulas must be identified by
    // their number and not by their index.
    EXPECT_EQ(res.formulas[1].number, 3);
    ASSERT_EQ(res.protocol.size(), 2u);
    EXPECT_EQ(res.protocol[0].cis, "2=0");
    // The message is looked up by formula number: the second protocol row takes message 3, not
    // message 2.
    EXPECT_EQ(res.protocol[1].cmust, "три");
    // The callback supplies the section label, so section 1 is worded as 1.1 while columns keep
    // their field numbers.
    auto words = rules.wordings("Контроль: ", [](int s) { return s == 1 ? std::string("1.1") : std::to_string(s); });
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].first, 1);
    EXPECT_EQ(words[0].second, "Контроль: разд. 1.1 стр. 1 гр. 3 = разд. 2 стр. 1 гр. 3");
    EXPECT_EQ(words[1].first, 3);

    // An unused entry fills its own number and nothing more: 1 followed by 3 still leaves 2
    // missing, whichever of the two is the unused one.
    EXPECT_THROW(Rules({unused("1"), cmp("3", "", "s01 r01 c03 >= 0")}, 0, 0, sizes), std::invalid_argument);
    EXPECT_THROW(Rules({cmp("1", "", "s01 r01 c03 >= 0"), unused("3")}, 0, 0, sizes), std::invalid_argument);
}

}  // namespace
}  // namespace tesk::check
