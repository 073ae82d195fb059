// The primary-form editor window: page N of its page frame shows section N of one institution's
// document, the last page holds the commands; every figure lives in the document model.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

#include "editor/cells.h"
#include "editor/primary_document.h"
#include "editor/primary_page.h"
#include "editor/primary_pages.h"

namespace tesk::ui {

class primary_form_window : public QDialog, public CellHost, public PrimaryForm {
    Q_OBJECT
public:
    // `args` are the opening arguments after the mode (the language names…).
    primary_form_window(const Database& db, const Context& ctx, const PrimaryEditor& editor, EditMode mode,
                        const std::vector<std::string>& args = {}, QWidget* parent = nullptr);

    PrimaryDocument& model() { return model_; }
    const PrimaryDocument& model() const { return model_; }

    // What the window does when it opens: the caption, then per mode the
    // document loaded and checked, and the dependent cells. The window
    // becoming active again later reloads nothing.
    Result Activate();
    // Whether the window opens only to check its document: a form that checks
    // unattended, in the batch run or at the single-chooser start
    // (current_status not 0, or setup.visible 9).
    bool unattended() const;
    // After Activate: the printed check and its preview, and nothing else; the
    // window itself is never shown.
    void run_unattended();

    primary_page* page(int n) const;
    // The cell (r, c) of section n, of whatever kind.
    QWidget* cell(int n, int r, int c) const;
    stattext* number(int n, int r, int c) const;
    statanswer* answer(int n, int r, int c) const;
    statlabel* label(int i) const;  // the form's label i, "Statlabel" + i unless the form names it

    QPushButton* Safe() const { return safe_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* Correction() const { return correction_button_; }
    QPushButton* Command1() const { return report_; }

    // "Отчет" opens the report window with this caption; the opener sets it.
    std::function<void(QWidget*, const std::string& caption)> open_report;
    // "Коррекция" previews the protocol; the report `correct` unless replaced.
    std::function<void(QWidget*, const QString& heading, const std::vector<check::ProtocolRow>&)> preview;

    // CellHost
    bool visible_correction() const override { return model_.visible_correction() && !moving_focus_; }
    void correction() override;
    SectionSize section_size(const QWidget* page) const override;

    // PrimaryForm
    QWidget& form_window() override { return *this; }
    QTabWidget& Pageframe1() override { return *pages_; }
    Context& cst_MyApp() override { return model_.context(); }
    const Database& database() const override { return model_.database(); }
    EditMode edit_form() const override { return model_.mode(); }
    Result safe() override;

    void print_correction();

    // The command page.
    void Safe_click();
    void Correction_click();
    void Command1_click();

public slots:
    // "Выход", Escape and the close box: with figures not stored, asks whether to store them first.
    void reject() override;

private:
    void show_figures(int n);
    void show_all();
    void paint();
    void update_buttons();
    void page_selected(int index);
    // The first cell of the page at `index` that takes entry gets the focus (the command page has none).
    void focus_first_open(int index);
    // Whether the figures not stored may be left unstored: asks, and stores on "Да".
    bool settle_unsaved(const QString& question);

    PrimaryDocument model_;
    QTabWidget* pages_;
    std::vector<primary_page*> sections_;
    QPushButton* safe_;
    QPushButton* cancel_;
    QPushButton* correction_button_;
    QPushButton* report_ = nullptr;
    // While the focus goes to a page's first open cell: the cell it leaves got it on the way, unchanged.
    bool moving_focus_ = false;
};

}  // namespace tesk::ui
