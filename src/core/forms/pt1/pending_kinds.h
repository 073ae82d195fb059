// Rule kinds the vocational tables need and the check engine does not have yet.
// Until it has them their numbers are only counted, so the numbering of the
// tables around them stays right.
// TODO(engine): replace by the engine's own kinds.
#pragma once

#include <string>
#include <vector>

#include "check/rules.h"

namespace tesk::vocational {

// The cell must be above zero; the values text is the figure and the suffix.
inline check::Block required(std::string numbers, std::string /*loop*/, std::string /*cell*/,
                             std::string /*suffix*/) {
    return check::unused(std::move(numbers));
}

// The block is evaluated only in these places; in the others it passes and keeps its numbers.
inline check::Block only_in_places(check::Block b, std::vector<std::string> /*places*/) { return b; }

// Both sides zero or both above zero; the values text is every figure of
// both sides joined by ", ", then the suffix ("0, 0, 3 > 0").
inline check::Block both_or_none_listed(std::string numbers, std::string /*loop*/, std::string /*formula*/,
                                        std::string /*suffix*/) {
    return check::unused(std::move(numbers));
}

}  // namespace tesk::vocational
