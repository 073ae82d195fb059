// The forms' primary-form editors, one function per form folder that has one, gathered by the registry.
#pragma once

#include "editor/primary_def.h"

namespace tesk {

PrimaryEditorDef osh1_primary_editor();  // "osh1  "
PrimaryEditorDef osh5_primary_editor();  // "osh5  "
PrimaryEditorDef osh9_primary_editor();  // "osh9  "
PrimaryEditorDef do1pr_primary_editor();  // "do1pr "
PrimaryEditorDef od1pr_primary_editor();  // "od1pr "

}  // namespace tesk
