// Opening a primary-form editor window by its name, as the institution chooser and the region check do.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk::ui {

// Opens the editor registered under `editor` ("osh1", or the form code) as a
// modal window for the institution of the context, with the opening
// arguments, the mode first ("new", "edit" or "summary"), and returns when it
// closes; the current section the window leaves goes back into the context.
// `report` is what "Отчет" opens, given the window's caption. A form that
// checks unattended, opened in the batch run or at the single-chooser start,
// only previews the protocol of its printed check. False, after
// telling the user, when the mode is unknown or the document cannot be read.
bool open_primary_editor(QWidget* parent, const Database& db, Context& ctx, const std::string& editor,
                         const std::vector<std::string>& args,
                         std::function<void(QWidget*, const std::string& caption)> report);

}  // namespace tesk::ui
