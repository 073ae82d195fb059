// Reading printed documents as a reader would: the text of each page of a PDF,
// the size of its pages, where its words stand and whether they show on the page.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tesk::test {

// What a command writes to its standard output.
std::string run_tool(const std::string& cmd);

// The text of each page of a PDF, as pdftotext lays it out.
std::vector<std::string> pdf_pages(const std::filesystem::path& pdf);

// The width and height of a PDF's pages in points.
std::vector<std::pair<double, double>> pdf_page_sizes(const std::filesystem::path& pdf);

// The heights of the words `word` in a PDF, in points, as pdftotext boxes them.
std::vector<double> word_heights(const std::filesystem::path& pdf, const std::string& word);

// A word of a page and its box in points from the page's top-left corner.
struct PdfWord {
    std::string text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int page = 0;  // from 1
};
// The words of page `page` (from 1) in the order pdftotext reads them. A word
// is in the text even where the page cuts it off and nothing of it shows.
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf, int page);
// The words of every page, page by page.
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf);

// Where each of `texts` stands printed whole on one line: its words (the
// text parted at its blanks, no-break and thin ones among them) one after
// another on one line of a page, each place as one word over them all.
std::map<std::string, std::vector<PdfWord>> printed_texts(const std::vector<PdfWord>& words,
                                                          const std::set<std::string>& texts);

// Of the words of a page, those that show nothing: no dark dot inside their
// boxes on the page printed at 72 dots per inch, one dot a point.
std::vector<std::string> unseen_words(const std::filesystem::path& pdf, int page, const std::vector<PdfWord>& words,
                                      const std::filesystem::path& folder);

}  // namespace tesk::test
