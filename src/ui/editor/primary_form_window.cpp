/*
 * Builds a primary form's window from its editor definition and keeps the screen in step with the
 * model. Cells report changes by signal, the slots put them into the model, and show_figures,
 * paint and update_buttons bring figures, colours and button states back to the screen. Commands
 * follow one pattern: ask the model, stop with a message on failure, otherwise show its state
 * again. Sections, rows, columns and labels count from 1, while tab indexes and vectors count from
 * 0. Activate has to run before the window is used.
 */
#include "editor/primary_form_window.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "control/correction_all.h"
#include "editor/correct_report.h"
#include "editor/header_picture.h"
#include "editor/messages.h"
#include "editor/section_area.h"
#include "editor/window_room.h"
#include "proc/codes.h"

namespace tesk::ui {

// Builds pages, commands and connections only; the document itself is opened in Activate. The
// definition also decides whether the title bar has a close button.
primary_form_window::primary_form_window(const Database& db, const Context& ctx, const PrimaryEditor& editor,
                                         EditMode mode, const std::vector<std::string>& args, QWidget* parent)
    : QDialog(parent, editor.def().close_box
                          ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(db, ctx, editor, mode, args) {
    setObjectName(QString::fromStdString(editor.name()));
    setModal(true);
    if (parent) setWindowIcon(parent->window()->windowIcon());
    // A default that can be replaced from outside. The caption is copied into the function, so it
    // does not refer back to the definition.
    preview = [caption = qs(editor.def().preview_caption)](QWidget* w, const QString& heading,
                                                           const std::vector<check::ProtocolRow>& rows) {
        preview_correct(w, heading, rows, caption);
    };

    pages_ = new QTabWidget(this);
    pages_->setObjectName("Pageframe1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);

    for (int n = 1; n <= editor.section_count(); ++n) {
        const PrimarySectionDef& s = editor.section(n);
        auto* p = new primary_page(editor, n, section_picture(s.picture));
        // Pushed in section order, which is what lets page(n) find section n at index n - 1.
        sections_.push_back(p);
        for (int r = 1; r <= p->rows(); ++r)
            for (int c = 1; c <= p->cols(); ++c) {
                // The three lookups are tried in turn and the first one that fits the cell's kind
                // decides which signal is connected.
                if (stattext* t = p->number(r, c)) {
                    connect(t, &stattext::valueChanged, this, [this, n, t](int row, int col, Figure f) {
                        // The text is needed besides the figure: an emptied cell and a typed 0
                        // both report 0, and only the text tells the model that the cell is blank.
                        model_.set_figure(n, row, col, f, t->text().trimmed().isEmpty());
                    });
                } else if (statanswer* a = p->answer(r, c)) {
                    connect(a, &statanswer::answered, this, [this, n](int row, int col, int value) {
                        // The rule on the dependent cells, the caption, then the check.
                        model_.set_answer(n, row, col, value);
                        // The whole section is shown again, because the answer may have changed
                        // other cells and whether they are open.
                        show_figures(n);
                        if (model_.visible_correction()) correction();
                    });
                } else if (statspinner* sp = p->spinner(r, c)) {
                    connect(sp, &statspinner::spun, this, [this, n](int row, int col, int value) {
                        model_.set_figure(n, row, col, Figure::from_whole(value));
                    });
                }
            }
        auto* area = new section_area(p);
        area->set_first_column_number(Get_razdel_dig(printed_col_number(editor.form(), Get_razdel_str(n), 1)));
        area->setObjectName("Page" + QString::number(n));
        // The printed column heads stay at the top of the view while the rows scroll.
        if (p->has_picture())
            if (QString header = section_picture(s.header_picture); !header.isEmpty())
                pin_header_picture(area, QPixmap(header));
        pages_->addTab(area, QString::fromStdString(s.tab));
        // Set after addTab, as the tab must exist first; section n has tab index n - 1.
        pages_->setTabEnabled(n - 1, s.page_enabled);
    }

    // The command page, or the commands under the cells of the last section's page.
    const bool own_page = editor.def().command_page || editor.section_count() == 0;
    // With its own page the commands take the number after the last section, "Page4" for three
    // sections. A form without sections must have that page, as there is no last page to put the
    // commands under.
    auto* commands = new QWidget;
    commands->setObjectName(own_page ? "Page" + QString::number(editor.section_count() + 1) : QString("commands"));
    auto* column = new QVBoxLayout(commands);
    auto* group = new QWidget(commands);
    group->setObjectName("Commandgroup1");
    auto* row = new QHBoxLayout(group);
    auto button = [](QWidget* owner, QBoxLayout* in, const char* name, const char* caption) {
        auto* b = new QPushButton(caption, owner);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default, so without this Enter pressed in a cell could
        // click one of them.
        b->setAutoDefault(false);
        in->addWidget(b);
        return b;
    };
    safe_ = button(group, row, "Safe", "Сохранить");
    cancel_ = button(group, row, "Cancel", editor.def().cancel_caption.c_str());
    column->addWidget(group);
    auto* others = new QHBoxLayout;
    correction_button_ = button(commands, others, "Correction", "Коррекция");
    // This button is made even when hidden, so it can be used without a null test; report_ exists
    // only for forms with a report and is tested wherever it is used.
    correction_button_->setVisible(editor.def().protocol_shown);
    if (editor.def().report) report_ = button(commands, others, "Command1", "Отчет");
    others->addStretch();
    column->addLayout(others);
    if (own_page) {
        column->addStretch();
        pages_->addTab(commands, QString::fromStdString(editor.def().command_tab));
    } else {
        // The last section's page holds its cells above the commands.
        const int last = editor.section_count() - 1;
        // Taken before removeTab, after which the caption can no longer be read from the tab. The
        // widget itself survives the removal.
        const QString tab = pages_->tabText(last);
        QWidget* cells = pages_->widget(last);
        pages_->removeTab(last);
        auto* page = new QWidget;
        // The new outer widget takes over the "Page" name, so that name still stands for the
        // widget of the tab.
        page->setObjectName(cells->objectName());
        cells->setObjectName("cells");
        auto* stack = new QVBoxLayout(page);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(cells, 1);
        cells->show();  // the tab frame hid it when it gave it up
        stack->addWidget(commands);
        pages_->addTab(page, tab);
        // The enabled state went with the removed tab and has to be set again on the new one.
        pages_->setTabEnabled(last, editor.section(last + 1).page_enabled);
    }

    connect(safe_, &QPushButton::clicked, this, &primary_form_window::Safe_click);
    connect(cancel_, &QPushButton::clicked, this, &primary_form_window::reject);
    connect(correction_button_, &QPushButton::clicked, this, &primary_form_window::Correction_click);
    if (report_) connect(report_, &QPushButton::clicked, this, &primary_form_window::Command1_click);
    // first_page counts from 1. The page is chosen before currentChanged is connected, so
    // page_selected does not run while the window is still being built.
    pages_->setCurrentIndex(editor.def().first_page - 1);
    connect(pages_, &QTabWidget::currentChanged, this, &primary_form_window::page_selected);
    install_Safe_Form(*this);

    show_all();
    update_buttons();

    // As large as its widest and tallest pages need, within the screen.
    fit_to_screen(this, QSize(640, 420));
}

// Opens the document and shows the result even when opening failed; the caller looks at the
// returned result and decides whether the window is run. The title is set first, from the model's
// caption.
Result primary_form_window::Activate() {
    setWindowTitle(qs(model_.caption()));
    Result r = model_.open();
    show_all();
    paint();
    update_buttons();
    // Figures typed as soon as the window is open go to the first open cell of its page.
    focus_first_open(pages_->currentIndex());
    return r;
}

// True only for a form marked for unattended checking, and then for a nonzero current status or a
// setup value of 9.
bool primary_form_window::unattended() const {
    if (!model_.editor().def().unattended_check) return false;
    if (model_.context().current_status != 0) return true;
    try {
        return setup_visible(model_.database()) == 9;
    } catch (const DbError&) {
        // If the setting cannot be read, the window opens in the ordinary way.
        return false;
    }
}

// Runs the printed check and shows its protocol without ever running this dialog. The check comes
// first, because the preview reads the rows it leaves in the model.
void primary_form_window::run_unattended() {
    print_correction();
    if (preview) preview(this, windowTitle(), model_.cRep_of_cor());
}

// Null for any number outside the sections, the separate command page included: with three
// sections page(4) is null, and callers that start from a tab index rely on that.
primary_page* primary_form_window::page(int n) const {
    return n >= 1 && n <= static_cast<int>(sections_.size()) ? sections_[static_cast<std::size_t>(n - 1)] : nullptr;
}

QWidget* primary_form_window::cell(int n, int r, int c) const {
    primary_page* p = page(n);
    return p ? p->widget_at(r, c) : nullptr;
}

// Null both when there is no such cell and when the cell is of another kind.
stattext* primary_form_window::number(int n, int r, int c) const { return qobject_cast<stattext*>(cell(n, r, c)); }

statanswer* primary_form_window::answer(int n, int r, int c) const {
    return qobject_cast<statanswer*>(cell(n, r, c));
}

statlabel* primary_form_window::label(int i) const {
    const auto& labels = model_.editor().def().labels;
    if (i < 1 || i > static_cast<int>(labels.size())) return nullptr;
    const std::string& name = labels[static_cast<std::size_t>(i - 1)].name;
    // A label without a name is found by its place in the whole list, named ones counted: an
    // unnamed third label is "Statlabel3".
    return findChild<statlabel*>(name.empty() ? "Statlabel" + QString::number(i) : qs(name));
}

SectionSize primary_form_window::section_size(const QWidget* p) const {
    // Compares with the primary_page itself, not with the scroll area around it; any other widget
    // gives 0 rows and 0 columns.
    for (primary_page* s : sections_)
        if (s == p) return {s->rows(), s->cols()};
    return {};
}

// ---------------------------------------------------------------- showing the model

void primary_form_window::show_figures(int n) {
    // Not tested for null, so n must be a section number from 1 to the section count.
    primary_page* p = page(n);
    for (int r = 1; r <= p->rows(); ++r)
        for (int c = 1; c <= p->cols(); ++c) {
            QWidget* w = p->widget_at(r, c);
            Figure f = model_.figure(n, r, c);
            if (stattext* t = p->number(r, c)) {
                // A blank cell is emptied rather than given 0, which would show as "0".
                if (model_.blank(n, r, c)) t->clearValue();
                else t->setValue(f);
            } else if (statanswer* a = p->answer(r, c)) {
                a->show_figure(f);
            } else if (statspinner* s = p->spinner(r, c)) {
                s->show_figure(f);
            }
            // Hidden cells are left as they are; for the others the model alone decides whether
            // entry is open.
            if (!model_.hidden(n, r, c)) w->setEnabled(model_.open(n, r, c));
        }
    p->update();
}

void primary_form_window::show_all() {
    for (int n = 1; n <= model_.section_count(); ++n) show_figures(n);
    const auto& labels = model_.labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (statlabel* l = label(static_cast<int>(i + 1))) {
            // Text and visibility both come from the model, so a label may change its words or
            // vanish after any command that shows everything again.
            l->setText(qs(labels[i].caption));
            l->setVisible(labels[i].shown);
        }
}

// Colours the cells by the marks of the model's last check run. It runs no check itself, so a new
// result is seen only after the next call.
void primary_form_window::paint() {
    const DocumentCheck& run = model_.last_run();
    for (int n = 1; n <= model_.section_count(); ++n) {
        primary_page* p = page(n);
        const SectionMarks& marks = run.sections[static_cast<std::size_t>(n - 1)];
        // A section whose marks do not cover its whole grid is skipped and keeps its colours: a
        // page of 10 rows and 4 columns needs exactly 40. Without this test marks.colour could be
        // asked for cells it does not hold.
        if (marks.colours.size() != static_cast<std::size_t>(p->rows() * p->cols())) continue;
        if (model_.editor().section(n).layout_only) continue;
        const std::vector<CellSpan>& scheme = model_.editor().section(n).system_colours;
        // Cells in these spans keep their own colours whatever the check says. Both ends count:
        // rows 2 to 4 take in 2, 3 and 4.
        auto keeps_scheme = [&scheme](int r, int c) {
            for (const CellSpan& s : scheme)
                if (r >= s.r1 && r <= s.r2 && c >= s.c1 && c <= s.c2) return true;
            return false;
        };
        for (int r = 1; r <= p->rows(); ++r)
            for (int c = 1; c <= p->cols(); ++c) {
                if (keeps_scheme(r, c)) continue;
                int colour = marks.colour(r, c, p->cols());
                if (stattext* t = p->number(r, c)) t->setForeColor(colour);
                else if (statanswer* a = p->answer(r, c)) a->setForeColor(colour);
                else if (statspinner* s = p->spinner(r, c)) s->setForeColor(colour);
            }
        // The tool tips this run set replace the earlier ones; the others stay.
        for (const auto& [at, tip] : marks.tooltips)
            if (QWidget* w = p->widget_at(at.first, at.second)) w->setToolTip(qs(tip));
    }
}

void primary_form_window::update_buttons() {
    // The states are read from the model at this moment, so whatever changes them has to be
    // followed by another call.
    safe_->setEnabled(model_.safe_enabled());
    correction_button_->setEnabled(model_.protocol_enabled());
    if (report_) report_->setEnabled(model_.report_enabled());
}

void primary_form_window::page_selected(int index) {
    // The tab index is turned into a page number. A page without a caption of its own leaves the
    // title as it was.
    if (auto caption = model_.page_caption(index + 1)) setWindowTitle(qs(*caption));
    focus_first_open(index);
}

void primary_form_window::focus_first_open(int index) {
    primary_page* p = page(index + 1);
    QWidget* first = p ? p->first_open() : nullptr;
    // The focus stays where it is on the command page and on a page with no open cell.
    if (!first) return;
    // The page frame may have given the focus to the cell last used on the
    // page: nothing was keyed there since, so leaving it runs no check.
    QScopedValueRollback<bool> on_the_way(moving_focus_, true);
    // The flag must be set before this call, because the cell losing the focus handles that inside
    // it; the rollback restores the flag on return.
    first->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- checks and commands

void primary_form_window::correction() {
    // The model checks first and the screen follows: paint shows the run this call has just made.
    model_.correction();
    // A new document's empty cells now hold 0.
    if (model_.mode() == EditMode::New) show_all();
    paint();
}

// The same steps as correction, but with the model's printing check, whose protocol rows
// run_unattended then reads.
void primary_form_window::print_correction() {
    model_.print_correction();
    if (model_.mode() == EditMode::New) show_all();
    paint();
}

Result primary_form_window::safe() { return model_.safe(); }

void primary_form_window::Safe_click() {
    if (Result r = model_.save_clicked(); !r) {
        // Returns before anything is shown again, so the figures the user typed are not replaced
        // on screen.
        critical(this, "Не удалось сохранить документ. Введённые цифры остались на экране.\n" + qs(r.message()));
        return;
    }
    // Saving may change figures, marks and which commands are allowed, so all three are brought up
    // to date.
    show_all();
    paint();
    update_buttons();
}

void primary_form_window::Correction_click() {
    // The protocol is previewed only when this step succeeds; otherwise the screen is left
    // untouched and no preview opens.
    if (Result r = model_.protocol_prelude(); !r) {
        critical(this, "Не удалось сохранить документ. Протокол не построен.\n" + qs(r.message()));
        return;
    }
    show_all();
    paint();
    if (preview) preview(this, windowTitle(), model_.cRep_of_cor());
}

void primary_form_window::Command1_click() {
    // Yes saves first, No goes on with the figures saved earlier, and Cancel or a failed save
    // stops the report.
    if (!settle_unsaved("Введённые данные не сохранены. Отчет строится по сохраненным данным. Сохранить их?"))
        return;
    // Set from outside after the window is built; when it is empty the click ends here.
    if (open_report) open_report(this, windowTitle().toStdString());
}

// Tells whether the caller may go on. It asks nothing when there are no changes or when saving is
// not allowed, as a Yes could not be carried out then.
bool primary_form_window::settle_unsaved(const QString& question) {
    if (!model_.dirty() || !model_.safe_enabled()) return true;
    auto answer = ask_yes_no_cancel(this, question);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) {
        if (Result r = model_.safe(); !r) {
            critical(this, "Не удалось сохранить документ. Введённые цифры остались на экране.\n" + qs(r.message()));
            // Stopping here keeps the window open with the unsaved figures, so the user can try
            // again.
            return false;
        }
    }
    return true;
}

void primary_form_window::reject() {
    // The Cancel button, Escape and the title bar's close button all come through here, so none of
    // them skips the question. When it is not settled, QDialog::reject is not called and the
    // window stays open.
    if (settle_unsaved("Введённые данные не сохранены. Сохранить их перед выходом?")) QDialog::reject();
}

}  // namespace tesk::ui
