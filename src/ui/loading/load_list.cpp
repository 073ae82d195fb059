// The window load_list: registers and documents of the region or of one district replaced by another copy's.
#include <array>
#include <exception>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "exchange/load_list.h"
#include "loading/folder_list.h"
#include "loading/loading_windows.h"
#include "loading/progress_window.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Modal dialog that gathers ticks, a source folder and an optional district into one
// LoadListRequest. The check boxes and the folder list hold the user's choices; nothing is taken
// out of them for a load until run() builds the request. The window stays open after a load, so
// another folder or other ticks can follow.
class load_list : public QDialog {
public:
    load_list(QWidget* parent, application& app, std::string district, std::string name)
        : QDialog(parent),
          app_(app),
          current_load_num_subreg_(std::move(district)),
          current_load_name_subreg_(std::move(name)) {
        setObjectName("load_list");
        setModal(true);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowTitle(qs(trim(app_.last_choice.prompt)));
        auto* layout = new QVBoxLayout(this);
        auto* pages = new QTabWidget(this);
        pages->setObjectName("pages");
        auto* registers = new QWidget(pages);
        auto* boxes = new QVBoxLayout(registers);
        for (std::size_t i = 0; i < load_list_box_count; ++i) {
            boxes_[i] = new QCheckBox(load_list_boxes()[i].caption, registers);
            boxes_[i]->setObjectName("box" + QString::number(i + 1));
            // Ticked before the signal is connected: tie_boxes() reads every box, and during this
            // loop the later entries of boxes_ are still null.
            boxes_[i]->setChecked(load_list_start_ticks()[i]);
            boxes_[i]->setEnabled(i != 0);  // the district directory always travels
            connect(boxes_[i], &QCheckBox::toggled, this, [this] { tie_boxes(); });
            boxes->addWidget(boxes_[i]);
        }
        boxes->addStretch();
        pages->addTab(registers, "Справочники");
        pages->addTab(new QWidget(pages), "Документы");
        layout->addWidget(pages);
        layout->addWidget(new QLabel("Директория с данными:", this));
        folders_ = new FolderList(this, QDir::currentPath().toStdString());
        layout->addWidget(folders_);
        auto* row = new QHBoxLayout;
        auto* load = new QPushButton("Загрузить", this);
        load->setObjectName("load");
        load->setToolTip("Начать тестирование");
        // Without this, Enter typed in a field of the dialog could press the button and start a
        // load.
        load->setAutoDefault(false);
        auto* exit = new QPushButton("Выход", this);
        exit->setObjectName("exit");
        exit->setToolTip("Выход");
        exit->setAutoDefault(false);
        row->addWidget(load);
        row->addWidget(exit);
        layout->addLayout(row);
        connect(load, &QPushButton::clicked, this, [this] { run(); });
        connect(exit, &QPushButton::clicked, this, [this] { accept(); });
        resize(640, 560);
    }

private:
    LoadListTicks ticks() const {
        LoadListTicks t{};
        for (std::size_t i = 0; i < load_list_box_count; ++i) t[i] = boxes_[i]->isChecked();
        return t;
    }

    // Lets set_check() adjust the whole set of ticks after a single change and writes the result
    // back to the boxes.
    void tie_boxes() {
        const LoadListTicks t = set_check(ticks());
        for (std::size_t i = 0; i < load_list_box_count; ++i) {
            // setChecked() would otherwise emit toggled and enter tie_boxes() again while only
            // some boxes hold the new ticks.
            QSignalBlocker quiet(boxes_[i]);
            boxes_[i]->setChecked(t[i]);
        }
    }

    void run() {
        const Context& ctx = app_.ctx;
        LoadListRequest r{ctx.current_year, ctx.current_reg, current_load_num_subreg_, current_load_name_subreg_,
                          ticks(), folders_->folder()};
        LoadingOutcome out;
        try {
            // Lives only inside the try block, so the progress window is gone before a message
            // appears, also after an exception. It must outlast the load call, because the
            // callback from report() points to it.
            LoadProgressWindow progress(this, windowTitle());
            // An empty district means the whole region; otherwise just the named district is
            // loaded.
            out = r.district.empty() ? load_all_erase_all(app_.db(), r, asker(this), progress.report())
                                     : load_subreg(app_.db(), r, asker(this), progress.report());
        } catch (const std::exception& e) {
            // Nothing may leave a slot: the load was rolled back, say why.
            out = {false, false, std::string(load_not_done) + " " + e.what(), 16, true};
        }
        // Icon 64 gives an information box and any other value a critical one, so the 16 set after
        // an exception shows as critical. An outcome with show false ends silently.
        if (out.show)
            message_box(this, out.icon == 64 ? Icon::Information : Icon::Critical, qs(app_.caption()),
                        qs(out.message));
    }

    application& app_;
    std::string current_load_num_subreg_, current_load_name_subreg_;
    std::array<QCheckBox*, load_list_box_count> boxes_{};
    FolderList* folders_ = nullptr;
};

}  // namespace

// The window is shown before the warning so that it already stands behind it; exec() then keeps
// the caller here until the window closes.
void open_load_list(QWidget* parent, application& app, const std::string& district, const std::string& name) {
    load_list w(parent, app, district, name);
    w.show();
    message_box(&w, Icon::Warning, "Внимание", load_list_warning);
    w.exec();
}

}  // namespace tesk::ui
