// The word-processor templates the program makes, filled as the printouts
// fill them, with the printouts' own cells: a figure of 13 digits with its
// hundredths in every source cell a printout reads, an ordinary figure in the
// first figure cell of each table, each written in the text the printout's
// map makes of it; printed to PDF and read as a reader would: the ordinary
// figures at the size of their table's text, every long one on one line, no
// figure bold, each under its own графа number in the head that heads its row
// (in a row that takes several rows, the head naming its own), each after a
// line or heading naming its own section; no section heading or head left at
// the foot of a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "fixture.h"
#include "notation.h"
#include "pdf.h"
#include "printed_heads.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/d9_template.h"
#include "report/group.h"
#include "report/report_window.h"
#include "util/text.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// A cell a printout writes a figure into: the графа it belongs to, the codes
// of the source row it takes (of each printout writing it) and its section
// as printed.
struct FigureCell {
    int table = 0, row = 0, col = 0;
    std::string grafa;
    std::set<int> codes;
    std::string section;
};

// A made template and what the printouts write into it: the figure cells,
// and the text of every cell as the printouts write it.
struct Made {
    std::string name;
    fs::path file;
    std::vector<FigureCell> cells;
    std::map<std::tuple<int, int, int>, office::Cell> texts;    // (table, row, column) -> what is written
    std::map<std::tuple<int, int, int>, Figure> group_figures{};  // Д-9's group report: figures, as it writes them
    std::set<std::size_t> ordinary{};                           // the cells of the ordinary figure
};

// Figure k: 13 digits, k in the middle ones, with its hundredths, every
// other one below zero: "-1000043890123.45", "1000044890123.45".
Figure long_figure(int k) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06d", k);
    return *Figure::parse((k % 2 ? "-1" : "1") + std::string(digits) + "890123.45");
}
const Figure ordinary = *Figure::parse("12345");

// The printout's document n: its figure cells, and their texts as its map
// writes them when every source cell it reads holds figure k of the cell it
// goes to (the first figure cell of each table the ordinary figure).
void add_printout(Made& m, const FormDirectory& form, const ChooserPrintout& p, int n) {
    const auto sizes = printout_section_sizes(form, p);
    LoadedSections sections;
    for (const auto& [section, size] : sizes) {
        sections[section].count_of_str = size.first;
        sections[section].count_of_col = size.second;
    }
    std::map<int, int> per_table;
    std::set<std::tuple<int, int, int>> sources;
    for (const auto& [at, claim] : claimed_cells(p, sizes))
        if (std::get<0>(at) == n && claim.row != 0 && claim.col <= sizes.at(claim.section).second)
            ++per_table[std::get<1>(at)];
    std::set<int> seen;
    for (const auto& [at, claim] : claimed_cells(p, sizes)) {
        auto [document, table, row, col] = at;
        // A column beyond the section's in the directory reads as 0.
        if (document != n || claim.row == 0 || claim.col > sizes.at(claim.section).second) continue;
        const int k = static_cast<int>(m.cells.size());
        EXPECT_TRUE(sources.insert({claim.section, claim.row, claim.col}).second)
            << "a source cell read twice: table " << table << " (" << row << ", " << col << ")";
        const bool first = seen.insert(table).second && per_table[table] > 1;
        sections[claim.section].put(claim.row, claim.col, first ? ordinary : long_figure(k));
        if (first) m.ordinary.insert(m.cells.size());
        m.cells.push_back({table, row, col, printed_col_number(p.form, Get_razdel_str(claim.section), claim.col),
                           {claim.row}, printed_section(p.form, claim.section)});
    }
    for (const auto& [at, cell] : plan_cells(p, sections, false).cells)
        if (std::get<0>(at) == n) m.texts[{std::get<1>(at), std::get<2>(at), std::get<3>(at)}] = cell;
}

// The long figures as they were found printed, by k: whole, on one line, in
// the text the printout writes of figure k (one it hands over as a number in
// the office's notation).
std::map<int, test::PrintedFigure> printed_figures(const std::vector<test::PdfWord>& words, const Made& m) {
    std::map<int, std::string> text_of;
    for (std::size_t k = 0; k < m.cells.size(); ++k) {
        if (m.ordinary.count(k)) continue;
        const FigureCell& c = m.cells[k];
        const std::tuple at{c.table, c.row, c.col};
        auto written = m.texts.find(at);
        if (!m.group_figures.count(at) && written == m.texts.end()) continue;
        const office::Cell cell = m.group_figures.count(at) ? office::Cell::of(m.group_figures.at(at)) : written->second;
        text_of[static_cast<int>(k)] =
            cell.kind == office::Cell::Kind::Number ? test::written(cell.number, test::office_notation(), true) : cell.text;
    }
    std::set<std::string> texts;
    for (const auto& [k, text] : text_of) texts.insert(text);
    const auto places = test::printed_texts(words, texts);
    std::map<int, test::PrintedFigure> found;
    for (const auto& [k, text] : text_of)
        if (auto it = places.find(text); it != places.end()) {
            const test::PdfWord& w = it->second.front();
            found[k] = {w.page, w.x0, w.x1, w.y0};
        }
    return found;
}

// The section a reader finds a figure in: the last line or heading before it
// that names one ("Раздел 1.1", "Раздел 3 (часть 2)"; "" for "Разделы …").
std::string section_over(const std::vector<test::PdfWord>& words, const test::PrintedFigure& f) {
    std::string section;
    double at = -1;
    int page = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const test::PdfWord& w = words[i];
        if ((w.text != "Раздел" && w.text != "Разделы") || words[i + 1].page != w.page ||
            std::abs(words[i + 1].y0 - w.y0) > 1)
            continue;
        if (w.page > f.page || (w.page == f.page && w.y0 >= f.y0)) continue;
        if (w.page > page || (w.page == page && w.y0 > at)) {
            page = w.page;
            at = w.y0;
            section = w.text == "Раздел" ? words[i + 1].text : "";
        }
    }
    return section;
}

}  // namespace

TEST(MadeTextTemplates, PrintoutsFiguresAtTheTextsSizeOnOneLineUnderTheirGrafaAndSectionNoHeadingAloneAtAPageFoot) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    REQUIRE_PROGRAM("pdftohtml");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");

    // Every text template the program makes, "d9.dot" for both Д-9 printouts.
    std::vector<Made> made;
    // The directories of the printouts' forms, as a printout reads them with its document.
    std::map<std::string, FormDirectory> forms;
    for (const ChooserPrintout& p : chooser_printouts())
        if (!forms.count(p.form)) forms[p.form] = FormDirectory::read(db, p.form);
    const ChooserPrintout* chooser_d9 = find_chooser_printout("otchet_d9");
    ASSERT_NE(chooser_d9, nullptr);
    for (const ChooserPrintout& p : chooser_printouts()) {
        if (p.program != OfficeProgram::WordProcessor || &p == chooser_d9) continue;
        for (std::size_t n = 1; n <= p.documents.size(); ++n) {
            made.push_back({p.documents[n - 1].template_name, f.templates / p.documents[n - 1].template_name, {}, {}, {}});
            add_printout(made.back(), forms.at(p.form), p, static_cast<int>(n));
        }
    }
    // Д-9: the chooser's printout, and the group report's map (figure NN is
    // графа NN) into the cells the chooser leaves, written as figures as that
    // report writes them.
    made.push_back({"d9.dot", f.templates / "d9.dot", {}, {}, {}});
    Made& d9 = made.back();
    add_printout(d9, forms.at(chooser_d9->form), *chooser_d9, 1);
    std::set<int> chooser_tables;
    for (const FigureCell& c : d9.cells) chooser_tables.insert(c.table);
    for (const D9Line& l : d9_map())
        for (const auto& figure : l.figures) {
            const int nn = figure.first, col = figure.second;
            auto it = std::find_if(d9.cells.begin(), d9.cells.end(), [&](const FigureCell& c) {
                return std::tuple{c.table, c.row, c.col} == std::tuple{l.table, l.row, col};
            });
            if (it != d9.cells.end()) {
                EXPECT_EQ(it->grafa, std::to_string(nn)) << l.table << " " << l.row << " " << col;
                it->codes.insert(l.record);
                continue;
            }
            const bool first = !chooser_tables.count(l.table) &&
                               std::none_of(d9.cells.begin(), d9.cells.end(), [&](const FigureCell& c) { return c.table == l.table; });
            d9.group_figures[{l.table, l.row, col}] = first ? ordinary : long_figure(static_cast<int>(d9.cells.size()));
            if (first) d9.ordinary.insert(d9.cells.size());
            d9.cells.push_back({l.table, l.row, col, std::to_string(nn), {l.record}, std::to_string(l.section)});
        }

    // The ordinary figures' sizes are read back beside that of the text
    // before them in their row.
    struct Ordinary {
        std::size_t k;
        double points = 0, text = 0;
    };
    std::vector<std::vector<Ordinary>> ordinaries(made.size());
    std::vector<fs::path> pdfs;
    test::in_office([&](office::Session& s) {
        for (const ChooserPrintout& p : chooser_printouts())
            if (p.program == OfficeProgram::WordProcessor)
                for (std::size_t n = 1; n <= p.documents.size(); ++n)
                    ensure_chooser_template(s, forms.at(p.form), f.templates, p, static_cast<int>(n));
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Made& m = made[i];
            ReportDocument doc;
            doc.program = OfficeProgram::WordProcessor;
            doc.text = s.document_from(m.file);
            SingleFigures figures;
            for (const auto& [at, cell] : m.texts)
                if (cell.kind == office::Cell::Kind::Number)
                    figures.add(std::get<0>(at), std::get<1>(at), std::get<2>(at), cell.number);
                else
                    figures.add_text(std::get<0>(at), std::get<1>(at), std::get<2>(at), cell.text);
            for (const auto& [at, figure] : m.group_figures)
                figures.add(std::get<0>(at), std::get<1>(at), std::get<2>(at), figure);
            figures.flush(doc);
            for (std::size_t k : m.ordinary) {
                const FigureCell& c = m.cells[k];
                ordinaries[i].push_back(
                    {k, doc.text->char_height(c.table, c.row, c.col), doc.text->char_height(c.table, c.row, 1)});
            }
            pdfs.push_back(f.tmp / (fs::path(m.name).stem().string() + ".pdf"));
            doc.text->save(pdfs.back(), office::Format::Pdf);
        }
    });
    ASSERT_EQ(pdfs.size(), made.size());

    for (std::size_t i = 0; i < made.size(); ++i) {
        const Made& m = made[i];
        SCOPED_TRACE(m.name);
        for (const Ordinary& o : ordinaries[i]) {
            const FigureCell& c = m.cells[o.k];
            ASSERT_NE(c.col, 1) << "table " << c.table;
            EXPECT_GE(o.text, 7) << "table " << c.table;
            EXPECT_EQ(o.points, o.text) << "table " << c.table << " (" << c.row << ", " << c.col << ")";
        }
        const std::vector<test::PdfWord> words = test::pdf_words(pdfs[i]);
        const std::map<int, test::PrintedFigure> figures = printed_figures(words, m);
        std::vector<test::PrintedFigure> long_ones;
        for (const auto& [k, p] : figures) long_ones.push_back(p);
        const std::vector<test::PrintedHead> heads = test::printed_heads(words, long_ones);
        for (std::size_t k = 0; k < m.cells.size(); ++k) {
            if (m.ordinary.count(k)) continue;
            const FigureCell& c = m.cells[k];
            auto it = figures.find(static_cast<int>(k));
            if (it == figures.end()) {
                ADD_FAILURE() << "not on one line: table " << c.table << " (" << c.row << ", " << c.col << ")";
                continue;
            }
            EXPECT_EQ(test::grafa_over(heads, it->second, c.codes), c.grafa)
                << "table " << c.table << " (" << c.row << ", " << c.col << "), page " << it->second.page;
            EXPECT_EQ(section_over(words, it->second), c.section)
                << "table " << c.table << " (" << c.row << ", " << c.col << "), page " << it->second.page;
        }
        // The figures in the text's weight, not in the office's heading style.
        const std::string xml = test::run_tool("pdftohtml -xml -i -q -stdout '" + pdfs[i].string() + "' 2>/dev/null");
        const std::regex bold_figure("<text [^>]*>[^\n]*<b>[^<\n]*(890123|12345)");
        EXPECT_FALSE(std::regex_search(xml, bold_figure)) << "a figure printed bold";
        // Every page ends with its foot, and no page before it with a
        // section's heading or a head.
        const std::vector<std::string> pages = test::pdf_pages(pdfs[i]);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::vector<std::string> lines;
            for (std::size_t at = 0, nl; at < pages[p].size(); at = nl + 1) {
                nl = pages[p].find('\n', at);
                if (nl == std::string::npos) nl = pages[p].size();
                const std::string line = trim(pages[p].substr(at, nl - at));
                if (!line.empty()) lines.push_back(line);
            }
            ASSERT_GE(lines.size(), 2u) << "page " << p + 1;
            const std::string foot = std::regex_replace(lines.back(), std::regex(" +"), " ");
            EXPECT_NE(foot.find("Стр. " + std::to_string(p + 1) + " из " + std::to_string(pages.size())),
                      std::string::npos)
                << "page " << p + 1 << " ends with: " << foot;
            const std::string& last = lines[lines.size() - 2];
            EXPECT_FALSE(p + 1 < pages.size() && (last.rfind("Раздел", 0) == 0 || last.find("№") != std::string::npos ||
                                                  last.find("Графы") != std::string::npos))
                << "page " << p + 1 << " ends with: " << last;
        }
    }

    // Д-9's rows whose figures stand one column to the right of the others'
    // are among those found under their own графа, and so are the two of its
    // row that takes two rows.
    const Made& d9_made = made.back();
    for (auto [table, row, col, grafa] : {std::tuple{9, 8, 4, "10"}, {9, 9, 4, "10"}, {9, 10, 4, "10"},
                                          {9, 18, 3, "10"}, {9, 18, 8, "10"}, {7, 35, 5, "4"}, {7, 36, 8, "7"},
                                          {7, 37, 5, "4"}}) {
        const std::tuple at{table, row, col};
        auto it = std::find_if(d9_made.cells.begin(), d9_made.cells.end(),
                               [&](const FigureCell& c) { return std::tuple{c.table, c.row, c.col} == at; });
        ASSERT_NE(it, d9_made.cells.end()) << table << " " << row;
        EXPECT_EQ(it->grafa, grafa);
    }
}
