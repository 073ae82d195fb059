// The page support of the primary-form editors: loading, storing and
// painting the cells of a page frame whose page N shows section N, the
// captions, and Ctrl+S in any cell storing the whole window.
#pragma once

#include <QTabWidget>

#include <optional>
#include <string>

#include "db/database.h"
#include "editor/cells.h"
#include "editor/section_editor.h"
#include "proc/context.h"

class QKeyEvent;

namespace tesk::ui {

// What the page procedures need of a primary-form editor window: its page
// frame `Pageframe1` (page N named "Page" + N, cells "text" + r + "_" + c),
// the application's context, the database, its mode and its `safe`.
class PrimaryForm {
public:
    virtual ~PrimaryForm() = default;
    virtual QWidget& form_window() = 0;
    virtual QTabWidget& Pageframe1() = 0;
    virtual Context& cst_MyApp() = 0;
    virtual const Database& database() const = 0;
    virtual EditMode edit_form() const = 0;
    // Stores the whole window.
    virtual Result safe() = 0;
};

// Page N of the frame ("Page" + N) and the cell (r, c) on it.
QWidget* page_of(QTabWidget& pages, int n);
stattext* page_cell(QTabWidget& pages, int n, int r, int c);

// Sets current_raz to N in two digits and fills cells (r, c) of page N,
// r = 1 … count_of_str, c = 1 … count_of_col, from the institution's section
// (reserve 0) or the region's total of it (reserve 1); rows not stored show 0.
Result Load_AllRazdel1(PrimaryForm& w, int id_current_raz, int count_of_str, int count_of_col, int reserve);
// Sets current_raz to N in two digits and stores rows 1 … count_of_str of
// page N in one transaction: into performs (target 0) or allforms (any other).
Result Insert_AllRazdel1(PrimaryForm& w, int id_current_raz, int count_of_str, int count_of_col, int target);
// The text colour of cells (r, c) of page N.
void Init_Color1(PrimaryForm& w, int ncolor, int id_current_raz, int count_of_str, int count_of_col);

// "<form> - <district> (<institution>)", names trimmed.
std::string caption1(const Context& ctx);
void Init_caption1(PrimaryForm& w);
// "<form> раздел <N> - <institution> (<district>)", or without an
// institution "<form> раздел <N> -  <district> ".
std::string caption_full(const std::string& cname_form, const std::string& crazdel, const std::string& csubreg,
                         const std::optional<std::string>& cunit = std::nullopt);
void Init_caption_full(QWidget& window, const std::string& cname_form, const std::string& crazdel,
                       const std::string& csubreg, const std::optional<std::string>& cunit = std::nullopt);

// The key handler: Ctrl+S stores the window with its `safe` and shows the
// notice "Данные сохранены" (a failed store says so instead); in mode
// "summary" it does nothing. Returns whether the key was Ctrl+S; every
// other key is left to the window.
bool Safe_Form(PrimaryForm& w, const QKeyEvent& key);
// Makes Ctrl+S in any control of the window reach Safe_Form.
void install_Safe_Form(PrimaryForm& w);

}  // namespace tesk::ui
