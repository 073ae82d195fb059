// The command bar `statcommandgroup` of a section editor: "Сохранить",
// "Коррекция", "Экспорт", "Текст", "Выход".
#pragma once

#include <QPushButton>
#include <QWidget>

namespace tesk::ui {

class statcommandgroup : public QWidget {
    Q_OBJECT
public:
    explicit statcommandgroup(QWidget* parent = nullptr);

    // "Сохранить" and the three protocol buttons; "Выход" stays enabled.
    void set_enabled(bool safe, bool protocol);

    QPushButton* Safe;        // "Сохранить"
    QPushButton* Correction;  // "Коррекция"
    QPushButton* Export;      // "Экспорт"
    QPushButton* Command4;    // "Текст"
    QPushButton* Cancel;      // "Выход"
};

}  // namespace tesk::ui
