// The vocational forms checked as whole documents: every stored section
// hidden, then form 1's form-level formulas; and those formulas one by one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "control/correction_all.h"
#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {

// Checks the control of three forms, pt1sv, pt2sv and pt3sv, from stored figures to protocol rows
// and journal records. A test builds a context for a form and place, stores grids under it, then
// runs either the form-level step alone or Correction_all, and compares the outcome with literal
// texts. The fixture keeps only the database, so documents of different places can stand side by
// side within one test. The order is always store, run, compare, because the runs read their
// figures from the database. PrintTo, declared here, lets failed comparisons show rows in readable
// form.
void PrintTo(const ControlRow& r, std::ostream* os);

namespace {

using test::Cell;

// Sections count from 1. An empty cell list still stores the section, which matters because a
// section has to be stored to be checked at all.
struct Stored {
    int section;
    std::vector<Cell> cells;  // row, field (3 is col_03), value
};

class Vocational : public ::testing::Test {
protected:
    // Must stay ahead of db: the database is opened inside this folder, and reverse destruction
    // lets go of the database first.
    test::TempFolder dir;
    Database db = open_tesk(dir.path() / "data");

    // Only form and place vary. The place keeps the documents of one test apart in the shared
    // tables, and the section "01" is just a starting value that store() and the form-level step
    // replace.
    static Context document(const std::string& form, const std::string& place) {
        return test::context("001", "001001", form, place, "01", "2010");
    }
    // Builds a full-size grid for each section, fills in the listed cells and saves it under that
    // section's code. It returns void because the ASSERT macros leave the function with a plain
    // return.
    void store(const Context& ctx, const std::vector<Stored>& sections) {
        for (const Stored& s : sections) {
            const FormInfo* form = find_form(ctx.current_form);
            ASSERT_NE(form, nullptr);
            // The size comes from the form's own description; section 1 is element 0, so s.section
            // must lie between 1 and the number of sections.
            const SectionSize& size = form->sections[static_cast<std::size_t>(s.section - 1)];
            Grid g(size.rows, size.cols);
            for (const Cell& x : s.cells) {
                // Field numbers start at 3 for the first grid column, hence the 2 taken off: c17
                // in row 9 is grid cell (9,15). The check comes before at() so that a mistyped
                // cell stops the store and is reported with its section, row and field.
                ASSERT_TRUE(g.contains(x.row, x.field - 2)) << s.section << " r" << x.row << " c" << x.field;
                // The value must be text that parses as a figure, since the result is dereferenced
                // at once.
                g.at(x.row, x.field - 2) = *Figure::parse(x.value);
            }
            // The section is set on a copy, so the caller's context keeps its own while several
            // sections are stored.
            Context c = ctx;
            c.current_raz = Get_razdel_str(s.section);
            ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
        }
    }
    std::string m(const Context& ctx, const std::string& raz, int n) {
        return test::message_of(db, ctx.current_form, raz, n);
    }
    // The row expected for a section without faults; the fields are message, values text and
    // section, in that order.
    static ControlRow clean(const std::string& raz) { return {"По всем формулам коррекции", "Ошибок нет", raz}; }
};

// Middle part of a values text that sets two numbers around words instead of a relation, such as
// 4, this text, 0. The blanks at both ends separate it from the numbers.
const std::string students = " численность обучающихся - количество учреждений ";

// "0=t1+…+tn=S" with every term 0 but the one at `at`.
std::string column_text(int n, int at, const std::string& v) {
    // The left side is a stored total of 0 and the sum equals v, its only non-zero term. With n =
    // 14, at = 4 and v = "4" the text is 0=, three zeros, 4, ten more zeros, then =4. The place
    // `at` must lie in 1 to n, or v would be missing from the terms.
    std::string s = "0=";
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "+" : "") + (i == at ? v : std::string("0"));
    return s + "=" + v;
}

// Each of the 43 formulas fails on the cells it names, with its values text.
TEST_F(Vocational, Pt1FormLevelFormulasReadTheirCells) {
    // There is no field for the result, because each case is built to fail.
    struct Case {
        int number;
        std::vector<Stored> sections;
        std::string text;
    };
    // Figures are picked so that the two sides differ and a wrong cell shows in the text. Formula
    // 9 takes 40 and 15 from section 01, works out 25 and sets it against 20 in section 04, giving
    // 40-15=25=20. Where a side has two terms they differ, so swapped cells would show as well.
    const std::vector<Case> cases{
        {1, {{1, {{9, 17, "10"}}}, {9, {{3, 3, "6"}, {3, 4, "5"}}}}, "10>=6+5=11"},
        {2, {{1, {{9, 17, "1"}}}, {9, {{3, 5, "1"}, {3, 6, "2"}}}}, "1>=1+2=3"},
        {3, {{1, {{9, 17, "1"}}}, {9, {{3, 7, "1"}, {3, 8, "2"}}}}, "1>=1+2=3"},
        {4, {{1, {{10, 17, "1"}}}, {9, {{4, 3, "1"}, {4, 4, "2"}}}}, "1>=1+2=3"},
        {5, {{1, {{10, 17, "1"}}}, {9, {{4, 5, "1"}, {4, 6, "2"}}}}, "1>=1+2=3"},
        {6, {{1, {{10, 17, "1"}}}, {9, {{4, 7, "1"}, {4, 8, "2"}}}}, "1>=1+2=3"},
        {7, {{1, {{2, 17, "2"}}}, {4, {{1, 3, "3"}}}}, "2=3"},
        {8, {{1, {{2, 18, "2"}}}, {4, {{1, 4, "3"}}}}, "2=3"},
        {9, {{1, {{2, 17, "40"}, {8, 17, "15"}}}, {4, {{1, 8, "20"}}}}, "40-15=25=20"},
        {10, {{1, {{2, 18, "4"}, {8, 18, "1"}}}, {4, {{1, 9, "2"}}}}, "4-1=3=2"},
        {11, {{1, {{9, 17, "4"}}}, {2, {{16, 6, "1"}}}, {4, {{1, 14, "2"}}}}, "4+1=5=2"},
        {12, {{1, {{10, 17, "4"}}}, {2, {{17, 6, "1"}}}, {4, {{1, 15, "2"}}}}, "4+1=5=2"},
        {13, {{1, {{2, 5, "9"}}}, {6, {{1, 3, "2"}, {1, 7, "3"}}}}, "9=2+3=5"},
        {14, {{1, {{2, 6, "9"}}}, {7, {{1, 3, "2"}, {1, 7, "3"}}}}, "9=2+3=5"},
        {15, {{1, {{8, 5, "2"}}}, {6, {{1, 7, "3"}}}}, "2=3"},
        {16, {{1, {{8, 6, "2"}}}, {7, {{1, 7, "3"}}}}, "2=3"},
        {17, {{1, {{2, 6, "9"}, {8, 6, "2"}}}, {8, {{1, 3, "3"}}}}, "9-2=7=3"},
        {18, {{1, {{10, 6, "3"}}}, {2, {{17, 5, "4"}}}, {8, {{10, 3, "9"}}}}, "3+4=7>=9"},
        {19, {{2, {{1, 6, "1"}}}, {9, {{2, 9, "1"}, {2, 10, "2"}}}}, "1>=1+2=3"},
        {20, {{2, {{1, 6, "1"}}}, {9, {{2, 11, "1"}, {2, 12, "2"}}}}, "1>=1+2=3"},
        {21, {{2, {{1, 6, "1"}}}, {9, {{2, 13, "1"}, {2, 14, "2"}}}}, "1>=1+2=3"},
        {22, {{2, {{16, 6, "1"}}}, {9, {{3, 9, "1"}, {3, 10, "2"}}}}, "1>=1+2=3"},
        {23, {{2, {{16, 6, "1"}}}, {9, {{3, 11, "1"}, {3, 12, "2"}}}}, "1>=1+2=3"},
        {24, {{2, {{16, 6, "1"}}}, {9, {{3, 13, "1"}, {3, 14, "2"}}}}, "1>=1+2=3"},
        {25, {{2, {{17, 6, "1"}}}, {9, {{4, 9, "1"}, {4, 10, "2"}}}}, "1>=1+2=3"},
        {26, {{2, {{17, 6, "1"}}}, {9, {{4, 11, "1"}, {4, 12, "2"}}}}, "1>=1+2=3"},
        {27, {{2, {{17, 6, "1"}}}, {9, {{4, 13, "1"}, {4, 14, "2"}}}}, "1>=1+2=3"},
        {28, {{2, {{1, 6, "2"}}}, {4, {{1, 10, "3"}}}}, "2=3"},
        {29, {{2, {{1, 7, "2"}}}, {4, {{1, 11, "3"}}}}, "2=3"},
        {30, {{2, {{1, 6, "9"}, {5, 6, "2"}}}, {4, {{1, 12, "3"}}}}, "9-2=7=3"},
        {31, {{2, {{1, 7, "9"}, {5, 7, "2"}}}, {4, {{1, 13, "3"}}}}, "9-2=7=3"},
        {32, {{2, {{1, 4, "9"}, {5, 4, "2"}}}, {6, {{1, 9, "3"}}}}, "9-2=7=3"},
        {33, {{2, {{1, 5, "9"}, {5, 5, "2"}}}, {7, {{1, 9, "3"}}}}, "9-2=7=3"},
        {34, {{2, {{1, 5, "9"}, {5, 5, "2"}}}, {8, {{1, 6, "3"}}}}, "9-2=7=3"},
        {35, {{2, {{1, 4, "2"}}}, {6, {{1, 8, "3"}}}}, "2=3"},
        {36, {{2, {{1, 5, "2"}}}, {7, {{1, 8, "3"}}}}, "2=3"},
        {37, {{3, {{1, 3, "2"}}}, {5, {{1, 3, "3"}}}}, "2=3"},
        {38, {{3, {{1, 4, "2"}}}, {5, {{1, 5, "3"}}}}, "2=3"},
        {39, {{3, {{1, 5, "2"}}}, {5, {{1, 6, "3"}}}}, "2=3"},
        {40, {{3, {{1, 6, "2"}}}, {5, {{1, 7, "3"}}}}, "2=3"},
        {41, {{4, {{1, 5, "9"}}}, {9, {{2, 3, "2"}, {2, 4, "3"}}}}, "9=2+3=5"},
        {42, {{4, {{1, 6, "9"}}}, {9, {{2, 5, "2"}, {2, 6, "3"}}}}, "9=2+3=5"},
        {43, {{4, {{1, 7, "9"}}}, {9, {{2, 7, "2"}, {2, 8, "3"}}}}, "9=2+3=5"},
    };
    const FormLevelMember* member = find_form_level_member("pt1sv ");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->rules().formula_count(), 43);
    EXPECT_EQ(member->def().width, 250u);
    for (const Case& k : cases) {
        SCOPED_TRACE("formula " + std::to_string(k.number));
        // Clears the figures of the previous case, which would otherwise remain in sections that
        // this case does not store.
        db.exec("DELETE FROM allforms");
        // A new context for each case, because the run below leaves the section of the one it is
        // given at "00".
        Context ctx = document("pt1sv ", "2");
        store(ctx, k.sections);
        // The argument asking for the texts of formulas that hold is left out here: the formula
        // examined in each case fails and so has its text anyway.
        FormLevelRun r = run_form_level(db, ctx, *member);
        ASSERT_TRUE(r.status.ok()) << r.status.message();
        // Guards the index below: formula n is read at position n - 1, so all 43 outcomes must be
        // present, and the number is compared afterwards to confirm the order.
        ASSERT_EQ(r.formulas.size(), 43u);
        const check::Outcome& o = r.formulas[static_cast<std::size_t>(k.number - 1)];
        EXPECT_EQ(o.number, k.number);
        EXPECT_FALSE(o.passed);
        EXPECT_EQ(o.values_text, k.text);
        EXPECT_EQ(ctx.current_raz, "00");
    }
}

TEST_F(Vocational, Pt1FormLevelEdgeCases) {
    const FormLevelMember& member = *find_form_level_member("pt1sv ");
    // Nothing stored: every cell reads 0 and every formula holds.
    Context empty = document("pt1sv ", "1");
    // With nothing stored both sides are 0, which satisfies = and >= alike, so the single row is
    // the no-error one.
    FormLevelRun none = run_form_level(db, empty, member);
    EXPECT_TRUE(none.correction_ok);
    ASSERT_EQ(none.cRep_of_cor.size(), 1u);
    EXPECT_EQ(none.cRep_of_cor[0].cis, "Ошибок нет");
    EXPECT_EQ(test::journal_of(db, empty), std::vector<std::string>{"00:ok"});

    // Formulas 33 and 34 share their left side: with sections 07 and 08 apart, one of them fails.
    Context ctx = document("pt1sv ", "3");
    // Both formulas have 5-1=4 on the left. Section 07 holds 4, so formula 33 passes; section 08
    // holds 3, so formula 34 fails. Place "3" keeps these figures away from the document in place
    // "1".
    store(ctx, {{2, {{1, 5, "5"}, {5, 5, "1"}}}, {7, {{1, 9, "4"}}}, {8, {{1, 6, "3"}}}});
    FormLevelRun shared = run_form_level(db, ctx, member);
    // Positions count from 0: formula 33 is element 32 and formula 34 is element 33.
    EXPECT_TRUE(shared.formulas[32].passed);
    EXPECT_FALSE(shared.formulas[33].passed);
    EXPECT_EQ(shared.formulas[33].values_text, "5-1=4=3");

    // A failed formula without its message row clears the result and lists nothing.
    store(empty, {{3, {{1, 3, "2"}}}});  // formula 37 alone
    // Removes the wording of formula 37 from this test's own database; the protocol row needs that
    // wording, while the result and the journal do not.
    db.exec("DELETE FROM correct WHERE code_of_form = 'pt1sv ' AND razdel = '00' AND num_of_formula = 37");
    FormLevelRun unlisted = run_form_level(db, empty, member);
    EXPECT_FALSE(unlisted.correction_ok);
    EXPECT_FALSE(unlisted.formulas[36].passed);
    EXPECT_TRUE(unlisted.cRep_of_cor.empty());
    // The journal holds one record, not two: the earlier "00:ok" of this same document has given
    // way to the new result.
    EXPECT_EQ(test::journal_of(db, empty), std::vector<std::string>{"00:failed"});
}

// A whole ПТ-1 document: every section checked hidden, then the form-level formulas.
TEST_F(Vocational, Pt1WholeDocument) {
    Context ctx = document("pt1sv ", "2");
    // One figure can break several formulas. The 3 in section 03 alone gives three rows, a sum
    // (3=0+0+0=0), a comparison (0>=3) and the students check, and the figures in sections 01, 02
    // and 09 also upset form-level formulas 11, 12 and 41.
    store(ctx, {
                   {1, {{9, 17, "4"}}},    // (9,15): students without institutions
                   {2, {{17, 6, "2"}}},    // (17,4)
                   {3, {{6, 3, "3"}}},     // (6,1)
                   {4, {{13, 7, "7"}}},    // (13,5)
                   {5, {{5, 4, "4"}}},     // (5,2)
                   {6, {}},
                   {7, {{12, 4, "5"}}},    // under the closed (12,2)
                   {8, {{9, 3, "5"}}},     // (9,1)
                   {9, {{2, 3, "3"}}},
               });
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(run.form_level);
    // Rows run by section and then by formula number, with "00" first. Messages of the long column
    // sums in sections 04 and 05 are cut to 254 characters, the length the protocol keeps.
    std::vector<ControlRow> expected{
        {m(ctx, "00", 11), "4+0=4=0", "00"},
        {m(ctx, "00", 12), "0+2=2=0", "00"},
        {m(ctx, "00", 41), "0=3+0=3", "00"},
        {m(ctx, "01", 15), "0=0+4+0=4", "01"},
        {m(ctx, "01", 53), "4=0+0-0-0=0", "01"},
        {m(ctx, "01", 153), "4" + students + "0", "01"},
        {m(ctx, "02", 80), "2" + students + "0", "02"},
        {m(ctx, "03", 18), "3=0+0+0=0", "03"},
        {m(ctx, "03", 32), "0>=3", "03"},
        {m(ctx, "03", 49), "3" + students + "0", "03"},
        {cut_chars(m(ctx, "04", 5), 254), column_text(17, 12, "7"), "04"},
        {m(ctx, "04", 80), "0>=7", "04"},
        {cut_chars(m(ctx, "05", 2), 254), column_text(14, 4, "4"), "05"},
        {m(ctx, "05", 25), "0>=4", "05"},
        clean("06"),
        {m(ctx, "07", 49), "0>=5", "07"},
        {m(ctx, "08", 16), "5 Количество учреждений / Количество учащихся 0", "08"},
        clean("09"),
    };
    EXPECT_EQ(run.cRep_of_cor, expected);
    // Section 09 is recorded as passed although its 3 makes formula 41 fail: a fault between
    // sections is booked under "00" only.
    EXPECT_EQ(test::journal_of(db, ctx),
              (std::vector<std::string>{"00:failed", "01:failed", "02:failed", "03:failed", "04:failed", "05:failed",
                                        "06:ok", "07:failed", "08:failed", "09:ok"}));
}

// A whole ПТ-2 document, and the same figures in another place give the same protocol.
TEST_F(Vocational, Pt2WholeDocument) {
    // Section 01 adds up both ways and comes out clean: row 1 is rows 2 and 3 together
    // (150=50+100), and c04 is c05 plus c06 (150=100+50). Sections 02 to 06 each carry one planted
    // fault, and section 07 is stored without figures.
    const std::vector<Stored> sections{
        {1, {{1, 3, "3"}, {2, 3, "1"}, {3, 3, "2"}, {1, 4, "150"}, {1, 5, "100"}, {1, 6, "50"}, {2, 4, "50"},
             {2, 5, "50"}, {3, 4, "100"}, {3, 5, "50"}, {3, 6, "50"}}},
        {2, {{3, 3, "5"}}},                                         // under the closed r3c1
        {3, {{31, 3, "2"}, {32, 3, "1"}}},
        {4, {{9, 3, "5"}, {9, 4, "7"}}},                            // r9c2 is closed
        {5, {{1, 3, "3"}, {6, 3, "3"}, {7, 3, "3"}, {11, 3, "4"}}},
        {6, {{26, 3, "1"}}},
        {7, {}},
    };
    // Both documents stay in the database, so the second pass also shows that the figures and
    // journal of place "1" do not leak into place "2".
    for (const std::string place : {"1", "2"}) {
        SCOPED_TRACE("place " + place);
        Context ctx = document("pt2sv ", place);
        store(ctx, sections);
        ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
        ASSERT_TRUE(run.status.ok()) << run.status.message();
        std::vector<ControlRow> expected{
            {m(ctx, "00", 2), "3+0-0=3=0+0=0", "00"},
            clean("01"),
            {m(ctx, "02", 29), "0>=5", "02"},
            {m(ctx, "03", 5), "1>=2", "03"},
            {m(ctx, "04", 25), "5>=7", "04"},
            {m(ctx, "05", 4), "3>=4", "05"},
            {m(ctx, "06", 11), "0>=1", "06"},
            clean("07"),
        };
        EXPECT_EQ(run.cRep_of_cor, expected);
        EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed", "01:ok", "02:failed", "03:failed",
                                                                       "04:failed", "05:failed", "06:failed", "07:ok"}));
    }
}

// Section 01 of ПТ-2 with neither plots nor area: a fault in the first place only.
TEST_F(Vocational, Pt2PlotsAreRequiredInTheFirstPlaceOnly) {
    for (const std::string place : {"1", "2", "3"}) {
        SCOPED_TRACE("place " + place);
        Context ctx = document("pt2sv ", place);
        // The section is stored without figures on purpose; if it were not stored, no check of it
        // would run and there would be no row for "01".
        store(ctx, {{1, {}}});
        ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
        ASSERT_TRUE(run.status.ok()) << run.status.message();
        // The "00" row is the same in all three places, as the form-level formulas compare zeros
        // and hold.
        std::vector<ControlRow> expected{clean("00")};
        if (place == "1") {
            expected.push_back({m(ctx, "01", 19), "0 - Не указано кол-во земельных участков", "01"});
            expected.push_back({m(ctx, "01", 20), "0 - Не указана площадь земельных участков", "01"});
        } else {
            expected.push_back(clean("01"));
        }
        EXPECT_EQ(run.cRep_of_cor, expected);
        EXPECT_EQ(test::journal_of(db, ctx),
                  (std::vector<std::string>{"00:ok", place == "1" ? "01:failed" : "01:ok"}));
    }
}

// ПТ-3: its one section checked hidden; the form-level step adds no row and no record.
TEST_F(Vocational, Pt3WholeDocument) {
    Context ctx = document("pt3sv ", "3");
    // Only the first cell, row 25 in c03, leads to a row: formula 125 compares a total of 0 with
    // 0+3.
    store(ctx, {{1, {{25, 3, "3"}, {21, 9, "5"}, {30, 7, "7"}}}});  // closed (21,7) and (30,5) fail nothing
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_FALSE(run.form_level);
    // Exact comparison with a one-row list also proves that no "00" row was added, not even the
    // no-error one that the other two forms get.
    EXPECT_EQ(run.cRep_of_cor, (std::vector<ControlRow>{{m(ctx, "01", 125), "0=0+3=3", "01"}}));
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"01:failed"});
}

}  // namespace
}  // namespace tesk
