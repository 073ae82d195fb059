// A text table's figures kept on one line through a real LibreOffice: a cell
// whose figure would wrap gets a character height just small enough for it,
// in a table of cells of different sizes, weights and widths, whatever
// writes it; every other cell keeps its own, a text that is no figure
// included. Read back from the document and from its PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "office/figure_text.h"
#include "pdf.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// A document of one table 10 cm wide in DejaVu Serif, the font whose widths
// the office layer estimates texts by: its first column 4 cm at 12 points,
// the other three 2 cm at 9 points, cell (2, 4) bold, and in row 3 the first
// two cells merged into one 6 cm wide.
void write_table_document(const fs::path& file) {
    auto cell = [](const char* style) {
        return std::string("<table:table-cell table:style-name=\"C\"><text:p text:style-name=\"") + style +
               "\"/></table:table-cell>";
    };
    std::ofstream out(file);
    out << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls><style:font-face style:name="DejaVu Serif" svg:font-family="'DejaVu Serif'"/></office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph"><style:text-properties style:font-name="DejaVu Serif" fo:font-size="9pt"/></style:default-style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-left="1cm" fo:margin-right="1cm" fo:margin-top="1cm" fo:margin-bottom="1cm"/></style:page-layout>
  <style:style style:name="T" style:family="table"><style:table-properties style:width="10cm" table:align="left"/></style:style>
  <style:style style:name="TA" style:family="table-column"><style:table-column-properties style:column-width="4cm"/></style:style>
  <style:style style:name="TB" style:family="table-column"><style:table-column-properties style:column-width="2cm"/></style:style>
  <style:style style:name="C" style:family="table-cell"><style:table-cell-properties fo:padding-left="0.05cm" fo:padding-right="0.05cm" fo:padding-top="0cm" fo:padding-bottom="0cm" fo:border="0.5pt solid #000000"/></style:style>
  <style:style style:name="P9" style:family="paragraph"><style:text-properties fo:font-size="9pt"/></style:style>
  <style:style style:name="P12" style:family="paragraph"><style:text-properties fo:font-size="12pt"/></style:style>
  <style:style style:name="P9B" style:family="paragraph"><style:text-properties fo:font-size="9pt" fo:font-weight="bold"/></style:style>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/></office:master-styles>
 <office:body><office:text>
  <table:table table:name="T1" table:style-name="T">
   <table:table-column table:style-name="TA"/>
   <table:table-column table:style-name="TB" table:number-columns-repeated="3"/>
   <table:table-row>)" << cell("P12") << cell("P9") << cell("P9") << cell("P9") << R"(</table:table-row>
   <table:table-row>)" << cell("P12") << cell("P9") << cell("P9") << cell("P9B") << R"(</table:table-row>
   <table:table-row><table:table-cell table:style-name="C" table:number-columns-spanned="2"><text:p text:style-name="P9"/></table:table-cell><table:covered-table-cell/>)"
        << cell("P9") << cell("P9") << R"(</table:table-row>
  </table:table>
 </office:text></office:body>
</office:document>
)";
}

// Where a text stands printed on one line: its words one after another on
// the same line of the same page; its width in points (0: not found so).
double printed_width(const std::vector<test::PdfWord>& words, const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string w; in >> w;) parts.push_back(w);
    for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < parts.size() && same; ++k)
            same = words[i + k].text == parts[k] && words[i + k].page == words[i].page &&
                   std::abs(words[i + k].y0 - words[i].y0) < 0.5;
        if (same) return words[i + parts.size() - 1].x1 - words[i].x0;
    }
    return 0;
}

}  // namespace

TEST(TextTableFit, FiguresAreTheTextsOfOneNumber) {
    for (const char* figure : {"0", "284915307", "-12345678901.23", "-1234567890123.45", "+5", "1 234 567,5",
                               "1\u00a0234", "\u22121\u2009234.50", "12,5"})
        EXPECT_TRUE(office::is_figure_text(figure)) << figure;
    for (const char* other : {"", "-", "X", "Х", "6, 7", "1.", ".5", "1 ", " 1", "1  234", "1.2.3", "1,5 6", "12a",
                              "Первый район", "1-2", "--1"})
        EXPECT_FALSE(office::is_figure_text(other)) << other;
}

TEST(TextTableFit, ACellWhoseFigureWouldWrapGetsJustTheSizeThatHoldsItAndNoOtherChanges) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    const fs::path source = f.tmp / "table.fodt", pdf = f.tmp / "table.pdf", new_pdf = f.tmp / "new.pdf";
    write_table_document(source);
    constexpr double cm = 72 / 2.54;
    // Each cell: its text, its size before, and the width its text may take
    // between its padding and lines, in points.
    struct Case {
        int row, col;
        const char* text;
        double before, room;
        bool smaller;
    };
    const double wide = 4 * cm - 0.1 * cm - 1, narrow = 2 * cm - 0.1 * cm - 1, merged = 6 * cm - 0.1 * cm - 1;
    const Case cases[] = {
        {1, 1, "1 234 567 890 123,45", 12, wide, true},
        {1, 2, "5", 9, narrow, false},
        {1, 3, "-1234567890123.45", 9, narrow, true},
        {1, 4, "12345", 9, narrow, false},
        {2, 1, "12345", 12, wide, false},
        // Over the merged row's second cell, which takes the same size: each set alone.
        {2, 2, "-4234567890123.45", 9, narrow, true},
        {2, 3, "-1234567.8", 9, narrow, false},
        {2, 4, "-2234567890123.45", 9, narrow, true},  // bold, wider than the regular one
        // As wide as the merged cell holds at its size, though not a column of the table's own.
        {3, 1, "1 234 567 890 123,45 678", 9, merged, false},
        {3, 2, "-3234567890123.45", 9, narrow, true},  // the merged row's second cell, the table's third column
    };
    std::vector<double> after;
    double new_before = 0, new_after = 0;
    const std::string long_figure = "-1234567890123.45", name_text = "Наименование показателя длинное";
    double words_before = 0, words_after = 0;
    test::in_office([&](office::Session& s) {
        auto doc = s.document_from(source);
        for (const Case& c : cases) EXPECT_EQ(doc->char_height(1, c.row, c.col), c.before) << c.row << ", " << c.col;
        // Written as the printouts write: cell by cell and in blocks.
        for (const Case& c : cases)
            if (c.row != 2) doc->write_cell(1, c.row, c.col, c.text);
        doc->write_block(1, 2, 1, {{cases[4].text, cases[5].text, cases[6].text, cases[7].text}});
        for (const Case& c : cases) after.push_back(doc->char_height(1, c.row, c.col));
        doc->save(pdf, office::Format::Pdf);
        // A new document's table across the page, before the office has laid
        // it out; a text of words wraps as it will.
        auto made = s.new_document();
        made->add_table(1, 12);
        new_before = made->char_height(1, 1, 1);
        words_before = made->char_height(1, 1, 2);
        made->write_cell(1, 1, 1, long_figure);
        made->write_cell(1, 1, 2, name_text);
        new_after = made->char_height(1, 1, 1);
        words_after = made->char_height(1, 1, 2);
        made->save(new_pdf, office::Format::Pdf);
    });
    ASSERT_EQ(after.size(), std::size(cases));
    const std::vector<test::PdfWord> words = test::pdf_words(pdf);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.col) + ": " + c.text);
        const double width = printed_width(words, c.text);
        EXPECT_GT(width, 0) << "not on one line";
        if (!c.smaller) {
            EXPECT_EQ(after[i], c.before);
            continue;
        }
        EXPECT_LT(after[i], c.before);
        // Just small enough, in half points (the finest height a Word
        // document keeps): half a point more would not hold it.
        EXPECT_EQ(after[i] * 2, std::floor(after[i] * 2));
        EXPECT_LE(width, c.room);
        EXPECT_GT(width * (after[i] + 0.5) / after[i], c.room);
    }
    EXPECT_LT(new_after, new_before);
    EXPECT_EQ(words_after, words_before);
    EXPECT_GT(printed_width(test::pdf_words(new_pdf), long_figure), 0) << "not on one line";
}
