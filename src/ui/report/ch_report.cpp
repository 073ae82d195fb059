/*
 * Shows the modal window that makes a report in the chosen office program, as a single document or
 * as a batch of files. choose() first checks that the form has a printout, then either makes one
 * document and passes the result to show_outcome, or hands over to batch(), which starts the
 * office, settles the folder and the existing files and runs the items under a progress dialog.
 * The office place, the folder and the replace question come from the hooks, one set shared by the
 * whole process.
 */
#include "report/ch_report.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "office/current_office.h"
#include "report/printouts.h"
#include "report/report_run.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/busy_windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace fs = std::filesystem;

namespace {

fs::path folder_dialog(QWidget* parent) {
    QFileDialog d(parent, "Выбор каталога для экспорта данных");
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLabelText(QFileDialog::Accept, "Выбрать");
    // An empty path stands for a cancelled dialog, and batch() ends on it.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

QMessageBox::StandardButton replace_question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, "Внимание", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    // The text carries folder and file names, which the automatic format could take for markup.
    box.setTextFormat(Qt::PlainText);
    // Enter keeps the existing files, and Escape counts as Cancel, the only button with the reject
    // role.
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("Заменить");
    box.button(QMessageBox::No)->setText("Оставить");
    box.button(QMessageBox::Cancel)->setText("Отмена");
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

ReportWindowHooks default_hooks() {
    ReportWindowHooks h;
    h.place = [](application& app) { return office_place(app.data_folder()); };
    h.choose_folder = &folder_dialog;
    h.ask_replace = &replace_question;
    return h;
}

class ch_report : public QDialog {
public:
    ch_report(QWidget* parent, application& app, const ReportArgs& args)
        : QDialog(parent), app_(app), w_(ReportWindow::opened_with(args)) {
        setObjectName("ch_report");
        setModal(true);
        setWindowTitle(qs(args.caption));
        auto* layout = new QVBoxLayout(this);
        auto* box = new QGroupBox(this);
        auto* options = new QVBoxLayout(box);
        programs_ = new QButtonGroup(this);
        const char* texts[] = {"Отчет в формате Microsoft Word", "Отчет в формате Microsoft Excel",
                               "Отчет в формате OpenOffice.org Calc"};
        // The button's id is also the program number: checkedId() in choose() passes it straight
        // on to the report.
        for (int n = 1; n <= 3; ++n) {
            auto* b = new QRadioButton(texts[n - 1], box);
            b->setObjectName(QString("Option%1").arg(n));
            programs_->addButton(b, n);
            options->addWidget(b);
        }
        programs_->button(program_word)->setEnabled(false);
        // The group is exclusive, so with one button checked from the start checkedId() does not
        // come back as -1.
        programs_->button(program_excel)->setChecked(true);
        layout->addWidget(box);
        auto* bar = new QHBoxLayout;
        auto* make = new QPushButton("Сформировать", this);
        make->setObjectName("choose");
        make->setToolTip("Начать тестирование");
        make->setDefault(true);
        auto* exit = new QPushButton("Выход", this);
        exit->setObjectName("exit");
        exit->setToolTip("Выход");
        bar->addWidget(make);
        bar->addWidget(exit);
        layout->addLayout(bar);
        // choose() does not close the window, so another report can be made with a different
        // program.
        connect(make, &QPushButton::clicked, this, [this] { choose(); });
        connect(exit, &QPushButton::clicked, this, [this] { reject(); });
    }

private:
    void message(Icon icon, const std::string& text) { message_box(this, icon, qs(app_.caption()), qs(text)); }

    // "Сформировать".
    void choose() {
        const int program = programs_->checkedId();
        // Checked before either path, so the office is not started for a form that cannot be
        // printed.
        if (!find_printout(w_.form_for_print)) {
            message(Icon::Warning, no_printout_message(app_.db(), w_.form_for_print));
            return;
        }
        if (w_.batch()) {
            batch(program);
            return;
        }
        Shown shown;
        {
            // The inner block ends the busy state before show_outcome opens its message box. The
            // same pattern is used around start_office in batch().
            BusyWindows busy;
            shown = make_report(report_window_hooks().place(app_), app_.db(), app_.ctx, w_, program);
        }
        show_outcome(this, app_, shown);
    }

    void batch(int program) {
        ReportWindowHooks& hooks = report_window_hooks();
        // The office is started before any question is put, so that a failure shows up before the
        // user has picked a folder. The same place then serves the whole run.
        OfficePlace place = hooks.place(app_);
        Result started;
        {
            BusyWindows busy;
            started = start_office(place, report_lead);
        }
        if (!started) {
            message(Icon::Critical, started.message());
            return;
        }
        // With no codes there is nothing to make, and the batch ends silently before the folder
        // dialog.
        if (batch_codes(app_.db(), app_.ctx, w_).empty()) return;
        const fs::path folder = hooks.choose_folder(this);
        if (folder.empty()) return;
        // The items need the folder first, since each carries the full path of its file.
        std::vector<BatchItem> items = batch_items(app_.db(), app_.ctx, w_, folder);
        std::vector<BatchItem> present;
        std::error_code ec;
        // With an error code passed, exists() does not throw; a file that cannot be examined
        // counts as absent.
        for (const BatchItem& i : items)
            if (fs::exists(i.file, ec)) present.push_back(i);
        if (!present.empty()) {
            QString text = QString("В папке %1 уже есть %2 из %3 файлов этого пакета, например «%4». Заменить их?")
                               .arg(qs(folder.string()))
                               .arg(present.size())
                               .arg(items.size())
                               .arg(qs(present.front().file.filename().string()));
            // With 5 items of which 2 exist, Yes makes all 5 and overwrites, No makes the other 3,
            // and Cancel makes none.
            QMessageBox::StandardButton b = hooks.ask_replace(this, text);
            if (b == QMessageBox::Cancel) return;
            if (b == QMessageBox::No)
                items.erase(std::remove_if(items.begin(), items.end(),
                                           [&](const BatchItem& i) { return fs::exists(i.file, ec); }),
                            items.end());
        }
        // Reached with nothing left when every file existed and the user chose to keep them.
        if (items.empty()) return;
        QProgressDialog progress("Формирование отчетов", "Отмена", 0, static_cast<int>(items.size()), this);
        progress.setObjectName("batch_progress");
        progress.setWindowTitle(qs(w_.caption));
        progress.setWindowModality(Qt::WindowModal);
        // The dialog appears at once, and with closing and resetting turned off it stays up at the
        // maximum until close() below.
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        BatchOutcome out =
            run_batch(place, app_.db(), app_.ctx, w_, program, items, [&](int done, int total, const std::string& name) {
                // done counts the finished items, so the label names the next one: with done 0 of
                // 5 it reads "(1 из 5)". At done equal to total there is no next item and the
                // label stays.
                progress.setValue(done);
                if (done < total)
                    progress.setLabelText(QString("%1\n(%2 из %3)").arg(qs(name)).arg(done + 1).arg(total));
                // The batch runs on the window's own thread; without this call a click on "Отмена"
                // would not be handled and wasCanceled() would stay false.
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
        progress.close();
        message(out.result ? Icon::Information : Icon::Critical, batch_outcome_text(out, folder));
    }

    application& app_;
    ReportWindow w_;
    QButtonGroup* programs_ = nullptr;
};

}  // namespace

ReportWindowHooks& report_window_hooks() {
    // Built on the first call and handed out by reference, so an assignment through it affects
    // every later report.
    static ReportWindowHooks h = default_hooks();
    return h;
}

// Overwrites the hooks in place, so references already taken remain valid.
void reset_report_window_hooks() { report_window_hooks() = default_hooks(); }

void show_outcome(QWidget* parent, application& app, const Shown& shown) {
    // A cancelled run is also a failed result, told apart by its message, so it must be tested
    // before the general failure or it would appear as critical. Success without a note shows
    // nothing.
    if (!shown.result && shown.result.message() == office::cancelled_message)
        message_box(parent, Icon::Information, qs(app.caption()),
                    qs(shown.result.message() + (shown.note.empty() ? "" : "\n" + shown.note)));
    else if (!shown.result)
        message_box(parent, Icon::Critical, qs(app.caption()), qs(shown.result.message()));
    else if (!shown.note.empty())
        message_box(parent, Icon::Information, qs(app.caption()), qs(shown.note));
}

void print_waiting(QWidget* parent, application& app, const std::function<Shown(const OfficePlace&)>& make) {
    Shown shown;
    {
        BusyWindows busy;
        // The hooks' place is also looked up inside the busy block, since finding the office
        // belongs to the wait.
        shown = make(report_window_hooks().place(app));
    }
    show_outcome(parent, app, shown);
}

void open_ch_report(QWidget* parent, application& app, const ReportArgs& args) {
    ch_report w(parent, app, args);
    w.exec();
}

}  // namespace tesk::ui
