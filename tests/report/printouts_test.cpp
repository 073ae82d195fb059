// The printouts of the report output window over the recording office: the
// offsets of the sections, the layouts of their own, the primary forms and the
// forms without a printout.
#include <gtest/gtest.h>

#include "proc/journals.h"
#include "report/layouts.h"
#include "report/printouts.h"
#include "report/report_run.h"
#include "report_fixture.h"
#include "util/text.h"

using namespace tesk;
using test::text_of;

namespace {

// The four offsets of a window gathered into one value, so that the defaulted comparison checks
// them together and a failed case shows the whole set instead of its first wrong number.
struct Offsets {
    int shift_raz, shift_table, shift_str, shift_col;
    friend bool operator==(const Offsets&, const Offsets&) = default;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Offsets; without it a failure would print the raw bytes of the struct.
void PrintTo(const Offsets& o, std::ostream* os) {
    *os << "{" << o.shift_raz << ", " << o.shift_table << ", " << o.shift_str << ", " << o.shift_col << "}";
}

// A report of the window opened with the selection, made by the program.
struct Report : test::ReportFixture {
    // Form codes are six characters long, filled up with blanks ("d6    "), and are passed on with
    // those blanks. Tests change this context in place; googletest builds a new fixture for each
    // test, so nothing carries over.
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");

    // Besides opening the window it moves ctx to the same form, so that the context and the window
    // handed to make_report agree. Two calls in a row leave ctx at the form of the last one.
    ReportWindow window(const std::string& form, const std::string& selection = "Terr") {
        ctx.current_form = form;
        return ReportWindow::opened_with({selection, form, "Отчет", "", "Первый район", 0});
    }
    // EXPECT is used because the ASSERT macros need a function returning void. After a failed run
    // it still goes on to report(), which may return nullptr, so callers check the pointer before
    // reading cells.
    std::shared_ptr<test::Recorded> make(const std::string& form, int program, const std::string& selection = "Terr") {
        ReportWindow w = window(form, selection);
        Shown shown = make_report(place(), db, ctx, w, program);
        EXPECT_TRUE(shown.result) << shown.result.message();
        return report();
    }
};

}  // namespace

// The offsets turn a figure's section, row and column into a cell: sheet shift_raz + shift_table,
// row shift_str + row, column shift_col + column. For "76rik " in the spreadsheet, section 06, row
// 18, column 13 lands at sheet 1 + 6 = 7, row 20 + 18 = 38, column 15 + 13 = 28, where the summary
// form test finds it.
TEST(ReportOffsets, SectionOffsetsByProgramFormAndSection) {
    struct Case {
        const char* form;
        int program;
        std::vector<const char*> sections;  // set one after another; the last one's offsets are checked
        Offsets want;
    };
    // The table number need not be the section number: section 04 of "d6    " in the word
    // processor starts at table 6, hence at sheet 6 + 6 = 12, because section 03 before it takes
    // up three tables.
    const std::vector<Case> cases{
        {"76rik ", program_excel, {"06"}, {1, 6, 20, 15}},
        {"76rik ", program_calc, {"17"}, {1, 17, 20, 15}},
        {"76rik ", program_word, {"06"}, {6, 6, 4, 2}},
        {"76rik ", program_word, {"07"}, {6, 7, 4, 5}},
        {"76rik ", program_word, {"12"}, {6, 12, 3, 2}},
        {"76rik ", program_word, {"13"}, {6, 13, 4, 5}},
        {"76rikf", program_word, {"01"}, {6, 1, 3, 2}},
        // ПТ-1 names section 07 only: before it the offsets of init_report, after it those of 07.
        {"pt1sv ", program_word, {"06"}, {6, 6, 4, 5}},
        {"pt1sv ", program_word, {"06", "07", "08"}, {6, 8, 5, 5}},
        {"pt2sv ", program_word, {"03"}, {6, 3, 4, 5}},
        {"83rikp", program_word, {"01"}, {6, 1, 4, 3}},
        {"83rik ", program_word, {"03"}, {6, 3, 4, 2}},
        {"d6    ", program_word, {"04"}, {6, 6, 3, 2}},
        {"pt20s ", program_word, {"01"}, {6, 1, 5, 2}},
        {"sv_1  ", program_word, {"07"}, {6, 7, 2, 1}},
        // Any other program: the word processor's title and offsets; the section's table stays.
        {"76rik ", 7, {"06"}, {6, 0, 4, 5}},
    };
    for (const Case& c : cases) {
        ReportWindow w = ReportWindow::opened_with({"Terr", c.form, "", "", "", 0});
        // init_report comes first, as it sets the offsets of the program that the sections then
        // adjust. The window keeps them between sections, so a section that names none inherits
        // those of the section before; each case therefore needs a window of its own.
        init_report(w, c.program);
        for (const char* s : c.sections) init_report_razdel(w, c.program, s);
        EXPECT_EQ((Offsets{w.shift_raz, w.shift_table, w.shift_str, w.shift_col}), c.want)
            << c.form << " program " << c.program << " section " << c.sections.back();
    }
}

TEST_F(Report, SummaryFormSectionsAtTheOffsetsTitleAndPictures) {
    // Every section of the district but 05, which is left blank.
    for (int n = 1; n <= 17; ++n)
        if (n != 5) store(ctx, n);
    // Both programs are checked against the same template name and the same cells, so the
    // expectations below do not depend on the program.
    for (int program : {program_excel, program_calc}) {
        SCOPED_TRACE(program);
        // Dropping the first program's document keeps report() from returning it if the second run
        // opens none.
        office.documents.clear();
        auto doc = make("76rik ", program);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->from, templates / "76rik.xlt");
        EXPECT_EQ(doc->at(1, 29, 24), "Первый район");
        EXPECT_EQ(doc->at(1, 27, 24), "2010");  // the made template's year
        EXPECT_EQ(doc->pictures.size(), 2u);
        // Section n on sheet n + 1 from (21, 16), whole.
        EXPECT_EQ(doc->at(2, 21, 16), text_of(1, 1, 1));
        // Section 01 has 20 rows and 9 columns, so its last cell is (20 + 20, 15 + 9) = (40, 24).
        // The two checks after it look one row below and one column to the right, where nothing
        // may be written.
        EXPECT_EQ(doc->at(2, 40, 24), text_of(1, 20, 9));
        EXPECT_EQ(doc->at(2, 41, 16), "");
        EXPECT_EQ(doc->at(2, 21, 25), "");
        // Sheet 6 belongs to section 05, which was not stored: a section without data must leave
        // its sheet untouched, not filled with zeros.
        EXPECT_TRUE(doc->written(6).empty());
        EXPECT_EQ(doc->at(18, 28, 18), text_of(17, 8, 3));
        // Section 06: row 19 fills (39, 16) alone, row 20 columns 16 to 21 of row 51.
        EXPECT_EQ(doc->at(7, 38, 28), text_of(6, 18, 13));
        EXPECT_EQ(doc->at(7, 39, 16), text_of(6, 19, 1));
        EXPECT_EQ(doc->at(7, 39, 17), "");
        // Row 40 is where the common offset would put row 20 of the section (20 + 20). It must
        // stay empty, because that row is moved down to 51.
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(doc->at(7, 40, 15 + c), "") << c;
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(doc->at(7, 51, 15 + c), text_of(6, 20, c)) << c;
        EXPECT_EQ(doc->at(7, 51, 22), "");
        // The printout leaves the context at its form and last section.
        EXPECT_EQ(ctx.current_form, "76rik ");
        // store works on a copy of the context, so the section found here was set by the report
        // run. It is 06 although sections up to 17 were printed.
        EXPECT_EQ(ctx.current_raz, "06");
    }
}

// The title sheet says what the document is and prints its key under the
// codes: a total's key names the territory of the total, whatever district
// the context was left at; the file is named by form, territory and year.
TEST_F(Report, TheTitleAndKeyNameWhatTheDocumentStandsFor) {
    store(ctx, 1);
    const std::string today = today_iso();
    // Cuts the hyphens out of yyyy-mm-dd, giving the yyyymmdd that ends the printed key.
    const std::string date = today.substr(0, 4) + today.substr(5, 2) + today.substr(8, 2);
    // region comes last and has a default, so the rows for an ordinary region can leave it out.
    struct Case {
        const char* selection;
        bool region_total;
        const char* key;  // without the date
        const char* kind;
        const char* region = "001";  // "000": the federal level, whose districts are the regions
    };
    // A key is the year, the six characters of the form, a 1, then the region (3 digits), the
    // district (6) and the institution (12). "Terr" gives 1 001 001001 and twelve zeros; "Total"
    // puts zeros in place of the district too. At the federal level the region is 000 and the
    // district code, 000001, stands for a region.
    const std::vector<Case> cases{
        {"Terr", false, "201076rik 1001001001000000000000", "Документ района (городского округа)"},
        {"Place", false, "201076rik 1001001001000000000000", "Документ района (городского округа)"},
        {"Total", false, "201076rik 1001000000000000000000", "Итог по региону"},
        {"district", false, "201076rik 1001000000000000000000", "Итог по федеральному округу"},
        {"All", false, "201076rik 1001000000000000000000", "Итог по всем объектам наблюдения"},
        {"Terr", true, "2010osh9  1001000000000000000000", "Итог по региону"},
        {"Terr", false, "201076rik 1000000001000000000000", "Документ субъекта Российской Федерации", "000"},
        {"Total", false, "201076rik 1000000000000000000000", "Итог по Российской Федерации", "000"},
        {"district", false, "201076rik 1000000000000000000000", "Итог по федеральному округу", "000"},
        {"All", false, "201076rik 1000000000000000000000", "Итог по всем объектам наблюдения", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + (c.region_total ? " region total" : "") + " of region " + c.region);
        ReportWindow w = window(c.region_total ? "osh9  " : "76rik ", c.selection);
        w.region_total = c.region_total;
        const bool federal = std::string(c.region) == "000";
        ctx.current_reg = c.region;
        ctx.current_subreg = federal ? "000001" : "001001";
        // An institution left over from earlier work. The expected keys end in twelve zeros, so
        // its code getting into the key would fail the case.
        ctx.current_teachunit = "001001000007";
        Shown shown = make_report(place(), db, ctx, w, program_calc);
        ASSERT_TRUE(shown.result) << shown.result.message();
        auto doc = report();
        EXPECT_EQ(doc->at(1, 41, 1), c.key + date);
        EXPECT_EQ(doc->at(1, 25, 24), c.kind);
        EXPECT_EQ(doc->at(1, 31, 24), shown_date(today));
    }
    // The loop ended at region 000, so the context goes back to the district before the file names
    // are checked.
    ctx.current_reg = "001";
    ctx.current_subreg = "001001";
    // Named by form, territory and year; made again, the same file.
    for (const auto& e : std::filesystem::directory_iterator(out)) std::filesystem::remove(e.path());
    // The output folder has just been emptied, so the single file counted at the end shows that
    // the second run replaced the first one's file and did not add a copy under another name.
    ReportWindow w1 = window("76rik "), w2 = window("76rik ");
    Shown first = make_report(place(), db, ctx, w1, program_excel);
    Shown again = make_report(place(), db, ctx, w2, program_excel);
    ASSERT_TRUE(first.result && again.result);
    EXPECT_EQ(first.file.filename(), name_of_form(db, "76rik ") + " - Первый район - 2010.xls");
    EXPECT_EQ(again.file, first.file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 1);
}

TEST_F(Report, LayoutsOfTheirOwnPlaceAndSkipCells) {
    struct Cell {
        int sheet, row, col;
        std::string text;  // "" not written
    };
    struct Case {
        const char* form;
        int program;
        std::vector<Cell> cells;
    };
    // Worked examples of the special layouts. In "d6    " for the word processor section 04 is cut
    // by columns into three tables, 1-12, 13-20 and 21-31: column 31 is the 11th of the third
    // table and lands on sheet 14 at column 2 + 11 = 13. In "76rikf" rows from 27 on go to the
    // next sheet, row 27 at row 3 and row 39 at row 15, where columns 1, 3 and 5 close up to 3, 4
    // and 5. Cells with "" are those the layout must skip although a figure is stored for them.
    const std::vector<Case> cases{
        {"d6    ", program_excel,
         {{2, 26, 27, text_of(1, 6, 12)}, {2, 27, 16, text_of(1, 7, 1)}, {2, 27, 17, ""}, {2, 29, 16, text_of(1, 9, 1)},
          {2, 29, 27, ""}, {3, 34, 16, text_of(2, 14, 1)}, {3, 34, 17, ""}, {4, 23, 46, text_of(3, 3, 31)},
          {4, 24, 16, text_of(3, 4, 1)}, {4, 24, 17, ""}, {5, 21, 16, text_of(4, 1, 1)},
          {5, 23, 46, text_of(4, 3, 31)}, {5, 22, 17, ""} /* locked in the template */}},
        {"d6    ", program_word,
         {{7, 11, 3, text_of(1, 7, 1)}, {7, 13, 6, text_of(1, 8, 1)}, {7, 15, 9, text_of(1, 9, 1)},
          {7, 5, 3, text_of(1, 1, 1)}, {8, 18, 3, text_of(2, 14, 1)}, {8, 16, 3, text_of(2, 13, 1)},
          {9, 5, 3, text_of(3, 2, 1)}, {9, 5, 14, text_of(3, 2, 12)}, {10, 5, 3, text_of(3, 2, 13)},
          {11, 5, 3, text_of(3, 2, 21)}, {9, 7, 3, text_of(3, 4, 1)}, {10, 7, 3, ""},
          {12, 4, 3, text_of(4, 1, 1)}, {13, 4, 3, text_of(4, 1, 13)}, {14, 4, 13, text_of(4, 1, 31)}}},
        {"pt20s ", program_excel,
         {{2, 30, 25, text_of(1, 10, 10)}, {2, 30, 26, ""}, {2, 30, 27, text_of(1, 10, 12)},
          {2, 36, 26, text_of(1, 16, 11)}, {2, 38, 16, text_of(1, 18, 1)}, {2, 38, 17, ""}}},
        {"76rikf", program_excel,
         {{2, 46, 21, text_of(1, 26, 6)}, {2, 47, 16, text_of(1, 27, 1)}, {2, 47, 17, ""},
          {2, 47, 18, text_of(1, 27, 3)}, {2, 59, 16, text_of(1, 39, 1)}, {2, 59, 18, ""}}},
        {"76rikf", program_word,
         {{7, 29, 8, text_of(1, 26, 6)}, {8, 3, 3, text_of(1, 27, 1)}, {8, 3, 4, text_of(1, 27, 3)},
          {8, 3, 5, text_of(1, 27, 5)}, {8, 15, 3, text_of(1, 39, 1)}, {8, 15, 4, ""}, {7, 30, 3, ""}}},
        {"pt11s ", program_excel,
         {{3, 23, 16, ""}, {3, 23, 17, text_of(2, 3, 2)}, {3, 24, 16, text_of(2, 4, 1)}, {2, 21, 33, text_of(1, 1, 18)}}},
        {"pt1sv ", program_word,
         {{12, 5, 6, text_of(6, 1, 1)}, {13, 6, 6, text_of(7, 1, 1)}, {14, 6, 6, text_of(8, 1, 1)}}},
        {"pt2sv ", program_word, {{7, 5, 6, text_of(1, 1, 1)}}},
    };
    // Must be set before the document is made. The cell is section 04, row 2, column 2 of "d6    "
    // in the spreadsheet; its figure is stored, yet the first case expects it unwritten.
    office.locked.insert({5, 22, 17});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " program " + std::to_string(c.program));
        Context district = ctx;
        district.current_form = c.form;
        // Fills each section of the form in full, so an empty cell in the report is the work of
        // the layout and not of missing data.
        store_all(district);
        if (c.program == program_word) template_file(trim(c.form) + ".dot");
        auto doc = make(c.form, c.program);
        ASSERT_NE(doc, nullptr);
        for (const Cell& cell : c.cells)
            EXPECT_EQ(doc->at(cell.sheet, cell.row, cell.col), cell.text)
                << "(" << cell.sheet << ", " << cell.row << ", " << cell.col << ")";
    }
}

TEST_F(Report, SingleFiguresAreWrittenInRectangles) {
    // ПТ-20: rows 1-15 without column 11 (two rectangles), rows 16-17 whole, row 18 column 1.
    Context c = ctx;
    c.current_form = "pt20s ";
    store_all(c);
    auto doc = make("pt20s ", program_calc);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(2, 38, 16), text_of(1, 18, 1));
    int section_writes = 0;
    Result ran = office.run([&](office::Session& s) {
        // A document built by hand, without a report run, so that write_calls counts the writes of
        // the flush alone. Three sheets are needed because the figures go to sheets 2 and 3.
        ReportDocument d;
        d.program = OfficeProgram::Suite;
        d.book = s.new_workbook();
        d.book->set_sheet_count(3);
        SingleFigures f;
        for (int r = 1; r <= 15; ++r)
            for (int col = 1; col <= 12; ++col)
                if (col != 11) f.add(2, r, col, test::figure_of(1, r, col));
        for (int r = 16; r <= 17; ++r)
            for (int col = 1; col <= 12; ++col) f.add(2, r, col, test::figure_of(1, r, col));
        f.add(2, 18, 1, test::figure_of(1, 18, 1));
        // The same cell as the line before but on another sheet; a rectangle cannot span sheets,
        // so this costs a write of its own.
        f.add(3, 18, 1, test::figure_of(1, 18, 1));
        f.flush(d);
        section_writes = office.documents.back()->write_calls;
        EXPECT_EQ(office.documents.back()->at(2, 15, 12), text_of(1, 15, 12));
        EXPECT_EQ(office.documents.back()->at(2, 15, 11), "");
        // flush also empties the collection, so a second flush would not write the same figures
        // again.
        EXPECT_TRUE(f.empty());
    });
    ASSERT_TRUE(ran) << ran.message();
    // (1-15 x 1-10), (1-15 x 12), (16-17 x 1-12), (18 x 1) of sheet 2 and (18 x 1) of sheet 3.
    EXPECT_EQ(section_writes, 5);
}

TEST_F(Report, PrimaryFormsPrintTheCurrentInstitutionWithItsLanguages) {
    // OR REPLACE makes the name hold whether or not the list already has a language 02.
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('02', 'Татарский')");
    db.exec("INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2) "
            "VALUES ('001', '001001', '001001000005', 'Вечерняя школа', '01', '02')");
    // Slot 3 repeats language 01 and slots 4 to 8 hold 47; the checks further down expect blanks
    // for them, so just the first two slots give a printed name.
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2, "
            "pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8) VALUES ('001', '001001', "
            "'001001000007', 'Школа № 7', '01', '02', '01', '47', '47', '47', '47', '47')");
    Context unit = ctx;
    unit.current_form = "osh5  ";
    unit.current_teachunit = "001001000005";
    store_all(unit, 0, true);
    // Another institution's document, which the report must not show.
    Context other = unit;
    other.current_teachunit = "001001000099";
    // Its figures are 50 higher, so the wrong document would show 10151 where 10101 is expected.
    store_all(other, 50, true);

    ctx.current_teachunit = "001001000005";
    // For a primary form both selections must give the document of the current institution,
    // "Total" included.
    for (const char* selection : {"Terr", "Total"}) {
        SCOPED_TRACE(selection);
        auto doc = make("osh5  ", program_excel, selection);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->at(2, 21, 12), "Русский");
        EXPECT_EQ(doc->at(2, 22, 12), "Татарский");
        EXPECT_EQ(doc->at(2, 21, 16), text_of(1, 1, 1));
        // Section 03 (sheet 4): row 6 without column 5, from row 8 column 1 alone.
        EXPECT_EQ(doc->at(4, 26, 20), "");
        EXPECT_EQ(doc->at(4, 26, 21), text_of(3, 6, 6));
        EXPECT_EQ(doc->at(4, 27, 23), text_of(3, 7, 8));
        EXPECT_EQ(doc->at(4, 28, 16), text_of(3, 8, 1));
        EXPECT_EQ(doc->at(4, 28, 17), "");
        // Section 04 (sheet 5): row 21 across, then column 16 alone.
        EXPECT_EQ(doc->at(5, 21, 27), text_of(4, 1, 12));
        EXPECT_EQ(doc->at(5, 22, 16), text_of(4, 2, 1));
        EXPECT_EQ(doc->at(5, 22, 17), "");
        // Section 05: rows 1-3 whole, then column 1.
        EXPECT_EQ(doc->at(6, 23, 20), text_of(5, 3, 5));
        EXPECT_EQ(doc->at(6, 24, 17), "");
        EXPECT_EQ(doc->at(8, 21, 16), text_of(7, 1, 1));
    }

    // ОШ-1 without a stored document: the title and the languages (slots 1, 2
    // and 3 two rows apart, then row by row), blank sections.
    ctx.current_teachunit = "001001000007";
    ctx.current_name_of_teachunit = "Школа № 7";
    for (int program : {program_excel, program_word}) {
        SCOPED_TRACE(program);
        if (program == program_word) template_file("osh1.dot");
        ReportWindow w = window("osh1  ");
        w.print_name_for_titul = "Школа № 7";
        ASSERT_TRUE(make_report(place(), db, ctx, w, program).result);
        auto doc = report();
        const bool word = program == program_word;
        // The same languages sit in different places: sheet 7, from row 5, column 2 in the word
        // processor, and sheet 2, from row 21, column 12 in the spreadsheet.
        const int sheet = word ? 7 : 2, first = word ? 5 : 21, col = word ? 2 : 12;
        EXPECT_EQ(doc->at(word ? 6 : 1, word ? 1 : 29, word ? 1 : 24), "Школа № 7");
        EXPECT_EQ(doc->at(sheet, first, col), "Русский");
        EXPECT_EQ(doc->at(sheet, first + 2, col), "Татарский");
        for (int offset : {4, 6, 7, 10}) EXPECT_EQ(doc->at(sheet, first + offset, col), "") << offset;
        // Nothing is stored for this institution, so a write outside the language column on these
        // 22 sheets would be a figure from nowhere.
        for (int s = sheet; s < sheet + 22; ++s)
            for (auto [t, r, c] : doc->written(s)) EXPECT_EQ(c, col) << "a figure on " << s << " (" << r << ", " << c << ")";
    }
}

// An editor showing the region's total (mode "summary") prints that total,
// titled for the region, not the document of the institution chosen last.
TEST_F(Report, APrimaryEditorsRegionTotalPrintsTheSumsOfTheRegion) {
    Context unit = ctx;
    unit.current_form = "osh9  ";
    unit.current_teachunit = "001001000001";
    store_all(unit, 0, true);
    Context second = unit;
    second.current_subreg = "001002";
    second.current_teachunit = "001002000001";
    store_all(second, 5, true);
    Context elsewhere = unit;
    // A document of another region, 50 higher. Counted by mistake, it would raise the first figure
    // from 20207 to 30358.
    elsewhere.current_reg = "002";
    elsewhere.current_subreg = "002001";
    elsewhere.current_teachunit = "002001000001";
    store_all(elsewhere, 50, true);

    // The district field holds the region's own code here, so the sum has to cover the districts
    // 001001 and 001002 instead of looking for a district with that code.
    ctx.current_subreg = "001";
    ctx.current_teachunit = "001001000001";
    ReportWindow w = window("osh9  ");
    w.print_name_for_titul = "Первая область";
    w.region_total = true;
    ASSERT_TRUE(make_report(place(), db, ctx, w, program_excel).result);
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Первая область");
    // Two documents, 10101 and 10106, make 20207. The next two cells check sections that start
    // lower on a shared sheet: section 02, row 47 is at row 120 + 47 = 167 of sheet 2, and section
    // 03, row 46 at row 166 of sheet 3, while row 2 of section 03 is on sheet 4.
    EXPECT_EQ(doc->at(2, 21, 16), std::to_string(2 * 10101 + 5));
    EXPECT_EQ(doc->at(2, 167, 22), std::to_string(2 * 24707 + 5));
    EXPECT_EQ(doc->at(3, 166, 16), std::to_string(2 * 34601 + 5));
    EXPECT_EQ(doc->at(4, 22, 22), std::to_string(2 * 30207 + 5));

    // Without it, the institution's own document.
    ReportWindow own = window("osh9  ");
    ASSERT_TRUE(make_report(place(), db, ctx, own, program_excel).result);
    // The context still has the region's code as its district, yet the institution's document,
    // stored under 001001, is found.
    EXPECT_EQ(report()->at(2, 21, 16), text_of(1, 1, 1));
}

// What a primary-form editor shows in mode "summary": the region's total over
// its institutions in every district, titled for the territory, without languages.
TEST_F(Report, AnOsh5RegionTotalOverEveryDistrictHasNoLanguages) {
    // The institution does have languages, so the blank language cell checked below shows that a
    // total leaves them out, not that there were none to print.
    db.exec("INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2) "
            "VALUES ('001', '001001', '001001000005', 'Вечерняя школа', '01', '02')");
    Context unit = ctx;
    unit.current_form = "osh5  ";
    unit.current_teachunit = "001001000005";
    store_all(unit, 0, true);
    Context second = unit;
    second.current_subreg = "001002";
    second.current_teachunit = "001002000001";
    store_all(second, 50, true);
    Context elsewhere = unit;
    elsewhere.current_reg = "002";
    elsewhere.current_subreg = "002001";
    elsewhere.current_teachunit = "002001000001";
    store_all(elsewhere, 7, true);

    ctx.current_form = "osh5  ";
    ctx.current_subreg = "001";  // as the region check sets it
    ctx.current_teachunit = "001001000005";
    // The closing true asks for the region's total when the window is opened; the "osh9  " test
    // sets region_total on the open window instead.
    ReportWindow w = ReportWindow::opened_with({"Terr", "osh5  ", "Форма № Ош-5 - Учебная область ()", "",
                                                "Учебная область", 0, true});
    ASSERT_TRUE(make_report(place(), db, ctx, w, program_excel).result);
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Учебная область");
    EXPECT_EQ(doc->at(2, 21, 12), "");
    EXPECT_EQ(doc->at(2, 21, 16), std::to_string(2 * 10101 + 50));
    // Section 09, row 46, column 28 at sheet 1 + 9, row 20 + 46, column 15 + 28, so the sum is
    // checked far from the first section as well.
    EXPECT_EQ(doc->at(10, 66, 43), std::to_string(2 * 94628 + 50));
}

TEST_F(Report, FormsWithoutAPrintoutAreDeclined) {
    for (const char* form : {"road  ", "info1 ", "d3p   ", "oo1   "}) {
        SCOPED_TRACE(form);
        EXPECT_EQ(find_printout(form), nullptr);
        ReportWindow w = window(form);
        Shown shown = make_report(place(), db, ctx, w, program_excel);
        EXPECT_FALSE(shown.result);
        EXPECT_NE(shown.result.message().find("не предусмотрен"), std::string::npos) << shown.result.message();
    }
    // A declined form is turned away before any document is opened in the office.
    EXPECT_TRUE(office.documents.empty());
    for (const char* form : {"76rik ", "76rii ", "kdn1  ", "osh2s ", "osh2  ", "83rikp", "pt1svn"})
        EXPECT_NE(find_printout(form), nullptr) << form;
    // The office is missing: the window says so and nothing is made.
    office.start_result = Result::failure("soffice.bin не найден");
    ReportWindow w = window("76rik ");
    Shown shown = make_report(place(), db, ctx, w, program_excel);
    EXPECT_FALSE(shown.result);
    EXPECT_NE(shown.result.message().find("soffice.bin не найден"), std::string::npos);
    EXPECT_TRUE(office.documents.empty());
}

TEST_F(Report, SelectionsLoadTheirSums) {
    // Places 1, 2 and 3 of the district and place 1 of another district.
    for (auto [place, plus] : {std::pair{"1", 1}, {"2", 2}, {"3", 4}}) {
        Context c = ctx;
        c.current_type_of_place = place;
        // The additions 1, 2, 4 and 8 (the last for the other district) are powers of two, so a
        // sum tells exactly which documents went into it: 9 can only be 1 + 8.
        store(c, 4, plus);
    }
    Context other = ctx;
    other.current_subreg = "001002";
    store(other, 4, 8);
    struct Case {
        const char* selection;
        int plus;  // what the sum adds to the figure of one document
        int documents;
    };
    // "Place" adds places 1 and 2, "NotPlace" places 1 to 3 of the district, "Total" and
    // "district" place 1 of both districts. For "Place" the figure is 2 x 40101 + 3 = 80205.
    for (Case c : {Case{"Terr", 1, 1}, {"Place", 3, 2}, {"NotPlace", 7, 3}, {"Total", 9, 2}, {"district", 9, 2}}) {
        ReportWindow w = window("76rik ", c.selection);
        w.code_of_group = "01";
        Context cx = ctx;
        // The loader takes the section from the context, and 04 is the one stored above.
        cx.current_raz = "04";
        auto rows = load_data_for_report(db, cx, w);
        ASSERT_TRUE(rows) << c.selection;
        EXPECT_EQ(check_data(rows), 1);
        EXPECT_EQ((*rows)[0].figure(1), Figure::from_whole(c.documents * (4 * 10000 + 101)) + Figure::from_whole(c.plus))
            << c.selection;
    }
    ReportWindow none = window("76rik ", "Другое");
    // An unknown selection yields no rows at all, not an empty set; check_data answers 0 to both.
    EXPECT_FALSE(load_data_for_report(db, ctx, none));
    EXPECT_EQ(check_data(std::nullopt), 0);
    EXPECT_EQ(check_data(ReportRows{}, "01"), 0);
}

// What a job told before the user cancelled it (where the current templates
// were made instead of a shared folder, said once a run) still reaches the user.
TEST_F(Report, WhatACancelledJobToldIsStillSaid) {
    const std::string note = "Шаблоны папки /shared/templates сделаны программой по прежнему макету.";
    Shown shown = make_and_show(place(), &db, {}, report_lead, [&](ReportJob& job, ReportDocument&) {
        job.tell(note);
        // The cancel has to come before the exception: the user is then shown the message for a
        // cancelled job and not the text of the error that the stopped office raised.
        office.cancel();
        throw office::Error("the office was stopped");
    });
    EXPECT_FALSE(shown.result);
    EXPECT_EQ(shown.result.message(), office::cancelled_message);
    EXPECT_EQ(shown.note, note);
}
