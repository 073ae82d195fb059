// A short notice in a small window that does not wait for the user and goes
// away at the next key press or mouse click ("Данные сохранены").
#pragma once

#include <QLabel>
#include <QString>

namespace tesk::ui {

class Notice : public QLabel {
    Q_OBJECT
public:
    explicit Notice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the notice just below `over` when it is a control of a window (a
// cell), at the top right when it is the window itself; a notice still shown
// goes. The notice is named "notice".
Notice* show_notice(QWidget* over, const QString& text);
// The notice on screen, if any.
Notice* current_notice();

}  // namespace tesk::ui
