// Reading the heads of a made template's tables from its printed words, as a
// reader finds the графа of a figure: the head that names the figure's row,
// else the nearest head above it, and there the number over the figure.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "pdf.h"

namespace tesk::test {

// A figure as it was found printed, on one line.
struct PrintedFigure {
    int page = 0;
    double x0 = 0, x1 = 0, y0 = 0;
};

// A head on the pages: a line of the head of the rows' codes ("№ строки")
// or of a head naming its rows ("Графы строк …", "Графы строки …").
struct PrintedHead {
    int page = 0;
    double y0 = 0;
    bool named = false;
    std::vector<PdfWord> line;  // the words on its first line, left to right
    std::set<int> rows;         // the rows it names
};

// The heads among the words; a head's band, where the names of its rows may
// wrap, reaches down to the next head or the first of the figures below it.
std::vector<PrintedHead> printed_heads(const std::vector<PdfWord>& words, const std::vector<PrintedFigure>& figures);

// The графа a reader finds over the figure of a row with these codes ("" when none).
std::string grafa_over(const std::vector<PrintedHead>& heads, const PrintedFigure& f, const std::set<int>& codes);

// The head that names one of the codes over the figure, nearest above it; nullptr when none.
const PrintedHead* head_naming(const std::vector<PrintedHead>& heads, const PrintedFigure& f, const std::set<int>& codes);

}  // namespace tesk::test
