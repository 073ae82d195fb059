/*
 * Opens and closes the cells of a table row from a check box or a drop-down. Both reach the cells
 * by object name through the window's "Pageframe1" and pass over a cell they do not find. They
 * react to clicked and activated, which come from the user, so a state set by code reaches the
 * cells only if InteractiveChange is called as well.
 */
#include "editor/cell_switches.h"

#include <QTabWidget>
#include <QVariant>

#include "editor/primary_pages.h"
#include "proc/lookups.h"
#include "registers/unit_store.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// "Enabled" names the Qt property "enabled".
QByteArray qt_property(const QString& name) {
    // Qt property names are case sensitive: setProperty with "Enabled" would add a dynamic
    // property and leave the cell as it was.
    if (name.isEmpty()) return {};
    return (name.left(1).toLower() + name.mid(1)).toLatin1();
}

QWidget* cell_on(QWidget* page, int r, int c) {
    return page ? page->findChild<QWidget*>(stattext::name_of(r, c)) : nullptr;
}

// " 07 " gives 7; an empty or non-numeric code gives 0 and so counts as the code 0.
int code_number(const QString& code) {
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

langcheck::langcheck(QWidget* parent) : QCheckBox("Check1", parent) {
    connect(this, &QCheckBox::clicked, this, [this] { InteractiveChange(); });
}

QWidget* langcheck::page() const {
    auto* frame = window()->findChild<QTabWidget*>("Pageframe1");
    return frame ? page_of(*frame, cur_page_) : nullptr;
}

int langcheck::columns_of_page() const {
    const QVariant own = window()->property(("count_of_col_on_page" + QString::number(cur_page_)).toLatin1());
    if (own.isValid()) return own.toInt();
    QWidget* p = page();
    CellHost* host = host_of(this);
    if (!p || !host) return 0;
    // The size of the section whose cells the page holds.
    for (stattext* t : p->findChildren<stattext*>())
        if (SectionSize s = host->section_size(t->parentWidget()); s.cols > 0) return s.cols;
    // With no columns known, change_enabled touches no cell.
    return 0;
}

void langcheck::change_enabled(int value, int row, const QString& property) {
    QWidget* p = page();
    const QByteArray name = qt_property(property);
    for (int i = 1, n = columns_of_page(); i <= n; ++i)
        if (QWidget* cell = cell_on(p, row, i)) cell->setProperty(name.constData(), value != 0);
}

void langcheck::InteractiveChange() {
    const int value = isChecked() ? 1 : 0;
    change_enabled(value, cur_str_, "Enabled");
    // With cur_str_ 3, rows 3 and 4 change together unless dop_lang_ is set.
    if (!dop_lang_) change_enabled(value, cur_str_ + 1, "Enabled");
}

// Both references are kept and read at each choice, so db and ctx must outlive the control.
statcombo_spec::statcombo_spec(const Database& db, const Context& ctx, QWidget* parent)
    : statcombo(parent), db_(db), ctx_(ctx) {
    setMinimumWidth(405);
    QList<QPair<QString, QString>> rows;
    for (const DirectoryEntry& e : directory_entries(db, "list_spec"))
        rows.append({QString::fromStdString(trim(e.name)), QString::fromStdString(e.code)});
    set_rows(rows);
    // The value 0: the specialty coded 0, when the list has one.
    int zero = -1;
    for (int i = 0; i < count() && zero < 0; ++i)
        if (code_number(itemData(i).toString()) == 0) zero = i;
    // set_rows has chosen the first row; -1 undoes that when no code is 0, and value() then still
    // gives 0.
    setCurrentIndex(zero);
    connect(this, &QComboBox::activated, this, [this](int) { InteractiveChange(); });
}

int statcombo_spec::value() const { return currentIndex() < 0 ? 0 : code_number(hidden_column()); }

void statcombo_spec::InteractiveChange() {
    bool ok = false;
    // A name ending in "05" governs row 5; one whose last two characters are not a number governs
    // none.
    const int n = objectName().right(2).toInt(&ok);
    if (!ok) return;
    auto* frame = window()->findChild<QTabWidget*>("Pageframe1");
    QWidget* page1 = frame ? page_of(*frame, 1) : nullptr;
    const int code = value();
    // setValue does not emit valueChanged, so listeners to that signal are not told of the new
    // code.
    if (auto* first = qobject_cast<stattext*>(cell_on(page1, n, 1))) first->setValue(Figure::from_whole(code));
    // The column count is that of the section current at the moment of the choice.
    const int cols = Get_count_of_col_on_razdel(db_, ctx_.current_form, ctx_.current_raz);
    for (int c = 2; c <= cols; ++c) {
        QWidget* cell = cell_on(page1, n, c);
        if (!cell) continue;
        cell->setEnabled(code != 0);
        cell->setVisible(code != 0);
        // Closed cells are also zeroed, so no earlier figure stays behind in a hidden cell; any
        // other code leaves the figures as they are.
        if (code == 0)
            if (auto* t = qobject_cast<stattext*>(cell)) t->setValue(Figure());
    }
}

}  // namespace tesk::ui
