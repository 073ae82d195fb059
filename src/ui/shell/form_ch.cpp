// The district chooser form_ch.
#include <QListWidget>

#include "shell/application.h"
#include "shell/chooser_dialog.h"
#include "shell/choosers.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/windows.h"

namespace tesk::ui {

namespace {

// Picks a district and passes it on through the shared context. The last menu choice decides, once
// at opening, the caption and condition_for_work_, the number by which choose() selects the next
// window. The chooser stays open behind that window, so that another district can be picked
// afterwards.
class form_ch : public ChooserDialog {
public:
    form_ch(QWidget* parent, application& app) : ChooserDialog(parent, "form_ch"), app_(app) {
        FormChOpening o = form_ch_open(app_.db(), app_.last_choice, app_.ctx);
        condition_for_work_ = o.condition_for_work;
        setWindowTitle(qs(o.caption));
        add_list("List_of_subreg");
        add_buttons();
        districts_ = districts_of(app_.db(), app_.ctx.current_reg);
        for (const District& d : districts_) list_->addItem(qs(d.name_of_subreg));
        if (!districts_.empty()) list_->setCurrentRow(0);
    }

    // A region without districts: the message, and the window does not stay.
    bool has_districts() {
        // Asks the database anew instead of looking at districts_, since activated() calls this
        // after other windows have run.
        if (!districts_of(app_.db(), app_.ctx.current_reg).empty()) return true;
        // Set before the message: closing the box activates this window again, and activated()
        // would otherwise show the same message a second time.
        closing_ = true;
        message_box(this, Icon::Warning, "Сообщение", no_districts_message);
        return false;
    }

private:
    void activated() override {
        if (closing_) return;
        if (!has_districts()) {
            QDialog::reject();
            return;
        }
        list_->setFocus();
    }

    void choose() override {
        int row = list_->currentRow();
        // List rows and districts_ share one index. With no current row the index is -1 and
        // nothing happens.
        if (row < 0 || row >= static_cast<int>(districts_.size())) return;
        Context& ctx = app_.ctx;
        // Stored before the switch, as the windows opened there work from the context; it stays
        // set after they close.
        ctx.current_subreg = districts_[static_cast<std::size_t>(row)].num_of_subreg;
        ctx.current_name_of_subreg = districts_[static_cast<std::size_t>(row)].name_of_subreg;
        ShellServices& s = shell_services();
        switch (condition_for_work_) {
            case 1: s.ch_unit(this, app_, ctx.current_form, -1); break;
            case 2:
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 11:
            case 12: open_pr_input(this, app_); break;
            case 3: s.between_form_correction(this, app_); break;
            case 13: show_give_report_terr(this, app_); break;
            case 14: s.load_list(this, app_, ctx.current_subreg, ctx.current_name_of_subreg); break;
            case 15:
                s.ch_report(this, app_,
                            {"Terr", "76rik ", ctx.current_name_of_subreg + " - " + app_.last_choice.prompt, 0,
                             ctx.current_name_of_subreg, -1});
                break;
            // Numbers without a case of their own, such as 10, come here.
            default: open_raz_ch(this, app_); break;
        }
        // Run by hand once the opened window returns: the districts are checked again, and either
        // the list gets the focus back or the chooser closes.
        activated();
    }

    application& app_;
    int condition_for_work_ = 99;
    std::vector<District> districts_;
    bool closing_ = false;
};

}  // namespace

// Checked before exec(), so a region without districts shows only the message and the chooser
// never appears. Otherwise the call returns when the chooser is closed.
void open_form_ch(QWidget* parent, application& app) {
    form_ch w(parent, app);
    if (!w.has_districts()) return;
    w.exec();
}

}  // namespace tesk::ui
