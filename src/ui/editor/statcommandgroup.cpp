/*
 * Builds a row of five buttons and switches them in two groups, saving and protocol work, while
 * the last one stays enabled. The clicks are left to the owner, which connects to the public
 * button pointers.
 */
#include "editor/statcommandgroup.h"

#include <QHBoxLayout>

namespace tesk::ui {

statcommandgroup::statcommandgroup(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // In a dialog Qt makes push buttons auto-default, and Enter pressed in a cell could then
        // click one.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    Safe = button("Safe", "Сохранить");
    Correction = button("Correction", "Коррекция");
    Export = button("Export", "Экспорт");
    Command4 = button("Command4", "Текст");
    Cancel = button("Cancel", "Выход");
    row->addStretch();
    set_enabled(true, false);
}

void statcommandgroup::set_enabled(bool safe, bool protocol) {
    Safe->setEnabled(safe);
    Correction->setEnabled(protocol);
    Export->setEnabled(protocol);
    Command4->setEnabled(protocol);
    Cancel->setEnabled(true);
}

}  // namespace tesk::ui
