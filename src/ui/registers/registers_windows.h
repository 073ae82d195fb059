// The windows of the registers and queries: the institution chooser, the district and
// institution registers, the simple query and the formula list; the menu commands that open
// them or export lists; and the office exports they start, replaceable as the shell's services.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "registers/lists.h"
#include "registers/simple_query.h"
#include "shell/menu.h"

class QWidget;

namespace tesk::ui {

class application;

// ch_unit: the institutions of the current district on the form's register;
// purpose -1 opens the editor, 1 loads the document from another folder, 2 imports a workbook.
void open_ch_unit(QWidget* parent, application& app, const std::string& form, int purpose);
// add_unit and edit_unit with the form code without trailing blanks.
void open_add_unit(QWidget* parent, application& app, const std::string& form);
void open_edit_unit(QWidget* parent, application& app, const std::string& form, int mode);
// add_subreg and edit_subreg of the current region.
void open_add_subreg(QWidget* parent, application& app);
void open_edit_subreg(QWidget* parent, application& app, int form, int mode);
// ch_query: kind "0" summary forms, "1" primary forms; the prompt is not used.
void open_ch_query(QWidget* parent, application& app, const std::string& kind, const std::string& prompt);
// nameform_spr: not modal; the window deletes itself when closed.
QWidget* open_nameform_spr(QWidget* parent, application& app);

// Runs the menu commands of the registers and queries; false for any other command.
bool run_registers_command(QWidget* parent, application& app, Command command, const MenuChoice& choice);

// The office exports these windows start.
struct RegistersExports {
    std::function<Shown(application&, const SimpleQuery::Run&, const std::string& heading)> query;
    std::function<std::vector<Shown>(application&, ListExport what)> list;
};
RegistersExports& registers_exports();
void reset_registers_exports();

}  // namespace tesk::ui
