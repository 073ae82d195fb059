// What the institution chooser ch_unit decides without drawing: the list of a form's
// institutions in a district, the editor mode, and the editor of each entry of "Первичные формы"
// with its opening arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk {

// One line of the list: an institution of a register (or of the union of two).
struct ChUnitRow {
    std::string num_of_unit, name_of_unit, num_of_region, num_of_subreg;
    std::string type_of;  // "01" ОШ-1 register, "99" ОШ-5 register (form "d3p" only)
    std::string table;    // the register the row comes from
};

// The list source of a form code (compared by its beginning, in the order
// do1pr, od1pr, osh1, osh5, osh9, info1, osh2, 83rikp, d3p, oo1; teachuni for
// any other) and its rows of the district, rows marked deleted left out.
struct ChUnitSource {
    std::string header;  // a register's name, or "cList_num_of_unit"
    std::vector<ChUnitRow> rows;
};
ChUnitSource ch_unit_source(const Database& db, std::string_view form, std::string_view subreg);

// The empty-register test: the rows of the source of this region and district.
int ch_unit_count(const ChUnitSource& source, std::string_view region, std::string_view subreg);
inline constexpr const char* no_units_message = "Необходимо заполнить справочник учреждений";

// Whether performs holds a row of the institution's document of the
// context's year, form and place (any section and row): the mode "edit", else "new".
bool unit_document_exists(const Database& db, const Context& ctx);

// The editor of an entry of "Первичные формы" and its opening arguments, the mode first.
struct PrimaryEditorCall {
    std::string editor;  // "osh1", "osh5", …: the name the primary-form editors are registered under
    std::vector<std::string> args;
};
// Nothing for an entry number the pad does not have.
std::optional<PrimaryEditorCall> primary_editor_call(const Database& db, int entry, const std::string& mode,
                                                     const ChUnitRow& row);

// The editor that checks an institution's document of the form just imported
// from a workbook (one that checks unattended: 1-ДО, 1-ОД), opened with "edit"
// and its arguments; nothing for a form whose import its editor does not check.
std::optional<PrimaryEditorCall> import_check_call(const Database& db, std::string_view form, const ChUnitRow& row);

// The trimmed name of the institution's n-th language (1 … 8), "" when its code is not in list_lang.
std::string ch_unit_language(const Database& db, const ChUnitRow& row, int n);

}  // namespace tesk
