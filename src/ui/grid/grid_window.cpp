#include "grid/grid_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "editor/correct_report.h"
#include "editor/messages.h"
#include "editor/primary_pages.h"
#include "editor/window_room.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

constexpr int fixed_cols = 2;  // the row name and the row code

QString figure_text(Figure f) {
    if (f.hundredths() % 100 == 0) return qs(f.whole_text());
    return qs(f.text2());
}

}  // namespace

// ---------------------------------------------------------------- the grid's rows

GridRowsModel::GridRowsModel(GridWindowModel& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}

int GridRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows().size());
}

int GridRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fixed_cols + rows_.def().figures;
}

QVariant GridRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridRow& row = rows_.rows()[static_cast<std::size_t>(index.row())];
    // A name that a narrowed column cuts short is read whole in its tool tip.
    if (role == Qt::ToolTipRole && index.column() == 0) return qs(row.name_of_row);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (index.column() == 0) return qs(row.name_of_row);
    if (index.column() == 1) return qs(row.num_of_row);
    return figure_text(row.figures[static_cast<std::size_t>(index.column() - fixed_cols)]);
}

bool GridRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() == 1) return false;
    if (index.column() == 0) {
        rows_.set_name(index.row() + 1, value.toString().toStdString());
    } else {
        // Any number is taken, a negative one too; a text that is none changes nothing.
        auto f = Figure::parse(value.toString().toStdString());
        if (!f || !rows_.set_figure(index.row() + 1, index.column() - fixed_cols + 1, *f)) return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags GridRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (index.column() == 1) return Qt::ItemIsSelectable;  // the row code: shown, closed
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant GridRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::number(section + 1);
    return {};
}

void GridRowsModel::reset() {
    beginResetModel();
    endResetModel();
}

void GridView::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    emit view_resized();
}

void GridView::commit_edit() {
    if (state() != EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !viewport()->isAncestorOf(editor)) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// ---------------------------------------------------------------- the window

grid_window::grid_window(const Database& db, const Context& ctx, const GridWindowDef& def, const std::string& mode,
                         QWidget* parent)
    // A dialog: it stays above the window that opened it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(db, ctx, def, mode) {
    setObjectName(qs(def.object));
    setModal(false);
    setWindowTitle(qs(def.caption));
    if (parent) setWindowIcon(parent->windowIcon());

    rows_ = new GridRowsModel(model_, this);
    grid_ = new GridView;
    grid_->setObjectName("Grid1");
    grid_->setModel(rows_);
    // Sideways the table scrolls only where even its narrowed columns do not fit.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No record mark: the rows have no header of their own; where the
    // heights may be dragged, a narrow handle without text stands there.
    grid_->verticalHeader()->setVisible(def.resizable);
    grid_->verticalHeader()->setFixedWidth(8);
    grid_->verticalHeader()->setSectionResizeMode(def.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(def.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);

    // The columns' widths: the natural ones, and the least at which a row's
    // name, its code and a figure of six digits with a sign still read; both
    // wide enough for every word of the headings over them.
    const int columns = fixed_cols + def.figures;
    const QFontMetrics fm(grid_->font());
    const int pad = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 5;
    natural_.assign(static_cast<std::size_t>(columns), 78);
    natural_[0] = 260;
    natural_[1] = 56;
    least_.assign(static_cast<std::size_t>(columns), fm.horizontalAdvance("-999999") + pad);
    least_[0] = 20 * fm.averageCharWidth() + pad;
    least_[1] = fm.horizontalAdvance("0000") + pad;
    for (std::size_t c = 0; c < natural_.size(); ++c) natural_[c] = std::max(natural_[c], least_[c]);
    headings_ = build_headings();
    widen_for_headings(natural_);
    widen_for_headings(least_);
    for (int c = 0; c < columns; ++c) grid_->setColumnWidth(c, natural_[static_cast<std::size_t>(c)]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headings_);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (model_.checks()) {
        check_ = new QPushButton("Коррекция");
        check_->setObjectName("Command2");
        check_->setAutoDefault(false);  // Enter ends the figure being keyed in, nothing more
        buttons->addWidget(check_);
        connect(check_, &QPushButton::clicked, this, &grid_window::Command2_click);
    }
    exit_ = new QPushButton("Выход");
    exit_->setObjectName("Command1");
    exit_->setAutoDefault(false);
    buttons->addWidget(exit_);
    connect(exit_, &QPushButton::clicked, this, &grid_window::Command1_click);
    layout->addLayout(buttons);

    // The columns follow the room the window gives the grid, the headings the columns.
    connect(grid_, &GridView::view_resized, this, [this] {
        fit_columns();
        place_headings();
    });
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &grid_window::place_headings);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_) place_headings();
    });

    // As wide as the whole table and as high as the section likes, within the screen's free area.
    int width = grid_->verticalHeader()->isVisibleTo(grid_) ? grid_->verticalHeader()->width() : 0;
    for (int w : natural_) width += w;
    const QMargins m = layout->contentsMargins();
    width += m.left() + m.right() + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + 2;
    fit_to_screen(this, QSize(width, 560));
    place_headings();
}

// Labels framed by lines, each over its columns; a heading with none below
// it reaches down to the grid. The labels lie in a part of the area that
// stands over the grid's view and clips them, so that they scroll sideways
// with the columns.
QWidget* grid_window::build_headings() {
    auto* area = new QWidget;
    area->setObjectName("headings");
    heading_view_ = new QWidget(area);
    const auto& hs = model_.def().headings;
    levels_ = 0;
    for (const GridHeading& h : hs) levels_ = std::max(levels_, h.level + 1);
    // The level each heading reaches down to: the first one below it with a heading over its columns.
    bottom_.assign(hs.size(), levels_);
    for (std::size_t i = 0; i < hs.size(); ++i)
        for (const GridHeading& g : hs)
            if (g.level > hs[i].level && g.first <= hs[i].last && g.last >= hs[i].first)
                bottom_[i] = std::min(bottom_[i], g.level);
    for (std::size_t i = 0; i < hs.size(); ++i) {
        auto* label = new QLabel(qs(hs[i].text), heading_view_);
        label->setObjectName("heading" + QString::number(i + 1));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMargin(2);
        labels_.push_back(label);
    }
    return area;
}

namespace {
// The room a label's frame and margins take from its width and height.
int chrome(const QLabel* l) { return 2 * (l->frameWidth() + l->margin()) + 2; }
}  // namespace

// Every heading is shown whole: a column is widened for the widest word of the
// headings over it, those over one column first, then those over several,
// widening their last column.
void grid_window::widen_for_headings(std::vector<int>& widths) const {
    const auto& hs = model_.def().headings;
    auto span = [&](const GridHeading& h) {
        int w = 0;
        for (int c = h.first; c <= h.last; ++c) w += widths[static_cast<std::size_t>(c - 1)];
        return w;
    };
    for (bool single : {true, false})
        for (std::size_t i = 0; i < hs.size(); ++i) {
            const GridHeading& h = hs[i];
            if ((h.first == h.last) != single) continue;
            QFontMetrics fm(labels_[i]->font());
            int widest = 0;
            for (const QString& word : labels_[i]->text().split(' ', Qt::SkipEmptyParts))
                widest = std::max(widest, fm.horizontalAdvance(word));
            const int need = widest + chrome(labels_[i]);
            const int have = span(h);
            if (need > have) widths[static_cast<std::size_t>(h.last - 1)] += need - have;
        }
}

void grid_window::fit_columns() {
    // The last column's right line stays inside the view.
    const int room = grid_->viewport()->width() - 1;
    if (room <= 0 || room == fitted_for_) return;
    fitted_for_ = room;
    int natural = 0, least = 0;
    for (std::size_t c = 0; c < natural_.size(); ++c) {
        natural += natural_[c];
        least += least_[c];
    }
    std::vector<int> widths = natural_;
    const int spare = natural - least;  // what the columns can give up together
    if (natural > room && spare > 0) {
        // Each column gives up the same share of what it can give; below the
        // least widths the table scrolls sideways.
        const int give = std::min(natural - room, spare);
        int given = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const int can = natural_[c] - least_[c];
            const int share = std::min(give - given, (can * give + spare - 1) / spare);
            widths[c] -= share;
            given += share;
        }
    }
    fitting_ = true;
    for (std::size_t c = 0; c < widths.size(); ++c) grid_->setColumnWidth(static_cast<int>(c), widths[c]);
    fitting_ = false;
}

void grid_window::place_headings() {
    const auto& hs = model_.def().headings;
    const int columns = rows_->columnCount();
    const int line = 34;
    // Where grid column `col` (from 1) begins in the view as it is scrolled now.
    auto x_of = [&](int col) {
        if (col <= columns) return grid_->columnViewportPosition(col - 1);
        return grid_->columnViewportPosition(columns - 1) + grid_->columnWidth(columns - 1);
    };
    // Heights: each line as high as the headings that end on it need, those over fewer lines first.
    std::vector<int> height(static_cast<std::size_t>(levels_), line);
    std::vector<std::size_t> order(hs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return bottom_[a] - hs[a].level < bottom_[b] - hs[b].level;
    });
    for (std::size_t i : order) {
        const GridHeading& h = hs[i];
        const int width = x_of(h.last + 1) - x_of(h.first) + 1;
        const int need = labels_[i]->heightForWidth(width) + 2;
        int have = 0;
        for (int l = h.level; l < bottom_[i]; ++l) have += height[static_cast<std::size_t>(l)];
        if (need > have) height[static_cast<std::size_t>(bottom_[i] - 1)] += need - have;
    }
    auto y_of = [&](int level) {
        int y = 0;
        for (int l = 0; l < level; ++l) y += height[static_cast<std::size_t>(l)];
        return y;
    };
    for (std::size_t i = 0; i < hs.size(); ++i) {
        const GridHeading& h = hs[i];
        labels_[i]->setGeometry(x_of(h.first), y_of(h.level), x_of(h.last + 1) - x_of(h.first) + 1,
                                y_of(bottom_[i]) - y_of(h.level) + 1);
    }
    // Over the grid's view, one line wider for the last heading's right line.
    const int left = grid_->x() - headings_->x() + grid_->frameWidth() +
                     (grid_->verticalHeader()->isVisibleTo(grid_) ? grid_->verticalHeader()->width() : 0);
    heading_view_->setGeometry(left, 0, grid_->viewport()->width() + 1, y_of(levels_) + 2);
    headings_->setFixedHeight(y_of(levels_) + 2);
}

Result grid_window::Init() {
    Result r = model_.open();
    rows_->reset();
    // On the first row's first figure: what is typed at once is a figure, not a row's name.
    if (rows_->rowCount() > 0) grid_->setCurrentIndex(rows_->index(0, fixed_cols));
    return r;
}

void grid_window::Activate() {
    const Context& c = model_.context();
    Init_caption_full(*this, c.current_name_of_form, c.current_raz, c.current_name_of_subreg);
}

void grid_window::init_caption() {
    const Context& c = model_.context();
    setWindowTitle(qs(trim(c.current_name_of_form) + " - " + trim(c.current_name_of_subreg)));
}

bool grid_window::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Activate();
    return QDialog::event(e);
}

void grid_window::Command2_click() {
    grid_->commit_edit();  // a figure still being keyed in counts
    auto protocol = model_.correction();
    preview_correct(this, windowTitle(), protocol);
    Activate();
}

void grid_window::Command1_click() {
    grid_->commit_edit();
    // Asked every time, changed or not and in the region's total too: Cancel keeps the window.
    QMessageBox box(QMessageBox::Question, main_window_caption(), "Сохранить данные ?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    int answer = box.exec();
    if (answer == QMessageBox::Yes) Release(6);
    else if (answer == QMessageBox::No) Release(7);
}

void grid_window::Release(int exitstatus) {
    const SaveOutcome r = model_.release(exitstatus == 6);
    if (!r.stored) {
        critical(this, "Не удалось сохранить данные раздела. Введённые цифры остались на экране.\n" +
                           qs(r.stored.message()));
        return;
    }
    // The figures are stored: the window closes, telling what was not recorded.
    if (!r.recorded) warning(this, qs(r.recorded.message()));
    closing_ = true;
    done(exitstatus);
}

void grid_window::reject() { Command1_click(); }

void grid_window::closeEvent(QCloseEvent* e) {
    if (closing_) {
        QDialog::closeEvent(e);
        return;
    }
    Command1_click();
    // Released by the answer: the close goes through (and deletes the window).
    if (closing_) QDialog::closeEvent(e);
    else e->ignore();
}

grid_window* open_grid_window(QWidget* parent, const Database& db, const Context& ctx, std::string_view name,
                              const std::string& mode, bool wait) {
    const GridWindowDef* def = find_grid_window(name);
    if (!def) {
        critical(parent, "Окно " + qs(std::string(name)) + " не найдено.");
        return nullptr;
    }
    // Opened from no window, it belongs to the main window, above which it stays.
    QPointer<grid_window> w = new grid_window(db, ctx, *def, mode, parent ? parent : program_main_window());
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The opener waits: it is modal as the section editors are.
    if (wait) w->setWindowModality(Qt::ApplicationModal);
    if (Result r = w->Init(); !r) {
        critical(parent, "Не удалось открыть раздел.\n" + qs(r.message()));
        delete w;
        return nullptr;
    }
    w->show();
    if (!wait) return w;
    QEventLoop loop;
    QObject::connect(w, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return nullptr;
}

QWidget* program_main_window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

QString main_window_caption() {
    if (QWidget* w = program_main_window()) return w->windowTitle();
    return QApplication::applicationDisplayName();
}

}  // namespace tesk::ui
