// Д-9's word-processor template "d9.dot", made when the templates folder
// lacks it: one template for the group report's printout and the section
// chooser's.
#pragma once

#include <filesystem>

#include "office/office.h"
#include "report/form_directory.h"

namespace tesk {

// Title tables 1 to 6 (the title in table 6), section 01 in tables 7, 8 and
// 9, section 02 of the group report in table 10, sections 02 and 03 of the
// chooser's printout in tables 11 and 12.
// `d9` is the directory of form Д-9.
void make_d9_template(office::Session& s, const FormDirectory& d9, const std::filesystem::path& file);

}  // namespace tesk
