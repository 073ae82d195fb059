// The tool tips of a primary document's check, read after the run: on the failed and the held totals of each
// section the text of the section's own formula or, where the cross-section group's reaches the same cell, of
// the group's; long figures in exponent form, halves rounded away from zero.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/stack.h"
#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"

namespace tesk {
namespace {

using Texts = std::map<std::pair<int, int>, std::string>;

// The texts each section's run and the group's give, the group's last, as separate runs of the rules give them.
std::vector<Texts> texts_of_separate_runs(const PrimaryEditor& e, const std::vector<Grid>& g) {
    std::vector<Texts> out(static_cast<std::size_t>(e.section_count()));
    for (int n = 1; n <= e.section_count(); ++n)
        if (const check::Rules* rules = e.rules(n))
            for (const auto& [cell, tip] : rules->run(g[static_cast<std::size_t>(n - 1)], e.mask(n)).tooltips)
                out[static_cast<std::size_t>(n - 1)][cell] = tip;
    check::Document doc;
    for (int n = 1; n <= e.section_count(); ++n) doc.emplace(n, g[static_cast<std::size_t>(n - 1)]);
    for (const auto& [cell, tip] : e.cross().run(e.stack().grid(doc), e.stacked_mask()).tooltips) {
        const auto at = e.stack().place(cell.first, cell.second);
        if (at.section != 0) out[static_cast<std::size_t>(at.section - 1)][{at.row, at.col}] = tip;
    }
    return out;
}

TEST(PrimaryToolTips, ReadAfterTheRunAsEachFormulaWritesThem) {
    struct Case {
        const char* editor;
        long long scale;  // hundredths per step of the figures: whole numbers, halves, figures of eleven digits and more
    };
    for (const Case& k : std::vector<Case>{{"osh1", 100}, {"osh1", 150}, {"osh1", 700'000'000'050}, {"osh5", 100},
                                           {"osh5", 33'333'333'350}, {"osh9", 250}}) {
        const PrimaryEditor& e = *find_primary_editor(k.editor);
        for (bool zeros : {false, true}) {
            std::vector<Grid> g;
            for (int n = 1; n <= e.section_count(); ++n) {
                Grid s(e.rows(n), e.cols(n));
                if (!zeros)
                    for (int r = 1; r <= s.rows(); ++r)
                        for (int c = 1; c <= s.cols(); ++c)
                            s.at(r, c) = Figure::from_hundredths((n * 31 + r * 7 + c * 3) % 40 * k.scale);
                g.push_back(std::move(s));
            }
            DocumentCheck run;
            run_document_check(e, g, nullptr, run);
            run_document_check(e, g, nullptr, run);  // a run into the last keeps nothing of it
            const std::vector<Texts> want = texts_of_separate_runs(e, g);
            std::size_t failed = 0, held = 0;
            for (int n = 1; n <= e.section_count(); ++n) {
                const SectionMarks& marks = run.sections[static_cast<std::size_t>(n - 1)];
                Texts got(marks.tooltips.begin(), marks.tooltips.end());
                EXPECT_EQ(got, want[static_cast<std::size_t>(n - 1)]) << k.editor << " section " << n;
                for (const auto& [cell, tip] : want[static_cast<std::size_t>(n - 1)]) {
                    EXPECT_EQ(marks.tooltips.at(cell), tip);
                    (marks.colour(cell.first, cell.second, e.cols(n)) == check::colour_red ? failed : held) += 1;
                }
            }
            EXPECT_GT(zeros ? held : failed, 0u) << k.editor;
        }
    }
}

// The tips of the cross-section group's sums land on the cells of their sections beside the sections' own.
TEST(PrimaryToolTips, TheCrossSectionGroupsOnTheCellsOfTheirSections) {
    const PrimaryEditor& e = *find_primary_editor("osh1");
    std::vector<Grid> g;
    for (int n = 1; n <= e.section_count(); ++n) g.emplace_back(e.rows(n), e.cols(n));
    // Section 03 row 1 column 1 against section 04 rows 1–6 of column 1 (the group); section 04's own total of column 1.
    for (int r = 1; r <= 6; ++r) g[3].at(r, 1) = Figure::from_whole(1'000'000 * r);
    DocumentCheck run;
    run_document_check(e, g, nullptr, run);
    EXPECT_EQ(run.sections[2].tooltips.at({1, 1}), "Ожидается 21000000");
    EXPECT_EQ(run.sections[2].tooltips.at({4, 1}), "Ожидается 0");
    EXPECT_EQ(run.sections[3].tooltips.at({15, 1}), "Ожидается 21000000");
    EXPECT_EQ(run.sections[2].tooltips.count({1, 2}), 0u);
    EXPECT_THROW(run.sections[2].tooltips.at({1, 2}), std::out_of_range);
}

}  // namespace
}  // namespace tesk
