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
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "editor/correct_report.h"
#include "editor/messages.h"
#include "editor/primary_pages.h"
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
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const GridRow& row = rows_.rows()[static_cast<std::size_t>(index.row())];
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
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No record mark: the rows have no header of their own; where the
    // heights may be dragged, a narrow handle without text stands there.
    grid_->verticalHeader()->setVisible(def.resizable);
    grid_->verticalHeader()->setFixedWidth(8);
    grid_->verticalHeader()->setSectionResizeMode(def.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(def.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    grid_->setColumnWidth(0, 260);
    grid_->setColumnWidth(1, 56);
    for (int c = fixed_cols; c < fixed_cols + def.figures; ++c) grid_->setColumnWidth(c, 78);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(build_headings());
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

    int width = grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0;
    for (int c = 0; c < rows_->columnCount(); ++c) width += grid_->columnWidth(c);
    resize(width + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + 24, 560);
}

// Labels framed by lines, each over its columns; a heading with none below
// it reaches down to the grid. Every heading is shown whole: a column is
// widened for the widest word of the headings over it, and a line of
// headings made as high as its longest text needs.
QWidget* grid_window::build_headings() {
    auto* area = new QWidget;
    area->setObjectName("headings");
    const auto& hs = model_.def().headings;
    const int line = 34;
    int levels = 0;
    for (const GridHeading& h : hs) levels = std::max(levels, h.level + 1);
    int left = grid_->frameWidth() + (grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0);
    auto x_of = [&](int col) {
        int x = left;
        for (int c = 1; c < col; ++c) x += grid_->columnWidth(c - 1);
        return x;
    };
    // The level each heading reaches down to: the first one below it with a heading over its columns.
    std::vector<int> bottom(hs.size(), levels);
    for (std::size_t i = 0; i < hs.size(); ++i)
        for (const GridHeading& g : hs)
            if (g.level > hs[i].level && g.first <= hs[i].last && g.last >= hs[i].first)
                bottom[i] = std::min(bottom[i], g.level);
    std::vector<QLabel*> labels;
    for (std::size_t i = 0; i < hs.size(); ++i) {
        auto* label = new QLabel(qs(hs[i].text), area);
        label->setObjectName("heading" + QString::number(i + 1));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMargin(2);
        labels.push_back(label);
    }
    // The room a label's frame and margins take from its width and height.
    auto chrome = [](const QLabel* l) { return 2 * (l->frameWidth() + l->margin()) + 2; };
    // Widths: the headings over one column first, then those over several, widening their last column.
    for (bool single : {true, false})
        for (std::size_t i = 0; i < hs.size(); ++i) {
            const GridHeading& h = hs[i];
            if ((h.first == h.last) != single) continue;
            QFontMetrics fm(labels[i]->font());
            int widest = 0;
            for (const QString& word : labels[i]->text().split(' ', Qt::SkipEmptyParts))
                widest = std::max(widest, fm.horizontalAdvance(word));
            const int need = widest + chrome(labels[i]);
            const int have = x_of(h.last + 1) - x_of(h.first);
            if (need > have) grid_->setColumnWidth(h.last - 1, grid_->columnWidth(h.last - 1) + need - have);
        }
    // Heights: each line as high as the headings that end on it need, those over fewer lines first.
    std::vector<int> height(static_cast<std::size_t>(levels), line);
    std::vector<std::size_t> order(hs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return bottom[a] - hs[a].level < bottom[b] - hs[b].level;
    });
    for (std::size_t i : order) {
        const GridHeading& h = hs[i];
        const int width = x_of(h.last + 1) - x_of(h.first) + 1;
        const int need = labels[i]->heightForWidth(width) + 2;
        int have = 0;
        for (int l = h.level; l < bottom[i]; ++l) have += height[static_cast<std::size_t>(l)];
        if (need > have) height[static_cast<std::size_t>(bottom[i] - 1)] += need - have;
    }
    auto y_of = [&](int level) {
        int y = 0;
        for (int l = 0; l < level; ++l) y += height[static_cast<std::size_t>(l)];
        return y;
    };
    for (std::size_t i = 0; i < hs.size(); ++i) {
        const GridHeading& h = hs[i];
        labels[i]->setGeometry(x_of(h.first), y_of(h.level), x_of(h.last + 1) - x_of(h.first) + 1,
                               y_of(bottom[i]) - y_of(h.level) + 1);
    }
    area->setFixedHeight(y_of(levels) + 2);
    area->setMinimumWidth(x_of(fixed_cols + model_.def().figures + 1) + 2);
    return area;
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
