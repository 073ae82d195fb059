/*
 * Moves figures between the entry cells of a page frame and the database through a Grid, builds
 * window captions, and stores the window on Ctrl+S. Pages and cells are looked up by object name
 * at each call, and positions without an entry cell are passed over. For the key, an
 * application-wide filter picks out presses meant for its window and hands them to Safe_Form,
 * which calls the window's own safe() and reports the outcome.
 */
#include "editor/primary_pages.h"

#include <QApplication>
#include <QKeyEvent>

#include "editor/messages.h"
#include "editor/notice.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk::ui {

QWidget* page_of(QTabWidget& pages, int n) {
    QString name = "Page" + QString::number(n);
    for (int i = 0; i < pages.count(); ++i)
        if (pages.widget(i)->objectName() == name) return pages.widget(i);
    return nullptr;
}

stattext* page_cell(QTabWidget& pages, int n, int r, int c) {
    QWidget* page = page_of(pages, n);
    // Cell names repeat from page to page, so the search starts at the page, not at the frame.
    return page ? page->findChild<stattext*>(stattext::name_of(r, c)) : nullptr;
}

Result Load_AllRazdel1(PrimaryForm& w, int id_current_raz, int count_of_str, int count_of_col, int reserve) {
    Context& ctx = w.cst_MyApp();
    // The load takes the section from the context, not as an argument, so it is set first; it
    // stays set after a failed load.
    ctx.current_raz = Get_razdel_str(id_current_raz);
    Grid g;
    try {
        // The whole grid is read before any cell changes, so a DbError leaves the page's figures
        // as they were.
        g = grid_of(Load_Performs1(w.database(), ctx, reserve), count_of_str, count_of_col);
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    for (int r = 1; r <= count_of_str; ++r)
        for (int c = 1; c <= count_of_col; ++c)
            if (stattext* t = page_cell(w.Pageframe1(), id_current_raz, r, c)) t->setValue(g.at(r, c));
    return {};
}

Result Insert_AllRazdel1(PrimaryForm& w, int id_current_raz, int count_of_str, int count_of_col, int target) {
    Context& ctx = w.cst_MyApp();
    ctx.current_raz = Get_razdel_str(id_current_raz);
    // A position with no entry cell keeps the value the new Grid starts with, and goes to the
    // store along with the rest.
    Grid g(count_of_str, count_of_col);
    for (int r = 1; r <= count_of_str; ++r)
        for (int c = 1; c <= count_of_col; ++c)
            if (stattext* t = page_cell(w.Pageframe1(), id_current_raz, r, c)) g.at(r, c) = t->value();
    return target == 0 ? Store_Performs_section(w.database(), ctx, g) : Store_Allforms_section(w.database(), ctx, g);
}

void Init_Color1(PrimaryForm& w, int ncolor, int id_current_raz, int count_of_str, int count_of_col) {
    for (int r = 1; r <= count_of_str; ++r)
        for (int c = 1; c <= count_of_col; ++c)
            if (stattext* t = page_cell(w.Pageframe1(), id_current_raz, r, c)) t->setForeColor(ncolor);
}

std::string caption1(const Context& ctx) {
    return trim(ctx.current_name_of_form) + " - " + trim(ctx.current_name_of_subreg) + " (" +
           trim(ctx.current_name_of_teachunit) + ")";
}

void Init_caption1(PrimaryForm& w) { w.form_window().setWindowTitle(qs(caption1(w.cst_MyApp()))); }

std::string caption_full(const std::string& cname_form, const std::string& crazdel, const std::string& csubreg,
                         const std::optional<std::string>& cunit) {
    std::string s = trim(cname_form) + " раздел " + std::to_string(Get_razdel_dig(crazdel)) + " - ";
    // What counts is whether a unit was given, not whether it has text: a blank one still takes
    // this form, with nothing between the dash and the bracket.
    if (cunit) return s + trim(*cunit) + " (" + trim(csubreg) + ")";
    return s + " " + trim(csubreg) + " ";
}

void Init_caption_full(QWidget& window, const std::string& cname_form, const std::string& crazdel,
                       const std::string& csubreg, const std::optional<std::string>& cunit) {
    window.setWindowTitle(qs(caption_full(cname_form, crazdel, csubreg, cunit)));
}

bool Safe_Form(PrimaryForm& w, const QKeyEvent& key) {
    // The keypad flag is ignored, but Ctrl must be the only other modifier: Ctrl+Shift+S is not
    // taken.
    bool ctrl_s = key.key() == Qt::Key_S && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (!ctrl_s) return false;
    // True without storing: the key counts as handled and goes no further.
    if (w.edit_form() == EditMode::Summary) return true;
    // A figure refused in the cell at hand is not stored over the one it replaced.
    if (auto* cell = qobject_cast<stattext*>(QApplication::focusWidget()); cell && !cell->Valid()) return true;
    if (Result r = w.safe(); !r) {
        critical(&w.form_window(), "Не удалось сохранить данные.\n" + qs(r.message()));
        return true;
    }
    show_notice(&w.form_window(), "Данные сохранены");
    return true;
}

namespace {

// Catches Ctrl+S on its way up from the control that has the focus.
class SafeFormFilter : public QObject {
public:
    // The window is the filter's parent, so Qt deletes the filter with it, which also takes it off
    // the application.
    SafeFormFilter(PrimaryForm& w) : QObject(&w.form_window()), w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees events of the whole application; a dialog opened over this window has a
        // window() of its own, so its keys pass through.
        if (!widget || widget->window() != &w_.form_window()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool ctrl_s = key->key() == Qt::Key_S && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        if (!ctrl_s) return false;
        // The override is only claimed, so that the key press itself comes.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return Safe_Form(w_, *key);
    }

private:
    PrimaryForm& w_;
};

}  // namespace

// Application filters run before the receiving control, so a cell's own key handling cannot
// swallow Ctrl+S first.
void install_Safe_Form(PrimaryForm& w) { qApp->installEventFilter(new SafeFormFilter(w)); }

}  // namespace tesk::ui
