// Numbering spot checks: which formula a number of an editor's table is, written as the forms write it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "check/section.h"

namespace tesk::test {

// "Раздел 1: стр. 3 гр. 6 = стр. 3 гр. 7 + стр. 3 гр. 8" → "(3,4) = (3,5) + (3,6)":
// the wording's графы (data column 1 is графа 3) as data columns.
inline std::string cell_notation(const std::string& wording) {
    static const std::regex cell("стр\\. (\\d+) гр\\. (\\d+)");
    std::string s;
    auto at = wording.cbegin();
    for (std::sregex_iterator it(wording.begin(), wording.end(), cell), end; it != end; ++it) {
        s.append(at, (*it)[0].first);
        s += "(" + (*it)[1].str() + "," + std::to_string(std::stoi((*it)[2].str()) - 2) + ")";
        at = (*it)[0].second;
    }
    s.append(at, wording.cend());
    auto colon = s.find(": ");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

// Formula n of the editor reads as given; the editor's table takes `count` numbers.
inline void expect_numbering(const char* editor, int count, const std::vector<std::pair<int, std::string>>& cases) {
    const SectionEditorDef* e = find_section_editor(editor);
    ASSERT_NE(e, nullptr) << editor;
    EXPECT_EQ(e->rules().formula_count(), count) << editor;
    std::map<int, std::string> by_number;
    for (auto& [n, w] : e->rules().wordings("")) by_number[n] = cell_notation(w);
    EXPECT_EQ(by_number.size(), static_cast<std::size_t>(count)) << editor << ": numbers without a formula";
    for (const auto& [n, formula] : cases) EXPECT_EQ(by_number[n], formula) << editor << " formula " << n;
}

}  // namespace tesk::test
