// The cell maps of the section chooser's printouts, one function per family of forms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/chooser/cell_map.h"

namespace tesk {

std::vector<ChooserPrintout> rik_printouts();     // 76-РИК (and its boarding-school and branch variants), 83-РИК, 103-РИК
std::vector<ChooserPrintout> do_sv1_printouts();  // 1-ДО (сводная), СВ-1
std::vector<ChooserPrintout> d4_d6_printouts();   // Д-4, Д-4 (филиалы), Д-6
std::vector<ChooserPrintout> d7_d13_printouts();  // Д-7 (город), Д-7 (село), Д-8, Д-11, Д-12, Д-13
std::vector<ChooserPrintout> d9_printouts();      // Д-9
std::vector<ChooserPrintout> pt_printouts();      // the vocational forms 1, 2, 3, 5, 11, 20 and "pt1svn"

// A word-processor printout of one document from the trimmed form code + ".dot",
// titled in table 6, cell (1, 1). A printout whose own form code (its
// template's name) is not the code its documents are stored under names it
// as `printed`: its template is printed + ".dot", else the stored code's.
ChooserPrintout word_printout(std::string name, std::string form, std::vector<MapLine> lines,
                              const std::string& printed = {});

// The template names of a document of the printout's own code `printed` for
// documents stored under `form`.
PrintoutDocument document_of(const std::string& printed, const std::string& form, std::optional<TitleCell> title);

}  // namespace tesk
