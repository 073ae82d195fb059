// The section chooser's printouts through a real LibreOffice into the
// templates the program makes: every printout of a district whose documents
// hold known figures, read back at a dozen cells; ПТ-5 into a template of the
// user's with a locked cell and into the program's own.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "notation.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "support/context.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// The stored figure of section n, row r, column c: nrrcc and a half.
Figure stored(int n, int r, int c) { return Figure::from_hundredths((n * 10000LL + r * 100 + c) * 100 + 50); }
// The figure as a whole number: the stored half rounds up, which is the 1 added here. Section 1,
// row 20, column 6 is stored as 12006.5 and expected as 12007, so a printout that cut the fraction
// off would fail.
std::string W(int n, int r, int c) { return std::to_string(n * 10000 + r * 100 + c + 1); }
// The figure with two decimals, where nothing is rounded: the same 12006.5 is expected as
// 12006.50. The text is put together here with a point, whatever the office's notation is.
std::string D(int n, int r, int c) { return std::to_string(n * 10000 + r * 100 + c) + ".50"; }
// The number form: the office's own text of the number, in its notation.
std::string N(int n, int r, int c) { return test::written(stored(n, r, c), test::office_notation()); }

// One expected cell of a printout. All four numbers count from 1: `document` 1 is the file the
// printout shows, 2 and up are its further files in their order; table, row and col go to
// read_cell as they stand.
struct At {
    int document, table, row, col;
    std::string text;
};

// A printout, by the name it is looked up under, with a sample of its cells. Texts such as X, 0 or
// 27 in the sample cannot come from a stored figure, the smallest of which is 10101.5, so they
// show that the printout put no figure there.
struct PrintoutCase {
    const char* name;
    std::vector<At> cells;
    int tables = 0;  // of the first document, when checked
};

// Fills every cell of a section with its own figure, so that a value read back names its source:
// 30102 is section 3, row 1, column 1. Past row 99 the row runs into the section's digit, but
// within one section the figures still differ as long as it has fewer than 100 columns.
void store_section(const Database& db, Context ctx, int n, int rows, int cols) {
    // Set on the function's own copy of the context; the caller's section stays as it was.
    ctx.current_raz = Get_razdel_str(n);
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = stored(n, r, c);
    // The ASSERT below needs a function that returns void, and it leaves only this one: after a
    // failed store the test counts as failed, but the caller goes on.
    Result done = Store_Allforms_section(db, ctx, g);
    ASSERT_TRUE(done) << done.message();
}

// Stores all sections of a form, each in the size that the database gives for it, so that the
// tests need not repeat the sizes. The form codes passed in are six characters wide, filled up
// with spaces.
void store_document(const Database& db, Context ctx, const std::string& form) {
    ctx.current_form = form;
    const int count = Get_count_of_razdel(db, form);
    for (int n = 1; n <= count; ++n) {
        const std::string raz = Get_razdel_str(n);
        store_section(db, ctx, n, Get_count_of_str_on_razdel(db, form, raz), Get_count_of_col_on_razdel(db, form, raz));
    }
}

// The entry {1, 7, 22, 8, W(1, 20, 6)} reads: in the first document, table 7, row 22, column 8
// holds 12007, the figure of section 1, row 20, column 6. The distance between the two places is
// not fixed: in otchet_d6 the section rows 7 and 9 share table row 11, and row 8 comes after them
// in row 12. The list is a static local, so each call returns the same vector and the test can
// pair its files with it by index.
const std::vector<PrintoutCase>& cases() {
    static const std::vector<PrintoutCase> all{
        {"otchet_76rik",
         {{1, 6, 1, 1, "Первый район"}, {1, 7, 3, 3, W(1, 1, 1)}, {1, 7, 22, 8, W(1, 20, 6)}, {1, 7, 28, 8, "0"},
          {1, 8, 1, 4, "5"}, {1, 9, 5, 3, W(2, 1, 1)}, {1, 9, 37, 8, W(2, 33, 6)}, {1, 12, 5, 5, "X"},
          {1, 12, 6, 5, W(5, 2, 3)}, {1, 12, 6, 6, "0"}, {1, 14, 13, 12, W(6, 9, 7)}, {1, 14, 21, 6, W(6, 16, 1)},
          {1, 15, 2, 3, W(7, 1, 1)}, {1, 15, 6, 3, W(8, 1, 1)}, {1, 18, 4, 3, W(11, 1, 1)}},
         18},
        {"otchet_76rii",
         {{1, 6, 1, 1, "Первый район"}, {1, 8, 2, 6, "0"}, {1, 8, 3, 6, "X"}, {1, 12, 5, 6, "X"}, {1, 12, 5, 5, W(5, 1, 3)},
          {1, 12, 6, 15, "0"}, {1, 13, 2, 3, W(5, 11, 1)}, {1, 15, 6, 3, W(8, 1, 1)}, {1, 16, 1, 3, W(9, 1, 1)},
          {1, 17, 3, 3, W(10, 1, 1)}, {1, 7, 3, 3, W(1, 1, 1)}, {1, 10, 3, 3, W(3, 1, 1)}, {1, 11, 6, 5, W(4, 4, 3)}}},
        {"otchet_76rikf",
         {{1, 6, 1, 1, "Первый район"}, {1, 7, 3, 3, W(1, 1, 1)}, {1, 7, 28, 8, W(1, 26, 6)}, {1, 8, 2, 3, W(1, 27, 1)},
          {1, 8, 2, 4, W(1, 27, 3)}, {1, 8, 2, 5, W(1, 27, 5)}, {1, 8, 13, 5, W(1, 38, 5)}, {1, 8, 14, 3, W(1, 39, 1)},
          {1, 8, 19, 3, W(1, 44, 1)}, {1, 8, 19, 4, "X"}, {1, 8, 1, 3, "3"}, {1, 8, 2, 2, "27"}},
         8},
        {"otchet_83rik",
         {{1, 7, 5, 4, N(1, 1, 1)}, {1, 7, 15, 15, N(1, 11, 12)}, {1, 8, 5, 4, N(1, 1, 13)}, {1, 8, 5, 14, "X"},
          {1, 8, 7, 15, "X"}, {1, 8, 8, 14, N(1, 4, 23)}, {1, 9, 5, 6, "X"}, {1, 9, 5, 4, N(1, 12, 1)},
          {1, 9, 11, 10, "X"}, {1, 9, 11, 9, N(1, 18, 6)}, {1, 9, 14, 5, N(1, 21, 2)}, {1, 10, 5, 13, N(1, 12, 22)},
          {1, 11, 9, 18, N(2, 5, 16)}, {1, 11, 11, 23, "Х"}, {1, 11, 11, 22, N(2, 7, 20)}, {1, 11, 10, 26, N(2, 6, 24)},
          {1, 12, 1, 3, N(2, 8, 1)}, {1, 12, 7, 3, "0"}}},
        {"otchet_103rik",
         {{1, 7, 3, 3, W(1, 1, 1)}, {1, 7, 61, 3, W(1, 59, 1)}, {1, 8, 4, 3, "X"}, {1, 8, 4, 4, W(2, 2, 2)},
          {1, 8, 8, 3, W(2, 6, 1)}, {1, 8, 8, 4, "X"}, {1, 8, 9, 6, W(2, 7, 4)}, {1, 8, 9, 3, "X"},
          {1, 8, 22, 3, W(2, 20, 1)}, {1, 9, 5, 3, W(3, 1, 1)}, {1, 12, 3, 3, W(6, 1, 1)}, {1, 12, 23, 3, W(6, 21, 1)}}},
        {"otchet_1do_sv",
         {{1, 7, 5, 3, W(1, 1, 1)}, {1, 7, 13, 17, W(1, 9, 15)}, {1, 7, 13, 18, "0"}, {1, 7, 16, 3, "0"},
          {1, 8, 5, 3, "0"}, {1, 9, 4, 3, W(2, 1, 1)}, {1, 10, 6, 3, W(3, 1, 1)}, {1, 10, 17, 18, W(3, 12, 16)},
          {1, 11, 4, 3, W(4, 1, 1)}, {1, 11, 4, 4, D(4, 1, 2)}, {1, 11, 4, 5, W(4, 1, 3)}, {1, 11, 13, 4, D(4, 10, 2)},
          {1, 14, 4, 3, W(7, 1, 1)}}},
        {"otchet_sv_1",
         {{1, 7, 4, 4, W(1, 1, 1)}, {1, 7, 5, 6, W(1, 2, 3)}, {1, 7, 5, 7, "X"}, {1, 7, 8, 5, W(1, 5, 2)},
          {1, 7, 8, 4, "X"}, {1, 7, 21, 5, W(1, 18, 2)}, {1, 7, 23, 4, W(1, 19, 1)}, {1, 7, 22, 4, ""},
          {1, 10, 8, 3, W(4, 6, 1)}, {1, 10, 8, 6, W(4, 7, 1)}, {1, 13, 3, 2, D(7, 1, 1)}, {1, 13, 3, 4, D(7, 1, 3)},
          {1, 15, 3, 5, D(9, 1, 3)}, {1, 15, 3, 3, W(9, 1, 1)}}},
        {"otchet_d4",
         {{1, 7, 6, 3, W(1, 1, 1)}, {1, 7, 7, 3, D(1, 2, 1)}, {1, 7, 7, 14, "0.00"}, {1, 7, 8, 3, W(1, 3, 1)},
          {1, 7, 25, 13, W(1, 20, 11)}, {1, 7, 21, 8, D(1, 16, 6)}, {1, 8, 2, 3, W(1, 21, 1)}, {1, 8, 6, 3, D(1, 25, 1)},
          {1, 8, 7, 4, D(1, 26, 2)}, {1, 8, 16, 3, W(1, 35, 1)}, {1, 8, 16, 14, "0"}, {1, 8, 1, 3, "3"}}},
        {"otchet_d4i", {{1, 7, 6, 3, W(1, 1, 1)}, {1, 7, 9, 3, D(1, 4, 1)}, {1, 8, 7, 3, D(1, 26, 1)}}},
        {"otchet_d6",
         {{1, 7, 5, 3, W(1, 1, 1)}, {1, 7, 10, 14, W(1, 6, 12)}, {1, 7, 11, 3, W(1, 7, 1)}, {1, 7, 11, 9, W(1, 9, 1)},
          {1, 7, 12, 6, W(1, 8, 1)}, {1, 7, 11, 4, "X"}, {1, 8, 18, 3, W(2, 14, 1)}, {1, 9, 4, 3, W(3, 1, 1)},
          {1, 10, 4, 3, W(3, 1, 13)}, {1, 11, 6, 13, W(3, 3, 31)}, {1, 12, 4, 3, W(4, 1, 1)}, {1, 14, 6, 13, W(4, 3, 31)}},
         14},
        {"otchet_d7",
         {{1, 7, 4, 3, W(1, 1, 1)}, {1, 7, 4, 8, "X"}, {1, 7, 5, 4, W(1, 2, 2)}, {1, 7, 5, 3, "X"},
          {1, 7, 32, 12, W(1, 29, 10)}, {1, 8, 2, 3, W(1, 30, 1)}, {1, 8, 21, 7, W(1, 49, 5)}, {1, 8, 21, 8, "X"},
          {1, 8, 22, 4, W(1, 50, 2)}, {1, 9, 4, 3, W(1, 64, 1)}, {1, 9, 29, 3, W(1, 89, 1)}, {1, 9, 29, 12, W(1, 89, 10)},
          {1, 9, 29, 4, "X"}}},
        {"otchet_d7s", {{1, 7, 4, 3, W(1, 1, 1)}, {1, 9, 29, 12, W(1, 89, 10)}}},
        {"otchet_d8",
         {{1, 7, 4, 3, N(1, 1, 1)}, {1, 7, 17, 12, N(1, 14, 10)}, {1, 8, 5, 3, N(2, 1, 1)}, {1, 9, 10, 7, N(3, 6, 5)},
          {1, 10, 15, 11, N(4, 11, 9)}, {1, 11, 15, 11, N(5, 11, 9)}}},
        {"otchet_d11",
         {{1, 7, 5, 3, W(1, 1, 1)}, {1, 7, 19, 14, W(1, 15, 12)}, {1, 8, 4, 3, W(2, 1, 1)}, {1, 8, 17, 5, W(2, 14, 3)},
          {1, 9, 2, 3, W(2, 15, 1)}, {1, 9, 13, 5, W(2, 26, 3)}}},
        {"otchet_d12", {{1, 7, 3, 3, W(1, 1, 1)}, {1, 7, 17, 6, W(1, 15, 4)}, {1, 6, 1, 1, "Первый район"}}},
        {"otchet_d13",
         {{1, 7, 4, 3, N(1, 1, 1)}, {1, 7, 10, 11, N(1, 7, 9)}, {1, 8, 4, 3, N(1, 8, 1)}, {1, 8, 18, 9, "0"},
          {1, 9, 4, 3, N(2, 1, 1)}, {1, 9, 6, 16, "0"}, {1, 10, 5, 3, N(3, 1, 1)}, {1, 13, 5, 4, N(6, 1, 1)},
          {1, 13, 5, 8, "0"}, {1, 14, 3, 3, N(7, 1, 1)}, {1, 16, 4, 5, N(9, 2, 3)}}},
        {"otchet_d9",
         {{1, 7, 5, 5, N(1, 1, 3)}, {1, 7, 6, 9, N(1, 2, 7)}, {1, 7, 31, 5, N(1, 3, 3)}, {1, 7, 32, 3, N(1, 4, 1)},
          {1, 7, 37, 5, N(1, 68, 2)}, {1, 7, 37, 10, "X"}, {1, 7, 30, 3, "X"}, {1, 8, 5, 3, N(1, 43, 8)},
          {1, 8, 18, 4, "X"}, {1, 8, 18, 5, N(1, 44, 10)}, {1, 8, 13, 20, "X"}, {1, 9, 8, 4, N(1, 59, 8)},
          {1, 9, 9, 4, N(1, 71, 8)}, {1, 9, 18, 3, N(1, 66, 8)}, {1, 9, 18, 8, N(1, 67, 8)}, {1, 9, 21, 3, N(1, 76, 8)},
          {1, 11, 4, 4, N(2, 1, 1)}, {1, 11, 27, 7, N(2, 24, 4)}, {1, 12, 25, 17, N(3, 22, 14)}},
         12},
        {"otchet_pt1sv",
         {{1, 7, 5, 6, N(1, 1, 1)}, {1, 7, 12, 23, N(1, 8, 18)}, {1, 7, 15, 23, N(1, 11, 18)}, {1, 7, 9, 10, "X"},
          {1, 7, 9, 9, N(1, 5, 4)}, {1, 7, 15, 22, N(1, 11, 17)}, {1, 8, 5, 6, W(2, 1, 1)}, {1, 8, 23, 11, W(2, 19, 6)},
          {1, 9, 16, 10, W(3, 12, 5)}, {1, 10, 22, 18, W(4, 18, 13)}}},
        {"otchet_pt2sv", {{1, 7, 5, 6, W(1, 1, 1)}, {1, 7, 10, 10, W(1, 6, 5)}, {1, 7, 7, 8, W(1, 3, 3)}}},
        {"otchet_pt3sv",
         {{1, 7, 5, 6, W(1, 1, 1)}, {1, 7, 8, 8, "X"}, {1, 7, 8, 9, W(1, 4, 4)}, {1, 7, 11, 7, "X"},
          {1, 7, 11, 8, W(1, 7, 3)}, {1, 7, 20, 7, "X"}, {1, 7, 25, 6, W(1, 21, 1)}, {1, 7, 25, 7, "X"},
          {1, 7, 26, 10, W(1, 22, 5)}}},
        {"otchet_pt11sv",
         {{1, 1, 7, 2, W(1, 1, 1)}, {1, 1, 7, 18, W(1, 1, 17)}, {1, 1, 1, 2, W(1, 1, 18)}, {1, 2, 5, 3, W(2, 1, 1)},
          {1, 2, 8, 4, W(2, 4, 2)}, {1, 3, 14, 7, W(3, 10, 5)}, {1, 4, 22, 4, W(4, 20, 2)}},
         4},
        {"otchet_pt20sv",
         {{1, 1, 6, 3, W(1, 1, 1)}, {1, 1, 21, 14, W(1, 16, 12)}, {1, 1, 22, 3, W(1, 17, 1)}, {1, 1, 22, 4, "X"},
          {1, 1, 23, 3, W(1, 18, 1)}},
         1},
        {"otchet_pt1svn",
         {{1, 6, 1, 1, "Первый район"}, {2, 1, 4, 4, W(1, 1, 1)}, {2, 1, 4, 6, W(1, 1, 3)}, {2, 1, 32, 6, W(1, 29, 3)},
          {2, 1, 18, 5, W(1, 15, 2)}},
         6},
    };
    return all;
}

}  // namespace

// Stores all the forms, runs every printout, and only then reads the documents back in one office
// session. No template is put into the folders beforehand, so each one used has to be made by the
// program.
TEST(ChooserPrintouts, EveryPrintoutIntoTheTemplatesTheProgramMakes) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    // The title cells, table 6 (1, 1) in several of the cases, are expected to show this name.
    ctx.current_name_of_subreg = "Первый район";
    for (const char* form : {"76rik ", "76rii ", "76rikf", "83rik ", "103rik", "1dosv ", "sv_1  ", "d4    ", "d4i   ",
                             "d6    ", "d7    ", "d7s   ", "d8    ", "d11   ", "d12   ", "d13   ", "d9    ", "pt1sv ",
                             "pt2sv ", "pt3sv ", "pt11s ", "pt20s "})
        store_document(db, ctx, form);
    // pt1svn is stored apart, with its size given here: 29 rows by 3 columns, whose first and last
    // cells are read back from the second document. The form is set on a copy, because the check
    // after the loop expects `ctx` to be still at 76rik.
    Context svn = ctx;
    svn.current_form = "pt1svn";
    store_section(db, svn, 1, 29, 3);

    // files[i] belongs to cases()[i]. Its first path is the document shown and the others follow
    // in their order, which is why At::document - 1 is the index below. A failed ASSERT in the
    // loop ends the test, so the list is not read half filled.
    std::vector<std::vector<fs::path>> files;
    for (const PrintoutCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const ChooserPrintout* p = find_chooser_printout(c.name);
        ASSERT_NE(p, nullptr);
        // The context stays at the form 76rik for every printout, so each has to take the form it
        // prints from `p` and not from the context.
        Shown shown = run_chooser_printout(f.place(), db, ctx, *p, 1);
        ASSERT_TRUE(shown.result) << shown.result.message();
        files.push_back({shown.file});
        for (const fs::path& other : shown.others) files.back().push_back(other);
    }
    // The caller's context has to come through all the runs unchanged, although the printouts are
    // of different forms.
    EXPECT_EQ(ctx.current_form, "76rik ");
    test::in_office([&](office::Session& s) {
        for (std::size_t i = 0; i < cases().size(); ++i) {
            const PrintoutCase& c = cases()[i];
            SCOPED_TRACE(c.name);
            // Declared inside the loop, so that the documents of one printout are released before
            // those of the next are opened.
            std::vector<std::unique_ptr<office::TextDocument>> docs;
            for (const fs::path& file : files[i]) docs.push_back(s.document_from(file));
            if (c.tables) {
                EXPECT_EQ(docs.front()->table_count(), c.tables);
            }
            for (const At& at : c.cells) {
                // A failed ASSERT returns from the lambda, and the printouts after it are not
                // read; going on would index past the end of `docs`.
                ASSERT_LE(at.document, static_cast<int>(docs.size()));
                std::string text;
                // A cell that cannot be read becomes a text that does not match: the failure then
                // shows the office's message beside the place, and the other cells are still
                // checked.
                try {
                    text = docs[static_cast<std::size_t>(at.document - 1)]->read_cell(at.table, at.row, at.col);
                } catch (const office::Error& e) {
                    text = e.what();
                }
                EXPECT_EQ(text, at.text) << "document " << at.document << ", table " << at.table << " (" << at.row
                                         << ", " << at.col << ")";
            }
        }
    });
}

// The same stored section goes once into a template of the user's and once into the program's own.
// In the first each cell moves by 4 rows and 5 columns, so that the section's (358, 9) lands at
// (362, 14); in the second by 20 rows and 15 columns, which puts it at (378, 24).
TEST(ChooserPrintouts, Pt5IntoTheUsersWorkbookLeavesItsLockedCellsAndIntoTheProgramsOwn) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "pt5sv ", "1", "01", "2010");
    ctx.current_name_of_subreg = "Первый район";
    store_document(db, ctx, "pt5sv ");
    const ChooserPrintout& p = *find_chooser_printout("otchet_pt5sv");
    // The user's template: the section's cells open from (5, 6), but (5, 7) locked with a text.
    test::in_office([&](office::Session& s) {
        auto wb = s.new_workbook();
        wb->set_sheet_count(2);
        wb->set_locked(2, 5, 6, 358, 9, false);
        // Has to follow the call above, which opens rows 5 to 362 and columns 6 to 14: in the
        // other order this cell would be opened again.
        wb->set_locked(2, 5, 7, 1, 1, true);
        // The locked cell gets a text of its own, so that a cell left alone can be told from one
        // overwritten or emptied.
        office::Block lock(1, 1);
        lock.at(1, 1) = office::Cell::of("замок");
        wb->write(2, 5, 7, lock);
        wb->save(f.templates / "pt5sv.xlt", office::Format::Xlt);
    });
    Shown users = run_chooser_printout(f.place(), db, ctx, p, 0);
    ASSERT_TRUE(users.result) << users.result.message();
    // A second set of folders holds no template of the user's, so the program has to make one; the
    // figures come from the same database as before.
    test::OfficeFolders own;
    Shown made = run_chooser_printout(own.place(), db, ctx, p, 0);
    ASSERT_TRUE(made.result) << made.result.message();
    // The expected cell is a number, not a text, and is rounded up as in W: whole(358, 9) is
    // 45810, from the stored 45809.5.
    auto whole = [](int r, int c) { return office::Cell::of(Figure::from_whole(10000 + r * 100 + c + 1)); };
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(users.file);
        EXPECT_EQ(wb->read(1, 29, 1, 1, 1).at(1, 1), office::Cell::of("Первый район"));
        // Two rows by three columns from (5, 6), so the locked cell is (1, 2) of the block. Its
        // own figure is left out, while the cells on both sides and the one below it hold theirs:
        // the locked cell shifts nothing.
        office::Block b = wb->read(2, 5, 6, 2, 3);
        EXPECT_EQ(b.at(1, 1), whole(1, 1));
        EXPECT_EQ(b.at(1, 2), office::Cell::of("замок"));
        EXPECT_EQ(b.at(1, 3), whole(1, 3));
        EXPECT_EQ(b.at(2, 2), whole(2, 2));
        // The section's last row is 5 + 358 - 1 = 362; the row after it has to stay empty.
        EXPECT_EQ(wb->read(2, 362, 14, 1, 1).at(1, 1), whole(358, 9));
        EXPECT_EQ(wb->read(2, 363, 14, 1, 1).at(1, 1), office::Cell::empty());
        // The program's own template takes the section where its sheets hold it.
        auto mine = s.workbook_from(made.file);
        EXPECT_EQ(mine->read(1, 29, 24, 1, 1).at(1, 1), office::Cell::of("Первый район"));
        EXPECT_EQ(mine->read(2, 21, 16, 1, 1).at(1, 1), whole(1, 1));
        EXPECT_EQ(mine->read(2, 378, 24, 1, 1).at(1, 1), whole(358, 9));
    });
}

namespace {

// A word-processor template of the user's: `tables` tables of rows x cols.
void make_users_template(const fs::path& file, int tables, int rows, int cols) {
    test::in_office([&](office::Session& s) {
        auto doc = s.new_document();
        // All tables are bare and of one size, so a test can choose exactly which table or cell is
        // the first to be lacking.
        for (int t = 0; t < tables; ++t) doc->add_table(rows, cols);
        doc->save(file, office::Format::Dot);
    });
}

// The templates of the folder: its files but the hidden ones, where the
// program keeps the record of what it made.
std::set<std::string> files_in(const fs::path& folder) {
    // A set, so that comparing two listings does not depend on the order in which the folder gives
    // its files.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (const std::string name = e.path().filename().string(); name.front() != '.') names.insert(name);
    return names;
}

}  // namespace

// The forms stored under a code other than their printout's keep the user's
// templates under the printout's name, or under the stored code's.
TEST(ChooserPrintouts, TheUsersTemplateOfThePrintoutsNameIsUsedThenOneOfTheStoredCodesName) {
    // Each case checks two things: which template files the folder holds afterwards, and, by a
    // mark in the finished document, which of them it was made from. For otchet_76rii the
    // printout's name is 76riki and the stored code's is 76rii; with both files present 76riki.dot
    // is used.
    REQUIRE_OFFICE();
    struct Case {
        const char* printout;
        const char* form;
        std::vector<std::string> users;  // the user's templates, each marked with its name
        std::string used;                // the one the document is made from ("" when made)
        std::string made;                // the one the program makes, when none is the user's
        At figure;
    };
    // The first figure of section 1, stored as 10101.5 and read as 10102, shows that the document
    // was also filled in. The document number in these is not used: the cell is read from the
    // document shown.
    const At rii{1, 7, 3, 3, W(1, 1, 1)}, dosv{1, 7, 5, 3, W(1, 1, 1)}, pt11{1, 1, 7, 2, W(1, 1, 1)},
        pt20{1, 1, 6, 3, W(1, 1, 1)};
    // Each case sets either `used` or `made`, not both. A template that the program makes gets the
    // printout's name, so the form 76rii without any file leads to 76riki.dot.
    const std::vector<Case> cases{
        {"otchet_76rii", "76rii ", {"76riki.dot"}, "76riki.dot", "", rii},
        {"otchet_76rii", "76rii ", {"76rii.dot"}, "76rii.dot", "", rii},
        {"otchet_76rii", "76rii ", {"76rii.dot", "76riki.dot"}, "76riki.dot", "", rii},
        {"otchet_76rii", "76rii ", {}, "", "76riki.dot", rii},
        {"otchet_1do_sv", "1dosv ", {"1do_sv.dot"}, "1do_sv.dot", "", dosv},
        {"otchet_1do_sv", "1dosv ", {"1dosv.dot"}, "1dosv.dot", "", dosv},
        {"otchet_pt11sv", "pt11s ", {"pt11sv.dot"}, "pt11sv.dot", "", pt11},
        {"otchet_pt11sv", "pt11s ", {"pt11s.dot"}, "pt11s.dot", "", pt11},
        {"otchet_pt20sv", "pt20s ", {"pt20sv.dot"}, "pt20sv.dot", "", pt20},
        {"otchet_pt20sv", "pt20s ", {}, "", "pt20sv.dot", pt20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printout) + " " + (c.used.empty() ? c.made : c.used));
        // New folders and a new database for each case, since a template left by one case would be
        // found by the next.
        test::OfficeFolders f;
        Database db = open_tesk(f.tmp / "data");
        Context ctx = test::context("001", "001001", c.form, "1", "01", "2010");
        ctx.current_name_of_subreg = "Первый район";
        store_document(db, ctx, c.form);
        const ChooserPrintout& p = *find_chooser_printout(c.printout);
        // The user's template: tables as the printout needs them, its name in
        // a cell that the printout does not write.
        const int marked = p.documents.front().title ? 7 : 1;
        const FormDirectory directory = FormDirectory::read(db, p.form);
        for (const std::string& name : c.users)
            test::in_office([&](office::Session& s) {
                // The user's file is built by the program's own template function, so its tables
                // have the size the printout needs. It is then opened again, marked and saved over
                // itself as a template.
                make_chooser_template(s, directory, p, 1, f.templates / name);
                auto doc = s.document_from(f.templates / name);
                // `marked` is 7 for a printout with a title, whose first table of figures that is,
                // and 1 for one without. The figures start further in, so the name survives in the
                // first cell and tells the templates apart.
                doc->write_cell(marked, 1, 1, name);
                doc->save(f.templates / name, office::Format::Dot);
            });
        Shown shown = run_chooser_printout(f.place(), db, ctx, p, 1);
        ASSERT_TRUE(shown.result) << shown.result.message();
        // The folder may hold the user's files and, only when there were none, the one the program
        // made. A file under the stored code's name is thus enough to keep it from making another.
        std::set<std::string> expected(c.users.begin(), c.users.end());
        if (!c.made.empty()) expected.insert(c.made);
        EXPECT_EQ(files_in(f.templates), expected);
        test::in_office([&](office::Session& s) {
            auto doc = s.document_from(shown.file);
            EXPECT_EQ(doc->read_cell(c.figure.table, c.figure.row, c.figure.col), c.figure.text);
            // With `used` empty the document comes from the program's template, which carries no
            // mark to look for.
            if (!c.used.empty()) {
                EXPECT_EQ(doc->read_cell(marked, 1, 1), c.used);
            }
        });
    }
}

// A template of the user's with fewer or smaller tables than the printout
// writes is refused, naming the template, the table and the first cell it
// lacks; nothing is saved.
TEST(ChooserPrintouts, ATemplateTooSmallForThePrintoutIsRefusedByName) {
    // A lacking table is reported by its number and by how many there are, a lacking cell by its
    // place and the size of its table. For 76rik with 5 tables of one cell the message names table
    // 6, where the title goes.
    REQUIRE_OFFICE();
    struct Template {
        std::string name;
        int tables, rows, cols;
    };
    struct Case {
        const char* printout;
        const char* form;
        std::vector<Template> templates;
        std::string file;  // the template named
        std::string what;  // what it lacks
    };
    // In otchet_pt20sv a section's cell moves by 5 rows and 2 columns. A table of 10 by 10
    // therefore first fails at (6, 11), the section's row 1, column 9; one of 20 by 14 is wide
    // enough and fails at (21, 3), row 16, column 1. In otchet_pt1svn rows and columns move by 3,
    // so 30 rows hold the section up to row 27, and (31, 4) is row 28, column 1.
    const std::vector<Case> cases{
        {"otchet_pt20sv", "pt20s ", {{"pt20sv.dot", 1, 10, 10}}, "pt20sv.dot",
         "В таблице 1 документа из файла {} нет ячейки (6, 11): строк в таблице 10, столбцов 10."},
        {"otchet_pt20sv", "pt20s ", {{"pt20sv.dot", 1, 20, 14}}, "pt20sv.dot",
         "В таблице 1 документа из файла {} нет ячейки (21, 3): строк в таблице 20, столбцов 14."},
        {"otchet_76rik", "76rik ", {{"76rik.dot", 9, 45, 26}}, "76rik.dot",
         "В документе из файла {} нет таблицы 10 (таблиц в нем: 9)."},
        {"otchet_76rik", "76rik ", {{"76rik.dot", 5, 1, 1}}, "76rik.dot",
         "В документе из файла {} нет таблицы 6 (таблиц в нем: 5)."},
        // The title document is whole; its figures' document is not, and neither is saved.
        {"otchet_pt1svn", "pt1svn", {{"otpt1svn_tl.dot", 6, 1, 1}, {"otpt1svn01.dot", 1, 30, 6}}, "otpt1svn01.dot",
         "В таблице 1 документа из файла {} нет ячейки (31, 4): строк в таблице 30, столбцов 6."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printout) + " " + c.file);
        test::OfficeFolders f;
        Database db = open_tesk(f.tmp / "data");
        Context ctx = test::context("001", "001001", c.form, "1", "01", "2010");
        ctx.current_name_of_subreg = "Первый район";
        // pt1svn is stored with its size given, as in the test of all printouts; the other forms
        // take theirs from the database.
        if (std::string(c.form) == "pt1svn")
            store_section(db, ctx, 1, 29, 3);
        else
            store_document(db, ctx, c.form);
        for (const Template& t : c.templates) make_users_template(f.templates / t.name, t.tables, t.rows, t.cols);
        // Taken when the user's templates are in place but before the run, so that the comparison
        // at the end shows whether the refused printout added or removed one. It compares names,
        // not contents.
        const std::set<std::string> before = files_in(f.templates);
        Shown shown = run_chooser_printout(f.place(), db, ctx, *find_chooser_printout(c.printout), 1);
        EXPECT_FALSE(shown.result);
        std::string what = c.what;
        // The message holds the full path, which is known only now that the case has its folders.
        // Each expected text must contain {}: without it find gives npos and replace throws.
        what.replace(what.find("{}"), 2, (f.templates / c.file).string());
        EXPECT_EQ(shown.result.message(), what);
        EXPECT_TRUE(f.outputs().empty());
        EXPECT_EQ(files_in(f.templates), before);
    }
}
