// 83-РИК: the form-level formulas (section "00") and a whole document checked
// without windows, every section and the form-level step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "control/correction_all.h"
#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {

// Plants figures in a fresh database and compares what the control reports with literal values
// texts, result flags and journal records. Some tests call the form-level step alone through the
// fixture's run(); others send the document through Correction_all, which also checks the stored
// sections and, in batch mode, writes the protocol to a file. Both routes read what store_section
// has put in the database, so figures must be stored before a run. Expected wording is mostly
// looked up in that same database by section and formula number. PrintTo makes a mismatched
// protocol row readable in the test output.
static void PrintTo(const ControlRow& r, std::ostream* os) {
    *os << "{" << r.craz << " | " << r.cmust << " | " << r.cis << "}";
}

namespace {

using test::Cell;
using test::store_section;

// One section to plant. Sections count from 1, and a cell is row, field and value, the field being
// the number after c in the case names. Field 3 is the first grid column, which is why the notes
// below call {42, 3} (42,1) and {45, 30} (45,28).
struct Stored {
    int section;
    std::vector<Cell> cells;
};

class Rik83FormLevel : public ::testing::Test {
protected:
    // Declared before db because members are built in this order and destroyed in reverse: the
    // folder must exist when the database is opened in it, and the database object goes before the
    // folder object does.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // The form code is padded with a blank to six characters, and the SQL in these tests compares
    // it in that padded form.
    Context ctx = test::context("001", "001001", "83rik ", "2", "01");

    void store(const std::vector<Stored>& sections) {
        for (const Stored& s : sections) store_section(db, ctx, s.section, s.cells);
    }
    // Works on a copy of ctx, because the form-level step moves the section of the context it is
    // given to "00", while ctx is used again to read the journal.
    FormLevelRun run() {
        const FormLevelMember* m = find_form_level_member("83rik ");
        EXPECT_NE(m, nullptr);
        Context c = ctx;
        return run_form_level(db, c, *m, check::Texts::All);  // the texts of the formulas that hold too
    }
    std::string m(const std::string& raz, int n) { return test::message_of(db, "83rik ", raz, n); }
    // The message as the protocol holds it, cut at its 254 characters.
    std::string listed(const std::string& raz, int n) { return cut_chars(m(raz, n), 254); }
};

// Finds an outcome by formula number, not by position, and gives nullptr when the run has none
// with that number. The pointer leads into r.formulas, so r must outlive it.
const check::Outcome* outcome(const FormLevelRun& r, int n) {
    for (const auto& o : r.formulas)
        if (o.number == n) return &o;
    return nullptr;
}

// Each case stores a few cells and reads one formula's outcome: the cells
// named in a case are the ones the formula of that number must read, and the
// ones marked "not read" must not change it.
TEST_F(Rik83FormLevel, FormulasReadTheirCells) {
    struct Case {
        const char* name;
        std::vector<Stored> sections;
        int number;
        bool passed;
        std::string text;
    };
    // Right side of a ten-section sum when none of those sections holds a figure for it: ten terms
    // and their total.
    const std::string ten_zeros = "0+0+0+0+0+0+0+0+0+0=0";
    static const char* const figures[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Section 01 gets 54 while sections 02 to 11 get 1 to 10 (s = 2 takes figures[0], s = 11 takes
    // figures[9]). The sum is 55, so formula 17 misses by one, and the ten different terms show in
    // the text that each section is read once and in order.
    std::vector<Stored> one_to_ten{{1, {{1, 3, "54"}}}};
    for (int s = 2; s <= 11; ++s) one_to_ten.push_back({s, {{1, 3, figures[s - 2]}}});
    const std::vector<Case> cases{
        {"1: s01 r1 c03 >= s23 r1 c03, equal", {{1, {{1, 3, "5"}}}, {23, {{1, 3, "5"}}}}, 1, true, "5>=5"},
        {"4: s01 r1 c03 >= s23 r1 c06", {{1, {{1, 3, "2"}}}, {23, {{1, 6, "3"}}}}, 4, false, "2>=3"},
        {"5: s12 r1 c03 >= s23 r1 c07", {{12, {{1, 3, "1"}}}, {23, {{1, 7, "2"}}}}, 5, false, "1>=2"},
        {"8: s12 r1 c03 >= s23 r1 c10", {{23, {{1, 10, "2"}, {1, 3, "9"}}}}, 8, false, "0>=2"},
        {"9: s01 r1 c13 >= s24 r1 c03", {{1, {{1, 13, "1"}, {1, 3, "9"}}}, {24, {{1, 3, "4"}}}}, 9, false, "1>=4"},
        {"16: s12 r1 c13 >= s24 r1 c10", {{24, {{1, 10, "4"}}}}, 16, false, "0>=4"},
        {"a value of 12.5 is tested as such and written 13", {{1, {{1, 3, "12.5"}}}, {23, {{1, 3, "12.6"}}}}, 1,
         false, "13>=13"},
        {"17: row 1 of section 01 is the sum of the ten sections", one_to_ten, 17, false,
         "54=1+2+3+4+5+6+7+8+9+10=55"},
        {"17: section 01 alone", {{1, {{1, 3, "5"}}}}, 17, false, "5=" + ten_zeros},
        {"44: row 1 in c30", {{1, {{1, 30, "1"}}}}, 44, false, "1=" + ten_zeros},
        {"45: row 2 in c03", {{1, {{2, 3, "1"}}}}, 45, false, "1=" + ten_zeros},
        {"73: row 7 of 01 takes row 3 of every section",
         {{1, {{7, 3, "10"}}}, {2, {{3, 3, "1"}, {7, 3, "9"}}}, {3, {{3, 3, "1"}}}, {4, {{3, 3, "1"}}},
          {5, {{3, 3, "1"}}}, {6, {{3, 3, "1"}}}, {7, {{3, 3, "1"}}}, {8, {{3, 3, "1"}}}, {9, {{3, 3, "1"}}},
          {10, {{3, 3, "1"}}}, {11, {{3, 3, "1"}}}},
         73, true, "10=1+1+1+1+1+1+1+1+1+1=10"},
        {"101: row 38 of 01 takes row 6 of 02-04 and row 5 of the others",
         {{1, {{38, 3, "6"}}}, {3, {{6, 3, "1"}, {5, 3, "9"}}}, {6, {{5, 3, "2"}, {6, 3, "9"}}},
          {7, {{5, 3, "3"}, {6, 3, "9"}}}},
         101, true, "6=0+1+0+0+2+3+0+0+0+0=6"},
        {"129: row 40 of 01 takes row 8 of 02-04, row 7 of 07 and row 6 of the others",
         {{1, {{40, 3, "6"}}}, {4, {{8, 3, "1"}, {6, 3, "9"}}}, {7, {{7, 3, "2"}, {6, 3, "9"}}},
          {11, {{6, 3, "3"}, {7, 3, "9"}}}},
         129, true, "6=0+0+1+0+0+2+0+0+0+3=6"},
        {"156: row 40 of 01 in c30", {{1, {{40, 30, "1"}}}}, 156, false, "1=" + ten_zeros},
        {"157: row 1 of 12 is the sum of 13-22", {{12, {{1, 3, "3"}}}, {13, {{1, 3, "1"}}}, {22, {{1, 3, "1"}}}}, 157,
         false, "3=1+0+0+0+0+0+0+0+0+1=2"},
        {"296: row 40 of 12 takes row 7 of 18",
         {{12, {{40, 30, "2"}}}, {18, {{7, 30, "2"}}}, {7, {{7, 30, "5"}}}, {1, {{40, 30, "5"}}}}, 296, true,
         "2=0+0+0+0+0+2+0+0+0+0=2"},
        {"297: row 8 of 01 takes row 4 of 02-11", {{1, {{8, 3, "2"}}}, {2, {{4, 3, "1"}}}, {11, {{4, 3, "1"}}}}, 297,
         true, "2=1+0+0+0+0+0+0+0+0+1=2"},
        {"324: row 8 of 01 in c30", {{1, {{8, 30, "1"}}}}, 324, false, "1=" + ten_zeros},
        {"325: row 8 of 12 against row 4 of 13", {{13, {{4, 3, "4"}}}, {2, {{4, 3, "4"}}}}, 325, false,
         "0=4+0+0+0+0+0+0+0+0+0=4"},
        {"352: row 8 of 12 in c30 takes row 4 of 22", {{12, {{8, 30, "1"}}}, {22, {{4, 30, "1"}}}}, 352, true,
         "1=0+0+0+0+0+0+0+0+0+1=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Figures of the previous case must go, or sections this case does not store would still
        // hold them. Formula 8 expects 0>=2 with no section 12 stored; the 1 left there by the
        // case for formula 5 would turn it into 1>=2.
        db.exec("DELETE FROM allforms");
        store(c.sections);
        FormLevelRun r = run();
        ASSERT_TRUE(r.status.ok()) << r.status.message();
        const check::Outcome* o = outcome(r, c.number);
        // Stops the test on a missing number, since the next lines dereference the pointer.
        ASSERT_NE(o, nullptr);
        // Result and text are both compared because neither implies the other: 12.5 against 12.6
        // fails, yet both sides are written as 13 and the text reads 13>=13.
        EXPECT_EQ(o->passed, c.passed);
        EXPECT_EQ(o->values_text, c.text);
    }
}

// Numbers 1–352 once each, in order, each with its message under section "00".
TEST_F(Rik83FormLevel, NumbersAndMessages) {
    // An empty document is enough here, as r.formulas reports a formula whether it holds or fails.
    FormLevelRun r = run();
    ASSERT_TRUE(r.status.ok()) << r.status.message();
    std::vector<int> got, expected;
    for (const auto& o : r.formulas) got.push_back(o.number);
    for (int n = 1; n <= 352; ++n) expected.push_back(n);
    EXPECT_EQ(got, expected);
    // Sorted to match the ascending expected list. A number worded twice would come up twice and
    // break the comparison, just as a gap would.
    auto st = db.prepare("SELECT num_of_formula FROM correct WHERE code_of_form = '83rik ' AND razdel = '00' "
                         "ORDER BY num_of_formula");
    std::vector<int> worded;
    while (st.step()) worded.push_back(static_cast<int>(st.integer(0)));
    EXPECT_EQ(worded, expected);
    // Messages use printed section numbers, not stored ones: stored section 01 appears as 1.1, 12
    // as 2.1, 13 as 2.2, 22 as 2.11 and 23 as 3.
    EXPECT_EQ(m("00", 1), "Межраздельный контроль: разд. 1.1 стр. 1 гр. 3 >= разд. 3 стр. 1 гр. 3");
    // rfind from position 0 can match only at the very start, so this tests a prefix and leaves
    // the remaining terms of the sum unchecked.
    EXPECT_EQ(m("00", 157).rfind("Межраздельный контроль: разд. 2.1 стр. 1 гр. 3 = разд. 2.2 стр. 1 гр. 3 + ", 0), 0u)
        << m("00", 157);
    EXPECT_TRUE(m("00", 352).ends_with("+ разд. 2.11 стр. 4 гр. 30")) << m("00", 352);
}

// Nothing stored: every relation holds between zeros; the member records
// section "00" as passed and leaves the no-error row.
TEST_F(Rik83FormLevel, NothingStored) {
    FormLevelRun r = run();
    ASSERT_TRUE(r.status.ok()) << r.status.message();
    EXPECT_TRUE(r.correction_ok);
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});
}

// A whole document of place 2, every section stored: the protocol holds the
// planted faults of the sections and of section "00", the no-error rows of
// the clean sections, and nothing else; closed cells fail nothing.
TEST_F(Rik83FormLevel, AWholeDocumentCheckedWithoutWindows) {
    const FormInfo* form = find_form("83rik ");
    ASSERT_EQ(form->sections.size(), 24u);
    // Only stored sections are checked and journalled, so all 24 are first stored without figures
    // of their own; the calls below then fill in some of them.
    for (int s = 1; s <= 24; ++s) store_section(db, ctx, s);
    store_section(db, ctx, 1, {{42, 3, "1"}, {45, 30, "9"}});                // (42,1) above (41,1); closed (45,28)
    // One cell, two faults: the 2 breaks formula 98 inside section 02 (0>=2) and also enters the
    // sum of form-level formula 298, whose left side in section 01 is 0.
    store_section(db, ctx, 2, {{4, 4, "2"}});                                 // row 4 above row 3, and s01 r8
    store_section(db, ctx, 3, {{9, 3, "10"}, {10, 3, "4"}, {11, 3, "5"}, {10, 12, "7"}});  // closed (10,10)
    store_section(db, ctx, 7, {{8, 3, "6"}, {9, 3, "2"}, {10, 3, "3"}});
    store_section(db, ctx, 12, {{46, 3, "1"}, {45, 7, "9"}});                 // (46,1) above (2,1); closed (45,5)
    store_section(db, ctx, 18, {{9, 7, "9"}});                                // closed (9,5)
    store_section(db, ctx, 20, {{7, 3, "6"}, {8, 3, "2"}, {9, 3, "3"}});
    store_section(db, ctx, 23, {{1, 3, "5"}});                                // section 3 above 1.1

    Context doc = ctx;
    ControlRun run = Correction_all(db, doc, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(run.form_level);
    EXPECT_EQ(run.sections.size(), 24u);
    // The caller's section must still be "01" after a control that has gone through "00" and 24
    // sections.
    EXPECT_EQ(doc.current_raz, "01");

    // The order of the fields is message, values text, section, whereas PrintTo writes the section
    // first.
    auto clean = [](const std::string& raz) { return ControlRow{"По всем формулам коррекции", "Ошибок нет", raz}; };
    // Form-level rows head the protocol, then the sections follow by number. Formula 298 goes
    // through listed() because its message names eleven cells and is too long for the protocol;
    // the other messages fit whole.
    std::vector<ControlRow> expected{
        {m("00", 1), "0>=5", "00"},
        {listed("00", 298), "0=2+0+0+0+0+0+0+0+0+0=2", "00"},
        {m("01", 398), "0>=1", "01"},
        {m("02", 98), "0>=2", "02"},
        {m("03", 57), "10=4+5=9", "03"},
    };
    for (const char* raz : {"04", "05", "06"}) expected.push_back(clean(raz));
    expected.push_back({m("07", 57), "6=2+3=5", "07"});
    for (const char* raz : {"08", "09", "10", "11"}) expected.push_back(clean(raz));
    expected.push_back({m("12", 682), "0>=1", "12"});
    for (const char* raz : {"13", "14", "15", "16", "17", "18", "19"}) expected.push_back(clean(raz));
    expected.push_back({m("20", 29), "6=2+3=5", "20"});
    for (const char* raz : {"21", "22", "23", "24"}) expected.push_back(clean(raz));
    EXPECT_EQ(run.cRep_of_cor, expected);

    std::vector<std::string> journal;
    // Index 0 stands for the form-level record, which comes ahead of the sections in the journal.
    for (int s = 0; s <= 24; ++s) {
        std::string raz = s == 0 ? "00" : Get_razdel_str(s);
        bool failed = raz == "00" || raz == "01" || raz == "02" || raz == "03" || raz == "07" || raz == "12" ||
                      raz == "20";
        journal.push_back(raz + (failed ? ":failed" : ":ok"));
    }
    EXPECT_EQ(test::journal_of(db, ctx), journal);
}

// The batch run writes the protocol of the same control, "00" first.
TEST_F(Rik83FormLevel, TheBatchRunWritesTheProtocolFile) {
    store_section(db, ctx, 1, {{42, 3, "1"}});
    store_section(db, ctx, 24, {{1, 4, "3"}});  // s01 r1 c13 >= s24 r1 c04
    const std::filesystem::path out = dir / "work";
    std::filesystem::create_directory(out);
    Context doc = ctx;
    // The run mode is derived from this status, not named directly as in the interactive runs.
    doc.current_status = 1;
    ControlRun run = Correction_all(db, doc, control_run_mode(doc.current_status, 9), out);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(run.file, out / "83rik_001.txt");
    // Binary mode keeps the bytes as written. The expected text mixes \r\n with a lone \n, and a
    // text-mode read on Windows would blur the two.
    std::ifstream in(run.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Three blocks, for "00", "01" and "24". Each holds the message and the values text on lines
    // indented by two blanks, then a blank-only line ended by a lone \n. The section number is not
    // written, so the clean section 24 shows only its no-error wording.
    EXPECT_EQ(text.str(), "\r\n  " + m("00", 10) + "\r\n  0>=3\r\n  \n" + "\r\n  " + m("01", 398) +
                              "\r\n  0>=1\r\n  \n" + "\r\n  По всем формулам коррекции\r\n  Ошибок нет\r\n  \n");
}

}  // namespace
}  // namespace tesk
