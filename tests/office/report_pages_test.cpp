// A region's printed reports made from the templates the program makes, saved,
// printed to PDF through the office and read page by page as a reader would:
// every page placed by its foot, sections as wide as their figures, a page
// continued across with its heading whole, Д-11's sections by their own numbers.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "fixture.h"
#include "pdf.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/report_run.h"
#include "support/context.h"
#include "util/text.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

constexpr const char* widest = "-1234567890123.45";

// The region's reports of three forms, made once for the cases below: each
// form's document of one district stored whole (76-РИК with the widest
// figure in section 1.1, Д-11 without its section 5), its report saved and
// printed to PDF.
struct Printed {
    test::OfficeFolders folders;
    Database db = open_tesk(folders.tmp / "data");
    std::map<std::string, fs::path> report, pdf;  // by form code
    std::map<std::string, std::vector<std::string>> pages, sheets;
    std::string failure;

    Printed() {
        for (const char* form : {"76rik ", "d9    ", "d11   "}) {
            Context ctx = test::context("001", "001001", form, "1", "01", "2010");
            test::store_document(db, ctx, false, [&](int section, Grid& g) {
                if (trim(form) == "76rik" && section == 1) g.at(20, 9) = *Figure::parse(widest);
            });
            // A section without rows keeps its sheet as the template has it.
            db.exec("DELETE FROM allforms WHERE code_of_form = 'd11   ' AND razdel = '05'");
            ReportWindow w = ReportWindow::opened_with({"Total", form, "Отчет", "", "Область", 0});
            Shown shown = make_report(folders.place(), db, ctx, w, program_calc);
            if (!shown.result) {
                failure = shown.result.message();
                return;
            }
            report[form] = shown.file;
            pdf[form] = folders.tmp / (trim(form) + ".pdf");
            test::in_office([&](office::Session& s) {
                auto wb = s.workbook_from(shown.file);
                for (int n = 1; n <= wb->sheet_count(); ++n) sheets[form].push_back(wb->sheet_name(n));
                wb->save(pdf[form], office::Format::Pdf);
            });
            pages[form] = test::pdf_pages(pdf[form]);
        }
    }
};

const Printed& printed() {
    static Printed p;
    return p;
}

#define REQUIRE_REPORTS()                                                \
    REQUIRE_OFFICE();                                                    \
    REQUIRE_PROGRAM("pdftotext");                                        \
    REQUIRE_PROGRAM("pdftoppm");                                         \
    ASSERT_EQ(printed().failure, "");                                    \
    ASSERT_EQ(printed().pages.size(), 3u)

// The caption a section's pages carry under the form's name.
std::string caption(const std::string& form, int n) {
    return "Раздел " + printed_section(form, n) + " (код раздела " + Get_razdel_str(n) + ")";
}

std::string last_line(const std::string& page) {
    const std::size_t end = page.find_last_not_of(" \n");
    if (end == std::string::npos) return {};
    const std::size_t begin = page.rfind('\n', end);
    return page.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin == std::string::npos ? 0 : begin + 1));
}

}  // namespace

// A loose page is placed by its foot: the form, the sheet it belongs to (the
// title sheet or the section) and its number among all the document's pages.
TEST(ReportPages, EveryPageCarriesTheFormItsSheetAndItsNumberAmongAllPages) {
    REQUIRE_REPORTS();
    for (const auto& [form, pages] : printed().pages) {
        SCOPED_TRACE(form);
        const std::string name = name_of_form(printed().db, form);
        const std::size_t count = pages.size();
        ASSERT_GT(count, static_cast<std::size_t>(Get_count_of_razdel(printed().db, form)));
        for (std::size_t i = 0; i < count; ++i) {
            std::string sheet = "Титульный лист";
            for (int n = 1; n <= Get_count_of_razdel(printed().db, form); ++n)
                if (pages[i].find(caption(form, n)) != std::string::npos) sheet = "Раздел " + printed_section(form, n);
            // The last line of the page: the form's name first, then the sheet's, then the page's number.
            const std::string foot = last_line(pages[i]);
            const std::size_t at_name = foot.find_first_not_of(' '), at_sheet = foot.find(sheet, at_name + name.size());
            const bool placed = foot.compare(at_name, name.size(), name) == 0 && at_sheet != std::string::npos &&
                                foot.find("Стр. " + std::to_string(i + 1) + " из " + std::to_string(count),
                                          at_sheet + sheet.size()) != std::string::npos;
            EXPECT_TRUE(placed) << "page " << i + 1 << " of " << count << " (" << sheet << "): " << foot;
            if (!placed) break;
        }
    }
}

// A section's figure columns are as wide as what they hold: 76-РИК's section
// 1.1, nine графы of twenty rows, on one page, its widest figure whole.
TEST(ReportPages, AnOrdinarySectionSizedByItsFiguresStandsOnOnePage) {
    REQUIRE_REPORTS();
    const std::vector<std::string>& pages = printed().pages.at("76rik ");
    std::vector<std::string> section;
    for (const std::string& p : pages)
        if (p.find(caption("76rik ", 1)) != std::string::npos) section.push_back(p);
    ASSERT_EQ(section.size(), 1u);
    for (int c = 3; c <= 11; ++c) EXPECT_NE(section[0].find("Графа " + std::to_string(c)), std::string::npos) << c;
    EXPECT_NE(section[0].find("-1,234,567,890,123.45"), std::string::npos) << section[0];
    EXPECT_NE(section[0].find("12,001.5"), std::string::npos) << "row 20, column 1";
    for (const std::string& p : pages) EXPECT_EQ(p.find("###"), std::string::npos) << p;
}

// Д-9's section 01 is wider than a page holds at a readable size: printed over
// pages side by side, each page shows its heading whole, none of its words
// cut off by the columns that repeat on every page.
TEST(ReportPages, APageContinuedAcrossShowsItsHeadingWhole) {
    REQUIRE_REPORTS();
    const fs::path& pdf = printed().pdf.at("d9    ");
    const std::vector<std::string>& pages = printed().pages.at("d9    ");
    const std::string name = name_of_form(printed().db, "d9    "), heading = caption("d9    ", 1);
    std::set<std::string> first_columns;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].find(heading) == std::string::npos) continue;
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::vector<test::PdfWord> words = test::pdf_words(pdf, static_cast<int>(i + 1));
        // The heading: the words above the head of the table.
        double head_top = 0;
        for (const test::PdfWord& w : words)
            if (w.text == "Код") head_top = w.y0;
        std::vector<test::PdfWord> above;
        std::string text;
        for (const test::PdfWord& w : words)
            if (w.y1 <= head_top) {
                above.push_back(w);
                text += (text.empty() ? "" : " ") + w.text;
            }
        EXPECT_EQ(text, name + " " + heading);
        EXPECT_EQ(test::unseen_words(pdf, static_cast<int>(i + 1), above, printed().folders.tmp.path()),
                  std::vector<std::string>{});
        const std::string graph = "Графа ";
        const std::size_t at = pages[i].find(graph);
        ASSERT_NE(at, std::string::npos);
        first_columns.insert(pages[i].substr(at, pages[i].find(' ', at + graph.size()) - at));
    }
    EXPECT_GE(first_columns.size(), 2u) << "pages side by side";
}

// Д-11 names its sections by their own numbers: its report's sheets and
// headings, and the made template of the section chooser's printout.
TEST(ReportPages, D11SectionsAreNamedByTheirOwnNumbers) {
    REQUIRE_REPORTS();
    const std::vector<std::string>& sheets = printed().sheets.at("d11   ");
    EXPECT_EQ(sheets, (std::vector<std::string>{"Титульный лист", "Раздел 1", "Раздел 2", "Раздел 3", "Раздел 4",
                                                 "Раздел 5"}));
    std::string all;
    for (const std::string& p : printed().pages.at("d11   ")) all += p;
    for (int n = 1; n <= 5; ++n) EXPECT_NE(all.find(caption("d11   ", n)), std::string::npos) << n;
    EXPECT_EQ(all.find("Раздел 6"), std::string::npos);

    const ChooserPrintout& p = *find_chooser_printout("otchet_d11");
    const fs::path dot = printed().folders.tmp / "d11.dot", pdf = printed().folders.tmp / "d11-dot.pdf";
    test::in_office(printed().db, [&](office::Session& s, const Database& db) {
        make_chooser_template(s, db, p, 1, dot);
        auto doc = s.document_from(dot);
        EXPECT_EQ(doc->read_cell(2, 1, 1), "Разделы 1, 2");
        doc->save(pdf, office::Format::Pdf);
    });
    std::string text;
    for (const std::string& page : test::pdf_pages(pdf)) text += page;
    EXPECT_TRUE(std::regex_search(text, std::regex("(^|\n) *Раздел 1 *\n"))) << text;
    for (const char* heading : {"Раздел 2 (часть 1)", "Раздел 2 (часть 2)"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
    EXPECT_EQ(text.find("Раздел 3"), std::string::npos) << text;
}
