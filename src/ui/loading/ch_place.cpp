// The window ch_place: the folder of another copy, and the load of one document of the current context from it.
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/load_list.h"
#include "exchange/loading.h"
#include "loading/folder_list.h"
#include "loading/loading_windows.h"
#include "shell/application.h"
#include "shell/messages.h"

namespace tesk::ui {

namespace {

// A modal dialog around a FolderList. A click on "choose" runs load(), which hands the folder
// shown in the list to the loader for the window's mode. The mode, form, name and place are copied
// at construction, but the context is read anew on each click. The application is held by
// reference and must outlive the window.
class ch_place : public QDialog {
public:
    ch_place(QWidget* parent, application& app, std::string mode, std::string form, std::string name,
             std::string place)
        : QDialog(parent),
          app_(app),
          current_pr_(std::move(mode)),
          code_of_form_(std::move(form)),
          name_of_form_(std::move(name)),
          place_(std::move(place)) {
        setObjectName("ch_place");
        setModal(true);
        // These hints give a title bar without a close button, so the window is left by "exit" or
        // Escape.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle("Выберете директорию где расположены данные для загрузки ");
        auto* layout = new QVBoxLayout(this);
        folders_ = new FolderList(this, QDir::currentPath().toStdString());
        layout->addWidget(folders_);
        auto* row = new QHBoxLayout;
        auto* choose = new QPushButton("Выбрать", this);
        choose->setObjectName("choose");
        // Otherwise Return in the folder field could also press this button and start a load; now
        // it only ends the typing.
        choose->setAutoDefault(false);
        auto* exit = new QPushButton("Выход", this);
        exit->setObjectName("exit");
        exit->setAutoDefault(false);
        row->addWidget(choose);
        row->addWidget(exit);
        layout->addLayout(row);
        connect(choose, &QPushButton::clicked, this, [this] { load(); });
        connect(exit, &QPushButton::clicked, this, [this] { accept(); });
        resize(520, 420);
    }

private:
    // The load of the window's mode; the window stays for another try.
    void load() {
        const Context& ctx = app_.ctx;
        const std::filesystem::path folder = folders_->folder();
        // The values are positional and must follow the field order of LoadingArgs.
        LoadingArgs a{current_pr_, ctx.current_year, ctx.current_reg, ctx.current_subreg, "", code_of_form_,
                      place_, ctx.current_name_of_subreg, "", name_of_form_, folder};
        LoadingOutcome out;
        // These five modes share one loader, which still receives the exact mode in the arguments.
        if (current_pr_ == "svod" || current_pr_ == "summa_svod" || current_pr_ == "add_svod" ||
            current_pr_ == "simple_svod" || current_pr_ == "simple_add_svod") {
            out = loading_svod_forms(app_.db(), a, asker(this));
        } else if (current_pr_ == "per") {
            // Only "per" works on a teachunit, so unit and unit_name are filled here alone.
            a.unit = ctx.current_teachunit;
            a.unit_name = ctx.current_name_of_teachunit;
            out = loading_per_forms(app_.db(), a, asker(this));
        } else if (current_pr_ == "all") {
            // The prepared arguments are not used: this load takes just the region, the year and
            // the folder.
            out = loading_all(app_.db(), ctx.current_reg, ctx.current_year, folder, asker(this));
        } else {
            // An unknown mode loads nothing and shows no message.
            return;
        }
        if (out.show)
            message_box(this, out.icon == 64 ? Icon::Information : Icon::Critical, qs(app_.caption()),
                        qs(out.message));
    }

    application& app_;
    std::string current_pr_, code_of_form_, name_of_form_, place_;
    FolderList* folders_ = nullptr;
};

}  // namespace

void open_ch_place(QWidget* parent, application& app, const std::string& mode, const std::string& form,
                   const std::string& name, const std::string& place) {
    // The window lives on the stack: exec() blocks until it closes, and its result is not used.
    ch_place w(parent, app, mode, form, name, place);
    w.exec();
}

}  // namespace tesk::ui
