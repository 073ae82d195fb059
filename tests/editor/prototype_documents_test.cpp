// The prototype editors of ОШ-1 (seventeen pages) and ОШ-5 (nine pages) without their windows: the
// registry that finds them by name only, their documents stored in performs and loaded back, the
// "Сохранить" of each, the region's total, the captions, the language labels and the protocol's messages.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "editor/primary_document.h"
#include "forms/catalog.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/primary_fixture.h"

namespace tesk {
namespace {

// Takes two prototype editors through the life of a document: figures are stored in the test
// database, opened as a PrimaryDocument, edited, saved and read back. The two fixtures differ in
// the editor they name and the form they pass to unit(), and the tests pin where the editors part
// ways: saving a new document in stat.statform only stores it, while in stat.performs it also runs
// the check and switches to editing. The context's current_raz shows what ran last, "00" after a
// check and "17" after a store of all seventeen sections.
Figure F(long long whole) { return Figure::from_whole(whole); }

// The region is fixed at 001, so units made here differ by district and institution and fall into
// one regional total. The district and institution names end in a space, which the captions
// expected below do not show.
Context unit(const std::string& form, const std::string& subreg, const std::string& code) {
    Context c = test::context("001", subreg, form, "1", "01");
    c.current_teachunit = code;
    c.current_name_of_form = "Форма № Ош";
    c.current_name_of_subreg = "Первый район ";
    c.current_name_of_teachunit = "Школа № 5 ";
    return c;
}

// The prototypes of ОШ-1 and ОШ-5 show their forms' messages; those of 1-ДО
// (сводная), whose form has no editor of its own, word theirs under the section
// they are opened for.
TEST(PrototypeRegistry, APrototypeIsFoundByItsNameOnlyAndWordsOnlyWhatItsFormLacks) {
    const struct {
        const char* name;
        const char* razdel;  // "" for none
        std::size_t count;
    } cases[] = {{"stat.statform", "", 0}, {"stat.performs", "", 0}, {"statform.statform", "01", 150}, {"sv_st_form", "06", 40}};
    for (const auto& k : cases) {
        const PrimaryEditor* e = find_primary_editor(k.name);
        ASSERT_NE(e, nullptr) << k.name;
        EXPECT_TRUE(e->def().prototype) << k.name;
        // This accepts no editor as well as a different one; the lookups of osh1 and osh5 after
        // the loop pin down where those two form codes lead.
        EXPECT_NE(find_primary_editor(e->form()), e) << k.name;
        const auto wordings = e->wordings();
        if (*k.razdel == '\0') {
            EXPECT_TRUE(wordings.empty()) << k.name;
            continue;
        }
        ASSERT_EQ(wordings.size(), 1u) << k.name;
        EXPECT_EQ(wordings[0].first, k.razdel);
        EXPECT_EQ(wordings[0].second.size(), k.count) << k.name;
    }
    EXPECT_EQ(find_primary_editor("osh1  ")->name(), "osh1");
    EXPECT_EQ(find_primary_editor("osh5")->name(), "osh5");
    EXPECT_EQ(find_primary_editor("statform"), nullptr);
    // The directory of messages holds each formula of these forms once.
    std::set<std::tuple<std::string, std::string, int>> seen;
    for (const CheckMessage& m : catalog_messages())
        if (m.code_of_form == "osh1  " || m.code_of_form == "osh5  " || m.code_of_form == "1dosv ") {
            // The second member is false when the same form, section and number were inserted
            // before, so a repeated message fails here and prints its key.
            EXPECT_TRUE(seen.insert({m.code_of_form, m.razdel, m.num_of_formula}).second)
                << m.code_of_form << " " << m.razdel << " " << m.num_of_formula;
        }
}

class StatformDocument : public test::PrimaryFixture {
protected:
    StatformDocument() : PrimaryFixture("stat.statform") {}
    Context c = unit("osh1  ", "001001", "001001000001");
};

TEST_F(StatformDocument, EveryFigureComesBackAndGoesOutUnchangedHiddenOnesToo) {
    std::vector<Grid> doc = numbered();
    store(c, doc);
    // Stored by another editor: rows past the page's, which stay as they are.
    ASSERT_TRUE(Store_Performs_section(db, [&] {
                    // A lambda called on the spot passes a copy of the context pointed at section
                    // 18, so c itself keeps its current section.
                    Context k = c;
                    k.current_raz = "18";
                    return k;
                }(), Grid(2, 1)).ok());
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    // Opening a stored document in Edit mode runs the check by itself: correction() is not called
    // here, yet last_run() has tool tips and current_raz is "00".
    ASSERT_TRUE(d.open().ok());
    for (int n = 1; n <= 17; ++n) EXPECT_EQ(d.section(n), doc[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_TRUE(d.visible_correction());
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_EQ(d.context().current_raz, "00");
    // The hidden (3,3) of section 15 is not in the total of its column, nor is row 7.
    long long shown = 0;
    // Column 3 of section 15 holds 150000 + 100·r + 3. Rows 2, 4 to 6 and 8 to 15 are twelve rows
    // whose numbers add up to 109, so the tool tip must name 12·150003 + 100·109 = 1810936.
    for (int r = 2; r <= 15; ++r)
        if (r != 3 && r != 7) shown += 150000 + 100 * r + 3;
    EXPECT_EQ(d.last_run().sections[14].tooltips.at({1, 3}), "Ожидается " + std::to_string(shown));

    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(d.context().current_raz, "17");
    // The seventeen sections make 154 rows; the other 2 are those of section 18, which survive the
    // save.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 154 + 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '13'"), 24);
    // Figures are kept in hundredths and column 1 lies in col_03, so row 24 holds 100·132401 =
    // 13240100, while col_04 stays 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '13' AND num_of_row = '0024' AND col_03 = 100 * "
                    "(130000 + 2400 + 1) AND col_04 = 0"),
              1);
    for (int n = 1; n <= 17; ++n)
        for (int r = 1; r <= editor.rows(n); ++r)
            for (int col = 1; col <= editor.cols(n); ++col)
                ASSERT_EQ(stored(c, n, r, col), doc[static_cast<std::size_t>(n - 1)].at(r, col)) << n << " " << r;
    // The hidden cell's 150000 + 300 + 3 is left out of the total but still written back; a save
    // that skipped hidden cells or zeroed them would break this.
    EXPECT_EQ(stored(c, 15, 3, 3), F(150303));
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(StatformDocument, AShortSectionShowsZerosBelowItsStoredRows) {
    Context k = c;
    k.current_raz = "01";
    Grid five(5, 8);
    for (int r = 1; r <= 5; ++r) five.at(r, 1) = F(r);
    ASSERT_TRUE(Store_Performs_section(db, k, five).ok());
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(d.figure(1, r, 1), F(r));
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(d.figure(1, r, 1), Figure());
    // Sections with no stored rows open as grids of full size filled with zeros, since the
    // comparison covers the dimensions too.
    for (int n = 2; n <= 17; ++n) EXPECT_EQ(d.section(n), Grid(editor.rows(n), editor.cols(n))) << n;
}

// "Сохранить" stores and enables "Коррекция"; no check runs, the mode and live checking stay.
TEST_F(StatformDocument, SavingANewDocumentOnlyStoresIt) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    EXPECT_FALSE(d.protocol_enabled());
    EXPECT_TRUE(d.report_enabled());
    // A blank cell is told apart from one that holds 0, and a new document starts this one blank.
    EXPECT_TRUE(d.blank(4, 18, 2));
    ASSERT_TRUE(d.set_figure(4, 3, 3, F(7)));
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 154);
    EXPECT_EQ(stored(c, 4, 3, 3), F(7));
    EXPECT_EQ(d.mode(), EditMode::New);
    EXPECT_FALSE(d.visible_correction());
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_TRUE(d.last_run().formulas.empty());
    // Checking leaves the empty cells empty; they count as 0.
    d.correction();
    EXPECT_TRUE(d.blank(4, 18, 2));
    EXPECT_FALSE(d.correction_ok());
    EXPECT_EQ(d.context().current_raz, "00");
}

TEST_F(StatformDocument, TheRegionsTotalIsShownAndNeverStored) {
    std::vector<Grid> a = numbered(), b = numbered(5);
    store(c, a);
    store(unit("osh1  ", "001002", "001002000001"), b);
    // The first two documents lie in two districts of region 001; this one must not enter their
    // sums.
    store(test::context("002", "002001", "osh1  ") /* another region */, numbered(900));
    PrimaryDocument d(db, c, editor, EditMode::Summary);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(17, 10, 8), a[16].at(10, 8) + b[16].at(10, 8));
    EXPECT_EQ(d.figure(13, 4, 1), F(2));  // two answers "Да"
    EXPECT_FALSE(d.safe_enabled());
    EXPECT_FALSE(d.safe().ok());
    EXPECT_FALSE(d.save_clicked().ok());
    // The filter leaves out region 002, so the 308 rows are those of the two units; a stored total
    // would add to them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE num_of_region = '001'"), 2 * 154);
}

TEST_F(StatformDocument, CaptionsAndTheMessagesOfTheContextsForm) {
    PrimaryDocument d(db, c, editor, EditMode::New);
    EXPECT_EQ(d.caption(), "Форма № Ош - Первый район (Школа № 5)");
    EXPECT_EQ(d.page_caption(14), "Форма № Ош Раздел 14 - Школа № 5 (Первый район)");
    EXPECT_EQ(d.page_caption(1), "Форма № Ош Раздел 1 - Школа № 5 (Первый район)");
    // Page 18 follows the seventeen sections, so its caption has no section number, and there is
    // no page 19.
    EXPECT_EQ(d.page_caption(18), "Форма № Ош - Школа № 5 (Первый район)");
    EXPECT_EQ(d.page_caption(19), std::nullopt);

    // The messages are the form's as the directory holds them; formula 24 fails without one.
    db.exec("DELETE FROM correct WHERE code_of_form = 'osh1  '");
    // The first message has 140 characters, so the cut to 130 shows below. The second belongs to a
    // cross-section formula, which is kept under section "00".
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('osh1  ', '04', 9, '" +
            std::string(140, 'w') + "'), ('osh1  ', '00', 13, 'Раздел 4 и раздел 5')");
    ASSERT_TRUE(d.set_figure(4, 3, 2, F(5)));
    ASSERT_TRUE(d.set_figure(4, 3, 3, F(7)));
    ASSERT_TRUE(d.set_figure(4, 18, 2, F(5)));
    ASSERT_TRUE(d.set_figure(4, 18, 3, F(7)));
    ASSERT_TRUE(d.set_figure(1, 1, 8, F(5)));
    ASSERT_TRUE(d.set_figure(5, 15, 1, F(2)));
    d.print_correction();
    // A failed formula without a message gets no line, so formula 24 is absent. The line of
    // section 04 comes before that of group "00".
    ASSERT_EQ(d.cRep_of_cor().size(), 2u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, std::string(130, 'w'));
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "7<5");
    EXPECT_EQ(d.cRep_of_cor()[1].cmust, "Раздел 4 и раздел 5");
    EXPECT_EQ(d.cRep_of_cor()[1].cis, "5=2");
}

// Uses the same base as StatformDocument, but with the editor stat.performs and a unit of form
// osh5.
class PerformsDocument : public test::PrimaryFixture {
protected:
    PerformsDocument() : PrimaryFixture("stat.performs") {}
    Context c = unit("osh5  ", "001001", "001001000005");
};

TEST_F(PerformsDocument, TheFirstSaveStoresFortyEightRowsAndGoesOnEditing) {
    PrimaryDocument d(db, c, editor, EditMode::New, {"Русский", "Татарский"});
    ASSERT_TRUE(d.open().ok());
    // The figures of section 07 and the area of section 08 start at 0.
    EXPECT_FALSE(d.blank(7, 1, 1));
    EXPECT_FALSE(d.blank(7, 2, 1));
    EXPECT_FALSE(d.blank(8, 3, 2));
    EXPECT_TRUE(d.blank(8, 4, 2));
    EXPECT_TRUE(d.blank(9, 1, 2));
    EXPECT_TRUE(d.report_enabled());
    EXPECT_FALSE(d.protocol_enabled());
    EXPECT_FALSE(d.set_figure(7, 1, 1, F(12345678901)));  // ten digits at most
    // This is 1234567890.12: the limit counts the digits before the decimal point, so ten of them
    // with hundredths pass where eleven were refused.
    ASSERT_TRUE(d.set_figure(7, 1, 1, Figure::from_hundredths(123456789012)));
    // Row 1 gets a figure in column 2 alone, so the check after the save expects the same 4 in
    // column 6.
    ASSERT_TRUE(d.set_figure(3, 1, 2, F(4)));
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 48);
    // Row counts of sections 1 to 9, which add up to the 48 above.
    const int rows[] = {2, 2, 15, 8, 4, 4, 2, 8, 3};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '" + Get_razdel_str(n) + "'"), rows[n - 1]) << n;
    EXPECT_EQ(stored(c, 7, 1, 1), Figure::from_hundredths(123456789012));
    // The first save turns a New document into an Edit one, whereas stat.statform leaves it at
    // New.
    EXPECT_EQ(d.mode(), EditMode::Edit);
    EXPECT_TRUE(d.visible_correction());
    EXPECT_TRUE(d.protocol_enabled());
    // The check after storing turned the empty cells into 0 and found row 1 unbalanced.
    EXPECT_FALSE(d.blank(9, 1, 2));
    EXPECT_FALSE(d.correction_ok());
    EXPECT_EQ(d.last_run().sections[2].tooltips.at({1, 6}), "Ожидается 4");
    EXPECT_EQ(d.context().current_raz, "00");

    EXPECT_FALSE(d.set_figure(3, 6, 5, F(3)));  // hidden
    ASSERT_TRUE(d.set_figure(3, 1, 6, F(4)));
    ASSERT_TRUE(d.save_clicked().ok());
    // The second save replaces the stored rows instead of adding another 48.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 48);
    EXPECT_EQ(stored(c, 3, 1, 6), F(4));
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(PerformsDocument, SectionsStoredWithOtherRowCountsAndHiddenFigures) {
    Context k = c;
    k.current_raz = "06";
    // The page of section 06 has four rows, so rows 5 and 6 exist in the table without a place on
    // the page.
    Grid six(6, 1);
    for (int r = 1; r <= 6; ++r) six.at(r, 1) = F(10 * r);
    ASSERT_TRUE(Store_Performs_section(db, k, six).ok());
    k.current_raz = "03";
    Grid s03(15, 8);
    // Cell (6,5) is hidden and set_figure refuses it, so the figure is put there by storing the
    // section directly.
    s03.at(6, 5) = F(9);
    s03.at(15, 8) = F(7);
    ASSERT_TRUE(Store_Performs_section(db, k, s03).ok());
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(d.figure(6, r, 1), F(10 * r));
    EXPECT_EQ(d.figure(3, 6, 5), F(9));
    EXPECT_EQ(d.figure(5, 2, 1), Figure());  // not stored: 0
    ASSERT_TRUE(d.set_figure(6, 1, 1, F(1)));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(c, 6, 1, 1), F(1));
    // Saving the page's four rows leaves row 6 alone: its 60 is 6000 in hundredths.
    EXPECT_EQ(count("SELECT col_03 FROM performs WHERE razdel = '06' AND num_of_row = '0006'"), 6000);
    EXPECT_EQ(stored(c, 3, 6, 5), F(9));
    EXPECT_EQ(stored(c, 3, 15, 8), F(7));
}

// 03(7,6) against 05(1,1) is checked in the printed run only: on screen the
// mismatch leaves every cell blue and the document passed.
TEST_F(PerformsDocument, SectionThreeAgainstSectionFiveOnlyInThePrintedCheck) {
    db.exec("DELETE FROM correct WHERE code_of_form = 'osh5  ' AND razdel = '00' AND num_of_formula = 2;"
            "INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('osh5  ', '00', 2, "
            "'Всего учащихся')");
    PrimaryDocument d(db, c, editor, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    // Columns 2 and 6 agree in rows 1 and 7, so section 3's own formulas hold. What remains is 5
    // in 03(7,6) against the empty 05(1,1), which counts as 0 and gives "5=0" in the protocol.
    for (auto [r, col] : {std::pair{1, 2}, {1, 6}, {7, 2}, {7, 6}}) ASSERT_TRUE(d.set_figure(3, r, col, F(5)));
    d.correction();
    EXPECT_TRUE(d.correction_ok());
    EXPECT_EQ(d.last_run().sections[2].colour(7, 6, 8), check::colour_blue);
    EXPECT_EQ(d.last_run().sections[4].colour(1, 1, 5), check::colour_blue);
    EXPECT_EQ(d.context().current_raz, "00");

    d.print_correction();
    EXPECT_FALSE(d.correction_ok());
    EXPECT_EQ(d.last_run().sections[2].colour(7, 6, 8), check::colour_red);
    EXPECT_EQ(d.last_run().sections[4].colour(1, 1, 5), check::colour_red);
    // One line proves that no other formula failed in the printed run.
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Всего учащихся");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "5=0");

    // The check on screen after the printed one paints the cells blue again.
    d.correction();
    EXPECT_TRUE(d.correction_ok());
    EXPECT_EQ(d.last_run().sections[2].colour(7, 6, 8), check::colour_blue);
}

TEST_F(PerformsDocument, TheLanguageLabels) {
    struct Case {
        std::vector<std::string> names;
        const char *first, *second;
    } cases[] = {
        {{"Русский", "Татарский"}, "Русский", "Татарский"},
        {{"Татарский", "Татарский"}, "Татарский", ""},
        {{"Рус", "Русский"}, "Рус", ""},  // the second begins with the first
        {{"", "Татарский"}, "", ""},
        {{"Татарский"}, "Татарский", ""},
        {{}, "Русский", ""},
    };
    // The second caption is dropped when it begins with the first. That covers equal names, and an
    // empty first name as well, since every string begins with the empty one. With no names at all
    // the first label falls back to "Русский".
    for (const Case& k : cases) {
        PrimaryDocument d(db, c, editor, EditMode::New, k.names);
        ASSERT_EQ(d.labels().size(), 2u);
        EXPECT_EQ(d.labels()[0].caption, k.first);
        EXPECT_EQ(d.labels()[1].caption, k.second) << k.first;
    }
    PrimaryDocument d(db, c, editor, EditMode::New);
    // With this editor neither page 3, a section, nor page 10, the one after the ninth section,
    // has a caption of its own.
    EXPECT_EQ(d.page_caption(3), std::nullopt);
    EXPECT_EQ(d.page_caption(10), std::nullopt);
}

}  // namespace
}  // namespace tesk
