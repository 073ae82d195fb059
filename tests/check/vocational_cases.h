// Spot checks of the vocational editors: one numbered formula's outcome for a few planted figures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "check_cases.h"

namespace tesk::test {

// What formula `number` of the editor gives for these figures (every other cell 0).
struct Spot {
    const char* editor;
    std::vector<Cell> figures;
    int number;
    bool passed;
    std::string text;  // the values text, when it fails
    std::vector<std::pair<At, const char*>> tooltips = {};
    std::string place = "";  // the document's place; "" evaluates every formula
};

inline void expect_spots(const std::vector<Spot>& spots) {
    for (const Spot& s : spots) {
        const SectionEditorDef* e = find_section_editor(s.editor);
        ASSERT_NE(e, nullptr) << s.editor;
        SCOPED_TRACE(std::string(s.editor) + " formula " + std::to_string(s.number) + " place \"" + s.place + "\"");
        check::RunOptions on_screen;
        on_screen.place = s.place;
        check::CheckResult res = e->rules().run(grid_for(*e, s.figures), e->mask(), on_screen);
        const check::Outcome* got = nullptr;
        for (const auto& f : res.formulas)
            if (f.number == s.number) got = &f;
        ASSERT_NE(got, nullptr) << "no formula of that number";
        EXPECT_EQ(got->passed, s.passed);
        if (!s.passed) {
            EXPECT_EQ(got->values_text, s.text);
        }
        for (const auto& [cell, tip] : s.tooltips) {
            auto it = res.tooltips.find(cell);
            ASSERT_NE(it, res.tooltips.end()) << "no tool tip on (" << cell.first << "," << cell.second << ")";
            EXPECT_EQ(it->second, tip) << "(" << cell.first << "," << cell.second << ")";
        }
    }
}

// The cells an all-zero run leaves with a tool tip, each "Ожидается 0", and no other.
inline void expect_tooltip_cells(const char* editor, const std::vector<Span>& cells) {
    const SectionEditorDef* e = find_section_editor(editor);
    ASSERT_NE(e, nullptr) << editor;
    auto res = e->rules().run(Grid(e->rows(), e->cols()), e->mask());
    std::vector<At> tipped;
    for (const auto& [cell, tip] : res.tooltips) {
        tipped.push_back(cell);
        EXPECT_EQ(tip, "Ожидается 0") << editor;
    }
    EXPECT_EQ(tipped, cells_of(cells)) << editor;
}

// "T=t1+…+tn=S" with every term 0 but those given by their place (from 1).
inline std::string total_text(const std::string& total, int n, const std::vector<std::pair<int, std::string>>& terms,
                              const std::string& sum, const std::string& rel = "=") {
    std::string s = total + rel;
    for (int i = 1; i <= n; ++i) {
        std::string t = "0";
        for (const auto& [at, v] : terms)
            if (at == i) t = v;
        s += (i > 1 ? "+" : "") + t;
    }
    return s + "=" + sum;
}

}  // namespace tesk::test
