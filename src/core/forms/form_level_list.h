// The form folders' form-level checks, one function per folder that has any, gathered by the registry.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control/form_level.h"
#include "forms/catalog.h"

namespace tesk {

// The figure columns of a section in the form directory, for the members
// whose runs and numbers follow them.
inline int directory_columns(std::string_view form, int section) {
    const FormInfo* f = find_form(form);
    if (!f || section < 1 || section > static_cast<int>(f->sections.size()))
        throw std::logic_error("no section " + std::to_string(section) + " of form \"" + std::string(form) + "\"");
    return f->sections[static_cast<std::size_t>(section - 1)].cols;
}

// The same cell of sections first … last joined by " + ": "s08 rb c(j+2) + s09 rb c(j+2) + …".
inline std::string same_cell_of_sections(int first, int last, const std::string& cell) {
    std::string out;
    for (int s = first; s <= last; ++s)
        out += std::string(s > first ? " + " : "") + (s < 10 ? "s0" : "s") + std::to_string(s) + " " + cell;
    return out;
}

// The numbers of a run of `count` formulas from `next` ("86-230", "75"); `next` moves past them.
inline std::string numbers_of_run(int& next, int count) {
    std::string n = std::to_string(next);
    if (count != 1) n += "-" + std::to_string(next + count - 1);
    next += count;
    return n;
}

std::vector<FormLevelDef> rik76_form_level();  // "76rik ", "76rii "
std::vector<FormLevelDef> rik83_form_level();  // "83rik "
std::vector<FormLevelDef> sv1_form_level();    // "sv_1  "
std::vector<FormLevelDef> pt1_form_level();    // "pt1sv "
std::vector<FormLevelDef> pt11_form_level();   // "pt11s "
std::vector<FormLevelDef> d11_form_level();    // "d11   "
std::vector<FormLevelDef> pt2_form_level();    // "pt2sv "
std::vector<FormLevelDef> pt3_form_level();    // "pt3sv "
std::vector<FormLevelDef> pt5_form_level();    // "pt5sv "
std::vector<FormLevelDef> nd1_form_level();    // "nd1   ", "nd2   "
std::vector<FormLevelDef> kdn1_form_level();   // "kdn1  "
std::vector<FormLevelDef> d13_form_level();    // "d13   "
std::vector<FormLevelDef> rik103_form_level(); // "103rik"
std::vector<FormLevelDef> d6_form_level();     // "d6    "
std::vector<FormLevelDef> d4_form_level();     // "d4    ", "d4i   "
std::vector<FormLevelDef> d9_form_level();     // "d9    "
std::vector<FormLevelDef> d3_form_level();     // "d3    "
std::vector<FormLevelDef> do1sv_form_level();  // "1dosv "
std::vector<FormLevelDef> osh2s_form_level();  // "osh2s "
std::vector<FormLevelDef> road_form_level();   // "road  "

// ОШ-2 (сводная) for k figure columns of section 08 (the directory gives 8):
// the first run covers k columns and the numbers after it follow from 11k + 1.
FormLevelDef osh2s_member(int k);

}  // namespace tesk
