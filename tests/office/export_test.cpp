// Exports into workbooks through a real LibreOffice: the query result, the
// check protocol and the lists from the system's own templates, and the section
// export into a workbook chosen by the user, with each way it can fail.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "fixture.h"
#include "notation.h"
#include "pdf.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/exports.h"
#include "report/query.h"
#include "support/context.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

// Dereferences the parse result unchecked, so s must be a literal that parses.
Figure F(const char* s) { return *Figure::parse(s); }

// Opens the saved file in an office job of its own, so the cells come from what was saved. The
// returned block counts from 1 at (row, col): read from row 5, sheet row 9 is at(5, ...). A failed
// job is recorded by in_office, and b comes back as an unfilled block.
office::Block read_back(const fs::path& file, int sheet, int row, int col, int rows, int cols) {
    office::Block b;
    test::in_office([&](office::Session& s) { b = s.workbook_from(file)->read(sheet, row, col, rows, cols); });
    return b;
}

}  // namespace

TEST(Export, QueryResultProtocolAndListsFromTheSystemTemplates) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Only district 001001 gets a figure, so the second district has none to show further down.
    ASSERT_TRUE(Insert_Allforms_local(db, {"2010", "001", "001001", "76rik ", "1", "01"}, {"0001", {F("1234.5")}}));
    std::vector<ValueRow> values;
    ASSERT_TRUE(run_query_for_val(db, "0", "2010", "76rik ", "1", "01", "0001", "col_03", F("0"),
                                  Figure::from_whole(99999999999999), "num_of_subreg", "001", values));
    ItemList list = run_query_for_list(db, "001");
    std::vector<TotalRow> total;
    // The FULL join keeps list items without a value, which is why "Второй район" still gets a
    // row.
    ASSERT_TRUE(run_query_join(list, values, "Val_01", "num_of_item", "FULL", total));

    // The query window's export.
    Shown result = get_report_for_value(f.place(), "result.xlt", total_table(list.layout, total), 2, 1,
                                        "Форма № 76-рик Раздел 1.1 Строка 1 Графа 3");
    ASSERT_TRUE(result.result) << result.result.message();
    // The templates folder starts empty, so the file's presence shows that the export put it
    // there.
    EXPECT_TRUE(fs::exists(f.templates / "result.xlt"));
    // One row and one column more than the export fills are read, to show that nothing is written
    // past the table.
    office::Block b = read_back(result.file, 1, 1, 1, 5, 3);
    EXPECT_EQ(b.at(1, 2), Cell::of("Форма № 76-рик Раздел 1.1 Строка 1 Графа 3"));
    EXPECT_EQ(b.at(2, 1), Cell::of("Первый район"));
    EXPECT_EQ(b.at(2, 2), Cell::of(F("1234.5")));
    EXPECT_EQ(b.at(3, 1), Cell::of("Второй район"));
    // A district without a figure leaves an empty cell, not a zero.
    EXPECT_EQ(b.at(3, 2), Cell::empty());
    EXPECT_EQ(b.at(4, 1), Cell::of("Город Областной"));
    EXPECT_EQ(b.at(5, 1), Cell::empty());
    EXPECT_EQ(b.at(2, 3), Cell::empty());
    // Printed, the figure has its two decimals in the office's notation ("1234,50" in Russian).
    const fs::path pdf = f.tmp / "result.pdf";
    test::in_office([&](office::Session& s) { s.workbook_from(result.file)->save(pdf, office::Format::Pdf); });
    const std::vector<std::string> pages = test::pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // The space or line end required on both sides keeps the match from succeeding inside a longer
    // number, and a digit group separator after the 1 would also fail it.
    EXPECT_TRUE(std::regex_search(pages[0], std::regex("(^|\\s)1234" + test::office_notation().decimal + "50(\\s|$)")))
        << pages[0];

    // The command bar's "Экспорт".
    Shown protocol = export_protocol(f.place(), {{"Строка 1 = сумма строк 2-4", "10=9+0+0=9"},
                                                 {"  По всем формулам коррекции ", " Ошибок нет "}});
    ASSERT_TRUE(protocol.result) << protocol.result.message();
    b = read_back(protocol.file, 1, 1, 1, 4, 2);
    EXPECT_EQ(b.at(1, 2), Cell::of("Результат проверки"));
    EXPECT_EQ(b.at(2, 1), Cell::of("Строка 1 = сумма строк 2-4"));
    EXPECT_EQ(b.at(2, 2), Cell::of("10=9+0+0=9"));
    // The protocol's texts were passed with spaces at both ends and arrive trimmed.
    EXPECT_EQ(b.at(3, 1), Cell::of("По всем формулам коррекции"));
    EXPECT_EQ(b.at(3, 2), Cell::of("Ошибок нет"));
    EXPECT_EQ(b.at(4, 1), Cell::empty());

    // The menu's lists of districts and of schools.
    struct Case {
        const char* name;
        int fields;
    };
    // The same checks run for a list of two fields and one of four; c.fields also places the
    // checks of the last column and of the empty one after it.
    for (Case c : {Case{"osh2_pril1.xlt", 2}, Case{"osh2_pril2.xlt", 4}}) {
        SCOPED_TRACE(c.name);
        ExportTable t;
        for (int n = 1; n <= 2; ++n) {
            // The name carries outer spaces on purpose: the cells read back must be trimmed, as
            // must the region's name in the title.
            std::vector<Cell> row{Cell::of(Figure::from_whole(n)), Cell::of(" Школа " + std::to_string(n) + " ")};
            if (c.fields == 4) row.insert(row.end(), {Cell::of("Первый район"), Cell::of("1234567")});
            t.push_back(row);
        }
        Shown shown = get_report_for_list(f.place(), c.name, t, 0, c.fields, 9, 0, 5, 1, " Учебная область ", c.name);
        ASSERT_TRUE(shown.result) << shown.result.message();
        // Block row 1 is sheet row 5, the title, so the first item, in block row 6, stands in
        // sheet row 10, right under the heading.
        b = read_back(shown.file, 1, 5, 1, 8, 5);
        EXPECT_EQ(b.at(1, 1), Cell::of("Учебная область"));
        EXPECT_EQ(b.at(5, 1), Cell::of("№ п/п"));  // row 9: the template's heading
        EXPECT_EQ(b.at(6, 1), Cell::of(Figure::from_whole(1)));
        EXPECT_EQ(b.at(6, 2), Cell::of("Школа 1"));
        EXPECT_EQ(b.at(7, 2), Cell::of("Школа 2"));
        // With four fields the last one is the digits "1234567", expected back as text and not as
        // a figure; with two fields the last column is the name itself.
        EXPECT_EQ(b.at(7, c.fields), c.fields == 4 ? Cell::of("1234567") : Cell::of("Школа 2"));
        EXPECT_EQ(b.at(8, 1), Cell::empty());
        EXPECT_EQ(b.at(6, c.fields + 1), Cell::empty());
    }
    // The query result, the protocol and the two lists; the PDF went to the temporary folder,
    // outside the output folder.
    EXPECT_EQ(f.outputs().size(), 4u);
}

// Does not require an office, since the one it uses points at a program path that is never
// created.
TEST(Export, WithoutTheOfficeNothingIsMadeAndTheMessageNamesIt) {
    test::OfficeFolders f;
    office::OfficeOptions options;
    options.program = f.tmp / "no-office" / "soffice.bin";
    office::UnoOffice none(options);
    OfficePlace place{none, f.settings, f.templates};
    Shown shown = export_protocol(place, {{"a", "b"}});
    EXPECT_FALSE(shown.result);
    // rfind from position 0 finds the text only at the very start, so the message must begin with
    // the lead for a missing office.
    EXPECT_EQ(shown.result.message().rfind(export_lead.missing, 0), 0u) << shown.result.message();
    EXPECT_NE(shown.result.message().find(options.program.string()), std::string::npos);
    EXPECT_TRUE(f.outputs().empty());
    EXPECT_FALSE(fs::exists(f.templates / "result.xlt"));
}

TEST(SectionExport, RegionTotalIntoTheChosenWorkbookAndEachFailure) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Section 2 of 76-РИК (33 x 6) stored by two districts; its region total goes to sheet 2.
    Context ctx = test::context("001", "001001", "76rik ", "1", "02", "2010");
    // The loop leaves ctx at district 001002, yet the export below must still give the sum of both
    // districts.
    for (auto [subreg, add] : {std::pair{"001001", 0}, std::pair{"001002", 1000}}) {
        ctx.current_subreg = subreg;
        Grid g(33, 6);
        for (int r = 1; r <= 33; ++r)
            for (int c = 1; c <= 6; ++c) g.at(r, c) = Figure::from_hundredths(r * 100 + c * 10 + 5 + add);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, g));
    }
    // The two districts' figures added: for r = 1, c = 1 they are 1.15 and 11.15, and 2 * 115 +
    // 1000 = 1230 hundredths gives 12.30.
    auto total = [](int r, int c) { return Figure::from_hundredths(2 * (r * 100 + c * 10 + 5) + 1000); };
    // The user's workbook: three protected sheets, section area unlocked but
    // for (4, 4), which holds "X". The 1-НД workbook is not protected and, as
    // every workbook unless it says otherwise, marks all its cells locked.
    fs::path chosen = f.tmp / "ЖРН форма.xlsx";
    fs::path nd1 = f.tmp / "nd1.xls";
    test::in_office([&](office::Session& s) {
        for (const fs::path& file : {chosen, nd1}) {
            auto wb = s.new_workbook();
            wb->set_sheet_count(3);
            const bool protect = file == chosen;
            for (int sheet = 1; sheet <= 3 && protect; ++sheet) {
                // Unlocks rows 4 to 43 and columns 3 to 8, more rows than the section's 33 need.
                // The single cell must be locked again after this, or the range would unlock it
                // too.
                wb->set_locked(sheet, 4, 3, 40, 6, false);
                wb->set_locked(sheet, 4, 4, 1, 1, true);
                office::Block x(1, 1);
                x.at(1, 1) = Cell::of("X");
                wb->write(sheet, 4, 4, x);
                wb->protect(sheet, "");
            }
            if (!protect) {
                EXPECT_TRUE(wb->is_locked(1, 5, 3));
            }
            wb->save(file, office::format_of(file));
        }
    });
    auto chosen_bytes = [&] {
        std::ifstream in(chosen, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Taken before the export, to show afterwards that the user's own workbook is unchanged byte
    // for byte.
    const std::string before = chosen_bytes();

    SectionExportOutcome done = section_export_workbook(f.place(), db, ctx, chosen);
    ASSERT_EQ(done.kind, SectionExport::Done) << done.result.message();
    EXPECT_EQ(done.file.extension(), ".xlsx");
    EXPECT_EQ(done.file.parent_path(), f.out);
    // The user is told where the workbook is; the section is named as the
    // form prints it, in the file's name too (76-РИК's section 02 is 1.2).
    EXPECT_EQ(done.note, "Итог региона по разделу 1.2 выгружен в файл " + done.file.string() + ".");
    EXPECT_NE(done.file.filename().string().find(" - раздел 1.2 - "), std::string::npos) << done.file;
    // Read from (3, 2), one row and one column before the section's area and one of each after it,
    // so figure (r, c) is at(r + 1, c + 1) and stands in sheet cell (r + 3, c + 2).
    office::Block b = read_back(done.file, 2, 3, 2, 35, 8);
    EXPECT_EQ(b.at(1, 2), Cell::empty());  // row 3
    for (int r = 1; r <= 33; ++r)
        for (int c = 1; c <= 6; ++c) {
            // Figure (1, 2) falls on sheet cell (4, 4), which is locked on a protected sheet, so
            // its "X" stays and the total is not written there.
            Cell want = r == 1 && c == 2 ? Cell::of("X") : Cell::of(total(r, c));
            // Asserts rather than expects, so the first wrong cell ends the test instead of up to
            // 198 reports.
            ASSERT_EQ(b.at(r + 1, c + 1), want) << r << ", " << c;
        }
    EXPECT_EQ(b.at(35, 2), Cell::empty());
    EXPECT_EQ(b.at(2, 8), Cell::empty());
    // The first cell of the area on sheet 1 stays empty: the section goes to its own sheet alone.
    EXPECT_EQ(read_back(done.file, 1, 4, 3, 1, 1).at(1, 1), Cell::empty());
    EXPECT_EQ(chosen_bytes(), before);

    // Form 1-НД: from row 5.
    Context nd = test::context("001", "001001", "nd1   ", "1", "01", "2010");
    // Only (1, 1) is set; the other cells keep the grid's zero and are exported as 0, not left
    // empty.
    Grid g(2, 2);
    g.at(1, 1) = F("3.25");
    ASSERT_TRUE(Store_Allforms_section(db, nd, g));
    SectionExportOutcome nd_done = section_export_workbook(f.place(), db, nd, nd1);
    ASSERT_EQ(nd_done.kind, SectionExport::Done) << nd_done.result.message();
    // Read from row 4, so block row 1 is the untouched row above the figures and block row 2 is
    // sheet row 5.
    b = read_back(nd_done.file, 1, 4, 3, 3, 2);
    EXPECT_EQ(b.at(1, 1), Cell::empty());
    EXPECT_EQ(b.at(2, 1), Cell::of(F("3.25")));  // locked, on a sheet not protected: written
    EXPECT_EQ(b.at(2, 2), Cell::of(F("0")));
    EXPECT_EQ(b.at(3, 1), Cell::of(F("0")));

    // Each failure with its own message, nothing saved.
    const std::size_t saved = f.outputs().size();
    fs::path text = f.tmp / "notes.xlsx";
    // Has a workbook's extension but plain text inside. The temporary stream closes at the end of
    // this statement, so the file is complete before the export opens it.
    std::ofstream(text) << "not a workbook";
    Context empty = ctx;
    // Neither district has stored section 03, so the export finds no rows to total.
    empty.current_raz = "03";
    Context missing_sheet = ctx;
    missing_sheet.current_raz = "04";
    // Section 04 needs stored rows to get past the check for no rows; it then fails because the
    // chosen workbook has only three sheets.
    ASSERT_TRUE(Store_Allforms_section(db, missing_sheet, Grid(4, 3)));
    office::OfficeOptions bogus;
    bogus.program = f.tmp / "no-office" / "soffice.bin";
    office::UnoOffice none(bogus);
    OfficePlace no_office{none, f.settings, f.templates};
    struct Case {
        OfficePlace place;
        // Held by reference, so the contexts must outlive the cases; they are locals of the test
        // declared before them.
        const Context& ctx;
        fs::path file;
        SectionExport kind;
        std::string says;
    };
    // Each case breaks one thing and leaves the rest usable, so the outcome's kind can be put down
    // to that one cause.
    const std::vector<Case> cases{
        {f.place(), ctx, {}, SectionExport::NoFile, "Файлов с данными не обнаруженно!"},
        {f.place(), ctx, text, SectionExport::NotWorkbook, "не является рабочей книгой"},
        {f.place(), ctx, f.tmp / "absent.xlsx", SectionExport::NotWorkbook, "absent.xlsx"},
        {f.place(), empty, chosen, SectionExport::NoRows, "нет сохраненных строк раздела 1.3."},
        {no_office, ctx, chosen, SectionExport::NoOffice, bogus.program.string()},
        {f.place(), missing_sheet, chosen, SectionExport::Failed, "нет листа 4"},
    };
    std::vector<std::string> messages;
    for (const Case& c : cases) {
        SectionExportOutcome out = section_export_workbook(c.place, db, c.ctx, c.file);
        EXPECT_EQ(out.kind, c.kind) << c.says << ": " << out.result.message();
        EXPECT_FALSE(out.result);
        EXPECT_NE(out.result.message().find(c.says), std::string::npos) << out.result.message();
        messages.push_back(out.result.message());
    }
    EXPECT_EQ(f.outputs().size(), saved);
    // The set drops repeats, so equal sizes mean that no two failures share a message.
    EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()).size(), messages.size());
}
