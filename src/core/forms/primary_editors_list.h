// The forms' primary-form editors, one function per form folder that has one, gathered by the registry.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "editor/primary_def.h"

namespace tesk {

PrimaryEditorDef osh1_primary_editor();  // "osh1  "
PrimaryEditorDef osh5_primary_editor();  // "osh5  "
PrimaryEditorDef osh9_primary_editor();  // "osh9  "
PrimaryEditorDef do1pr_primary_editor();  // "do1pr "
PrimaryEditorDef od1pr_primary_editor();  // "od1pr "
PrimaryEditorDef rik83p_primary_editor();  // "83rikp"
PrimaryEditorDef osh2_primary_editor();    // "osh2  "
PrimaryEditorDef info1_primary_editor();   // "info1 "
PrimaryEditorDef nd1_primary_editor();   // "nd1   ", the district's whole document in one window

// The prototypes and sample windows (PrimaryEditorDef::prototype), found by their names only.
PrimaryEditorDef osh1_statform_editor();     // "stat.statform": ОШ-1 in seventeen pages
PrimaryEditorDef osh5_performs_editor();     // "stat.performs": ОШ-5 in nine pages
PrimaryEditorDef do1sv_statform_editor();    // "statform.statform": 1-ДО (сводная) section 1 in its older table
PrimaryEditorDef do1sv_sv_st_form_editor();  // "sv_st_form": one section of a district's summary document

// The registry of primary-form editors: the editor of a form (compared at six
// characters; never a prototype) or of a name ("osh1"), or nullptr.
const PrimaryEditor* find_primary_editor(std::string_view form_or_name);
const std::vector<std::unique_ptr<PrimaryEditor>>& primary_editors();

}  // namespace tesk
