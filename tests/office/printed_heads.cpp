/*
 * Finds the column number printed over a figure by comparing positions of words on the page.
 * printed_heads gathers the heads with their first lines and the rows they name; grafa_over then
 * picks one head for a figure through head_naming and looks along that head's line. Smaller y0
 * means higher on the page, and small tolerances in points absorb uneven placing of words on one
 * line.
 */
#include "printed_heads.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace tesk::test {

namespace {

bool numeric(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

bool list_item(const std::string& w) { return std::regex_match(w, std::regex("\\d+(–\\d+)?,?")); }

// The rows a head names: "Графы строк 28–38, 41" gives 28 … 38 and 41.
std::set<int> named_rows(const std::string& text) {
    // An item without a dash is a range of one: "28–38, 41" adds 28 to 38, then 41 to 41. Repeated
    // numbers merge in the set.
    std::set<int> rows;
    const std::regex item("(\\d+)(?:–(\\d+))?");
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        for (int r = first; r <= last; ++r) rows.insert(r);
    }
    return rows;
}

bool names(const PrintedHead& h, const std::set<int>& codes) {
    return h.named && std::any_of(codes.begin(), codes.end(), [&](int c) { return h.rows.count(c) > 0; });
}

}  // namespace

std::vector<PrintedHead> printed_heads(const std::vector<PdfWord>& words, const std::vector<PrintedFigure>& figures) {
    std::vector<PrintedHead> heads;
    for (const PdfWord& w : words)
        if (w.text == "№" || w.text == "Графы") heads.push_back({w.page, w.y0, w.text == "Графы", {}, {}});
    for (PrintedHead& h : heads) {
        // 1e9 lies below any page, so a head with nothing under it has a band down to the page's
        // end.
        double below = 1e9;
        for (const PrintedHead& o : heads)
            if (o.page == h.page && o.y0 > h.y0 + 0.5) below = std::min(below, o.y0);
        for (const PrintedFigure& f : figures)
            if (f.page == h.page && f.y0 > h.y0 + 0.5) below = std::min(below, f.y0);
        for (const PdfWord& w : words)
            if (w.page == h.page && std::abs(w.y0 - h.y0) < 1) h.line.push_back(w);
        // The scan for row names below stops at the first foreign word, so it needs the line from
        // left to right.
        std::sort(h.line.begin(), h.line.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        if (!h.named) continue;
        // "Графы строк 59, 71, 60" in the codes' column, wrapped there; the графы beside it.
        std::string named, before = "строк";
        double bound = 1e9;
        for (const PdfWord& w : h.line) {
            if (named.empty() && w.text != "Графы") continue;
            // A number belongs to the list just after "строк…" or a comma. In "Графы строк 59, 71
            // 3" the 3 follows "71", which has no comma, so it is the next column's and its left
            // edge becomes the bound.
            const bool takes = w.text == "Графы" || w.text == "строк" || w.text == "строки" ||
                               (list_item(w.text) && (before.rfind("строк", 0) == 0 || before.back() == ','));
            if (!takes && !named.empty()) {
                bound = w.x0;
                break;
            }
            named += " " + w.text;
            before = w.text;
        }
        // Wrapped rows of the list lie inside the band and end left of the bound; without that
        // limit, numbers of the columns beside it would count as rows.
        for (const PdfWord& w : words)
            if (w.page == h.page && w.y0 > h.y0 + 1 && w.y0 < below - 0.5 && w.x1 < bound) named += " " + w.text;
        h.rows = named_rows(named);
    }
    return heads;
}

const PrintedHead* head_naming(const std::vector<PrintedHead>& heads, const PrintedFigure& f, const std::set<int>& codes) {
    // The result points into `heads`, so it holds as long as that vector is neither changed nor
    // destroyed.
    const PrintedHead* over = nullptr;
    for (const PrintedHead& h : heads)
        if (h.page == f.page && h.y0 < f.y0 && names(h, codes) && (!over || h.y0 > over->y0)) over = &h;
    return over;
}

std::string grafa_over(const std::vector<PrintedHead>& heads, const PrintedFigure& f, const std::set<int>& codes) {
    const PrintedHead* over = head_naming(heads, f, codes);
    if (!over)
        for (const PrintedHead& h : heads)
            if (h.page == f.page && h.y0 < f.y0 && !h.named && (!over || h.y0 > over->y0)) over = &h;
    if (!over) return {};
    const double x = (f.x0 + f.x1) / 2;
    // The figure's middle must fall within the number's box, widened by a point on both sides.
    for (const PdfWord& w : over->line)
        if (numeric(w.text) && w.x0 - 1 <= x && x <= w.x1 + 1) return w.text;
    return {};
}

}  // namespace tesk::test
