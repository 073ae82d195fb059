// The ОШ-5 document without its window: storing and loading its 168 rows, the language labels, the
// narrow cells of section 08, the yes/no cells of section 07 and their dependent cells, the check
// run over the whole document with its cross-section group and protocol, and the region's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/dependent_rules.h"
#include "support/primary_fixture.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Figures keep two decimals (from_hundredths(1250) is 12.50), so whole counts go through here:
// F(7) equals from_hundredths(700).
Figure F(long long whole) { return Figure::from_whole(whole); }

// The form's code is padded with two blanks to six characters, and the SQL below compares
// code_of_form with the same padded text.
const PrimaryEditor& osh5() { return *find_primary_editor("osh5  "); }

const std::vector<std::string> two = {"Русский", "Татарский"};

// Describes one institution. Region "001" and place "1" are fixed, so the sub-region and the unit
// code tell two institutions apart; the unit code starts with the code of its sub-region, as
// 001001 in 001001000001.
Context unit(const std::string& subreg, const std::string& code) {
    Context c = test::context("001", subreg, "osh5  ", "1", "01");
    c.current_teachunit = code;
    c.current_name_of_form = "Форма № Ош-5";
    c.current_name_of_subreg = "Первый район";
    c.current_name_of_teachunit = "Вечерняя школа";
    return c;
}

// GoogleTest builds a new fixture object for each TEST_F, so a change to c stays within its test.
// The counts over the whole performs table assume that no other document was stored there before
// the test began.
class Osh5Document : public test::PrimaryFixture {
protected:
    Osh5Document() : PrimaryFixture("osh5") {}
    Context c = unit("001001", "001001000001");
};

// ---------------------------------------------------------------- the document and its rows

TEST_F(Osh5Document, ANewDocumentStoresItsRowsWithEveryCellUnkeyedAtZero) {
    // One cell is keyed, in the last row of section 09, and the store must still write the rows of
    // all thirteen sections. An unkeyed cell and a hidden cell both come back as a zero figure.
    PrimaryDocument d(db, c, osh5(), EditMode::New, two);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(9, 46, 1, F(7)));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 168);
    // Rows of sections 1 to 13, found at index n - 1. They add up to the 168 counted above, with
    // 66 in section 07 and 46 in section 09.
    const int rows[] = {2, 2, 16, 14, 4, 9, 66, 3, 46, 1, 3, 1, 1};
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '" + Get_razdel_str(n) + "'"), rows[n - 1]) << n;
    // Keys are zero-padded text, four digits for a row and two for a section, so row 46 of section
    // 9 is found as '0046' and '09'.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE code_of_form = 'osh5  ' AND place = '1' AND "
                    "num_of_unit = '001001000001' AND num_of_row = '0046' AND razdel = '09'"),
              1);
    EXPECT_EQ(stored(c, 9, 46, 1), F(7));
    EXPECT_EQ(stored(c, 9, 46, 28), Figure());  // hidden
    EXPECT_EQ(stored(c, 12, 1, 1), Figure());   // the yes/no cell of a page that cannot be opened
    // Neither count can be negative, so a sum of zero means that both tables stayed empty: storing
    // a document leaves the two journals alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(Osh5Document, EveryFigureComesBackAndGoesOutUnchangedHiddenOnesToo) {
    // Cell (r, c) of section n holds 10000·n + 100·r + c, so a figure that lands in a wrong cell
    // gives itself away. Section n stands at index n - 1 of the vector.
    std::vector<Grid> doc = numbered();
    // A fraction, 12.50 in section 05, shows that the hundredths survive loading and storing as
    // well.
    doc[4].at(2, 3) = Figure::from_hundredths(1250);
    store(c, doc);
    PrimaryDocument d(db, c, osh5(), EditMode::Edit, two);
    ASSERT_TRUE(d.open().ok());
    expect_shown_and_stored_unchanged(d, osh5(), c, doc);
    // Column 28 of section 09 is hidden, yet its figure must pass through a load and a store:
    // 9·10000 + 46·100 + 28 = 94628.
    EXPECT_EQ(stored(c, 9, 46, 28), F(94628));
    EXPECT_EQ(stored(c, 3, 6, 5), F(30605));
    EXPECT_EQ(stored(c, 11, 2, 2), F(110202));
    EXPECT_EQ(stored(c, 13, 1, 2), F(130102));
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 168);
}

TEST_F(Osh5Document, RowsArePlacedByTheirCodes) {
    store(c, numbered());
    // Leaves a gap at row 2 and moves row 46 to number 50, beyond the 46 rows of the section.
    // Loading by position in the result would shift row 3 up into row 2.
    db.exec("DELETE FROM performs WHERE razdel = '09' AND num_of_row = '0002'");
    db.exec("UPDATE performs SET num_of_row = '0050' WHERE razdel = '09' AND num_of_row = '0046'");
    PrimaryDocument d(db, c, osh5(), EditMode::Edit, two);
    ASSERT_TRUE(d.open().ok());
    // The missing row reads as zero, row 3 keeps its own 90301, and the row numbered 50 is not
    // taken for row 46.
    EXPECT_EQ(d.figure(9, 2, 1), Figure());
    EXPECT_EQ(d.figure(9, 3, 1), F(90301));
    EXPECT_EQ(d.figure(9, 46, 1), Figure());
    ASSERT_TRUE(d.safe().ok());
    // The store fills the gaps, so rows 1 to 46 are complete again. Comparing numbers as text
    // works because they have a fixed width; row 0050 falls outside the condition, whatever became
    // of it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '09' AND num_of_row <= '0046'"), 46);
}

TEST_F(Osh5Document, TheLanguageLabelsOfSection01) {
    struct Row {
        const char* what;
        std::vector<std::string> names;
        std::string first, second;
    } rows[] = {
        {"two languages", {"Русский", "Татарский"}, "Русский", "Татарский"},
        {"one language twice", {"Русский", "Русский"}, "Русский", ""},
        {"no names (the region's total)", {}, "", ""},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.what);
        // The document is never loaded here: open() without arguments loads it, while open(n, r,
        // c) asks whether a cell accepts input. Labels and open cells must therefore be right as
        // soon as the object is constructed.
        PrimaryDocument d(db, c, osh5(), k.names.empty() ? EditMode::Summary : EditMode::New, k.names);
        ASSERT_EQ(d.labels().size(), 2u);
        EXPECT_EQ(d.labels()[0].caption, k.first);
        EXPECT_EQ(d.labels()[1].caption, k.second);
        // Both rows stay open whatever the names.
        EXPECT_TRUE(d.open(1, 2, 1));
    }
}

// Blank and zero are different states. Column 1 of section 08 starts unkeyed, while column 2
// starts with a zero in it, and figure() alone would not show the difference.
TEST_F(Osh5Document, TheAreaOfSection08StartsAtZeroAndTakesTenDigits) {
    PrimaryDocument d(db, c, osh5(), EditMode::New, two);
    ASSERT_TRUE(d.open().ok());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(d.blank(8, r, 1)) << r;
        EXPECT_FALSE(d.blank(8, r, 2)) << r;
        EXPECT_EQ(d.figure(8, r, 2), Figure());
    }
    // A figure too wide for its cell is refused with false. Column 2 takes ten digits, so
    // 9,999,999,999 is the largest whole number it accepts; column 1 takes thirteen.
    EXPECT_FALSE(d.set_figure(8, 1, 2, F(10'000'000'000)));
    EXPECT_TRUE(d.set_figure(8, 1, 2, F(9'999'999'999)));
    EXPECT_TRUE(d.set_figure(8, 1, 1, F(9'999'999'999'999)));
    EXPECT_FALSE(d.set_figure(8, 1, 1, F(10'000'000'000'000)));
    EXPECT_EQ(osh5().digits(8, 3, 2), 10);
    EXPECT_EQ(osh5().digits(9, 1, 1), 13);
}

// ---------------------------------------------------------------- section 07

using D = Dependents;

using test::RuleRow;

// In the order they run when the document opens.
const std::vector<RuleRow> rule_table = {
    {7, 43, {44, 45, 46, 47, 48, 49, 50}, D::Open, D::Clear, D::Close},
    {7, 22, {23}, D::Open, D::Clear, D::Clear},
    {7, 24, {25}, D::Open, D::Clear, D::Clear},
    {7, 26, {27, 28, 29}, D::SetYes, D::Open, D::Open},
    {7, 14, {15, 16, 17}, D::Open, D::Clear, D::Clear},
    {7, 54, {66}, D::Open, D::Clear, D::Clear},
};

// In the rule table no row is both controlling and dependent, so one rule's action never changes
// the answer that another rule reads.
TEST_F(Osh5Document, TheCellKindsAndRulesOfSection07) {
    std::vector<int> yes_no;
    for (int r = 1; r <= 66; ++r)
        if (osh5().kind(7, r, 1) == CellKind::YesNo) yes_no.push_back(r);
    // Dependent rows 16, 17, 23 and 25 are missing from this list: they hold numbers, while the
    // other dependent rows are yes/no cells. The tests below pick set_answer or set_figure by this
    // difference.
    EXPECT_EQ(yes_no, (std::vector<int>{8,  9,  10, 11, 14, 15, 22, 24, 26, 27, 28, 29, 43, 44, 45, 46,
                                        47, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60, 63, 64, 65, 66}));
    EXPECT_EQ(osh5().kind(12, 1, 1), CellKind::YesNo);
    // The three actions of a table row are for "Да", for "Нет" given by the user, and for "Нет"
    // found at opening. Row 43 needs the last two apart: a user's "Нет" clears rows 44 to 50, one
    // found at opening merely closes them.
    test::expect_rules_as_table(osh5(), rule_table);
    EXPECT_EQ(test::rule_order(osh5()), test::rule_order(rule_table));
}

TEST_F(Osh5Document, ANewDocumentOpensWithItsDependentCellsSet) {
    PrimaryDocument d(db, c, osh5(), EditMode::New, two);
    ASSERT_TRUE(d.open().ok());
    // The controlling answers of a new document start at "Нет", so the rules of rows 14, 22 and 24
    // clear these number cells: they hold zero instead of being blank, and they are closed.
    for (int r : {16, 17, 23, 25}) {
        EXPECT_FALSE(d.blank(7, r, 1)) << r;
        EXPECT_FALSE(d.open(7, r, 1)) << r;
    }
    for (int r : {15, 44, 50, 66}) EXPECT_FALSE(d.open(7, r, 1)) << r;
    // Rows 27 to 29 go the other way, since "Нет" in row 26 opens them. Row 43 controls others and
    // row 1 belongs to no rule, so nothing closes these two.
    for (int r : {27, 28, 29, 43, 1}) EXPECT_TRUE(d.open(7, r, 1)) << r;
    EXPECT_TRUE(d.blank(7, 1, 1));
    // What the rules set during opening does not count as an edit by the user.
    EXPECT_FALSE(d.dirty());
    // A closed cell refuses a figure. The same call succeeds further down, once "Да" in row 22 has
    // opened row 23.
    EXPECT_FALSE(d.set_figure(7, 23, 1, F(2)));
    // Answers of the user apply their rule at once, with no check before the first store.
    ASSERT_TRUE(d.set_answer(7, 22, 1, 1));
    EXPECT_TRUE(d.open(7, 23, 1));
    ASSERT_TRUE(d.set_figure(7, 23, 1, F(2)));
    EXPECT_TRUE(d.last_run().formulas.empty());
}

TEST_F(Osh5Document, OpeningSetsWhatIsShownAndStoringWhatIsStored) {
    // Stored with every controlling answer "Нет" but row 26 "Да", and a figure in every dependent cell.
    std::vector<Grid> doc = empty_document();
    // Gives each dependent cell a value that its rule should either keep or remove, 1 for an
    // answer and 5 for a number, so that clearing and merely closing can be told apart.
    for (const RuleRow& k : rule_table)
        for (int r : k.dependents) doc[6].at(r, 1) = osh5().kind(7, r, 1) == CellKind::YesNo ? F(1) : F(5);
    doc[6].at(26, 1) = F(1);
    // "Да" in row 26 sets these rows to "Да", so they must be stored as zero for that change to be
    // visible.
    for (int r : {27, 28, 29}) doc[6].at(r, 1) = Figure();
    store(c, doc);

    PrimaryDocument d(db, c, osh5(), EditMode::Edit, two);
    ASSERT_TRUE(d.open().ok());
    EXPECT_FALSE(d.dirty());
    // Row 43 "Нет" at opening closes its rows and keeps their answers.
    for (int r = 44; r <= 50; ++r) {
        EXPECT_FALSE(d.open(7, r, 1));
        EXPECT_EQ(d.figure(7, r, 1), F(1));
    }
    // These rules clear at opening: the stored 5 or 1 is shown as zero and the cell is closed.
    for (int r : {23, 25, 16, 17, 15, 66}) {
        EXPECT_FALSE(d.open(7, r, 1)) << r;
        EXPECT_EQ(d.figure(7, r, 1), Figure()) << r;
    }
    for (int r : {27, 28, 29}) {
        EXPECT_FALSE(d.open(7, r, 1)) << r;
        EXPECT_EQ(d.figure(7, r, 1), F(1)) << r;
    }
    // What opening set is shown only; the store makes it so.
    EXPECT_EQ(stored(c, 7, 23, 1), F(5));
    EXPECT_EQ(stored(c, 7, 27, 1), Figure());
    // dirty() is still false here, yet the store must write what is shown: row 23 goes from 5 to 0
    // and row 27 from 0 to 1, while row 44 keeps its 1.
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(c, 7, 23, 1), Figure());
    EXPECT_EQ(stored(c, 7, 27, 1), F(1));
    EXPECT_EQ(stored(c, 7, 44, 1), F(1));
}

TEST_F(Osh5Document, EveryAnswerAppliesItsRule) {
    // Nothing is stored for this institution, so the document opens in edit mode with its answers
    // at zero, that is "Нет".
    PrimaryDocument d(db, c, osh5(), EditMode::Edit, two);
    ASSERT_TRUE(d.open().ok());
    for (const RuleRow& k : rule_table) {
        SCOPED_TRACE("row " + std::to_string(k.controlling));
        ASSERT_TRUE(d.set_answer(7, k.controlling, 1, 1));
        for (int r : k.dependents) {
            // "Да" opens the dependent rows of each rule but that of row 26, which sets its rows
            // to "Да" and closes them.
            EXPECT_EQ(d.open(7, r, 1), k.yes == D::Open) << r;
            // Closed rows take no input, so nothing can be keyed into the rows of row 26. The
            // others get a value, which lets the following "Нет" show that it clears them.
            if (k.yes != D::Open) continue;
            if (d.kind(7, r, 1) == CellKind::YesNo) {
                EXPECT_TRUE(d.set_answer(7, r, 1, 1));
            } else {
                EXPECT_TRUE(d.set_figure(7, r, 1, F(4)));
            }
        }
        ASSERT_TRUE(d.set_answer(7, k.controlling, 1, 0));
        for (int r : k.dependents) {
            EXPECT_EQ(d.open(7, r, 1), k.no_on_toggle == D::Open) << r;
            // Row 26 leaves its rows at "Да"; every other rule clears them.
            EXPECT_EQ(d.figure(7, r, 1), k.controlling == 26 ? F(1) : Figure()) << r;
        }
    }
    EXPECT_TRUE(d.dirty());
    // A controlling cell counts as "Да" only at 1 exactly.
    ASSERT_TRUE(d.set_answer(7, 43, 1, 1));
    EXPECT_TRUE(d.open(7, 44, 1));
}

// ---------------------------------------------------------------- the check run

struct Put {
    // Section, row and column, each counted from 1. The value is text that Figure::parse must
    // accept, since the result is dereferenced at once.
    int n, r, c;
    const char* value;
};

std::vector<Grid> document(const std::vector<Put>& figures) {
    std::vector<Grid> g = test::zero_document(osh5());
    for (const Put& p : figures) g[static_cast<std::size_t>(p.n - 1)].at(p.r, p.c) = *Figure::parse(p.value);
    return g;
}

// Gives each formula a text naming its own section and number, such as "ф03.16", so a protocol row
// tells which formula wrote it. The cross-section formulas go under "00", and a section whose
// rules are null gets no entry.
DocumentMessages every_message() {
    DocumentMessages m;
    for (int n = 1; n <= 13; ++n)
        if (const check::Rules* r = osh5().rules(n))
            for (int k = 1; k <= r->formula_count(); ++k)
                m[Get_razdel_str(n)][k] = "ф" + Get_razdel_str(n) + "." + std::to_string(k);
    for (int k = 1; k <= osh5().cross().formula_count(); ++k) m["00"][k] = "ф00." + std::to_string(k);
    return m;
}

// The colours of a section lie in one flat array, so the lookup needs the section's column count
// to find a row.
int colour(const DocumentCheck& run, int n, int r, int c) {
    return run.sections[static_cast<std::size_t>(n - 1)].colour(r, c, osh5().cols(n));
}

std::vector<std::pair<std::string, std::string>> rows_of(const DocumentCheck& run) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& r : run.protocol) v.emplace_back(r.cmust, r.cis);
    return v;
}

// The counts below add up: 37 + 6 + 9 + 11 + 22 + 3 + 634 + 6 + 3 + 5 = 736. Sections 01, 02, 12
// and 13 contribute no formulas.
TEST(Osh5CheckRun, AWholeDocumentOfZerosPassesAll736Formulas) {
    DocumentCheck run;
    const DocumentMessages m = every_message();
    run_document_check(osh5(), document({}), &m, run);
    EXPECT_TRUE(run.correction_ok);
    EXPECT_EQ(run.formulas.size(), 736u);
    // Joins neighbouring outcomes of one section. A section whose formulas were split by another
    // would appear twice, so this checks order and grouping along with the counts; group "00" must
    // come last.
    std::vector<std::pair<std::string, int>> groups;
    for (const DocumentOutcome& o : run.formulas)
        if (groups.empty() || groups.back().first != o.razdel) groups.emplace_back(o.razdel, 1);
        else ++groups.back().second;
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, int>>{{"03", 37}, {"04", 6}, {"05", 9}, {"06", 11},
                                                                {"07", 22}, {"08", 3}, {"09", 634}, {"10", 6},
                                                                {"11", 3}, {"00", 5}}));
    EXPECT_EQ(rows_of(run), (std::vector<std::pair<std::string, std::string>>{
                                {"По всем формулам коррекции", "Ошибок нет"}}));
    for (int n = 1; n <= 13; ++n)
        for (int colour : run.sections[static_cast<std::size_t>(n - 1)].colours) EXPECT_EQ(colour, check::colour_blue);
}

TEST(Osh5CheckRun, TheCrossSectionGroup) {
    // The figures of a case must satisfy the sections' own formulas too, because the loop expects
    // each outcome outside group "00" to pass. In the first case cell 5/3/1 holds 6 against 3 + 4
    // = 7, and its neighbour 5/3/2 holds 6 as well.
    struct Case {
        const char* name;
        std::vector<Put> figures;
        std::vector<int> failed;
        std::vector<std::string> texts;
        std::vector<std::tuple<int, int, int>> red;
    } cases[] = {
        {"formula 1 writes section 05 first", {{4, 4, 1, "3"}, {4, 5, 1, "4"}, {5, 3, 1, "6"}, {5, 3, 2, "6"}},
         {1}, {"6=3+4=7"}, {{5, 3, 1}, {4, 4, 1}, {4, 5, 1}}},
        {"formula 1 holds", {{4, 4, 1, "3"}, {4, 5, 1, "4"}, {5, 3, 1, "7"}, {5, 3, 2, "7"}}, {}, {}, {}},
        {"formula 2", {{7, 18, 1, "2"}}, {2}, {"0>=2"}, {{3, 7, 6}, {7, 18, 1}}},
        {"formulas 3 to 5", {{11, 1, 1, "1"}, {11, 1, 2, "1"}, {11, 2, 1, "2"}, {11, 2, 4, "2"}, {11, 3, 1, "3"},
                             {11, 3, 2, "3"}},
         {3, 4, 5}, {"0=1", "0=2", "0=3"}, {{10, 1, 10}, {10, 1, 11}, {10, 1, 12}, {11, 1, 1}, {11, 2, 1}, {11, 3, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DocumentCheck run;
        // Without a message table the formulas still run, and outcomes and colours are still
        // filled.
        run_document_check(osh5(), document(k.figures), nullptr, run);
        std::vector<int> failed;
        std::vector<std::string> texts;
        for (const DocumentOutcome& o : run.formulas) {
            if (o.razdel != "00") {
                EXPECT_TRUE(o.outcome.passed) << o.razdel << "/" << o.outcome.number;
                continue;
            }
            if (!o.outcome.passed) {
                failed.push_back(o.outcome.number);
                texts.push_back(o.outcome.values_text);
            }
        }
        EXPECT_EQ(failed, k.failed);
        EXPECT_EQ(texts, k.texts);
        for (auto [n, r, c] : k.red) EXPECT_EQ(colour(run, n, r, c), check::colour_red) << n << " " << r << "," << c;
        // Group 00 sets no tool tip.
        EXPECT_EQ(run.sections[3].tooltips.count({4, 1}), 0u);
    }
}

// The figures are listed out of order on purpose, while the protocol must follow the groups 03,
// 04, 08, 09, 10 and finally 00. The single figure in section 09 breaks two formulas, 305 and 393.
TEST(Osh5CheckRun, TheProtocolStandsInGroupOrderAndAFailureWithoutMessageIsNotListed) {
    DocumentMessages m = every_message();
    const std::vector<Put> figures = {{11, 1, 1, "1"}, {11, 1, 2, "1"}, {10, 1, 13, "2"}, {9, 35, 3, "1"},
                                      {8, 2, 1, "2"},  {3, 1, 7, "1"},  {3, 7, 7, "1"},  {4, 8, 1, "1"}};
    DocumentCheck run;
    run_document_check(osh5(), document(figures), &m, run);
    EXPECT_FALSE(run.correction_ok);
    EXPECT_EQ(rows_of(run), (std::vector<std::pair<std::string, std::string>>{
                                {"ф03.16", "0>=1"},
                                {"ф03.22", "0>=1"},
                                {"ф04.2", "0>=1"},
                                {"ф08.2", "Площадь классных комнат = 0  Количество классных комнат = 2"},
                                {"ф09.305", "0>=1"},
                                {"ф09.393", "0>=1"},
                                {"ф10.4", "0>=2"},
                                {"ф00.3", "0=1"}}));
    // Without the message of 03/16 its row goes; the cells stay red and the closing row is not written.
    m["03"].erase(16);
    // The result object is used again. Seven protocol rows, rather than fifteen, show that a run
    // replaces the earlier contents.
    run_document_check(osh5(), document(figures), &m, run);
    EXPECT_EQ(run.protocol.size(), 7u);
    EXPECT_EQ(run.protocol.front().cmust, "ф03.22");
    EXPECT_EQ(colour(run, 3, 1, 7), check::colour_red);
    // A failure in the first groups alone keeps the closing row away.
    m = every_message();
    m["03"].clear();
    // An empty protocol is therefore no proof of a correct document: correction_ok has to be read
    // for that.
    run_document_check(osh5(), document({{3, 1, 7, "1"}, {3, 7, 7, "1"}}), &m, run);
    EXPECT_FALSE(run.correction_ok);
    EXPECT_TRUE(run.protocol.empty());
}

TEST(Osh5CheckRun, TheProtocolTakesTwoHundredFiftyCharacters) {
    DocumentMessages m = every_message();
    m["09"][85] = std::string(300, 'x');
    std::vector<Put> figures;
    // Nineteen rows of ten-digit numbers make the text of the values long, so its own limit of 250
    // can be checked beside that of the message.
    for (int r = 9; r <= 27; ++r) figures.push_back({9, r, 1, "1000000000"});
    DocumentCheck run;
    run_document_check(osh5(), document(figures), &m, run);
    // The message of 300 letters is recognised by its cut length. The assertion after the search
    // must come before the iterator is used.
    auto it = std::find_if(run.protocol.begin(), run.protocol.end(),
                           [](const check::ProtocolRow& p) { return p.cmust.size() == 250; });
    ASSERT_NE(it, run.protocol.end());
    EXPECT_EQ(it->cmust, std::string(250, 'x'));
    EXPECT_GT(it->cis.size(), 100u);
    EXPECT_LE(it->cis.size(), 250u);
}

// ---------------------------------------------------------------- the window's runs and modes

TEST_F(Osh5Document, RunsLeaveTheCurrentSectionAt00AndANewDocumentsEmptyCellsAtZero) {
    PrimaryDocument d(db, c, osh5(), EditMode::New, two);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(3, 1, 2, F(15)));
    ASSERT_TRUE(d.safe().ok());
    // Storing goes through the sections in turn and leaves the context on the last one, "13"; the
    // mode stays New.
    EXPECT_EQ(d.context().current_raz, "13");
    EXPECT_EQ(d.mode(), EditMode::New);
    // Unlike safe(), this also runs the check and switches to Edit. The run ends with the
    // cross-section group, hence "00".
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(d.mode(), EditMode::Edit);
    EXPECT_EQ(d.context().current_raz, "00");
    EXPECT_FALSE(d.blank(3, 1, 1));
    // Cell (1, 6) of section 03 holds 0 while its parts are 15, 0 and 0. The tool tip gives the
    // expected 15, and the protocol row below spells out the same sum.
    EXPECT_EQ(d.last_run().sections[2].tooltips.at({1, 6}), "Ожидается 15");
    ASSERT_TRUE(d.protocol_prelude().ok());
    ASSERT_FALSE(d.cRep_of_cor().empty());
    EXPECT_EQ(d.cRep_of_cor().front().cis, "0=15+0+0=15");
}

TEST_F(Osh5Document, TheRegionsTotalOverTwoInstitutions) {
    Context a = unit("001001", "001001000001");
    std::vector<Grid> doc = numbered();
    // Both answer "Да" in row 22 with two classrooms in row 23; row 14 "Нет" with a figure in row 16.
    doc[6].at(14, 1) = Figure();
    doc[6].at(16, 1) = F(3);
    Context region = store_over_the_region(a, doc, "Учебная область");
    PrimaryDocument d(db, region, osh5(), EditMode::Summary, {});
    ASSERT_TRUE(d.open().ok());
    // Three documents are stored in this test, as the row count below shows, but the total holds
    // two of them: 2 · 90507.
    EXPECT_EQ(d.figure(9, 5, 7), F(2 * 90507));
    EXPECT_EQ(d.figure(9, 40, 20), F(2 * 94020));  // a hidden position sums too
    EXPECT_EQ(d.figure(7, 22, 1), F(2));
    EXPECT_EQ(d.figure(7, 23, 1), F(2 * 72301));
    // No rule runs: two answers are no "Да", and nothing is cleared or closed.
    EXPECT_EQ(d.figure(7, 16, 1), F(6));
    EXPECT_TRUE(d.open(7, 16, 1));
    EXPECT_TRUE(d.open(7, 44, 1));
    EXPECT_EQ(d.caption(), "Форма № Ош-5 - Учебная область ()");
    EXPECT_FALSE(d.safe_enabled());
    // The store itself refuses, apart from the disabled button. The row count and the
    // institution's own 3 in row 16 confirm that the total wrote nothing.
    EXPECT_FALSE(d.safe().ok());
    ASSERT_TRUE(d.protocol_prelude().ok());
    EXPECT_FALSE(d.cRep_of_cor().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 3 * 168);
    EXPECT_EQ(stored(a, 7, 16, 1), F(3));
}

TEST_F(Osh5Document, EveryNumberedFormulaHasItsMessage) {
    // The number matches the 736 outcomes of a whole run, so a formula added to a section or to
    // the cross group has to be counted in both tests.
    expect_a_message_for_every_formula(osh5(), 736);
    ASSERT_EQ(osh5().section_count(), 13);
    expect_the_directory_sizes(osh5());
}

}  // namespace
}  // namespace tesk
