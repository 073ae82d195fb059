// Д-9's word-processor template "d9.dot", made when the templates folder
// lacks it: one template for the group report's printout and the section
// chooser's.
#pragma once

#include <filesystem>

#include "db/database.h"
#include "office/office.h"

namespace tesk {

// Title tables 1 to 6 (the title in table 6), section 01 in tables 7, 8 and
// 9, section 02 of the group report in table 10, sections 02 and 03 of the
// chooser's printout in tables 11 and 12.
// The layout of the "d9.dot" make_d9_template makes, raised with every change
// of what it makes: a template the program made by an older layout is to be
// made again.
inline constexpr int d9_template_layout = 2;

void make_d9_template(office::Session& s, const Database& db, const std::filesystem::path& file);

}  // namespace tesk
