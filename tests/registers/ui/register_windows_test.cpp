// The district and institution register windows driven through the menu: adding, renaming,
// changing, the unsaved-change question, the deletion guard, a writer held by another copy.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "proc/lookups.h"
#include "proc/rows.h"
#include "registers_fixture.h"
#include "shell/caption_fit.h"
#include "support/count.h"

namespace tesk::ui::test {
namespace {

const QMessageBox::Icon warning = QMessageBox::Warning, information = QMessageBox::Information,
                        critical = QMessageBox::Critical;

// Three sessions on the district register: adding, then renaming and deleting, then adding while
// the database is locked. The districts carry over from one session to the next, so the row
// numbers used below follow from the steps before them.
TEST_F(RegistersUi, DistrictsAreAddedRenamedAndDeletedUnlessSomethingRefersToThem) {
    start_registers();
    const QString main = qs(app->caption());
    Script add;
    add.when("add_subreg", [] { return modal("add_subreg"); },
             [] {
                 QWidget* w = modal("add_subreg");
                 EXPECT_EQ(w->windowTitle(), QString("Добавление нового административно-территориального образования"));
                 EXPECT_EQ(list_of(w, "List1")->count(), 3);
                 // Two spaces, not an empty text: a name of blanks alone must be refused as well.
                 box(w, "Text1")->setText("  ");
                 click(w, "add");
             })
        .when("empty name", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Сообщение", warning),
                            QString("Наименование района, города или организации не может быть пустым!"));
              })
        .when("add_subreg again", [] { return modal("add_subreg"); },
              [] {
                  // Looked up anew after the message, as each step does, and not carried over from
                  // the step before.
                  QWidget* w = modal("add_subreg");
                  box(w, "Text1")->setText("Новый район");
                  click(w, "add");
              })
        .when("added", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", information),
                            QString("Добавлен новый район, город или организация - Новый район. "));
              })
        .when("add_subreg after the addition", [] { return modal("add_subreg"); },
              [] {
                  QWidget* w = modal("add_subreg");
                  QListWidget* list = list_of(w, "List1");
                  ASSERT_EQ(list->count(), 4);
                  EXPECT_EQ(list->currentItem()->text(), QString("Новый район"));  // at the end, selected
                  EXPECT_EQ(list->currentRow(), 3);
                  // The box is emptied after a successful addition, ready for the next name. After
                  // a failed one it keeps its text, as the locked session at the end checks.
                  EXPECT_TRUE(box(w, "Text1")->text().isEmpty());
                  click(w, "exit");
              });
    run(add, [&] { choose_in_menu("SERVICE", bar("SERVICE", "Добавить новый район...")); });
    // The three districts at the start end with 001003, so the new one gets the next number,
    // 001004.
    EXPECT_EQ(tesk::test::count(app->db(), "SELECT COUNT(*) FROM subreg WHERE num_of_subreg = '001004'"), 1);

    // Documents of 2005 hold the first district; the new one and the second can go.
    ASSERT_TRUE(Insert_Allforms_local(app->db(), {"2005", "001", "001001", "d4    ", "1", "01"}, Astr{"0001", {}}));
    Script edit;
    edit.when("edit_subreg", [] { return modal("edit_subreg"); },
              [] {
                  QWidget* w = modal("edit_subreg");
                  QListWidget* list = list_of(w, "List1");
                  ASSERT_EQ(list->count(), 4);
                  EXPECT_EQ(list->item(0)->text(), QString("Второй район"));  // by name
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Второй район"));
                  // By name the list is Второй, Город Областной, Новый, Первый, so row 1 is "Город
                  // Областной", and selecting it must fill the name box.
                  list->setCurrentRow(1);
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Город Областной"));
                  box(w, "Text1")->setText("Аэропорт");
                  click(w, "save");
              })
        .when("renamed", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", information), QString("Изменены характеристики - Аэропорт. "));
              })
        .when("edit_subreg after the rename", [] { return modal("edit_subreg"); },
              [] {
                  QWidget* w = modal("edit_subreg");
                  // The new name sorts before the others, so the renamed district moves from row 1
                  // to row 0 and the selection has to move with it.
                  EXPECT_EQ(list_of(w, "List1")->item(0)->text(), QString("Аэропорт"));
                  EXPECT_EQ(list_of(w, "List1")->currentRow(), 0);
                  // After the rename the order is Аэропорт, Второй, Новый, Первый: row 3 is the
                  // district with the document and row 2, used further down, the one just added.
                  list_of(w, "List1")->setCurrentRow(3);
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Первый район"));
                  click(w, "delete");
              })
        .when("refused", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Сообщение", warning),
                            QString("Невозможно выполнить действие. По объекту Первый район существуют  документы!\n"
                                    "Документы: Форма № Д-4 — 2005."));
              })
        .when("edit_subreg after the refusal", [] { return modal("edit_subreg"); },
              [] {
                  QWidget* w = modal("edit_subreg");
                  EXPECT_EQ(list_of(w, "List1")->currentRow(), 3);  // as it was
                  list_of(w, "List1")->setCurrentRow(2);
                  click(w, "delete");
              })
        .when("the question", [] { return message_box_up(); },
              [] {
                  QMessageBox* b = message_box_up();
                  // "No" is the default button, so pressing Enter without reading the question
                  // deletes nothing.
                  EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::No));
                  EXPECT_EQ(take_box("Внимание", critical, QMessageBox::Yes),
                            QString("Вы хотите удалить объект - Новый район. Продолжать? "));
              })
        .when("deleted", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", information), QString("Объект с именем - Новый район. удален!"));
              })
        .when("edit_subreg after the deletion", [] { return modal("edit_subreg"); },
              [] {
                  QWidget* w = modal("edit_subreg");
                  EXPECT_EQ(list_of(w, "List1")->count(), 3);
                  click(w, "exit");
              });
    run(edit, [&] { choose_in_menu("SERVICE", bar("SERVICE", "Редактировать районы")); });
    // Deletion marks the row and does not remove it, so the number 001004 remains in the table
    // with deleted set to 1 while the list no longer shows it.
    EXPECT_EQ(tesk::test::count(app->db(), "SELECT deleted FROM subreg WHERE num_of_subreg = '001004'"), 1);
    // Renaming changes the name alone; the number by which documents refer to the district stays
    // 001003.
    EXPECT_EQ(Get_name_subreg(app->db(), "001003"), "Аэропорт");

    // Another copy holds the database: the name stays in the box, nothing is stored.
    const_cast<Database&>(app->db()).set_lock_wait(std::chrono::milliseconds(200));
    // A second connection to the same file plays the other copy of the program; its write
    // transaction holds the lock.
    Database other = Database::open(app->db().file());
    // On the heap so that the lock can be given up at a chosen moment, by reset() after the
    // script, and not at the end of the test.
    auto held = std::make_unique<WriteTransaction>(other);
    Script busy;
    busy.when("add_subreg", [] { return modal("add_subreg"); },
              [] {
                  box(modal("add_subreg"), "Text1")->setText("Ещё район");
                  click(modal("add_subreg"), "add");
              })
        .when("not stored", [] { return message_box_up(); },
              [&] {
                  // A part of the text is compared, because the rest of the message is not what
                  // matters here.
                  EXPECT_NE(take_box(main, critical).indexOf("занята другой копией"), -1);
              })
        .when("add_subreg after the failure", [] { return modal("add_subreg"); },
              [] {
                  EXPECT_EQ(box(modal("add_subreg"), "Text1")->text(), QString("Ещё район"));
                  click(modal("add_subreg"), "exit");
              });
    run(busy, [&] { choose_in_menu("SERVICE", bar("SERVICE", "Добавить новый район...")); });
    // Ends the other copy's transaction before the table is read for the outcome.
    held.reset();
    EXPECT_EQ(tesk::test::count(app->db(), "SELECT COUNT(*) FROM subreg WHERE name_of_subreg = 'Ещё район'"), 0);
}

// Adds an institution in two attempts, the first refused for its ОКПО, and then reads the stored
// row to see what became of the codes in lists that were hidden at the time.
TEST_F(RegistersUi, AnInstitutionIsAddedWithTheListsItsCodesShow) {
    start_registers();
    const QString main = qs(app->caption());
    // Takes the first number of the district, so the institution added below must get the second.
    unit("osh1", "001001", "Старая школа");
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); },
           [] {
               // By position, so that the district is known to be the first one whatever the
               // chooser had selected; the number checked at the end begins with its code.
               list_of(modal("form_ch"), "List_of_subreg")->setCurrentRow(0);
               click(modal("form_ch"), "choose");
           })
        .when("pr_input", [] { return modal("pr_input"); },
              [] {
                  QWidget* w = modal("pr_input");
                  EXPECT_EQ(w->windowTitle(), QString("Выбор первичной формы, по которой отчитывается учреждение"));
                  auto found = list_of(w, "List_of_forms")->findItems("Форма № Ош-1", Qt::MatchExactly);
                  ASSERT_FALSE(found.isEmpty());
                  list_of(w, "List_of_forms")->setCurrentItem(found.front());
                  click(w, "choose");
              })
        .when("add_unit", [] { return modal("add_unit"); },
              [] {
                  QWidget* w = modal("add_unit");
                  EXPECT_EQ(w->windowTitle(), QString("Добавить новое учреждение - Первый район (Учебная область)"));
                  EXPECT_EQ(list_of(w, "List1")->count(), 1);
                  // The defaults: every list but elem, san, kor and forest; languages on "Нет", boarding on 03.
                  std::set<int> all;
                  // Lists 1 to 20 without 7, 9, 10 and 11, sixteen in all. The comparison is of
                  // whole sets, so one list too many fails as well as one missing.
                  for (int n = 1; n <= 20; ++n) all.insert(n);
                  for (int n : {7, 9, 10, 11}) all.erase(n);
                  EXPECT_EQ(shown_combos(w), all);
                  EXPECT_EQ(combo(w, 3)->currentText(), QString("Нет"));
                  // The item's data holds the code and its text holds the wording, so codes are
                  // compared through currentData and words through currentText.
                  EXPECT_EQ(combo(w, 8)->currentData().toString(), QString("03"));
                  box(w, "Text1")->setText("Гимназия");
                  // Seven digits, one short of the eight accepted further down.
                  box(w, "Text2")->setText("1234567");
                  click(w, "add");
              })
        .when("wrong okpo", [main] { return message_box_up(); },
              [main] {
                  EXPECT_EQ(take_box(main, warning), QString("Неверный код ОКПО!"));
              })
        .when("add_unit after the refusal", [] { return modal("add_unit"); },
              [] {
                  QWidget* w = modal("add_unit");
                  EXPECT_TRUE(box(w, "Text1")->text().isEmpty());  // the window starts afresh
                  box(w, "Text1")->setText("Гимназия");
                  box(w, "Text2")->setText("12345678");
                  // The codes are picked while their lists can still be seen. The kind comes last
                  // because 03 hides list 5 along with other school lists; in the other order
                  // there would be no visible list to pick from.
                  pick(w, 5, "02");
                  pick(w, 3, "07");
                  pick(w, 2, "03");  // a kind that hides the school lists
                  // count() on the set gives 0 or 1, so this reads as "list 5 is not shown".
                  EXPECT_EQ(shown_combos(w).count(5), 0u);
                  EXPECT_EQ(shown_combos(w).count(8), 0u);
                  click(w, "add");
              })
        .when("added", [main] { return message_box_up(); },
              [main] {
                  EXPECT_EQ(take_box(main, information), QString("Добавлено новое учреждение - Гимназия. "));
              })
        .when("add_unit after the addition", [] { return modal("add_unit"); },
              [] {
                  QWidget* w = modal("add_unit");
                  // The old school and the new one; the one refused earlier left no entry.
                  EXPECT_EQ(list_of(w, "List1")->count(), 2);
                  EXPECT_EQ(list_of(w, "List1")->currentItem()->text(), QString("Гимназия"));
                  EXPECT_TRUE(box(w, "Text1")->text().isEmpty());
                  // The kind is back at its default, 01, and does not stay at the 03 just used.
                  EXPECT_EQ(combo(w, 2)->currentData().toString(), QString("01"));
                  click(w, "cancel");
              })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { choose_in_menu("SERVICE", bar("SERVICE", "Добавить новое учреждение")); });

    // Read from the table and not from the window, as the window no longer shows the hidden lists.
    auto st = app->db().prepare(
        "SELECT num_of_unit, okpo, type_of_unit, pr_lang, pr_school, pr_high, pr_host, pr_lang_8 FROM unit_osh1 "
        "WHERE name_of_unit = 'Гимназия'");
    ASSERT_TRUE(st.step());
    // The district's 001001 followed by a six-digit number within it; the old school has 000001.
    EXPECT_EQ(st.text(0), "001001000002");
    EXPECT_EQ(st.text(1), "12345678");
    EXPECT_EQ(st.text(2), "03");
    EXPECT_EQ(st.text(3), "07");
    // This column and the next two belong to lists the chosen kind hides. They are stored as 00,
    // whatever the lists held before: boarding, for one, stood at 03 when the card opened.
    EXPECT_EQ(st.text(4), "00");
    EXPECT_EQ(st.text(5), "00");
    EXPECT_EQ(st.text(6), "00");
    EXPECT_EQ(st.text(7), "47");
}

// The caption beside a control: the label whose buddy it is.
QLabel* caption_of(QWidget* w, QWidget* control) {
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->buddy() == control) return l;
    return nullptr;
}

// Every list of the institution card that is shown has a caption shown with it, the list of
// institutions too; Tab leaves the full name; the edit window says that it edits.
TEST_F(RegistersUi, TheInstitutionCardCaptionsItsListsAndTheEditWindowSaysItEdits) {
    start_registers();
    unit("osh1", "001001", "Старая школа");
    // One check for both windows, since the card in them is meant to be the same. A failed ASSERT
    // leaves this lambda alone, so the step that calls it still presses "cancel" and the script
    // can go on.
    auto card = [](QWidget* w) {
        std::set<int> shown = shown_combos(w);
        // Without a lower limit the loop would pass even if the card showed no list at all.
        ASSERT_GE(shown.size(), 7u);
        for (int n = 1; n <= unit_list_count; ++n) {
            QLabel* l = caption_of(w, combo(w, n));
            // A shown list must have a visible caption with text. A hidden one may have no label,
            // but if it has one the label must be hidden too, or it would stand beside an empty
            // place.
            if (shown.count(n)) {
                ASSERT_NE(l, nullptr) << n;
                EXPECT_FALSE(l->text().isEmpty()) << n;
                EXPECT_TRUE(l->isVisible()) << n;
            } else if (l) {
                EXPECT_FALSE(l->isVisible()) << n;
            }
        }
        QLabel* units = caption_of(w, list_of(w, "List1"));
        ASSERT_NE(units, nullptr);
        EXPECT_TRUE(units->isVisible());
        auto* full = w->findChild<QPlainTextEdit*>("Edit1");
        full->setFocus();
        full->insertPlainText("Школа");
        // A plain text edit takes Tab as a character unless told otherwise. The text must
        // therefore stay "Школа", with no tab added, and the focus must move on to the ОКПО box.
        QTest::keyClick(full, Qt::Key_Tab);
        EXPECT_EQ(full->toPlainText(), QString("Школа"));
        EXPECT_EQ(w->focusWidget(), box(w, "Text2"));
    };
    for (const char* entry : {"Добавить новое учреждение", "Редактировать учреждения..."}) {
        SCOPED_TRACE(entry);
        const bool editing = std::string(entry) != "Добавить новое учреждение";
        // The name of the window the menu entry opens; it is also used as the name of the step and
        // to look the window up.
        const char* window = editing ? "edit_unit" : "add_unit";
        Script s;
        s.when("form_ch", [] { return modal("form_ch"); },
               [] {
                   list_of(modal("form_ch"), "List_of_subreg")->setCurrentRow(0);
                   click(modal("form_ch"), "choose");
               })
            .when("pr_input", [] { return modal("pr_input"); },
                  [] {
                      QWidget* w = modal("pr_input");
                      // The title must fit the width, or the window manager would cut it short;
                      // the same is asked of the card window below.
                      EXPECT_GE(w->width(), caption_width(w->windowTitle()));
                      list_of(w, "List_of_forms")->setCurrentItem(
                          list_of(w, "List_of_forms")->findItems("Форма № Ош-1", Qt::MatchExactly).front());
                      click(w, "choose");
                  })
            .when(window, [window] { return modal(window); },
                  [&, window, editing] {
                      QWidget* w = modal(window);
                      EXPECT_EQ(w->windowTitle(), QString(editing ? "Редактировать учреждения" : "Добавить новое учреждение") +
                                                      " - Первый район (Учебная область)");
                      EXPECT_GE(w->width(), caption_width(w->windowTitle()));
                      card(w);
                      click(w, "cancel");
                  })
            .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
            .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
        run(s, [&] { choose_in_menu("SERVICE", bar("SERVICE", entry)); });
    }
}

// What a card shows: its captions, boxes, lists and buttons, each with its
// place in the window (the inner parts of a control are not counted).
struct Placed {
    QWidget* widget;
    QRect at;
};
// Collects what the eye sees as one control each. Its result serves two checks of the next test:
// that no two of them overlap, and that Tab follows their order.
std::vector<Placed> controls_of(QWidget* w) {
    auto control = [](QWidget* c) {
        return qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
               qobject_cast<QAbstractItemView*>(c) || qobject_cast<QComboBox*>(c) ||
               qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c);
    };
    std::vector<Placed> all;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // The window test leaves out children that are top-level windows themselves, such as the
        // drop-down of a combo box, whose coordinates do not belong to this card.
        if (!c->isVisible() || c->window() != w || !control(c)) continue;
        bool inner = false;
        // Climbs from the control's parent to the card. A control inside another one, such as the
        // edit field of an editable combo box, is part of it and would be reported as lying over
        // it. A group box is the exception: what stands in it are controls in their own right.
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (control(p) && !qobject_cast<QGroupBox*>(p)) inner = true;
        // Positions are mapped to the card's own coordinates, as those of controls in different
        // group boxes could not be compared otherwise.
        if (!inner) all.push_back({c, QRect(c->mapTo(w, QPoint(0, 0)), c->size())});
    }
    return all;
}
// Names a control for the failure messages and for the comparison of the Tab order. Labels add
// their text, since many controls of one class without object names would read alike.
std::string named(QWidget* c) {
    const QString text = qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : QString();
    return (c->objectName().isEmpty() ? std::string(c->metaObject()->className()) : ss(c->objectName())) +
           (text.isEmpty() ? "" : " \"" + ss(text) + "\"");
}

// No control of an institution card lies over another, and Tab goes through
// the card as it reads: top to bottom, left to right, round to the first.
TEST_F(RegistersUi, TheInstitutionCardsLayTheirControlsApartAndTabAsTheyRead) {
    start_registers();
    // Gives each form whose edit window is opened below an institution to show. The forms osh9 and
    // d3 are opened for adding alone.
    for (const char* form : {"do1pr", "od1pr", "osh1", "osh5"}) unit(form, "001001", "Учреждение");
    struct Card {
        const char* window;
        const char* form;
    } cards[] = {
        {"add_unit", "do1pr"},   {"add_unit", "od1pr"},   {"add_unit", "osh1"},    {"add_unit", "osh5"},
        {"add_unit", "osh9"},    {"add_unit", "d3"},      {"edit_unit", "do1pr"},  {"edit_unit", "od1pr"},
        {"edit_unit", "osh1"},   {"edit_unit", "osh5"},
    };
    for (const Card& k : cards) {
        SCOPED_TRACE(std::string(k.window) + " " + k.form);
        Script s;
        s.when(k.window, [&] { return modal(k.window); },
               [&] {
                   QWidget* w = modal(k.window);
                   const std::vector<Placed> shown = controls_of(w);
                   // Guards against a pass for lack of anything to compare.
                   EXPECT_GE(shown.size(), 8u);
                   for (std::size_t i = 0; i < shown.size(); ++i)
                       for (std::size_t j = i + 1; j < shown.size(); ++j) {
                           const Placed &a = shown[i], &b = shown[j];
                           // A group box and what stands inside it overlap by nature, so such
                           // pairs are passed over.
                           if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
                           // Rectangles that merely touch do not intersect, so controls may stand
                           // edge to edge.
                           EXPECT_FALSE(a.at.intersects(b.at)) << named(a.widget) << " and " << named(b.widget);
                       }
                   // The order on screen of what takes the focus by Tab.
                   std::vector<Placed> reading;
                   for (const Placed& c : shown)
                       if ((c.widget->focusPolicy() & Qt::TabFocus) && c.widget->isEnabled()) reading.push_back(c);
                   // Top edge first, then left edge. The edges are compared exactly, so controls
                   // meant to be read as one row must share the same top: one pixel of difference
                   // makes them two rows.
                   std::stable_sort(reading.begin(), reading.end(), [](const Placed& a, const Placed& b) {
                       return a.at.top() != b.at.top() ? a.at.top() < b.at.top() : a.at.left() < b.at.left();
                   });
                   ASSERT_GE(reading.size(), 6u);
                   std::vector<std::string> want, went;
                   for (const Placed& c : reading) want.push_back(named(c.widget));
                   // The walk begins at the first control in reading order, whichever had the
                   // focus when the card opened.
                   reading.front().widget->setFocus();
                   // Notes the focus before pressing Tab. With n controls there are n notes and n
                   // presses, and the last press must lead back to the first control, which is
                   // checked separately below.
                   for (std::size_t i = 0; i < reading.size(); ++i) {
                       went.push_back(named(w->focusWidget()));
                       QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                   }
                   // Compared by name, so a difference prints both orders in words.
                   EXPECT_EQ(went, want);
                   EXPECT_EQ(w->focusWidget(), reading.front().widget);  // round to the first
                   click(w, "cancel");
               });
        run(s, [&] {
            // The cards are opened directly and not through the menu, which spares the steps for
            // choosing district and form.
            if (std::string(k.window) == "add_unit")
                open_add_unit(app->main_window(), *app, k.form);
            else
                open_edit_unit(app->main_window(), *app, k.form, 1);
        });
    }
}

// Both windows of the district register close by their close box, Alt+F4 (the window
// manager's close) and Escape as by "Выход"; the name box is captioned for a district.
TEST_F(RegistersUi, TheDistrictRegisterClosesByItsCloseBoxAndEscape) {
    start_registers();
    struct Case {
        const char* entry;
        const char* window;
        bool escape;  // else the close box
        const char* label;
    } cases[] = {
        {"Добавить новый район...", "add_subreg", true,
         "Наименование нового административно-территориального образования или учреждения:"},
        {"Добавить новый район...", "add_subreg", false,
         "Наименование нового административно-территориального образования или учреждения:"},
        {"Редактировать районы", "edit_subreg", true, "Наименование административно-территориального образования:"},
        {"Редактировать районы", "edit_subreg", false, "Наименование административно-территориального образования:"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.window) + (k.escape ? " Escape" : " close box"));
        // Starts as false and is set inside the step, so the check after the run also fails if the
        // window never came up.
        bool closed = false;
        Script s;
        s.when(k.window, [&] { return modal(k.window); },
               [&] {
                   QWidget* w = modal(k.window);
                   EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
                   // Wide enough for the whole caption.
                   EXPECT_GE(w->width(), caption_width(w->windowTitle()));
                   QLabel* l = caption_of(w, box(w, "Text1"));
                   // Fatal, as the label is dereferenced on the next line.
                   ASSERT_NE(l, nullptr);
                   EXPECT_EQ(l->text(), QString(k.label));
                   if (k.escape)
                       QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
                   else
                       w->close();
                   // Noted inside the step, directly after the closing; the pointer is not used
                   // once the step is over.
                   closed = !w->isVisible();
               });
        run(s, [&] { choose_in_menu("SERVICE", bar("SERVICE", k.entry)); });
        EXPECT_TRUE(closed);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// One long session in the edit window. It covers the three ways an edit can end, cancelled,
// refused and saved, then both outcomes of a deletion, and last an institution that is deleted by
// someone else while it is open.
TEST_F(RegistersUi, EditingAsksBeforeMovingOnSavesAndDeletesUnderTheGuard) {
    start_registers();
    const QString main = qs(app->caption());
    // Added first but expected second: the list is ordered by name, so "Школа А" takes row 0 and
    // this one row 1.
    std::string b = unit("osh1", "001001", "Школа Б", {{9, "02"}});  // san 02: no school lists
    std::string a = unit("osh1", "001001", "Школа А");
    Context c = app->ctx;
    // The document belongs to "Школа Б" and to an earlier year than the others use. The guard must
    // find it all the same, and name the form and the year 2004 when it refuses.
    c.current_teachunit = b;
    c.current_form = "osh1  ";
    c.current_year = "2004";
    c.current_raz = "03";
    ASSERT_TRUE(Insert_Performs1(app->db(), c, Astr{"0001", {}}));

    Script s;
    s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("pr_input", [] { return modal("pr_input"); },
              [] {
                  QWidget* w = modal("pr_input");
                  list_of(w, "List_of_forms")->setCurrentItem(
                      list_of(w, "List_of_forms")->findItems("Форма № Ош-9", Qt::MatchExactly).front());
                  click(w, "choose");  // ОШ-9 edits the ОШ-1 register
              })
        .when("edit_unit", [] { return modal("edit_unit"); },
              [] {
                  // The card is that of the ОШ-1 register although ОШ-9 was chosen, so the two
                  // schools added under osh1 must be listed.
                  QWidget* w = modal("edit_unit");
                  QListWidget* list = list_of(w, "List1");
                  ASSERT_EQ(list->count(), 2);
                  EXPECT_EQ(list->currentItem()->text(), QString("Школа А"));
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Школа А"));
                  EXPECT_EQ(shown_combos(w).count(7), 0u);  // stored "00"
                  // Only the ОКПО changed, then another institution chosen: asked; Cancel stays.
                  QTest::keyClick(box(w, "Text2"), Qt::Key_Backspace);
                  QTest::keyClicks(box(w, "Text2"), "0");
                  // Moving to another row is what brings up the question; it does so in the middle
                  // of the change, so the next step is the message box.
                  list->setCurrentRow(1);
              })
        .when("not saved: cancel", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", warning, QMessageBox::Cancel),
                            QString("Измененные характеристики не сохранены! Сохранить?"));
              })
        .when("edit_unit after cancel", [] { return modal("edit_unit"); },
              [] {
                  QWidget* w = modal("edit_unit");
                  // Cancel has to undo the move as well: the list goes back to row 0 and the box
                  // still holds the changed number.
                  EXPECT_EQ(list_of(w, "List1")->currentRow(), 0);
                  EXPECT_EQ(box(w, "Text2")->text(), QString("12345670"));  // kept
                  list_of(w, "List1")->setCurrentRow(1);
              })
        .when("not saved: yes", [] { return message_box_up(); },
              [] { take_box("Внимание", warning, QMessageBox::Yes); })
        .when("the wrong okpo refused", [main] { return message_box_up(); },
              [main] {
                  // Eight digits and still refused. The check digit is the weighted sum of the
                  // first seven modulo 11: 1·1 + 2·2 + … + 7·7 = 140, and 140 mod 11 = 8, so
                  // 1234567 must be followed by 8 and not by 0.
                  EXPECT_EQ(take_box(main, warning), QString("Неверный код ОКПО!"));
              })
        .when("edit_unit after the refusal", [] { return modal("edit_unit"); },
              [] {
                  QWidget* w = modal("edit_unit");
                  // The refusal does not bring the list back as Cancel did. The choice of the
                  // other row stands and the changed number is given up.
                  EXPECT_EQ(list_of(w, "List1")->currentRow(), 1);  // moved on
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Школа Б"));
                  EXPECT_EQ(shown_combos(w).count(5), 0u);
                  // A new name and the owner list; saved.
                  QTest::keyClicks(box(w, "Text1"), " 2");
                  pick(w, 20, "03");
                  click(w, "add");
              })
        .when("saved", [main] { return message_box_up(); },
              [main] {
                  EXPECT_EQ(take_box(main, information), QString("Изменены характеристики учреждения - Школа Б 2. "));
              })
        .when("edit_unit after the save", [] { return modal("edit_unit"); },
              [] {
                  QWidget* w = modal("edit_unit");
                  // The list is filled anew after saving, so the selection is checked by name: it
                  // must still be on the institution just changed.
                  EXPECT_EQ(list_of(w, "List1")->currentItem()->text(), QString("Школа Б 2"));
                  click(w, "delete");
              })
        .when("refused: documents", [] { return message_box_up(); },
              [] {
                  // The school carries its new name in the message while the document was stored
                  // before the rename, so the two are tied by number and not by name.
                  EXPECT_EQ(take_box("Сообщение", warning),
                            QString("Невозможно выполнить действие. По объекту Школа Б 2 существуют документы!\n"
                                    "Документы: Форма № Ош-1 — 2004."));
              })
        .when("edit_unit after the refusal to delete", [] { return modal("edit_unit"); },
              [] {
                  QWidget* w = modal("edit_unit");
                  // Row 0 is "Школа А", which has no documents, so this time the question comes up
                  // in place of the refusal.
                  list_of(w, "List1")->setCurrentRow(0);
                  click(w, "delete");
              })
        .when("the question", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", critical, QMessageBox::Yes),
                            QString("Вы хотите удалить объект - Школа А. Продолжать? "));
              })
        .when("deleted", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Внимание", information), QString("Объект с именем - Школа А. удален!"));
              })
        .when("edit_unit after the deletion", [] { return modal("edit_unit"); },
              [] {
                  QWidget* w = modal("edit_unit");
                  // Fatal, since the following steps depend on "Школа Б 2" being the one
                  // institution left.
                  ASSERT_EQ(list_of(w, "List1")->count(), 1);
                  EXPECT_EQ(box(w, "Text1")->text(), QString("Школа Б 2"));
              })
        .when("another copy deletes it meanwhile", [] { return modal("edit_unit"); },
              [this] {
                  // Marks the remaining institution as deleted behind the window's back, as
                  // another copy of the program would. The card on screen still shows it, and
                  // saving is what finds out.
                  app->db().exec("UPDATE unit_osh1 SET deleted = 1");
                  // A change is made first, so that there is something to save when "add" is
                  // pressed.
                  QTest::keyClicks(box(modal("edit_unit"), "Text1"), "x");
                  click(modal("edit_unit"), "add");
              })
        .when("vanished", [main] { return message_box_up(); },
              [main] {
                  EXPECT_NE(take_box(main, warning).indexOf("не найдено"), -1);
              })
        .when("an empty register closes", [] { return message_box_up(); },
              [] { EXPECT_EQ(take_box("Сообщение", warning), QString("Необходимо заполнить справочник учреждений")); })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { choose_in_menu("SERVICE", bar("SERVICE", "Редактировать учреждения...")); });

    // Read by number and without regard to the deleted mark, as the row was marked in the last
    // steps but is still in the table with the values saved before.
    auto st = app->db().prepare("SELECT num_of_unit, name_of_unit, okpo, pr_owner FROM unit_osh1 WHERE num_of_unit = ?1");
    st.bind(1, b);
    ASSERT_TRUE(st.step());
    // The name saved earlier, without the "x" typed after the row had been marked as deleted.
    EXPECT_EQ(st.text(1), "Школа Б 2");
    EXPECT_EQ(st.text(2), "12345678");  // the refused ОКПО was not stored
    EXPECT_EQ(st.text(3), "03");
    // The document stored at the start is still there: neither the refused deletion nor the one
    // carried out removed it.
    EXPECT_EQ(tesk::test::count(app->db(), "SELECT COUNT(*) FROM performs"), 1);
}

}  // namespace
}  // namespace tesk::ui::test
