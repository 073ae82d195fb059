// The report output window's printouts through a real LibreOffice into the
// templates the program makes: a summary form and a primary form filled, saved
// and read back; the key pictures decoded from the printed title page; the Д-9
// group printout and a zone report in the word processor.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "fixture.h"
#include "notation.h"
#include "pdf.h"
#include "forms/catalog.h"
#include "office/files.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/group.h"
#include "report/sections.h"
#include "report/report_run.h"
#include "report/title.h"
#include "report/zone.h"
#include "support/context.h"
#include "util/text.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

using test::store_document;
Figure figure_of(int n, int r, int c) { return test::document_figure(n, r, c); }

// What zbarimg reads from the first page of a PDF printed at 300 dpi, one symbol a line.
std::vector<std::string> decode_printed_page(const fs::path& pdf, const fs::path& folder) {
    const fs::path png = folder / "page";
    std::string cmd = "pdftoppm -r 300 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png.string() +
                      "' 2>/dev/null && zbarimg --raw -q '" + png.string() + ".png' 2>/dev/null";
    std::vector<std::string> found;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string line = buf;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (!line.empty()) found.push_back(line);
        }
        ::pclose(p);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

TEST(Printouts, SummaryReportFilledSavedAndReadBack) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("zbarimg");
    REQUIRE_PROGRAM("pdftoppm");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    store_document(db, ctx, false);
    for (int program : {program_calc, program_excel}) {
        SCOPED_TRACE(program);
        Context cx = ctx;
        ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "Отчет", "", "Первый район", 0});
        Shown shown = make_report(f.place(), db, cx, w, program);
        ASSERT_TRUE(shown.result) << shown.result.message();
        EXPECT_EQ(shown.file.extension(), ".xls");
        const std::string key = document_key_code(cx, today_iso(), true);
        const fs::path pdf = f.tmp / "title.pdf";
        test::in_office([&](office::Session& s) {
            auto wb = s.workbook_from(shown.file);
            EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Первый район"));
            EXPECT_EQ(wb->read(1, 27, 24, 1, 1).at(1, 1), Cell::of("2010"));
            EXPECT_EQ(wb->sheet_name(2), "Раздел 1.1");
            // Figures at the offsets, exact.
            EXPECT_EQ(wb->read(2, 21, 16, 1, 1).at(1, 1), Cell::of(figure_of(1, 1, 1)));
            EXPECT_EQ(wb->read(2, 40, 24, 1, 1).at(1, 1), Cell::of(figure_of(1, 20, 9)));
            EXPECT_EQ(wb->read(18, 28, 18, 1, 1).at(1, 1), Cell::of(figure_of(17, 8, 3)));
            office::Block s06 = wb->read(7, 39, 16, 13, 6);
            EXPECT_EQ(s06.at(1, 1), Cell::of(figure_of(6, 19, 1)));
            EXPECT_EQ(s06.at(1, 2), Cell::of("X"));
            EXPECT_EQ(s06.at(2, 1), Cell::empty());
            for (int c = 1; c <= 6; ++c) EXPECT_EQ(s06.at(13, c), Cell::of(figure_of(6, 20, c))) << c;
            // The pictures at the printed form's sizes (the workbook keeps anchors to
            // about a millimetre), each decoding to the key.
            auto pics = wb->pictures(1);
            ASSERT_EQ(pics.size(), 2u);
            const double pt = office::hmm_per_point;
            for (const auto& p : pics) {
                EXPECT_EQ(test::decode_picture(p.png, f.tmp.path()), key);
                const bool qr = p.rect.width < 200 * pt;
                EXPECT_NEAR(p.rect.width, (qr ? 66 : 378) * pt, 100);
                EXPECT_NEAR(p.rect.height, (qr ? 66 : 26) * pt, 100);
            }
            wb->save(pdf, office::Format::Pdf);
        });
        // Printed, the title page carries both symbols, readable.
        EXPECT_EQ(decode_printed_page(pdf, f.tmp.path()), (std::vector<std::string>{key, key}));
    }
}

TEST(Printouts, PrimaryReportFilledSavedAndReadBack) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('02', 'Татарский')");
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2, "
            "pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8) VALUES ('001', '001001', "
            "'001001000007', 'Школа № 7', '01', '02', '47', '47', '47', '47', '47', '47')");
    Context ctx = test::context("001", "001001", "osh1  ", "1", "01", "2010");
    ctx.current_teachunit = "001001000007";
    store_document(db, ctx, true);
    ReportWindow w = ReportWindow::opened_with({"Terr", "osh1  ", "Форма № Ош-1", "", "Школа № 7", 0});
    Shown shown = make_report(f.place(), db, ctx, w, program_calc);
    ASSERT_TRUE(shown.result) << shown.result.message();
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(shown.file);
        EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Школа № 7"));
        EXPECT_EQ(wb->pictures(1).size(), 2u);
        EXPECT_EQ(wb->read(2, 21, 12, 1, 1).at(1, 1), Cell::of("Русский"));
        EXPECT_EQ(wb->read(2, 23, 12, 1, 1).at(1, 1), Cell::of("Татарский"));
        EXPECT_EQ(wb->read(2, 21, 16, 1, 1).at(1, 1), Cell::of(figure_of(1, 1, 1)));
        EXPECT_EQ(wb->read(5, 51, 36, 1, 1).at(1, 1), Cell::of(figure_of(4, 31, 21)));
        EXPECT_EQ(wb->read(23, 26, 18, 1, 1).at(1, 1), Cell::of(figure_of(22, 6, 3)));
    });
}

// A region report of 83-РИК through the office, and another connection that
// stores a section of one of its districts while the office works: the store
// is done within a second, and the report is the region's total as it was
// before the store, every section.
TEST(Printouts, AStoreDuringARegionReportIsDoneAtOnceAndNotInTheReport) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "83rik ", "1", "01", "2010");
    const std::vector<std::string> districts{"001001", "001002", "001003"};
    for (const std::string& d : districts) {
        Context c = ctx;
        c.current_subreg = d;
        store_document(db, c, false);
    }
    const int sections = Get_count_of_razdel(db, ctx.current_form);
    ASSERT_GT(sections, 2);

    // Told on this thread while the job runs: in the first office call it sees,
    // section 01 of the first district is stored anew through this thread's connection.
    struct StoreDuringACall final : office::Waiter {
        const Database& db;
        Context at;
        bool stored = false;
        Result result;
        std::chrono::steady_clock::duration took{};
        StoreDuringACall(const Database& db, Context at) : db(db), at(std::move(at)) {}
        void waiting(const office::Activity& a) override {
            if (stored || a.call <= std::chrono::milliseconds(0)) return;
            stored = true;
            Grid g(Get_count_of_str_on_razdel(db, at.current_form, at.current_raz),
                   Get_count_of_col_on_razdel(db, at.current_form, at.current_raz));
            for (int r = 1; r <= g.rows(); ++r)
                for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = figure_of(1, r, c) + Figure::from_whole(5);
            const auto began = std::chrono::steady_clock::now();
            result = Store_Allforms_section(db, at, g);
            took = std::chrono::steady_clock::now() - began;
        }
        void done() override {}
    } store(db, ctx);
    test::shared_office()->set_waiter(&store);
    ReportWindow w = ReportWindow::opened_with({"Total", "83rik ", "Форма № 83-рик", "", "Первый регион", 0});
    Shown shown = make_report(f.place(), db, ctx, w, program_excel);
    test::shared_office()->set_waiter(nullptr);
    ASSERT_TRUE(shown.result) << shown.result.message();
    ASSERT_TRUE(store.stored);
    ASSERT_TRUE(store.result) << store.result.message();
    EXPECT_LT(store.took, std::chrono::seconds(1));
    const auto count = static_cast<std::int64_t>(districts.size());
    auto total = [&](int n, int r, int c) { return Cell::of(figure_of(n, r, c) * count); };
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(shown.file);
        EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Первый регион"));
        for (int n = 1; n <= sections; ++n) EXPECT_EQ(wb->read(n + 1, 21, 16, 1, 1).at(1, 1), total(n, 1, 1)) << n;
        EXPECT_EQ(wb->read(2, 22, 17, 1, 1).at(1, 1), total(1, 2, 2));
    });
}

TEST(Printouts, D9GroupPrintoutAndZoneReportInTheWordProcessor) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Database prev = open_tesk(f.tmp / "prev_data");
    Context ctx = test::context("001", "001001", "d9    ", "1", "01", "2010");
    store_document(db, ctx, false);
    Shown d9 = otchet_d9(f.place(), db, ctx, "Центральный федеральный округ", "01");
    ASSERT_TRUE(d9.result) << d9.result.message();
    EXPECT_EQ(d9.file.extension(), ".doc");
    const fs::path pdf = f.tmp / "d9.pdf";
    test::in_office([&](office::Session& s) {
        auto doc = s.document_from(d9.file);
        // The made template serves the section chooser's Д-9 printout too (tables 11 and 12).
        EXPECT_EQ(doc->table_count(), 12);
        EXPECT_EQ(doc->read_cell(6, 1, 1), "Центральный федеральный округ");
        EXPECT_EQ(doc->read_cell(9, 18, 3), exact_text(figure_of(1, 66, 8)));
        EXPECT_EQ(doc->read_cell(9, 18, 8), exact_text(figure_of(1, 67, 8)));
        EXPECT_EQ(doc->read_cell(7, 37, 10), "X");
        EXPECT_EQ(doc->read_cell(10, 16, 4), exact_text(figure_of(2, 14, 2)));
        // A figure with hundredths in the office's notation (figure 03 of record 2).
        EXPECT_EQ(doc->read_cell(7, 6, 3), test::written(figure_of(1, 2, 1), test::office_notation()));
        doc->save(pdf, office::Format::Pdf);
    });
    // Printed: the headings of every table and the figure of the widest table's last column.
    std::string text;
    {
        std::string cmd = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
        if (FILE* p = ::popen(cmd.c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
            ::pclose(p);
        }
    }
    for (const char* heading : {"Раздел 1 (часть 1)", "Раздел 1 (часть 2)", "Раздел 1 (часть 3)", "Раздел 2",
                                "Центральный федеральный округ"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    EXPECT_NE(text.find(exact_text(figure_of(1, 59, 24))), std::string::npos);  // table 9, column 20
    EXPECT_EQ(text.find("Page"), std::string::npos);
    // Every figure with hundredths (figure 03 of section 1's even records 2 … 24
    // and of section 2's records 1 … 14) printed in the office's notation, whole
    // on one line.
    std::set<std::string> hundredths;
    for (int r = 2; r <= 24; r += 2) hundredths.insert(test::written(figure_of(1, r, 1), test::office_notation(), true));
    for (int r = 1; r <= 14; ++r) hundredths.insert(test::written(figure_of(2, r, 1), test::office_notation(), true));
    const auto printed = test::printed_texts(test::pdf_words(pdf), hundredths);
    for (const std::string& figure : hundredths) EXPECT_EQ(printed.count(figure), 1u) << figure;
    // Every page's foot names the form, the total it prints and the page.
    const std::vector<std::string> pages = test::pdf_pages(pdf);
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string page = std::regex_replace(pages[i], std::regex(" +"), " ");
        for (const std::string& part : {std::string("Форма № Д-9"),
                                        std::string("Итог по федеральному округу: Центральный федеральный округ"),
                                        "Стр. " + std::to_string(i + 1) + " из " + std::to_string(pages.size())})
            EXPECT_NE(page.find(part), std::string::npos) << "page " << i + 1 << ": " << part;
    }

    // A zone report into a template of the user's with too few rows.
    auto add = db.prepare("INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                          "num_of_row, col_05) VALUES ('2010', '001', ?1, '76rik ', '1', '01', '0001', ?2)");
    for (auto [d, v] : {std::pair{"001001", 10}, {"001002", 20}, {"001003", 40}}) {
        add.bind(1, d).bind(2, Figure::from_whole(v)).run();
        add.reset();
    }
    test::in_office([&](office::Session& s) { test::make_text_template(s, f.templates / "zone.dot", 0, 4, 32); });
    ZoneRequest r{"001", 1, 1, "01", "Центрального федерального округа", ""};
    Shown zone = zone_report(f.place(), db, f.tmp / "data", ctx, false, r);
    ASSERT_TRUE(zone.result) << zone.result.message();
    test::in_office([&](office::Session& s) {
        auto doc = s.document_from(zone.file);
        EXPECT_EQ(doc->read_cell(1, 3, 2), "Центрального федерального округа");
        EXPECT_EQ(doc->read_cell(2, 3, 2), "0");  // z01 of the all-areas report is col_07
        EXPECT_EQ(doc->row_count(2), 6);
        EXPECT_EQ(doc->read_cell(2, 6, 1), "Город Областной");
        EXPECT_EQ(doc->read_cell(3, 6, 1), "Город Областной");
    });
    Shown selo = zone_report(f.place(), db, f.tmp / "data", ctx, true, r);
    ASSERT_TRUE(selo.result) << selo.result.message();
    test::in_office([&](office::Session& s) {
        auto doc = s.document_from(selo.file);
        EXPECT_EQ(doc->read_cell(2, 3, 2), "70");
        EXPECT_EQ(doc->read_cell(2, 5, 2), "20");
    });
}
