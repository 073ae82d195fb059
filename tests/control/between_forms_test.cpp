// The inter-form control: the cells each group reads, its formulas and numbers per place, the comparison of
// the boarding schools, the protocol, the journal and the context around a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "check/program.h"
#include "control/between_forms.h"
#include "control/document.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

using test::Cell;

// One section of one document. The form code is padded to six characters, and the columns in
// `cells` are the printed ones, which start at 3.
struct Stored {
    const char* form;
    const char* place;
    int section;
    std::vector<Cell> cells;
};

class BetweenForms : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = test::context("001", "001001", "76rik ", "1", "01");

    // Works on a copy of the context, so that storing documents of other forms and places leaves
    // the one handed to the control untouched. Year, region and district come from the fixture,
    // which puts the documents in the district that run() checks.
    void store(const std::vector<Stored>& sections) {
        for (const Stored& s : sections) {
            Context c = ctx;
            c.current_form = s.form;
            c.current_type_of_place = s.place;
            test::store_section(db, c, s.section, s.cells);
        }
    }
    // The status tells whether the run could be carried out; formulas that fail show in
    // correction_ok instead, so a failing district still has an ok status. With Texts::All the
    // formulas that pass have their values text too, which the worked examples need; the tests of
    // the protocol ask for Texts::Failed.
    BetweenFormsRun run(check::Texts texts = check::Texts::All) {
        BetweenFormsRun r = between_form_correction(db, ctx, texts);
        EXPECT_TRUE(r.status.ok()) << r.status.message();
        return r;
    }
    // The journal row of the district's inter-form control.
    std::vector<std::string> journal() {
        // The run covers the whole district, so its row is kept under form "000000" and place "1"
        // whatever form and place the context names.
        Context j = ctx;
        j.current_form = "000000";
        j.current_type_of_place = "1";
        return test::journal_of(db, j);
    }
};

// The pointer leads into r.formulas, so the run must outlive it. Null means that the group has no
// formula of that number.
const GroupOutcome* outcome(const BetweenFormsRun& r, const std::string& group, int number) {
    for (const GroupOutcome& o : r.formulas)
        if (o.group == group && o.number == number) return &o;
    return nullptr;
}

std::vector<std::string> wordings_of(const BetweenFormsRun& r) {
    std::vector<std::string> out;
    for (const auto& row : r.cRep_of_cor) out.push_back(row.cmust);
    return out;
}

// "76rik s01 r02 c05" for every row and field given.
void add_cells(std::set<std::string>& to, const std::string& form, int section, std::vector<int> rows,
               std::vector<int> fields) {
    // Adds every pairing of a row with a field: rows {1, 2} and fields {3, 10} give four names.
    // The set swallows repeats, so calls for one form may overlap. The names must be spelt exactly
    // like those built from the program below, with the form's code free of blanks.
    for (int r : rows)
        for (int f : fields)
            to.insert(form + " s" + Get_razdel_str(section) + " r" + Get_razdel_str(r) + " c" + Get_razdel_str(f));
}
// Both ends are included: upto(3, 5) is 3, 4, 5. An `a` above `b` gives an empty list.
std::vector<int> upto(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// Each group reads exactly the cells its list of reads names (a list of the
// forms kept apart from the formulas), takes the count of formulas a place
// the forms give it, and the groups run in their order.
TEST(BetweenFormsGroups, ReadTheCellsTheirListsName) {
    // `count` is the number of formulas for one place; over the three places a group gives three
    // times as many outcomes.
    struct Case {
        const char* code;
        int count;
        std::set<std::string> cells;
    };
    // Eleven groups, in the order in which they run. Their codes go from "01" to "10" and then to
    // "12", so a position in the list must not be turned into a code.
    std::vector<Case> cases(11);
    // Rows 3 and 7 are absent on purpose of the list; the one cell of row 3 that the group reads,
    // in column 5, is added on its own below.
    const std::vector<int> rik_rows = {2, 4, 5, 6, 8, 9, 10, 11, 12};
    {
        Case& c = cases[0];
        c = {"01", 30, {}};
        add_cells(c.cells, "d6", 1, {6}, {6, 10, 14});
        add_cells(c.cells, "d6", 2, {13}, upto(3, 8));
        add_cells(c.cells, "d6", 2, {14, 15}, {3});
        add_cells(c.cells, "d6", 3, {1, 2, 3}, {3, 15, 23});
        add_cells(c.cells, "d6", 3, {4}, {3});
        add_cells(c.cells, "d6", 4, {1, 2, 3}, {3, 15, 23});
        add_cells(c.cells, "76rik", 1, rik_rows, upto(3, 8));
        add_cells(c.cells, "76rik", 1, {3}, {5});
        add_cells(c.cells, "76rik", 2, rik_rows, {3, 4, 5});
        add_cells(c.cells, "76rik", 4, {4}, {3, 4});
    }
    {
        Case& c = cases[1];
        c = {"02", 10, {}};
        for (int s : {2, 3, 4, 5}) add_cells(c.cells, "d8", s, {1}, {3, 11});
        add_cells(c.cells, "d8", 6, {1}, {3, 5});
        add_cells(c.cells, "76rik", 1, {1, 4, 5, 6, 8, 9, 10, 11, 12}, {5, 8});
        add_cells(c.cells, "76rik", 2, {1, 4, 5, 6, 8, 9, 10, 11, 12}, {5});
    }
    {
        Case& c = cases[2];
        c = {"03", 2, {}};
        add_cells(c.cells, "83rik", 1, {3}, {3});
        add_cells(c.cells, "83rik", 12, {3}, {3});
        add_cells(c.cells, "76rik", 1, {1}, {3, 4, 9, 10});
    }
    {
        Case& c = cases[3];
        c = {"04", 9, {}};
        add_cells(c.cells, "d11", 1, {1, 2, 3}, {3, 10});
        add_cells(c.cells, "d11", 2, {1}, {3, 4, 5});
        add_cells(c.cells, "76rik", 1, {5, 6, 8, 9, 10, 11, 12}, {3, 4, 6, 7});
        add_cells(c.cells, "76rik", 5, {7, 9}, {3, 4, 5});
        add_cells(c.cells, "76rik", 6, {11, 12, 17}, {4, 8});
    }
    // The two groups have the same shape and differ in the d7 form they read and in their columns
    // of 76-РИК: 3 and 6 of section 1 with 4 of section 6 for group 05, 4 and 7 with 8 for group
    // 06.
    for (int k : {4, 5}) {
        Case& c = cases[static_cast<std::size_t>(k)];
        const std::string d7 = k == 4 ? "d7" : "d7s";
        c = {k == 4 ? "05" : "06", 6, {}};
        add_cells(c.cells, d7, 1, {1}, {5, 6, 7});
        add_cells(c.cells, d7, 1, {2}, {4});
        add_cells(c.cells, d7, 1, upto(3, 96), {3});  // rows 94–96 and the sum over rows 3–93
        add_cells(c.cells, "76rik", 1, {2, 3, 11, 12}, k == 4 ? std::vector<int>{3, 6} : std::vector<int>{4, 7});
        add_cells(c.cells, "76rik", 6, {7, 13, 17, 18}, {k == 4 ? 4 : 8});
    }
    {
        Case& c = cases[6];
        c = {"07", 26, {}};
        // Sections 1 and 2 of d4 are read in the same cells, so one loop names both.
        for (int s : {1, 2}) {
            add_cells(c.cells, "d4", s, {1}, upto(3, 13));
            add_cells(c.cells, "d4", s, {23, 35}, {3});
        }
        add_cells(c.cells, "d4", 3, {1}, {3});
        add_cells(c.cells, "d4", 4, {1}, {3});
        add_cells(c.cells, "76rik", 1, {1, 2, 3, 11, 12, 13, 14, 15, 16, 17}, {3, 4, 6, 7});
        add_cells(c.cells, "76rik", 2, {1}, {3, 4});
        add_cells(c.cells, "76rik", 6, {3}, {4, 8});
    }
    {
        // The largest group. It compares d9 with five sections of 76-РИК, numbers 1, 2, 15 and 16
        // among them by row and column, so the rows are listed section by section rather than as
        // ranges.
        Case& c = cases[7];
        c = {"08", 38, {}};
        add_cells(c.cells, "d9", 1, {1, 11, 15, 18, 19, 20}, {3, 4, 15, 16});
        add_cells(c.cells, "d9", 1, {14}, {3, 4});
        add_cells(c.cells, "d9", 2, {1, 15, 17, 21}, {3, 4, 6});
        add_cells(c.cells, "d9", 4, {1}, {4, 19});
        add_cells(c.cells, "d9", 4, {10}, {4});
        add_cells(c.cells, "d9", 6, {1, 2}, {3});
        add_cells(c.cells, "d9", 7, {1, 2}, {3});
        add_cells(c.cells, "76rik", 1, {13, 15, 16, 17}, {4, 5, 7, 8});
        add_cells(c.cells, "76rik", 1, {14}, {4, 5});
        add_cells(c.cells, "76rik", 2, {13, 14, 15, 16, 17}, {4, 5});
        add_cells(c.cells, "76rik", 2, {23}, {5});
        add_cells(c.cells, "76rik", 2, {32}, {3});
        add_cells(c.cells, "76rik", 15, {2, 3, 11, 12}, {5});
        add_cells(c.cells, "76rik", 15, {13, 14}, {4, 5});
        add_cells(c.cells, "76rik", 16, {2, 3, 11, 12, 13, 14, 15, 16, 17}, {5});
    }
    {
        Case& c = cases[8];
        c = {"09", 20, {}};
        add_cells(c.cells, "d9", 1, {1, 11, 15, 18, 19, 20}, upto(7, 12));
        add_cells(c.cells, "d9", 1, {14}, {7, 8});
        // The sections of 83-РИК come in pairs eleven apart: 7 and 18, 8 and 19, 10 and 21, 11 and
        // 22. Both of a pair are read in the same cells. Sections 8 and 19 give row 4 alone, the
        // others two further rows in column 3 as well.
        for (int s : {7, 18}) {
            add_cells(c.cells, "83rik", s, {4}, {3, 13});
            add_cells(c.cells, "83rik", s, {9, 10}, {3});
        }
        for (int s : {8, 19}) add_cells(c.cells, "83rik", s, {4}, {3, 13});
        for (int s : {10, 11, 21, 22}) {
            add_cells(c.cells, "83rik", s, {4}, {3, 13});
            add_cells(c.cells, "83rik", s, {8, 9}, {3});
        }
    }
    {
        Case& c = cases[9];
        c = {"10", 10, {}};
        add_cells(c.cells, "pt1sv", 1, {1}, {5, 6, 17, 19});
        add_cells(c.cells, "pt1sv", 2, {1}, {4, 5, 6});
        add_cells(c.cells, "pt1sv", 2, {19}, {3});
        add_cells(c.cells, "pt1sv", 3, {1}, {3});
        add_cells(c.cells, "pt1sv", 8, {1}, {3, 4});
        add_cells(c.cells, "pt3sv", 1, {3}, {4});
        add_cells(c.cells, "pt5sv", 1, {1}, upto(3, 11));
    }
    {
        Case& c = cases[10];
        c = {"12", 2, {}};
        add_cells(c.cells, "d4", 1, {1}, {6});
        add_cells(c.cells, "d4", 2, {1}, {6});
        add_cells(c.cells, "76rii", 1, {3}, {3, 4, 6, 7});
    }

    const auto& groups = between_forms_groups();
    // Fatal, because the loop indexes both lists with the same position.
    ASSERT_EQ(groups.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BetweenFormsGroup& g = *groups[i];
        SCOPED_TRACE(g.def().code);
        EXPECT_EQ(g.def().code, cases[i].code);
        EXPECT_EQ(g.count(), cases[i].count);
        // The cells are taken from the compiled formulas, not from the list of reads, so a wrong
        // row or column in a formula shows up even when the group names the right sections.
        const check::Program& p = g.rules().program();
        std::set<std::string> read;
        for (const check::Operand& o : p.operands) {
            // Groups have no section of their own, so every operand must come from another source.
            // A lower source number would also make the index in the next line negative.
            ASSERT_GE(o.source, check::first_other_source);
            // Two steps lead to the form: the operand's source, less first_other_source, picks an
            // entry of `sources`, and that entry's section is a key counted from 1 into the
            // group's reads. Key 2 is therefore reads[1].
            const int key = p.sources[o.source - check::first_other_source].section;
            const GroupRead& r = g.def().reads[static_cast<std::size_t>(key - 1)];
            auto [row, col] = p.cell_of(o);
            // Grid columns count from 1 and printed ones from 3, hence the + 2: grid column 1 is
            // c03. The form's code loses its padding here to match the names in the lists.
            read.insert(trim(r.form) + " s" + Get_razdel_str(r.section) + " r" + Get_razdel_str(row) + " c" +
                        Get_razdel_str(col + 2));
        }
        // Both differences are taken so that a failure names the cells at fault on either side.
        // set_difference needs sorted input, which std::set provides.
        std::vector<std::string> extra, missing;
        std::set_difference(read.begin(), read.end(), cases[i].cells.begin(), cases[i].cells.end(),
                            std::back_inserter(extra));
        std::set_difference(cases[i].cells.begin(), cases[i].cells.end(), read.begin(), read.end(),
                            std::back_inserter(missing));
        EXPECT_TRUE(extra.empty()) << "read but not listed: " << testing::PrintToString(extra);
        EXPECT_TRUE(missing.empty()) << "listed but not read: " << testing::PrintToString(missing);
    }
}

TEST(BetweenFormsGroups, NotationNamesFormsAndSections) {
    // The position in this list, from 1, becomes the section number in the engine's notation, so
    // 76rik section 6 turns into s3. Reordering the reads of a group changes the engine text but
    // not its meaning, as long as formulas and reads are translated together.
    const std::vector<GroupRead> reads{{"d7    ", 1}, {"76rik ", 1}, {"76rik ", 6}};
    // The scope before the colon holds for the cells after it up to the relation; on the right
    // side it is given anew and covers both r02 c03 and r03 c06. A range of rows changes to the
    // grid's column, c03 becoming 1, while single cells keep the printed column.
    EXPECT_EQ(engine_formula("d7 s01: r03..93 c03 >= 76rik s01: r02 c03 + r03 c06", reads),
              " s1:(3..93,1) >= s2 r02 c03 + s2 r03 c06");
    EXPECT_EQ(engine_formula("d7 s01 r01 c05 = 76rik s01 r01 c03 - 76rik s06 r03 c04", reads),
              " s1 r01 c05 = s2 r01 c03 - s3 r03 c04");
    // A reference that cannot be resolved has to throw when the formula is translated; otherwise
    // it could end up reading some other cell. The last two leave out the cell altogether and name
    // a form that is not among the reads.
    for (const char* bad : {"d7 s02 r01 c03 = 76rik s01 r01 c03",    // a section the group does not read
                            "d7 s01: r01 c03 = r02 c03",             // the scope ends at the relation
                            "d7 s01 r01 c03 + r02 c03 = 76rik s01 r01 c03",  // no colon: one cell only
                            "d7 s01 = 76rik s01 r01 c03", "d6 s01 r01 c03 = 76rik s01 r01 c03"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(engine_formula(bad, reads), std::invalid_argument);
    }
}

// The worked examples of the groups: the cells stored, the number the formula
// carries at its place, its outcome and values text.
TEST_F(BetweenForms, FormulasOfTheGroupsAtEveryPlace) {
    // `number` is the number at the place of the case: with n formulas in the group, formula k has
    // the number k at place 1, n + k at place 2 and 2n + k at place 3. Formula 6 of group 02,
    // which has ten, is 26 at place 3.
    struct Case {
        const char* name;
        std::vector<Stored> stored;
        const char* group;
        int number;
        bool passed;
        std::string text;
    };
    // The right side of a sum whose cells are all 0 still writes each term, so these texts also
    // fix the number of terms, twelve and fourteen.
    const std::string zeros12 = "0+0+0+0+0+0+0+0+0+0+0+0=0", zeros14 = "0+0+0+0+0+0+0+0+0+0+0+0+0+0=0";
    // Four rows in columns 3 and 6: 50+20+10+5 = 85 and 15+5+3+2 = 25, together the 110 of the two
    // formulas of group 05 that use them.
    const std::vector<Cell> pupils = {{2, 3, "50"}, {3, 3, "20"}, {11, 3, "10"}, {12, 3, "5"},
                                      {2, 6, "15"}, {3, 6, "5"},  {11, 6, "3"},  {12, 6, "2"}};
    const std::vector<Cell> s15_sum = {{2, 5, "1"}, {3, 5, "1"}, {11, 5, "1"}, {12, 5, "1"}};
    // Figures are compared to the hundredth but written whole, so 12.4 against 12 fails with the
    // text "12<=12". In the long total 12345678901.5 is written as 12345678902, and its sum with
    // 5, 12345678906.5, as 12345678907. In 05/5 the left side is 60 + 40 = 100: the 7 in row 94
    // and the 1000 in row 2 lie outside rows 3 to 93. 08/30 ties three values together, and
    // agreement of two is not enough.
    const std::vector<Case> cases{
        // Group 01: Д-6
        {"01/4", {{"d6    ", "1", 2, {{13, 3, "10"}}}, {"76rik ", "1", 1, {{5, 3, "4"}, {5, 6, "5"}}}}, "01", 4, false,
         "10<=4+5=9"},
        {"01/22", {{"d6    ", "1", 4, {{1, 15, "7"}}}, {"76rik ", "1", 2, {{5, 3, "5"}}}}, "01", 22, false, "7<=5"},
        {"01/22 tested on hundredths, written whole", {{"d6    ", "1", 4, {{1, 15, "12.4"}}}, {"76rik ", "1", 2, {{5, 3, "12"}}}},
         "01", 22, false, "12<=12"},
        {"01/22 eleven digits written whole", {{"d6    ", "1", 4, {{1, 15, "20000000000"}}}}, "01", 22, false,
         "20000000000<=0"},
        {"01/4 a long total written whole",
         {{"d6    ", "1", 2, {{13, 3, "30000000000"}}}, {"76rik ", "1", 1, {{5, 3, "12345678901.5"}, {5, 6, "5"}}}}, "01", 4,
         false, "30000000000<=12345678902+5=12345678907"},
        {"01/1 in place 2 is 31", {{"d6    ", "2", 1, {{6, 6, "3"}}}}, "01", 31, false, "3<=0+0+0+0=0"},
        {"01/1 in place 1 holds then", {{"d6    ", "2", 1, {{6, 6, "3"}}}}, "01", 1, true, "0<=0+0+0+0=0"},
        {"01/1 in place 3 is 61", {{"d6    ", "3", 1, {{6, 6, "3"}}}, {"76rik ", "3", 1, {{2, 3, "1"}, {4, 6, "1"}}}}, "01",
         61, false, "3<=1+0+0+1=2"},
        {"01/30 in place 3 is 90",
         {{"d6    ", "3", 3, {{4, 3, "5"}}}, {"76rik ", "3", 1, {{2, 5, "1"}, {3, 5, "1"}, {11, 5, "1"}, {12, 5, "1"}}}},
         "01", 90, false, "5<=1+1+1+1=4"},
        {"01/16 without 76-РИК", {{"d6    ", "1", 3, {{1, 23, "1"}}}}, "01", 16, false, "1<=" + zeros12},
        {"01/9 rows 06, 08–12 of c05 and c08",
         {{"d6    ", "1", 2, {{13, 8, "3"}}}, {"76rik ", "1", 1, {{6, 5, "1"}, {12, 8, "1"}}}}, "01", 9, false,
         "3<=1+0+0+0+0+0+0+0+0+0+0+1=2"},
        // Group 02: Д-8
        {"02/1 in place 1 is 1 again", {{"d8    ", "1", 6, {{1, 3, "1"}}}}, "02", 1, false, "1<=0+0=0"},
        {"02/6 in place 3 is 26", {{"d8    ", "3", 6, {{1, 5, "4"}}}, {"76rik ", "3", 2, {{1, 5, "3"}}}}, "02", 26, false,
         "4<=3"},
        {"02/10", {{"d8    ", "1", 3, {{1, 11, "6"}}}, {"76rik ", "1", 2, {{4, 5, "1"}, {12, 5, "2"}}}}, "02", 10, false,
         "6<=1+0+0+0+2=3"},
        // Group 03: 83-РИК
        {"03/2 in place 3 is 6", {{"83rik ", "3", 12, {{3, 3, "2"}}}}, "03", 6, false, "2<=0+0=0"},
        {"03/1 without 83-РИК", {{"76rik ", "1", 1, {{1, 3, "5"}}}}, "03", 1, true, "0<=5+0=5"},
        // Group 04: Д-11
        {"04/1 in place 2 is 10", {{"d11   ", "2", 1, {{1, 3, "1"}}}}, "04", 10, false, "1<=" + zeros14},
        {"04/1 in place 2 holds with Д-11 only in place 1", {{"d11   ", "1", 1, {{1, 3, "5"}}}}, "04", 10, true,
         "0<=" + zeros14},
        {"04/9 in place 3 is 27", {{"d11   ", "3", 2, {{1, 5, "3"}}}, {"76rik ", "3", 5, {{7, 4, "1"}, {9, 4, "1"}}}}, "04",
         27, false, "3<=1+1=2"},
        {"04/4", {{"d11   ", "1", 1, {{2, 10, "4"}}}, {"76rik ", "1", 6, {{11, 8, "1"}, {17, 8, "2"}, {17, 4, "9"}}}}, "04",
         4, false, "4<=1+0+2=3"},
        // Group 05: Д-7 (город)
        {"05/2 equal when rounded", {{"d7    ", "1", 1, {{1, 5, "12"}}}, {"76rik ", "1", 6, {{13, 4, "12.4"}}}}, "05", 2,
         false, "12=12"},
        {"05/5 in place 2 is 11",
         {{"d7    ", "2", 1, {{3, 3, "60"}, {93, 3, "40"}, {94, 3, "7"}, {2, 3, "1000"}}}, {"76rik ", "2", 1, pupils}},
         "05", 11, false, "100=>50+20+10+5+15+5+3+2=110"},
        {"05/6", {{"d7    ", "1", 1, {{94, 3, "40"}, {95, 3, "30"}, {96, 3, "20"}}}, {"76rik ", "1", 1, pupils}}, "05", 6,
         false, "40+30+20=90=50+20+10+5+15+5+3+2=110"},
        {"05/5 without Д-7 in its place", {{"d7    ", "2", 1, {{3, 3, "100"}}}, {"76rik ", "1", 1, {{2, 3, "1"}}}}, "05", 5,
         false, "0=>1+0+0+0+0+0+0+0=1"},
        // Group 06: Д-7 (село)
        {"06/6 in place 3 is 18", {{"d7s   ", "3", 1, {{94, 3, "1"}}}, {"76rik ", "3", 1, {{2, 7, "2"}, {2, 3, "1"}}}}, "06",
         18, false, "1+0+0=1=0+0+0+0+2+0+0+0=2"},
        {"06/1 reads c08 of 76-РИК s06", {{"d7s   ", "1", 1, {{2, 4, "3"}}}, {"76rik ", "1", 6, {{7, 8, "3"}, {7, 4, "9"}}}},
         "06", 1, true, "3=3"},
        // Group 07: Д-4
        {"07/25 equal when rounded", {{"d4    ", "1", 3, {{1, 3, "2.4"}}}, {"76rik ", "1", 1, {{1, 6, "2"}}}}, "07", 25,
         false, "2=2"},
        {"07/11 a negative difference", {{"76rik ", "1", 2, {{1, 3, "10"}}}, {"76rik ", "1", 6, {{3, 4, "12"}}}}, "07", 11,
         false, "0<=10-12=-2"},
        {"07/24", {{"d4    ", "1", 2, {{35, 3, "4"}}}, {"76rik ", "1", 2, {{1, 4, "5"}}}, {"76rik ", "1", 6, {{3, 8, "2"}}}},
         "07", 24, false, "4<=5-2=3"},
        {"07/3", {{"d4    ", "1", 1, {{1, 5, "20"}, {1, 6, "15"}}}, {"76rik ", "1", 1, {{3, 3, "18"}, {3, 6, "12"}}}}, "07",
         3, false, "20+15=35<=18+12=30"},
        {"07/26 in place 1 is 26", {{"76rik ", "1", 1, {{1, 7, "3"}}}}, "07", 26, false, "0=3"},
        {"07/1 in place 2 is 27", {{"76rik ", "2", 1, {{1, 3, "1"}}}}, "07", 27, false, "0=1+0=1"},
        {"07/2 in place 3 is 54", {{"d4    ", "3", 1, {{1, 4, "1"}}}}, "07", 54, false, "1<=0+0=0"},
        {"07/8 rows out of order", {{"d4    ", "1", 1, {{1, 11, "4"}}}, {"76rik ", "1", 1, {{17, 3, "1"}, {17, 6, "3"}}}},
         "07", 8, true, "4=1+3=4"},
        // Group 08: Д-9 and 76-РИК
        {"08/30 only the sum agrees", {{"d9    ", "1", 7, {{2, 3, "4"}}}, {"76rik ", "1", 15, s15_sum}}, "08", 30, false,
         "4=0=1+1+1+1=4"},
        {"08/30 only the cell agrees", {{"d9    ", "1", 7, {{2, 3, "4"}}}, {"76rik ", "1", 2, {{23, 5, "4"}}}}, "08", 30,
         false, "4=4=0+0+0+0=0"},
        {"08/30 both agree", {{"d9    ", "1", 7, {{2, 3, "4"}}}, {"76rik ", "1", 2, {{23, 5, "4"}}}, {"76rik ", "1", 15, s15_sum}},
         "08", 30, true, "4=4=1+1+1+1=4"},
        {"08/35", {{"d9    ", "1", 4, {{1, 19, "7"}}}, {"d9    ", "1", 6, {{1, 3, "7"}}}, {"76rik ", "1", 16, {{14, 5, "9"}}}},
         "08", 35, false, "7=7=9"},
        {"08/31 a negative difference", {{"76rik ", "1", 16, {{13, 5, "3"}, {14, 5, "5"}}}}, "08", 31, false, "0=3-5=-2"},
        {"08/1 in place 3 is 77", {{"76rik ", "3", 1, {{13, 5, "2"}}}}, "08", 77, false, "0=2"},
        {"08/15 76-РИК on the left",
         {{"76rik ", "1", 1, {{17, 5, "5"}}}, {"d9    ", "1", 1, {{1, 15, "2"}, {15, 15, "2"}, {19, 15, "2"}}}}, "08", 15,
         false, "5>=2+2+2=6"},
        {"08/19 two Д-9 sections",
         {{"76rik ", "1", 2, {{13, 5, "1"}}}, {"d9    ", "1", 2, {{1, 3, "1"}}}, {"d9    ", "1", 4, {{1, 4, "1"}}}}, "08", 19,
         false, "1>=1+1=2"},
        {"08/9 row 18 against c08", {{"d9    ", "1", 1, {{18, 3, "2"}}}, {"76rik ", "1", 1, {{15, 8, "2"}}}}, "08", 9, true,
         "2=2"},
        // Group 09: Д-9 and 83-РИК
        {"09/1 in place 3 is 41", {{"83rik ", "3", 7, {{4, 3, "2"}}}}, "09", 41, false, "0+0=0>=2+0+0+0=2"},
        {"09/2", {{"d9    ", "1", 1, {{1, 8, "1"}, {11, 8, "1"}}}, {"83rik ", "1", 18, {{4, 3, "2"}, {4, 13, "1"}}}}, "09", 2,
         false, "1+1=2>=2+1=3"},
        {"09/12 one right cell", {{"d9    ", "1", 1, {{15, 10, "2"}, {18, 10, "2"}}}, {"83rik ", "1", 21, {{8, 3, "5"}}}},
         "09", 12, false, "2+2=4>=5"},
        {"09/7", {{"d9    ", "1", 1, {{14, 7, "1"}}}, {"83rik ", "1", 8, {{4, 3, "1"}}}, {"83rik ", "1", 19, {{4, 13, "1"}}}},
         "09", 7, false, "1>=1+0+0+1=2"},
        // Group 10: the vocational forms
        {"10/1 without ПТ-5", {{"pt1sv ", "1", 1, {{1, 5, "3"}}}}, "10", 1, false, "3=0"},
        {"10/1 in place 3 is 21", {{"pt1sv ", "3", 1, {{1, 5, "1"}}}}, "10", 21, false, "1=0"},
        {"10/10", {{"pt1sv ", "1", 1, {{1, 19, "20"}}}, {"pt1sv ", "1", 2, {{19, 3, "15"}}}, {"pt3sv ", "1", 1, {{3, 4, "38"}}}},
         "10", 10, false, "20+15=35>=38"},
        {"10/9", {{"pt1sv ", "1", 8, {{1, 4, "4"}}}, {"pt5sv ", "1", 1, {{1, 6, "4"}}}}, "10", 9, true, "4=4"},
        // Group 12: Д-4 and 76-РИК (интернаты)
        {"12/1 in place 3 is 5, without 76-РИК (интернаты)", {{"d4    ", "3", 1, {{1, 6, "1"}}}}, "12", 5, false,
         "1<=0+0=0"},
        {"12/2", {{"d4    ", "1", 2, {{1, 6, "3"}}}, {"76rii ", "1", 1, {{3, 4, "1"}, {3, 7, "1"}}}}, "12", 2, false,
         "3<=1+1=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the figures of the case before have to go; a document
        // left over could change the sums or supply a form that a case needs to be absent.
        db.exec("DELETE FROM allforms");
        store(c.stored);
        // Runs all groups over all places even though one outcome is looked at. Other formulas may
        // fail on the same figures, and these are not checked here.
        BetweenFormsRun r = run();
        const GroupOutcome* o = outcome(r, c.group, c.number);
        // Fatal, since the pointer is used in the next two lines.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->passed, c.passed);
        EXPECT_EQ(o->values_text, c.text);
    }
}

// Every group numbers its formulas through the three places, and the default
// database words every number under form "000000" and the group.
TEST_F(BetweenForms, NumbersRunThroughThePlaces) {
    // No document is needed: every formula gives an outcome on an empty district, with its cells
    // read as 0.
    BetweenFormsRun r = run();
    for (const auto& g : between_forms_groups()) {
        const std::string& code = g->def().code;
        SCOPED_TRACE(code);
        std::vector<int> numbers, places;
        // The outcomes are collected in the order of the run, so the comparison below checks their
        // order as well as their numbers.
        for (const GroupOutcome& o : r.formulas)
            if (o.group == code) {
                numbers.push_back(o.number);
                places.push_back(std::stoi(o.place));
            }
        const int n = g->count();
        // Fatal, because the loop below indexes both lists up to 3n.
        ASSERT_EQ(static_cast<int>(numbers.size()), 3 * n);
        for (int i = 0; i < 3 * n; ++i) {
            EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
            // Integer division turns the position into the place. With n = 30, positions 0 to 29
            // give place 1, position 30, which is number 31, gives 30 / 30 + 1 = 2, and position
            // 89 gives 3.
            EXPECT_EQ(places[static_cast<std::size_t>(i)], i / n + 1);
        }
        // With distinct numbers, 3n rows from 1 to 3n leave no gap. The protocol leaves out a
        // failure without a wording, so a gap here would mean a failure that is not listed.
        auto st = db.prepare("SELECT count(*), min(num_of_formula), max(num_of_formula) FROM correct "
                             "WHERE code_of_form = '000000' AND razdel = ?1");
        st.bind(1, code);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.integer(0), 3 * n);
        EXPECT_EQ(st.integer(1), 1);
        EXPECT_EQ(st.integer(2), 3 * n);
    }
    // rfind with position 0 tests the beginning only and returns 0 when the text starts that way.
    // Number 31 is formula 1 at place 2, so the wording names that place, and number 21 of group
    // 10 is formula 1 at place 3.
    EXPECT_EQ(test::message_of(db, "000000", "01", 31)
                  .rfind("Межформенный контроль (ДМиВ): разд. 1 формы Д-6 стр. 6 гр. 6 <= разд. 1.1 формы 76-рик стр. 2 гр. 3 + ",
                         0),
              0u);
    EXPECT_EQ(test::message_of(db, "000000", "10", 21).rfind("Межформенный контроль (ГОУ ВПО (НПО)): ", 0), 0u);
}

// The protocol lists the failures that have a wording, looked up by group and
// the number of the place; a failure without one still fails the run.
TEST_F(BetweenForms, ProtocolTakesTheWordingOfEachPlace) {
    // Formula 1 of group 01 fails at places 2 and 3, which gives the numbers 30 + 1 = 31 and 60 +
    // 1 = 61, and formula 1 of group 02 fails at place 1.
    store({{"d6    ", "2", 1, {{6, 6, "1"}}}, {"d6    ", "3", 1, {{6, 6, "1"}}}, {"d8    ", "1", 6, {{1, 3, "1"}}}});
    // Own wordings replace the default ones, so the expected rows do not depend on the text of the
    // new database.
    test::set_message(db, "000000", "01", 31, "Д-6, ДМиВ");
    test::set_message(db, "000000", "01", 61, "Д-6, негосударственные");
    test::set_message(db, "000000", "02", 1, "Д-8, государственные");
    BetweenFormsRun r = run(check::Texts::Failed);
    EXPECT_FALSE(r.correction_ok);
    // The rows go by group first and by place within the group: place 3 of group 01 comes before
    // place 1 of group 02.
    EXPECT_EQ(wordings_of(r), (std::vector<std::string>{"Д-6, ДМиВ", "Д-6, негосударственные", "Д-8, государственные"}));
    EXPECT_EQ(r.cRep_of_cor[2].cis, "1<=0+0=0");
    EXPECT_EQ(journal(), (std::vector<std::string>{"00:failed"}));

    // Number 61 still fails, but its row is gone from the protocol while the other two stay. An
    // incomplete protocol is therefore no sign of a passing formula; correction_ok is the value to
    // ask.
    db.exec("DELETE FROM correct WHERE code_of_form = '000000' AND razdel = '01' AND num_of_formula = 61");
    r = run(check::Texts::Failed);
    EXPECT_FALSE(r.correction_ok);
    EXPECT_EQ(wordings_of(r), (std::vector<std::string>{"Д-6, ДМиВ", "Д-8, государственные"}));

    // With every wording gone the protocol is empty although the run failed. The closing row that
    // reports no errors must depend on the result and not on an empty protocol, or this district
    // would look as if it had passed.
    db.exec("DELETE FROM correct WHERE code_of_form = '000000'");
    r = run(check::Texts::Failed);
    EXPECT_FALSE(r.correction_ok);
    EXPECT_TRUE(r.cRep_of_cor.empty());  // no closing row either
    EXPECT_EQ(journal(), (std::vector<std::string>{"00:failed"}));
}

// A district without documents passes; a second run leaves one journal row
// with its own result; the context is the one the run was given.
TEST_F(BetweenForms, EmptyDistrictPassesAndTheJournalKeepsOneRow) {
    // Values unlike those the run uses for its journal row, form "000000" and place "1", so that a
    // context left changed by the run would show in the comparison with the copy below.
    ctx.current_name_of_form = "Форма № 76-рик";
    ctx.current_raz = "05";
    ctx.current_type_of_place = "2";
    const Context before = ctx;
    BetweenFormsRun r = run();
    EXPECT_TRUE(r.correction_ok);
    // The single closing row appears when everything passes.
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(r.cRep_of_cor[0].cis, "Ошибок нет");
    EXPECT_EQ(journal(), (std::vector<std::string>{"00:ok"}));

    // Stored at place 1 although the context stands at place 2: the control goes through all the
    // places itself.
    store({{"d4    ", "1", 3, {{1, 3, "1"}}}});  // group 07, formula 25
    r = run(check::Texts::Failed);
    EXPECT_FALSE(r.correction_ok);
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cis, "1=0");
    EXPECT_EQ(journal(), (std::vector<std::string>{"00:failed"}));
    EXPECT_EQ(ctx.current_form, before.current_form);
    EXPECT_EQ(ctx.current_name_of_form, before.current_name_of_form);
    EXPECT_EQ(ctx.current_raz, before.current_raz);
    EXPECT_EQ(ctx.current_type_of_place, before.current_type_of_place);
    EXPECT_EQ(ctx.current_subreg, before.current_subreg);
    // Only the district run is recorded.
    auto st = db.prepare("SELECT count(*) FROM jorncorr");
    // Two runs have taken place by now, so a count of 1 shows that the second replaced the row of
    // the first.
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 1);
}

// 76-РИК (интернаты) figure by figure against 76-РИК: a row with its own
// wording for every figure above its match, in the order place, section, row,
// column; a section missing from either form is not compared.
TEST_F(BetweenForms, BoardingSchoolsAgainstAllSchoolsCellByCell) {
    // One past the last section that the directory lists for 76-РИК. Figures are stored there for
    // both forms below, and the comparison must pass them by.
    const int past_the_last = static_cast<int>(find_form("76rik ")->sections.size()) + 1;
    // Place 2 is stored before place 1 so that the order of the rows cannot come from the order of
    // storing. Two figures exceed their match: 2 against 1 in section 6 at place 1, and 7 against
    // 5 in section 1 at place 2. The 1 against 4 is below its match and gives no row.
    store({{"76rii ", "2", 1, {{2, 5, "7"}, {4, 3, "3"}}},
           {"76rik ", "2", 1, {{2, 5, "5"}, {4, 3, "3"}}},  // equal figures pass
           {"76rii ", "1", 6, {{5, 6, "2"}, {5, 3, "1"}}},
           {"76rik ", "1", 6, {{5, 6, "1"}, {5, 3, "4"}}},
           {"76rii ", "1", 15, {{1, 3, "100"}}},  // no 76-РИК section 15
           {"76rii ", "3", 1, {{2, 5, "9"}}}});   // no 76-РИК at place 3
    for (const char* form : {"76rii ", "76rik "}) {
        AllformsKey key{ctx.current_year, ctx.current_reg, ctx.current_subreg, form, "1", Get_razdel_str(past_the_last)};
        // 9 against 1 would give a row if this section were compared, so the two rows expected
        // below also prove that it is left out.
        ASSERT_TRUE(Insert_Allforms_local(db, key, {"0001", {Figure::from_whole(std::string(form) == "76rii " ? 9 : 1)}}));
    }
    // The formulas of the groups hold on these figures; the comparison alone makes the run fail,
    // so its rows count towards correction_ok as well as the protocol.
    BetweenFormsRun r = run(check::Texts::Failed);
    EXPECT_FALSE(r.correction_ok);
    ASSERT_EQ(r.cRep_of_cor.size(), 2u);
    // The wording uses the printed names of the sections, not their stored numbers: section 6 is
    // called 4, and section 1 is called 1.1.
    EXPECT_EQ(r.cRep_of_cor[0].cmust,
              "Форма № 76-рик (интернаты) (государственные) Раздел 4 строка 05 графа 06\n"
              " <= Форма № 76-рик (государственные) Раздел 4 строка 05 графа 06");
    EXPECT_EQ(r.cRep_of_cor[0].cis, "2<=1");
    EXPECT_EQ(r.cRep_of_cor[1].cmust,
              "Форма № 76-рик (интернаты) (ДМиВ) Раздел 1.1 строка 02 графа 05\n"
              " <= Форма № 76-рик (ДМиВ) Раздел 1.1 строка 02 графа 05");
    EXPECT_EQ(r.cRep_of_cor[1].cis, "7<=5");
    // Called directly for one place. The 9 stored for the boarding schools at place 3 gives no
    // row, as 76-РИК has no section there to set against it.
    EXPECT_EQ(compare_76rii_with_76rik(db, ctx, "3").size(), 0u);

    // Rows are paired by their codes: a row that 76-РИК (интернаты) lacks is not compared.
    db.exec("DELETE FROM allforms WHERE code_of_form = '76rii ' AND place = '2' AND num_of_row = '0002'");
    // With row 2 gone, row 4 is left, where 3 against 3 passes. Pairing by position would have set
    // this row against row 2 of 76-РИК.
    EXPECT_TRUE(compare_76rii_with_76rik(db, ctx, "2").empty());
    // The table holds figures in hundredths, so 800 is the figure 8. Row 4 of 76-РИК has 0 in this
    // column, hence "8<=0".
    db.exec("UPDATE allforms SET col_05 = 800 WHERE code_of_form = '76rii ' AND place = '2' AND num_of_row = '0004'");
    auto rows = compare_76rii_with_76rik(db, ctx, "2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cis, "8<=0");
    EXPECT_NE(rows[0].cmust.find("строка 04 графа 05\n"), std::string::npos);
    // A figure of more than ten digits is written whole.
    db.exec("UPDATE allforms SET col_05 = 12345678901200 WHERE code_of_form = '76rii ' AND place = '2' AND "
            "num_of_row = '0004'");
    // 12345678901200 hundredths are 123456789012, twelve digits, written without shortening or an
    // exponent.
    rows = compare_76rii_with_76rik(db, ctx, "2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cis, "123456789012<=0");
}

// The groups read 76-РИК section 1.1 only as wide as its table; the
// comparison then needs it as wide as the directory says for the boarding
// schools' section, and in every figure column when the directory lacks it.
TEST_F(BetweenForms, TheComparisonReadsAsManyColumnsAsTheDirectorySaysWhateverTheGroupsReadBefore) {
    const int cols = find_form("76rik ")->sections[0].cols;
    // The test needs one figure column beyond the section's width, so the section must be narrower
    // than the table in the database.
    ASSERT_LT(cols, allforms_figure_columns);
    for (const char* form : {"76rii ", "76rik "}) {
        // One figure more than the section has columns. The last is the only one that is not 0,
        // and there the boarding schools' 9 exceeds the 1 of 76-РИК.
        std::vector<Figure> figures(static_cast<std::size_t>(cols + 1));
        figures.back() = Figure::from_whole(std::string(form) == "76rii " ? 9 : 1);
        AllformsKey key{ctx.current_year, ctx.current_reg, ctx.current_subreg, form, "1", "01"};
        ASSERT_TRUE(Insert_Allforms_local(db, key, {"0002", figures}));
    }
    // The directory still gives the section's width, so the extra column is not compared and the
    // run passes in spite of the 9.
    EXPECT_TRUE(run(check::Texts::Failed).correction_ok);
    // Without its directory row the section has no known width, and the comparison goes through
    // every figure column of the table. The same figures now give one row, for column cols + 1 of
    // the grid. The groups have read 76-РИК section 1 before that, at its narrower width, so that
    // reading must not be reused as it stands.
    db.exec("DELETE FROM razdel WHERE code_of_form = '76rii ' AND razdel = '01'");
    BetweenFormsRun r = run(check::Texts::Failed);
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust,
              "Форма № 76-рик (интернаты) (государственные) Раздел 1.1 строка 02 графа " + Get_col_str(cols + 1) +
                  "\n <= Форма № 76-рик (государственные) Раздел 1.1 строка 02 графа " + Get_col_str(cols + 1));
    EXPECT_EQ(r.cRep_of_cor[0].cis, "9<=1");
}

}  // namespace
}  // namespace tesk
