// The plain grid window: one section as a grid whose rows come from a directory, headings above it,
// "Коррекция" (editors) and "Выход"; no picture, no colours. Filled with a form folder's data.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <string>
#include <string_view>
#include <vector>

#include "editor/grid_window.h"

namespace tesk::ui {

// The grid's rows over the window's model: column 1 the row name, 2 the row
// code (read-only), 3 … the figures.
class GridRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridRowsModel(GridWindowModel& rows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void reset();

private:
    GridWindowModel& rows_;
};

// The grid: a figure being keyed in can be taken before the window acts on the figures.
class GridView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    void commit_edit();

signals:
    // The view within the grid's frame changed its size.
    void view_resized();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class grid_window : public QDialog {
    Q_OBJECT
public:
    grid_window(const Database& db, const Context& ctx, const GridWindowDef& def, const std::string& mode,
                QWidget* parent = nullptr);

    GridWindowModel& model() { return model_; }
    // Init: fills the grid; a failure is returned and the grid stays empty.
    Result Init();

    GridView* Grid1() const { return grid_; }
    QPushButton* Command1() const { return exit_; }     // "Выход"
    QPushButton* Command2() const { return check_; }    // "Коррекция"; nullptr in an entry window

    // The caption of an activation: the form, the section number, the district.
    void Activate();
    // The form and the district alone; the next activation replaces it.
    void init_caption();

    // "Коррекция": the check run and the preview of its protocol.
    void Command2_click();
    // "Выход": "Сохранить данные ?" with Yes, No and Cancel, whatever the
    // mode and whether anything was keyed in; Yes or No releases the window,
    // Cancel keeps it with its figures.
    void Command1_click();
    // Stores and records according to the answer (6 Yes, 7 No), then closes;
    // a failure is shown and the window stays open with its figures.
    void Release(int exitstatus);

public slots:
    // Escape and the window manager's close ask the closing question too.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* build_headings();
    // Widens columns of `widths` (grid columns from 0) until every heading's widest word fits over its columns.
    void widen_for_headings(std::vector<int>& widths) const;
    // The columns' widths for the grid's view as it is now: their natural widths where
    // they fit, else narrowed toward their least readable widths; below those the table
    // scrolls sideways.
    void fit_columns();
    // The headings over their columns as the grid shows them now, scrolled with it.
    void place_headings();

    GridWindowModel model_;
    GridRowsModel* rows_;
    GridView* grid_;
    QPushButton* check_ = nullptr;
    QPushButton* exit_;
    bool closing_ = false;

    QWidget* headings_ = nullptr;      // the area above the grid
    QWidget* heading_view_ = nullptr;  // its part over the grid's view, which clips the headings
    std::vector<QLabel*> labels_;      // one per heading of the definition
    std::vector<int> bottom_;          // the line each heading reaches down to
    int levels_ = 0;
    std::vector<int> natural_, least_;  // the columns' widths: as wide as they like, as narrow as still readable
    int fitted_for_ = -1;               // the view's width the columns were last fitted to
    bool fitting_ = false;
};

// Opens the grid window registered as `name` for the document of `ctx`, with
// an editor's mode, over `parent` (the main window when none is given). With
// `wait` the window is modal and the call returns when it has closed (and
// nullptr); otherwise the window stays open on its own, deletes itself when
// closed, and is returned. An unknown name or a failed filling is told to
// the user and gives nullptr.
grid_window* open_grid_window(QWidget* parent, const Database& db, const Context& ctx, std::string_view name,
                              const std::string& mode, bool wait);

// The program's main window, or nullptr; its caption, which the closing question carries.
QWidget* program_main_window();
QString main_window_caption();

}  // namespace tesk::ui
