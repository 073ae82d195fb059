// The number formats the program hands the office, and the figures it writes
// into text documents, shown by an office of another notation than the
// files': each figure as the office's users write it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

#include "fixture.h"
#include "notation.h"
#include "office/figure_text.h"
#include "pdf.h"
#include "proc/store.h"
#include "report/group.h"
#include "report/query.h"
#include "report/templates.h"
#include "support/context.h"
#include "support/scoped_env.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

// Whether the page shows `text` as a word of its own.
bool shows(const std::string& page, const std::string& text) {
    std::string pattern;
    for (char ch : text) {
        if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos) pattern += '\\';
        pattern += ch;
    }
    return std::regex_search(page, std::regex("(^|\\s)" + pattern + "(\\s|$)"));
}

std::string all_of(const std::vector<std::string>& pages) {
    std::string all;
    for (const std::string& p : pages) all += p + "\n";
    return all;
}

}  // namespace

// The office's text of the probe number gives its notation, and a figure's
// text in it: a whole figure as its digits, one with hundredths with its
// decimals and digit groups. A text that is not the probe gives none.
TEST(OfficeNotation, TheProbesTextGivesTheNotationFiguresAreWrittenIn) {
    using office::Notation;
    struct Case {
        const char* office;  // how the office writes the probe
        std::optional<Notation> notation;
        std::vector<std::pair<const char*, const char*>> figures;  // figure, its text
    };
    const std::vector<Case> cases{
        {"-1\u00a0234\u00a0567\u00a0890,25",
         Notation{"-", ",", "\u00a0"},
         {{"46637.81", "46\u00a0637,81"}, {"-4718205936104.35", "-4\u00a0718\u00a0205\u00a0936\u00a0104,35"},
          {"46637", "46637"}, {"-3", "-3"}, {"0.05", "0,05"}, {"-0.5", "-0,5"}, {"999.9", "999,9"}, {"1000.1", "1\u00a0000,1"}}},
        {"-1.234.567.890,25", Notation{"-", ",", "."}, {{"2497.86", "2.497,86"}, {"7831.9", "7.831,9"}, {"12001", "12001"}}},
        {"-1,234,567,890.25", Notation{"-", ".", ","}, {{"-9999999999999.99", "-9,999,999,999,999.99"}}},
        {"-1234567890.25", Notation{"-", ".", ""}, {{"46637.81", "46637.81"}}},
        {"\u22121\u202f234\u202f567\u202f890,25", Notation{"\u2212", ",", "\u202f"}, {{"-1234.5", "\u22121\u202f234,5"}, {"-7", "-7"}}},
        {"-1,23,45,67,890.25", Notation{"-", ".", ",", 3, 2}, {{"1234567.5", "12,34,567.5"}, {"123.5", "123.5"}}},
        {"-1 234 567 890,25", Notation{"-", ",", "\u00a0"}, {{"46637.81", "46\u00a0637,81"}}},
        {"-1 234 567 890,2", std::nullopt, {}},
        {"-1 234 567 890,25 ", std::nullopt, {}},
        {"-1 234 567 890", std::nullopt, {}},
        {"-1 234 567 89,25", std::nullopt, {}},
        {"-1 234.567 890,25", std::nullopt, {}},
        {"-1234 567 890,25", std::nullopt, {}},
        {"1 234 567 890,25", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.office);
        EXPECT_EQ(office::notation_of(c.office), c.notation);
        for (auto [figure, text] : c.figures) EXPECT_EQ(office::figure_text(*Figure::parse(figure), *c.notation), text);
    }
    // The plain notation is the program's own text of a figure.
    EXPECT_EQ(office::figure_text(*Figure::parse("-46637.80")), "-46637.8");
}

// In a German office, whose decimals follow a comma and whose digit groups
// are parted by points: the figures of a made form template ("#,##0.##":
// groups, the decimals a figure has), the query export's ("0.00" of
// result.xlt) and those of the Д-9 group printout, a text document, into its
// made template, each on one line. (The Russian office's are the other office
// tests' own, as they run in Russian too.) The locale is compiled from the
// machine's locale sources into the test's folder.
TEST(OfficeNotation, AGermanOfficeShowsTheFiguresOfMadeTemplatesExportsAndTextDocumentsInItsNotation) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    const fs::path locales = f.tmp / "locales", templates = f.tmp / "Шаблоны", pdf = f.tmp / "76rik.pdf",
                   export_pdf = f.tmp / "result.pdf";
    fs::create_directories(locales);
    fs::create_directories(templates);
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0 || !fs::exists(locales / "de_DE.UTF-8")) {
        if (test::in_ci()) FAIL() << "The locale de_DE.UTF-8 cannot be compiled (package locales)";
        GTEST_SKIP() << "The locale de_DE.UTF-8 cannot be compiled (package locales)";
    }
    std::unique_ptr<office::UnoOffice> office;
    {
        test::ScopedEnv locpath("LOCPATH", locales.string());
        ASSERT_EQ(test::notation_with("de_DE.UTF-8").language, "de");
        office = test::office_with("de_DE.UTF-8");
    }
    OfficePlace place{*office, f.settings, templates};

    const std::vector<Figure> figures{*Figure::parse("-1234567890123.45"), *Figure::parse("12001.5"),
                                      Figure::from_whole(412), *Figure::parse("0.4")};
    const FormDirectory rik = FormDirectory::read(db, "76rik");
    const Result made = office->run([&](office::Session& s) {
        auto wb = s.workbook_from(ensure_report_template(s, rik, templates, "76rik.xlt").file);
        office::Block b(1, static_cast<int>(figures.size()));
        for (std::size_t i = 0; i < figures.size(); ++i) b.at(1, static_cast<int>(i) + 1) = Cell::of(figures[i]);
        wb->write_unlocked(2, 21, 16, b);
        wb->save(pdf, office::Format::Pdf);
    });
    ASSERT_TRUE(made) << made.message();
    std::string section;
    for (const std::string& p : test::pdf_pages(pdf))
        if (p.find("(код раздела 01)") != std::string::npos) section += p;
    std::vector<std::string> missing;
    for (const char* figure : {"-1.234.567.890.123,45", "12.001,5", "412", "0,4"})
        if (!shows(section, figure)) missing.push_back(figure);
    EXPECT_EQ(missing, std::vector<std::string>{}) << section;

    const ExportTable table{{Cell::of("Первый район"), Cell::of(*Figure::parse("1234.5"))}};
    Shown exported = get_report_for_value(place, "result.xlt", table, 0, 1, "Итог");
    ASSERT_TRUE(exported.result) << exported.result.message();
    const Result printed =
        office->run([&](office::Session& s) { s.workbook_from(exported.file)->save(export_pdf, office::Format::Pdf); });
    ASSERT_TRUE(printed) << printed.message();
    const std::string export_page = all_of(test::pdf_pages(export_pdf));
    EXPECT_TRUE(shows(export_page, "1234,50")) << export_page;

    // Д-9 of a federal district of one district: figure 03 of record 2 (table
    // 7, row 6) is 10201.5, figure 10 of record 66 (table 9, row 18) 16608;
    // figure 12 of record 59 (table 9's narrow column 6) the longest there is.
    Context ctx = test::context("001", "001001", "d9    ", "1", "01", "2010");
    test::store_document(db, ctx, false, [&](int n, Grid& g) {
        if (n == 1) g.at(59, 10) = figures[0];
    });
    Shown d9 = otchet_d9(place, db, ctx, "Центральный федеральный округ", "01");
    ASSERT_TRUE(d9.result) << d9.result.message();
    const fs::path d9_pdf = f.tmp / "d9.pdf";
    const Result d9_printed = office->run([&](office::Session& s) {
        auto doc = s.document_from(d9.file);
        EXPECT_EQ(doc->read_cell(7, 6, 3), "10.201,5");
        EXPECT_EQ(doc->read_cell(9, 18, 3), "16608");
        EXPECT_EQ(doc->read_cell(9, 8, 6), "-1.234.567.890.123,45");
        doc->save(d9_pdf, office::Format::Pdf);
    });
    ASSERT_TRUE(d9_printed) << d9_printed.message();
    const std::string d9_pages = all_of(test::pdf_pages(d9_pdf));
    for (const char* figure : {"10.201,5", "16608", "-1.234.567.890.123,45"})
        EXPECT_TRUE(shows(d9_pages, figure)) << figure;
    // Whole on one line: one word of the printed page.
    int longest = 0;
    for (const test::PdfWord& w : test::pdf_words(d9_pdf)) longest += w.text == "-1.234.567.890.123,45";
    EXPECT_EQ(longest, 1);
}
