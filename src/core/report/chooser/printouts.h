// The section chooser's printouts otchet_ + a form code: the fixed registry by
// name, and running one for the district of the chooser's context.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "proc/context.h"
#include "report/chooser/cell_map.h"
#include "report/report.h"

namespace tesk {

// Every printout of the registry, and one by its name ("otchet_76rik"), or nullptr.
const std::vector<ChooserPrintout>& chooser_printouts();
const ChooserPrintout* find_chooser_printout(std::string_view name);

// What a printout reads: the document of its form code for the year, region
// and district of the context, of the context's place, or for 83-РИК of the
// place the menu bar chosen last stands for (bars 1 to 9; any other holds no
// document).
Context printout_context(const ChooserPrintout& p, const Context& ctx, int last_bar);
// The printout's sections of that document, rows by their codes, with their
// sizes from the directory.
LoadedSections load_printout_sections(const Database& db, const ChooserPrintout& p, const Context& printed);

inline constexpr const char* empty_document_message =
    "Отчет не сформирован: в документе района нет данных ни в одном из разделов, которые печатает отчет.";

// Makes the printout's documents from their templates (made first where the
// templates folder lacks them), the district's name in the title cell, every
// section with stored rows by the map; then saves and shows them. The
// context stays as it was. A document with no section stored makes nothing
// and says so.
Shown run_chooser_printout(const OfficePlace& place, const Database& db, const Context& ctx, const ChooserPrintout& p,
                           int last_bar);
// The same by name; an unknown name is declined with a message.
Shown call_chooser_printout(const OfficePlace& place, const Database& db, const Context& ctx, std::string_view name,
                            int last_bar);

}  // namespace tesk
