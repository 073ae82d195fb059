// What the register windows' tests share: the shell's application on a database whose
// classifier directories are filled, doubles for the editors, the loader, the import and the
// office exports, and helpers to reach the windows' controls.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "registers/registers_windows.h"
#include "registers/unit_register.h"
#include "registers/unit_store.h"
#include "shell_fixture.h"
#include "util/text.h"

namespace tesk::ui::test {

// The directories as a region's database holds them: 47 languages, 7 kinds of schools, 3 of boarding …
inline void fill_directories(const Database& db) {
    WriteTransaction tx(db);
    db.exec("DELETE FROM list_lang; DELETE FROM list_osh1; DELETE FROM list_host; DELETE FROM list_school;"
            "DELETE FROM list_san");
    auto fill = [&](const std::string& table, const std::string& code, const std::string& name, int n) {
        auto st = db.prepare("INSERT INTO " + table + " (" + code + ", " + name + ") VALUES (?1, ?2)");
        for (int i = 1; i <= n; ++i) {
            std::string c = (i < 10 ? "0" : "") + std::to_string(i);
            st.bind(1, c).bind(2, table + " " + c).run();
            st.reset();
        }
    };
    fill("list_lang", "pr_lang", "name_of_pr_lang", 47);
    db.exec("UPDATE list_lang SET name_of_pr_lang = 'Русский' WHERE pr_lang = '01';"
            "UPDATE list_lang SET name_of_pr_lang = 'Нет' WHERE pr_lang = '47'");
    fill("list_osh1", "type_of_unit", "name_of_type", 7);
    fill("list_host", "pr_host", "name_of_pr_host", 3);
    fill("list_school", "pr_school", "name_of_pr_school", 3);
    fill("list_san", "pr_san", "name_of_pr_san", 3);
    tx.commit();
}

struct EditorCall {
    std::string editor;
    std::vector<std::string> args;
    std::string teachunit;
    bool statusbar_hidden = false;
};

struct RegistersUi : ShellUi {
    std::vector<EditorCall> editors;
    std::vector<batch::ImportRequest> imports;
    std::vector<std::vector<std::string>> places;
    std::filesystem::path workbook;  // what the file dialog gives

    void start_registers() {
        prepare([](const Database& db) {
            db.exec("UPDATE setup SET visible = 0");
            fill_directories(db);
        });
        start();
        ShellServices& s = shell_services();
        s.primary_editor = [this](QWidget*, application& a, const std::string& editor,
                                  const std::vector<std::string>& args) {
            editors.push_back({editor, args, a.ctx.current_teachunit, a.main_window()->statusBar()->isHidden()});
            a.main_window()->set_status_text("stale");
        };
        s.imp_excel = [this](QWidget*, application&, const batch::ImportRequest& r) {
            imports.push_back(r);
            return 64;
        };
        s.ch_place = [this](QWidget*, application&, const std::string& mode, const std::string& form,
                            const std::string& name, const std::string& place) {
            places.push_back({mode, form, name, place});
        };
        s.choose_workbook = [this](QWidget*, const QString&) { return workbook; };
        app->ctx.current_subreg = "001001";
        app->ctx.current_name_of_subreg = "Первый район";
    }

    void TearDown() override {
        reset_registers_exports();
        ShellUi::TearDown();
    }

    // The bar of a pop-up with this prompt.
    static int bar(const std::string& popup, const std::string& prompt) {
        for (const MenuBarItem& b : main_menu().popup(popup)->bars)
            if (b.prompt == prompt) return b.number;
        ADD_FAILURE() << prompt;
        return 0;
    }

    // An institution stored as the add window stores it.
    std::string unit(const char* form, const std::string& subreg, const std::string& name,
                     const std::vector<std::pair<int, std::string>>& codes = {}) {
        const UnitRegisterDef& def = unit_register_of(form);
        UnitEntry e;
        e.name_of_unit = name;
        e.okpo = "12345678";
        for (const UnitList& l : def.lists)
            e.codes[static_cast<std::size_t>(l.number)] = l.default_entry == 47 ? "47" : "01";
        for (auto [n, c] : codes) e.codes[static_cast<std::size_t>(n)] = c;
        e.shown = shown_lists(def, e.codes);
        WriteOutcome out = add_unit(app->db(), def, subreg.substr(0, 3), subreg, e);
        EXPECT_EQ(out.kind, Written::Stored) << out.message;
        return out.code;
    }
};

inline QComboBox* combo(QWidget* w, int n) { return w->findChild<QComboBox*>(QString("Combo%1").arg(n)); }
inline QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
inline QListWidget* list_of(QWidget* w, const char* name) { return w->findChild<QListWidget*>(name); }
// Chooses the entry of a list with the code, as the user does.
inline void pick(QWidget* w, int n, const char* code) {
    QComboBox* c = combo(w, n);
    int i = c->findData(code);
    ASSERT_GE(i, 0) << n << " " << code;
    c->setCurrentIndex(i);
    emit c->activated(i);
}
inline std::set<int> shown_combos(QWidget* w) {
    std::set<int> s;
    for (int n = 1; n <= unit_list_count; ++n)
        if (!combo(w, n)->isHidden()) s.insert(n);
    return s;
}
// The message box up now: its text, after checking title and icon, closed with the button.
inline QString take_box(const QString& title, QMessageBox::Icon icon,
                        QMessageBox::StandardButton button = QMessageBox::Ok) {
    QMessageBox* b = message_box_up();
    EXPECT_NE(b, nullptr);
    if (!b) return {};
    EXPECT_EQ(b->windowTitle(), title) << b->text().toStdString();
    EXPECT_EQ(b->icon(), icon) << b->text().toStdString();
    QString text = b->text();
    answer(button);
    return text;
}

}  // namespace tesk::ui::test
