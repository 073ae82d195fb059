// The editors' "Экспорт" of the check protocol and the section chooser's export
// of a region total into a workbook chosen by the user.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "check/engine.h"
#include "db/database.h"
#include "proc/context.h"
#include "report/report.h"

namespace tesk {


// "Экспорт": the protocol into a new workbook from "result.xlt", under the
// title "Результат проверки", saved under file_stem (what was checked), then shown.
Shown export_protocol(const OfficePlace& place, const std::vector<check::ProtocolRow>& protocol,
                      const std::string& file_stem = "Результат проверки");

// How the section export ended.
enum class SectionExport { Done, NoFile, NotWorkbook, NoRows, NoOffice, Failed };

struct SectionExportOutcome {
    SectionExport kind = SectionExport::Failed;
    Result result;               // the message for the user when not done
    std::filesystem::path file;  // the filled workbook, when done
    std::string note;            // when done: where the workbook is, and why the desktop did not open it
};

// "Выгрузка в формат ЖРН": the region total of the current section (ctx's
// current_raz) into a new workbook made from the chosen file, on the sheet whose
// number is the section's number, from row 4 (form nd1: row 5), column 3; on a
// protected sheet the cells it locks keep their content. The chosen file stays
// as it was; the filled workbook is saved beside the other shown documents,
// named by form, section, region and year, and shown.
SectionExportOutcome section_export_workbook(const OfficePlace& place, const Database& db, const Context& ctx,
                                             const std::filesystem::path& chosen_file);

}  // namespace tesk
