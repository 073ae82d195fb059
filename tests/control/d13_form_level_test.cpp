// Д-13: which cells each form-level formula reads, the place-"1" reads, and a
// whole document checked by the whole-document control.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "check/section.h"
#include "control/correction_all.h"
#include "control/document.h"
#include "control/form_level.h"
#include "editor/section_editor.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using test::Cell;

// One section to be written before a run. A cell is given as row, field and value, so {2, 3, "5"}
// puts 5 into row 2, field 3 of the section.
struct Stored {
    int section;
    std::vector<Cell> cells;
    // Stays the last member with a default, so that a case can leave it out and store into the
    // place-"1" document.
    const char* place = "1";
};

// The tests share this order: store sections, build a context, run, then compare outcomes and the
// journal. GoogleTest builds a new fixture for each test, so each starts with its own folder and
// database.
class D13FormLevel : public ::testing::Test {
protected:
    // Declared before db, which opens inside this folder. Members are destroyed in reverse order,
    // so the database closes before the folder object goes away.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // Two contexts from here differ at most in their place, which lets a test keep two variants of
    // one document side by side.
    Context document(const std::string& place = "1") { return test::context("001", "001001", "d13   ", place, "01"); }
    void store(const std::vector<Stored>& sections) {
        for (const Stored& s : sections) test::store_section(db, document(s.place), s.section, s.cells);
    }
    // Runs the form-level formulas alone, without the checks inside sections; the last test goes
    // through Correction_all for those. Texts::All matters because many cases expect a formula to
    // hold and still compare its text.
    FormLevelRun run(Context& ctx) {
        const FormLevelMember* m = find_form_level_member("d13   ");
        EXPECT_NE(m, nullptr);
        return run_form_level(db, ctx, *m, check::Texts::All);  // the texts of the formulas that hold too
    }
};

// Each case stores a few cells and reads one formula's outcome: the cells
// named in a case are the ones the formula of that number must read.
TEST_F(D13FormLevel, FormulasReadTheirCells) {
    // The text shows the figures as they were read, and a sum is followed by its total: 5 against
    // 1, 2 and 3 reads "5=1+2+3=6". A wrong cell therefore shows up in the text even where the
    // verdict would stay the same.
    struct Case {
        const char* name;
        std::vector<Stored> sections;
        int number;
        bool passed;
        std::string text;
    };
    // The cases sit mostly at the ends of runs of formulas that step through rows or columns.
    // Numbers 66 to 94 cover fields 3 to 31 of row 1, which is 29 formulas per row, so row 2
    // begins at 66+29=95 and the fourth row of the block at 66+3*29=153. That fourth row pairs row
    // 9 of section 08 with row 4 of sections 09 to 12, so the row numbers on the two sides differ.
    const std::vector<Case> cases{
        {"1: s01 r2 c03 = s02 r1 + r5 + r9 c08", {{1, {{2, 3, "5"}}}, {2, {{1, 8, "1"}, {5, 8, "2"}, {9, 8, "3"}}}}, 1,
         false, "5=1+2+3=6"},
        {"4: s01 r5 c03 = s02 r4 + r8 + r12 c08", {{1, {{5, 3, "6"}}}, {2, {{4, 8, "1"}, {8, 8, "2"}, {12, 8, "3"}}}},
         4, true, "6=1+2+3=6"},
        {"5: s01 r2 c03 = s13 r1 c03", {{1, {{2, 3, "2"}}}, {13, {{1, 3, "3"}}}}, 5, false, "2=3"},
        {"8: s01 r8 c03 = s13 r1 c06", {{1, {{8, 3, "4"}}}, {13, {{1, 6, "5"}}}}, 8, false, "4=5"},
        {"9: s01 r2 c03 >= s06 r1 c03", {{1, {{2, 3, "1"}}}, {6, {{1, 3, "2"}}}}, 9, false, "1>=2"},
        {"12: s01 r8 c03 >= s06 r1 c06", {{1, {{8, 3, "2"}}}, {6, {{1, 6, "2"}}}}, 12, true, "2>=2"},
        {"13: s03 r2 c07 >= s06 r2 c03", {{3, {{2, 7, "1"}}}, {6, {{2, 3, "2"}}}}, 13, false, "1>=2"},
        {"16: s03 r8 c07 >= s06 r2 c06", {{3, {{8, 7, "1"}}}, {6, {{2, 6, "2"}}}}, 16, false, "1>=2"},
        {"17: s03 r2 c07 = s02 r1 + r5 + r9 c09", {{3, {{2, 7, "6"}}}, {2, {{1, 9, "1"}, {5, 9, "2"}, {9, 9, "4"}}}},
         17, false, "6=1+2+4=7"},
        {"20: s03 r5 c07 = s02 r4 + r8 + r12 c09", {{3, {{5, 7, "7"}}}, {2, {{4, 9, "1"}, {8, 9, "2"}, {12, 9, "4"}}}},
         20, true, "7=1+2+4=7"},
        {"21: s03 r1 c07 >= s05 r1 c03", {{3, {{1, 7, "1"}}}, {5, {{1, 3, "2"}}}}, 21, false, "1>=2"},
        {"29: s03 r9 c07 >= s05 r9 c03", {{3, {{9, 7, "1"}}}, {5, {{9, 3, "2"}}}}, 29, false, "1>=2"},
        {"30: s03 r1 c07 >= s05 r1 c09", {{3, {{1, 7, "1"}}}, {5, {{1, 9, "2"}}}}, 30, false, "1>=2"},
        {"39: s03 r1 c10 = s05 r1 c09", {{3, {{1, 10, "1"}}}, {5, {{1, 9, "2"}}}}, 39, false, "1=2"},
        {"47: s03 r9 c10 = s05 r9 c09", {{3, {{9, 10, "3"}}}, {5, {{9, 9, "3"}}}}, 47, true, "3=3"},
        {"48: s03 r1 c07 = s04 r1 c03 + c04 - c05", {{3, {{1, 7, "5"}}}, {4, {{1, 3, "4"}, {1, 4, "3"}, {1, 5, "1"}}}},
         48, false, "5=4+3-1=6"},
        {"56: s03 r9 c07 = s04 r9 c03 + c04 - c05", {{3, {{9, 7, "6"}}}, {4, {{9, 3, "4"}, {9, 4, "3"}, {9, 5, "1"}}}},
         56, true, "6=4+3-1=6"},
        {"57: s03 r1 c07 = s05 r1 c04 … c08",
         {{3, {{1, 7, "9"}}}, {5, {{1, 4, "1"}, {1, 5, "2"}, {1, 6, "3"}, {1, 7, "4"}, {1, 8, "5"}}}}, 57, false,
         "9=1+2+3+4+5=15"},
        {"65: s03 r9 c07 = s05 r9 c04 … c08", {{3, {{9, 7, "1"}}}, {5, {{9, 8, "1"}}}}, 65, true, "1=0+0+0+0+1=1"},
        {"66: s08 r1 c03 = s09 … s12 r1 c03",
         {{8, {{1, 3, "10"}}}, {9, {{1, 3, "1"}}}, {10, {{1, 3, "2"}}}, {11, {{1, 3, "3"}}}, {12, {{1, 3, "4"}}}}, 66,
         true, "10=1+2+3+4=10"},
        {"94: s08 r1 c31 = s09 … s12 r1 c31", {{8, {{1, 31, "1"}}}, {12, {{1, 31, "2"}}}}, 94, false, "1=0+0+0+2=2"},
        {"95: s08 r2 c03 = s09 … s12 r2 c03", {{8, {{2, 3, "1"}}}, {10, {{2, 3, "2"}}}}, 95, false, "1=0+2+0+0=2"},
        {"153: s08 r9 c03 = s09 … s12 r4 c03", {{8, {{9, 3, "3"}}}, {11, {{4, 3, "2"}}}}, 153, false, "3=0+0+2+0=2"},
        {"240: s08 r14 c03 = s09 … s12 r7 c03", {{8, {{14, 3, "3"}}}, {9, {{7, 3, "3"}}}}, 240, true, "3=3+0+0+0=3"},
        {"297: s08 r15 c31 = s09 … s12 r8 c31", {{8, {{15, 31, "5"}}}, {9, {{8, 31, "4"}}}}, 297, false,
         "5=4+0+0+0=4"},
        {"298: s14 r3 - r9 c03 = s15 r1 + r20 c08",
         {{14, {{3, 3, "10"}, {9, 3, "3"}}}, {15, {{1, 8, "4"}, {20, 8, "2"}}}}, 298, false, "10-3=7=4+2=6"},
        {"302: s14 r3 - r9 c07 = s15 r1 + r20 c12",
         {{14, {{3, 7, "10"}, {9, 7, "3"}}}, {15, {{1, 12, "4"}, {20, 12, "3"}}}}, 302, true, "10-3=7=4+3=7"},
        {"303: s03 r1 c07 >= s16 r1 c03", {{3, {{1, 7, "1"}}}, {16, {{1, 3, "2"}}}}, 303, false, "1>=2"},
        {"311: s03 r9 c07 >= s16 r9 c03", {{3, {{9, 7, "1"}}}, {16, {{9, 3, "2"}}}}, 311, false, "1>=2"},
        {"312: s03 r1 c07 >= s16 r1 c04", {{3, {{1, 7, "1"}}}, {16, {{1, 4, "2"}}}}, 312, false, "1>=2"},
        {"320: s03 r9 c07 >= s16 r9 c04", {{3, {{9, 7, "1"}}}, {16, {{9, 4, "2"}}}}, 320, false, "1>=2"},
        {"321: s08 r1 c03 >= s17 r1 c03", {{8, {{1, 3, "1"}}}, {17, {{1, 3, "2"}}}}, 321, false, "1>=2"},
        {"324: s08 r1 c03 >= s17 r1 c06", {{8, {{1, 3, "1"}}}, {17, {{1, 6, "2"}}}}, 324, false, "1>=2"},
        {"325: s08 r1 c14 >= s17 r1 c07", {{8, {{1, 14, "1"}}}, {17, {{1, 7, "2"}}}}, 325, false, "1>=2"},
        {"329: s09 r1 c03 >= s17 r2 c03", {{9, {{1, 3, "1"}}}, {17, {{2, 3, "2"}}}}, 329, false, "1>=2"},
        {"344: s10 r1 c14 >= s17 r3 c10", {{10, {{1, 14, "1"}}}, {17, {{3, 10, "2"}}}}, 344, false, "1>=2"},
        {"360: s12 r1 c14 >= s17 r5 c10", {{12, {{1, 14, "2"}}}, {17, {{5, 10, "2"}}}}, 360, true, "2>=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so a section stored by an earlier case and not rewritten
        // by this one would still feed its cells into the formulas.
        db.exec("DELETE FROM allforms");
        store(c.sections);
        Context ctx = document();
        FormLevelRun r = run(ctx);
        // A failed ASSERT leaves the whole test body, so the cases after it are not run; the trace
        // above names the case that stopped it.
        ASSERT_TRUE(r.status.ok()) << r.status.message();
        test::expect_outcome(r, c.number, c.passed, c.text);
    }
}

// 360 numbers without gaps, each worded under section "00" with the sections
// as they print, the place-"1" reads included.
TEST_F(D13FormLevel, NumbersAndMessages) {
    // Nothing is stored, so each formula compares zeros, and both "=" and ">=" hold. That makes
    // one no-error row and an "ok" journal record the expected result.
    Context ctx = document();
    FormLevelRun r = run(ctx);
    EXPECT_TRUE(r.correction_ok);
    ASSERT_EQ(r.formulas.size(), 360u);
    // Checks order as well as completeness: the formula at index 0 must carry number 1, and the
    // one at index 359 number 360.
    for (std::size_t i = 0; i < r.formulas.size(); ++i) EXPECT_EQ(r.formulas[i].number, static_cast<int>(i) + 1);
    // Must stop the test on a mismatch, since the next line reads element 0.
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:ok"}));
    // The printed section number is not the stored code: sections 08 to 12 print as 8.1 to 8.5.
    EXPECT_EQ(test::message_of(db, "d13   ", "00", 66),
              "Межраздельный контроль: разд. 8.1 стр. 1 гр. 3 = разд. 8.2 стр. 1 гр. 3 + разд. 8.3 стр. 1 гр. 3 + "
              "разд. 8.4 стр. 1 гр. 3 + разд. 8.5 стр. 1 гр. 3");
    // Code 16 prints as section 12, while code 12 prints as 8.5, so the two numberings must not be
    // mixed.
    EXPECT_EQ(test::message_of(db, "d13   ", "00", 303),
              "Межраздельный контроль: разд. 3 стр. 1 гр. 7 >= разд. 12 стр. 1 гр. 3");
    EXPECT_EQ(test::message_of(db, "d13   ", "00", 360),
              "Межраздельный контроль: разд. 8.5 стр. 1 гр. 14 >= разд. 13 стр. 5 гр. 10");
}

// Section 03 stored, 04 and 05 absent: the rows whose c07 is not zero fail
// the formulas against them; the bounds by section 05 hold.
TEST_F(D13FormLevel, SectionsAbsentReadAsZeros) {
    // Rows 2 and 5 lie in both the four-row block 17–20 and the nine-row blocks that start at 48
    // and 57, so each figure meets three equalities.
    store({{3, {{2, 7, "3"}, {5, 7, "3"}}}});
    Context ctx = document();
    FormLevelRun r = run(ctx);
    std::vector<int> failed;
    for (const auto& o : r.formulas)
        if (!o.passed) failed.push_back(o.number);
    // Row 2 breaks 17, 48+1=49 and 57+1=58; row 5 breaks 20, 48+4=52 and 57+4=61, each as 3
    // against 0. The ">=" formulas hold as 3>=0, and formulas 39 to 47 read field 10, which is
    // zero here. The numbers are compared in the order the run returns them.
    EXPECT_EQ(failed, (std::vector<int>{17, 20, 49, 52, 58, 61}));
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed"}));
}

// A document kept under place "2": formulas 1–20 and the left sides of
// 321–360 read it; every other figure comes from the place-"1" document.
TEST_F(D13FormLevel, ADocumentOfAnotherPlace) {
    // The figures are chosen so that reading the wrong place changes the result. Formula 21 would
    // hold as 9>=2 with section 03 of place "2", formula 13 would hold as 8>=1 with both sections
    // of place "1", and formula 321 would fail as 7>=100 with section 17 of place "2".
    store({
        {3, {{2, 7, "5"}, {1, 7, "9"}}, "2"},
        {6, {{2, 3, "6"}}, "2"},
        {8, {{1, 3, "7"}}, "2"},
        {17, {{1, 3, "100"}}, "2"},
        {3, {{1, 7, "1"}, {2, 7, "8"}}, "1"},
        {5, {{1, 3, "2"}}, "1"},
        {6, {{2, 3, "1"}}, "1"},
        {17, {{1, 3, "7"}}, "1"},
    });
    // The run belongs to the place-"2" document, and the journal is read back through the same
    // context.
    Context ctx = document("2");
    FormLevelRun r = run(ctx);
    ASSERT_TRUE(r.status.ok());
    struct Expect {
        int number;
        bool passed;
        const char* text;
    } expects[] = {
        {13, false, "5>=6"},  // s03 and s06 of place 2
        {21, false, "1>=2"},  // s03 and s05 of place 1
        {66, true, "0=0+0+0+0=0"},  // s08 of place 1
        {321, true, "7>=7"},  // s08 of place 2 against s17 of place 1
    };
    // Formula 66 expects 0 on the left although place "2" holds 7 in that cell, because section 08
    // is not stored under place "1".
    for (const Expect& x : expects) test::expect_outcome(r, x.number, x.passed, x.text);
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed"}));
}

// The whole-document control over a stored Д-13 document: every section
// checked hidden, then the form-level formulas; the protocol holds the
// planted faults, the no-error rows of the clean sections and nothing else.
TEST_F(D13FormLevel, AWholeDocumentCheckedHidden) {
    using C = test::Cell;
    // Section cells as (row, field, value): field 3 is screen column 1.
    const std::vector<std::vector<C>> planted{
        {{9, 28, "6"}, {9, 3, "5"}, {9, 4, "5"}},  // 01: (9,1) below (9,26)
        {},                                        // 02
        {{9, 13, "1"}},                            // 03: (9,10) below (9,11)
        {{6, 3, "1"}},                             // 04: (6,1) in no total; s04 r6 c03 in 53
        {},                                        // 05
        {{1, 4, "3"}},                             // 06: institutions without children; s06 r1 c04 in 10
        {{9, 3, "1"}},                             // 07: (9,5) not the sum of its row
        {{16, 3, "7"}, {18, 3, "4"}},              // 08: (16,1) not (18,1) + (19,1)
        {{4, 4, "1"}},                             // 09: (4,2) above (3,2); s09 r4 c04 in 154
        {}, {}, {}, {}, {}, {}, {}, {},            // 10-17
    };
    Context ctx = document();
    // The planted list has one entry per section, so the loop below relies on the form having
    // exactly 17.
    ASSERT_EQ(Get_count_of_razdel(db, "d13   "), 17);
    for (int s = 1; s <= 17; ++s) {
        // Works on a copy, so that selecting a section for storing leaves the context later given
        // to the control unchanged.
        Context c = ctx;
        c.current_raz = Get_razdel_str(s);
        const SectionEditorDef* e = editor_for(db, "d13   ", c.current_raz);
        ASSERT_NE(e, nullptr) << s;
        // The grid takes its size from the section's editor. Sections without planted cells are
        // stored too, which is why they are checked and give a no-error row.
        Grid g(e->rows(), e->cols());
        // Fields start two above screen columns: field 28 of row 9 goes to column 26. Rows are
        // used unchanged.
        for (const C& x : planted[static_cast<std::size_t>(s - 1)]) g.at(x.row, x.field - 2) = *Figure::parse(x.value);
        ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    }

    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(run.form_level);
    // The form-level step is reported by form_level and is not counted among the 17 sections.
    EXPECT_EQ(run.sections.size(), 17u);

    // Takes the wording from the database, so the expected rows fix the formula number and the
    // figures, not the phrase.
    auto m = [&](const char* raz, int n) { return test::message_of(db, "d13   ", raz, n); };
    const std::string ok = "По всем формулам коррекции", none = "Ошибок нет";
    // The form-level rows come first, then the sections in order. Faults in 04, 06 and 09 appear
    // twice, once inside the section and once between sections: the 1 in row 6 of section 04 gives
    // 0=0+1+0+0=1 there and 0=1+0-0=1 in formula 53, as 48+5 is row 6.
    std::vector<ControlRow> expected{
        {m("00", 10), "0>=3", "00"},
        {m("00", 53), "0=1+0-0=1", "00"},
        {m("00", 154), "0=1+0+0+0=1", "00"},
        {m("01", 171), "5>=6", "01"},
        {ok, none, "02"},
        {m("03", 67), "0>=1", "03"},
        {m("04", 1), "0=0+1+0+0=1", "04"},
        {ok, none, "05"},
        {m("06", 2), "3 Учреждений / Детей 0", "06"},
        {m("07", 19), "0=1+0+0+0=1", "07"},
        {m("08", 88), "7=4+0=4", "08"},
        {m("09", 71), "0>=1", "09"},
    };
    for (int s = 10; s <= 17; ++s) expected.push_back({ok, none, Get_razdel_str(s)});
    // Whole vectors are compared, so an extra, missing or misplaced row fails the test; 3
    // form-level rows and 17 section rows are expected.
    EXPECT_EQ(run.cRep_of_cor, expected);

    std::vector<std::string> journal{"00:failed"};
    for (int s = 1; s <= 17; ++s) {
        // Must name the same sections that have an empty entry in the planted list; planting a
        // fault elsewhere means changing this condition and the expected rows together.
        bool clean = s == 2 || s == 5 || s >= 10;
        journal.push_back(Get_razdel_str(s) + (clean ? ":ok" : ":failed"));
    }
    EXPECT_EQ(test::journal_of(db, ctx), journal);
}

}  // namespace
}  // namespace tesk
