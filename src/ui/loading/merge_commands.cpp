// The menu entries that load from another copy's folder without a chooser: the region's registers, the merges.
#include "exchange/federal_merge.h"
#include "loading/loading_windows.h"
#include "loading/progress_window.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// The merges of the pad Общее: every listed form of every region added from the chosen folder.
void merge(QWidget* parent, application& app, const MenuChoice& choice) {
    const std::vector<MergeForm> forms = merge_forms(app.db(), choice.bar);
    const std::vector<MergeDistrict> districts = federal_districts(app.db());
    const std::filesystem::path folder = shell_services().choose_source_folder(parent, qs(trim(choice.prompt)));
    if (folder.empty()) return;
    LoadingOutcome out;
    {
        LoadProgressWindow progress(parent, qs(trim(choice.prompt)));
        out = merge_regions(app.db(), app.ctx.current_year, forms, districts, folder, progress.report());
    }
    if (out.show) message_box(parent, Icon::Critical, qs(app.caption()), qs(out.message));
}

}  // namespace

bool run_loading_command(QWidget* parent, application& app, Command command, const MenuChoice& choice) {
    switch (command) {
        case Command::LoadList: open_load_list(parent, app, "", ""); return true;
        case Command::Merge: merge(parent, app, choice); return true;
        default: return false;
    }
}

}  // namespace tesk::ui
