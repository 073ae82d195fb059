/*
 * Shows a check protocol as a two-column table in one text colour for the whole run. The grid owns
 * the model and hands it a new set of rows and a colour for each run; the model resets, and the
 * view then sets its widths before measuring row heights. That order matters, since the wrapped
 * height of a text depends on its column width. A resize of the grid goes through the same halving
 * of the columns.
 */
#include "editor/statgrid.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>

#include "editor/colours.h"

namespace tesk::ui {

void ProtocolModel::set_rows(std::vector<check::ProtocolRow> rows, int colour) {
    // Rows and colour must change between the two reset calls, so that attached views drop their
    // old indexes and read everything anew.
    beginResetModel();
    rows_ = std::move(rows);
    colour_ = colour;
    endResetModel();
}

int ProtocolModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children, hence 0 here and in
    // columnCount.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProtocolModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ProtocolModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& r = rows_[static_cast<std::size_t>(index.row())];
    const QString text = QString::fromStdString(index.column() == 0 ? r.cmust : r.cis);
    switch (role) {
        case Qt::DisplayRole:
            return text;
        // The text is escaped first, as a formula may hold "<" or "&", which rich text would take
        // for markup.
        case Qt::ToolTipRole:
            // As rich text, which the tool tip wraps to the screen, however long.
            return "<p>" + text.toHtmlEscaped() + "</p>";
        case Qt::ForegroundRole:
            return QBrush(colour_of(colour_));
        default:
            return {};
    }
}

QVariant ProtocolModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    switch (role) {
        case Qt::DisplayRole:
            return section == 0 ? QString("Формула проверки") : QString("Результат проверки");
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        default:
            return {};
    }
}

statgrid::statgrid(QWidget* parent) : QTableView(parent), model_(new ProtocolModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    // A long formula is wrapped, its row as high as it needs: nothing is cut.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // With the bar permanently shown, the viewport width does not depend on the number of rows, so
    // the halves stay put when a longer protocol arrives.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
}

void statgrid::show_protocol(const std::vector<check::ProtocolRow>& rows, bool ok) {
    model_->set_rows(rows, ok ? check::colour_blue : check::colour_red);
    // Halving returns early when the widths already fit, so the heights are measured again below
    // for the new texts.
    halve_columns();
    resizeRowsToContents();
    scrollToTop();
}

void statgrid::halve_columns() {
    // Integer halving: a viewport of 401 pixels gives two columns of 200 and leaves one pixel
    // free, so the columns never exceed the view.
    int half = viewport()->width() / 2;
    // Unchanged widths keep the wrapping as it was, which spares measuring every row again when
    // only the height changed.
    if (columnWidth(0) == half && columnWidth(1) == half) return;
    setColumnWidth(0, half);
    setColumnWidth(1, half);
    resizeRowsToContents();
}

void statgrid::resizeEvent(QResizeEvent* e) {
    // The base class goes first, so that the view's own resize handling is done before the columns
    // are fitted.
    QTableView::resizeEvent(e);
    halve_columns();
}

}  // namespace tesk::ui
