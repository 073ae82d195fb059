/*
 * Builds the frame the choosers share: a column holding the list and a row of buttons, where a
 * double click and the default button both lead to the derived class's choose(). A derived
 * constructor sets the caption, adds the list and the buttons in the order they are to stand, and
 * fills the list. The size is worked out at the first show, when all of that is known.
 */
#include "shell/chooser_dialog.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "db/database_wait.h"

namespace tesk::ui {

ChooserDialog::ChooserDialog(QWidget* parent, const char* name) : QDialog(parent) {
    setObjectName(name);
    setModal(true);
    // CustomizeWindowHint turns off the default title bar controls, so that only the title asked
    // for here remains.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    layout_ = new QVBoxLayout(this);
}

// As large as its content: the whole caption, every entry of the list without
// cutting, up to fifteen entries before the list scrolls; within the screen.
void ChooserDialog::fit_to_content() {
    QSize list_size;
    if (list_) {
        const int frame = 2 * list_->frameWidth();
        // Two entries get the height of four rows. Thirty entries of 20 pixels with a frame of 1
        // get 15 * 20 + 2 = 302 pixels, and the width of the scroll bar is added.
        const int rows = std::clamp(list_->count(), 4, 15);
        // An empty list has no row to measure and gives -1, so the font height plus 4 stands in.
        const int row = std::max(list_->sizeHintForRow(0), list_->fontMetrics().height() + 4);
        const int scroll = list_->count() > rows ? list_->verticalScrollBar()->sizeHint().width() : 0;
        list_size = {std::max(list_->sizeHintForColumn(0), 200) + frame + scroll + 8, rows * row + frame};
        list_->setMinimumSize(list_size);
    }
    adjustSize();
    // The minimum was there only to steer adjustSize(); left in place, it would keep the window
    // from shrinking to the screen below.
    if (list_) list_->setMinimumSize(0, 0);
    // The window manager puts its buttons and the icon beside the caption.
    const int caption = fontMetrics().horizontalAdvance(windowTitle()) + 160;
    QSize want(std::max(width(), caption), height());
    if (QScreen* s = screen()) want = want.boundedTo(s->availableGeometry().size() - QSize(40, 80));
    resize(want);
}

void ChooserDialog::showEvent(QShowEvent* e) {
    // Only the first show fits the window; a later one keeps the size it has by then.
    if (!fitted_) {
        fitted_ = true;
        fit_to_content();
    }
    QDialog::showEvent(e);
}

QListWidget* ChooserDialog::add_list(const char* name) {
    list_ = new QListWidget(this);
    list_->setObjectName(name);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    layout_->addWidget(list_);
    return list_;
}

QPushButton* ChooserDialog::add_button(QHBoxLayout* row, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Otherwise a button with the focus would take over Enter from the default button.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

QHBoxLayout* ChooserDialog::add_buttons(const QString& exit_caption) {
    auto* row = new QHBoxLayout;
    choose_button_ = add_button(row, "Выбор", "choose");
    choose_button_->setDefault(true);
    exit_button_ = add_button(row, exit_caption, "exit");
    connect(choose_button_, &QPushButton::clicked, this, [this] { choose(); });
    connect(exit_button_, &QPushButton::clicked, this, [this] { reject(); });
    layout_->addLayout(row);
    return row;
}

bool ChooserDialog::event(QEvent* e) {
    bool r = QDialog::event(e);
    // Activated while the program waits for the database: once the wait is over.
    if (e->type() == QEvent::WindowActivate && isVisible())
        when_not_waiting(this, [this] {
            // Tested again because the window may have been hidden during the wait.
            if (isVisible()) activated();
        });
    return r;
}

// Both the exit button and Esc arrive here; a derived class that calls QDialog::reject() itself
// skips leaving().
void ChooserDialog::reject() {
    leaving();
    QDialog::reject();
}

}  // namespace tesk::ui
