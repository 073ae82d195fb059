// The 1-ДО and 1-ОД documents without their windows: storing and loading every row, the category
// and licence of 1-ДО, the dependent cells of the premises, the region's total and the protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "util/text.h"
#include "support/context.h"
#include "support/dependent_rules.h"
#include "support/primary_fixture.h"

namespace tesk {
namespace {

// Whole-number shorthand for expected and keyed figures. A value with a fraction needs
// Figure::from_hundredths instead, as the 12.50 below does.
Figure F(long long whole) { return Figure::from_whole(whole); }

// The lookup key is the six-character form code, trailing blank included, the same text that
// e.form() is compared with below.
const PrimaryEditor& do1pr() { return *find_primary_editor("do1pr "); }
const PrimaryEditor& od1pr() { return *find_primary_editor("od1pr "); }

// The context of one institution's document, always starting at section 01. The form code comes
// from the editor, so context and editor cannot disagree. A three-character subreg with an empty
// code makes a region's context instead, as the test of a region without documents does.
Context unit(const PrimaryEditor& e, const std::string& subreg, const std::string& code) {
    Context c = test::context("001", subreg, e.form(), "1", "01");
    c.current_teachunit = code;
    c.current_name_of_form = e.form() == "do1pr " ? "Форма № 1-До" : "Форма № 1-Од";
    c.current_name_of_subreg = "Первый район";
    c.current_name_of_teachunit = "Дом творчества";
    return c;
}

using test::numbered_document;
using test::RuleRow;
using test::zero_document;
using D = Dependents;

// Each row gives the section, the controlling row, its dependent rows, and then what happens to
// them on "Да", on "Нет", and on "Нет" found at opening. The order of the rows matters, because
// expect_rules compares it with the order in which the editor runs its rules. Row 26 is the
// reverse of the others: "Да" fills rows 27 to 29 with 1 and closes them, "Нет" opens them.
const std::vector<RuleRow> do1pr_rules = {
    {4, 1, {2, 3}, D::Open, D::Clear, D::Close},
    {7, 43, {44, 45, 46, 47, 48, 49, 50}, D::Open, D::Clear, D::Close},
    {7, 22, {23}, D::Open, D::Clear, D::Close},
    {7, 24, {25}, D::Open, D::Clear, D::Close},
    {7, 26, {27, 28, 29}, D::SetYes, D::Open, D::Open},
    {7, 14, {15, 16, 17}, D::Open, D::Clear, D::Close},
    {7, 54, {66}, D::Open, D::Clear, D::Close},
};
// The premises are section 6 here, not 7. On opening with "Нет" the rules of rows 22, 24 and 14
// clear their dependents where 1-ДО only closes them, so a stored figure there is shown as zero in
// 1-ОД. Only the rule of row 43 closes without clearing.
const std::vector<RuleRow> od1pr_rules = {
    {6, 43, {44, 45, 46, 47, 48, 49, 50}, D::Open, D::Clear, D::Close},
    {6, 22, {23}, D::Open, D::Clear, D::Clear},
    {6, 24, {25}, D::Open, D::Clear, D::Clear},
    {6, 26, {27, 28, 29}, D::SetYes, D::Open, D::Open},
    {6, 14, {15, 16, 17}, D::Open, D::Clear, D::Clear},
};

class Institution : public test::PrimaryFixture {
protected:
    Institution() : PrimaryFixture("do1pr") {}

    // The rules in the order they run at opening, each on opening with "Нет" and
    // on every answer the user gives; what they set is stored by the next store only.
    void expect_rules(const PrimaryEditor& e, const std::vector<RuleRow>& table) {
        SCOPED_TRACE(e.name());
        // The definitions are compared first, without a document; the steps after it then try the
        // same table on a stored and opened one.
        test::expect_rules_as_table(e, table);
        EXPECT_EQ(test::rule_order(e), test::rule_order(table));

        db.exec("DELETE FROM performs");
        Context c = unit(e, "001001", "001001000001");
        // The document must be stored before the editor opens, since mode Edit loads its figures
        // from performs and the opening rules act on what was loaded.
        store(c, test::document_for_rules(e, table));
        PrimaryDocument d(db, c, e, EditMode::Edit);
        ASSERT_TRUE(d.open().ok());
        test::expect_rules_on_opening_and_answers(d, e, table);
    }
};

// ---------------------------------------------------------------- both forms

struct FormRow {
    // An accessor, not a reference to the editor: this table is built during static
    // initialisation, and the editor is looked up only when a test calls the function.
    const PrimaryEditor& (*editor)();
    int sections, rows, formulas;
    std::vector<std::pair<int, int>> hidden;  // a hidden cell of each hidden block, (section, row·100 + column)
};

// Hidden cells are packed as row·100 + column, so {6, 2229} is section 6, row 22, column 29. This
// works because the column stays below 100.
const std::vector<FormRow> forms = {
    {&do1pr, 12, 163, 427, {{1, 101}, {1, 201}, {6, 1702}, {6, 2229}}},
    {&od1pr, 10, 165, 327, {{5, 1602}, {5, 1929}, {6, 6601}}},
};

TEST_F(Institution, ANewDocumentStoresEveryRowOfEverySection) {
    for (const FormRow& k : forms) {
        const PrimaryEditor& e = k.editor();
        SCOPED_TRACE(e.name());
        // Both forms go through the same database, and the row counts below cover the whole table,
        // so the previous form's rows have to go first.
        db.exec("DELETE FROM performs");
        Context c = unit(e, "001001", "001001000001");
        PrimaryDocument d(db, c, e, EditMode::New);
        ASSERT_TRUE(d.open().ok());
        // A cell of a new document is blank until something is keyed in, which is not the same as
        // holding 0.
        EXPECT_TRUE(d.blank(2, 1, 1));
        ASSERT_TRUE(d.set_figure(2, 1, 1, F(7)));
        ASSERT_TRUE(d.safe().ok());
        // One figure was keyed in, yet the whole document is written: 163 rows for 1-ДО, 165 for
        // 1-ОД.
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), k.rows);
        ASSERT_EQ(e.section_count(), k.sections);
        // The count per section catches rows filed under a wrong section, which the total above
        // would not show.
        for (int n = 1; n <= k.sections; ++n)
            EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '" + Get_razdel_str(n) + "'"), e.rows(n)) << n;
        EXPECT_EQ(stored(e, c, 2, 1, 1), F(7));
        // A sample of four figure columns: only the row that took the 7 may differ from zero, so
        // blank cells must have been stored as zeros.
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE col_03 <> 0 OR col_04 <> 0 OR col_31 <> 0 OR col_32 <> 0"),
                  1);
        // The primary editors write neither journal.
        EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
    }
}

TEST_F(Institution, EveryFigureComesBackAndGoesOutUnchanged) {
    for (const FormRow& k : forms) {
        const PrimaryEditor& e = k.editor();
        SCOPED_TRACE(e.name());
        db.exec("DELETE FROM performs");
        Context c = unit(e, "001001", "001001000001");
        // Numbered figures tell their own place, section·10000 + row·100 + column: 20201 is
        // section 2, row 2, column 1. A figure loaded into or stored from the wrong cell therefore
        // shows.
        std::vector<Grid> doc = numbered_document(e);
        // The vector counts sections from 0, so doc[1] is section 2. The fraction shows that
        // hundredths survive loading and storing, which whole numbers could not.
        doc[1].at(3, 1) = Figure::from_hundredths(1250);  // 12.50
        store(c, doc);
        PrimaryDocument d(db, c, e, EditMode::Edit);
        ASSERT_TRUE(d.open().ok());
        expect_shown_and_stored_unchanged(d, e, c, doc);
        // Hidden cells are stored as they were loaded, and never open.
        for (auto [n, at] : k.hidden) {
            // Unpacks the cell: 2229 / 100 = 22 and 2229 % 100 = 29.
            const int r = at / 100, col = at % 100;
            EXPECT_TRUE(d.hidden(n, r, col)) << n << " " << r << "," << col;
            EXPECT_FALSE(d.open(n, r, col));
            EXPECT_EQ(stored(e, c, n, r, col), doc[static_cast<std::size_t>(n - 1)].at(r, col)) << n << " " << r << "," << col;
        }
        // Storing again must replace the document's rows; added duplicates would raise this count.
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), k.rows);
    }
}

TEST_F(Institution, RowsArePlacedByTheirCodes) {
    const PrimaryEditor& e = od1pr();
    Context c = unit(e, "001001", "001001000001");
    store(c, numbered_document(e));
    // Leaves a gap in the middle of the section. If rows were placed by the order they are read
    // in, row 3 would show 20401; placed by code, row 3 is zero and row 4 keeps its own figure.
    db.exec("DELETE FROM performs WHERE razdel = '02' AND num_of_row = '0003'");
    PrimaryDocument d(db, c, e, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(2, 2, 1), F(20201));
    EXPECT_EQ(d.figure(2, 3, 1), Figure());
    EXPECT_EQ(d.figure(2, 4, 1), F(20401));
}

TEST_F(Institution, TheDirectoriesHoldTheWindowsSizesAndEveryMessage) {
    for (const FormRow& k : forms) {
        const PrimaryEditor& e = k.editor();
        SCOPED_TRACE(e.name());
        ASSERT_EQ(e.section_count(), k.sections);
        expect_the_directory_sizes(e);
        expect_a_message_for_every_formula(e, k.formulas);
    }
}

// ---------------------------------------------------------------- the cells of every page

// A page as the form describes it: its tab, whether it opens, and which of
// its cells are yes/no cells and which are hidden (rows r1..r2, columns c1..c2).
struct PageRow {
    int section;
    const char* tab;
    bool enabled;
    std::vector<CellSpan> yes_no, hidden;
};

// Both ends of a span count. An empty list matches no cell, so a page listed with {} is expected
// to have number cells only, or nothing hidden. With the premises answers, row 15 is inside {14,
// 15} and row 16 falls between spans.
bool within(const std::vector<CellSpan>& spans, int r, int c) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](const CellSpan& s) { return r >= s.r1 && r <= s.r2 && c >= s.c1 && c <= s.c2; });
}

// The premises page, one column of 66 rows: 32 yes/no answers among 34 figures.
const std::vector<CellSpan> premises_answers = {{8, 11, 1, 1},  {14, 15, 1, 1}, {22, 22, 1, 1}, {24, 24, 1, 1},
                                                {26, 29, 1, 1}, {43, 50, 1, 1}, {53, 60, 1, 1}, {63, 66, 1, 1}};

// Reads the editor definitions alone, so it is a plain TEST and needs neither the fixture nor a
// database.
TEST(InstitutionPages, EveryCellIsOfTheKindItsPageLists) {
    const std::vector<PageRow> do1 = {
        {1, "Раздел 1", true, {{3, 6, 1, 1}}, {{1, 2, 1, 1}}},
        {2, "Раздел 2", true, {}, {}},
        {3, "Раздел 3", true, {}, {}},
        {4, "Раздел 4", true, {{1, 1, 1, 1}}, {}},
        {5, "Раздел 5", true, {}, {}},
        {6, "Раздел 6", true, {}, {{17, 22, 2, 29}}},
        {7, "Раздел 7", true, premises_answers, {}},
        {8, "Раздел 8", true, {}, {}},
        {9, "Раздел 9", true, {}, {}},
        {10, "Спр.1", false, {}, {}},
        {11, "Спр.2", false, {}, {}},
        {12, "Спр.3", false, {{1, 1, 1, 1}}, {}},
    };
    // Row 66 of section 6 is in both lists: kind and visibility are separate properties, and a
    // hidden cell is still a yes/no cell. In 1-ДО the same row is visible and depends on row 54.
    const std::vector<PageRow> od1 = {
        {1, "Раздел 1", true, {{1, 5, 1, 1}}, {}},
        {2, "Раздел 2", true, {}, {}},
        {3, "Раздел 3", true, {}, {}},
        {4, "Раздел 4", true, {}, {}},
        {5, "Раздел 5", true, {}, {{16, 19, 2, 29}}},
        {6, "Раздел 6", true, premises_answers, {{66, 66, 1, 1}}},
        {7, "Раздел 7", true, {}, {}},
        {8, "Раздел 8", true, {}, {}},
        {9, "Раздел 9", true, {}, {}},
        {10, "Справка", true, {}, {}},
    };
    for (const auto& [e, pages] : {std::pair{&do1pr, do1}, std::pair{&od1pr, od1}}) {
        SCOPED_TRACE(e().name());
        ASSERT_EQ(e().section_count(), static_cast<int>(pages.size()));
        for (const PageRow& k : pages) {
            SCOPED_TRACE("section " + std::to_string(k.section));
            const PrimarySectionDef& s = e().section(k.section);
            EXPECT_EQ(s.tab, k.tab);
            EXPECT_EQ(s.page_enabled, k.enabled);
            // The section number is written with two digits, so the picture of section 7 ends in
            // 07.bmp.
            EXPECT_EQ(s.picture, e().name() + Get_razdel_str(k.section) + ".bmp");
            for (int r = 1; r <= e().rows(k.section); ++r)
                for (int c = 1; c <= e().cols(k.section); ++c) {
                    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                    EXPECT_EQ(e().kind(k.section, r, c), within(k.yes_no, r, c) ? CellKind::YesNo : CellKind::Number);
                    EXPECT_EQ(e().hidden(k.section, r, c), within(k.hidden, r, c));
                    // The width is checked for number cells only; nothing is expected of it for
                    // yes/no cells.
                    if (e().kind(k.section, r, c) == CellKind::Number) {
                        EXPECT_EQ(e().digits(k.section, r, c), 13);
                    }
                }
        }
    }
}

// ---------------------------------------------------------------- 1-ДО: category and licence

TEST_F(Institution, TheCategoryAndLicenceOfANewDocument) {
    Context c = unit(do1pr(), "001001", "001001000001");
    // The last argument holds the two captions and then the two indices. The indices go into the
    // hidden rows 1 and 2 of section 1: "1" becomes the figure 1 and "0" becomes zero.
    PrimaryDocument d(db, c, do1pr(), EditMode::New, {"Вторая категория", "Лицензия № 12 от 01.09.2009", "1", "0"});
    ASSERT_EQ(d.labels().size(), 2u);
    EXPECT_EQ(d.labels()[0].caption, "Вторая категория");
    EXPECT_EQ(d.labels()[1].caption, "Лицензия № 12 от 01.09.2009");
    EXPECT_FALSE(do1pr().def().labels[0].wrap);
    EXPECT_TRUE(do1pr().def().labels[1].wrap);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(1, 1, 1), F(1));
    // An index taken from the opening values counts as entered, so the cell is not blank although
    // nobody keyed it in.
    EXPECT_FALSE(d.blank(1, 1, 1));
    EXPECT_FALSE(d.open(1, 2, 1));
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(stored(do1pr(), c, 1, 1, 1), F(1));
    EXPECT_EQ(stored(do1pr(), c, 1, 2, 1), Figure());
    // The licence index is zero, but its row must still exist in the table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '01' AND num_of_row IN ('0001', '0002')"), 2);
}

TEST_F(Institution, TheStoredIndicesWinOverTheOpeningOnesAndTheModeAloneIsNoFailure) {
    Context c = unit(do1pr(), "001001", "001001000001");
    std::vector<Grid> doc = zero_document(do1pr());
    doc[0].at(1, 1) = F(3);
    doc[0].at(2, 1) = F(2);
    store(c, doc);
    // Both opening indices are "01" while 3 and 2 are stored, so the figures below show which
    // source was used. The captions still come from the opening values, with their trailing blanks
    // kept.
    PrimaryDocument d(db, c, do1pr(), EditMode::Edit, {"Не имеет категории   ", "Не имеет лицензии   ", "01", "01"});
    EXPECT_EQ(d.labels()[0].caption, "Не имеет категории   ");
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(1, 1, 1), F(3));
    EXPECT_EQ(d.figure(1, 2, 1), F(2));
    // Without opening values the captions are empty, and opening must still succeed.
    PrimaryDocument alone(db, c, do1pr(), EditMode::Summary);
    EXPECT_EQ(alone.labels()[0].caption, "");
    EXPECT_EQ(alone.labels()[1].caption, "");
    ASSERT_TRUE(alone.open().ok());
}

// ---------------------------------------------------------------- dependent cells

TEST_F(Institution, TheDependentCellsOf1DO) { expect_rules(do1pr(), do1pr_rules); }
TEST_F(Institution, TheDependentCellsOf1OD) { expect_rules(od1pr(), od1pr_rules); }

TEST_F(Institution, Row26OfSection7ChangesWhatIsShownNotWhatIsStored) {
    Context c = unit(do1pr(), "001001", "001001000001");
    std::vector<Grid> doc = zero_document(do1pr());
    doc[6].at(26, 1) = F(1);
    store(c, doc);
    PrimaryDocument d(db, c, do1pr(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    for (int r : {27, 28, 29}) {
        // The stored "Да" in row 26 shows 1 in rows 27 to 29 and closes them, while the table
        // still holds zeros for them.
        EXPECT_EQ(d.figure(7, r, 1), F(1));
        EXPECT_FALSE(d.open(7, r, 1));
        EXPECT_EQ(stored(do1pr(), c, 7, r, 1), Figure());
    }
    // A change made by an opening rule is not the user's, so it does not mark the document as
    // changed.
    EXPECT_FALSE(d.dirty());
    // "Нет" opens the three rows but takes nothing back: they keep the 1 the rule gave them until
    // the user changes it.
    ASSERT_TRUE(d.set_answer(7, 26, 1, 0));
    for (int r : {27, 28, 29}) {
        EXPECT_TRUE(d.open(7, r, 1));
        EXPECT_EQ(d.figure(7, r, 1), F(1));
    }
    // The store writes the figures as shown, so row 28 goes from 0 to 1 in the table only at this
    // point.
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(do1pr(), c, 7, 28, 1), F(1));
}

TEST_F(Institution, TheOpeningRulesOf1ODRunBeforeTheCheck) {
    Context c = unit(od1pr(), "001001", "001001000001");
    std::vector<Grid> doc = zero_document(od1pr());
    // Row 14 of section 6 is zero, that is "Нет", so opening clears rows 16 and 17: the 3 and the
    // 5 are shown as zeros.
    doc[5].at(16, 1) = F(3);
    doc[5].at(17, 1) = F(5);
    store(c, doc);
    PrimaryDocument d(db, c, od1pr(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(6, 16, 1), Figure());
    EXPECT_EQ(d.figure(6, 17, 1), Figure());
    EXPECT_FALSE(d.dirty());
    // The check sees the cleared figures, not the stored 3 and 5, which is why it passes and the
    // protocol has its single "no errors" row.
    EXPECT_TRUE(d.correction_ok());
    d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "Ошибок нет");
    // Opening and checking write nothing back; the 3 stays in the table until a store.
    EXPECT_EQ(stored(od1pr(), c, 6, 16, 1), F(3));
}

TEST_F(Institution, ANewDocumentOpensWithItsDependentCellsClosed) {
    for (const auto& [e, table] : {std::pair{&do1pr, do1pr_rules}, std::pair{&od1pr, od1pr_rules}}) {
        SCOPED_TRACE(e().name());
        Context c = unit(e(), "001001", "001001000001");
        PrimaryDocument d(db, c, e(), EditMode::New);
        ASSERT_TRUE(d.open().ok());
        for (const RuleRow& k : table)
            for (int r : k.dependents) {
                SCOPED_TRACE("row " + std::to_string(r));
                // Unanswered questions count as "Нет" in a new document. Only row 26 opens its
                // dependents on "Нет", so rows 27 to 29 are the open ones.
                EXPECT_EQ(d.open(k.section, r, 1), k.controlling == 26);
                // A number cell the rule closes with its figure stays empty; one it clears holds 0.
                if (e().kind(k.section, r, 1) == CellKind::Number) {
                    // Row 23 shows the difference: in 1-ДО its rule closes it and it stays blank,
                    // in 1-ОД the rule clears it and it holds 0.
                    EXPECT_EQ(d.blank(k.section, r, 1), k.no_on_activation == D::Close);
                }
            }
        EXPECT_FALSE(d.dirty());
    }
}

// ---------------------------------------------------------------- the region's total

TEST_F(Institution, TheRegionsTotalOverTwoInstitutionsRunsNoRule) {
    // Each pair is (section, row): a controlling answer and one row that depends on it, 4/1 with
    // 4/2 in 1-ДО and 6/22 with 6/23 in 1-ОД.
    for (const auto& [e, answer, dependent] :
         {std::tuple{&do1pr, std::pair{4, 1}, std::pair{4, 2}}, std::tuple{&od1pr, std::pair{6, 22}, std::pair{6, 23}}}) {
        SCOPED_TRACE(e().name());
        db.exec("DELETE FROM performs");
        Context a = unit(e(), "001001", "001001000001");
        std::vector<Grid> doc = numbered_document(e());
        const std::size_t n = static_cast<std::size_t>(answer.first - 1);
        doc[n].at(answer.second, 1) = F(1);
        doc[n].at(dependent.second, 1) = F(4);
        // The same document is stored for two institutions, so each total below is twice the
        // single figure: 20501 gives 41002, and the dependent 4 gives 8. The returned context is
        // the region's.
        Context region = store_over_the_region(a, doc, "Первая область");
        PrimaryDocument d(db, region, e(), EditMode::Summary);
        ASSERT_TRUE(d.open().ok());
        EXPECT_EQ(d.figure(2, 5, 1), F(2 * 20501));
        // Two "Да" sum to 2, which is no answer: the dependent cell keeps its sum and stays open.
        EXPECT_EQ(d.figure(answer.first, answer.second, 1), F(2));
        EXPECT_EQ(d.figure(dependent.first, dependent.second, 1), F(8));
        EXPECT_TRUE(d.open(dependent.first, dependent.second, 1));
        // A total belongs to no single institution, so storing is disabled, and calling safe()
        // directly must fail as well. The check can still be run on it.
        EXPECT_FALSE(d.safe_enabled());
        EXPECT_FALSE(d.safe().ok());
        ASSERT_TRUE(d.protocol_prelude().ok());
        EXPECT_FALSE(d.cRep_of_cor().empty());
        // The institution's own figure is as it was stored: the total was not written over it.
        EXPECT_EQ(stored(e(), a, 2, 5, 1), F(20501));
        EXPECT_EQ(d.caption(), trim(a.current_name_of_form) + " - Первая область ()");
    }
}

TEST_F(Institution, TheRegionsTotalOfARegionWithoutDocumentsIsZeros) {
    // The institution code is empty and nothing has been stored, so the sum runs over no rows; it
    // has to give complete grids of zeros, which pass the check.
    Context region = unit(od1pr(), "001", "");
    PrimaryDocument d(db, region, od1pr(), EditMode::Summary);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figures(), zero_document(od1pr()));
    EXPECT_TRUE(d.correction_ok());
}

// ---------------------------------------------------------------- the protocol from the directory

TEST_F(Institution, ThePrintedCheckListsTheDirectorysMessages) {
    Context c = unit(do1pr(), "001001", "001001000001");
    std::vector<Grid> doc = zero_document(do1pr());
    doc[7].at(1, 1) = F(10);  // section 08, formula 1
    doc[6].at(18, 1) = F(1);  // cross-section formula 2
    store(c, doc);
    PrimaryDocument d(db, c, do1pr(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.protocol_prelude().ok());
    const auto& rows = d.cRep_of_cor();
    ASSERT_EQ(rows.size(), 2u);
    // The protocol text gives the left figure, the terms and then their sum: 10.0 against 0.0+0.0,
    // which is 0.0.
    EXPECT_EQ(rows[0].cis, "10.0=0.0+0.0=0.0");
    // The 1 on the right is the figure put in row 18 of section 7; the left side is zero, so the
    // condition fails.
    EXPECT_EQ(rows[1].cis, "0>=1");
    // Reads the expected text from the directory, where cross-section formulas are filed under
    // section "00". A missing entry gives an empty string.
    auto message = [&](const std::string& raz, int n) {
        auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = 'do1pr ' AND razdel = ?1 AND "
                             "num_of_formula = ?2");
        st.bind(1, raz).bind(2, n);
        return st.step() ? st.text(0) : std::string();
    };
    EXPECT_EQ(rows[0].cmust, message("08", 1));
    EXPECT_EQ(rows[1].cmust, message("00", 2));
    EXPECT_NE(rows[1].cmust.find("разд. 7 стр. 18 гр. 3"), std::string::npos) << rows[1].cmust;
    // The document was opened with section 01 in its context. The run ends with the cross-section
    // formulas and leaves their code, "00", there.
    EXPECT_EQ(d.context().current_raz, "00");
}

}  // namespace
}  // namespace tesk
