// Primary form ОШ-1: the pieces of its editor that the folder's files share.
#pragma once

#include <string>
#include <vector>

#include "check/rules.h"

namespace tesk {

class PrimaryDocument;

namespace osh1 {

// A sum without a tool tip on its total.
inline check::Block no_tip(check::Block b) {
    b.tooltip = false;
    return b;
}

// The check formulas of each section, in evaluation order.
check::Table checks_01();
check::Table checks_02();
check::Table checks_03();
check::Table checks_04();
check::Table checks_05();
check::Table checks_06();
check::Table checks_08();
check::Table checks_13();
check::Table checks_14();
check::Table checks_15();
check::Table checks_16();
check::Table checks_17();
check::Table checks_18();
check::Table checks_19();
check::Table checks_20();
check::Table checks_21();
check::Table checks_22();
// The cross-section group "00".
check::Table cross_checks();

// Captions the language labels i = min_i … max_i of page `npage` with the
// names and switches off the rows of a language that repeats language 1 or 2
// or of a fourth to eighth language that is Russian.
void init_statlabel(PrimaryDocument& doc, int npage, int min_i, int max_i, const std::vector<std::string>& names);

}  // namespace osh1
}  // namespace tesk
