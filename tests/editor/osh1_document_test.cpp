// The ОШ-1 document without its window: storing and loading every row, the language rows of
// section 1, the dependent cells, the modes and the region's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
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

// For whole numbers; a figure with a fraction is made with from_hundredths, 12.50 from 1250.
Figure F(long long whole) { return Figure::from_whole(whole); }

// Looks the form up on each call and dereferences the result, so the form must be registered for
// any test here to run.
const PrimaryEditor& osh1() { return *find_primary_editor("osh1  "); }

// Eight languages of which none repeats and none is Russian: no row switched off.
const std::vector<std::string> eight = {"Татарский", "Чувашский", "Мордовский", "Марийский",
                                        "Удмуртский", "Коми",      "Башкирский", "Якутский"};

// The context of one teaching institution. Only the district and the institution's code vary; the
// names are the same for all, so tests tell institutions apart by code.
Context unit(const std::string& subreg, const std::string& code) {
    Context c = test::context("001", subreg, "osh1  ", "1", "01");
    c.current_teachunit = code;
    c.current_name_of_form = "Форма № Ош-1 ";
    c.current_name_of_subreg = " Первый район";
    c.current_name_of_teachunit = "Школа № 1 ";
    return c;
}

// Every test starts from an empty document of institution 001001000001; what a test needs stored
// it puts there itself with store().
class Osh1Document : public test::PrimaryFixture {
protected:
    Osh1Document() : PrimaryFixture("osh1") {}
    Context c = unit("001001", "001001000001");
};

TEST_F(Osh1Document, ANewDocumentStoresEveryRowOfEverySection) {
    // The last argument gives the names of the languages, which decide the rows of section 1 that
    // can be filled in.
    PrimaryDocument d(db, c, osh1(), EditMode::New, eight);
    ASSERT_TRUE(d.open().ok());
    EXPECT_TRUE(d.blank(2, 1, 1));
    ASSERT_TRUE(d.set_figure(2, 1, 1, F(7)));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 299);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT razdel) FROM performs"), 22);
    // Counted section by section as well, since a row too many in one section and one too few in
    // another would still make 299.
    for (int n = 1; n <= 22; ++n)
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '" + Get_razdel_str(n) + "'"), osh1().rows(n))
            << n;
    EXPECT_EQ(stored(c, 2, 1, 1), F(7));
    // A cell never filled, hidden cells included, is stored as 0.
    EXPECT_EQ(stored(c, 6, 2, 2), Figure());
    EXPECT_EQ(stored(c, 15, 5, 1), Figure());
    // Two counts cannot cancel out, so a sum of 0 means that both journals are empty: storing this
    // form writes to neither.
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(Osh1Document, EveryFigureComesBackAndGoesOutUnchanged) {
    // Sections count from 1 but the vector from 0, so doc[4] is section 5. A numbered cell holds
    // 10000 × section + 100 × row + column: section 3, row 5, column 2 is 30502.
    std::vector<Grid> doc = numbered();
    doc[4].at(3, 2) = Figure::from_hundredths(1250);  // 12.50
    store(c, doc);
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    expect_shown_and_stored_unchanged(d, osh1(), c, doc);
    // The hidden cells kept what they were loaded with.
    EXPECT_EQ(stored(c, 4, 31, 21), F(10000 * 4 + 100 * 31 + 21));
    EXPECT_EQ(stored(c, 3, 5, 2), F(30502));
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 299);
}

TEST_F(Osh1Document, RowsArePlacedByTheirCodes) {
    store(c, numbered());
    // Makes a gap at row 3 and, with the next statement, moves the last row to a code past the
    // section's 31 rows.
    db.exec("DELETE FROM performs WHERE razdel = '02' AND num_of_row = '0003'");
    db.exec("UPDATE performs SET num_of_row = '0040' WHERE razdel = '02' AND num_of_row = '0031'");
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(2, 2, 1), F(20201));
    EXPECT_EQ(d.figure(2, 3, 1), Figure());       // not stored
    EXPECT_EQ(d.figure(2, 4, 1), F(20401));       // row 4 stays row 4
    EXPECT_EQ(d.figure(2, 31, 1), Figure());      // the row past the section is left out
    ASSERT_TRUE(d.safe().ok());
    // Storing writes rows 0003 and 0031 anew, which makes the codes up to 0031 complete again. Row
    // 0040 is kept out of the count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '02' AND num_of_row <= '0031'"), 31);
}

TEST_F(Osh1Document, LanguageRows) {
    struct Row {
        const char* what;
        std::vector<std::string> names;
        // Label i belongs to language i. Switching off language 2 closes rows 3 and 4, language 3
        // rows 5 and 6, the fourth row 7 and the sixth row 9. A missing name 2 or 3 switches its
        // rows off, while a missing or empty name from the fourth on leaves label and row as they
        // are.
        std::set<int> hidden_labels;
        std::set<int> rows_off;
    } rows[] = {
        {"a first language only", {"Русский"}, {2, 3}, {3, 4, 5, 6}},
        {"language 2 repeats language 1", {"Татарский", "Татарский", "Чувашский"}, {2}, {3, 4}},
        {"language 3 repeats language 2", {"Татарский", "Чувашский", "Чувашский"}, {3}, {5, 6}},
        {"languages 2 and 3 repeat language 1", {"Татарский", "Татарский", "Татарский"}, {2, 3}, {3, 4, 5, 6}},
        {"a fourth language that is Russian", {"Татарский", "Чувашский", "Мордовский", "Русский"}, {4}, {7}},
        {"a sixth that begins with Russian",
         {"Татарский", "Чувашский", "Мордовский", "", "", "Русский (родной)"}, {6}, {9}},
        {"a first language that is Russian", {"Русский", "Татарский", "Чувашский"}, {}, {}},
        {"a shortened name 2", {"Татарский", "Тат", "Чувашский"}, {2}, {3, 4}},
        {"no names (the region's total)", {}, {2, 3}, {3, 4, 5, 6}},
    };
    for (const Row& k : rows) {
        SCOPED_TRACE(k.what);
        // open() is not called: labels and switched-off rows are settled as soon as the document
        // is built.
        PrimaryDocument d(db, c, osh1(), EditMode::New, k.names);
        ASSERT_EQ(d.labels().size(), 8u);
        for (int i = 1; i <= 8; ++i) {
            const LabelState& l = d.labels()[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(l.shown, !k.hidden_labels.count(i)) << "label " << i;
            // Labels past the end of the names have an empty caption, even where they are shown.
            EXPECT_EQ(l.caption, i <= static_cast<int>(k.names.size()) ? k.names[static_cast<std::size_t>(i - 1)] : "")
                << "label " << i;
        }
        for (int r = 1; r <= 12; ++r) {
            bool off = k.rows_off.count(r) > 0;
            // Switched off and hidden are separate states: a cell takes entry only when its row is
            // on and the cell itself is not hidden.
            EXPECT_EQ(d.switched_off(1, r), off) << "row " << r;
            for (int col = 1; col <= 8; ++col)
                EXPECT_EQ(d.open(1, r, col), !off && !osh1().hidden(1, r, col)) << r << "," << col;
        }
        // Switching never shows or hides a cell.
        EXPECT_TRUE(d.hidden(1, 3, 2));
        EXPECT_FALSE(d.hidden(1, 3, 1));
    }
}

TEST_F(Osh1Document, SwitchedOffRowsHoldZeroOnceLoadedForEditing) {
    const std::vector<std::string> one = {"Татарский"};  // rows 3–6 off
    std::vector<Grid> doc = numbered();
    store(c, doc);
    {
        PrimaryDocument d(db, c, osh1(), EditMode::Edit, one);
        ASSERT_TRUE(d.open().ok());
        for (int col = 1; col <= 8; ++col) {
            // 10301 was stored here; loading for editing puts 0 in its place on screen, and the
            // store below carries that 0 to the table.
            EXPECT_EQ(d.figure(1, 3, col), Figure());
            EXPECT_EQ(d.figure(1, 6, col), Figure());
        }
        EXPECT_EQ(d.figure(1, 7, 1), F(10701));
        EXPECT_FALSE(d.set_figure(1, 3, 1, F(5)));  // closed to entry
        ASSERT_TRUE(d.safe().ok());
        EXPECT_EQ(stored(c, 1, 3, 1), Figure());
        EXPECT_EQ(stored(c, 1, 1, 1), F(10101));
    }
    // The region's total shows its sums in the switched-off rows.
    store(c, doc);
    PrimaryDocument s(db, c, osh1(), EditMode::Summary, {});
    ASSERT_TRUE(s.open().ok());
    EXPECT_TRUE(s.switched_off(1, 3));
    EXPECT_EQ(s.figure(1, 3, 1), F(10301));
}

// ---------------------------------------------------------------- dependent cells

using D = Dependents;
using test::RuleRow;

// Each row names a section, its controlling row, the rows that depend on it, and what happens to
// them on "Да", on an answer of "Нет", and when the document opens with "Нет". Clear closes the
// cells and empties them, Close closes them but keeps their figures, SetYes closes them at 1. Row
// 26 works the other way round from the rest: "Да" closes its rows and "Нет" opens them.
const std::vector<RuleRow> rule_table = {
    {8, 5, {6}, D::Open, D::Clear, D::Clear},
    {10, 1, {3}, D::Open, D::Clear, D::Clear},
    {10, 2, {4}, D::Open, D::Clear, D::Clear},
    {11, 1, {2}, D::Open, D::Clear, D::Clear},
    {12, 1, {2, 3}, D::Open, D::Clear, D::Clear},
    {13, 14, {15, 16, 17}, D::Open, D::Clear, D::Clear},
    {13, 22, {23}, D::Open, D::Clear, D::Clear},
    {13, 24, {25}, D::Open, D::Clear, D::Clear},
    {13, 26, {27, 28, 29}, D::SetYes, D::Open, D::Open},
    {13, 43, {44, 45, 46, 47, 48, 49, 50}, D::Open, D::Clear, D::Close},
    {13, 54, {66}, D::Open, D::Clear, D::Clear},
};

TEST_F(Osh1Document, TheRulesOfTheRuleTable) {
    test::expect_rules_as_table(osh1(), rule_table);
    // The order in which they run when the document opens.
    EXPECT_EQ(test::rule_order(osh1()), (std::vector<std::pair<int, int>>{
                         {13, 43}, {13, 54}, {10, 2}, {10, 1}, {12, 1}, {13, 22}, {13, 24}, {13, 26}, {13, 14}, {8, 5},
                         {11, 1}}));
}

TEST_F(Osh1Document, DependentCellsOnOpeningAndOnEveryAnswer) {
    // Stored with every answer "Нет" and a figure in every dependent cell.
    store(c, test::document_for_rules(osh1(), rule_table));
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    test::expect_rules_on_opening_and_answers(d, osh1(), rule_table);
    // Cleared on screen now, stored only by the next store.
    EXPECT_EQ(stored(c, 12, 2, 1), F(5));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(c, 12, 2, 1), Figure());
    EXPECT_EQ(stored(c, 13, 27, 1), F(1));  // set by row 26 and kept when it went back to "Нет"
}

TEST_F(Osh1Document, ANewDocumentOpensWithTheDependentCellsClosedAndEmpty) {
    PrimaryDocument d(db, c, osh1(), EditMode::New, eight);
    ASSERT_TRUE(d.open().ok());
    for (const RuleRow& k : rule_table)
        for (int r : k.dependents) {
            SCOPED_TRACE("section " + std::to_string(k.section) + " row " + std::to_string(r));
            // A new document counts as answered "Нет" throughout, which closes every dependent row
            // except those of row 26.
            EXPECT_EQ(d.open(k.section, r, 1), k.section == 13 && k.controlling == 26);
            EXPECT_EQ(d.figure(k.section, r, 1), Figure());
        }
    // A closed number cell holds 0, an open one nothing yet.
    EXPECT_FALSE(d.blank(13, 16, 1));
    EXPECT_TRUE(d.blank(13, 1, 1));
    // Row 16 depends on row 14, which says "Нет", so entry is refused.
    EXPECT_FALSE(d.set_figure(13, 16, 1, F(3)));
}

TEST_F(Osh1Document, Row26FixesItsRowsAtYes) {
    std::vector<Grid> doc = numbered();
    // Rows 27 to 29 are stored as 0, so the 1 they show after opening can only have come from the
    // rule of row 26.
    for (int r : {26, 27, 28, 29}) doc[12].at(r, 1) = Figure();
    doc[12].at(26, 1) = F(1);
    store(c, doc);
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    for (int r : {27, 28, 29}) {
        EXPECT_FALSE(d.open(13, r, 1));
        EXPECT_EQ(d.figure(13, r, 1), F(1));
    }
    // The rule holds the row at "Да", so the answer cannot be changed until row 26 says "Нет".
    EXPECT_FALSE(d.set_answer(13, 27, 1, 0));
    // "Нет" gives the rows back for entry but does not undo the answers that "Да" had set.
    ASSERT_TRUE(d.set_answer(13, 26, 1, 0));
    for (int r : {27, 28, 29}) {
        EXPECT_TRUE(d.open(13, r, 1));
        EXPECT_EQ(d.figure(13, r, 1), F(1));
    }
}

TEST_F(Osh1Document, InternetStoredNoWithChoicesKeepsThemRedUntilToggled) {
    std::vector<Grid> doc = numbered();
    doc[12].at(43, 1) = Figure();
    // Of the choices under row 43 only row 45 is "Да", which contradicts the "Нет" stored in row
    // 43.
    for (int r = 44; r <= 50; ++r) doc[12].at(r, 1) = r == 45 ? F(1) : Figure();
    doc[12].at(51, 1) = Figure();
    store(c, doc);
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    // Opening closes the row but keeps its 1, so that the contradiction stays in view and is
    // marked red.
    EXPECT_FALSE(d.open(13, 45, 1));
    EXPECT_EQ(d.figure(13, 45, 1), F(1));
    // Asks for the last run on every call, so the same lambda serves before and after the check is
    // repeated.
    auto red45 = [&] { return d.last_run().sections[12].colour(45, 1, 1) == check::colour_red; };
    EXPECT_TRUE(red45());
    // Answering "Да" and then "Нет" runs the rule for an answer, which empties the choices, unlike
    // the rule for opening.
    d.set_answer(13, 43, 1, 1);
    d.set_answer(13, 43, 1, 0);
    EXPECT_EQ(d.figure(13, 45, 1), Figure());
    // Colours belong to a run of the check; without a new one the cell would still be reported as
    // it was on opening.
    d.correction();
    EXPECT_FALSE(red45());
}

// ---------------------------------------------------------------- modes

TEST_F(Osh1Document, ANewDocumentBecomesEditOnlyThroughSave) {
    PrimaryDocument d(db, c, osh1(), EditMode::New, eight);
    ASSERT_TRUE(d.open().ok());
    EXPECT_FALSE(d.visible_correction());
    EXPECT_FALSE(d.protocol_enabled());
    EXPECT_TRUE(d.safe_enabled());
    d.set_figure(3, 1, 1, F(2));
    // Ctrl+S stores and changes nothing else.
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(d.mode(), EditMode::New);
    EXPECT_FALSE(d.visible_correction());
    EXPECT_FALSE(d.protocol_enabled());
    // The table now holds 0 for this cell, but on screen it is still empty: Ctrl+S does not load
    // back what it stored.
    EXPECT_TRUE(d.blank(3, 2, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 299);
    // "Сохранить" checks in the old mode: the empty cells become 0.
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(d.mode(), EditMode::Edit);
    EXPECT_TRUE(d.visible_correction());
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_FALSE(d.blank(3, 2, 1));
    EXPECT_FALSE(d.correction_ok());  // section 03: row 4 is not 2
    EXPECT_EQ(d.context().current_raz, "00");
    // The second store replaces the rows of the first; there are still 299, not twice as many.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 299);
}

TEST_F(Osh1Document, EditAndSummaryOpenChecked) {
    store(c, numbered());
    for (EditMode m : {EditMode::Edit, EditMode::Summary}) {
        SCOPED_TRACE(edit_mode_name(m));
        // The region's total covers many institutions and so has no language names of its own.
        PrimaryDocument d(db, c, osh1(), m, m == EditMode::Edit ? eight : std::vector<std::string>{});
        ASSERT_TRUE(d.open().ok());
        EXPECT_TRUE(d.visible_correction());
        EXPECT_TRUE(d.protocol_enabled());
        EXPECT_EQ(d.safe_enabled(), m == EditMode::Edit);
        // The numbered figures do not satisfy the form's formulas, so a verdict of "not correct"
        // shows that the check did run on opening.
        EXPECT_FALSE(d.correction_ok());
        EXPECT_EQ(d.context().current_raz, "00");
    }
}

TEST_F(Osh1Document, TheRegionsTotalIsNeverStored) {
    store(c, numbered());
    PrimaryDocument d(db, c, osh1(), EditMode::Summary, {});
    ASSERT_TRUE(d.open().ok());
    // A figure of the total can be changed on screen; it is the store that is refused, and the
    // institution's own 20101 stays in the table.
    ASSERT_TRUE(d.set_figure(2, 1, 1, F(1)));
    EXPECT_FALSE(d.safe().ok());
    EXPECT_FALSE(d.save_clicked().ok());
    ASSERT_TRUE(d.protocol_prelude().ok());
    EXPECT_FALSE(d.cRep_of_cor().empty());
    EXPECT_EQ(d.mode(), EditMode::Summary);
    EXPECT_EQ(stored(c, 2, 1, 1), F(20101));
}

TEST_F(Osh1Document, CorrectionStoresThenBuildsTheProtocolAnew) {
    // Nothing has been stored for this institution, so the document opens for editing with zeros,
    // which pass the check.
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(2, 21, 1, F(5)));
    ASSERT_TRUE(d.protocol_prelude().ok());
    // Preparing the protocol in Edit mode stores the document first, so the protocol speaks of
    // figures that are in the table.
    EXPECT_EQ(stored(c, 2, 21, 1), F(5));
    ASSERT_FALSE(d.cRep_of_cor().empty());
    // The row quotes the broken formula with its figures filled in: 0 was to be at least 5.
    EXPECT_EQ(d.cRep_of_cor().front().cis, "0>=5");
    ASSERT_TRUE(d.set_figure(2, 21, 1, F(0)));
    ASSERT_TRUE(d.protocol_prelude().ok());
    // Exactly one row: the protocol is built again from nothing, and the error of the run before
    // is gone.
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor().front().cis, "Ошибок нет");
}

TEST_F(Osh1Document, TheRegionsTotalOverTwoInstitutions) {
    Context other_place = unit("001001", "001001000003");
    // Another type of place than the first institution has; the total must take in both.
    other_place.current_type_of_place = "2";
    std::vector<Grid> doc = numbered();
    // Section 12: both answer "Да", with one figure each in rows 2 and 3.
    doc[11].at(1, 1) = F(1);
    doc[11].at(2, 1) = F(3);
    doc[11].at(3, 1) = F(4);
    store(other_place, doc);
    // Stores the same document for the first institution too and returns the region's context,
    // which the total is opened with. Every sum is therefore twice one figure: 20501 becomes
    // 41002.
    Context region = store_over_the_region(unit("001001", "001001000001"), doc, "Первая область");
    PrimaryDocument d(db, region, osh1(), EditMode::Summary, {});
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(2, 5, 1), F(2 * 20501));
    EXPECT_EQ(d.figure(4, 31, 21), F(2 * 43121));  // a hidden position sums too
    // Two "Да" are no "Да": the rule does not run and the sums stay open.
    EXPECT_EQ(d.figure(12, 1, 1), F(2));
    EXPECT_EQ(d.figure(12, 2, 1), F(6));
    EXPECT_TRUE(d.open(12, 2, 1));
    // In a total an answer does not run the rule either: row 44 stays open and keeps its sum of 1
    // + 1, where clearing would have left 0.
    ASSERT_TRUE(d.set_answer(13, 43, 1, 0));
    EXPECT_TRUE(d.open(13, 44, 1));
    EXPECT_EQ(d.figure(13, 44, 1), F(2));
    // The check compares the region's sums.
    d.correction();
    // Row 4 must equal rows 1 to 3 added up: 30101 + 30201 + 30301 = 90603, over two institutions
    // 181206. sections[2] is section 3, and at() throws if the cell has no tooltip.
    EXPECT_EQ(d.last_run().sections[2].tooltips.at({4, 1}), "Ожидается " + std::to_string(2 * (30101 + 30201 + 30301)));
    EXPECT_EQ(d.caption(), "Форма № Ош-1 - Первая область ()");
}

TEST_F(Osh1Document, ALockedDatabaseLeavesTheStoreUndoneAndTheFiguresOnScreen) {
    PrimaryDocument d(db, c, osh1(), EditMode::New, eight);
    ASSERT_TRUE(d.open().ok());
    d.set_figure(2, 1, 1, F(9));
    Database other = Database::open(database_file(dir.path()));
    // Holds the write lock to the end of the test, and is released before other closes because it
    // is declared after it.
    WriteTransaction held(other);
    // A short wait keeps the test quick; the limit of five seconds below is wide, and only shows
    // that safe() gives up instead of hanging.
    db.set_lock_wait(std::chrono::milliseconds(200));
    auto start = std::chrono::steady_clock::now();
    Result r = d.safe();
    EXPECT_FALSE(r.ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The document still counts as changed, so a later store can be tried with the same figures.
    EXPECT_TRUE(d.dirty());
    EXPECT_EQ(d.figure(2, 1, 1), F(9));
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
}

TEST_F(Osh1Document, ADocumentIsStoredWholeOrNotAtAll) {
    store(c, numbered());
    // Fires on UPDATE only, which is why the document is stored beforehand. ABORT undoes just the
    // failing statement and leaves the transaction open, so the change to section 02 disappears
    // only if the document's store rolls everything back.
    db.exec("CREATE TRIGGER no_15 BEFORE UPDATE ON performs WHEN NEW.razdel = '15' "
            "BEGIN SELECT RAISE(ABORT, 'нет места'); END;");
    PrimaryDocument d(db, c, osh1(), EditMode::Edit, eight);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(2, 1, 1, F(1)));
    Result r = d.safe();
    EXPECT_FALSE(r.ok());
    // The database's own text reaches the caller in the result's message.
    EXPECT_NE(r.message().find("нет места"), std::string::npos) << r.message();
    EXPECT_EQ(stored(c, 2, 1, 1), F(20101));  // section 02 went before 15 and was rolled back
    EXPECT_TRUE(d.dirty());
}

// ---------------------------------------------------------------- the directories

TEST_F(Osh1Document, EveryNumberedFormulaHasItsMessage) {
    // 824 is the number of numbered formulas expected for the form; a formula added or dropped
    // changes it, and each needs its row in correct.
    expect_a_message_for_every_formula(osh1(), 824);
    // Section 00 holds the formulas that compare sections with one another, so its message has to
    // name the section as well as the row and column.
    auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = 'osh1  ' AND razdel = '00' AND "
                         "num_of_formula = 1");
    ASSERT_TRUE(st.step());
    EXPECT_NE(st.text(0).find("разд. 4 стр. 1 гр. 4"), std::string::npos) << st.text(0);
}

TEST_F(Osh1Document, TheSectionDirectoryHoldsTheWindowsSizes) {
    // Checked first, since the sizes are then compared section by section.
    ASSERT_EQ(osh1().section_count(), 22);
    expect_the_directory_sizes(osh1());
}

}  // namespace
}  // namespace tesk
