// The forms' primary-form editors, one function per form folder that has one, gathered by the registry.
#pragma once

#include "editor/primary_def.h"

namespace tesk {

PrimaryEditorDef osh1_primary_editor();  // "osh1  "
PrimaryEditorDef nd1_primary_editor();   // "nd1   ", the district's whole document in one window

}  // namespace tesk
