// Shorthands of the Д-4 tables for the values texts that name their figures or give differences whole.
#pragma once

#include <string>

#include "check/rules.h"

namespace tesk {

// Column by column, c = 1..11: both figures zero or both above zero; the
// text is `first`, the first figure, `second`, the second figure.
inline check::Block d4_pair(std::string numbers, std::string formula, std::string first, std::string second) {
    check::Block b = check::block(check::Kind::Pair, std::move(numbers), "c=1..11", std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(second);
    return b;
}

// Column by column, c = 1..11: fails when the second figure is above zero
// while the first is zero; both cells turn red; the text reads like a pair's.
// TODO: the engine has no such kind yet; the numbers are kept so that the
// blocks after it keep theirs.
inline check::Block d4_implies(std::string numbers, std::string, std::string, std::string) {
    return check::unused(std::move(numbers));
}

// A comparison of two differences whose text gives each side as one whole
// number: "5>=10" for 40 - 35 >= 12 - 2.
// TODO: the engine writes each side's terms yet ("40-35=5>=12-2=10").
inline check::Block differences(check::Block b) { return b; }

}  // namespace tesk
