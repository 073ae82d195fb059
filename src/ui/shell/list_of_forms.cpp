// The form list window list_of_forms, as the statistics-office export "list_of_form" uses it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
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

// Runs one task, fixed from the last menu choice at construction, for whichever form is picked.
// choose() does not close the window itself, so several forms can be worked through in turn.
class list_of_forms : public ChooserDialog {
public:
    list_of_forms(QWidget* parent, application& app, const std::string& type_of_work, const std::string& caption)
        : ChooserDialog(parent, "list_of_forms"), app_(app), type_of_work_(type_of_work) {
        task_ = list_of_forms_task(app_.last_choice);
        setWindowTitle(qs(caption));
        add_list("List_of_forms");
        // The rows are added in the order of forms_, because choose() uses the row number as an
        // index into it. Sorting or filtering the list alone would pick the wrong form.
        forms_ = directory_forms(app_.db(), task_.filter, FormOrder::AsStored);
        for (const DirectoryForm& f : forms_) list_->addItem(qs(trim(f.name_of_bar)));
        if (!forms_.empty()) list_->setCurrentRow(0);

        auto* boarding_row = new QHBoxLayout;
        boarding_ = new QCheckBox(this);
        boarding_->setObjectName("boarding_schools");
        auto* boarding_label = new QLabel("Выгружать информацию об интернатах", this);
        boarding_row->addWidget(boarding_);
        boarding_row->addWidget(boarding_label, 1);
        layout_->addLayout(boarding_row);
        // The check box and its label are created for every type of work and merely hidden outside
        // "goskomstat", so boarding_ is a valid pointer in act().
        const bool goskomstat = type_of_work_ == "goskomstat";
        boarding_->setVisible(goskomstat);
        boarding_label->setVisible(goskomstat);

        auto* box = new QGroupBox(this);
        auto* types = new QVBoxLayout(box);
        types_ = new QButtonGroup(this);
        const char* captions[] = {"Всего (код 0)", "ОУ НПО (код 1)", "ОУ СПО (код 2)", "ОУ ВПО (код 3)"};
        // The button ids equal the codes in the captions, so checkedId() can go to the export as
        // it is: the third button has id 2 and stands for "код 2".
        for (int i = 0; i < 4; ++i) {
            auto* option = new QRadioButton(captions[i], box);
            option->setObjectName(QString("type_%1").arg(i));
            types_->addButton(option, i);
            types->addWidget(option);
        }
        // With one button checked from the start, checkedId() does not return -1, its value for no
        // choice.
        types_->button(0)->setChecked(true);
        layout_->addWidget(box);
        add_buttons(type_of_work_ == "goskomstat" ? "Выход" : "Отмена");
    }

private:
    void choose() override {
        int row = list_->currentRow();
        // The current row is -1 when nothing is selected, as in an empty list.
        if (row < 0 || row >= static_cast<int>(forms_.size())) return;
        const DirectoryForm& f = forms_[static_cast<std::size_t>(row)];
        // Comes before act(), which takes the form's code from the context and uses f just to tell
        // primary from summary.
        list_of_forms_pick(app_.ctx, f);
        act(f);
        // Set after the task, which reads the type of place while it runs; the next pick then
        // starts from "1" whatever the task left there.
        app_.ctx.current_type_of_place = "1";
    }

    void act(const DirectoryForm& f) {
        // The shared tasks go first; the switch below sees just the numbers that
        // run_common_form_task turns down.
        if (run_common_form_task(this, app_, task_.condition, f)) return;
        Context& ctx = app_.ctx;
        ShellServices& s = shell_services();
        const bool summary = !f.primary();
        switch (task_.condition) {
            case 4:
                // Adding and editing a unit apply to primary forms; for a summary form tasks 4 and
                // 5 do nothing.
                if (!summary) s.add_unit(this, app_, rtrim(ctx.current_form));
                break;
            case 5:
                if (!summary) s.edit_unit(this, app_, rtrim(ctx.current_form), 1);
                break;
            default:
                // Reached by any number not handled above. Here the type of work, not the task,
                // decides between the export and the ordinary window.
                if (type_of_work_ == "goskomstat")
                    s.export_to_goskomstat(this, app_,
                                           {ctx.current_form, ctx.current_type_of_place, boarding_->isChecked() ? 1 : 0,
                                            ctx.current_reg, types_->checkedId()});
                else
                    open_raz_ch(this, app_);
                break;
        }
    }

    application& app_;
    std::string type_of_work_;
    ListOfFormsTask task_;
    std::vector<DirectoryForm> forms_;
    QCheckBox* boarding_ = nullptr;
    QButtonGroup* types_ = nullptr;
};

}  // namespace

void open_list_of_forms(QWidget* parent, application& app, const std::string& type_of_work,
                        const std::string& caption) {
    // The window lives on the stack and exec() blocks until it closes, so it is gone before the
    // parent could delete it as a child.
    list_of_forms w(parent, app, type_of_work, caption);
    w.exec();
}

}  // namespace tesk::ui
