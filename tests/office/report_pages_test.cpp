// A region's printed reports made from the templates the program makes, saved,
// printed to PDF through the office and read page by page as a reader would:
// every page placed by its foot and naming whose it is, sections as wide as
// their figures, a page continued across with its heading whole, Д-11's
// sections by their own numbers, and the same pages from a Russian office and
// one in the C locale, every figure as stored in the notation of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <utility>

#include "fixture.h"
#include "notation.h"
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

// The region's reports of three forms, made and printed by one office: each
// form's document of one district stored whole (76-РИК with the widest
// figure in section 1.1, Д-11 without its section 5), its report saved and
// printed to PDF, and the figures its section sheets hold.
struct Printed {
    test::OfficeFolders folders;
    Database db = open_tesk(folders.tmp / "data");
    std::map<std::string, fs::path> report, pdf;  // by form code
    std::map<std::string, std::vector<std::string>> pages, sheets;
    std::map<std::string, std::map<int, std::vector<Figure>>> figures;  // by form and section
    std::string failure;

    explicit Printed(office::UnoOffice& office) {
        OfficePlace place{office, folders.settings, folders.templates};
        for (const char* form : {"76rik ", "d9    ", "d11   "}) {
            Context ctx = test::context("001", "001001", form, "1", "01", "2010");
            test::store_document(db, ctx, false, [&](int section, Grid& g) {
                if (trim(form) == "76rik" && section == 1) g.at(20, 9) = *Figure::parse(widest);
            });
            // A section without rows keeps its sheet as the template has it.
            db.exec("DELETE FROM allforms WHERE code_of_form = 'd11   ' AND razdel = '05'");
            ReportWindow w = ReportWindow::opened_with({"Total", form, "Отчет", "", "Область", 0});
            Shown shown = make_report(place, db, ctx, w, program_calc);
            if (!shown.result) {
                failure = shown.result.message();
                return;
            }
            report[form] = shown.file;
            pdf[form] = folders.tmp / (trim(form) + ".pdf");
            const Result printed = office.run([&](office::Session& s) {
                const Database own = db.open_again();
                auto wb = s.workbook_from(shown.file);
                for (int n = 1; n <= wb->sheet_count(); ++n) sheets[form].push_back(wb->sheet_name(n));
                for (int n = 1; n < wb->sheet_count(); ++n) {
                    const std::string raz = Get_razdel_str(n);
                    const office::Block b = wb->read(n + 1, 21, 16, Get_count_of_str_on_razdel(own, form, raz),
                                                     Get_count_of_col_on_razdel(own, form, raz));
                    for (int r = 1; r <= b.rows(); ++r)
                        for (int c = 1; c <= b.cols(); ++c)
                            if (b.at(r, c).kind == office::Cell::Kind::Number) figures[form][n].push_back(b.at(r, c).number);
                }
                wb->save(pdf[form], office::Format::Pdf);
            });
            if (!printed) {
                failure = printed.message();
                return;
            }
            pages[form] = test::pdf_pages(pdf[form]);
        }
    }
};

// Printed by the shared office.
const Printed& printed() {
    static Printed p(*test::shared_office());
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

// A page's text with every run of blanks and line ends as one blank.
std::string words_of(const std::string& page) {
    std::string out;
    for (char ch : page) {
        const bool blank = ch == ' ' || ch == '\n';
        if (!blank) out += ch;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string last_line(const std::string& page) {
    const std::size_t end = page.find_last_not_of(" \n");
    if (end == std::string::npos) return {};
    const std::size_t begin = page.rfind('\n', end);
    return page.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin == std::string::npos ? 0 : begin + 1));
}

// The words of a text, split at its blanks.
std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
    }
    return words;
}

// The sheet a page of a form's report belongs to, by the caption it carries.
std::string sheet_of_page(const std::string& form, const std::string& page) {
    std::string sheet = "Титульный лист";
    for (int n = 1; n <= Get_count_of_razdel(printed().db, form); ++n)
        if (page.find(caption(form, n)) != std::string::npos) sheet = "Раздел " + printed_section(form, n);
    return sheet;
}

// Whether every page of a form's printed report names `place` and its sheet
// in its foot ("Первый район — Раздел 1"), whole: every word on the page and
// showing. What is wrong, page by page; "" when nothing.
std::string pages_not_naming(const fs::path& pdf, const std::string& form, const std::string& place) {
    const std::vector<std::string> pages = test::pdf_pages(pdf);
    const std::vector<std::pair<double, double>> sizes = test::pdf_page_sizes(pdf);
    if (pages.empty() || sizes.size() != pages.size()) return "no pages";
    std::string wrong;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int page = static_cast<int>(i + 1);
        const std::vector<std::string> middle = split_words(place + " — " + sheet_of_page(form, pages[i]));
        const std::vector<test::PdfWord> words = test::pdf_words(pdf, page);
        auto at = std::search(words.begin(), words.end(), middle.begin(), middle.end(),
                              [](const test::PdfWord& w, const std::string& m) { return w.text == m; });
        if (at == words.end()) {
            wrong += "page " + std::to_string(page) + " does not name it: " + last_line(pages[i]) + "\n";
            continue;
        }
        // The dash, a hairline at 72 dots per inch, is not looked for on the picture.
        std::vector<test::PdfWord> named;
        for (auto w = at; w != at + static_cast<std::ptrdiff_t>(middle.size()); ++w) {
            if (w->x0 < 0 || w->y0 < 0 || w->x1 > sizes[i].first || w->y1 > sizes[i].second)
                wrong += "page " + std::to_string(page) + ": \"" + w->text + "\" beyond the page\n";
            if (w->text != "—") named.push_back(*w);
        }
        for (const std::string& w : test::unseen_words(pdf, page, named, printed().folders.tmp.path()))
            wrong += "page " + std::to_string(page) + ": \"" + w + "\" not shown\n";
    }
    return wrong;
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
            const std::string sheet = sheet_of_page(form, pages[i]);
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

// A loose page tells whose it is: every page of the region's total names the
// total and its territory, and every page of a district's report the
// district, whole on pages upright and across, a long name over lines where
// a line does not hold it.
TEST(ReportPages, EveryPageNamesTheTotalOrTheDistrictItPrints) {
    REQUIRE_REPORTS();
    for (const auto& [form, pdf] : printed().pdf) {
        SCOPED_TRACE(form);
        EXPECT_EQ(pages_not_naming(pdf, form, "Итог по региону: Область"), "");
    }
    const std::string district =
        "Муниципальное образование «Городской округ город Петропавловск-Камчатский» Камчатского края";
    const OfficePlace place{*test::shared_office(), printed().folders.settings, printed().folders.templates};
    Context ctx = test::context("001", "001001", "d9    ", "1", "01", "2010");
    ReportWindow w = ReportWindow::opened_with({"Terr", "d9    ", "Отчет", "", district, 0});
    const Shown shown = make_report(place, printed().db, ctx, w, program_calc);
    ASSERT_TRUE(shown.result) << shown.result.message();
    const fs::path pdf = printed().folders.tmp / "d9-district.pdf";
    test::in_office([&](office::Session& s) { s.workbook_from(shown.file)->save(pdf, office::Format::Pdf); });
    std::set<bool> across;
    for (auto [width, height] : test::pdf_page_sizes(pdf)) across.insert(width > height);
    EXPECT_EQ(across.size(), 2u) << "pages upright and across";
    EXPECT_EQ(pages_not_naming(pdf, "d9    ", district), "");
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
    const test::Notation notation = test::office_notation();
    EXPECT_NE(section[0].find(test::shown(*Figure::parse(widest), notation)), std::string::npos) << section[0];
    EXPECT_NE(section[0].find(test::shown(test::document_figure(1, 20, 1), notation)), std::string::npos)
        << "row 20, column 1";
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
    const FormDirectory d11 = FormDirectory::read(printed().db, p.form);
    test::in_office([&](office::Session& s) {
        make_chooser_template(s, d11, p, 1, dot);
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

// The office prints the figures in the notation of its locale, as the made
// templates' format says in the files' notation: in Russian "12 001,5", where
// the C locale has "12,001.5", and the pages are the same pages. The reports
// printed by the shared office are printed again by an office in the other of
// the two locales: a Russian one beside an office in the C locale or any
// English one, else one in the C locale. What a Russian office made prints in
// the other as the other's own.
TEST(ReportPages, InRussianAndInTheCLocaleEveryFigureIsPrintedAsStoredOnTheSamePages) {
    REQUIRE_REPORTS();
    const test::Notation here = test::office_notation();
    const std::string other_locale = here.language == "ru" ? "C" : "ru_RU.UTF-8";
    const test::Notation there = test::notation_with(other_locale);
    ASSERT_NE(there.language, here.language);
    std::unique_ptr<office::UnoOffice> other = test::office_with(other_locale);
    const Printed again(*other);
    ASSERT_EQ(again.failure, "");
    other.reset();
    const Printed& english = here.language == "en" ? printed() : again;
    const Printed& russian = here.language == "ru" ? printed() : again;
    const test::Notation in_russian = here.language == "ru" ? here : there;
    const test::Notation in_english = here.language == "en" ? here : there;

    for (const auto& [form, pages] : english.pages) {
        SCOPED_TRACE(form);
        // Every figure a section's sheet holds, on the pages of the section
        // (every section holds some, but Д-11's section 5).
        EXPECT_EQ(english.figures.at(form).size(),
                  static_cast<std::size_t>(Get_count_of_razdel(printed().db, form) - (trim(form) == "d11" ? 1 : 0)));
        for (const auto& [n, figures] : english.figures.at(form)) {
            std::set<std::string> words;
            for (const std::string& p : pages)
                if (p.find(caption(form, n)) != std::string::npos)
                    for (std::string& w : split_words(words_of(p))) words.insert(std::move(w));
            for (Figure f : figures)
                EXPECT_TRUE(words.count(test::shown(f, in_english))) << caption(form, n) << ": " << f.text2();
        }
        // The Russian office's pages: the same, figure for figure in Russian notation.
        const std::vector<std::string>& in_ru = russian.pages.at(form);
        EXPECT_EQ(in_ru.size(), pages.size());
        for (std::size_t i = 0; i < pages.size() && in_ru.size() == pages.size(); ++i)
            EXPECT_EQ(words_of(in_ru[i]), words_of(test::in_notation(pages[i], in_russian))) << "page " << i + 1;
        // The other office's report, printed here.
        const fs::path pdf = printed().folders.tmp / (trim(form) + "-made-there.pdf");
        const fs::path made = again.report.at(form);
        test::in_office([&](office::Session& s) { s.workbook_from(made)->save(pdf, office::Format::Pdf); });
        const std::vector<std::string> made_there = test::pdf_pages(pdf), made_here = printed().pages.at(form);
        EXPECT_EQ(made_there.size(), made_here.size());
        for (std::size_t i = 0; i < made_here.size() && made_there.size() == made_here.size(); ++i)
            EXPECT_EQ(words_of(made_there[i]), words_of(made_here[i])) << "page " << i + 1;
    }
}
