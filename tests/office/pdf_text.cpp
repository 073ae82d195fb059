/*
 * Gets the text of a PDF's pages, or its words with their boxes, by running pdftotext in the shell
 * and parsing what it prints. Both readers take the whole output as one string from run_tool, so a
 * command that prints nothing gives them no pages and no words.
 */
#include "pdf_text.h"

#include <cstdio>
#include <regex>

namespace tesk::test {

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

std::vector<std::string> pdf_pages(const std::filesystem::path& pdf) {
    std::string all = run_tool("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t at = 0;
    // A form feed ends a page: "a\fb\f" gives "a" and "b". A blank page is kept too, so index i
    // stays page i + 1.
    for (std::size_t ff; (ff = all.find('\f', at)) != std::string::npos; at = ff + 1) pages.push_back(all.substr(at, ff - at));
    if (at < all.size() && all.find_first_not_of(" \n", at) != std::string::npos) pages.push_back(all.substr(at));
    return pages;
}

std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf) {
    const std::string boxes = run_tool("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    const std::regex item(R"x(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x");
    std::vector<PdfWord> words;
    int page = 0;
    for (std::sregex_iterator it(boxes.begin(), boxes.end(), item), end; it != end; ++it) {
        const std::smatch& m = *it;
        // Group 1 is unmatched just for a page tag, which moves the count on for the words after
        // it.
        if (!m[1].matched) {
            ++page;
            continue;
        }
        std::string text = m[5];
        for (auto [code, ch] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
            for (std::size_t at; (at = text.find(code)) != std::string::npos;) text.replace(at, std::string(code).size(), ch);
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), text});
    }
    return words;
}

}  // namespace tesk::test
