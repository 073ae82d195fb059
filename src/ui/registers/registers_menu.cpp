// The menu commands of the registers and queries, and the office exports their windows start.
#include <optional>
#include <string>

#include "office/current_office.h"
#include "registers/registers_windows.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/busy_windows.h"

namespace tesk::ui {

namespace {

// Each function works out the office place from the application passed at the time of the call, so
// nothing is captured or fixed when the defaults are built.
RegistersExports defaults() {
    RegistersExports e;
    e.query = [](application& app, const SimpleQuery::Run& run, const std::string& heading) {
        return export_query(office_place(app.data_folder()), run, heading);
    };
    e.list = [](application& app, ListExport what) {
        return export_list(office_place(app.data_folder()), app.db(), what, app.ctx.current_reg);
    };
    return e;
}

// "Перечень …": a workbook per list, or nothing and no message when there is nothing to list.
void list_command(QWidget* parent, application& app, ListExport what) {
    std::vector<Shown> shown;
    std::optional<std::string> failed;
    {
        // The inner block ends the busy state before a message box opens. The error text is
        // therefore copied into `failed` and shown after the block.
        BusyWindows busy;
        try {
            shown = registers_exports().list(app, what);
        } catch (const DbError& e) {
            failed = e.what();
        }
    }
    if (failed) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(*failed));
        return;
    }
    for (const Shown& s : shown) {
        // Each list is reported by itself: a failed one gives its error and the loop goes on to
        // the next. A list that succeeded without a note gives no message.
        if (!s.result)
            message_box(parent, Icon::Critical, qs(app.caption()), qs(s.result.message()));
        else if (!s.note.empty())
            message_box(parent, Icon::Information, qs(app.caption()), qs(s.note));
    }
}

}  // namespace

RegistersExports& registers_exports() {
    // Built on first use and handed out by reference, so a function assigned to it replaces the
    // export for later calls until the reset.
    static RegistersExports e = defaults();
    return e;
}

void reset_registers_exports() { registers_exports() = defaults(); }

// True means that the command belongs here, even if its window reported an error or did not open.
bool run_registers_command(QWidget* parent, application& app, Command command, const MenuChoice& choice) {
    switch (command) {
        case Command::AddSubreg: open_add_subreg(parent, app); return true;
        case Command::EditSubreg: open_edit_subreg(parent, app, 1, 1); return true;
        case Command::ListOfSubreg: list_command(parent, app, ListExport::Subregs); return true;
        case Command::ListOfUnits: list_command(parent, app, ListExport::Schools); return true;
        case Command::SimpleQuery: open_ch_query(parent, app, std::to_string(choice.bar - 1), choice.prompt); return true;
        case Command::Formulas: open_nameform_spr(parent, app); return true;
        default: return false;
    }
}

}  // namespace tesk::ui
