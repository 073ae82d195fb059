// The word-processor templates the program makes, filled as the printouts
// fill them: a figure of 13 digits with its hundredths in every cell a
// printout writes a figure into, an ordinary figure in the first such cell of
// each table; printed to PDF and read as a reader would: the ordinary figures
// at the size of their table's text, every long one on one line, no figure
// bold, each under its own графа number in the head that heads its row; no
// section heading or head left at the foot of a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "fixture.h"
#include "pdf.h"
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

// A cell a printout writes a figure into: the графа it belongs to and the
// codes of the rows its table row takes.
struct FigureCell {
    int table = 0, row = 0, col = 0;
    std::string grafa;
    std::set<int> codes;
};

// A made template and what the printouts write into it.
struct Made {
    std::string name;
    fs::path file;
    std::vector<FigureCell> cells;
};

// The figure cells of the printout's document n, by its cell map.
std::map<std::tuple<int, int, int>, FigureCell> figure_cells(const Database& db, const ChooserPrintout& p, int n) {
    std::map<std::tuple<int, int, int>, FigureCell> cells;
    std::map<std::pair<int, int>, std::set<int>> codes;
    for (const auto& [at, claim] : claimed_cells(p, printout_section_sizes(db, p))) {
        auto [document, table, row, col] = at;
        if (document != n || claim.row == 0) continue;
        cells[{table, row, col}] = {table, row, col, printed_col_number(p.form, Get_razdel_str(claim.section), claim.col), {}};
        codes[{table, row}].insert(claim.row);
    }
    for (auto& [at, cell] : cells) cell.codes = codes[{cell.table, cell.row}];
    return cells;
}

// Figure k: 13 digits, k in the middle ones, with its hundredths, every
// other one below zero: "-1000043890123.45", "1000044890123.45".
Figure long_figure(int k) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06d", k);
    return *Figure::parse((k % 2 ? "-1" : "1") + std::string(digits) + "890123.45");
}

bool numeric(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// The rows a head names: "Графы строк 28–38, 41" gives 28 … 38 and 41.
std::set<int> named_rows(const std::string& text) {
    std::set<int> rows;
    const std::regex item("(\\d+)(?:–(\\d+))?");
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        for (int r = first; r <= last; ++r) rows.insert(r);
    }
    return rows;
}

// A figure as it was found printed, on one line.
struct Printed {
    int page = 0;
    double x0 = 0, x1 = 0, y0 = 0;
};

// The figures on the pages, by k: long_figure(k) whole, on one line.
std::map<int, Printed> printed_figures(const std::vector<test::PdfWord>& words) {
    std::map<int, Printed> found;
    const std::regex whole("-?1(\\d{6})890123\\.45");
    for (const test::PdfWord& w : words) {
        std::smatch m;
        if (std::regex_match(w.text, m, whole)) found[std::stoi(m[1])] = {w.page, w.x0, w.x1, w.y0};
    }
    return found;
}

// The heads on the pages: a line of the head of the rows' codes ("№ строки")
// or of a head naming its rows ("Графы строк …") and the words beside it.
struct Head {
    int page = 0;
    double y0 = 0;
    bool named = false;
    std::vector<test::PdfWord> line;  // the words on its first line
    std::set<int> rows;               // the rows it names
};

bool list_item(const std::string& w) { return std::regex_match(w, std::regex("\\d+(–\\d+)?,?")); }

std::vector<Head> heads_of(const std::vector<test::PdfWord>& words, const std::map<int, Printed>& figures) {
    std::vector<Head> heads;
    for (const test::PdfWord& w : words)
        if (w.text == "№" || w.text == "Графы") heads.push_back({w.page, w.y0, w.text == "Графы", {}, {}});
    for (Head& h : heads) {
        // Its band reaches down to the next head's line or the first figure below.
        double below = 1e9;
        for (const Head& o : heads)
            if (o.page == h.page && o.y0 > h.y0 + 0.5) below = std::min(below, o.y0);
        for (const auto& [k, f] : figures)
            if (f.page == h.page && f.y0 > h.y0 + 0.5) below = std::min(below, f.y0);
        for (const test::PdfWord& w : words)
            if (w.page == h.page && std::abs(w.y0 - h.y0) < 1) h.line.push_back(w);
        std::sort(h.line.begin(), h.line.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        if (!h.named) continue;
        // "Графы строк 59, 71, 60" in the codes' column, wrapped there; the графы beside it.
        std::string named, before = "строк";
        double bound = 1e9;
        for (const test::PdfWord& w : h.line) {
            if (named.empty() && w.text != "Графы") continue;
            const bool takes = w.text == "Графы" || w.text == "строк" ||
                               (list_item(w.text) && (before == "строк" || before.back() == ','));
            if (!takes && !named.empty()) {
                bound = w.x0;
                break;
            }
            named += " " + w.text;
            before = w.text;
        }
        for (const test::PdfWord& w : words)
            if (w.page == h.page && w.y0 > h.y0 + 1 && w.y0 < below - 0.5 && w.x1 < bound) named += " " + w.text;
        h.rows = named_rows(named);
    }
    return heads;
}

// What a reader finds over the printed figure: the head naming its row, else
// the nearest head above it; and there the number over it ("" when none).
std::string grafa_over(const std::vector<Head>& heads, const Printed& f, const std::set<int>& codes) {
    const Head* over = nullptr;
    for (const Head& h : heads) {
        if (h.page != f.page || h.y0 >= f.y0) continue;
        bool names = false;
        for (int c : codes) names = names || h.rows.count(c);
        if (h.named && names) {
            over = &h;
            break;
        }
        if (!h.named && (!over || h.y0 > over->y0)) over = &h;
    }
    if (!over) return {};
    const double x = (f.x0 + f.x1) / 2;
    for (const test::PdfWord& w : over->line)
        if (numeric(w.text) && w.x0 - 1 <= x && x <= w.x1 + 1) return w.text;
    return {};
}

}  // namespace

TEST(MadeTextTemplates, OrdinaryFiguresAtTheTextsSizeLongOnesOnOneLineUnderTheirGrafaNoHeadingAloneAtAPageFoot) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    REQUIRE_PROGRAM("pdftohtml");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");

    // Every text template the program makes, "d9.dot" for both Д-9 printouts.
    std::vector<Made> made;
    const ChooserPrintout* chooser_d9 = find_chooser_printout("otchet_d9");
    ASSERT_NE(chooser_d9, nullptr);
    for (const ChooserPrintout& p : chooser_printouts()) {
        if (p.program != OfficeProgram::WordProcessor || &p == chooser_d9) continue;
        for (std::size_t n = 1; n <= p.documents.size(); ++n) {
            Made m{p.documents[n - 1].template_name, f.templates / p.documents[n - 1].template_name, {}};
            for (auto& [at, cell] : figure_cells(db, p, static_cast<int>(n))) m.cells.push_back(cell);
            made.push_back(std::move(m));
        }
    }
    // Д-9: the group report's map (figure NN is графа NN) and the chooser's.
    std::map<std::tuple<int, int, int>, FigureCell> d9 = figure_cells(db, *chooser_d9, 1);
    std::map<std::pair<int, int>, std::set<int>> records;
    for (const D9Line& l : d9_map()) records[{l.table, l.row}].insert(l.record);
    for (const D9Line& l : d9_map())
        for (auto [nn, col] : l.figures) {
            FigureCell& cell = d9[{l.table, l.row, col}];
            EXPECT_TRUE(cell.grafa.empty() || cell.grafa == std::to_string(nn)) << l.table << " " << l.row << " " << col;
            cell = {l.table, l.row, col, std::to_string(nn), cell.codes};
            cell.codes.insert(records[{l.table, l.row}].begin(), records[{l.table, l.row}].end());
        }
    made.push_back({"d9.dot", f.templates / "d9.dot", {}});
    for (auto& [at, cell] : d9) made.back().cells.push_back(cell);

    // Figure k into cell k of each template, as the printouts write their
    // figures; but into the first figure cell of a table of more than one an
    // ordinary figure, whose size is read back beside that of the text before
    // it in its row.
    struct Ordinary {
        std::size_t k;
        double points = 0, text = 0;
    };
    std::vector<std::vector<Ordinary>> ordinary(made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        std::map<int, int> per_table;
        for (const FigureCell& c : made[i].cells) ++per_table[c.table];
        for (std::size_t k = 0; k < made[i].cells.size(); ++k)
            if (per_table[made[i].cells[k].table] > 1 && (k == 0 || made[i].cells[k - 1].table != made[i].cells[k].table))
                ordinary[i].push_back({k});
    }
    std::vector<fs::path> pdfs;
    test::in_office(db, [&](office::Session& s, const Database& db) {
        for (const ChooserPrintout& p : chooser_printouts())
            if (p.program == OfficeProgram::WordProcessor)
                for (std::size_t n = 1; n <= p.documents.size(); ++n)
                    ensure_chooser_template(s, db, f.templates, p, static_cast<int>(n));
        for (std::size_t i = 0; i < made.size(); ++i) {
            const std::vector<FigureCell>& cells = made[i].cells;
            ReportDocument doc;
            doc.program = OfficeProgram::WordProcessor;
            doc.text = s.document_from(made[i].file);
            SingleFigures figures;
            for (std::size_t k = 0; k < cells.size(); ++k)
                figures.add(cells[k].table, cells[k].row, cells[k].col, long_figure(static_cast<int>(k)));
            for (const Ordinary& o : ordinary[i])
                figures.add(cells[o.k].table, cells[o.k].row, cells[o.k].col, *Figure::parse("12345"));
            figures.flush(doc);
            for (Ordinary& o : ordinary[i]) {
                const FigureCell& c = cells[o.k];
                o.points = doc.text->char_height(c.table, c.row, c.col);
                o.text = doc.text->char_height(c.table, c.row, 1);
            }
            pdfs.push_back(f.tmp / (fs::path(made[i].name).stem().string() + ".pdf"));
            doc.text->save(pdfs.back(), office::Format::Pdf);
        }
    });
    ASSERT_EQ(pdfs.size(), made.size());

    for (std::size_t i = 0; i < made.size(); ++i) {
        const Made& m = made[i];
        SCOPED_TRACE(m.name);
        std::set<std::size_t> ordinary_cells;
        for (const Ordinary& o : ordinary[i]) {
            const FigureCell& c = m.cells[o.k];
            ordinary_cells.insert(o.k);
            ASSERT_NE(c.col, 1) << "table " << c.table;
            EXPECT_GE(o.text, 7) << "table " << c.table;
            EXPECT_EQ(o.points, o.text) << "table " << c.table << " (" << c.row << ", " << c.col << ")";
        }
        const std::vector<test::PdfWord> words = test::pdf_words(pdfs[i]);
        const std::map<int, Printed> figures = printed_figures(words);
        const std::vector<Head> heads = heads_of(words, figures);
        for (std::size_t k = 0; k < m.cells.size(); ++k) {
            if (ordinary_cells.count(k)) continue;
            const FigureCell& c = m.cells[k];
            auto it = figures.find(static_cast<int>(k));
            if (it == figures.end()) {
                ADD_FAILURE() << "not on one line: table " << c.table << " (" << c.row << ", " << c.col << ")";
                continue;
            }
            EXPECT_EQ(grafa_over(heads, it->second, c.codes), c.grafa)
                << "table " << c.table << " (" << c.row << ", " << c.col << "), page " << it->second.page;
        }
        // The figures in the text's weight, not in the office's heading style.
        const std::string xml = test::run_tool("pdftohtml -xml -i -q -stdout '" + pdfs[i].string() + "' 2>/dev/null");
        const std::regex bold_figure("<text [^>]*>[^\n]*<b>[^<\n]*(890123\\.45|12345)");
        EXPECT_FALSE(std::regex_search(xml, bold_figure)) << "a figure printed bold";
        // No page ends with a section's heading or a head.
        const std::vector<std::string> pages = test::pdf_pages(pdfs[i]);
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            std::string last;
            for (std::size_t at = 0, nl; at < pages[p].size(); at = nl + 1) {
                nl = pages[p].find('\n', at);
                if (nl == std::string::npos) nl = pages[p].size();
                const std::string line = trim(pages[p].substr(at, nl - at));
                if (!line.empty()) last = line;
            }
            EXPECT_FALSE(last.rfind("Раздел", 0) == 0 || last.find("№") != std::string::npos ||
                         last.find("Графы") != std::string::npos)
                << "page " << p + 1 << " ends with: " << last;
        }
    }

    // Д-9's rows whose figures stand one column to the right of the others'
    // are among those found under their own графа.
    const Made& d9_made = made.back();
    for (auto [table, row, col, grafa] : {std::tuple{9, 8, 4, "10"}, {9, 9, 4, "10"}, {9, 10, 4, "10"},
                                          {9, 18, 8, "10"}, {7, 35, 5, "4"}, {7, 36, 8, "7"}, {7, 37, 5, "4"}}) {
        const std::tuple at{table, row, col};
        auto it = std::find_if(d9_made.cells.begin(), d9_made.cells.end(),
                               [&](const FigureCell& c) { return std::tuple{c.table, c.row, c.col} == at; });
        ASSERT_NE(it, d9_made.cells.end()) << table << " " << row;
        EXPECT_EQ(it->grafa, grafa);
    }
}
