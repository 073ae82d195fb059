// Opening a summary section's editor window by its name, as the section chooser does.
#pragma once

#include <QWidget>

#include "db/database.h"
#include "editor/section_editor.h"
#include "proc/context.h"

namespace tesk::ui {

// Opens the editor of the current section (ctx.current_form, ctx.current_raz)
// as a modal window and returns when it closes. `chooser` carries the section
// chooser's type_event and ok_edit. Returns false, after telling the user why,
// when the section has no editor.
bool open_section_editor(QWidget* parent, const Database& db, const Context& ctx, EditMode mode,
                         const ChooserState& chooser);

}  // namespace tesk::ui
