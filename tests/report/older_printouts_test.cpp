// The older report window's printouts (83-РИК, Д-13, ПТ-1, ПТ-5) and the early printouts
// of 76-РИК: their cell maps over complete sources, the cells singled out, the figure
// texts, the parts left out for missing data, the dispatch table, and making the documents.
#include <gtest/gtest.h>

#include <algorithm>

#include "office/figure_text.h"
#include "report/early76.h"
#include "report/map_documents.h"
#include "report/reg_rep.h"
#include "report/reg_rep_maps.h"
#include "report_fixture.h"
#include "support/older_tables.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// What a plan comes to for one document. The marks are counted among the cells as well, so
// 83rik_12.dot with 132 cells and 6 marks has 126 cells left for other contents.
struct Made {
    std::string template_name;
    int cells, marks;
};

// Keeps the plan's order and gives one entry for each planned document, so a template used twice
// appears twice. The comparison by index further down relies on that order.
std::vector<Made> made_of(const PrintPlan& plan) {
    std::vector<Made> v;
    for (const PlannedDocument& d : plan.documents) {
        int marks = 0;
        // A cross may be the Latin X or the Cyrillic Х: they look alike but are different bytes,
        // and the maps use both, 83rik_12.dot the first and 83rik_21.dot the second. The
        // comparison yields 0 or 1, so a cell adds at most one mark.
        for (const auto& [at, c] : d.cells) marks += c == office::Cell::of("X") || c == office::Cell::of("Х");
        // The cast is needed because braces do not allow narrowing from size_t to int.
        v.push_back({d.template_name, static_cast<int>(d.cells.size()), marks});
    }
    return v;
}

// The cell of the template's document; none where it is not written, a text
// "(no document …)" without the document.
office::Cell cell_of(const PrintPlan& plan, const std::string& templ, int row, int col) {
    // The first document with the template's name answers; a later one made from the same template
    // is not looked at.
    for (const PlannedDocument& d : plan.documents)
        if (d.template_name == templ) {
            // The cells are keyed by table row and column. Looking with find keeps "not written"
            // apart from a cell that is there, and adds nothing to the plan.
            auto it = d.cells.find({row, col});
            return it == d.cells.end() ? office::Cell::empty() : it->second;
        }
    // This text equals no expected figure, mark or empty string. A case that expects "" therefore
    // fails when the whole document is absent, instead of passing because nothing was found.
    return office::Cell::of("(no document " + templ + ")");
}

// Its text: a figure handed over as a number in the plain notation.
std::string cell(const PrintPlan& plan, const std::string& templ, int row, int col) {
    // The kind of the cell is lost here: the number 12 and the text "12" both come out as "12". A
    // test that must tell them apart compares the result of cell_of.
    const office::Cell c = cell_of(plan, templ, row, col);
    return c.kind == office::Cell::Kind::Number ? office::figure_text(c.number) : c.text;
}

// Order and repeats are kept, so comparing the result with a list also checks the order in which
// the documents are planned.
std::vector<std::string> templates_of(const PrintPlan& plan) {
    std::vector<std::string> v;
    for (const PlannedDocument& d : plan.documents) v.push_back(d.template_name);
    return v;
}

// The map is held by reference, so the object it names must outlive the cases; the source and the
// expected documents are the case's own.
struct MapCase {
    const char* name;
    const ChooserPrintout& map;
    LoadedSections source;
    std::vector<Made> expected;
};

}  // namespace

// The counts can be worked out from the layout. 83rik_13.dot takes 7 rows of 12 columns and 3 rows
// of 2, that is 84 + 6 = 90 cells, with 7 crosses down column 3 and 6 at the end of row 18, 13 in
// all. The 18 documents of ПТ-5 together hold 1074 cells, which is 358 rows of 3 figures.
TEST(OlderPrintoutMaps, CompleteSourcesGiveEveryDocumentItsCellsAndCrossMarks) {
    // The number lists give the rows of each section in turn: for 76-РИК section 1 has 50, section
    // 2 has 1, section 3 has 16, and so on. The expected documents stand in the order of the plan.
    const std::vector<MapCase> cases{
        {"83-РИК", rik83_map(), test::full_source(test::rik83_rows, 24),
         {{"83rik_11.dot", 132, 0}, {"83rik_12.dot", 132, 6}, {"83rik_13.dot", 90, 13},
          {"83rik_14.dot", 70, 0}, {"83rik_21.dot", 148, 4}, {"83rik_22.dot", 7, 0}}},
        {"Д-13", d13_map(), test::full_source(test::d13_rows, 14),
         {{"d13r11.dot", 63, 0}, {"d13r12.dot", 105, 0}, {"d13r2.dot", 42, 0}, {"d13r3.dot", 42, 0},
          {"d13r4.dot", 28, 0}, {"d13r5.dot", 6, 0}, {"d13r6.dot", 70, 4}, {"d13r6-2.dot", 35, 2},
          {"d13r7.dot", 42, 0}, {"d13r8.dot", 6, 0}, {"d13r9.dot", 6, 0}}},
        {"ПТ-1", pt1sv_map(), test::full_source(test::pt1sv_rows, 18),
         {{"pt1sv.doc", 217, 7}, {"pt1sv1.doc", 56, 0}, {"pt1sv2.doc", 52, 0}, {"pt1sv3.doc", 12, 0}}},
        {"ПТ-5", pt5sv_map(), test::full_source(test::pt5sv_rows, 3),
         {{"pt5sv_02.dot", 66, 0}, {"pt5sv_03.dot", 75, 0}, {"pt5sv_04.dot", 51, 0}, {"pt5sv_05.dot", 18, 0},
          {"pt5sv_06.dot", 0, 0},  {"pt5sv_07.dot", 60, 0}, {"pt5sv_08.dot", 72, 0}, {"pt5sv_09.dot", 78, 0},
          {"pt5sv_10.dot", 63, 0}, {"pt5sv_11.dot", 60, 0}, {"pt5sv_12.dot", 72, 0}, {"pt5sv_13.dot", 72, 0},
          {"pt5sv_14.dot", 72, 0}, {"pt5sv_15.dot", 72, 0}, {"pt5sv_16.dot", 69, 0}, {"pt5sv_17.dot", 66, 0},
          {"pt5sv_18.dot", 69, 0}, {"pt5sv_19.dot", 39, 0}}},
        {"76-РИК", early76_map(false), test::full_source({50, 1, 16, 14, 23, 16, 1, 3}, 10, 3),
         {{"ot76riktl.dot", 0, 0}, {"ot76rik011.dot", 78, 0}, {"ot76rik012.dot", 42, 0}, {"ot76rik013.dot", 20, 0},
          {"ot76rik02.dot", 3, 0}, {"ot76rik031.dot", 36, 0}, {"ot76rik032.dot", 12, 0}, {"ot76rik04.dot", 42, 0},
          {"ot76rik051.dot", 94, 0}, {"ot76rik052.dot", 117, 0}, {"ot76rik06.dot", 98, 0},
          {"ot76rik708.dot", 4, 0}}},
        {"76-РИК (интернаты)", early76_map(true), test::full_source({42, 1, 16, 14, 23, 16, 1, 3}, 13, 3),
         {{"ot76rikitl.dot", 0, 0}, {"ot76riki011.dot", 39, 0}, {"ot76riki012.dot", 57, 0},
          {"ot76riki013.dot", 20, 0}, {"ot76riki02.dot", 3, 0}, {"ot76riki031.dot", 36, 0},
          {"ot76riki032.dot", 12, 0}, {"ot76riki04.dot", 42, 0}, {"ot76riki051.dot", 124, 0},
          {"ot76riki052.dot", 150, 0}, {"ot76riki06.dot", 98, 0}, {"ot76riki708.dot", 4, 0}}},
    };
    for (const MapCase& c : cases) {
        // Adds the form's name to a failure, as the checks inside the loop are shared by the six
        // maps.
        SCOPED_TRACE(c.name);
        const PrintPlan plan = plan_printout(c.map, c.source, true);
        // A complete source leaves nothing to report: neither a part without its first row nor a
        // row absent inside a part.
        EXPECT_TRUE(plan.messages.empty());
        EXPECT_TRUE(plan.missing_rows.empty());
        const std::vector<Made> made = made_of(plan);
        // This must stop the test: the loop below indexes both lists by the same i and would run
        // past the shorter one.
        ASSERT_EQ(made.size(), c.expected.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].template_name, c.expected[i].template_name);
            EXPECT_EQ(made[i].cells, c.expected[i].cells) << c.expected[i].template_name;
            EXPECT_EQ(made[i].marks, c.expected[i].marks) << c.expected[i].template_name;
        }
    }
}

TEST(OlderPrintoutMaps, TheCellsThatStandApart) {
    // The plans are named locals because the cases below refer to them by reference; a plan made
    // inside the list would be gone before it was read.
    const PrintPlan rik83 = plan_printout(rik83_map(), test::full_source(test::rik83_rows, 24), true);
    const PrintPlan d13 = plan_printout(d13_map(), test::full_source(test::d13_rows, 14), true);
    const PrintPlan pt1 = plan_printout(pt1sv_map(), test::full_source(test::pt1sv_rows, 18), true);
    const PrintPlan pt5 = plan_printout(pt5sv_map(), test::full_source(test::pt5sv_rows, 3), true);
    const PrintPlan e76 = plan_printout(early76_map(false), test::full_source({50, 1, 16, 14, 23, 16, 1, 3}, 10, 3), false);
    const PrintPlan e76i = plan_printout(early76_map(true), test::full_source({42, 1, 16, 14, 23, 16, 1, 3}, 13, 3), false);
    // The expected text names the source cell, so a figure printed in the wrong place shows where
    // it came from.
    struct Case {
        const PrintPlan& plan;
        const char* templ;
        int row, col;
        const char* text;  // the source cell as section·10000 + row·100 + field, a mark, or nothing
    };
    // Reading the code of a cell: "11112" is 1·10000 + 11·100 + 12, section 1, row 11, field 12.
    // Rows above 99 carry into the first digit, so "45803" for ПТ-5 is still section 1: 10000 +
    // 358·100 + 3. An expected "" says that the document exists and the cell is left unwritten,
    // which pins the edges of the shifted and skipped columns.
    const std::vector<Case> cases{
        // 83-РИК: rows 1, 4 and 7 one column further right; columns 23–24 of rows 1–3 crossed.
        {rik83, "83rik_11.dot", 5, 4, "10101"}, {rik83, "83rik_11.dot", 6, 3, "10201"},
        {rik83, "83rik_11.dot", 8, 4, "10401"}, {rik83, "83rik_11.dot", 15, 14, "11112"},
        {rik83, "83rik_12.dot", 5, 4, "10113"}, {rik83, "83rik_12.dot", 5, 14, "X"},
        {rik83, "83rik_12.dot", 5, 15, "X"},    {rik83, "83rik_12.dot", 6, 13, "X"},
        {rik83, "83rik_12.dot", 7, 14, "X"},    {rik83, "83rik_12.dot", 6, 12, "10222"},
        {rik83, "83rik_12.dot", 8, 15, "10424"},
        // Column 3 of rows 12–18 and columns 7–12 of row 18 crossed; rows 19–21 two columns only.
        {rik83, "83rik_13.dot", 5, 4, "11201"}, {rik83, "83rik_13.dot", 5, 6, "X"},
        {rik83, "83rik_13.dot", 6, 5, "X"},     {rik83, "83rik_13.dot", 11, 8, "11806"},
        {rik83, "83rik_13.dot", 11, 9, "X"},    {rik83, "83rik_13.dot", 12, 4, "11901"},
        {rik83, "83rik_13.dot", 14, 4, "12102"}, {rik83, "83rik_13.dot", 12, 6, ""},
        {rik83, "83rik_14.dot", 5, 4, "11213"}, {rik83, "83rik_14.dot", 11, 12, "11822"},
        // Section 02: row 5 columns 16–19 only; row 7 in table row 12 from column 2 on, then "Х".
        {rik83, "83rik_21.dot", 5, 3, "20101"}, {rik83, "83rik_21.dot", 9, 18, "20516"},
        {rik83, "83rik_21.dot", 9, 3, ""},      {rik83, "83rik_21.dot", 10, 26, "20624"},
        {rik83, "83rik_21.dot", 11, 3, ""},     {rik83, "83rik_21.dot", 12, 3, "20702"},
        {rik83, "83rik_21.dot", 12, 22, "20721"}, {rik83, "83rik_21.dot", 12, 23, "Х"},
        {rik83, "83rik_21.dot", 12, 26, "Х"},   {rik83, "83rik_22.dot", 1, 3, "20801"},
        {rik83, "83rik_22.dot", 7, 3, "21401"},
        // Д-13: section 06 rows 1, 8 and 15 one column further right, rows 5, 12 and 19 crossed.
        {d13, "d13r11.dot", 4, 3, "10101"},     {d13, "d13r11.dot", 10, 11, "10709"},
        {d13, "d13r12.dot", 4, 3, "10801"},     {d13, "d13r12.dot", 18, 9, "12207"},
        {d13, "d13r3.dot", 5, 3, "30101"},      {d13, "d13r6.dot", 5, 4, "60101"},
        {d13, "d13r6.dot", 5, 3, ""},           {d13, "d13r6.dot", 9, 5, "60503"},
        {d13, "d13r6.dot", 9, 6, "Х"},          {d13, "d13r6.dot", 12, 4, "60801"},
        {d13, "d13r6.dot", 16, 7, "Х"},         {d13, "d13r6.dot", 18, 7, "61405"},
        {d13, "d13r6-2.dot", 5, 4, "61501"},    {d13, "d13r6-2.dot", 9, 6, "Х"},
        {d13, "d13r6-2.dot", 11, 7, "62105"},   {d13, "d13r7.dot", 16, 5, "71403"},
        // ПТ-1: row 8 only its column 18; column 5 of rows 9–13, column 18 of rows 12–13 crossed; row 14 unprinted.
        {pt1, "pt1sv.doc", 6, 3, "10101"},      {pt1, "pt1sv.doc", 13, 20, "10818"},
        {pt1, "pt1sv.doc", 13, 3, ""},          {pt1, "pt1sv.doc", 14, 7, "X"},
        {pt1, "pt1sv.doc", 14, 8, "10906"},     {pt1, "pt1sv.doc", 17, 20, "X"},
        {pt1, "pt1sv.doc", 18, 19, "11317"},    {pt1, "pt1sv.doc", 19, 3, ""},
        {pt1, "pt1sv1.doc", 4, 3, "20101"},     {pt1, "pt1sv3.doc", 7, 5, "40403"},
        // ПТ-5: one run of 358 rows; pt5sv_05 begins in row 4.
        {pt5, "pt5sv_02.dot", 3, 4, "10101"},   {pt5, "pt5sv_02.dot", 24, 6, "12203"},
        {pt5, "pt5sv_05.dot", 3, 4, ""},        {pt5, "pt5sv_05.dot", 4, 4, "16501"},
        {pt5, "pt5sv_07.dot", 3, 4, "17101"},   {pt5, "pt5sv_19.dot", 15, 6, "45803"},
        // 76-РИК: section 1 in odd rows, then even rows; records 1 and 4 of section 5 skip three columns.
        {e76, "ot76rik011.dot", 3, 3, "10103"}, {e76, "ot76rik011.dot", 27, 5, "11305"},
        {e76, "ot76rik011.dot", 4, 3, "11403"}, {e76, "ot76rik011.dot", 28, 5, "12605"},
        {e76, "ot76rik012.dot", 2, 3, "12703"}, {e76, "ot76rik013.dot", 8, 3, "14603"},
        {e76, "ot76rik013.dot", 8, 4, ""},      {e76, "ot76rik013.dot", 7, 3, ""},
        {e76, "ot76rik051.dot", 5, 5, ""},      {e76, "ot76rik051.dot", 5, 6, "50106"},
        {e76, "ot76rik051.dot", 8, 11, ""},     {e76, "ot76rik051.dot", 6, 5, "50205"},
        {e76, "ot76rik052.dot", 14, 3, "52203"}, {e76, "ot76rik052.dot", 22, 8, "52308"},
        {e76, "ot76rik052.dot", 13, 3, ""},     {e76, "ot76rik06.dot", 5, 6, "60103"},
        {e76, "ot76rik06.dot", 12, 11, "60808"}, {e76, "ot76rik06.dot", 13, 12, "60909"},
        {e76, "ot76rik06.dot", 21, 6, "61603"}, {e76, "ot76rik06.dot", 20, 6, ""},
        {e76, "ot76rik708.dot", 2, 3, "70103"}, {e76, "ot76rik708.dot", 6, 3, "80103"},
        {e76, "ot76rik708.dot", 8, 3, "80303"}, {e76, "ot76rik708.dot", 4, 3, ""},
        {e76i, "ot76riki011.dot", 15, 5, "11305"}, {e76i, "ot76riki012.dot", 20, 3, "13203"},
        {e76i, "ot76riki013.dot", 8, 3, "13803"}, {e76i, "ot76riki051.dot", 5, 6, ""},
        {e76i, "ot76riki051.dot", 5, 7, "50107"}, {e76i, "ot76riki051.dot", 14, 15, "51015"},
        {e76i, "ot76riki052.dot", 12, 15, "52115"},
    };
    // The check does not stop at a failure, so one run shows every cell that has moved; the
    // template and position are printed because the text alone would not tell them.
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.plan, c.templ, c.row, c.col), c.text) << c.templ << " (" << c.row << ", " << c.col << ")";
}

// Д-13 and 76-РИК write the nearest whole number as their own text; 83-РИК,
// ПТ-1 and ПТ-5 hand the figure over as a number, which the word processor
// writes in the office's notation.
TEST(OlderPrintoutMaps, FiguresAsNumbersOrWholeNumbers) {
    // The section, row and field say where the figure is put in the source, the template and table
    // position where it must come out. For the 76-РИК maps the first printed field is 3, for the
    // others 1.
    struct Case {
        const char* name;
        const ChooserPrintout& map;
        int section, row, field;
        const char* templ;
        int table_row, table_col;
        bool whole;  // whole numbers, else the figure as it is
    };
    const std::vector<Case> maps{
        {"Д-13", d13_map(), 1, 1, 1, "d13r11.dot", 4, 3, true},
        {"ПТ-1", pt1sv_map(), 1, 1, 1, "pt1sv.doc", 6, 3, false},
        {"83-РИК", rik83_map(), 1, 1, 1, "83rik_11.dot", 5, 4, false},
        {"ПТ-5", pt5sv_map(), 1, 1, 1, "pt5sv_02.dot", 3, 4, false},
        {"76-РИК", early76_map(false), 1, 1, 3, "ot76rik011.dot", 3, 3, true},
        {"76-РИК (интернаты)", early76_map(true), 1, 1, 3, "ot76riki011.dot", 3, 3, true}};
    struct Value {
        const char* figure;
        const char* whole;
    };
    // Halves go away from zero: 12.5 gives 13, where rounding to even would give 12, and -2.5
    // gives -3. The value 0 must be written as "0" and not be left as an empty cell.
    const std::vector<Value> values{{"12.5", "13"}, {"-2.5", "-3"}, {"7.25", "7"}, {"0", "0"}, {"12", "12"}};
    for (const Case& m : maps)
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(m.name) + " " + v.figure);
            LoadedSections s;
            // The parsed result is dereferenced without a check, so the figures in the list above
            // must be ones that parse.
            const Figure f = *Figure::parse(v.figure);
            // The source holds this single figure and no other row, yet the plan made from it must
            // still write the cell.
            s[m.section].put(m.row, m.field, f);
            const PrintPlan plan = plan_printout(m.map, s, false);
            // Whole cells are compared and not their texts, so the kind counts. With the figure 12
            // the text and the number read alike, and only this comparison shows which of them was
            // handed over.
            EXPECT_EQ(cell_of(plan, m.templ, m.table_row, m.table_col),
                      m.whole ? office::Cell::of(std::string(v.whole)) : office::Cell::of(f));
        }
}

// The form's code is six characters, padded with spaces, and its beginning decides: "83rikp" and
// "83rik2" go the way of "83rik ". For 83-РИК the place becomes part of the method's name, while
// Д-13 with place 7 still gives plain "d13". An empty name means no printout, as for 83-РИК with
// place 5 or for 76-РИК.
TEST(RegRepDispatch, FormPrefixAndPlaceChooseThePrintout) {
    struct Case {
        const char* form;
        const char* place;
        const char* one;
        const char* all;
    };
    const std::vector<Case> cases{
        {"83rik ", "1", "rik_83_1", "rik_83_1_sum"}, {"83rikp", "1", "rik_83_1", "rik_83_1_sum"},
        {"83rik2", "2", "rik_83_2", "rik_83_2_sum"}, {"83rik ", "3", "rik_83_3", "rik_83_3_sum"},
        {"83rik ", "4", "rik_83_4", "rik_83_4_sum"}, {"83rik ", "5", "", ""},
        {"d13   ", "7", "d13", "d13_sum"},           {"pt1sv ", "2", "pt1sv", "pt1sv_sum"},
        {"pt1svn", "1", "pt1sv", "pt1sv_sum"},       {"pt5sv ", "1", "pt5sv", "pt5sv_sum"},
        {"76rik ", "1", "", ""},                     {"d4    ", "1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "/" + c.place);
        // The last argument chooses between one region's printout and the totals over all regions,
        // whose method has "_sum" at the end. A name given here may still be refused later:
        // plan_reg_rep answers "rik_83_2_sum" as not available.
        EXPECT_EQ(reg_rep_method(c.form, c.place, false), c.one);
        EXPECT_EQ(reg_rep_method(c.form, c.place, true), c.all);
    }
}

namespace {

// Gives the tests a database to fill and a short way to plan a method from it.
struct OlderTables : test::ReportFixture {
    // The region's rows of a whole-form table and the plan of a method for it.
    RegRepPrint plan(const std::string& method, const std::string& region = "001") {
        // The method's name is the one that reg_rep_method gives. The totals are asked for with an
        // empty region.
        return plan_reg_rep(db, method, region);
    }
};

}  // namespace

TEST_F(OlderTables, PrintoutsTheWindowDoesNotDescribeSayTheyAreNotAvailable) {
    // Place 4 is given complete rows, so the refusal of rik_83_4 below cannot come from missing
    // data.
    test::fill_whole_form(db, "83rik", "001", test::rik83_rows, 0, "4");
    for (const char* m : {"rik_83_4", "rik_83_2_sum", "rik_83_3_sum", "rik_83_4_sum"}) {
        RegRepPrint p = plan(m);
        // The refusal is told in not_available, apart from the plan's messages, and a refused
        // method plans no document.
        EXPECT_NE(p.not_available.find("не предусмотрен"), std::string::npos) << m;
        EXPECT_TRUE(p.plan.documents.empty()) << m;
    }
    // Place 1 has no rows here, yet its method is not refused: not_available speaks of the method
    // and not of the data.
    EXPECT_TRUE(plan("rik_83_1").not_available.empty());
}

// A part hangs on its first row: without it the part's documents are dropped and one message is
// added, while the other parts are still planned.
TEST_F(OlderTables, OneRegionPrintoutsLeaveOutThePartsWhoseFirstRowIsMissing) {
    std::vector<int> without_05 = test::d13_rows, without_06 = test::d13_rows;
    // The list counts from 0, so index 4 is section 05 and index 5 is section 06. A count of 0
    // leaves the section without rows.
    without_05[4] = 0;
    without_06[5] = 0;
    test::fill_whole_form(db, "d13", "001", without_05);
    test::fill_whole_form(db, "d13", "002", without_06);
    // The two regions mirror each other: 001 has the 21 rows of section 1 and none of section 2,
    // 002 has none of section 1 and the 14 rows of section 2.
    test::fill_whole_form(db, "83rik", "001", {21, 0}, 0, "1");
    test::fill_whole_form(db, "83rik", "002", {0, 14}, 0, "1");
    test::fill_whole_form(db, "pt1sv", "001", {0, 14, 13, 4});
    test::fill_whole_form(db, "pt5sv", "002", test::pt5sv_rows);
    // The other 357 rows stay in the table. ПТ-5 is one run of rows, so losing the first one must
    // drop the whole printout with a single message.
    db.exec("DELETE FROM pt5sv WHERE num_of_row = '0001'");
    struct Case {
        const char* method;
        const char* region;
        std::size_t messages;
        std::vector<std::string> documents;
    };
    // Section 06 fills two documents, d13r6.dot and d13r6-2.dot, but is one part: region 002 loses
    // both for one message. That is why region 003, with no rows at all, gets 10 messages for the
    // 11 documents of Д-13.
    const std::vector<Case> cases{
        {"d13", "001", 1, {"d13r11.dot", "d13r12.dot", "d13r2.dot", "d13r3.dot", "d13r4.dot", "d13r6.dot",
                           "d13r6-2.dot", "d13r7.dot", "d13r8.dot", "d13r9.dot"}},
        {"d13", "002", 1, {"d13r11.dot", "d13r12.dot", "d13r2.dot", "d13r3.dot", "d13r4.dot", "d13r5.dot",
                           "d13r7.dot", "d13r8.dot", "d13r9.dot"}},
        {"d13", "003", 10, {}},
        {"rik_83_1", "001", 1, {"83rik_11.dot", "83rik_12.dot", "83rik_13.dot", "83rik_14.dot"}},
        {"rik_83_1", "002", 1, {"83rik_21.dot", "83rik_22.dot"}},
        {"rik_83_1", "003", 2, {}},
        {"pt1sv", "001", 1, {"pt1sv1.doc", "pt1sv2.doc", "pt1sv3.doc"}},
        {"pt5sv", "002", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.region);
        RegRepPrint p = plan(c.method, c.region);
        EXPECT_EQ(p.plan.messages.size(), c.messages);
        // The message is the same text for any part, so which part was left out can be read only
        // from the documents.
        for (const std::string& m : p.plan.messages) EXPECT_EQ(m, "Данные не найдены !");
        EXPECT_EQ(templates_of(p.plan), c.documents);
        // A part dropped as a whole is told by its message alone; its rows are not listed one by
        // one as missing.
        EXPECT_TRUE(p.plan.missing_rows.empty());
    }
    // ПТ-1 sections 02–04 print from col_01.
    EXPECT_EQ(cell(plan("pt1sv").plan, "pt1sv1.doc", 4, 3), std::to_string(test::older_figure(2, 1, 1)));
}

TEST_F(OlderTables, PlacesRegionsAndTheAllRegionsViews) {
    // The fifth argument is added to the figures, a different amount for each fill. A printed
    // figure thus tells its place and region: nothing added for region 001 place 1, 100000 for its
    // place 2, 500000 for region 002.
    test::fill_whole_form(db, "83rik", "001", test::rik83_rows, 0, "1");
    test::fill_whole_form(db, "83rik", "001", test::rik83_rows, 100000, "2");
    test::fill_whole_form(db, "83rik", "002", test::rik83_rows, 500000, "1");
    test::fill_whole_form(db, "d13", "001", test::d13_rows);
    test::fill_whole_form(db, "d13", "002", test::d13_rows, 1000000);
    const std::string first = std::to_string(test::older_figure(1, 1, 1));
    EXPECT_EQ(cell(plan("rik_83_1").plan, "83rik_11.dot", 5, 4), first);
    EXPECT_EQ(cell(plan("rik_83_2").plan, "83rik_11.dot", 5, 4), std::to_string(test::older_figure(1, 1, 1, 100000)));
    EXPECT_EQ(cell(plan("rik_83_1", "002").plan, "83rik_11.dot", 5, 4),
              std::to_string(test::older_figure(1, 1, 1, 500000)));
    // Place 3 has no rows, and the two sections of 83-РИК give one message each.
    EXPECT_EQ(plan("rik_83_3").plan.messages.size(), 2u);
    // The totals over all regions: place 1 only for 83-РИК; no region is sought, no message.
    RegRepPrint all = plan("rik_83_1_sum", "");
    EXPECT_TRUE(all.plan.messages.empty());
    // Table row 7 of this document is section 2, row 14, field 1. The sum takes place 1 of both
    // regions; had the rows of place 2 come in, the total would be larger by that row's figure
    // with its 100000.
    EXPECT_EQ(cell(all.plan, "83rik_22.dot", 7, 3),
              std::to_string(test::older_figure(2, 14, 1) + test::older_figure(2, 14, 1, 500000)));
    RegRepPrint d13 = plan("d13_sum", "");
    EXPECT_EQ(templates_of(d13.plan).size(), 11u);
    // Cell (4, 5) is section 9, row 2, field 3, added up over regions 001 and 002.
    EXPECT_EQ(cell(d13.plan, "d13r9.dot", 4, 5),
              std::to_string(test::older_figure(9, 2, 3) + test::older_figure(9, 2, 3, 1000000)));
    // Twice in the same window: the same figures.
    EXPECT_EQ(made_of(plan("d13_sum", "").plan).size(), 11u);
    EXPECT_EQ(cell(plan("d13_sum", "").plan, "d13r9.dot", 4, 5), cell(d13.plan, "d13r9.dot", 4, 5));
}

TEST_F(OlderTables, RowsMissingInsideAPartAreLeftUnwrittenAndNamed) {
    test::fill_whole_form(db, "d13", "001", test::d13_rows);
    // Neither row begins a part: d13r11.dot starts with row 1 and d13r12.dot with row 8. So no
    // message is given and no document is dropped.
    db.exec("DELETE FROM d13 WHERE num_of_raz = '01' AND num_of_row IN ('0003', '0010')");
    RegRepPrint p = plan("d13");
    EXPECT_TRUE(p.plan.messages.empty());
    EXPECT_EQ(templates_of(p.plan).size(), 11u);
    // Row 1 is printed in table row 4, so the missing row 3 would stand in table row 6.
    EXPECT_EQ(cell(p.plan, "d13r11.dot", 6, 3), "");
    // The rows after a missing one stay in their own table rows.
    EXPECT_EQ(cell(p.plan, "d13r11.dot", 7, 3), std::to_string(test::older_figure(1, 4, 1)));
    // This document starts with row 8 in table row 4, which puts the missing row 10 in table row 6
    // as well.
    EXPECT_EQ(cell(p.plan, "d13r12.dot", 6, 3), "");
    // The pairs are section and row, in the order of printing. The note made from them names the
    // section once and pads its rows to four digits.
    EXPECT_EQ(p.plan.missing_rows, (std::vector<std::pair<int, int>>{{1, 3}, {1, 10}}));
    EXPECT_EQ(missing_rows_note(p.plan.missing_rows), "Данные не найдены ! Раздел 01: строки 0003, 0010.");
}

TEST_F(OlderTables, EarlyPrintoutsReadTheSumTablesRecordByRecord) {
    // Each sum table holding exactly the records the printout reads, in stored order.
    const std::vector<int> records{50, 1, 16, 14, 23, 16, 1, 3};
    for (int n = 1; n <= 8; ++n) {
        const std::string table = early76_table(false, n);
        // The pointer is followed without a check, so early76_table must give a name that
        // older_table knows.
        const OlderTable& t = *older_table(table);
        for (int r = 1; r <= records[static_cast<std::size_t>(n - 1)]; ++r) {
            std::string sql = "INSERT INTO " + table + " (num_of_row";
            // The codes fall as the records are stored: record 1 gets 99, record 2 gets 98. A
            // printout that sorted by code would come out backwards, and the cells checked below
            // would show it.
            std::string values = "VALUES ('" + Get_row_str(100 - r) + "'";  // row codes out of order
            // The table's first figure column is field 3 of the printout, hence the 3 added to c.
            for (std::size_t c = 0; c < t.figures.size(); ++c) {
                sql += ", " + t.figures[c];
                // Stored a hundred times larger than the figure expected in the cell, since the
                // plan divides the sums by 100.
                values += ", " + std::to_string(test::older_figure(n, r, static_cast<int>(c) + 3) * 100);
            }
            db.exec(sql + ") " + values + ")");
        }
    }
    Early76Print print = plan_early76(db, false);
    EXPECT_TRUE(print.short_tables.empty());
    // The sum of the eight counts: 50 + 1 + 16 + 14 + 23 + 16 + 1 + 3.
    EXPECT_EQ(print.records, 124);
    EXPECT_EQ(print.plan.documents.size(), 12u);
    // Table row 4 takes record 14, because the even rows follow after the odd rows 3 to 27 have
    // taken records 1 to 13.
    EXPECT_EQ(cell(print.plan, "ot76rik011.dot", 4, 3), std::to_string(test::older_figure(1, 14, 3)));
    EXPECT_EQ(cell(print.plan, "ot76rik708.dot", 8, 3), std::to_string(test::older_figure(8, 3, 3)));
    // A table short of records: nothing to print, and which table says so.
    db.exec("DELETE FROM sumrik7605 WHERE rowid IN (SELECT rowid FROM sumrik7605 ORDER BY rowid DESC LIMIT 3)");
    print = plan_early76(db, false);
    // Three of the 23 records were deleted. One short table is enough to leave the whole printout
    // without documents, though the other seven are complete.
    EXPECT_EQ(print.short_tables, std::vector<std::string>{"sumrik7605: 20 из 23"});
    EXPECT_TRUE(print.plan.documents.empty());
    // The tables of the other variant were not filled, so all eight are named, even those that
    // need a single record.
    EXPECT_EQ(plan_early76(db, true).short_tables.size(), 8u);
}

namespace {

office::Cell text(const char* t) { return office::Cell::of(std::string(t)); }
office::Cell number(int n) { return office::Cell::of(Figure::from_whole(n)); }

struct MadeInOffice : test::ReportFixture {
    // Laid out to try the grouping of cells: the first document has a gap at column 5 and a lone
    // cell in row 5, the second has no cells, and the third has a block of two by two with one
    // cell below it. The first and third share a template, so their files must not get in each
    // other's way.
    std::vector<PlannedDocument> docs{
        {"a.dot", {{{2, 3}, number(1)}, {{2, 4}, text("2")}, {{2, 6}, number(3)}, {{5, 1}, text("Х")}}},
        {"b.dot", {}},
        {"a.dot", {{{1, 1}, number(7)}, {{1, 2}, number(8)}, {{2, 1}, number(9)}, {{2, 2}, number(10)}, {{3, 1}, number(11)}}}};
    // The two templates must exist before documents are made; c.dot is deliberately not among
    // them.
    MadeInOffice() {
        template_file("a.dot");
        template_file("b.dot");
    }
    // Lists what is really in the output folder, so a file left behind by a failed run is seen
    // even when the result does not name it.
    std::vector<fs::path> outputs() const {
        std::vector<fs::path> v;
        for (const auto& e : fs::directory_iterator(out)) v.push_back(e.path());
        return v;
    }
};

}  // namespace

TEST_F(MadeInOffice, EachDocumentFromItsTemplateItsFirstTableWrittenSavedAndTold) {
    MadeDocuments made = make_documents(place(), docs);
    ASSERT_TRUE(made.result) << made.result.message();
    // Three documents from two templates: the repeated a.dot is opened anew and not reused with
    // the earlier cells in it.
    ASSERT_EQ(office.documents.size(), 3u);
    EXPECT_EQ(office.documents[0]->from, templates / "a.dot");
    EXPECT_EQ(office.documents[1]->from, templates / "b.dot");
    EXPECT_EQ(office.documents[0]->at(1, 2, 3), "1");
    EXPECT_EQ(office.documents[0]->at(1, 2, 6), "3");
    EXPECT_EQ(office.documents[0]->at(1, 5, 1), "Х");
    // The gap between columns 4 and 6 must stay unwritten, so the two sides of it cannot go in one
    // call.
    EXPECT_EQ(office.documents[0]->at(1, 2, 5), "");
    EXPECT_TRUE(office.documents[1]->cells.empty());
    EXPECT_EQ(office.documents[2]->at(1, 1, 1), "7");
    EXPECT_EQ(office.documents[2]->at(1, 2, 2), "10");
    EXPECT_EQ(office.documents[2]->at(1, 3, 1), "11");
    // Cells side by side go in one call, and rows of them in the same columns:
    // (2, 3)–(2, 4), (2, 6), (5, 1); then (1, 1)–(2, 2) and (3, 1).
    EXPECT_EQ(office.documents[0]->write_calls, 3);
    EXPECT_EQ(office.documents[2]->write_calls, 2);
    ASSERT_EQ(made.files.size(), 3u);
    for (const fs::path& f : made.files) {
        EXPECT_EQ(f.parent_path(), out);
        EXPECT_EQ(f.extension(), ".doc");
        EXPECT_TRUE(fs::exists(f));
    }
    EXPECT_EQ(made.notes.size(), 3u);  // headless: saved, not opened
}

TEST_F(MadeInOffice, ADocumentWithoutFiguresNeedsNoTableInItsTemplate) {
    // A title page (ot76riktl.dot) or a page left as it stands (pt5sv_06.dot) may hold no table.
    office.table_count = 0;
    MadeDocuments made = make_documents(place(), {{"b.dot", {}}, {"b.dot", {}}});
    ASSERT_TRUE(made.result) << made.result.message();
    EXPECT_EQ(made.files.size(), 2u);
    for (const fs::path& f : made.files) EXPECT_TRUE(fs::exists(f));
    // A document with figures still needs its table, and then none is kept.
    for (const fs::path& f : made.files) fs::remove(f);
    made = make_documents(place(), docs);
    EXPECT_FALSE(made.result);
    EXPECT_NE(made.result.message().find("a.dot: в нем нет таблицы."), std::string::npos) << made.result.message();
    EXPECT_TRUE(outputs().empty());
}

TEST_F(MadeInOffice, NothingIsSavedWhenATemplateOrACellOrTheOfficeIsMissing) {
    std::vector<PlannedDocument> missing = docs;
    // The missing template stands last, after three that could be made. That no document was
    // opened shows that the templates are checked before the work begins.
    missing.push_back({"c.dot", {}});
    MadeDocuments made = make_documents(place(), missing);
    EXPECT_FALSE(made.result);
    EXPECT_NE(made.result.message().find((templates / "c.dot").string()), std::string::npos);
    EXPECT_TRUE(office.documents.empty());

    office.rows_per_table = 4;  // the last document's row 5 is not in its table
    std::vector<PlannedDocument> too_far = docs;
    // The document with a cell in row 5 goes last, so the failure comes when the two before it
    // have fitted their tables. They must not be left in the folder either.
    std::swap(too_far[0], too_far[2]);
    made = make_documents(place(), too_far);
    EXPECT_FALSE(made.result);
    EXPECT_NE(made.result.message().find("a.dot"), std::string::npos) << made.result.message();
    EXPECT_TRUE(outputs().empty());

    office.start_result = Result::failure("нет программы soffice.bin");
    made = make_documents(place(), docs);
    // A position of 0 means that the message begins with the lead for a missing program; the cause
    // may follow it.
    EXPECT_EQ(made.result.message().rfind(report_lead.missing, 0), 0u);
    EXPECT_TRUE(outputs().empty());
}
