// The form-level checks: which cells each numbered formula reads, the frame around them, the dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using test::Cell;

// One section to store. The cells listed are the nonzero ones; the rest of the section is written
// as zeros.
struct Stored {
    int section;
    std::vector<Cell> cells;
};

// Gives a test its own folder and database, and the steps the tests share: make a context, store
// whole sections under it, run the member of its form.
class FormLevel : public ::testing::Test {
protected:
    // Declared before the database so that the folder exists when the database is opened and is
    // removed only after the database has been closed.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // Region, subregion and place are fixed, so two documents made here differ by form alone and
    // two of the same form are the same document. The section starts as "01", which lets a test
    // see whether a run changed it.
    Context document(const std::string& form) { return test::context("001", "001001", form, "1", "01"); }
    // Writes whole sections, so storing a section again replaces its earlier cells instead of
    // adding to them. The form must be in the catalog and the section number within its list,
    // counted from 1.
    void store(const Context& ctx, const std::vector<Stored>& sections) {
        for (const Stored& s : sections) {
            // Works on a copy because the section code changes with each pass; the caller's
            // context keeps its own.
            Context c = ctx;
            const FormInfo* form = find_form(c.current_form);
            const SectionSize& size = form->sections[static_cast<std::size_t>(s.section - 1)];
            Grid g(size.rows, size.cols);
            for (const Cell& x : s.cells) {
                // Field numbers begin at 3 for the first figure column while the grid counts from
                // 1, hence the shift by 2: c03 is grid column 1. The bounds are tested before the
                // cell is written, so a mistyped cell is reported with its place.
                ASSERT_TRUE(g.contains(x.row, x.field - 2)) << s.section << " r" << x.row << " c" << x.field;
                g.at(x.row, x.field - 2) = *Figure::parse(x.value);
            }
            c.current_raz = Get_razdel_str(s.section);
            ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
        }
    }
    // Takes the context by reference because a run may set its section to "00", and tests look at
    // that afterwards. The form must have a member.
    FormLevelRun run(Context& ctx) {
        const FormLevelMember* m = find_form_level_member(ctx.current_form);
        EXPECT_NE(m, nullptr) << ctx.current_form;
        return run_form_level(db, ctx, *m, check::Texts::All);  // the texts of the formulas that hold too
    }
};

// Returns null when no formula of that number was evaluated, which differs from one that failed.
// The pointer leads into the run's own list, so the run must outlive it.
const check::Outcome* outcome(const FormLevelRun& r, int n) {
    for (const auto& o : r.formulas)
        if (o.number == n) return &o;
    return nullptr;
}

// Each case stores a few cells and reads one formula's outcome: the cells
// named in a case are the ones the formula of that number must read.
TEST_F(FormLevel, FormulasReadTheirCells) {
    struct Case {
        const char* name;
        const char* form;
        std::vector<Stored> sections;
        int number;
        bool passed;
        std::string text;
    };
    // Labels in the text of formula 60, which holds when both sums are zero or both are positive:
    // 3 with 1 passes, 3 with 0 and 0 with 5 fail.
    const std::string twelfth = "Раздел 3 сумма строк (08+09) 12 класс = ";
    const std::string twelfth_4 = "  Раздел 4 12 класс = ";
    // For 76-РИК, numbers 61 to 336 go over rows and then c03 to c08, six numbers to a row: s03
    // r12 c08 is 61 + 11·6 + 5 = 132. Section 15 has its equalities for rows 13 and 14 numbered
    // last, so rows 15 to 17 take 205 to 222 and rows 13 and 14 take 223 to 234. The two cases of
    // formula 13 share the text "13=13" with opposite results, because 12.5 is rounded for the
    // text but compared unrounded.
    const std::vector<Case> cases{
        // 76-РИК
        {"1: s06 r07 c03 >= s04 r01 c03", "76rik ", {{6, {{7, 3, "4"}}}, {4, {{1, 3, "5"}}}}, 1, false, "4>=5"},
        {"4: s06 r13 c03 >= s04 r02 c03", "76rik ", {{6, {{13, 3, "4"}}}, {4, {{2, 3, "5"}}}}, 4, false, "4>=5"},
        {"12: s06 r18 c11 >= s04 r04 c05", "76rik ", {{6, {{18, 11, "2"}}}, {4, {{4, 5, "3"}}}}, 12, false, "2>=3"},
        {"13 tested on hundredths, written whole", "76rik ", {{6, {{18, 4, "12.5"}}}, {7, {{20, 3, "13"}}}}, 13, false,
         "13=13"},
        {"13 equal halves pass", "76rik ", {{6, {{18, 4, "12.5"}}}, {7, {{20, 3, "12.5"}}}}, 13, true, "13=13"},
        {"22: s06 r18 c12 = rows 2, 3, 11, 12 of s02 c05", "76rik ",
         {{6, {{18, 12, "9"}}}, {2, {{2, 5, "1"}, {3, 5, "2"}, {11, 5, "3"}, {12, 5, "4"}}}}, 22, false,
         "9=1+2+3+4=10"},
        {"24 holds: 9<=4+6=10", "76rik ", {{11, {{1, 3, "9"}}}, {1, {{1, 5, "4"}, {1, 8, "6"}}}}, 24, true,
         "9<=4+6=10"},
        {"24 fails", "76rik ", {{11, {{1, 3, "11"}}}, {1, {{1, 5, "4"}, {1, 8, "6"}}}}, 24, false, "11<=4+6=10"},
        {"27: s06 r18 c13 = s03 r01 c05", "76rik ", {{6, {{18, 13, "1"}}}, {3, {{1, 5, "2"}}}}, 27, false, "1=2"},
        {"41: s13 r04 c05 <= s01 r01 c05 + c08", "76rik ", {{13, {{4, 5, "3"}}}, {1, {{1, 5, "1"}, {1, 8, "1"}}}}, 41,
         false, "3<=1+1=2"},
        {"44: s17 r01 c03 <= s02 r24 c03", "76rik ", {{17, {{1, 3, "3"}}}, {2, {{24, 3, "2"}}}}, 44, false, "3<=2"},
        {"59: s17 r08 c05 <= s02 r31 c03", "76rik ", {{17, {{8, 5, "3"}}}, {2, {{31, 3, "2"}}}}, 59, false, "3<=2"},
        {"60 both positive", "76rik ", {{5, {{8, 5, "2"}, {9, 5, "1"}}}, {6, {{16, 12, "1"}}}}, 60, true,
         twelfth + "3" + twelfth_4 + "1"},
        {"60 section 3 alone", "76rik ", {{5, {{8, 5, "2"}, {9, 5, "1"}}}}, 60, false,
         twelfth + "3" + twelfth_4 + "0"},
        {"60 section 4 alone", "76rik ", {{6, {{16, 12, "5"}}}}, 60, false, twelfth + "0" + twelfth_4 + "5"},
        {"60 both zero", "76rik ", {}, 60, true, twelfth + "0" + twelfth_4 + "0"},
        {"61: s03 r01 c03 <= s02 r01 c03", "76rik ", {{3, {{1, 3, "3"}}}, {2, {{1, 3, "2"}}}}, 61, false, "3<=2"},
        {"132: s03 r12 c08 <= s02 r12 c08", "76rik ", {{3, {{12, 8, "8"}}}, {2, {{12, 8, "7"}}}}, 132, false, "8<=7"},
        {"133: s15 r01 c03 <= s02 r01 c03", "76rik ", {{15, {{1, 3, "5"}}}, {2, {{1, 3, "4"}}}}, 133, false, "5<=4"},
        {"199: s15 r12 c03", "76rik ", {{15, {{12, 3, "5"}}}, {2, {{12, 3, "4"}}}}, 199, false, "5<=4"},
        {"205: s15 r15 c03", "76rik ", {{15, {{15, 3, "5"}}}, {2, {{15, 3, "4"}}}}, 205, false, "5<=4"},
        {"222: s15 r17 c08", "76rik ", {{15, {{17, 8, "5"}}}, {2, {{17, 8, "4"}}}}, 222, false, "5<=4"},
        {"223: s15 r13 c03 = s02 r13 c03", "76rik ", {{15, {{13, 3, "3"}}}, {2, {{13, 3, "4"}}}}, 223, false, "3=4"},
        {"234: s15 r14 c08 = s02 r14 c08", "76rik ", {{15, {{14, 8, "3"}}}, {2, {{14, 8, "4"}}}}, 234, false, "3=4"},
        {"235: s16 r01 c03 <= s02 r01 c03", "76rik ", {{16, {{1, 3, "5"}}}, {2, {{1, 3, "4"}}}}, 235, false, "5<=4"},
        {"336: s16 r17 c08 <= s02 r17 c08", "76rik ", {{16, {{17, 8, "5"}}}, {2, {{17, 8, "4"}}}}, 336, false,
         "5<=4"},
        {"337: s14 r01 c03 = s01 r01 c05 + s01 r01 c08", "76rik ", {{14, {{1, 3, "9"}}}, {1, {{1, 5, "4"}, {1, 8, "6"}}}},
         337, false, "9=4+6=10"},
        {"352: s14 r16 c03", "76rik ", {{14, {{16, 3, "9"}}}, {1, {{16, 5, "4"}, {16, 8, "6"}}}}, 352, false,
         "9=4+6=10"},
        {"353: s14 r01 c04 = s01 r01 c04 + s01 r01 c07", "76rik ", {{14, {{1, 4, "7"}}}, {1, {{1, 4, "4"}, {1, 7, "3"}}}},
         353, true, "7=4+3=7"},
        {"368: s14 r16 c04 = s01 r16 c04 + s01 r16 c07", "76rik ",
         {{14, {{16, 4, "9"}}}, {1, {{16, 4, "4"}, {16, 7, "6"}}}}, 368, false, "9=4+6=10"},
        {"76rii reads its own document", "76rii ", {{14, {{16, 4, "9"}}}}, 368, false, "9=0+0=0"},
        // СВ-1
        {"sv1 1: section 02 absent", "sv_1  ", {{1, {{18, 4, "5"}}}}, 1, false, "5=0+0+0=0"},
        {"sv1 5", "sv_1  ", {{6, {{3, 3, "5"}}}, {4, {{4, 3, "1"}, {5, 3, "2"}}}}, 5, false, "5=1+2=3"},
        {"sv1 8: four values joined", "sv_1  ",
         {{1, {{18, 4, "9"}}}, {3, {{8, 8, "9"}}}, {5, {{1, 3, "9"}}}, {6, {{1, 3, "8"}}}}, 8, false, "9=9=9=8"},
        {"sv1 9: 12.5 written 13", "sv_1  ", {{1, {{14, 3, "12.5"}}}, {8, {{1, 3, "12"}}}}, 9, false, "13=12"},
        {"sv1 12: s12 r3 c03 = s11 r1 c14", "sv_1  ", {{12, {{3, 3, "1"}}}, {11, {{1, 14, "2"}}}}, 12, false, "1=2"},
        // ПТ-11
        {"pt11 1 equal", "pt11s ", {{1, {{1, 18, "5"}}}, {4, {{1, 3, "5"}}}}, 1, true, "5>=5"},
        {"pt11 2", "pt11s ", {{1, {{1, 18, "5"}}}, {4, {{5, 3, "6"}}}}, 2, false, "5>=6"},
        {"pt11 3", "pt11s ", {{2, {{4, 4, "120"}}}}, 3, false, "120 - площадь, число зданий - 0"},
        // Д-11
        {"d11 1", "d11   ", {{1, {{1, 5, "25"}}}}, 1, false, "Количество обучающихся = 25 / база для подготовки = 0"},
        {"d11 1 both zero", "d11   ", {}, 1, true, "Количество обучающихся = 0 / база для подготовки = 0"},
        {"d11 6: s01 r1 c14 & s03 r3 c05", "d11   ", {{1, {{1, 14, "4"}}}, {3, {{3, 5, "2"}}}}, 6, true,
         "Количество обучающихся = 4 / база для подготовки = 2"},
        {"d11 7 sections 03 and 04 absent", "d11   ", {}, 7, true,
         "Раздел 3 сумма строк (01+02+03+04) = 0  Раздел 4 сумма граф (03+06) = 0"},
        {"d11 7", "d11   ", {{3, {{1, 3, "1"}, {4, 3, "2"}}}}, 7, false,
         "Раздел 3 сумма строк (01+02+03+04) = 3  Раздел 4 сумма граф (03+06) = 0"},
        // ПТ-2
        {"pt2 1", "pt2sv ", {{3, {{1, 3, "4"}}}}, 1, false, "0 кол-во зданий общежитий/общее число общежитий 4"},
        {"pt2 2", "pt2sv ",
         {{5, {{6, 3, "10"}}}, {6, {{23, 3, "2"}, {24, 3, "1"}, {1, 4, "6"}, {18, 4, "4"}}}}, 2, false,
         "10+2-1=11=6+4=10"},
        {"pt2 3", "pt2sv ", {{6, {{2, 3, "3"}, {2, 4, "4"}}}, {7, {{1, 3, "5"}, {1, 4, "6"}}}}, 3, false,
         "3+4=7>=5+6=11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases of one form share one document, so sections left from the case before would be
        // read in place of the expected zeros.
        db.exec("DELETE FROM allforms");
        Context ctx = document(c.form);
        store(ctx, c.sections);
        FormLevelRun r = run(ctx);
        ASSERT_TRUE(r.status.ok()) << r.status.message();
        const check::Outcome* o = outcome(r, c.number);
        // Stops here when the number was not evaluated, since the next lines read through the
        // pointer.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->passed, c.passed);
        // Texts of passing formulas can be compared as well because the fixture runs with
        // Texts::All; "9<=4+6=10" is such a case.
        EXPECT_EQ(o->values_text, c.text);
    }
}

// The members number their formulas as the forms do: every number once, in order.
TEST_F(FormLevel, NumbersRunWithoutGaps) {
    // The count is the highest number, not the number of formulas: СВ-1 ends at 12 but skips 4 and
    // so has eleven. A count of 0 expects an empty list.
    struct Case { const char* form; int count; std::vector<int> missing; } cases[] = {
        {"76rik ", 368, {}}, {"76rii ", 368, {}}, {"sv_1  ", 12, {4}}, {"pt11s ", 3, {}},
        {"d11   ", 7, {}},   {"pt2sv ", 3, {}},   {"nd1   ", 0, {}},  {"kdn1  ", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Context ctx = document(c.form);
        // The document is empty, so this also shows that formulas are evaluated when none of their
        // sections is stored.
        FormLevelRun r = run(ctx);
        std::vector<int> expected;
        for (int n = 1; n <= c.count; ++n)
            if (std::find(c.missing.begin(), c.missing.end(), n) == c.missing.end()) expected.push_back(n);
        std::vector<int> got;
        for (const auto& o : r.formulas) got.push_back(o.number);
        // Comparing whole lists catches a doubled or misplaced number as well as a lost one.
        EXPECT_EQ(got, expected);
        // The default database words a message for every number, under section "00".
        EXPECT_EQ(test::worded_numbers(db, c.form), expected);
    }
    // The wording uses other section numbers than the store does: stored section 6 is "разд. 4"
    // here and stored section 4 is "разд. 2".
    EXPECT_EQ(test::message_of(db, "76rik ", "00", 1),
              "Межраздельный контроль: разд. 4 стр. 7 гр. 3 >= разд. 2 стр. 1 гр. 3");
    EXPECT_EQ(test::message_of(db, "76rik ", "00", 61),
              "Межраздельный контроль: разд. 1.3 стр. 1 гр. 3 <= разд. 1.2 стр. 1 гр. 3");
}

// The frame: messages looked up under form + "00" + number, the protocol
// rows in formula order, the journal of section "00", the no-error row.
TEST_F(FormLevel, TheFrameListsFailuresThatHaveMessages) {
    Context ctx = document("sv_1  ");
    // The figures are chosen to agree: 9 = 2+3+4 across sections 01 and 02, the four 9s satisfy
    // formula 8, and the 3s match between sections 01 and 08.
    store(ctx, {{1, {{18, 4, "9"}, {14, 3, "3"}}},
                {2, {{1, 3, "2"}, {2, 3, "3"}, {3, 3, "4"}}},
                {3, {{8, 8, "9"}}},
                {5, {{1, 3, "9"}}},
                {6, {{1, 3, "9"}}},
                {8, {{1, 3, "3"}}},
                {9, {{1, 3, "3"}}}});
    FormLevelRun clean = run(ctx);
    EXPECT_EQ(ctx.current_raz, "00");
    EXPECT_TRUE(clean.correction_ok);
    // A clean run still lists one row, the one saying that there are no errors, so an empty list
    // does not stand for success in this form.
    ASSERT_EQ(clean.cRep_of_cor.size(), 1u);
    EXPECT_EQ(clean.cRep_of_cor[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(clean.cRep_of_cor[0].cis, "Ошибок нет");
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});

    // Formulas 5 and 6 fail; number 4 has a message row but no formula.
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('sv_1  ', '00', 4, 'четыре')");
    // A text set here shows that the protocol row is taken from the table at run time.
    test::set_message(db, "sv_1  ", "00", 5, "Раздел 6 строка 3");
    // Row 3 gives formula 5 as 2=0+0=0 and row 2 gives formula 6 as 1=0. The 9 in row 1 has to be
    // repeated because the section is replaced whole; without it formula 8 would fail too.
    store(ctx, {{6, {{1, 3, "9"}, {3, 3, "2"}, {2, 3, "1"}}}});
    FormLevelRun failed = run(ctx);
    EXPECT_FALSE(failed.correction_ok);
    // Two rows for two failures: the message inserted for number 4 adds none, since rows come from
    // failed formulas and not from the messages present.
    ASSERT_EQ(failed.cRep_of_cor.size(), 2u);
    EXPECT_EQ(failed.cRep_of_cor[0].cmust, "Раздел 6 строка 3");
    EXPECT_EQ(failed.cRep_of_cor[0].cis, "2=0+0=0");
    EXPECT_EQ(failed.cRep_of_cor[1].cmust, test::message_of(db, "sv_1  ", "00", 6));
    EXPECT_EQ(failed.cRep_of_cor[1].cis, "1=0");
    // One row after two runs of the same document: the new result takes the place of the earlier
    // "00:ok".
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:failed"});

    // A failure without a message row is counted and not listed.
    db.exec("DELETE FROM correct WHERE code_of_form = 'sv_1  ' AND razdel = '00' AND num_of_formula IN (5, 6)");
    FormLevelRun unlisted = run(ctx);
    // The result and the list are separate: with both messages gone the list is empty, without
    // even the no-error row, yet the run and the journal still say failed. Judge a run by
    // correction_ok, not by its list.
    EXPECT_FALSE(unlisted.correction_ok);
    EXPECT_TRUE(unlisted.cRep_of_cor.empty());
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:failed"});
}

// A form-level values text writes every figure whole, however many digits
// it has; the section editors keep their exponent form beyond ten characters.
TEST_F(FormLevel, LongFiguresAreWrittenInWholeDigits) {
    Context ctx = document("d4    ");
    // The first figure enters formula 577 with a minus, giving 0 - 1000000000 on the left, and the
    // second stands on the right of formula 1. Both are too long for the ten characters allowed
    // outside a form-level run.
    store(ctx, {{1, {{6, 4, "1000000000"}}}, {3, {{1, 3, "20000000000"}}}});
    test::set_message(db, "d4    ", "00", 1, "один");
    FormLevelRun r = run(ctx);
    EXPECT_EQ(outcome(r, 1)->values_text, "0>=20000000000");
    // s01 r01 c04 - s01 r06 c04 >= s03 r01 c04 - s03 r02 c04
    EXPECT_EQ(outcome(r, 577)->values_text, "-1000000000>=0");
    // Guards the reads of the first row below. Formula 1 fails and has a message, so it comes
    // first in the list.
    ASSERT_FALSE(r.cRep_of_cor.empty());
    EXPECT_EQ(r.cRep_of_cor[0].cmust, "один");
    EXPECT_EQ(r.cRep_of_cor[0].cis, "0>=20000000000");
    // The same figures outside a form-level run.
    EXPECT_EQ(check::value_text(Figure::from_whole(20000000000)), "2.0000E+10");
    // The sign counts towards the length: ten digits and a minus make eleven characters, so the
    // exponent form is used.
    EXPECT_EQ(check::value_text(Figure::from_whole(-1000000000)), "-1.0000E+09");
    {
        // Whole digits are in force while this object lives. The inner braces end its life, and
        // the next check outside them gets the exponent form again.
        check::WholeDigits whole;
        EXPECT_EQ(check::value_text(Figure::from_whole(-1000000000)), "-1000000000");
    }
    // Also shows the rounding to five significant digits: 1.2345678901 becomes 1.2346.
    EXPECT_EQ(check::value_text(Figure::from_whole(12345678901)), "1.2346E+10");
}

TEST_F(FormLevel, TextsAreCutAtTheMemberWidth) {
    Context ctx = document("pt11s ");
    // The message is longer than the width of 100 that this member allows, so the listed text must
    // lose its last 20 characters.
    test::set_message(db, "pt11s ", "00", 3, std::string(120, 'x'));
    // An area of 120 with no buildings makes formula 3 fail; a message is listed only for a failed
    // formula.
    store(ctx, {{2, {{4, 4, "120"}}}});
    FormLevelRun r = run(ctx);
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust, std::string(100, 'x'));
}

TEST_F(FormLevel, MembersWithoutFormulas) {
    for (const char* form : {"nd1   ", "nd2   ", "kdn1  "}) {
        SCOPED_TRACE(form);
        Context ctx = document(form);
        // Starts from a section other than "00", so that the check after the run proves the run
        // itself set it.
        ctx.current_raz = "03";
        FormLevelRun r = run(ctx);
        EXPECT_EQ(ctx.current_raz, "00");
        ASSERT_EQ(r.cRep_of_cor.size(), 1u);
        EXPECT_EQ(r.cRep_of_cor[0].cis, "Ошибок нет");
        EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});
    }
    // Vocational forms 3 and 5 keep their section, record nothing and list nothing.
    for (const char* form : {"pt3sv ", "pt5sv "}) {
        SCOPED_TRACE(form);
        Context ctx = document(form);
        // These two members succeed with an empty list, unlike the three above, which add the
        // no-error row and a journal entry.
        FormLevelRun r = run(ctx);
        EXPECT_EQ(ctx.current_raz, "01");
        EXPECT_TRUE(r.correction_ok);
        EXPECT_TRUE(r.cRep_of_cor.empty());
        EXPECT_TRUE(test::journal_of(db, ctx).empty());
    }
}

TEST_F(FormLevel, BoardingSchoolsAreCheckedOnTheirOwnRows) {
    Context rik = document("76rik ");
    store(rik, {{3, {{1, 3, "5"}}}});  // formula 61 fails for 76-РИК
    Context rii = document("76rii ");
    // Both documents share region, subregion and place, so the form code alone keeps them apart.
    // Formula 61 compares s03 r01 c03 with s02 r01 c03 and has to find 0 and 5 here.
    store(rii, {{2, {{1, 3, "5"}, {1, 5, "5"}}}});
    FormLevelRun r = run(rii);
    EXPECT_TRUE(r.correction_ok);
    // The text is what tells the documents apart: had the 5 stored for 76-РИК been read, the
    // formula would still hold, but as 5<=5.
    EXPECT_EQ(outcome(r, 61)->values_text, "0<=5");
    EXPECT_EQ(test::journal_of(db, rii), std::vector<std::string>{"00:ok"});
    // The 76-РИК document was stored but never run, so a row here could only come from the other
    // form's run.
    EXPECT_TRUE(test::journal_of(db, rik).empty());
}

// Needs no fixture, as finding a member by form code touches no database.
TEST(FormLevelDispatch, FormCodesFindTheirMembers) {
    // The code "76rii" is given without its trailing space, so the lookup has to accept unpadded
    // codes too.
    struct Case { const char* form; const char* member; } cases[] = {
        {"76rik ", "correct_76rik"}, {"76rii", "correct_76rii"}, {"sv_1  ", "correct_sv_1"},
        {"pt11s ", "correct_pt11s"}, {"d11   ", "correct_d11"},  {"pt2sv ", "correct_pt2sv"},
        {"nd1   ", "correct_nd1"},   {"nd2   ", "correct_nd2"},  {"kdn1  ", "correct_kdn1"},
        {"pt3sv ", "correct_pt3sv"}, {"pt5sv ", "correct_pt5sv"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(find_form_level_member(c.form), nullptr) << c.form;
        EXPECT_EQ(member_name(c.form), c.member);
    }
    // A form listed as having no form-level step must still be in the catalog; this tells a
    // deliberate absence from a misspelt code.
    for (const std::string& form : forms_without_form_level()) {
        EXPECT_EQ(find_form_level_member(form), nullptr) << form;
        EXPECT_NE(find_form(form), nullptr) << form;
    }
    // "76rikf" begins like "76rik " yet has no member of its own.
    EXPECT_EQ(find_form_level_member("76rikf"), nullptr);
}

}  // namespace
}  // namespace tesk
