// The office program that the reports and exports of one run share.
#pragma once

#include <filesystem>

#include "report/report.h"

namespace tesk::ui {

// The run's office (started on first use, ended with the program), its
// settings and the templates folder beside the data folder.
OfficePlace office_place(const std::filesystem::path& data_folder);

}  // namespace tesk::ui
