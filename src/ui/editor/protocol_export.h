// "Экспорт": the protocol of a check run into a workbook made from the template "result.xlt".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "check/engine.h"

class QWidget;

namespace tesk::ui {

// Fills a new workbook from "result.xlt" (in the templates folder beside the
// data folder) with the protocol and shows it, named by what was checked
// (`checked`: the editor's caption) and the year; a failure is told to the
// user, and where the workbook was saved when the desktop did not open it.
void export_protocol(QWidget* parent, const std::vector<check::ProtocolRow>& rows,
                     const std::filesystem::path& data_folder, const std::string& checked = {},
                     const std::string& year = {});

}  // namespace tesk::ui
