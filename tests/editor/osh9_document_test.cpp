// The ОШ-9 document without its window: every row of its three sections stored and loaded, the check
// run over the whole document (numbering, messages, the protocol's widths), mode "new", the region's
// total, and the road of a stored document into Д-11.
#include <gtest/gtest.h>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/primary_fixture.h"
#include "transfer/conversion.h"

namespace tesk {
namespace {

// Wraps a whole number. The performs table keeps hundredths, so F(7) is stored there as 700.
Figure F(long long whole) { return Figure::from_whole(whole); }

const PrimaryEditor& osh9() { return *find_primary_editor("osh9  "); }

// The defaults describe the school most tests use; the region's total passes other codes to get
// further schools. The region stays "001" in any case, so a school elsewhere must have it set
// afterwards.
Context unit(const std::string& subreg = "001001", const std::string& code = "001001000001") {
    Context c = test::context("001", subreg, "osh9  ", "1", "01");
    c.current_teachunit = code;
    c.current_name_of_form = "Форма № Ош-9";
    c.current_name_of_subreg = "Первый район";
    c.current_name_of_teachunit = "Школа № 1";
    return c;
}

// Tests that need a document in the database either key it through PrimaryDocument or write it
// directly with Store_Performs_document. The helper stored() reads a section back without the
// editor, so what is in the table can be compared with what the editor shows.
class Osh9Document : public test::PrimaryFixture {
protected:
    Osh9Document() : PrimaryFixture("osh9") {}
    Context c = unit();

    // Cell (r, c) of section n holds 10000·n + 100·r + c.
    static long long numbered(int n, int r, int c) { return 10000LL * n + 100LL * r + c; }
    Grid stored(int n) {
        // The section to load is taken from current_raz, so a copy of the context is changed and
        // the tests' own c keeps its section.
        Context k = c;
        k.current_raz = Get_razdel_str(n);
        return grid_of(Load_Performs1(db, k, 0), osh9().rows(n), osh9().cols(n));
    }
    void message(const std::string& razdel, int n, const std::string& text) {
        // An update, not an insert: the formula must already have its row in correct, otherwise
        // nothing changes and no error is raised.
        auto st = db.prepare("UPDATE correct SET comment = ?1 WHERE code_of_form = 'osh9  ' AND razdel = ?2 AND "
                             "num_of_formula = ?3");
        st.bind(1, text).bind(2, razdel).bind(3, n);
        st.run();
    }
};

TEST_F(Osh9Document, EveryRowOfTheThreeSectionsGoesOutAndComesBack) {
    PrimaryDocument d(db, c, osh9(), EditMode::New);
    ASSERT_TRUE(d.open().ok());
    // Within a section no two cells get the same number, so a swapped row or column shows. Across
    // sections numbers can repeat: 24701 stands in 1/147/1 and in 2/47/1, which is why the checks
    // below also name the section.
    for (int n = 1; n <= 3; ++n)
        for (int r = 1; r <= osh9().rows(n); ++r)
            for (int col = 1; col <= osh9().cols(n); ++col) ASSERT_TRUE(d.set_figure(n, r, col, F(numbered(n, r, col))));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(d.context().current_raz, "03");
    // 147 + 146 + 2 = 295 rows, one for each row of the three sections.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 295);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '01'"), 147);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '02'"), 146);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '03'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);

    // The first and last cell of each page, in its row and field.
    struct Field {
        // Column c of a page is stored in the field numbered c + 2: column 1 in col_03, column 7
        // in col_09.
        const char* razdel;
        const char* row;
        const char* field;
        long long value;
    } fields[] = {
        {"01", "0001", "col_03", numbered(1, 1, 1)},   {"01", "0147", "col_09", numbered(1, 147, 7)},
        {"01", "0010", "col_05", numbered(1, 10, 3)},  {"02", "0001", "col_03", numbered(2, 1, 1)},
        {"02", "0146", "col_03", numbered(2, 146, 1)}, {"03", "0001", "col_03", numbered(3, 1, 1)},
        {"03", "0002", "col_09", numbered(3, 2, 7)},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.razdel) + " " + f.row + " " + f.field);
        // A field name cannot be bound as a parameter, so it is joined into the statement, while
        // section and row are bound.
        auto st = db.prepare(std::string("SELECT ") + f.field +
                             " FROM performs WHERE cur_year = '2010' AND num_of_region = '001' AND "
                             "num_of_subreg = '001001' AND num_of_unit = '001001000001' AND code_of_form = 'osh9  ' "
                             "AND place = '1' AND razdel = ?1 AND num_of_row = ?2");
        st.bind(1, f.razdel).bind(2, f.row);
        ASSERT_TRUE(st.step());
        // The field holds hundredths: 2470700 for the last cell of section 1, which is 24707.
        EXPECT_EQ(Figure::from_hundredths(st.integer(0)), F(f.value));
    }
    // Section 2 has a single column, so the field after col_03 must stay zero in its rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '02' AND col_04 <> 0"), 0);

    // Opened again: every figure is back, and is stored again unchanged.
    PrimaryDocument e(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(e.open().ok());
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(e.section(n), d.section(n)) << n;
    // Storing over an existing document replaces its rows; the count stays at 295 instead of
    // doubling.
    ASSERT_TRUE(e.safe().ok());
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(stored(n), d.section(n)) << n;
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 295);
}

TEST_F(Osh9Document, ARunNumbersEachSectionFromOneAndEndsOnSectionThree) {
    ASSERT_TRUE(Store_Performs_document(db, c, empty_document()).ok());
    PrimaryDocument d(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    const DocumentCheck& run = d.print_correction();
    EXPECT_TRUE(run.correction_ok);
    // 322 + 24 + 2 = 348, so there is no cross-section group in this form, and a run ends on
    // section "03".
    ASSERT_EQ(run.formulas.size(), 348u);
    std::size_t i = 0;
    // The index i runs on through the three sections while n starts again at 1, so formula 1 of
    // section 2 is expected at position 322.
    for (auto [razdel, last] : {std::pair{"01", 322}, {"02", 24}, {"03", 2}})
        for (int n = 1; n <= last; ++n, ++i) {
            EXPECT_EQ(run.formulas[i].razdel, razdel);
            EXPECT_EQ(run.formulas[i].outcome.number, n);
        }
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "Ошибок нет");
    EXPECT_EQ(d.context().current_raz, "03");
    for (int n = 1; n <= 3; ++n)
        for (int colour : run.sections[static_cast<std::size_t>(n - 1)].colours) EXPECT_EQ(colour, check::colour_blue);
    d.correction();
    EXPECT_EQ(d.context().current_raz, "03");
}

TEST_F(Osh9Document, TheProtocolTakesEachFormulasMessageByItsSectionAndNumber) {
    // Both texts belong to a formula numbered 1. A lookup by number alone could bring up the text
    // of section 1 for a failure in section 2.
    message("02", 1, "Раздел 2: строка 2 = сумма строк 3-6");
    message("01", 1, "Раздел 1: не тот");
    std::vector<Grid> doc = empty_document();
    // Row 6 holds 1 while its head row 2 holds 0, which gives the text "0=0+0+0+1=1" for rows 3 to
    // 6.
    doc[1].at(6, 1) = F(1);  // formula 1 of section 2
    doc[2].at(2, 7) = F(1);  // formula 2 of section 3, without a message
    db.exec("DELETE FROM correct WHERE code_of_form = 'osh9  ' AND razdel = '03' AND num_of_formula = 2");
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    PrimaryDocument d(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    const DocumentCheck& run = d.print_correction();
    EXPECT_FALSE(run.correction_ok);
    // Two formulas fail but one row is written. The failure without a message is still seen in the
    // red cell of section 3.
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Раздел 2: строка 2 = сумма строк 3-6");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "0=0+0+0+1=1");
    EXPECT_EQ(run.sections[2].colour(2, 7, 7), check::colour_red);

    // Its only failure without a message: an empty protocol.
    doc[1].at(6, 1) = Figure();
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    PrimaryDocument e(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(e.open().ok());
    EXPECT_FALSE(e.print_correction().correction_ok);
    EXPECT_TRUE(e.cRep_of_cor().empty());
}

TEST_F(Osh9Document, LongTextsAreCutAtTheProtocolsWidthsByCharacter) {
    // Every head row of section 2 at ten digits, its first member with it: only formula 24 fails.
    std::vector<Grid> doc = empty_document();
    // The 24 head rows that row 1 of section 2 adds up. Each head gets the same figure as the row
    // below it, so its own group holds; row 146 is the last of the section and has no row below.
    const int heads[] = {2, 7, 13, 16, 31, 39, 41, 43, 46, 55, 57, 60, 63, 65, 83, 86, 91, 95, 97, 101, 105, 114, 135, 146};
    for (int h : heads) {
        doc[1].at(h, 1) = F(1234567890);
        if (h != 146) doc[1].at(h + 1, 1) = F(1234567890);
    }
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    std::string long_message;
    for (int i = 0; i < 30; ++i) long_message += "Сумма строк ";  // 360 characters
    message("02", 24, long_message);
    message("02", 1, "Короткое");

    PrimaryDocument d(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    const DocumentCheck& run = d.print_correction();
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    // The 322 formulas of section 1 come first, so formula 24 of section 2 stands at index 322 +
    // 23 = 345.
    const std::string whole = run.formulas.at(322 + 23).outcome.values_text;
    std::string expected = "0";
    for (int i = 0; i < 24; ++i) expected += (i ? "+" : "=") + std::string("1234567890");
    // The outcome keeps the whole text: 1 + 24 · 11 + 11 = 276 characters, with the sum
    // 29,629,629,360 written as 2.9630E+10. Only the protocol row is cut, at 200.
    EXPECT_EQ(whole, expected + "=2.9630E+10");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, whole.substr(0, 200));
    // 230 characters: nineteen times the twelve, then two letters, never half of one.
    std::string cut;
    for (int i = 0; i < 19; ++i) cut += "Сумма строк ";
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, cut + "Су");

    // A shorter text stands whole.
    doc[1].at(1, 1) = F(24LL * 1234567890);
    doc[1].at(3, 1) = Figure();
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    PrimaryDocument e(db, c, osh9(), EditMode::Edit);
    ASSERT_TRUE(e.open().ok());
    e.print_correction();
    ASSERT_EQ(e.cRep_of_cor().size(), 1u);
    EXPECT_EQ(e.cRep_of_cor()[0].cmust, "Короткое");
    EXPECT_EQ(e.cRep_of_cor()[0].cis, "1234567890=0+0+0+0=0");
}

TEST_F(Osh9Document, ANewDocumentsEmptyCellsCountAsZeroAndHoldZeroAfterARun) {
    PrimaryDocument d(db, c, osh9(), EditMode::New);
    ASSERT_TRUE(d.open().ok());
    EXPECT_TRUE(d.blank(3, 1, 1));
    // The protocol stays disabled while the document is new and becomes available after
    // save_clicked has stored it and switched the mode to Edit.
    EXPECT_FALSE(d.protocol_enabled());
    ASSERT_TRUE(d.set_figure(3, 1, 2, F(5)));
    // The run takes blank cells as zero and leaves a zero in them, also in sections where nothing
    // was keyed, such as the last cell of section 1. It writes nothing to performs.
    const DocumentCheck& run = d.correction();
    EXPECT_FALSE(run.correction_ok);
    EXPECT_FALSE(d.blank(3, 1, 1));
    EXPECT_FALSE(d.blank(1, 147, 7));
    // Cell (1, 1) of section 3 holds 0 while the keyed 5 stands beside it, so the tool tip asks
    // for 5.
    EXPECT_EQ(run.sections[2].tooltips.at({1, 1}), "Ожидается 5");
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
    ASSERT_TRUE(d.save_clicked().ok());
    EXPECT_EQ(d.mode(), EditMode::Edit);
    EXPECT_TRUE(d.protocol_enabled());
    EXPECT_EQ(stored(3).at(1, 2), F(5));
    // A single keyed figure is enough for the store to write the whole document of 295 rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 295);
}

TEST_F(Osh9Document, TheRegionsTotalOverItsInstitutionsIsCheckedAndNeverStored) {
    std::vector<Grid> doc = empty_document();
    doc[0].at(5, 1) = F(2);
    doc[0].at(5, 2) = F(2);
    doc[2].at(1, 1) = Figure::from_hundredths(150);
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    Context second = unit("001002", "001002000001");
    ASSERT_TRUE(Store_Performs_document(db, second, doc).ok());
    Context elsewhere = unit("002001", "002001000001");
    // The helper puts "001" here, so without this line the third school would count as one of the
    // first region.
    elsewhere.current_reg = "002";
    ASSERT_TRUE(Store_Performs_document(db, elsewhere, doc).ok());

    Context region = c;
    // For the total the sub-region field carries the region's three-digit code instead of a
    // six-digit one. The cleared institution name leaves the empty brackets in the caption.
    region.current_subreg = "001";
    region.current_name_of_subreg = "Первая область";
    region.current_name_of_teachunit.clear();
    PrimaryDocument d(db, region, osh9(), EditMode::Summary);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.caption(), "Форма № Ош-9 - Первая область ()");
    // Two schools with 2 each make 4; with the school of region 002 it would be 6. Section 3 gives
    // 1.50 + 1.50 = 3, so hundredths are summed before anything is rounded.
    EXPECT_EQ(d.figure(1, 5, 1), F(4));
    EXPECT_EQ(d.figure(3, 1, 1), F(3));
    // No check was asked for: opening in summary mode has already run one.
    const DocumentCheck& run = d.last_run();
    EXPECT_FALSE(run.correction_ok);
    // Rows 5 of the two schools hold, their group of head row 3 does not; section 3 row 1 sums 3 over nothing.
    std::vector<std::pair<std::string, int>> failed;
    for (const DocumentOutcome& f : run.formulas)
        if (!f.outcome.passed) failed.emplace_back(f.razdel, f.outcome.number);
    // Row 5 was filled in columns 1 and 2, hence two failures in section 1.
    EXPECT_EQ(failed, (std::vector<std::pair<std::string, int>>{{"01", 148}, {"01", 149}, {"03", 1}}));
    EXPECT_FALSE(d.safe_enabled());
    EXPECT_FALSE(d.safe().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 3 * 295);
}

// A document keyed in and stored here is what the conversion of ОШ-9 into Д-11 reads.
TEST_F(Osh9Document, AStoredDocumentGoesIntoD11) {
    // Storing a document fills performs; the school's own entry, with its pr_place, is added
    // separately, and the expected D-11 rows below are those of this entry.
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_place) "
            "VALUES ('001', '001001', '001001000001', 'Школа № 1', '01')");
    PrimaryDocument d(db, c, osh9(), EditMode::New);
    ASSERT_TRUE(d.open().ok());
    // The figures sit in section 1 at an inner row and the last row, and in the last rows of
    // sections 2 and 3, so a shift in row numbers would show at the ends.
    ASSERT_TRUE(d.set_figure(1, 5, 3, F(7)));
    ASSERT_TRUE(d.set_figure(1, 147, 7, F(2)));
    ASSERT_TRUE(d.set_figure(2, 146, 1, F(9)));
    ASSERT_TRUE(d.set_figure(3, 2, 4, F(4)));
    ASSERT_TRUE(d.save_clicked().ok());

    Context region = c;
    region.current_name_of_reg = "Первая область";
    const transfer::ConversionEntry* e = transfer::conversion_entry({"SERVICE", "", 29});
    // Stops the test here if the entry is not found, because it is dereferenced in the next call.
    ASSERT_NE(e, nullptr);
    transfer::RunOutcome out = transfer::run_conversion(db, region, *e, transfer::owner_digit(*e, {"SERVICE", "", 29}));
    ASSERT_TRUE(out.result.ok()) << out.result.message();
    EXPECT_EQ(out.institutions, 1);
    auto d11 = [&](int section, int row, const char* field) {
        auto st = db.prepare(std::string("SELECT ") + field +
                             " FROM allforms WHERE cur_year = '2010' AND num_of_region = '001' AND num_of_subreg = "
                             "'001001' AND code_of_form = 'd11   ' AND razdel = ?1 AND num_of_row = ?2");
        st.bind(1, Get_razdel_str(section)).bind(2, Get_row_str(row));
        // Returns whole units, and -1 when the row does not exist, so a missing row cannot pass
        // for a stored zero.
        return st.step() ? st.integer(0) / 100 : -1;
    };
    EXPECT_EQ(d11(1, 6, "col_05"), 7);     // a town school: column 3 of row 5 into field 5 of row 6
    // Section 1 moves down by one row, 147 to 148, because row 1 of the new form holds the counts
    // of reporting schools.
    EXPECT_EQ(d11(1, 148, "col_09"), 2);
    EXPECT_EQ(d11(1, 1, "col_03"), 1);     // reporting
    EXPECT_EQ(d11(1, 1, "col_05"), 1);     // reporting in column 3
    // Rows of section 2 keep their number, and the one column of the source goes into two fields.
    EXPECT_EQ(d11(2, 146, "col_03"), 9);
    EXPECT_EQ(d11(2, 146, "col_04"), 9);
    // Row 2 of section 3 arrives in section 5, with column 4 still in the field numbered 4 + 2.
    EXPECT_EQ(d11(5, 2, "col_06"), 4);
}

}  // namespace
}  // namespace tesk
