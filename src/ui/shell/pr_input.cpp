// The form chooser pr_input, and at the single-chooser start "Выбор формы ФСН".
#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "shell/application.h"
#include "shell/chooser_dialog.h"
#include "shell/choosers.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Runs the task of the last menu choice for the picked form. act() reports whether the chooser
// stays open: only the single-chooser import, task 66, can answer false, and choose() then closes
// the dialog.
class pr_input : public ChooserDialog {
public:
    pr_input(QWidget* parent, application& app) : ChooserDialog(parent, "pr_input"), app_(app) {
        task_ = pr_input_task(app_.last_choice, app_.setup().visible);
        setWindowTitle(qs(task_.caption));
        add_list("List_of_forms");
        all_places_ = new QCheckBox("Все разрезы", this);
        all_places_->setObjectName("all_places");
        // Shown and enabled just where the task asks for it; act() reads it in task 17 alone.
        all_places_->setVisible(task_.all_places_box);
        all_places_->setEnabled(task_.all_places_box);
        layout_->addWidget(all_places_);
        add_buttons();
        forms_ = directory_forms(app_.db(), task_.filter, task_.order);
        // Row i shows forms_[i]; choose() relies on this when it turns the row back into a form.
        for (const DirectoryForm& f : forms_) list_->addItem(qs(trim(f.name_of_bar)));
        if (!forms_.empty()) list_->setCurrentRow(0);
    }

private:
    void choose() override {
        int row = list_->currentRow();
        // Without a current row, as in an empty list, there is nothing to run and the chooser
        // stays open.
        if (row < 0 || row >= static_cast<int>(forms_.size())) return;
        const DirectoryForm& f = forms_[static_cast<std::size_t>(row)];
        // Must come before act(), since the tasks take the form's code and name from the context.
        pr_input_pick(app_.ctx, f);
        bool stays = act(f);
        // Also undoes the "4" that task 17 may have set, so it must stay after act().
        app_.ctx.current_type_of_place = "1";
        // The qualified call goes straight to QDialog and past any override of reject() in the
        // classes between.
        if (!stays) QDialog::reject();
    }

    // Runs the task's action; false when the chooser is to close.
    bool act(const DirectoryForm& f) {
        // A task handled there always leaves the chooser open, whether or not it suited the form.
        if (run_common_form_task(this, app_, task_.condition, f)) return true;
        Context& ctx = app_.ctx;
        ShellServices& s = shell_services();
        const bool summary = !f.primary();
        const std::string name = trim(f.name_of_bar);
        auto place_window = [&](const char* mode) {
            if (summary) s.ch_place(this, app_, mode, ctx.current_form, name, ctx.current_type_of_place);
        };
        switch (task_.condition) {
            case 20:
                // Does what task 3 does for a summary form; a primary form gets nothing here,
                // where task 3 would open its editor.
                if (summary) {
                    RegionSetting region(ctx);
                    open_raz_ch(this, app_);
                }
                break;
            case 4:
            case 5:
                if (!summary) {
                    std::string code = rtrim(ctx.current_form);
                    // For codes with these four beginnings the break leaves the whole switch: no
                    // unit is added or edited, and the chooser stays open.
                    if (starts_with(code, "83rikp") || starts_with(code, "info1") || starts_with(code, "osh2") ||
                        starts_with(code, "d3p"))
                        break;
                    // The whole code is replaced, not just its beginning, so a longer code
                    // starting with "osh9" also becomes plain "osh1". code is a copy; the form in
                    // the context keeps its own code.
                    if (starts_with(code, "osh9")) code = "osh1";
                    if (task_.condition == 4)
                        s.add_unit(this, app_, code);
                    else
                        s.edit_unit(this, app_, code, 1);
                }
                break;
            case 11: place_window("simple_svod"); break;
            case 12: place_window("simple_add_svod"); break;
            // A summary form is imported from a workbook right away, while a primary form first
            // goes to the window that picks a unit, opened in mode 2 and not 1 as for task 8.
            case 13:
                if (summary) {
                    std::filesystem::path file = s.choose_workbook(this, "xls* (*.xls *.xlsx *.xlsm)");
                    // An empty path means that no workbook was chosen; the task ends and the
                    // chooser stays open, unlike in single_chooser_import().
                    if (file.empty()) break;
                    // The fields are filled by position, so their order must match ImportRequest.
                    // The teaching unit is left empty here, and the closing 1 is the value that
                    // the single-chooser import also gives for targets other than its two primary
                    // forms.
                    batch::ImportRequest r{99,
                                           ctx.current_year,
                                           ctx.current_reg,
                                           ctx.current_subreg,
                                           "",
                                           ctx.current_form,
                                           ctx.current_type_of_place,
                                           ctx.current_name_of_subreg,
                                           "",
                                           ctx.current_name_of_form,
                                           file,
                                           1};
                    s.imp_excel(this, app_, r);
                } else {
                    s.ch_unit(this, app_, ctx.current_form, 2);
                }
                break;
            // Tasks 14 to 19 do not look at the kind of form and run for primary and summary forms
            // alike.
            case 14: s.print_all_performs(this, app_, "summary", ctx.current_form); break;
            case 15:
                s.ch_report(this, app_, {"All", ctx.current_form, ctx.current_name_of_form, 0, "Все объекты наблюдения"});
                break;
            case 16: s.ch_report(this, app_, {"Terr", ctx.current_form, ctx.current_name_of_form, 0, "FF", 9}); break;
            case 17: {
                // A copy, so that the box can change the form handed to the report without
                // touching the one in the context. The type of place, in contrast, is changed in
                // the context itself and holds while the report runs.
                std::string form = ctx.current_form;
                if (all_places_->isChecked()) {
                    ctx.current_type_of_place = "4";
                    form = cut_chars(form, 5) + " ";
                }
                s.ch_report(this, app_, {"Total", form, ctx.current_name_of_form, 0, ctx.current_name_of_reg});
                break;
            }
            case 18: s.ch_report(this, app_, {"Place", ctx.current_form, ctx.current_name_of_form, 0, "FF", 9}); break;
            case 19:
                s.ch_report(this, app_, {"NotPlace", ctx.current_form, ctx.current_name_of_form, 0, "FF", 9});
                break;
            case 66: return single_chooser_import();
            // An unknown number does nothing and leaves the chooser open.
            default: break;
        }
        return true;
    }

    // The single-chooser start: import one workbook and check the imported document.
    bool single_chooser_import() {
        Context& ctx = app_.ctx;
        ShellServices& s = shell_services();
        // These two beginnings alone count as primary here, whatever the directory says of the
        // form. The flag sets the last field of the request and later decides which window opens.
        const bool primary_target = starts_with(ctx.current_form, "do1pr") || starts_with(ctx.current_form, "od1pr");
        std::filesystem::path file = s.choose_workbook(this, "xls* (*.xls *.xlsx *.xlsm)");
        if (file.empty()) return false;
        batch::ImportRequest r{99,
                               ctx.current_year,
                               ctx.current_reg,
                               ctx.current_subreg,
                               ctx.current_teachunit,
                               ctx.current_form,
                               ctx.current_type_of_place,
                               "",
                               "",
                               ctx.current_name_of_form,
                               file,
                               primary_target ? 0 : 1};
        // Checked before any window opens, so a document is not shown after an import that did not
        // go through.
        if (s.imp_excel(this, app_, r) != batch::import_done) return false;
        // Three ways to check the result: the summary window, the "do1pr" editor with its preset
        // arguments, or the "od1pr" editor, which is what remains once the other two are ruled
        // out.
        if (!primary_target) {
            open_raz_ch(this, app_);
        } else if (starts_with(ctx.current_form, "do1pr")) {
            s.primary_editor(this, app_, "do1pr",
                             {"edit", "Не имеет категории   ", "Не имеет лицензии   ", "01", "01"});
        } else {
            s.primary_editor(this, app_, "od1pr", {"edit"});
        }
        return true;
    }

    application& app_;
    PrInputTask task_;
    std::vector<DirectoryForm> forms_;
    QCheckBox* all_places_ = nullptr;
};

}  // namespace

void open_pr_input(QWidget* parent, application& app) {
    // A stack object run by exec(): the call returns when the chooser is closed, and the window is
    // destroyed on the way out.
    pr_input w(parent, app);
    w.exec();
}

}  // namespace tesk::ui
