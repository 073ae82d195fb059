// The menu's list exports ("Перечень городских округов и муниципальных районов", "Перечень
// общеобразовательных учреждений") and the check-formula list of a form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "report/query.h"

namespace tesk {

// The region's districts by name, numbered from 1: (number, name).
ExportTable subreg_list_of(const Database& db, std::string_view region);
// The region's schools of the ОШ-1 and ОШ-5 registers, each distinct item
// once, by district name, name and code: (number, name, district name, okpo).
ExportTable school_list_of(const Database& db, std::string_view region);

enum class ListExport { Subregs, Schools };
// The list of the region, or at region "000" one list per region of the
// directory (in code order) that has any: each into a new workbook from its
// template ("osh2_pril1.xlt", "osh2_pril2.xlt") under the region's name, then
// shown. Nothing when there is nothing to list.
std::vector<Shown> export_list(const OfficePlace& place, const Database& db, ListExport what,
                               std::string_view region);

// One message of the check-message directory.
struct CorrectRow {
    std::string code_of_form, razdel;
    int num_of_formula = 0;
    std::string comment;
};
// Every message stored under the form's code exactly, by section, then formula number.
std::vector<CorrectRow> correct_of_form(const Database& db, std::string_view code_of_form);

}  // namespace tesk
