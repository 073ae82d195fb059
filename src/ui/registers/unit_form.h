// The controls the add and edit windows of an institution register share: the name, full name
// and ОКПО boxes, the district's list of institutions and the twenty classifier lists with their
// captions, frames, defaults and visibility rules.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "db/database.h"
#include "proc/context.h"
#include "registers/unit_register.h"
#include "registers/unit_store.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace tesk::ui {

// The caption of the add window: "Добавить новое учреждение - " + district + " (" + region + ")".
QString unit_window_caption(const Context& ctx);
// The caption of the edit window: "Редактировать учреждения - " + district + " (" + region + ")".
QString edit_unit_window_caption(const Context& ctx);

class UnitForm : public QWidget {
public:
    UnitForm(QWidget* parent, const Database& db, const UnitRegisterDef& def);

    QLineEdit* name() const { return text1_; }
    QPlainTextEdit* long_name() const { return edit1_; }
    QLineEdit* okpo() const { return text2_; }
    QListWidget* units() const { return list1_; }
    QComboBox* combo(int n) const { return combos_[static_cast<std::size_t>(n)]; }
    bool shown(int n) const { return shown_[static_cast<std::size_t>(n)]; }

    // Empties the three boxes and puts every list on its default entry, the
    // visibility rules applied to the defaults.
    void restore_default();
    // Shows a stored institution: its boxes, and exactly the lists whose code is not "00".
    void show_row(const UnitRow& row);
    // The visibility rules applied to the lists' selections.
    void visible_combo();
    // What is typed and chosen.
    UnitEntry entry() const;

    // Told of every change the user makes: which list (1 … 20), or 0 for a box.
    std::function<void(int)> on_user_change;

private:
    void show_list(int n, bool on);
    void select_code(int n, const std::string& code, bool keep_unknown);

    const UnitRegisterDef& def_;
    QLineEdit* text1_ = nullptr;
    QPlainTextEdit* edit1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QListWidget* list1_ = nullptr;
    std::array<QComboBox*, unit_list_count + 1> combos_{};
    std::array<QLabel*, unit_list_count + 1> captions_{};  // shown and hidden with their lists
    ListsShown shown_{};
    bool loading_ = false;
};

}  // namespace tesk::ui
