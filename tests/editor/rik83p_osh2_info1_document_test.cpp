// The documents of 83-РИК первичная, ОШ-2 and 1-ИНФО without their windows: every row stored and
// loaded, the region's total, the current section after a store and a check, and the protocols
// with the messages of table correct.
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
#include "support/primary_fixture.h"

namespace tesk {
namespace {

Figure F(long long whole) { return Figure::from_whole(whole); }

const PrimaryEditor& editor_of(const char* name) { return *find_primary_editor(name); }

// A document whose cell (r, c) of section n holds 10000·n + 100·r + c, its
// yes/no cells "Да" and its spinners at their lowest code.
using test::numbered_document;

class PrimaryForms : public test::PrimaryFixture {
protected:
    PrimaryForms() : PrimaryFixture("83rikp") {}

    Context unit(const PrimaryEditor& e, const std::string& subreg = "001001",
                 const std::string& code = "001001000001") {
        Context c = test::context("001", subreg, e.form(), "1", "01");
        c.current_teachunit = code;
        c.current_name_of_form = "Форма " + e.name();
        c.current_name_of_subreg = "Первый район";
        c.current_name_of_teachunit = "Школа № 1";
        return c;
    }
    void set_message(const std::string& form, const std::string& razdel, int n, const std::string& text) {
        auto st = db.prepare("UPDATE correct SET comment = ?4 WHERE code_of_form = ?1 AND razdel = ?2 AND "
                             "num_of_formula = ?3");
        st.bind(1, form).bind(2, razdel).bind(3, n).bind(4, text);
        st.run();
    }
};

// A new document stored at once: every row of every section, zeros but the
// spinner's code; the current section is then the last page's.
TEST_F(PrimaryForms, ANewDocumentStoresEveryRow) {
    struct Case {
        const char* editor;
        long long rows;
        int figures;
        const char* last;
    } cases[] = {{"83rikp", 48, 1344, "01"}, {"osh2", 64, 123, "06"}, {"info1", 43, 104, "05"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.editor);
        const PrimaryEditor& e = editor_of(k.editor);
        db.exec("DELETE FROM performs");
        Context c = unit(e);
        PrimaryDocument d(db, c, e, EditMode::New);
        ASSERT_TRUE(d.open().ok());
        ASSERT_TRUE(d.safe().ok());
        EXPECT_EQ(d.context().current_raz, k.last);
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE code_of_form = '" + e.form() + "'"), k.rows);
        int figures = 0;
        for (int n = 1; n <= e.section_count(); ++n) {
            figures += e.rows(n) * e.cols(n);
            for (int r = 1; r <= e.rows(n); ++r)
                for (int col = 1; col <= e.cols(n); ++col) {
                    const bool spinner = e.kind(n, r, col) == CellKind::Spinner;
                    EXPECT_EQ(stored(e, c, n, r, col), spinner ? F(3) : Figure()) << n << ":" << r << "," << col;
                }
        }
        EXPECT_EQ(figures, k.figures);
        EXPECT_EQ(d.mode(), EditMode::New);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform") + count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(PrimaryForms, EveryFigureComesBackAndGoesOutUnchanged) {
    for (const char* name : {"83rikp", "osh2", "info1"}) {
        SCOPED_TRACE(name);
        const PrimaryEditor& e = editor_of(name);
        Context c = unit(e);
        std::vector<Grid> doc = numbered_document(e);
        doc[0].at(1, 1) = Figure::from_hundredths(1250);  // 12.50 (a yes/no cell of ОШ-2: any figure is "Да")
        store(c, doc);
        PrimaryDocument d(db, c, e, EditMode::Edit);
        ASSERT_TRUE(d.open().ok());
        for (int n = 1; n <= e.section_count(); ++n) EXPECT_EQ(d.section(n), doc[static_cast<std::size_t>(n - 1)]) << n;
        ASSERT_TRUE(d.safe().ok());
        for (int n = 1; n <= e.section_count(); ++n)
            for (int r = 1; r <= e.rows(n); ++r)
                for (int col = 1; col <= e.cols(n); ++col)
                    ASSERT_EQ(stored(e, c, n, r, col), doc[static_cast<std::size_t>(n - 1)].at(r, col))
                        << n << ":" << r << "," << col;
    }
    // The figures' fields: 83-РИК первичная to col_30, 1-ИНФО's section 4 column 6 in col_08.
    EXPECT_EQ(count("SELECT col_30 FROM performs WHERE code_of_form = '83rikp' AND num_of_row = '0048'"),
              (10000 + 4800 + 28) * 100);
    EXPECT_EQ(count("SELECT col_08 FROM performs WHERE code_of_form = 'info1 ' AND razdel = '04' AND "
                    "num_of_row = '0005'"),
              (40000 + 500 + 6) * 100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE col_31 <> 0"), 0);
    // The hidden cells of 83-РИК первичная and ОШ-2 keep what they were loaded with.
    EXPECT_EQ(stored(editor_of("83rikp"), unit(editor_of("83rikp")), 1, 48, 28), F(14828));
    EXPECT_EQ(stored(editor_of("osh2"), unit(editor_of("osh2")), 3, 26, 2), F(32602));
}

// The check leaves the current section at the last one it ran: "01" where the
// form has no cross-section formulas, "00" where it has.
TEST_F(PrimaryForms, ChecksLeaveTheirLastSection) {
    for (auto [name, last] : {std::pair{"83rikp", "01"}, {"osh2", "00"}, {"info1", "00"}}) {
        SCOPED_TRACE(name);
        const PrimaryEditor& e = editor_of(name);
        PrimaryDocument d(db, unit(e), e, EditMode::New);
        ASSERT_TRUE(d.open().ok());
        ASSERT_TRUE(d.save_clicked().ok());
        EXPECT_TRUE(d.correction_ok());
        EXPECT_EQ(d.context().current_raz, last);
        ASSERT_TRUE(d.protocol_prelude().ok());
        ASSERT_EQ(d.cRep_of_cor().size(), 1u);
        EXPECT_EQ(d.cRep_of_cor()[0].cmust, "По всем формулам коррекции");
        EXPECT_EQ(d.cRep_of_cor()[0].cis, "Ошибок нет");
        EXPECT_EQ(d.context().current_raz, last);
    }
}

TEST_F(PrimaryForms, EveryNumberedFormulaHasItsMessage) {
    struct Case {
        const char* editor;
        std::vector<std::pair<std::string, int>> sections;  // code, count of numbers
    } cases[] = {
        {"83rikp", {{"01", 686}}},
        {"osh2", {{"02", 4}, {"03", 12}, {"04", 1}, {"05", 4}, {"06", 54}, {"00", 3}}},
        {"info1", {{"01", 5}, {"04", 11}, {"05", 3}, {"08", 2}, {"16", 2}, {"00", 16}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.editor);
        const PrimaryEditor& e = editor_of(k.editor);
        EXPECT_EQ(e.wordings().size(), k.sections.size());
        for (const auto& [raz, numbers] : k.sections) {
            auto st = db.prepare("SELECT COUNT(*), MIN(num_of_formula), MAX(num_of_formula) FROM correct WHERE "
                                 "code_of_form = ?1 AND razdel = ?2");
            st.bind(1, e.form()).bind(2, raz);
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.integer(0), numbers) << raz;
            EXPECT_EQ(st.integer(1), 1) << raz;
            EXPECT_EQ(st.integer(2), numbers) << raz;
        }
    }
    auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = 'info1 ' AND razdel = '00' AND "
                         "num_of_formula = 12");
    ASSERT_TRUE(st.step());
    EXPECT_NE(st.text(0).find("разд. 3 стр. 1 гр. 3 <= разд. 4 стр. 1 гр. 3"), std::string::npos) << st.text(0);
    // Section 01's totals have no terms on a page of one column.
    auto first = db.prepare("SELECT comment FROM correct WHERE code_of_form = 'info1 ' AND razdel = '01' AND "
                            "num_of_formula = 3");
    ASSERT_TRUE(first.step());
    EXPECT_EQ(first.text(0), "Раздел 1: стр. 4 гр. 10 = 0");
}

// ---------------------------------------------------------------- 83-РИК первичная

TEST_F(PrimaryForms, Rik83pProtocolByTheTwelveCharacterKey) {
    const PrimaryEditor& e = editor_of("83rikp");
    Context c = unit(e);
    set_message("83rikp", "01", 399, "Гр.1 >= гр.3");
    set_message("83rikp", "01", 1, std::string(300, 'x'));
    PrimaryDocument d(db, c, e, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(5)));
    ASSERT_TRUE(d.set_figure(1, 1, 3, F(7)));
    ASSERT_TRUE(d.set_figure(1, 1, 4, F(5)));
    ASSERT_TRUE(d.set_figure(1, 1, 7, F(5)));
    ASSERT_TRUE(d.set_figure(1, 1, 19, F(5)));
    ASSERT_TRUE(d.set_figure(1, 1, 24, F(5)));
    ASSERT_TRUE(d.protocol_prelude().ok());
    EXPECT_EQ(stored(e, c, 1, 1, 3), F(7));  // "Коррекция" stores first
    std::vector<std::string> cis;
    for (const auto& row : d.cRep_of_cor()) {
        cis.push_back(row.cis);
        if (row.cis == "5>=7") {
            EXPECT_EQ(row.cmust, "Гр.1 >= гр.3");
        }
    }
    // Column totals of row 1 against rows 2, 7, 38, 40 (formulas 1, 3, 4, 7, 19, 24) and 399.
    EXPECT_NE(std::find(cis.begin(), cis.end(), "5>=7"), cis.end());
    EXPECT_EQ(std::find(cis.begin(), cis.end(), "Ошибок нет"), cis.end());
    // A message of 300 characters is cut to 254.
    ASSERT_FALSE(d.cRep_of_cor().empty());
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, std::string(254, 'x'));
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "5=0+0+0+0=0");
    // Without any message of the form the protocol is empty, the failures are still red.
    db.exec("DELETE FROM correct WHERE code_of_form = '83rikp'");
    PrimaryDocument fresh(db, c, e, EditMode::Edit);
    ASSERT_TRUE(fresh.open().ok());
    fresh.print_correction();
    EXPECT_TRUE(fresh.cRep_of_cor().empty());
    EXPECT_FALSE(fresh.correction_ok());
    EXPECT_EQ(fresh.last_run().sections[0].colour(1, 3, 28), check::colour_red);
}

// ---------------------------------------------------------------- ОШ-2

TEST_F(PrimaryForms, Osh2SpinnerAndAnswers) {
    const PrimaryEditor& e = editor_of("osh2");
    Context c = unit(e);
    EXPECT_EQ(e.kind(1, 1, 1), CellKind::YesNo);
    EXPECT_EQ(e.kind(1, 3, 1), CellKind::YesNo);
    EXPECT_EQ(e.kind(1, 4, 1), CellKind::Spinner);
    EXPECT_EQ(e.kind(1, 5, 1), CellKind::YesNo);
    EXPECT_TRUE(e.hidden(3, 23, 2));
    EXPECT_TRUE(e.hidden(3, 26, 2));
    EXPECT_FALSE(e.hidden(3, 22, 2));
    PrimaryDocument d(db, c, e, EditMode::New);
    EXPECT_EQ(d.figure(1, 4, 1), F(3));
    for (auto [typed, kept] : {std::pair{0, 4}, {7, 4}, {1, 1}, {4, 4}, {2, 2}}) {
        ASSERT_TRUE(d.set_figure(1, 4, 1, F(typed)));
        EXPECT_EQ(d.figure(1, 4, 1), F(kept)) << typed;
    }
    ASSERT_TRUE(d.set_answer(1, 2, 1, 1));
    ASSERT_TRUE(d.safe().ok());
    EXPECT_EQ(stored(e, c, 1, 2, 1), F(1));
    EXPECT_EQ(stored(e, c, 1, 4, 1), F(2));
    // A stored code outside 1 … 4 shows 4 and is stored as 4 again.
    db.exec("UPDATE performs SET col_03 = 0 WHERE razdel = '01' AND num_of_row = '0004'");
    PrimaryDocument again(db, c, e, EditMode::Edit);
    ASSERT_TRUE(again.open().ok());
    EXPECT_EQ(again.figure(1, 4, 1), F(4));
    EXPECT_EQ(again.figure(1, 2, 1), F(1));
    ASSERT_TRUE(again.safe().ok());
    EXPECT_EQ(stored(e, c, 1, 4, 1), F(4));
}

// A stored code of row 4 of section 1 within 1 … 4 is kept on opening and
// stored back as it was, whole or not; only one outside becomes 4.
TEST_F(PrimaryForms, Osh2SpinnerOnOpeningKeepsACodeWithinItsBounds) {
    const PrimaryEditor& e = editor_of("osh2");
    Context c = unit(e);
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"2.5", "2.5"}, {"1", "1"}, {"4", "4"}, {"0", "4"}, {"5", "4"}, {"0.99", "4"}, {"4.01", "4"}};
    PrimaryDocument fresh(db, c, e, EditMode::New);
    ASSERT_TRUE(fresh.safe().ok());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        auto st = db.prepare("UPDATE performs SET col_03 = ?1 WHERE razdel = '01' AND num_of_row = '0004'");
        st.bind(1, *Figure::parse(k.stored)).run();
        PrimaryDocument d(db, c, e, EditMode::Edit);
        ASSERT_TRUE(d.open().ok());
        EXPECT_EQ(d.figure(1, 4, 1), *Figure::parse(k.shown));
        ASSERT_TRUE(d.safe().ok());
        EXPECT_EQ(stored(e, c, 1, 4, 1), *Figure::parse(k.shown));
    }
}

TEST_F(PrimaryForms, Osh2ProtocolZeroPairsAndCrossSections) {
    const PrimaryEditor& e = editor_of("osh2");
    Context c = unit(e);
    set_message("osh2  ", "06", 35, "Фонд и численность");
    // A message numbered 35 under another section is never used for it.
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('osh2  ', '03', 35, 'не та')");
    PrimaryDocument d(db, c, e, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.save_clicked().ok());
    // Section 06, row 3: a payroll fund of 1000 without a headcount; the totals
    // of rows 1 and 2 and section 03's funds hold.
    for (auto [r, col, v] : {std::tuple{1, 1, 1000}, {2, 1, 1000}, {3, 1, 1000}, {1, 3, 7}, {2, 3, 7}})
        ASSERT_TRUE(d.set_figure(6, r, col, F(v)));
    for (int r : {1, 2, 3}) ASSERT_TRUE(d.set_figure(3, r, 1, F(1000)));
    ASSERT_TRUE(d.protocol_prelude().ok());
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Фонд и численность");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "1000 Фонд з/п списочного состава - Средняя численность списочного состава 0");
    EXPECT_EQ(d.last_run().sections[5].colour(3, 1, 4), check::colour_red);
    EXPECT_EQ(d.last_run().sections[5].colour(3, 3, 4), check::colour_red);
    EXPECT_FALSE(d.correction_ok());
    EXPECT_EQ(d.context().current_raz, "00");
}

// The region's total over institutions of two districts: yes/no cells count
// the answers, the spinner holds the summed code or 4 outside 1 … 4.
TEST_F(PrimaryForms, Osh2RegionsTotalOverTwoInstitutions) {
    const PrimaryEditor& e = editor_of("osh2");
    Context a = unit(e, "001001", "001001000001"), b = unit(e, "001002", "001002000001");
    std::vector<Grid> doc = numbered_document(e);
    doc[0].at(4, 1) = F(1);
    store(a, doc);
    doc[0].at(4, 1) = F(2);
    doc[0].at(2, 1) = Figure();
    store(b, doc);
    const Context region = test::region_total(a, "Первая область");
    PrimaryDocument d(db, region, e, EditMode::Summary);
    ASSERT_TRUE(d.open().ok());
    EXPECT_EQ(d.figure(1, 1, 1), F(2));
    EXPECT_EQ(d.figure(1, 2, 1), F(1));
    EXPECT_EQ(d.figure(1, 4, 1), F(3));
    EXPECT_EQ(d.figure(6, 11, 4), F(2 * 61104));
    EXPECT_FALSE(d.safe().ok());
    EXPECT_EQ(d.caption(), "Форма osh2 - Первая область ()");
    EXPECT_EQ(*d.page_caption(3), "Форма osh2 Раздел 3 -  (Первая область)");
    EXPECT_FALSE(d.page_caption(7).has_value());
    doc[0].at(4, 1) = F(4);
    store(b, doc);
    PrimaryDocument over(db, region, e, EditMode::Summary);
    ASSERT_TRUE(over.open().ok());
    EXPECT_EQ(over.figure(1, 4, 1), F(4));
}

// ---------------------------------------------------------------- 1-ИНФО

// Only cross-section formulas 1 and 12 find their cells; the other forty hold
// under their numbers, section 01 numbering 1, 2, 2, 3, 3, 4, 5, 5.
TEST_F(PrimaryForms, Info1FormulasOfCellsTheWindowLacksHold) {
    const PrimaryEditor& e = editor_of("info1");
    Context c = unit(e);
    // Every cell full of figures: nothing the window lacks can fail.
    std::vector<Grid> doc = numbered_document(e);
    doc[0].at(1, 1) = F(40102);  // cross-section formula 1: s01 (1,1) = s04 (1,2)
    doc[2].at(1, 1) = F(0);      // formula 12: s03 (1,1) at most column 1 of section 4
    store(c, doc);
    PrimaryDocument d(db, c, e, EditMode::Edit);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.protocol_prelude().ok());
    EXPECT_TRUE(d.correction_ok());
    std::vector<std::pair<std::string, int>> run;
    for (const DocumentOutcome& o : d.last_run().formulas) run.emplace_back(o.razdel, o.outcome.number);
    std::vector<std::pair<std::string, int>> want;
    for (int n : {1, 2, 2, 3, 3, 4, 5, 5}) want.emplace_back("01", n);
    for (int n = 1; n <= 11; ++n) want.emplace_back("04", n);
    for (int n = 1; n <= 3; ++n) want.emplace_back("05", n);
    for (int n = 1; n <= 2; ++n) want.emplace_back("08", n);
    for (int n = 1; n <= 2; ++n) want.emplace_back("16", n);
    for (int n = 1; n <= 16; ++n) want.emplace_back("00", n);
    EXPECT_EQ(run, want);
    EXPECT_EQ(run.size(), 42u);
    for (const SectionMarks& marks : d.last_run().sections)
        for (int colour : marks.colours) EXPECT_EQ(colour, check::colour_blue);
    // The one tool tip: section 3, row 1, the sum of column 1 of section 4.
    for (int n = 1; n <= 5; ++n) {
        const auto& tips = d.last_run().sections[static_cast<std::size_t>(n - 1)].tooltips;
        EXPECT_EQ(tips.size(), n == 3 ? 1u : 0u) << n;
    }
    long long column_1 = 0;
    for (int r = 1; r <= 5; ++r) column_1 += 40000 + 100 * r + 1;
    EXPECT_EQ(d.last_run().sections[2].tooltips.at({1, 1}), "Ожидается " + std::to_string(column_1));
}

TEST_F(PrimaryForms, Info1CrossSectionFormulas1And12) {
    const PrimaryEditor& e = editor_of("info1");
    Context c = unit(e);
    set_message("info1 ", "00", 1, "Раздел 1 строка 1 = раздел 4 строка 1 графа 4");
    set_message("info1 ", "01", 1, "не та");
    set_message("info1 ", "00", 12, std::string(200, 'y'));
    PrimaryDocument d(db, c, e, EditMode::New);
    ASSERT_TRUE(d.open().ok());
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(3)));
    ASSERT_TRUE(d.set_figure(4, 1, 2, F(4)));
    ASSERT_TRUE(d.save_clicked().ok());
    ASSERT_TRUE(d.protocol_prelude().ok());
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, "Раздел 1 строка 1 = раздел 4 строка 1 графа 4");
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "3=4");
    EXPECT_EQ(d.last_run().sections[0].colour(1, 1, 1), check::colour_red);
    EXPECT_EQ(d.last_run().sections[3].colour(1, 2, 6), check::colour_red);

    // 20 against 3 + 4 + 5 + 0 + 1, a decimal sum written whole; the message cut at 130.
    ASSERT_TRUE(d.set_figure(1, 1, 1, F(4)));
    ASSERT_TRUE(d.set_figure(3, 1, 1, F(20)));
    const char* column_1[] = {"3", "4", "5", "0", "1"};
    for (int r = 1; r <= 5; ++r) ASSERT_TRUE(d.set_figure(4, r, 1, *Figure::parse(column_1[r - 1])));
    ASSERT_TRUE(d.protocol_prelude().ok());
    ASSERT_EQ(d.cRep_of_cor().size(), 1u);
    EXPECT_EQ(d.cRep_of_cor()[0].cmust, std::string(130, 'y'));
    EXPECT_EQ(d.cRep_of_cor()[0].cis, "20<=3+4+5+0+1=13");
    EXPECT_EQ(d.last_run().sections[2].tooltips.at({1, 1}), "Ожидается 13");
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(d.last_run().sections[3].colour(r, 1, 6), check::colour_red) << r;
    EXPECT_EQ(d.last_run().sections[3].colour(1, 2, 6), check::colour_blue);
}

TEST_F(PrimaryForms, Info1CaptionsOfItsPages) {
    const PrimaryEditor& e = editor_of("info1");
    PrimaryDocument d(db, unit(e), e, EditMode::New);
    EXPECT_EQ(d.caption(), "Форма info1 - Первый район (Школа № 1)");
    EXPECT_EQ(*d.page_caption(1), "Форма info1 Раздел 1 - Школа № 1 (Первый район)");
    // The command page "Сохр." takes the number 6.
    EXPECT_EQ(*d.page_caption(6), "Форма info1 Раздел 6 - Школа № 1 (Первый район)");
    EXPECT_FALSE(d.page_caption(7).has_value());
    ASSERT_EQ(e.section_count(), 5);
    expect_the_directory_sizes(e);
}

}  // namespace
}  // namespace tesk
