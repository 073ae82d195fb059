// What the office tests read of a PDF, through poppler's tools: the text of
// each page as pdftotext lays it out, and its words with their boxes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tesk::test {

// What a shell command writes to its standard output.
std::string run_tool(const std::string& cmd);

// The text of each page, as pdftotext lays it out.
std::vector<std::string> pdf_pages(const std::filesystem::path& pdf);

// A word of a page, its box in points from the page's top left corner.
struct PdfWord {
    int page = 0;  // from 1
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
};
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf);

}  // namespace tesk::test
