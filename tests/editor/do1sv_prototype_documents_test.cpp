// The earlier windows of 1-ДО (сводная) without their windows: the section-1 prototype over the older
// table do1sv_01 (a region's twelve rows read by row code into two pages and written back in one
// transaction with the entry journal) and the sample window of section 6 stored in allforms.
#include <gtest/gtest.h>

#include <string>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/count.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

// The tables hold figures as whole hundredths, so F(44) is read back from a column as 4400.
Figure F(long long whole) { return Figure::from_whole(whole); }

// Gives each test a new database in a folder of its own. The folder is declared before the
// database because the database is opened from its path, and members are destroyed in reverse, so
// the database closes before the folder goes.
class Do1svWindows : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // Returns the one number a query yields, so the tests also use it to read a single stored
    // figure, in hundredths.
    long long count(const std::string& sql) const { return test::count(db, sql); }
    // Figure k of row r is k·100 + r; page 1 holds figures 1–21, page 2 figures 22–27.
    static Figure figure(int k, int r) { return F(100 * k + r); }
    // The directory holds one wording of section `razdel` for each of formulas 1 … n, and no other.
    void expect_every_formula_worded(const std::string& razdel, const std::string& label, int n) const {
        const std::string of = "FROM correct WHERE code_of_form = '1dosv ' AND razdel = '" + razdel + "'";
        // The two counts work together. The first finds each number from 1 to n with the right
        // heading; the second allows no row beyond those. With n = 40, a formula worded twice
        // passes the first count and makes the second 41.
        EXPECT_EQ(count("SELECT COUNT(DISTINCT num_of_formula) " + of + " AND num_of_formula BETWEEN 1 AND " +
                        std::to_string(n) + " AND comment LIKE 'Раздел " + label + ": %'"),
                  n);
        EXPECT_EQ(count("SELECT COUNT(*) " + of), n);
    }
};

// Tests of the window over do1sv_01, whose rows are keyed by region and row code with no district.
// The journal entry still carries the district of the context.
class Do1svStatform : public Do1svWindows {
protected:
    const PrimaryEditor& editor = *find_primary_editor("statform.statform");
    Context c = [] {
        Context k = test::context("001", "001001", "1dosv ", "1", "01");
        return k;
    }();

    // A stored row of do1sv_01 in the table's field order.
    void put_row(const std::string& region, const std::string& row, int plus = 0) {
        // No column list is given, so the values must follow the table's order: region, row code
        // and 27 figures, 29 fields in all. The column names skip 24 and 25: figure 21 is col_23,
        // figure 22 is col_26 and figure 27 is col_31.
        std::string sql = "INSERT INTO do1sv_01 VALUES ('" + region + "', '" + row + "'";
        const int r = std::stoi(row);
        // Every cell gets its own value, so a swapped row or page shows. `plus` shifts a whole
        // row, to tell one region's figures from another's.
        for (int k = 1; k <= 27; ++k) sql += ", " + std::to_string((figure(k, r) + F(plus)).hundredths());
        db.exec(sql + ")");
    }
    std::vector<Grid> pages() const {
        std::vector<Grid> g;
        for (int n = 1; n <= editor.section_count(); ++n) g.emplace_back(editor.rows(n), editor.cols(n));
        return g;
    }
};

TEST_F(Do1svStatform, TheFirstSaveAppendsTwelveRowsAndTheJournalALaterOneOverwritesThem) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    EXPECT_TRUE(d.protocol_enabled());
    for (int r = 1; r <= 12; ++r) {
        for (int k = 1; k <= 21; ++k) ASSERT_TRUE(d.set_figure(1, r, k, figure(k, r)));
        // Page 2 counts its columns from 1 again, so figure 22 goes to column 1 and figure 27 to
        // column 6.
        for (int k = 22; k <= 27; ++k) ASSERT_TRUE(d.set_figure(2, r, k - 21, figure(k, r)));
    }
    ASSERT_TRUE(d.set_figure(1, 3, 1, Figure(), true));  // left empty: stored as 0
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(d.mode(), EditMode::New);
    EXPECT_FALSE(d.visible_correction());
    // Saving runs no formulas, which is also why jorncorr is still empty below.
    EXPECT_TRUE(d.last_run().formulas.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01"), 12);
    // In a new table rowid counts the inserts, so this holds only if the rows were appended in
    // order, 0001 first and 0012 last.
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01 WHERE num_of_region = '001' AND num_of_row = printf('%04d', rowid)"),
              12);
    // These three cells lie on both sides of the gap in the column names: the last figure of page
    // 1, then the first and last of page 2.
    EXPECT_EQ(count("SELECT col_23 FROM do1sv_01 WHERE num_of_row = '0005'"), figure(21, 5).hundredths());
    EXPECT_EQ(count("SELECT col_26 FROM do1sv_01 WHERE num_of_row = '0005'"), figure(22, 5).hundredths());
    EXPECT_EQ(count("SELECT col_31 FROM do1sv_01 WHERE num_of_row = '0012'"), figure(27, 12).hundredths());
    EXPECT_EQ(count("SELECT col_03 FROM do1sv_01 WHERE num_of_row = '0003'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_region = '001' AND num_of_subreg = '001001' AND "
                    "code_of_form = '1dosv ' AND place = '1' AND num_of_raz = '01' AND priz = 1 AND date_in = '" +
                    today_iso() + "'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);

    // The entry is given an old date so that a second save which rewrote it, or added another,
    // would be seen. The later save must leave the one entry with this date.
    db.exec("UPDATE jornform SET date_in = '2001-09-01'");
    ASSERT_TRUE(d.set_figure(1, 3, 1, F(44)));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01"), 12);
    EXPECT_EQ(count("SELECT col_03 FROM do1sv_01 WHERE num_of_row = '0003'"), 4400);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE date_in = '2001-09-01'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 1);
}

TEST_F(Do1svStatform, OpenedForEditingTheRowsComeByTheirCodes) {
    // Row 0003 is put in before 0001, so a reader that filled the page in stored order would show
    // them in each other's place.
    put_row("001", "0003");
    put_row("001", "0001");
    put_row("002", "0002", 5000);  // another region
    put_row("001", "0013");        // past the section: never shown, left alone
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    EXPECT_TRUE(d.visible_correction());
    EXPECT_EQ(d.figure(1, 1, 1), figure(1, 1));
    EXPECT_EQ(d.figure(1, 3, 21), figure(21, 3));
    EXPECT_EQ(d.figure(2, 3, 6), figure(27, 3));  // the 29th field of the third row, col_31
    // Region 001 has no row 0002, so the line stays empty; the 0002 of region 002 must not fill
    // it.
    EXPECT_EQ(d.figure(2, 2, 1), Figure());
    EXPECT_EQ(d.figure(1, 12, 1), Figure());
    // The stored rows do not add up: for figure 22, row 1 holds 2201 while rows 2–11 give 2203,
    // all of it from row 3.
    EXPECT_FALSE(d.correction_ok());
    // The current section stays what the opener set.
    EXPECT_EQ(d.context().current_raz, "01");

    ASSERT_TRUE(d.safe().ok());
    // Rows 0001 and 0003 are overwritten, the ten missing ones appended, and 0013 stays, which
    // makes 13.
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01 WHERE num_of_region = '001'"), 13);
    EXPECT_EQ(count("SELECT col_31 FROM do1sv_01 WHERE num_of_region = '001' AND num_of_row = '0013'"),
              figure(27, 13).hundredths());
    EXPECT_EQ(count("SELECT col_03 FROM do1sv_01 WHERE num_of_region = '002'"), (figure(1, 2) + F(5000)).hundredths());
    EXPECT_EQ(count("SELECT col_31 FROM do1sv_01 WHERE num_of_region = '001' AND num_of_row = '0003'"),
              figure(27, 3).hundredths());
}

TEST_F(Do1svStatform, NothingIsWrittenWhenTheStoreFails) {
    // The trigger refuses the seventh row, after six have gone in. ABORT undoes only the failing
    // statement, so the table is empty afterwards only if the whole save is rolled back.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON do1sv_01 WHEN NEW.num_of_row = '0007' BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END;");
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(1)));
    Result r = d.save_clicked();
    EXPECT_FALSE(r.ok());
    // The document still counts as changed after the failure, so the entered figures are not taken
    // for stored.
    EXPECT_TRUE(d.dirty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);

    Context bad = c;
    // A region code of one digit is refused before anything is stored.
    bad.current_reg = "1";
    PrimaryDocument e(db, bad, editor, EditMode::New);
    EXPECT_FALSE(e.safe().ok());
    // This window has no summary over districts: opening it in that mode fails.
    PrimaryDocument total(db, c, editor, EditMode::Summary);
    EXPECT_FALSE(total.open().ok());
}

TEST_F(Do1svStatform, TheProtocolTakesTheMessagesOfTheCurrentSection) {
    // A directory that holds a message for formula 52 alone.
    db.exec("DELETE FROM correct WHERE code_of_form = '1dosv ' AND razdel = '01'");
    // Formula 53 is worded under section 00, so its text would appear if the section were not
    // compared. Formulas without any wording are left out: 150 also fails on an empty page, yet
    // just one row is listed.
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES "
            "('1dosv ', '01', 52, 'Строка 1: графа 1 больше графы 2'), ('1dosv ', '00', 53, 'не та')");
    PrimaryDocument d(db, c, editor, EditMode::New);
    d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Строка 1: графа 1 больше графы 2");
    // Empty cells count as 0 in a formula, and 0<0 is false, so formula 52 fails on an untouched
    // page.
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "0<0");
    EXPECT_TRUE(d.blank(1, 1, 1));  // empty cells stay empty
    EXPECT_EQ(d.context().current_raz, "01");
    EXPECT_EQ(d.caption(), "Форма № 1- до сводная 1-й раздел ");
    EXPECT_EQ(d.page_caption(1), std::nullopt);
    EXPECT_EQ(d.page_caption(18), std::nullopt);

    // Both texts of a protocol row are cut at 100 characters.
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('1dosv ', '01', 1, '" +
            std::string(140, 'w') + "')");
    PrimaryDocument wide(db, c, editor, EditMode::New);
    // Ten addends of ten digits make the text of formula 1 long enough to cut: "0=" and the
    // addends with their plus signs take 2 + 100 + 9 = 111 characters, so the cut falls inside the
    // last addend.
    for (int r = 2; r <= 11; ++r) ASSERT_TRUE(wide.set_figure(1, r, 1, F(1234567890)));
    wide.print_correction();
    ASSERT_FALSE(wide.cRep_of_cor().empty());
    EXPECT_EQ(wide.cRep_of_cor()[0].cmust, std::string(100, 'w'));
    std::string text = "0=1234567890";
    for (int r = 3; r <= 11; ++r) text += "+1234567890";
    EXPECT_EQ(wide.cRep_of_cor()[0].cis, text.substr(0, 100));
}

// A new database words every formula under "1dosv " and section 01, so the
// protocol lists each failure with its wording.
TEST_F(Do1svStatform, ANewDatabaseWordsEveryFormula) {
    expect_every_formula_worded("01", "1", 150);
    // A section that passes every formula: rows 2–12 of 100, 1, 1 in columns
    // 1–3, 8 in columns 4 and 5, 1 in columns 6–21 and on page 2; row 1 their totals.
    PrimaryDocument d(db, c, editor, EditMode::New);
    for (int r = 1; r <= 12; ++r) {
        // The total row adds rows 2–11, ten of them, and leaves row 12 out; with ones below, row 1
        // is therefore 10 and not 11.
        const long long times = r == 1 ? 10 : 1;
        for (int k = 1; k <= 21; ++k) ASSERT_TRUE(d.set_figure(1, r, k, F(times * (k == 1 ? 100 : k <= 3 ? 1 : k <= 5 ? 8 : 1))));
        for (int k = 1; k <= 6; ++k) ASSERT_TRUE(d.set_figure(2, r, k, F(times)));
    }
    d.print_correction();
    // A run without failures still yields one row, which says so; an empty list would mean
    // something else.
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "Ошибок нет");

    ASSERT_TRUE(d.set_figure(2, 1, 1, F(11)));  // formula 22: the total of figure 22
    // Row 12 is outside the totals, so this change breaks one formula and no sum. The comparison
    // is strict: 8 against 8 already fails.
    ASSERT_TRUE(d.set_figure(2, 12, 4, F(8)));  // formula 150: figure 5 of row 12 above figure 25
    d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 2u);
    // The wording numbers its columns two above the figures, so figure 22 is "гр. 24" and figure 5
    // is "гр. 7".
    std::string total = "Раздел 1: стр. 1 гр. 24 = стр. 2 гр. 24";
    for (int r = 3; r <= 11; ++r) total += " + стр. " + std::to_string(r) + " гр. 24";
    // The cut counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8. The
    // directory keeps the full text, as the last count here checks; only the protocol row is
    // shortened.
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, cut_chars(total, 100));
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "11=1+1+1+1+1+1+1+1+1+1=10");
    EXPECT_EQ(d.cRep_of_cor()[1].cmust, "Раздел 1: стр. 12 гр. 27 < стр. 12 гр. 7");
    EXPECT_EQ(d.cRep_of_cor()[1].cis, "8<8");
    EXPECT_EQ(count("SELECT COUNT(*) FROM correct WHERE code_of_form = '1dosv ' AND razdel = '01' AND "
                    "num_of_formula = 22 AND comment = '" + total + "'"),
              1);
}

// Tests of the sample window, where page 18 alone holds figures that are stored, 11 rows of 7, in
// section 06 of allforms. The names set in the context are those the page captions are built from.
class SvStForm : public Do1svWindows {
protected:
    const PrimaryEditor& editor = *find_primary_editor("sv_st_form");
    Context c = [] {
        Context k = test::context("001", "001001", "1dosv ", "1", "06");
        k.current_name_of_form = "Форма № 1-ДО (сводная)";
        k.current_name_of_subreg = "Первый район";
        return k;
    }();
    // Reads the database and not the document, on a grid larger than the window, so that cells the
    // window never shows can be checked as well. A failed load gives -1, which no test expects.
    Figure stored(int r, int col) const {
        auto g = load_section_grid(db, c, "06", 20, 12);
        return g ? g->at(r, col) : F(-1);
    }
};

TEST_F(SvStForm, TheSectionIsStoredWithItsJournalAndTheLayoutPagesAreNot) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    EXPECT_TRUE(d.protocol_enabled());
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(5)));  // a layout cell: no change to store
    EXPECT_FALSE(d.dirty());
    // The section is written although nothing was changed: all 11 rows and a journal entry appear,
    // with every figure empty.
    ASSERT_TRUE(d.protocol_prelude().ok());  // "Коррекция" at once
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '06' AND code_of_form = '1dosv '"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '06'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "Ошибок нет");

    db.exec("UPDATE jornform SET date_in = '2001-09-01'");
    // The last cell of the section, row 11 and figure 7, so the whole size of the page is covered.
    ASSERT_TRUE(d.set_figure(18, 11, 7, F(3)));
    EXPECT_TRUE(d.dirty());
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(d.mode(), EditMode::New);
    EXPECT_EQ(stored(11, 7), F(3));
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE date_in = '2001-09-01'"), 1);
}

TEST_F(SvStForm, TheStoredSectionByRowCodeItsOtherColumnsAndRowsKept) {
    // Two rows and five columns more than the window shows; each cell is 100·row + column, so the
    // surplus can be recognised after a save.
    Grid wide(13, 12);
    for (int r = 1; r <= 13; ++r)
        for (int col = 1; col <= 12; ++col) wide.at(r, col) = F(100 * r + col);
    ASSERT_TRUE(Store_Allforms_section(db, c, wide).ok());
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(18, 11, 7), F(1107));
    EXPECT_EQ(d.figure(18, 1, 1), F(101));
    EXPECT_FALSE(d.correction_ok());  // row 1 is no total of these figures
    EXPECT_EQ(d.context().current_raz, "06");
    ASSERT_TRUE(d.set_figure(18, 2, 3, F(1)));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(2, 3), F(1));
    // The save may write only what the window shows: column 8 of an edited row and all of rows 12
    // and 13 must keep their values.
    EXPECT_EQ(stored(2, 8), F(208));
    EXPECT_EQ(stored(12, 1), F(1201));
    EXPECT_EQ(stored(13, 12), F(1312));

    // The region's total over its districts.
    Context other = c;
    other.current_subreg = "001002";
    ASSERT_TRUE(Store_Allforms_section(db, other, wide).ok());
    PrimaryDocument total(db, c, editor, EditMode::Summary);
    ASSERT_TRUE(total.open().ok());
    // The first district now holds 1 in this cell and the second still 203, so the total is 204. A
    // total is for viewing and cannot be saved.
    EXPECT_EQ(total.figure(18, 2, 3), F(1 + 203));
    EXPECT_FALSE(total.safe().ok());
}

TEST_F(SvStForm, TheMessagesOfTheSectionTheOpenerSet) {
    // A directory that holds a message for formula 4 alone.
    db.exec("DELETE FROM correct WHERE code_of_form = '1dosv ' AND razdel = '06'");
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES "
            "('1dosv ', '06', 4, 'Итог графы 4')");
    PrimaryDocument d(db, c, editor, EditMode::New);
    // Rows 2–11 stay empty, so the total of 1 stands against ten zeros. The columns beside it are
    // filled too, but only formula 4 has a wording, so one row is listed.
    ASSERT_TRUE(d.set_figure(18, 1, 4, F(1)));
    ASSERT_TRUE(d.set_figure(18, 1, 3, F(1)));
    ASSERT_TRUE(d.set_figure(18, 1, 1, F(1)));
    ASSERT_TRUE(d.set_figure(18, 1, 2, F(1)));
    d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Итог графы 4");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "1=0+0+0+0+0+0+0+0+0+0=0");
    EXPECT_TRUE(d.blank(18, 5, 5));
    // A layout page's caption takes its section number and the district's name from the context;
    // page 18 has no caption and page 19 has one without a section.
    EXPECT_EQ(d.page_caption(4), "Форма № 1-ДО (сводная) Раздел 4 -  (Первый район)");
    EXPECT_EQ(d.page_caption(18), std::nullopt);
    EXPECT_EQ(d.page_caption(19), "Форма № 1-ДО (сводная) -  (Первый район)");
}

// A new database words the sample window's 40 formulas under "1dosv " and section 06.
TEST_F(SvStForm, ANewDatabaseWordsEveryFormula) {
    expect_every_formula_worded("06", "6", 40);
    // Row 5 and the total row: figure 3 below figures 4–7 (formulas 30 and 34).
    PrimaryDocument d(db, c, editor, EditMode::New);
    // Rows 1 and 5 get the same figures, so row 1 remains the right total of the rows below it and
    // no sum fails. Only figure 3 is wrong: 9 against 4 + 3 + 2 + 1 = 10, once in each row.
    for (int r : {1, 5}) {
        const int figures[] = {20, 20, 9, 4, 3, 2, 1};
        for (int k = 1; k <= 7; ++k) ASSERT_TRUE(d.set_figure(18, r, k, F(figures[k - 1])));
    }
    d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 2u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Раздел 6: стр. 1 гр. 5 >= стр. 1 гр. 6 + стр. 1 гр. 7 + стр. 1 гр. 8 + стр. 1 гр. 9");
    EXPECT_EQ(d.cRep_of_cor()[1].cmust, "Раздел 6: стр. 5 гр. 5 >= стр. 5 гр. 6 + стр. 5 гр. 7 + стр. 5 гр. 8 + стр. 5 гр. 9");
    EXPECT_EQ(d.cRep_of_cor()[1].cis, "9>=4+3+2+1=10");
}

}  // namespace
}  // namespace tesk
