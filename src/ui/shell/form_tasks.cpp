// The tasks that the form chooser and the form list window run alike for the chosen form.
#include "shell/application.h"
#include "shell/choosers.h"
#include "shell/services.h"
#include "shell/windows.h"
#include "util/text.h"

namespace tesk::ui {

// A true result means the number belongs to this switch, even when the kind of form left nothing
// to do; act() in both choosers then stops. False sends the caller on to its own switch.
bool run_common_form_task(QWidget* w, application& app, int task, const DirectoryForm& f) {
    Context& ctx = app.ctx;
    ShellServices& s = shell_services();
    const bool summary = !f.primary();
    const std::string name = trim(f.name_of_bar);
    // Does nothing for a primary form, so tasks 6, 9 and 10 still count as handled there.
    auto place_window = [&](const char* mode) {
        if (summary) s.ch_place(w, app, mode, ctx.current_form, name, ctx.current_type_of_place);
    };
    switch (task) {
        case 1:
            if (summary) show_give_report_corr(w, app);
            return true;
        case 2:
            if (summary) show_give_report1(w, app);
            return true;
        case 3: {
            // Lives until the closing brace of the case, so it spans the window or editor opened
            // below.
            RegionSetting region(ctx);
            if (summary) open_raz_ch(w, app);
            else s.primary_editor(w, app, rtrim(ctx.current_form), {"summary"});
            return true;
        }
        case 6: place_window("svod"); return true;
        case 7: s.ot_group(w, app, "district"); return true;
        case 8: s.ch_unit(w, app, ctx.current_form, 1); return true;
        case 9: place_window("summa_svod"); return true;
        case 10: place_window("add_svod"); return true;
        default: return false;
    }
}

}  // namespace tesk::ui
