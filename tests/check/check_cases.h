// The worked examples of a section's check formulas as a table of cases, and their runner.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "check/section.h"

namespace tesk::test {

using At = std::pair<int, int>;

struct Cell {
    int r, c;
    const char* value;
};

// A block of cells, or one cell.
struct Span {
    int r1, r2, c1, c2;
    Span(int r, int c) : r1(r), r2(r), c1(c), c2(c) {}
    Span(int ra, int rb, int ca, int cb) : r1(ra), r2(rb), c1(ca), c2(cb) {}
};

inline std::vector<At> cells_of(const std::vector<Span>& spans) {
    std::set<At> s;
    for (const Span& x : spans)
        for (int r = x.r1; r <= x.r2; ++r)
            for (int c = x.c1; c <= x.c2; ++c) s.emplace(r, c);
    return {s.begin(), s.end()};
}

struct Case {
    const char* name;
    std::vector<Cell> figures;
    std::vector<int> failed;         // formula numbers, in order
    std::vector<std::string> texts;  // values texts of the failed formulas
    std::vector<Span> red;           // every red cell
    std::vector<std::pair<At, const char*>> tooltips = {};
    // The messages of the failed formulas that carry none of `correct` (number 0), in order.
    std::vector<std::string> own_messages = {};
};

// "t1+t2+…+tn" of a values text: n terms, "0" but those given by their place (from 1).
inline std::string terms(int n, const std::map<int, std::string>& given = {}) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        auto it = given.find(i);
        s += (i > 1 ? "+" : "") + (it == given.end() ? std::string("0") : it->second);
    }
    return s;
}

inline Grid grid_for(int rows, int cols, const std::vector<Cell>& cells) {
    Grid g(rows, cols);
    for (const Cell& x : cells) g.at(x.r, x.c) = *Figure::parse(x.value);
    return g;
}
inline Grid grid_for(const SectionEditorDef& e, const std::vector<Cell>& cells) {
    return grid_for(e.rows(), e.cols(), cells);
}

// The cases of one rule table over a section's mask; `what` names it in
// failures, `place` is the document's place, for the formulas that hold only in some places.
inline void expect_rule_cases(const std::string& what, const check::Rules& rules, const check::CellMask& mask,
                              const std::vector<Case>& cases, const std::string& place = "") {
    check::Messages all;
    for (int n = 1; n <= rules.formula_count(); ++n) all[n] = "формула " + std::to_string(n);
    for (const Case& k : cases) {
        SCOPED_TRACE(what + ": " + k.name);
        check::RunOptions printed;
        printed.messages = &all;
        printed.place = place;
        check::CheckResult res = rules.run(grid_for(rules.rows(), rules.cols(), k.figures), mask, printed);

        std::vector<int> failed;
        std::vector<std::string> texts;
        for (const auto& f : res.formulas)
            if (!f.passed) {
                failed.push_back(f.number);
                texts.push_back(f.values_text);
            }
        EXPECT_EQ(failed, k.failed);
        EXPECT_EQ(texts, k.texts);
        EXPECT_EQ(res.correction_ok, k.failed.empty());

        std::vector<At> red;
        for (int r = 1; r <= rules.rows(); ++r)
            for (int c = 1; c <= rules.cols(); ++c)
                if (res.colour(r, c, rules.cols()) == check::colour_red) red.emplace_back(r, c);
        EXPECT_EQ(red, cells_of(k.red));

        for (const auto& [cell, tip] : k.tooltips) {
            auto it = res.tooltips.find(cell);
            ASSERT_NE(it, res.tooltips.end()) << "no tool tip on (" << cell.first << "," << cell.second << ")";
            EXPECT_EQ(it->second, tip) << "(" << cell.first << "," << cell.second << ")";
        }

        std::vector<check::ProtocolRow> expected;
        std::size_t own = 0;
        for (std::size_t i = 0; i < k.failed.size(); ++i) {
            if (k.failed[i] != 0) expected.push_back({"формула " + std::to_string(k.failed[i]), k.texts[i]});
            else if (own < k.own_messages.size()) expected.push_back({k.own_messages[own++], k.texts[i]});
            else ADD_FAILURE() << "no message given for unnumbered failure " << own + 1;
        }
        if (k.failed.empty()) expected.push_back(check::no_error_row());
        ASSERT_EQ(res.protocol.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(res.protocol[i].cmust, expected[i].cmust);
            EXPECT_EQ(res.protocol[i].cis, expected[i].cis);
        }
    }
}

inline void expect_cases(const char* editor, const std::vector<Case>& cases, const std::string& place = "") {
    const SectionEditorDef* e = find_section_editor(editor);
    ASSERT_NE(e, nullptr) << editor;
    expect_rule_cases(editor, e->rules(), e->mask(), cases, place);
}

// A run over a section of zeros passes (or not), and exactly the cells given
// end it with a tool tip, "Ожидается 0" each.
inline void expect_zero_run_tooltips(const char* editor, const std::vector<Span>& cells, bool passes = true) {
    const SectionEditorDef* e = find_section_editor(editor);
    ASSERT_NE(e, nullptr) << editor;
    check::CheckResult res = e->rules().run(Grid(e->rows(), e->cols()), e->mask());
    EXPECT_EQ(res.correction_ok, passes) << editor;
    std::vector<At> tipped;
    for (const auto& [cell, tip] : res.tooltips) {
        tipped.push_back(cell);
        EXPECT_EQ(tip, "Ожидается 0") << editor;
    }
    EXPECT_EQ(tipped, cells_of(cells)) << editor;
}

}  // namespace tesk::test
