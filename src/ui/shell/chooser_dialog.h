// The common frame of the shell's choosers: modal, no close box, a list with "Выбор" and "Выход".
#pragma once


#include <QDialog>

class QListWidget;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace tesk::ui {

class ChooserDialog : public QDialog {
public:
    // name: the window's object name ("form_ch", "pr_input", …).
    ChooserDialog(QWidget* parent, const char* name);

protected:
    // The list, whose double click runs `choose`, and the buttons "Выбор" and "Выход".
    QListWidget* add_list(const char* name);
    QHBoxLayout* add_buttons(const QString& exit_caption = "Выход");
    QPushButton* add_button(QHBoxLayout* row, const QString& caption, const char* name);

    // What "Выбор" and a double click do.
    virtual void choose() {}
    // What "Выход" (and Esc) does before the window closes.
    virtual void leaving() {}
    // Runs the activation handler again when the window becomes active.
    virtual void activated() {}

    bool event(QEvent* e) override;
    void reject() override;
    // Sized to its content when first shown.
    void showEvent(QShowEvent* e) override;
    void fit_to_content();

    QVBoxLayout* layout_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* choose_button_ = nullptr;
    QPushButton* exit_button_ = nullptr;

private:
    bool fitted_ = false;
};

}  // namespace tesk::ui
