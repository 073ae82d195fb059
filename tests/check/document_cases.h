// Cases of a primary form's whole-document check run: the figures of several sections, the formulas
// of one group that fail, their texts, and the cells and tool tips they leave.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/primary_check.h"

namespace tesk::test {

using Cell3 = std::tuple<int, int, int>;  // section, row, column

struct Put {
    int n, r, c;
    const char* value;
};

inline std::vector<Grid> document(const PrimaryEditor& e, const std::vector<Put>& figures) {
    std::vector<Grid> g;
    for (int n = 1; n <= e.section_count(); ++n) g.emplace_back(e.rows(n), e.cols(n));
    for (const Put& p : figures) g[static_cast<std::size_t>(p.n - 1)].at(p.r, p.c) = *Figure::parse(p.value);
    return g;
}

inline int colour(const PrimaryEditor& e, const DocumentCheck& run, int n, int r, int c) {
    return run.sections[static_cast<std::size_t>(n - 1)].colour(r, c, e.cols(n));
}

struct GroupCase {
    const char* name;
    std::vector<Put> figures;
    std::vector<int> failed;  // of the group, in order
    std::vector<std::string> texts;
    std::vector<Cell3> red = {};
    std::vector<Cell3> blue = {};
    std::vector<std::pair<Cell3, const char*>> tooltips = {};
};

// Runs each case over the whole document and looks at the formulas of group `razdel` ("00" across sections).
inline void expect_group(const PrimaryEditor& e, const std::string& razdel, const std::vector<GroupCase>& cases) {
    DocumentCheck run;
    for (const GroupCase& k : cases) {
        SCOPED_TRACE(k.name);
        run_document_check(e, document(e, k.figures), nullptr, run);
        std::vector<int> failed;
        std::vector<std::string> texts;
        for (const DocumentOutcome& o : run.formulas)
            if (o.razdel == razdel && !o.outcome.passed) {
                failed.push_back(o.outcome.number);
                texts.push_back(o.outcome.values_text);
            }
        EXPECT_EQ(failed, k.failed);
        EXPECT_EQ(texts, k.texts);
        if (!k.failed.empty()) {
            EXPECT_FALSE(run.correction_ok);
        }
        for (auto [n, r, c] : k.red) EXPECT_EQ(colour(e, run, n, r, c), check::colour_red) << n << " " << r << "," << c;
        for (auto [n, r, c] : k.blue) EXPECT_EQ(colour(e, run, n, r, c), check::colour_blue) << n << " " << r << "," << c;
        for (const auto& [at, tip] : k.tooltips) {
            auto [n, r, c] = at;
            const auto& tips = run.sections[static_cast<std::size_t>(n - 1)].tooltips;
            auto it = tips.find({r, c});
            ASSERT_NE(it, tips.end()) << n << " " << r << "," << c;
            EXPECT_EQ(it->second, tip);
        }
    }
}

}  // namespace tesk::test
