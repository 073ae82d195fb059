// The 1-НД window's document without its window: the district's whole
// document stored and loaded by row codes in one transaction, the journal of
// every section, the region's total, and the checks of the section editors.
#include <gtest/gtest.h>

#include "editor/primary_document.h"
#include "editor/section_editor.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/primary_fixture.h"

namespace tesk {
namespace {

// Dereferences the result of the lookup, so "nd1" must be registered; the first test asserts this
// before it calls nd1().
const PrimaryEditor& nd1() { return *find_primary_editor("nd1"); }

// Figures are stored in hundredths: F(7) is found in the table as 700.
Figure F(long long whole) { return Figure::from_whole(whole); }

class Nd1Document : public test::PrimaryFixture {
protected:
    Nd1Document() : PrimaryFixture("nd1") {}
    // The spaces at the end of the form's name and at the start of the district's are part of the
    // test: the caption must come out with one space on each side of its hyphen.
    Context c = [] {
        Context k = test::context("001", "001001", "nd1   ", "1", "01");
        k.current_name_of_form = "Форма № 1-НД ";
        k.current_name_of_subreg = " Первый район";
        return k;
    }();

    // Stores section n of the district's document with (r, c) = base + 100 r + c, rows 1 … rows.
    void store(const Context& k, int n, int rows, long long base = 0) {
        Context s = k;
        s.current_raz = Get_razdel_str(n);
        Grid g(rows, nd1().cols(n));
        for (int r = 1; r <= rows; ++r)
            for (int col = 1; col <= g.cols(); ++col) g.at(r, col) = F(base + 100 * r + col);
        ASSERT_TRUE(Store_Allforms_section(db, s, g));
    }
};

TEST_F(Nd1Document, TheWindowsPagesAndItsRegistration) {
    ASSERT_NE(find_primary_editor("nd1"), nullptr);
    EXPECT_EQ(nd1().form(), "nd1   ");
    ASSERT_EQ(nd1().section_count(), 3);
    // Rows and columns of sections 1 to 3. Section 1 shows all its 10 × 9 = 90 cells, section 2
    // hides 3 of 165 and section 3 hides 79 of 198.
    const int sizes[3][2] = {{10, 9}, {15, 11}, {18, 11}};
    const int open_cells[3] = {90, 162, 119};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(nd1().rows(n), sizes[n - 1][0]);
        EXPECT_EQ(nd1().cols(n), sizes[n - 1][1]);
        int open = 0;
        for (int r = 1; r <= nd1().rows(n); ++r)
            for (int col = 1; col <= nd1().cols(n); ++col) open += !nd1().hidden(n, r, col);
        EXPECT_EQ(open, open_cells[n - 1]) << n;
    }
    // Two neighbours in one row, one hidden and one not, pin down where the hidden part ends; the
    // count of open cells alone would not notice a shift.
    EXPECT_TRUE(nd1().hidden(3, 12, 7));
    EXPECT_FALSE(nd1().hidden(3, 12, 8));
    EXPECT_TRUE(nd1().hidden(2, 15, 3));
    PrimaryDocument d(db, c, nd1(), EditMode::Edit);
    EXPECT_EQ(d.caption(), "Форма № 1-НД - Первый район");
    EXPECT_FALSE(d.page_caption(2));
}

TEST_F(Nd1Document, NewDocumentStoresFortyThreeRowsAndJournalsEverySectionOnce) {
    PrimaryDocument d(db, c, nd1(), EditMode::New);
    ASSERT_TRUE(d.open());
    EXPECT_TRUE(d.blank(1, 1, 1));
    EXPECT_FALSE(d.protocol_enabled());
    EXPECT_FALSE(d.visible_correction());
    // The last column of row 14 in section 2. Column n of the grid is stored in col_(n+2), so
    // column 11 must turn up in col_13 and column 1 in col_03.
    ASSERT_TRUE(d.set_figure(2, 14, 11, F(7)));
    ASSERT_TRUE(d.save_clicked());
    EXPECT_EQ(d.mode(), EditMode::Edit);
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_EQ(d.context().current_raz, "00");  // the check after the store
    const std::string rows = "SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   ' AND num_of_subreg = '001001'";
    // 10 + 15 + 18 rows: a new document stores its empty rows too, with 0 in the cells that were
    // never filled.
    EXPECT_EQ(count(rows), 43);
    EXPECT_EQ(count(rows + " AND razdel = '02' AND num_of_row = '0014' AND col_13 = 700"), 1);
    EXPECT_EQ(count(rows + " AND razdel = '01' AND num_of_row = '0001' AND col_03 = 0"), 1);
    const std::string journal = "SELECT COUNT(*) FROM jornform WHERE code_of_form = 'nd1   ' AND num_of_subreg = '001001'";
    EXPECT_EQ(count(journal), 3);
    for (const char* raz : {"01", "02", "03"}) EXPECT_EQ(count(journal + " AND num_of_raz = '" + raz + "'"), 1) << raz;
    // A second store appends nothing.
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(5)));
    // safe() stores without the check that save_clicked() runs afterwards, so the context is left
    // at the last section stored, "03", and not at "00".
    ASSERT_TRUE(d.safe());
    EXPECT_EQ(count(rows), 43);
    EXPECT_EQ(count(journal), 3);
    EXPECT_EQ(d.context().current_raz, "03");
}

TEST_F(Nd1Document, EditLoadsRowsByTheirCodesAndStoresHiddenCellsAgain) {
    store(c, 1, 10);
    store(c, 2, 10);  // rows 11 to 15 never stored
    // Section 03 stored with gaps: rows 0001 and 0004 only.
    Context s = c;
    s.current_raz = "03";
    // A stored row carries all 11 columns, hidden ones included; column 1 of row 4 is hidden on
    // the page and is used below to show that its figure survives.
    Astr row4{"0004", std::vector<Figure>(11, F(44))};
    ASSERT_TRUE(Insert_Allforms(db, s, {"0001", std::vector<Figure>(11, F(11))}));
    ASSERT_TRUE(Insert_Allforms(db, s, row4));
    PrimaryDocument d(db, c, nd1(), EditMode::Edit);
    ASSERT_TRUE(d.open());
    EXPECT_TRUE(d.visible_correction());
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_EQ(d.figure(2, 10, 11), F(1011));
    EXPECT_EQ(d.figure(2, 11, 1), F(0));
    // Row 0004 is the second row stored but must appear as row 4; placed by order of reading, it
    // would land in row 2, which has to show 0.
    EXPECT_EQ(d.figure(3, 4, 8), F(44));
    EXPECT_EQ(d.figure(3, 2, 8), F(0));
    EXPECT_EQ(d.figure(3, 4, 1), F(44));  // a hidden cell keeps its figure
    // A hidden cell refuses entry, so the 44 it was loaded with is what the store below writes
    // back as 4400.
    EXPECT_FALSE(d.set_figure(3, 4, 1, F(3)));
    ASSERT_TRUE(d.safe());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   ' AND razdel = '03' AND "
                    "num_of_row = '0004' AND col_03 = 4400"),
              1);
    // The 10 + 10 + 2 rows stored at first have become the full 43: the store fills the gaps with
    // rows of zeros.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   '"), 43);
}

TEST_F(Nd1Document, TheRegionsTotalIsShownAndNeverStored) {
    store(c, 1, 10, 0);
    Context other = c;
    other.current_subreg = "001002";
    // The bases differ so widely that the sum shows which districts went into it.
    store(other, 1, 10, 1000000);
    Context elsewhere = c;
    elsewhere.current_reg = "002";
    elsewhere.current_subreg = "002001";
    // A district of another region: had it been counted, the total would be over five million too
    // high.
    store(elsewhere, 1, 10, 5000000);
    PrimaryDocument d(db, c, nd1(), EditMode::Summary);
    ASSERT_TRUE(d.open());
    // Row 3, column 4 holds 304 in one district and 1000304 in the other, together 1000608.
    EXPECT_EQ(d.figure(1, 3, 4), F(1000000 + 2 * 304));
    EXPECT_FALSE(d.safe_enabled());
    EXPECT_FALSE(d.safe());
    EXPECT_FALSE(d.save_clicked());
    // The protocol can be prepared for a total although storing it is refused.
    EXPECT_TRUE(d.protocol_prelude());
    // Three districts of 10 rows each, as before: the total has added no row of its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   '"), 30);
}

TEST_F(Nd1Document, ChecksAreThoseOfTheSectionEditors) {
    store(c, 1, 10);
    store(c, 2, 15);
    store(c, 3, 18);
    PrimaryDocument d(db, c, nd1(), EditMode::Edit);
    ASSERT_TRUE(d.open());
    // A reference to the run kept in the document, so nothing below may run the check again before
    // the loop is done.
    const DocumentCheck& run = d.print_correction();
    for (int n = 1; n <= 3; ++n) {
        Context s = c;
        s.current_raz = Get_razdel_str(n);
        const SectionEditorDef* editor = editor_for(db, c.current_form, s.current_raz);
        ASSERT_NE(editor, nullptr);
        // The window runs each section's formulas as its section editor does: the same verdict, no cell red.
        HiddenRun hidden = run_hidden(db, s, *editor);
        // run.correction_ok is one verdict for the whole document; comparing it with every
        // section's own works here because all of them must agree.
        EXPECT_EQ(hidden.correction_ok, run.correction_ok) << n;
        // A section has rules in the window exactly when its section editor has a table of
        // formulas.
        EXPECT_EQ(nd1().rules(n) != nullptr, !editor->def().table.empty()) << n;
        for (int colour : run.sections[static_cast<std::size_t>(n - 1)].colours) EXPECT_EQ(colour, check::colour_blue);
    }
    // A run without errors still leaves one row in the protocol, the one that says so.
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor().front().cis, check::no_error_row().cis);
    EXPECT_EQ(d.cRep_of_cor().front().cis, "Ошибок нет");
}

}  // namespace
}  // namespace tesk
