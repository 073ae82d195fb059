/*
 * Prints a form for one region or for all of them, and opens its windows by name from a list of
 * command words. Both ways of printing look up a method for the form and type of place and meet in
 * print(), which plans the documents from the database, shows what the plan has to say and only
 * then makes them in the office. run_named_window opens the database, fills the context, shows the
 * window and runs the event loop until it ends.
 */
#include "report/reg_rep_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <sstream>

#include "batch/batch_run.h"
#include "office/current_office.h"
#include "proc/lookups.h"
#include "report/map_documents.h"
#include "shell/escape_closes.h"
#include "shell/start.h"
#include "util/busy_windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace fs = std::filesystem;

namespace {

RegRepHooks default_hooks() {
    RegRepHooks h;
    // Office and messages both go through the hooks, so print() can run with neither a real office
    // nor a message box on screen.
    h.place = [](const fs::path& data_folder) { return office_place(data_folder); };
    h.message = [](QWidget* parent, Icon icon, const QString& text) { message_box(parent, icon, "Сообщение", text); };
    return h;
}

}  // namespace

RegRepHooks& reg_rep_hooks() {
    static RegRepHooks h = default_hooks();
    return h;
}

// Assigns to the same static object, so a reference held from reg_rep_hooks() sees the defaults
// again.
void reset_reg_rep_hooks() { reg_rep_hooks() = default_hooks(); }

RegRepWindow::RegRepWindow(const Database& db, Context ctx, fs::path data_folder, bool otchet, QWidget* parent)
    : QWidget(parent, Qt::Window), db_(db), ctx_(std::move(ctx)), data_folder_(std::move(data_folder)) {
    setObjectName(otchet ? "otchet" : "reg_rep");
    // Read from the member: the parameter ctx has been moved from by now. otchet changes only the
    // object name and the caption of the first button.
    setWindowTitle(qs(ctx_.current_name_of_form));
    close_on_escape(this);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("List_of_region");
    region_rows_ = reg_rep_regions(db_);
    // The list keeps the order of region_rows_, since print_region() uses the row as an index to
    // find the code.
    for (const auto& [code, name] : region_rows_) list_->addItem(qs(trim(name)));
    // Before any pick the first region is the current one, as the list shows it.
    if (!region_rows_.empty()) list_->setCurrentRow(0);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    choose_ = new QPushButton(otchet ? "Отчет" : "Выбрать", this);
    choose_->setObjectName("choose");
    cancel_ = new QPushButton("Отмена", this);
    cancel_->setObjectName("Cancel");
    all_ = new QPushButton("По всем регионам", this);
    all_->setObjectName("Command1");
    buttons->addWidget(choose_);
    buttons->addWidget(cancel_);
    buttons->addWidget(all_);
    layout->addLayout(buttons);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { print_region(); });
    connect(choose_, &QPushButton::clicked, this, [this] { print_region(); });
    connect(all_, &QPushButton::clicked, this, [this] { print_all_regions(); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
}

void RegRepWindow::print_region() {
    const int row = list_->currentRow();
    // The row is -1 when there are no regions.
    if (row < 0 || row >= static_cast<int>(region_rows_.size())) return;
    // The last argument separates the method for one region (false) from the one for all (true).
    // An empty method means there is nothing to print, and the click has no effect.
    const std::string method = reg_rep_method(ctx_.current_form, ctx_.current_type_of_place, false);
    if (!method.empty()) print(method, region_rows_[static_cast<std::size_t>(row)].first);
}

void RegRepWindow::print_all_regions() {
    const std::string method = reg_rep_method(ctx_.current_form, ctx_.current_type_of_place, true);
    // The empty region goes with the method for all regions.
    if (!method.empty()) print(method, {});
}

void RegRepWindow::print(const std::string& method, const std::string& region) {
    RegRepHooks& h = reg_rep_hooks();
    RegRepPrint p;
    try {
        // The transaction covers the planning alone and ends with the try block, on an error too,
        // so it is not held open while a message waits or the office works.
        ReadTransaction read(db_);
        p = plan_reg_rep(db_, method, region);
    } catch (const DbError& e) {
        h.message(this, Icon::Critical, qs(e.what()));
        return;
    }
    if (!p.not_available.empty()) {
        h.message(this, Icon::Information, qs(p.not_available));
        return;
    }
    // These messages do not stop the printing by themselves; the documents that could be planned
    // are still made.
    for (const std::string& m : p.plan.messages) h.message(this, Icon::Critical, qs(m));
    if (p.plan.documents.empty()) return;
    // Comes after the test for documents, so missing rows are mentioned only when something will
    // be printed.
    if (!p.plan.missing_rows.empty()) h.message(this, Icon::Warning, qs(missing_rows_note(p.plan.missing_rows)));
    MadeDocuments made;
    {
        BusyWindows busy;
        made = make_documents(h.place(data_folder_), p.plan.documents);
    }
    if (!made.result) {
        // A run the user cancelled is reported as information, any other failure as critical;
        // notes are left out in both cases.
        h.message(this, made.result.message() == office::cancelled_message ? Icon::Information : Icon::Critical,
                  qs(made.result.message()));
        return;
    }
    if (!made.notes.empty()) {
        std::string text;
        // One message for all notes, a line each: "a" and "b" give "a", a line break, "b".
        for (const std::string& n : made.notes) text += (text.empty() ? "" : "\n") + n;
        h.message(this, Icon::Information, qs(text));
    }
}

QWidget* make_for_rep(QWidget* parent) {
    // Without a parent the caller owns the window; run_named_window keeps it in a unique_ptr.
    auto* w = new QWidget(parent, Qt::Window);
    w->setObjectName("for_rep");
    w->setWindowTitle("Form1");
    close_on_escape(w);
    return w;
}

// words must hold the window's name first and, for any name but "for_rep", a form code second. The
// result is the process status: that of the event loop, or an error status when the database does
// not open.
int run_named_window(const std::vector<std::string>& words, const fs::path& program_dir, const fs::path& data_folder) {
    auto fail = [](const std::string& text, int status) {
        message_box(nullptr, Icon::Critical, "Сообщение", qs(text));
        return status;
    };
    // Declared before the window so that it is destroyed after it, as the window is built on this
    // database.
    std::optional<Database> db;
    std::unique_ptr<QWidget> window;
    const std::string& name = words.front();
    if (name == "for_rep") {
        window.reset(make_for_rep());
    } else {
        std::ostringstream why;
        bool refused = false;
        db = open_for_command(data_folder, why, refused);
        // refused picks the status: a refused format is told apart from other database errors.
        if (!db) return fail(trim(why.str()), refused ? batch::exit_refused_format : batch::exit_database_error);
        Context ctx;
        ctx.current_form = form_code(words.at(1));
        // The third word is optional: {"otchet", "d9", "2"} gives type "2", and without it the
        // type is "1".
        ctx.current_type_of_place = words.size() > 2 ? words[2] : "1";
        ctx.current_name_of_form = name_of_form(*db, ctx.current_form);
        // The name becomes the window's title, so a form without one shows its trimmed code.
        if (ctx.current_name_of_form.empty()) ctx.current_name_of_form = trim(ctx.current_form);
        window = std::make_unique<RegRepWindow>(*db, ctx, data_folder, name == "otchet");
    }
    const fs::path icon = program_dir / "tesk.ico";
    std::error_code ec;
    // The icon is optional; with the error code a failed check just leaves the default one.
    if (fs::exists(icon, ec)) window->setWindowIcon(QIcon(qs(icon.string())));
    window->show();
    return QApplication::exec();
}

}  // namespace tesk::ui
