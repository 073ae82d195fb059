// The section chooser's printouts as the office prints them: seven printouts
// of a district whose stored figures are long (9 to 13 digits, with and
// without hundredths and sign), each into the template the program makes,
// their saved documents printed to PDF and read as a reader would: every
// figure a printout writes on one line, every page's foot naming the form,
// the district and "Стр. N из M", and the figures of Д-9's row that takes
// two rows each under a head naming its own.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "fixture.h"
#include "notation.h"
#include "office/figure_text.h"
#include "pdf.h"
#include "printed_heads.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/section_sheets.h"
#include "support/context.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// Stored figure k: by turns 9 digits, 13 digits, 11 digits with hundredths
// below zero, 13 digits with hundredths below zero, k among the digits of each.
Figure long_figure(long long k) {
    switch (k % 4) {
        case 0: return Figure::from_whole(284900000 + k);
        case 1: return Figure::from_whole(4718200000104 + k * 1000);
        case 2: return Figure::from_hundredths(-((12345600000 + k) * 100 + 23));
        default: return Figure::from_hundredths(-((1000000000123 + k * 1000) * 100 + 45));
    }
}

struct Case {
    const char* printout;
    const char* form;
};
const Case cases[] = {{"otchet_d11", "d11   "},    {"otchet_d9", "d9    "},      {"otchet_pt1sv", "pt1sv "},
                      {"otchet_pt11sv", "pt11s "}, {"otchet_83rik", "83rik "},   {"otchet_103rik", "103rik"},
                      {"otchet_1do_sv", "1dosv "}};
constexpr const char* district = "Первый район";

// The printouts, made once for the cases below: each form's document stored
// whole with long figures, each printout run into the program's templates
// and its saved document printed to PDF.
struct Printed {
    test::OfficeFolders folders;
    Database db = open_tesk(folders.tmp / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    std::map<std::string, std::vector<test::PdfWord>> words;  // by printout
    std::map<std::string, std::vector<std::string>> pages;
    std::string failure;

    Printed() {
        ctx.current_name_of_subreg = district;
        long long k = 0;
        for (const Case& c : cases) {
            Context doc = ctx;
            doc.current_form = c.form;
            for (int n = 1; n <= Get_count_of_razdel(db, c.form); ++n) {
                doc.current_raz = Get_razdel_str(n);
                Grid g(Get_count_of_str_on_razdel(db, c.form, doc.current_raz),
                       Get_count_of_col_on_razdel(db, c.form, doc.current_raz));
                for (int r = 1; r <= g.rows(); ++r)
                    for (int col = 1; col <= g.cols(); ++col) g.at(r, col) = long_figure(++k);
                if (Result stored = Store_Allforms_section(db, doc, g); !stored) {
                    failure = stored.message();
                    return;
                }
            }
        }
        for (const Case& c : cases) {
            Shown shown = run_chooser_printout(folders.place(), db, ctx, *find_chooser_printout(c.printout), 1);
            if (!shown.result) {
                failure = std::string(c.printout) + ": " + shown.result.message();
                return;
            }
            const fs::path pdf = folders.tmp / (std::string(c.printout) + ".pdf");
            test::in_office([&](office::Session& s) { s.document_from(shown.file)->save(pdf, office::Format::Pdf); });
            words[c.printout] = test::pdf_words(pdf);
            pages[c.printout] = test::pdf_pages(pdf);
        }
    }

    // The figures the printout writes, by their texts as a reader finds them
    // printed: as its map makes them, those it hands over as numbers in the
    // office's notation.
    std::map<std::string, int> figures(const ChooserPrintout& p) const {
        std::map<std::string, int> texts;
        const LoadedSections sections = load_printout_sections(db, p, printout_context(p, ctx, 1));
        for (const auto& [at, cell] : map_cells(p, sections))
            if (cell.kind == office::Cell::Kind::Number)
                ++texts[test::written(cell.number, test::office_notation(), true)];
            else if (cell.kind == office::Cell::Kind::Text && office::is_figure_text(cell.text))
                ++texts[cell.text];
        return texts;
    }
};

const Printed& printed() {
    static Printed p;
    return p;
}

#define REQUIRE_PRINTED()                     \
    REQUIRE_OFFICE();                         \
    REQUIRE_PROGRAM("pdftotext");             \
    ASSERT_EQ(printed().failure, "")

}  // namespace

TEST(PrintedChooserDocuments, EveryFigureOfThePrintoutsPrintsAsOneWordOnOneLine) {
    REQUIRE_PRINTED();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printout);
        const std::map<std::string, int> figures = printed().figures(*find_chooser_printout(c.printout));
        std::set<std::string> texts;
        for (const auto& [text, count] : figures) texts.insert(text);
        const auto on_pages = test::printed_texts(printed().words.at(c.printout), texts);
        int long_ones = 0;
        for (const auto& [text, count] : figures) {
            long_ones += text.size() >= 9 ? count : 0;
            auto it = on_pages.find(text);
            EXPECT_GE(it == on_pages.end() ? 0 : static_cast<int>(it->second.size()), count)
                << text << " is not printed whole on one line";
        }
        EXPECT_GT(long_ones, 10);
    }
}

TEST(PrintedChooserDocuments, EveryPageNamesTheFormTheDistrictAndItsNumberAmongThePages) {
    REQUIRE_PRINTED();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printout);
        const std::vector<std::string>& pages = printed().pages.at(c.printout);
        ASSERT_GE(pages.size(), 2u);
        const std::string form = made_form_heading(FormDirectory::read(printed().db, c.form));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The foot: the page's last line.
            std::string foot;
            for (std::size_t at = 0, nl; at < pages[i].size(); at = nl + 1) {
                nl = std::min(pages[i].find('\n', at), pages[i].size());
                const std::string line = std::regex_replace(pages[i].substr(at, nl - at), std::regex(" +"), " ");
                if (line.find_first_not_of(' ') != std::string::npos) foot = line;
            }
            const std::string number = "Стр. " + std::to_string(i + 1) + " из " + std::to_string(pages.size());
            for (const std::string& part : {form, std::string(district), number})
                EXPECT_NE(foot.find(part), std::string::npos) << "page " << i + 1 << ": " << foot;
        }
    }
}

// The figures of Д-9, which it hands over as numbers, print as the office
// writes numbers: those with hundredths in its notation (its decimals and
// digit groups), whole on one line. Section 02 prints whole into table 11.
TEST(PrintedChooserDocuments, D9sFiguresWithHundredthsPrintInTheOfficesNotation) {
    REQUIRE_PRINTED();
    const ChooserPrintout& p = *find_chooser_printout("otchet_d9");
    const LoadedSections sections = load_printout_sections(printed().db, p, printout_context(p, printed().ctx, 1));
    std::map<std::string, int> expected;
    for (const auto& [row, figures] : sections.at(2).rows)
        for (const Figure& f : figures)
            if (f.hundredths() % 100 != 0) ++expected[test::written(f, test::office_notation(), true)];
    ASSERT_GT(expected.size(), 10u);
    std::set<std::string> texts;
    for (const auto& [text, count] : expected) texts.insert(text);
    const auto on_pages = test::printed_texts(printed().words.at("otchet_d9"), texts);
    for (const auto& [text, count] : expected) {
        auto it = on_pages.find(text);
        EXPECT_GE(it == on_pages.end() ? 0 : static_cast<int>(it->second.size()), count) << text;
    }
}

// Д-9's table 9 row 18 holds графа 10 of row 66 and графа 10 of row 67.
TEST(PrintedChooserDocuments, TheFiguresOfD9sRowOfTwoRowsStandEachUnderAHeadNamingItsRow) {
    REQUIRE_PRINTED();
    const std::vector<test::PdfWord>& words = printed().words.at("otchet_d9");
    const ChooserPrintout& p = *find_chooser_printout("otchet_d9");
    const LoadedSections sections = load_printout_sections(printed().db, p, printout_context(p, printed().ctx, 1));
    // The long figures, below which no head's band reaches.
    std::set<std::string> long_texts;
    for (const auto& [text, count] : printed().figures(p))
        if (text.size() >= 9) long_texts.insert(text);
    std::vector<test::PrintedFigure> figures;
    for (const auto& [text, places] : test::printed_texts(words, long_texts))
        for (const test::PdfWord& w : places) figures.push_back({w.page, w.x0, w.x1, w.y0});
    std::map<int, test::PrintedFigure> of_row;
    for (int row : {66, 67}) {
        const std::string text = test::written(sections.at(1).figure(row, 8), test::office_notation(), true);
        for (const auto& [found, places] : test::printed_texts(words, {text}))
            for (const test::PdfWord& w : places) of_row[row] = {w.page, w.x0, w.x1, w.y0};
        ASSERT_TRUE(of_row.count(row)) << text;
    }
    EXPECT_NEAR(of_row[66].y0, of_row[67].y0, 3) << "not in one row";
    const std::vector<test::PrintedHead> heads = test::printed_heads(words, figures);
    for (auto [row, other] : {std::pair{66, 67}, {67, 66}}) {
        SCOPED_TRACE(row);
        const test::PrintedHead* head = test::head_naming(heads, of_row[row], {row});
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->rows, std::set<int>{row});
        EXPECT_EQ(test::grafa_over(heads, of_row[row], {row}), "10");
        // The other row's head has no графа over this figure.
        const test::PrintedHead* other_head = test::head_naming(heads, of_row[other], {other});
        ASSERT_NE(other_head, nullptr);
        EXPECT_EQ(test::grafa_over({*other_head}, of_row[row], {other}), "");
    }
}
