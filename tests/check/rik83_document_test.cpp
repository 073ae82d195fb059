// 83-РИК in the database: the map from section to editor, the messages of
// every section, the sections of one editor checked alike, and the closed
// cells through a store and in the region's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/section.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/count.h"
#include "support/temp_folder.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Cell;
using test::cells_of;
using test::Span;

// The trailing space is part of the code; without it the string would be a different key in the
// lookups and queries below.
const std::string rik83 = "83rik ";

class Rik83Document : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Must stay below dir, so that the folder is there before the database opens and is removed
    // after it closes.
    Database db = open_tesk(dir.path());

    static Context context(const std::string& raz, const std::string& subreg = "001001",
                           const std::string& place = "1") {
        return test::context("001", subreg, rik83, place, raz);
    }
    long long count(const std::string& sql, const std::string& a, const std::string& b) {
        return test::count(db, sql, {a, b});
    }
    // Keeps the order of the run's own list, which is why the expected lists in these tests are
    // written in ascending order of number.
    static std::vector<int> failed(const check::CheckResult& run) {
        std::vector<int> out;
        for (const auto& f : run.formulas)
            if (!f.passed) out.push_back(f.number);
        return out;
    }
};

// Every section of the form opens the editor the section chooser names, of
// the directory's grid, and every numbered formula has its message under
// every section the editor serves.
TEST_F(Rik83Document, EditorsGridsAndMessages) {
    struct Editor {
        const char* name;
        int rows, closed, formulas;
        const char* picture;
    };
    // The closed counts follow from the closed blocks, columns 2 to 28 of the last rows: six rows
    // of 27 cells make 162 for 83rik01, three rows make 81 for 83rik03, 83rik07 and 83rik09.
    const std::map<std::string, Editor> editors{
        {"83rik01", {"83rik01", 46, 162, 684, "83rik01.bmp"}}, {"83rik02", {"83rik02", 8, 0, 208, "83rik02.bmp"}},
        {"83rik03", {"83rik03", 11, 81, 209, "83rik03.bmp"}},  {"83rik05", {"83rik05", 6, 0, 128, "83rik05.bmp"}},
        {"83rik07", {"83rik07", 10, 81, 169, "83rik07.bmp"}},  {"83rik09", {"83rik09", 9, 81, 129, "83rik09.bmp"}},
    };
    // Keep this in order of section code. The loop gathers the codes of each editor in the order
    // met here, and that list must equal the editor's own, order included.
    const std::vector<std::pair<const char*, const char*>> sections{
        {"01", "83rik01"}, {"02", "83rik02"}, {"03", "83rik03"}, {"04", "83rik02"}, {"05", "83rik05"},
        {"06", "83rik05"}, {"07", "83rik07"}, {"08", "83rik05"}, {"09", "83rik09"}, {"10", "83rik09"},
        {"11", "83rik09"}, {"12", "83rik01"}, {"13", "83rik02"}, {"14", "83rik03"}, {"15", "83rik02"},
        {"16", "83rik05"}, {"17", "83rik05"}, {"18", "83rik07"}, {"19", "83rik05"}, {"20", "83rik09"},
        {"21", "83rik09"}, {"22", "83rik09"},
    };
    // The table has 22 sections; the other two, 23 and 24, are looked at separately further down.
    EXPECT_EQ(Get_count_of_razdel(db, rik83), 24);
    std::map<std::string, std::vector<std::string>> served;
    for (const auto& [raz, name] : sections) {
        SCOPED_TRACE(raz);
        const Editor& x = editors.at(name);
        EXPECT_EQ(editor_name(rik83, raz), name);
        const SectionEditorDef* e = editor_for(db, rik83, raz);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, find_section_editor(name));
        served[name].push_back(raz);
        EXPECT_EQ(e->def().forms, std::vector<std::string>{rik83});
        EXPECT_EQ(e->rows(), x.rows);
        EXPECT_EQ(e->cols(), 28);
        EXPECT_EQ(Get_count_of_str_on_razdel(db, rik83, raz), x.rows);
        EXPECT_EQ(Get_count_of_col_on_razdel(db, rik83, raz), 28);
        EXPECT_EQ(e->def().picture, x.picture);
        EXPECT_EQ(e->def().result_page, std::string(name) != "83rik01");
        int closed = 0;
        for (int r = 1; r <= e->rows(); ++r)
            for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
        EXPECT_EQ(closed, x.closed);
        EXPECT_EQ(e->rules().formula_count(), x.formulas);
        EXPECT_EQ(count("SELECT COUNT(DISTINCT num_of_formula) FROM correct WHERE code_of_form = ?1 AND razdel = ?2 "
                        "AND num_of_formula BETWEEN 1 AND 9999 AND comment <> ''",
                        rik83, raz),
                  x.formulas);
        EXPECT_EQ(count("SELECT COUNT(*) FROM correct WHERE code_of_form = ?1 AND razdel = ?2", rik83, raz),
                  x.formulas);
    }
    // The comparison runs both ways: an editor that claims a section given to another one fails,
    // and so does one that leaves out a section it serves.
    for (const auto& [name, codes] : served) EXPECT_EQ(find_section_editor(name)->def().sections, codes) << name;
    // Sections 3 and 4 have no formulas of their own: one editor of the common pattern.
    EXPECT_EQ(editor_name(rik83, "23"), "83rik23");
    EXPECT_EQ(editor_name(rik83, "24"), "83rik23");
    for (const char* raz : {"23", "24"}) {
        const SectionEditorDef* e = editor_for(db, rik83, raz);
        ASSERT_NE(e, nullptr) << raz;
        EXPECT_EQ(e->rules().formula_count(), 0) << raz;
    }
    EXPECT_EQ(shown_section(rik83, "01"), "1.1");
    EXPECT_EQ(shown_section(rik83, "11"), "1.11");
    EXPECT_EQ(shown_section(rik83, "12"), "2.1");
    // From code 12 on the second part starts again at 1, so 21 shows as 2 and 21 - 11 = 10. It is
    // text and not a number: 2.10 must not shrink to 2.1, which is section 12.
    EXPECT_EQ(shown_section(rik83, "21"), "2.10");
    EXPECT_EQ(shown_section(rik83, "24"), "4");
}

// The same figures in every section an editor serves fail the same formulas;
// each section's protocol takes its messages from its own rows of correct,
// and a formula whose row is missing there is counted but not listed.
TEST_F(Rik83Document, TheSectionsOfAnEditorAreCheckedAlike) {
    // failed must name at least one check, since its last number is the one whose message is
    // deleted. Some figures sit in closed cells, such as the 7 in (10,10) for 83rik03: the sole
    // failure there is 10 against 4 + 5 = 9 in column 1.
    struct Planted {
        const char* editor;
        std::vector<Cell> figures;
        std::vector<int> failed;
    } cases[] = {
        {"83rik01", {{1, 3, "10"}, {2, 3, "4"}, {7, 3, "3"}, {38, 3, "2"}}, {3, 31, 59, 399, 400, 405, 436}},
        {"83rik02", {{8, 5, "1"}}, {5, 64}},
        {"83rik03", {{9, 1, "10"}, {10, 1, "4"}, {11, 1, "5"}, {10, 10, "7"}}, {57}},
        {"83rik05", {{4, 2, "1"}}, {60}},
        {"83rik07", {{8, 1, "6"}, {9, 1, "2"}, {10, 1, "3"}, {9, 5, "9"}}, {57}},
        {"83rik09", {{6, 28, "1"}}, {28, 129}},
    };
    for (const Planted& p : cases) {
        const SectionEditorDef& def = *find_section_editor(p.editor);
        std::set<std::string> first_messages;
        for (const std::string& raz : def.def().sections) {
            SCOPED_TRACE(std::string(p.editor) + " " + raz);
            Context ctx = context(raz);
            ASSERT_TRUE(Store_Allforms_section(db, ctx, test::grid_for(def, p.figures)).ok());
            // The last failed formula of the section loses its message.
            db.prepare("DELETE FROM correct WHERE code_of_form = ?1 AND razdel = ?2 AND num_of_formula = ?3")
                .bind(1, rik83)
                .bind(2, raz)
                .bind(3, p.failed.back())
                .run();
            Result journal;
            HiddenRun run = run_hidden(db, ctx, def, &journal);
            ASSERT_TRUE(journal.ok()) << journal.message();
            EXPECT_FALSE(run.correction_ok);
            check::Messages messages = load_messages(db, rik83, raz);
            std::vector<std::string> listed, expected;
            for (const auto& row : run.protocol) listed.push_back(row.cmust);
            // Leaves out the last number, whose message was deleted above. Writing i + 1 < size
            // avoids subtracting from an unsigned size. 83rik03, 83rik05 and 83rik07 have one
            // failure each, so they expect an empty protocol even though correction_ok is false.
            for (std::size_t i = 0; i + 1 < p.failed.size(); ++i) expected.push_back(messages.at(p.failed[i]));
            EXPECT_EQ(listed, expected);
            if (!expected.empty()) {
                EXPECT_NE(expected.front().find("Раздел " + shown_section(rik83, raz) + ":"), std::string::npos)
                    << expected.front();
                // insert reports false for a text already in the set. Sections of one editor share
                // formulas but not messages, so a repeat would mean that the texts of another
                // section were read.
                EXPECT_TRUE(first_messages.insert(expected.front()).second) << "the same message in two sections";
            }
            SectionEditor e(db, ctx, def, EditMode::Edit);
            ASSERT_TRUE(e.open().ok());
            // Opening the editor runs the checks again, and here the full list is expected: a
            // formula without a message still counts as failed.
            EXPECT_EQ(failed(e.last_run()), p.failed);
            EXPECT_EQ(count("SELECT correction_ok FROM jorncorr WHERE code_of_form = ?1 AND num_of_raz = ?2", rik83, raz),
                      0);
        }
    }
}

// Closed cells keep what was stored under them through a store from the
// editor, and the checks read them nowhere.
TEST_F(Rik83Document, ClosedCellsSurviveAStore) {
    // Each editor with closed cells appears with two of its sections. The keyed cell is in column
    // 1 of a closed row, the one column open there: 4 in (10,1) of section 03 leaves the 0 in
    // (9,1) short of its parts and fails check 57.
    struct Closed {
        const char* raz;
        Span closed;
        Cell keyed;  // a shown cell changed in the editor
        std::vector<int> failed_after;
    } cases[] = {
        {"01", {41, 46, 2, 28}, {42, 1, "1"}, {398}},
        {"12", {41, 46, 2, 28}, {44, 1, "2"}, {141}},
        {"03", {9, 11, 2, 28}, {10, 1, "4"}, {57}},
        {"14", {9, 11, 2, 28}, {11, 1, "4"}, {57}},
        {"07", {8, 10, 2, 28}, {9, 1, "2"}, {57}},
        {"18", {8, 10, 2, 28}, {10, 1, "2"}, {57}},
        {"09", {7, 9, 2, 28}, {8, 1, "1"}, {29}},
        {"22", {7, 9, 2, 28}, {9, 1, "1"}, {29}},
    };
    for (const Closed& k : cases) {
        SCOPED_TRACE(k.raz);
        Context ctx = context(k.raz);
        const SectionEditorDef& def = *editor_for(db, rik83, k.raz);
        std::vector<Cell> closed;
        for (At a : cells_of({k.closed})) {
            EXPECT_TRUE(def.hidden(a.first, a.second));
            closed.push_back({a.first, a.second, "7"});
        }
        EXPECT_FALSE(def.hidden(k.closed.r1, 1));
        Grid stored = test::grid_for(def, closed);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());

        SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
        ASSERT_TRUE(e.open().ok());
        EXPECT_TRUE(e.correction_ok());
        // The refusal must also leave the figure alone: the grid compared at the end still expects
        // the 7 in this cell.
        EXPECT_FALSE(e.set_figure(k.closed.r1, 2, Figure::from_whole(1)));  // closed to entry
        ASSERT_TRUE(e.set_figure(k.keyed.r, k.keyed.c, *Figure::parse(k.keyed.value)));
        ASSERT_TRUE(e.save_clicked().ok());
        EXPECT_EQ(failed(e.last_run()), k.failed_after);

        SectionEditor again(db, ctx, def, EditMode::Edit);
        ASSERT_TRUE(again.open().ok());
        // Starts from the stored grid with its sevens, so the save has to carry the closed cells
        // over unchanged along with the keyed figure.
        Grid expected = stored;
        expected.at(k.keyed.r, k.keyed.c) = *Figure::parse(k.keyed.value);
        EXPECT_EQ(again.figures(), expected);
        EXPECT_EQ(failed(again.last_run()), k.failed_after);
    }
}

// The region's total fills the closed cells with the sums of their fields
// like every other cell, and still checks nothing in them.
TEST_F(Rik83Document, TheRegionTotalFillsTheClosedCells) {
    const SectionEditorDef& def = *editor_for(db, rik83, "07");
    // (9,5) is a closed cell and (8,1) an open one, so the summary has to add up both kinds: 4 + 4
    // = 8 and 1 + 1 = 2.
    for (const char* subreg : {"001001", "001002"})
        ASSERT_TRUE(Store_Allforms_section(db, context("07", subreg), test::grid_for(def, {{9, 5, "4"}, {8, 1, "1"}}))
                        .ok());
    SectionEditor e(db, context("07", "001"), def, EditMode::Summary, {"summary", true});
    ASSERT_TRUE(e.open().ok());
    EXPECT_EQ(e.figure(9, 5), Figure::from_whole(8));
    EXPECT_EQ(e.figure(8, 1), Figure::from_whole(2));
    // Check 57 fails on column 1 alone, as row 8 holds 2 while rows 9 and 10 hold 0. The 8 in
    // closed (9,5) adds no failure.
    EXPECT_EQ(failed(e.last_run()), std::vector<int>{57});
    // Check 57 is at index 56, because the run lists its formulas from number 1.
    EXPECT_EQ(e.last_run().formulas[56].values_text, "2=0+0=0");
}

}  // namespace
}  // namespace tesk
