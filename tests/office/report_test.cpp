// Printed reports through a real LibreOffice: the title sheet with its pictures
// and protection, the sections at their offsets, the word-processor variant and
// the whole primary-form document, each read back from the saved file.
#include <gtest/gtest.h>

#include "fixture.h"
#include "notation.h"
#include "forms/catalog.h"
#include "office/files.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/sections.h"
#include "report/title.h"
#include "support/context.h"
#include "util/text.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

// Fixed, so that the document keys and the pictures made from them are the same on any day the
// tests run.
constexpr const char* print_date = "2011-03-15";

// Works on a copy of the form's section sizes, so the catalog keeps its own. The form must be in
// the catalog, and n must not exceed its number of sections: resize would otherwise add sections
// without a real size.
std::vector<SectionSize> first_sections(const char* form, std::size_t n) {
    auto s = find_form(form)->sections;
    s.resize(n);
    return s;
}

// The figures of section n of the test documents: distinct per cell, with
// fractions and negatives.
Figure figure_of(int section, int r, int c) {
    // These three cells hold the same figures in every section: a half for the rounding, a
    // negative whole number and a figure of thirteen digits before the point.
    if (r == 1 && c == 1) return *Figure::parse("12.5");
    if (r == 1 && c == 3) return *Figure::parse("-3");
    if (r == 2 && c == 1) return *Figure::parse("1234567890123.45");
    // The section, row and column can be read from the digits: section 2, row 1, column 2 gives
    // 201021 hundredths, 2010.21. The final 1 keeps a figure from being whole, so its hundredths
    // are always put to the test.
    return Figure::from_hundredths(section * 100000 + r * 1000 + c * 10 + 1);
}

// Fills and stores sections 1 to sections.size(). The context is taken by value, so the change of
// section stays in here. The ASSERT needs a void function and leaves only this one when it fails;
// the calling test goes on.
void store_sections(const Database& db, Context ctx, const std::vector<SectionSize>& sections) {
    for (std::size_t n = 0; n < sections.size(); ++n) {
        int section = static_cast<int>(n) + 1;
        ctx.current_raz = Get_razdel_str(section);
        Grid g(sections[n].rows, sections[n].cols);
        for (int r = 1; r <= g.rows(); ++r)
            for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = figure_of(section, r, c);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, g));
    }
}

// The district most tests here print. Its name is set apart from its codes because the context is
// made from codes alone.
Context district() {
    Context c = test::context("001", "001001", "76rik ", "1", "01", "2010");
    c.current_name_of_subreg = "Первый район";
    return c;
}

// Gathers what a report needs, with the print date fixed. The job keeps the address of db, so db
// must outlive it, and the work folder must stay in place while the job is in use.
ReportJob job_of(office::Session& s, const Database& db, const Context& ctx, test::OfficeFolders& f,
                 const fs::path& work) {
    return ReportJob{s, &db, ctx, f.settings, f.templates, work, print_date};
}

}  // namespace

TEST(TitleSheet, TitlePicturesAndProtectionByProgramAndDepartment) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("zbarimg");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = district();
    const std::string key = document_key_code(ctx, print_date, true);
    // Traced through the context: the year 2010, the form code with the blank that pads it to six
    // characters, "1", region 001, district 001001, twelve zeros, and the print date without its
    // dashes.
    ASSERT_EQ(key, "201076rik 1001001001000000000000" "20110315");

    // One report to make and what its title sheet must show: the text of the title cell, and
    // whether the two pictures are there.
    struct Case {
        OfficeProgram program;
        const char* form;
        const char* department;
        std::string title;
        bool pictures;
    };
    // The first three cases differ only in program and department: with department "1" the
    // spreadsheet program leaves the pictures out, while the suite still places them. The fourth
    // shows that the title of "road" gets a prefix.
    const std::vector<Case> cases{
        {OfficeProgram::Spreadsheet, "76rik", "0", "Первый район", true},
        {OfficeProgram::Spreadsheet, "76rik", "1", "Первый район", false},
        {OfficeProgram::Suite, "76rik", "1", "Первый район", true},
        {OfficeProgram::Suite, "road", "0", std::string(title_prefix) + "Первый район", true},
    };
    // Made once for all cases. Both forms get the layout of 76rik's first section, since only the
    // title sheet is checked here.
    test::in_office([&](office::Session& s) {
        for (const char* form : {"76rik", "road"})
            test::make_report_template(s, f.templates / (std::string(form) + ".xlt"), first_sections("76rik", 1),
                                       test::summary_password);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " program " + std::to_string(static_cast<int>(c.program)) +
                     " pr_department " + c.department);
        // The cases share one database, so each must set the department itself before its report
        // is opened; otherwise the value of an earlier case would still hold.
        auto upd = db.prepare("UPDATE nameform SET pr_department = ?1 WHERE code_of_form = ?2");
        upd.bind(1, c.department).bind(2, form_code(c.form)).run();
        Context cx = ctx;
        cx.current_form = form_code(c.form);
        // The form code is part of the key, so the pictures of "road" must decode to another key
        // than those of "76rik".
        const std::string form_key = document_key_code(cx, print_date, true);
        for (const char* ext : {".xls", ".xlsx"}) {
            fs::path saved = f.tmp / (std::string("title") + ext);
            // Inside, db is the database handed to the lambda and hides the test's own.
            test::in_office(db, [&](office::Session& s, const Database& db) {
                // Declared before the job and the document, so it is destroyed after them and the
                // work folder lasts as long as they do.
                office::PrivateFolder work;
                ReportJob job = job_of(s, db, cx, f, work.path());
                // Row 29 and column 24 are the title's cell, the same one that is read back from
                // the saved file below.
                ReportDocument doc = Init_Titul_Report(job, read_report_opening(db, std::string(c.form) + ".xlt"), c.program,
                                                       "Первый район", std::string(c.form) + ".xlt", 1, 1, 29, 24, 0);
                // The format follows from the extension, so the same steps cover both the .xls and
                // the .xlsx file.
                doc.book->save(saved, office::format_of(saved));
            });
            test::in_office([&](office::Session& s) {
                auto wb = s.workbook_from(saved);
                EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of(c.title)) << ext;
                EXPECT_EQ(wb->read(1, 1, 1, 1, 1).at(1, 1), Cell::of("Титульный лист"));
                EXPECT_TRUE(wb->is_protected(1)) << ext;
                // The wrong password has to be tried first, while the sheet is still protected;
                // after the right one there would be nothing left to refuse.
                EXPECT_THROW(wb->unprotect(1, "чужой"), office::WrongPassword) << ext;
                EXPECT_NO_THROW(wb->unprotect(1, test::summary_password)) << ext;
                auto pics = wb->pictures(1);
                // Guards the use of pics[0] and pics[1] below. Both a failed ASSERT and the return
                // on the next line leave only this lambda, and the loop goes on with the next
                // extension.
                ASSERT_EQ(pics.size(), c.pictures ? 2u : 0u) << ext;
                if (!c.pictures) return;
                // Each picture decodes back to the document key.
                for (const auto& p : pics) EXPECT_EQ(test::decode_picture(p.png, f.tmp.path()), form_key) << ext;
                // The exact places are checked for the spreadsheet program alone; for the suite it
                // is enough that both pictures are there and decode.
                if (c.program != OfficeProgram::Spreadsheet) return;
                const double pt = office::hmm_per_point;
                // The cells the pictures are placed by: (32, 70) for the square code, (39, 1) for
                // the bars.
                office::Rect qr_cell = wb->cell_rect(1, 32, 70), bar_cell = wb->cell_rect(1, 39, 1);
                // The order in which the office lists the pictures is not relied on: the one as
                // wide as it is high is the QR code and the other is the bar code. Both names are
                // references into pics, which is why comparing addresses tells them apart.
                const auto& qr = pics[0].rect.width == pics[0].rect.height ? pics[0] : pics[1];
                const auto& bars = &qr == &pics[0] ? pics[1] : pics[0];
                EXPECT_NEAR(qr.rect.x, qr_cell.x, 20) << ext;
                // The QR code starts one point above the top of its cell, the bar code one point
                // below the top of its own. Sizes are given in points and multiplied by pt, with
                // 20 units allowed for rounding in the file.
                EXPECT_NEAR(qr.rect.y, qr_cell.y - pt, 20) << ext;
                EXPECT_NEAR(qr.rect.width, 66 * pt, 20) << ext;
                EXPECT_NEAR(bars.rect.x, bar_cell.x, 20) << ext;
                EXPECT_NEAR(bars.rect.y, bar_cell.y + pt, 20) << ext;
                EXPECT_NEAR(bars.rect.width, 378 * pt, 20) << ext;
                EXPECT_NEAR(bars.rect.height, 26 * pt, 20) << ext;
            });
        }
    }
}

TEST(TitleSheet, MissingTemplateAndWrongPasswordLeaveNothing) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = district();
    ctx.current_name_of_teachunit = "Школа";

    // A template the program cannot make (a form the database does not hold).
    Shown missing = Print_All_PerForms(f.place(), db, ctx, "unit", "oo1   ");
    EXPECT_FALSE(missing.result);
    // The message must give the full path of the template, so that the user can see which file was
    // looked for.
    EXPECT_NE(missing.result.message().find((f.templates / "oo1.xlt").string()), std::string::npos)
        << missing.result.message();

    // The template exists this time, but its title sheet is protected with a password the program
    // is not set up with.
    test::in_office([&](office::Session& s) {
        test::make_report_template(s, f.templates / "osh1.xlt", first_sections("osh1", 1), "другой");
    });
    Shown wrong = Print_All_PerForms(f.place(), db, ctx, "unit", "osh1  ");
    EXPECT_FALSE(wrong.result);
    // The message names the setting that holds the password, but must not show the password
    // itself.
    EXPECT_NE(wrong.result.message().find("template_password_primary"), std::string::npos) << wrong.result.message();
    EXPECT_EQ(wrong.result.message().find(test::primary_password), std::string::npos);
    // Checked after both failures: neither may leave a report behind, not even one partly filled.
    EXPECT_TRUE(f.outputs().empty());
}

TEST(SectionFilling, FiguresAtTheOffsetsLockedCellsBySpreadsheetOrSuite) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = district();
    auto sections = first_sections("76rik", 4);
    store_sections(db, ctx, sections);
    // The locked cell (1, 2) of each section keeps "X" in the spreadsheet program, and
    // in the suite on a protected sheet, which refuses it; the suite writes it otherwise.
    struct Case {
        OfficeProgram program;
        bool protect_sections, keeps_locked;
    };
    // All four pairings of program and protection. Only the suite on an unprotected sheet replaces
    // the "X" with the figure.
    for (Case c : {Case{OfficeProgram::Spreadsheet, false, true}, Case{OfficeProgram::Spreadsheet, true, true},
                   Case{OfficeProgram::Suite, false, false}, Case{OfficeProgram::Suite, true, true}}) {
        const OfficeProgram program = c.program;
        SCOPED_TRACE(std::to_string(static_cast<int>(program)) + (c.protect_sections ? " protected" : ""));
        // Made anew for each case, because the protection of the section sheets is part of the
        // template.
        test::in_office([&](office::Session& s) {
            test::make_report_template(s, f.templates / "76rik.xlt", sections, test::summary_password,
                                       c.protect_sections);
        });
        fs::path saved = f.tmp / "report.xlsx";
        test::in_office(db, [&](office::Session& s, const Database& db) {
            office::PrivateFolder work;
            ReportJob job = job_of(s, db, ctx, f, work.path());
            ReportDocument doc = Init_Titul_Report(job, read_report_opening(db, "76rik.xlt"), program, "Первый район",
                                                   "76rik.xlt", 1, 1, 29, 24, 0);
            for (std::size_t n = 0; n < sections.size(); ++n) {
                Context cx = ctx;
                // The section in the context decides which rows are loaded; without this line each
                // pass would load the same section.
                cx.current_raz = Get_razdel_str(static_cast<int>(n) + 1);
                auto rows = Load_Report_terr(db, cx, "", 0);
                ASSERT_TRUE(rows.has_value());
                // The writer is given the section's size apart from the rows, so the two must
                // agree before it is called.
                ASSERT_EQ(static_cast<int>(rows->size()), sections[n].rows);
                // The last three numbers are offsets: section n goes to sheet n + 1, and its
                // figure (r, c) to row 20 + r and column 15 + c. The first figure of section 1 is
                // therefore in cell (21, 16) of sheet 2.
                Print_report_razdel_PerForm(doc, *rows, static_cast<int>(n) + 1, sections[n].rows, sections[n].cols, 1,
                                            20, 15);
            }
            doc.book->save(saved, office::Format::Xlsx);
        });
        test::in_office([&](office::Session& s) {
            auto wb = s.workbook_from(saved);
            for (std::size_t n = 0; n < sections.size(); ++n) {
                int section = static_cast<int>(n) + 1;
                const auto& size = sections[n];
                // One row and one column more than the section: nothing is written past it.
                office::Block b = wb->read(section + 1, 21, 16, size.rows + 1, size.cols + 1);
                for (int r = 1; r <= size.rows; ++r)
                    for (int col = 1; col <= size.cols; ++col) {
                        Cell want = Cell::of(figure_of(section, r, col));
                        // Where the locked cell is kept, the figure stored for it is left out and
                        // the others stay in their places.
                        if (r == 1 && col == 2 && c.keeps_locked) want = Cell::of("X");
                        ASSERT_EQ(b.at(r, col), want) << "section " << section << " (" << r << ", " << col << ")";
                    }
                for (int col = 1; col <= size.cols + 1; ++col) EXPECT_EQ(b.at(size.rows + 1, col), Cell::empty());
                for (int r = 1; r <= size.rows + 1; ++r) EXPECT_EQ(b.at(r, size.cols + 1), Cell::empty());
                // The cell diagonally before the first figure; an offset too small by one would
                // fill it.
                EXPECT_EQ(wb->read(section + 1, 20, 15, 1, 1).at(1, 1), Cell::empty());
                // Writing the figures must leave each sheet protected or open, just as the
                // template had it.
                EXPECT_EQ(wb->is_protected(section + 1), c.protect_sections);
            }
        });
    }
}

TEST(SectionFilling, WordProcessorTablesAtTheirOffsets) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = district();
    auto sections = first_sections("76rik", 2);
    store_sections(db, ctx, sections);
    test::in_office([&](office::Session& s) { test::make_text_template(s, f.templates / "76rik.dot", 2, 40, 16); });
    test::in_office(db, [&](office::Session& s, const Database& db) {
        office::PrivateFolder work;
        ReportJob job = job_of(s, db, ctx, f, work.path());
        // For the word processor a place is a table, row and column: the title goes to table 6,
        // cell (1, 1).
        ReportDocument doc = Init_Titul_Report(job, read_report_opening(db, "76rik.dot"), OfficeProgram::WordProcessor,
                                               "Первый район", "76rik.dot", 1, 6, 1, 1, 0);
        EXPECT_EQ(doc.text->read_cell(6, 1, 1), "Первый район");
        for (int n = 1; n <= 2; ++n) {
            Context cx = ctx;
            cx.current_raz = Get_razdel_str(n);
            auto rows = Load_Report_terr(db, cx, "", 0);
            // The offsets 6, 4 and 5 put section n in table 6 + n and its figure (r, c) in row 4 +
            // r and column 5 + c, so section 1 starts in table 7 at cell (5, 6).
            Print_report_razdel_PerForm(doc, *rows, n, sections[static_cast<std::size_t>(n - 1)].rows,
                                        sections[static_cast<std::size_t>(n - 1)].cols, 6, 4, 5);
        }
        // The figures as the office writes numbers: those with hundredths in its notation.
        const test::Notation notation = test::office_notation();
        // The decimal sign depends on the locale of the office, so the expected text is built from
        // its notation instead of being spelled out.
        auto written = [&](const char* figure) { return test::written(*Figure::parse(figure), notation); };
        EXPECT_EQ(doc.text->read_cell(7, 5, 6), written("12.5"));
        // A whole figure is written without decimals, so its text is the same in any locale.
        EXPECT_EQ(doc.text->read_cell(7, 5, 8), "-3");
        EXPECT_EQ(doc.text->read_cell(7, 6, 6), written("1234567890123.45"));
        // Section 2, row 1, column 2 is 2010.21: table 6 + 2, row 4 + 1, column 5 + 2.
        EXPECT_EQ(doc.text->read_cell(8, 5, 7), test::written(figure_of(2, 1, 2), notation));
        // The row above the first figure, and on the next line the table before the first
        // section's, must stay as they were.
        EXPECT_EQ(doc.text->read_cell(7, 4, 6), "");
        EXPECT_EQ(doc.text->read_cell(6, 5, 6), "");

        // The writer that opens its own document: the first table, from column 3
        // the row's figures, as whole numbers (halves away from zero).
        Context cx = ctx;
        auto rows = Load_Report_terr(db, cx, "", 0);
        // Asks for two rows of three figures with a row offset of 1, so figure (r, c) goes to row
        // r + 1 and column c + 2 of table 1.
        ReportDocument own = Print_report_razdel(job, "76rik.dot", *rows, 2, 3, 1, 0);
        // Cells (1, 2), (2, 2) and (2, 3) of section 1 hold 1010.21, 1020.21 and 1020.31. The last
        // two differ only in their hundredths and so both come out as 1020.
        const char* const whole[2][3] = {{"13", "1010", "-3"}, {"1234567890123", "1020", "1020"}};  // 12.5 -> 13
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(own.text->read_cell(1, r + 2, c + 3), whole[r][c]) << r << "," << c;
        // The column before the figures and the row after them stay empty, which shows that the
        // size asked for is kept to.
        EXPECT_EQ(own.text->read_cell(1, 2, 2), "");
        EXPECT_EQ(own.text->read_cell(1, 4, 3), "");
    });
}

TEST(SectionFilling, WholePrimaryDocumentWithLanguages) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Replaces rows that may already be there, so the names of 02 and 03 are certain to be these.
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('02', 'Татарский'), "
            "('03', 'Башкирский')");
    // The school has three languages; the five slots with code 47 must come out empty.
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2, "
            "pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8) VALUES ('001', '001001', "
            "'001001000007', 'Школа № 7', '01', '02', '03', '47', '47', '47', '47', '47')");
    Context ctx = test::context("001", "001001", "osh1  ", "1", "01", "2010");
    ctx.current_teachunit = "001001000007";
    ctx.current_name_of_teachunit = "Школа № 7";
    auto sections = find_form("osh1")->sections;
    // Only two cells of the first section are filled. The figures of this form are stored for the
    // school, by Store_Performs_section, not for a district as in the tests above.
    Grid g(sections[0].rows, sections[0].cols);
    g.at(1, 1) = *Figure::parse("12.5");
    g.at(2, 3) = *Figure::parse("7");
    ASSERT_TRUE(Store_Performs_section(db, ctx, g));
    // The template needs a sheet for every section of the form, because the whole document is
    // printed in one call.
    test::in_office([&](office::Session& s) {
        test::make_report_template(s, f.templates / "osh1.xlt", sections, test::primary_password);
    });

    Shown shown = Print_All_PerForms(f.place(), db, ctx, "unit", "osh1  ");
    ASSERT_TRUE(shown.result) << shown.result.message();
    // The run may leave the finished report and nothing else among the outputs.
    ASSERT_EQ(f.outputs().size(), 1u);
    EXPECT_EQ(shown.file.extension(), ".xls");
    // Named by form, institution and year.
    EXPECT_EQ(shown.file.filename(), name_of_form(db, "osh1  ") + " - Школа № 7 - 2010.xls");
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(shown.file);
        EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Школа № 7"));
        EXPECT_EQ(wb->pictures(1).size(), 2u);
        office::Block figures = wb->read(2, 21, 16, 2, 3);
        EXPECT_EQ(figures.at(1, 1), Cell::of(*Figure::parse("12.5")));
        // The locked cell keeps the template's "X" here as well.
        EXPECT_EQ(figures.at(1, 2), Cell::of("X"));
        EXPECT_EQ(figures.at(2, 3), Cell::of(Figure::from_whole(7)));
        // Languages: column 12 of sheet 2, rows 21, 23, 25, then 27 … 31.
        std::vector<std::pair<int, std::string>> langs{{21, "Русский"}, {23, "Татарский"}, {25, "Башкирский"},
                                                       {27, ""},        {31, ""}};
        // Rows 27 and 31 are the first and last of the slots with code 47.
        for (auto& [row, name] : langs)
            EXPECT_EQ(wb->read(2, row, 12, 1, 1).at(1, 1), name.empty() ? Cell::empty() : Cell::of(name)) << row;
    });
}

TEST(SectionFilling, LanguageSlotsLeaveRepeatsAndNoneEmpty) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('A', 'Аварский'), "
            "('B', 'Бурятский'), ('C', 'Чувашский'), ('D', 'Даргинский')");
    // The codes a school stores and the names expected in the same slots, so codes and names must
    // be equally long.
    struct Case {
        const char* form;
        std::vector<const char*> codes;
        OfficeProgram program;
        std::vector<const char*> names;  // per slot
    };
    // A repeated language leaves its own slot empty, and the later ones do not move up: A, A, B
    // gives a name in slots 1 and 3. In the second case the suite also leaves out the C of slot 5,
    // while the word processor in the fourth writes it there.
    const std::vector<Case> cases{
        {"osh1", {"A", "A", "A", "47", "47", "47", "47", "47"}, OfficeProgram::Suite,
         {"Аварский", "", "", "", "", "", "", ""}},
        {"osh1", {"A", "B", "A", "47", "C", "47", "47", "47"}, OfficeProgram::Suite,
         {"Аварский", "Бурятский", "", "", "", "", "", ""}},
        {"osh1", {"A", "B", "C", "D", "47", "47", "47", "47"}, OfficeProgram::Spreadsheet,
         {"Аварский", "Бурятский", "Чувашский", "Даргинский", "", "", "", ""}},
        {"osh1", {"A", "A", "B", "47", "C", "47", "47", "47"}, OfficeProgram::WordProcessor,
         {"Аварский", "", "Бурятский", "", "Чувашский", "", "", ""}},
        {"osh5", {"A", "A"}, OfficeProgram::Suite, {"Аварский", ""}},
    };
    test::in_office([&](office::Session& s) { test::make_text_template(s, f.tmp / "langs.dot", 1, 16, 3); });
    int unit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(unit);
        Context ctx = test::context();
        // Each case gets a school of its own, so the osh1 cases do not read one another's rows.
        // The counter adds a single digit, which keeps the number at twelve characters for up to
        // nine cases.
        ctx.current_teachunit = "00100100000" + std::to_string(++unit);
        std::string table = std::string("unit_") + c.form;
        // The table of osh5 is given two language columns and that of osh1 eight, so the other six
        // are named only when the case has more than two codes.
        std::string sql = "INSERT INTO " + table + " (num_of_region, num_of_subreg, num_of_unit, pr_lang, pr_lang_2" +
                          (c.codes.size() > 2 ? ", pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8"
                                              : "") +
                          ") VALUES ('001', '001001', ?1";
        // Placeholder ?1 is the school and ?2 onwards are the codes. There must be as many as the
        // language columns named above, or the statement cannot be prepared.
        for (std::size_t i = 0; i < c.codes.size(); ++i) sql += ", ?" + std::to_string(i + 2);
        auto ins = db.prepare(sql + ")");
        ins.bind(1, ctx.current_teachunit);
        for (std::size_t i = 0; i < c.codes.size(); ++i) ins.bind(static_cast<int>(i) + 2, c.codes[i]);
        ins.run();
        // Read with the document, as a report reads them, then written.
        const std::optional<LanguageNames> names = read_language_names(db, ctx, c.form, c.program);
        // Stops the test before the names are dereferenced below.
        ASSERT_TRUE(names);
        test::in_office([&](office::Session& s) {
            // Built by hand, without a title sheet or a job: the program and either a text or a
            // workbook are all that is set here.
            ReportDocument doc;
            doc.program = c.program;
            if (c.program == OfficeProgram::WordProcessor) {
                doc.text = s.document_from(f.tmp / "langs.dot");
            } else {
                doc.book = s.new_workbook();
                // The names go to sheet 2, so the new workbook needs a second one.
                doc.book->set_sheet_count(2);
                // Cells of a new workbook are locked by default, and the spreadsheet program
                // leaves locked cells as they are. The unlocked area reaches row 40 and column 20,
                // well past the last slot in row 31, column 12.
                doc.book->set_locked(2, 1, 1, 40, 20, false);
            }
            // The callers' offsets: sheet 2 from row 21, column 12; table 7 from row 5, column 2.
            const bool word = c.program == OfficeProgram::WordProcessor;
            const int shift_of_str = word ? 4 : 20, col = word ? 2 : 12;
            // Section 1 plus the offset gives table 7 for the word processor and sheet 2 for the
            // others.
            Print_language(doc, *names, 1, word ? 6 : 1, shift_of_str, col);
            for (std::size_t j = 1; j <= c.names.size(); ++j) {
                // With eight languages the first three slots stand on every other row, offsets 1,
                // 3 and 5, and slots 4 to 8 follow closely at 7 to 11. With two languages the
                // offsets are 1 and 2. On the sheet, slot 4 is thus in row 20 + 7 = 27.
                int offset = j >= 4 ? static_cast<int>(j) + 3 : (c.codes.size() > 2 ? 2 * static_cast<int>(j) - 1
                                                                                     : static_cast<int>(j));
                // Only the word-processor case has a text document; for the others the cell's text
                // is taken, which must be "" for an empty slot.
                std::string got = doc.text ? doc.text->read_cell(7, offset + shift_of_str, col) : [&] {
                    Cell cell = doc.book->read(2, offset + shift_of_str, col, 1, 1).at(1, 1);
                    return cell.text;
                }();
                EXPECT_EQ(got, c.names[j - 1]) << "slot " << j;
            }
        });
    }
}
