// The empty window `blanckform`: captioned "Form", with the program's icon.
#pragma once

#include <QIcon>
#include <QWidget>

namespace tesk::ui {

class blanckform : public QWidget {
    Q_OBJECT
public:
    explicit blanckform(QWidget* parent = nullptr);
};

// The program's icon "tesk.ico" beside the program, or none when it is missing.
QIcon program_icon();

}  // namespace tesk::ui
