// The dependent-cell rules of a primary form in its tests: the form's table of them checked
// against the editor's rules, and driven on an opened document as the user answers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/primary_def.h"
#include "editor/primary_document.h"
#include "support/primary_fixture.h"

namespace tesk::test {

// A rule as the form states it: the controlling yes/no cell (section, row,
// column 1), its dependent rows and what each answer does to them.
struct RuleRow {
    int section, controlling;
    std::vector<int> dependents;
    Dependents yes, no_on_toggle, no_on_activation;
};

// Every row of the table is a rule of the editor, and the editor has no other.
inline void expect_rules_as_table(const PrimaryEditor& e, const std::vector<RuleRow>& table) {
    const auto& rules = e.def().rules;
    ASSERT_EQ(rules.size(), table.size());
    for (const RuleRow& k : table) {
        SCOPED_TRACE("section " + std::to_string(k.section) + " row " + std::to_string(k.controlling));
        auto r = std::find_if(rules.begin(), rules.end(), [&](const DependencyRule& x) {
            return x.section == k.section && x.row == k.controlling && x.col == 1;
        });
        ASSERT_NE(r, rules.end());
        std::vector<int> rows;
        for (const CellSpan& s : r->dependents)
            for (int x = s.r1; x <= s.r2; ++x) rows.push_back(x);
        EXPECT_EQ(rows, k.dependents);
        EXPECT_EQ(std::make_tuple(r->yes, r->no_on_toggle, r->no_on_activation),
                  std::make_tuple(k.yes, k.no_on_toggle, k.no_on_activation));
    }
}

// The order in which the editor runs its rules when a document opens: (section, controlling row).
inline std::vector<std::pair<int, int>> rule_order(const PrimaryEditor& e) {
    std::vector<std::pair<int, int>> order;
    for (const DependencyRule& r : e.def().rules) order.emplace_back(r.section, r.row);
    return order;
}
// The table's rules in its own order.
inline std::vector<std::pair<int, int>> rule_order(const std::vector<RuleRow>& table) {
    std::vector<std::pair<int, int>> order;
    for (const RuleRow& k : table) order.emplace_back(k.section, k.controlling);
    return order;
}

// What a dependent cell that held `before` shows after the rule did `what`.
inline void expect_dependent(const PrimaryDocument& d, int n, int r, Dependents what, Figure before,
                             const std::string& when) {
    SCOPED_TRACE(when + ": section " + std::to_string(n) + " row " + std::to_string(r));
    EXPECT_EQ(d.open(n, r, 1), what == Dependents::Open);
    Figure after = what == Dependents::Clear ? Figure() : what == Dependents::SetYes ? Figure::from_whole(1) : before;
    EXPECT_EQ(d.figure(n, r, 1), after);
}

// What a document stored for the rules holds in a dependent cell: 1 in a yes/no cell, else 5.
inline Figure held_by_dependent(const PrimaryEditor& e, int n, int r) {
    return Figure::from_whole(e.kind(n, r, 1) == CellKind::YesNo ? 1 : 5);
}
// A document with every answer "Нет" and a figure in every dependent cell of the table.
inline std::vector<Grid> document_for_rules(const PrimaryEditor& e, const std::vector<RuleRow>& table) {
    std::vector<Grid> doc = zero_document(e);
    for (const RuleRow& k : table)
        for (int r : k.dependents) doc[static_cast<std::size_t>(k.section - 1)].at(r, 1) = held_by_dependent(e, k.section, r);
    return doc;
}

// On the document opened from document_for_rules: every rule did its opening
// with "Нет", and nothing asks to be stored; then each controlling answer
// turned to "Да" and back to "Нет" does what its rule says, and the document
// asks to be stored.
inline void expect_rules_on_opening_and_answers(PrimaryDocument& d, const PrimaryEditor& e,
                                                const std::vector<RuleRow>& table) {
    for (const RuleRow& k : table)
        for (int r : k.dependents)
            expect_dependent(d, k.section, r, k.no_on_activation, held_by_dependent(e, k.section, r), "opened");
    // What opening set is shown, not entered: nothing asks to be stored.
    EXPECT_FALSE(d.dirty());
    for (const RuleRow& k : table) {
        std::vector<Figure> before;
        for (int r : k.dependents) before.push_back(d.figure(k.section, r, 1));
        ASSERT_TRUE(d.set_answer(k.section, k.controlling, 1, 1));
        for (std::size_t j = 0; j < k.dependents.size(); ++j)
            expect_dependent(d, k.section, k.dependents[j], k.yes, before[j], "Да");
        before.clear();
        for (int r : k.dependents) before.push_back(d.figure(k.section, r, 1));
        ASSERT_TRUE(d.set_answer(k.section, k.controlling, 1, 0));
        for (std::size_t j = 0; j < k.dependents.size(); ++j)
            expect_dependent(d, k.section, k.dependents[j], k.no_on_toggle, before[j], "Нет");
    }
    EXPECT_TRUE(d.dirty());
}

}  // namespace tesk::test
