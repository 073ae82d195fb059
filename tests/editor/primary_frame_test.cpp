// The primary-form frame with a form of its own: spinner cells, a rule, a cross-section formula, and
// the registry that declines what it does not hold.
#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Runs documents over a two-section definition built in code, so expected values can be read off
// tiny() instead of a real form. The fixture makes a PrimaryEditor of that definition and opens a
// database in a temporary folder; a document then takes figures, is stored and reopened, or is
// checked. The last test goes the other way: it spoils one field of a fresh definition at a time
// and expects the constructor to throw.
Figure F(long long whole) { return Figure::from_whole(whole); }

// Two sections: a 2 × 2 with a yes/no cell governing the cell below it and a
// spinner of codes 1 to 4, and one figure that section 1 is compared with.
PrimaryEditorDef tiny() {
    PrimaryEditorDef d;
    d.name = "tiny";
    d.form = "osh2  ";
    PrimarySectionDef s1;
    s1.rows = 2;
    s1.cols = 2;
    s1.yes_no = {{1, 1, 2, 2}};
    // Row 2, column 2 takes codes 1 to 4, starts at 3 and falls back to 4 for a code outside them.
    s1.spinners = {{2, 2, 1, 4, 3, 4, "Неверный код!"}};
    s1.table = {check::cmp("1", "", "(1,1) >= (2,1)")};
    PrimarySectionDef s2;
    s2.rows = 1;
    s2.cols = 1;
    d.sections = {s1, s2};
    // The yes/no cell (1,2) of section 1 governs the block of rows 2 to 2 and columns 1 to 1; in a
    // new document, with no answer yet, cell (2,1) is closed.
    d.rules = {{1, 1, 2, {{2, 2, 1, 1}}, Dependents::Open, Dependents::Clear, Dependents::Clear}};
    d.cross = {check::cmp("1", "", "s01:(1,1) = s02:(1,1)")};
    d.labels = {{1, 1, false}};
    d.init = [](PrimaryDocument& doc, const std::vector<std::string>& args) {
        // Labels are set by number from 1 but read from index 0 in labels(). A document made
        // without arguments would read past the end of args if the empty case were not caught.
        doc.set_label(1, args.empty() ? "" : args[0]);
    };
    return d;
}

class Frame : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Must stay declared after dir, whose path it needs: members are built in this order and
    // destroyed in reverse, so the database goes before its folder.
    Database db = open_tesk(dir.path());
    Context c = [] {
        Context k = test::context("001", "001001", "osh2  ", "1", "01");
        k.current_teachunit = "001001000001";
        return k;
    }();
    PrimaryEditor editor{tiny()};
};

TEST_F(Frame, ASpinnerKeepsItsCodeWithinItsBounds) {
    PrimaryDocument d(db, c, editor, EditMode::New, {"Категория"});
    EXPECT_EQ(d.labels().at(0).caption, "Категория");
    EXPECT_EQ(d.kind(1, 2, 2), CellKind::Spinner);
    EXPECT_EQ(d.figure(1, 2, 2), F(3));
    ASSERT_TRUE(d.set_figure(1, 2, 2, F(7)));
    EXPECT_EQ(d.figure(1, 2, 2), F(4));
    ASSERT_TRUE(d.set_figure(1, 2, 2, F(2)));
    EXPECT_EQ(d.figure(1, 2, 2), F(2));
    // Below the range the code also becomes 4, not the nearer bound 1.
    ASSERT_TRUE(d.set_figure(1, 2, 2, F(0)));
    EXPECT_EQ(d.figure(1, 2, 2), F(4));
    // A stored code out of bounds shows, and is stored again, as 4.
    Grid s1(2, 2), s2(1, 1);
    ASSERT_TRUE(Store_Performs_document(db, c, {s1, s2}).ok());
    PrimaryDocument e(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(e.open().ok());
    EXPECT_EQ(e.figure(1, 2, 2), F(4));
    ASSERT_TRUE(e.safe().ok());
    Context k = c;
    EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), 2, 2).at(2, 2), F(4));
}

TEST_F(Frame, AYesNoCellTakesOnlyYesOrNoFromTheUser) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    EXPECT_FALSE(d.open(1, 2, 1));
    ASSERT_TRUE(d.set_figure(1, 1, 2, F(5)));
    EXPECT_EQ(d.figure(1, 1, 2), F(1));
    EXPECT_FALSE(d.set_answer(2, 1, 1, 1));  // not a yes/no cell
    EXPECT_FALSE(d.set_figure(2, 1, 1, F(-1)));
    EXPECT_FALSE(d.set_figure(2, 1, 1, F(10'000'000'000'000)));
    EXPECT_TRUE(d.set_figure(2, 1, 1, F(9'999'999'999'999)));
}

TEST_F(Frame, TheCrossSectionFormulaColoursBothSections) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(2, 1, 1, F(1)));
    const DocumentCheck& run = d.correction();
    EXPECT_FALSE(run.correction_ok);
    EXPECT_EQ(run.sections[0].colour(1, 1, 2), check::colour_red);
    EXPECT_EQ(run.sections[1].colour(1, 1, 1), check::colour_red);
    // The last argument is the section's column count. No formula names cell (2,2), so it stays
    // blue.
    EXPECT_EQ(run.sections[0].colour(2, 2, 2), check::colour_blue);
    // Formulas that hold are listed too: section 1's own comes first, then the failed
    // cross-section one under "00".
    ASSERT_EQ(run.formulas.size(), 2u);
    EXPECT_EQ(run.formulas[1].razdel, "00");
    EXPECT_EQ(run.formulas[1].outcome.values_text, "0=1");
}

TEST_F(Frame, TheRegistryDeclinesWhatItDoesNotHold) {
    EXPECT_NE(find_primary_editor("osh1"), nullptr);
    EXPECT_EQ(find_primary_editor("osh1"), find_primary_editor("osh1  "));
    EXPECT_EQ(find_primary_editor("d3p"), nullptr);
    EXPECT_EQ(find_primary_editor("osh1 ; drop"), nullptr);
}

TEST_F(Frame, ADefinitionThatDoesNotHoldTogetherIsRefusedAtOnce) {
    PrimaryEditorDef outside = tiny();
    outside.sections[0].table = {check::cmp("1", "", "(3,1) >= (1,1)")};
    // The braces matter: as a statement, PrimaryEditor(outside) would declare a variable named
    // outside instead of building an editor from the definition.
    EXPECT_THROW(PrimaryEditor{outside}, std::logic_error);
    PrimaryEditorDef ungoverned = tiny();
    // Moves the governing cell to (2,2), which is the spinner and not a yes/no cell.
    ungoverned.rules[0].row = 2;
    EXPECT_THROW(PrimaryEditor{ungoverned}, std::logic_error);
    PrimaryEditorDef too_wide = tiny();
    too_wide.sections[1].digits = {{{1, 1, 1, 1}, 14}};
    EXPECT_THROW(PrimaryEditor{too_wide}, std::logic_error);
    PrimaryEditorDef zero_outside = tiny();
    // Rows 1 to 2 of a section that has one row.
    zero_outside.sections[1].start_at_zero = {{1, 2, 1, 1}};
    EXPECT_THROW(PrimaryEditor{zero_outside}, std::logic_error);
    PrimaryEditorDef misnumbered = tiny();
    misnumbered.cross = {check::cmp("2", "", "s01:(1,1) = s02:(1,1)")};
    EXPECT_THROW(PrimaryEditor{misnumbered}, std::logic_error);
}

}  // namespace
}  // namespace tesk
