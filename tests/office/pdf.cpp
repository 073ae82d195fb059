/*
 * Reads back what a PDF shows by running the poppler command line tools and parsing what they
 * print. The text, page size and word box readers go through one helper that returns a command's
 * output, and the box readers share one parser that turns pdftotext's tags into words with a page
 * number. Those words then feed two checks: one joins neighbouring words into the longer texts a
 * test expects, the other looks for dark dots under each word in a picture of the page.
 * Coordinates are in points from the page's top left corner.
 */
#include "pdf.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

namespace tesk::test {

namespace fs = std::filesystem;

// The exit status is dropped, so a tool that fails or is not installed gives an empty string, and
// the readers built on it then return empty lists.
std::string run_tool(const std::string& cmd) {
    std::string text;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        ::pclose(p);
    }
    return text;
}

std::vector<std::string> pdf_pages(const fs::path& pdf) {
    std::string all = run_tool("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t at = 0;
    // pdftotext ends each page with a form feed, so a blank page keeps its place and index + 1
    // stays the page number.
    for (std::size_t ff; (ff = all.find('\f', at)) != std::string::npos; at = ff + 1) pages.push_back(all.substr(at, ff - at));
    // Text after the last form feed counts as a page unless it is just spaces and line ends:
    // "A\fB" and "A\fB\f" both give two pages.
    if (at < all.size() && all.find_first_not_of(" \n", at) != std::string::npos) pages.push_back(all.substr(at));
    return pages;
}

std::vector<std::pair<double, double>> pdf_page_sizes(const fs::path& pdf) {
    // With a page range pdfinfo prints a numbered size line for each page, which is the form the
    // pattern below needs.
    std::string info = run_tool("pdfinfo -f 1 -l 999 '" + pdf.string() + "' 2>/dev/null");
    std::vector<std::pair<double, double>> sizes;
    std::regex size(R"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+))");
    for (std::sregex_iterator it(info.begin(), info.end(), size), end; it != end; ++it)
        sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return sizes;
}

namespace {

// The words of pdftotext's boxes, the first page numbered `first`.
std::vector<PdfWord> words_of(const std::string& boxes, int first = 1) {
    std::regex item(R"x(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x");
    std::vector<PdfWord> words;
    // Each page tag raises the number before its words are read, hence the start one below.
    int page = first - 1;
    for (std::sregex_iterator it(boxes.begin(), boxes.end(), item), end; it != end; ++it) {
        const std::smatch& m = *it;
        // The page alternative has no groups, so an unmatched first group tells a page tag from a
        // word.
        if (!m[1].matched) {
            ++page;
            continue;
        }
        std::string text = m[5];
        for (auto [code, ch] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
            for (std::size_t at; (at = text.find(code)) != std::string::npos;) text.replace(at, std::string(code).size(), ch);
        words.push_back({text, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), page});
    }
    return words;
}

}  // namespace

std::vector<double> word_heights(const fs::path& pdf, const std::string& word) {
    std::vector<double> heights;
    for (const PdfWord& w : words_of(run_tool("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null")))
        if (w.text == word) heights.push_back(w.y1 - w.y0);
    return heights;
}

std::vector<PdfWord> pdf_words(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    // The output holds just the one page, so its number is passed on; otherwise its words would be
    // numbered as page 1.
    return words_of(run_tool("pdftotext -bbox -f " + p + " -l " + p + " '" + pdf.string() + "' - 2>/dev/null"), page);
}

std::vector<PdfWord> pdf_words(const fs::path& pdf) {
    return words_of(run_tool("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null"));
}

// Finds each text as a run of words on one line. "1 234,50" is looked up under "1" and must be
// followed by "234,50". Words are not used up by a match, so "1" is found there too if it is also
// asked for. A text that is not found has no entry.
std::map<std::string, std::vector<PdfWord>> printed_texts(const std::vector<PdfWord>& words,
                                                          const std::set<std::string>& texts) {
    // Each text's words, by its first.
    std::multimap<std::string, std::pair<std::string, std::vector<std::string>>> by_first;
    for (const std::string& text : texts) {
        // Alternatives rather than a bracket set, because std::regex on char compares bytes and
        // these blanks take several in UTF-8.
        static const std::regex blank("( |\u00a0|\u2009|\u202f)+");
        std::vector<std::string> parts;
        for (std::sregex_token_iterator it(text.begin(), text.end(), blank, -1), end; it != end; ++it)
            if (it->length() > 0) parts.push_back(*it);
        if (!parts.empty()) by_first.emplace(parts.front(), std::pair{text, parts});
    }
    std::map<std::string, std::vector<PdfWord>> found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto [from, to] = by_first.equal_range(words[i].text);
        for (auto it = from; it != to; ++it) {
            const auto& [text, parts] = it->second;
            std::size_t k = 1;
            while (k < parts.size() && i + k < words.size() && words[i + k].text == parts[k] &&
                   words[i + k].page == words[i].page && std::abs(words[i + k].y0 - words[i].y0) < 1 &&
                   words[i + k].x0 > words[i + k - 1].x0)
                ++k;
            // The run broke off before the last part: another word, page or line, or a word not
            // further right.
            if (k < parts.size()) continue;
            PdfWord whole = words[i];
            whole.text = text;
            whole.x1 = words[i + k - 1].x1;
            found[text].push_back(whole);
        }
    }
    return found;
}

std::vector<std::string> unseen_words(const fs::path& pdf, int page, const std::vector<PdfWord>& words,
                                      const fs::path& folder) {
    // At 72 dots per inch a dot is one point, so word boxes index the picture directly. The words'
    // own page numbers are not looked at; pass words of this page.
    const fs::path stem = folder / ("page-" + std::to_string(page));
    const std::string p = std::to_string(page);
    run_tool("pdftoppm -r 72 -gray -singlefile -f " + p + " -l " + p + " '" + pdf.string() + "' '" + stem.string() +
             "' 2>/dev/null");
    // A binary greymap: "P5", width, height, the greatest value, one byte a dot.
    std::ifstream in(stem.string() + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, most = 0;
    in >> magic >> width >> height >> most;
    // Takes the single blank after the header; left in, it would shift every dot by one.
    in.get();
    const std::vector<char> dots((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> unseen;
    if (magic != "P5" || dots.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        unseen.push_back("(the page was not printed to a picture)");
        return unseen;
    }
    for (const PdfWord& w : words) {
        bool inked = false;
        for (int y = static_cast<int>(w.y0); y <= static_cast<int>(w.y1) && y < height && !inked; ++y)
            for (int x = static_cast<int>(w.x0); x <= static_cast<int>(w.x1) && x < width && !inked; ++x)
                inked = static_cast<unsigned char>(dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                                        static_cast<std::size_t>(x)]) < 128;
        if (!inked) unseen.push_back(w.text);
    }
    return unseen;
}

}  // namespace tesk::test
