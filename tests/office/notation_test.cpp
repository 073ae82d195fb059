// The number formats the program hands the office, shown by an office of
// another notation than the files': each figure as the office's users write it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "fixture.h"
#include "notation.h"
#include "pdf.h"
#include "proc/store.h"
#include "report/query.h"
#include "report/templates.h"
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

// In a German office, whose decimals follow a comma and whose digit groups
// are parted by points: the figures of a made form template ("#,##0.##":
// groups, the decimals a figure has) and the query export's ("0.00" of
// result.xlt). (The Russian office's are the other office tests' own, as they
// run in Russian too.) The locale is compiled from the machine's locale
// sources into the test's folder.
TEST(OfficeNotation, AGermanOfficeShowsTheFiguresOfMadeTemplatesAndExportsInItsNotation) {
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
}
