#include "shell/chooser_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk::ui {

ChooserDialog::ChooserDialog(QWidget* parent, const char* name) : QDialog(parent) {
    setObjectName(name);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    layout_ = new QVBoxLayout(this);
    resize(460, 380);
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
    if (e->type() == QEvent::WindowActivate && isVisible()) activated();
    return r;
}

void ChooserDialog::reject() {
    leaving();
    QDialog::reject();
}

}  // namespace tesk::ui
