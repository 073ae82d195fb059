// The section editor window `svod_stat_form`: page 1 holds the section's
// cells, page "Страница 2" the command bar and the result grid; a section of
// one page has its command bar under the cells and no result grid, a section
// with a command page only "Сохранить", "Отмена" and "Коррекция" on page 2.
#pragma once

#include <QDialog>
#include <QTabWidget>

#include "editor/cells.h"
#include "editor/section_canvas.h"
#include "editor/statcommandgroup.h"
#include "editor/statgrid.h"
#include "editor/section_editor.h"

namespace tesk::ui {

class svod_stat_form : public QDialog, public CellHost {
    Q_OBJECT
public:
    svod_stat_form(const Database& db, const Context& ctx, const SectionEditorDef& def, EditMode mode,
                   const ChooserState& chooser, QWidget* parent = nullptr);

    SectionEditor& model() { return model_; }
    const SectionEditor& model() const { return model_; }

    // The mode's loading and checking, done once when the window opens; the
    // window becoming active again later reloads nothing. It fails when the
    // figures cannot be read: the window does not open then. A check that
    // could not be recorded the window tells once it is on screen.
    Result Activate();

    stattext* cell(int r, int c) const { return section_->cell(r, c); }
    QTabWidget* Pageframe1() const { return pages_; }
    statcommandgroup* Statcommandgroup1() const { return commands_; }
    statgrid* Statgrid1() const { return grid_; }
    section_canvas* section() const { return section_; }

    // CellHost
    bool visible_correction() const override { return model_.visible_correction(); }
    void correction() override;
    SectionSize section_size(const QWidget*) const override { return {model_.rows(), model_.cols()}; }

    // The check run that also rebuilds the protocol, painted.
    void print_correction();
    // The grid shows the protocol: blue when the run passed, red otherwise
    // (nothing without a result grid).
    void grid_to_go(bool ok);
    // What opening page 2 does: in modes "edit" and "summary" the protocol
    // is rebuilt from the figures on screen, then shown.
    void activate_grid();
    void init_color(int colour);

    // The command bar.
    void Safe_click();
    void Correction_click();
    void Export_click();
    void Command4_click();

public slots:
    // "Выход", Escape and the window's close button: with figures not
    // stored, asks whether to store them first.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Tells, above the window, that the check of the figures shown is not recorded.
    void tell_unrecorded();
    void show_figures();
    void paint(const check::CheckResult& run);
    void update_buttons();
    bool prelude();

    SectionEditor model_;
    QTabWidget* pages_;
    section_canvas* section_;
    statcommandgroup* commands_;
    statgrid* grid_ = nullptr;  // none in a window of one page
    QString unrecorded_;        // what opening could not record, told once the window shows
};

// The folder dialog of "Текст"; empty when cancelled.
QString choose_text_folder(QWidget* parent);

}  // namespace tesk::ui
