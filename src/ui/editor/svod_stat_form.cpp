/*
 * Puts the section's cells, command bar and optional result grid into a modal dialog and passes
 * data between them and the section model. Typed figures go to the model through each cell's
 * valueChanged; loaded or stored figures, colours and tool tips come back through show_figures and
 * paint. The constructor only builds the window, and Activate must be called to load the figures.
 * The protocol commands go through prelude first, so their output comes from the run it has just
 * made. Outcomes have two parts: a failure to load or store stops the action, while a check that
 * could not be recorded is only reported.
 */
#include "editor/svod_stat_form.h"

#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "editor/correct_report.h"
#include "editor/header_picture.h"
#include "editor/messages.h"
#include "editor/protocol_export.h"
#include "editor/section_area.h"
#include "editor/window_room.h"
#include "proc/codes.h"

namespace tesk::ui {

// The model is built before any widget, as the caption, page titles, button states and column
// numbering are all read from it.
svod_stat_form::svod_stat_form(const Database& db, const Context& ctx, const SectionEditorDef& def, EditMode mode,
                               const ChooserState& chooser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(db, ctx, def, mode, chooser) {
    setObjectName("svod_stat_form");
    setModal(true);
    setWindowTitle(qs(model_.caption()));

    pages_ = new QTabWidget(this);
    pages_->setObjectName("Pageframe1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);

    section_ = new section_canvas(def.rows(), def.cols(), section_picture(def.def().picture));
    for (int r = 1; r <= def.rows(); ++r)
        for (int c = 1; c <= def.cols(); ++c) {
            // The canvas was made without a cell maker, so every cell is an entry cell and the
            // pointer is never null here.
            stattext* t = section_->cell(r, c);
            if (def.hidden(r, c)) t->close_to_entry();
            connect(t, &stattext::valueChanged, this,
                    [this](int row, int col, Figure f) { model_.set_figure(row, col, f); });
        }
    // The cells scroll under their column and row numbers, which stay in view.
    auto* scroll = new section_area(section_);
    scroll->setObjectName("Page1");
    // The figure columns are numbered as the form prints them (графа 3 first).
    const Context& c = model_.context();
    scroll->set_first_column_number(Get_razdel_dig(printed_col_number(c.current_form, c.current_raz, 1)));
    // Pinned pictures are pieces of the printed form, so they are added only over a section
    // picture; the header is pinned only when its file was found.
    if (section_->has_picture()) {
        if (QString header = section_picture(def.def().header_picture); !header.isEmpty())
            pin_header_picture(scroll, QPixmap(header));
        pin_pictures(scroll, section_, def.def().pinned_pictures, &section_picture);
    }
    commands_ = new statcommandgroup;
    commands_->setObjectName("Statcommandgroup1");

    const std::string& command_tab = def.def().command_tab;
    // Three layouts follow. A result page without a command tab gets the bar and the grid on page
    // 2; a named command tab gets page 2 with the bar alone, whatever result_page says; with
    // neither, the bar goes under the cells. Only the first creates grid_, so all other code must
    // allow for it being null.
    if (def.def().result_page || !command_tab.empty()) {
        pages_->addTab(scroll, qs(model_.page_caption()));
        auto* page2 = new QWidget;
        page2->setObjectName("Page2");
        auto* column = new QVBoxLayout(page2);
        if (command_tab.empty()) {
            grid_ = new statgrid(page2);
            grid_->setObjectName("Statgrid1");
            column->addWidget(commands_);
            column->addWidget(grid_, 1);
        } else {
            // The commands alone: store, close, check with a protocol.
            commands_->Export->hide();
            commands_->Command4->hide();
            commands_->Cancel->setText("Отмена");
            column->addWidget(commands_);
            column->addStretch();
        }
        pages_->addTab(page2, command_tab.empty() ? QString("Страница 2") : qs(command_tab));
    } else {
        // One page: the command bar under the cells, and no result grid.
        scroll->setObjectName("cells");
        // The wrapper is now the tab's page and takes the name "Page1", which is why the scroll
        // area was renamed.
        auto* page1 = new QWidget;
        page1->setObjectName("Page1");
        auto* column = new QVBoxLayout(page1);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(scroll, 1);
        column->addWidget(commands_);
        pages_->addTab(page1, qs(model_.page_caption()));
    }

    connect(commands_->Safe, &QPushButton::clicked, this, &svod_stat_form::Safe_click);
    connect(commands_->Correction, &QPushButton::clicked, this, &svod_stat_form::Correction_click);
    connect(commands_->Export, &QPushButton::clicked, this, &svod_stat_form::Export_click);
    connect(commands_->Command4, &QPushButton::clicked, this, &svod_stat_form::Command4_click);
    connect(commands_->Cancel, &QPushButton::clicked, this, &svod_stat_form::reject);
    // Connected after the tabs are added, because QTabWidget also emits currentChanged when its
    // first page goes in. The grid stands on the last page: with two pages that is index 1.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (grid_ && index == pages_->count() - 1) activate_grid();
    });
    update_buttons();

    // As large as the section needs, room for the protocol, within the screen.
    fit_to_screen(this, QSize(720, 420));
    // Figures typed as soon as the window is open go to its first open cell.
    if (QWidget* first = section_->first_open()) first->setFocus();
}

// Call it once, after construction and normally before showing. In mode New no figures or colours
// are copied to the cells. The buttons are refreshed even when loading failed, and the failure is
// then returned to the caller.
Result svod_stat_form::Activate() {
    const OpenOutcome r = model_.open();
    if (model_.mode() != EditMode::New) {
        show_figures();
        paint(model_.last_run());
    }
    update_buttons();
    if (!r.loaded) return r.loaded;
    // The figures are shown; only their check may not be recorded.
    if (!r.recorded) {
        unrecorded_ = qs(r.recorded.message());
        // A window not yet shown keeps the text until showEvent, so the message does not come up
        // ahead of its window.
        if (isVisible()) tell_unrecorded();
    }
    return {};
}

void svod_stat_form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!unrecorded_.isEmpty()) tell_unrecorded();
}

void svod_stat_form::tell_unrecorded() {
    // After the window has come up, not inside its showing.
    QTimer::singleShot(0, this, [this, text = std::exchange(unrecorded_, {})] { warning(this, text); });
}

void svod_stat_form::show_figures() {
    // Rows and columns count from 1, as in the model and on the canvas.
    for (int r = 1; r <= model_.rows(); ++r)
        for (int c = 1; c <= model_.cols(); ++c) cell(r, c)->setValue(model_.figure(r, c));
}

void svod_stat_form::paint(const check::CheckResult& run) {
    int cols = model_.cols();
    // Colours are applied only when there is exactly one per cell, for example 12 for 3 rows of 4.
    // A run without colours leaves the cells as they are painted, but its tool tips are still set.
    // A tip for a place outside the grid is skipped, as cell() gives null there.
    if (run.colours.size() == static_cast<std::size_t>(model_.rows() * cols))
        for (int r = 1; r <= model_.rows(); ++r)
            for (int c = 1; c <= cols; ++c) cell(r, c)->setForeColor(run.colour(r, c, cols));
    // The tool tips this run set replace the earlier ones; the others stay.
    for (const auto& [at, tip] : run.tooltips)
        if (stattext* t = cell(at.first, at.second)) t->setToolTip(qs(tip));
}

// To be called after each step that may change what the model allows, such as opening or saving.
void svod_stat_form::update_buttons() { commands_->set_enabled(model_.safe_enabled(), model_.protocol_enabled()); }

void svod_stat_form::init_color(int colour) {
    for (int r = 1; r <= model_.rows(); ++r)
        for (int c = 1; c <= model_.cols(); ++c) cell(r, c)->setForeColor(colour);
}

// Runs the check without touching the result grid; print_correction likewise only paints the
// cells, and grid_to_go must follow for the rebuilt protocol to be seen.
void svod_stat_form::correction() { paint(model_.correction()); }

void svod_stat_form::print_correction() { paint(model_.print_correction()); }

void svod_stat_form::grid_to_go(bool ok) {
    if (grid_) grid_->show_protocol(model_.cRep_of_cor(), ok);
}

void svod_stat_form::activate_grid() {
    // In other modes nothing is run again, and the grid shows the protocol the model already
    // holds.
    if (model_.mode() == EditMode::Edit || model_.mode() == EditMode::Summary) print_correction();
    grid_to_go(model_.correction_ok());
}

namespace {

constexpr const char* not_stored = "Не удалось сохранить данные раздела. Введённые цифры остались на экране.\n";

}  // namespace

void svod_stat_form::Safe_click() {
    const SaveOutcome r = model_.save_clicked();
    // On failure the method returns before the cells are rewritten or repainted, which keeps the
    // typed figures on screen as the message says.
    if (!r.stored) {
        critical(this, not_stored + qs(r.stored.message()));
        return;
    }
    // The cells are refilled from the model after storing, then painted with the run that belongs
    // to those figures.
    show_figures();
    paint(model_.last_run());
    grid_to_go(model_.correction_ok());
    update_buttons();
    // The figures are stored; only their check may not be recorded.
    if (!r.recorded) warning(this, qs(r.recorded.message()));
}

// Before the protocol is shown: the section is stored (not in mode
// "summary") and the protocol built from the figures on screen.
bool svod_stat_form::prelude() {
    const SaveOutcome r = model_.protocol_prelude();
    // False stops the calling command, so no protocol is previewed, exported or written from a
    // section that failed to store.
    if (!r.stored) {
        critical(this, "Не удалось сохранить данные раздела. Протокол не построен.\n" + qs(r.stored.message()));
        return false;
    }
    // In mode Summary the cells are not rewritten; they are only repainted.
    if (model_.mode() != EditMode::Summary) show_figures();
    paint(model_.last_run());
    grid_to_go(model_.correction_ok());
    // An unrecorded check does not hold back the protocol: the user is warned and the command goes
    // on.
    if (!r.recorded) warning(this, qs(r.recorded.message()));
    return true;
}

void svod_stat_form::Correction_click() {
    if (prelude()) preview_correct(this, qs(model_.caption()), model_.cRep_of_cor());
}

void svod_stat_form::Export_click() {
    // The exporter is given the folder that holds the database file, along with the caption and
    // the current year.
    if (prelude())
        export_protocol(this, model_.cRep_of_cor(), model_.database().file().parent_path(), model_.caption(),
                        model_.context().current_year);
}

void svod_stat_form::Command4_click() {
    // The prelude comes before the folder dialog, so cancelling that dialog gives up only the text
    // file; whatever the prelude stored stays stored.
    if (!prelude()) return;
    QString folder = choose_text_folder(this);
    if (folder.isEmpty()) return;
    // The folder name is converted to the file system's own encoding, so that a path with Cyrillic
    // letters reaches the writer in the form file calls expect.
    if (Result r = write_protocol_file(QFile::encodeName(folder).toStdString(), model_.cRep_of_cor()); !r)
        critical(this, qs(r.message()));
}

void svod_stat_form::reject() {
    // The question is asked only when there are unsaved changes, the mode is not Summary and
    // saving is allowed; otherwise the window closes at once.
    if (model_.dirty() && model_.mode() != EditMode::Summary && model_.safe_enabled()) {
        auto answer = ask_yes_no_cancel(this, "Введённые данные не сохранены. Сохранить их перед выходом?");
        // Cancel keeps the window open, No falls through and closes it without storing, and Yes
        // closes it only if storing succeeds.
        if (answer == QMessageBox::Cancel) return;
        if (answer == QMessageBox::Yes) {
            const SaveOutcome r = model_.save_clicked();
            if (!r.stored) {
                critical(this, not_stored + qs(r.stored.message()));
                return;
            }
            // The figures are already stored at this point, so the warning does not keep the
            // window from closing.
            if (!r.recorded) warning(this, qs(r.recorded.message()));
        }
    }
    QDialog::reject();
}

QString choose_text_folder(QWidget* parent) {
    QFileDialog dlg(parent, "Выбор каталога для экспорта листа согласования в текстовый файл");
    dlg.setObjectName("text_folder");
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dlg.setLabelText(QFileDialog::Accept, "Выбрать");
    if (dlg.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string if nothing is selected, which callers treat like a cancelled
    // dialog.
    return dlg.selectedFiles().value(0);
}

}  // namespace tesk::ui
