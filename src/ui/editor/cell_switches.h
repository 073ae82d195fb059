// The controls that open and close the cells of a row: the language-row switch
// `langcheck` and the drop-down `statcombo_spec`.
#pragma once

#include <QCheckBox>
#include <QString>

#include "db/database.h"
#include "editor/cells.h"
#include "proc/context.h"

namespace tesk::ui {

// A check box ("Check1") that opens the cells of one language row of page
// `cur_page` of its window, or of two rows (`cur_str` and the one below)
// unless `dop_lang`, when the user ticks it, and closes them when the user
// clears it. The pages are those of the window's page frame "Pageframe1"
// ("Page" + N), the cells "text" + row + "_" + column on them.
class langcheck : public QCheckBox {
    Q_OBJECT
public:
    explicit langcheck(QWidget* parent = nullptr);

    int cur_page_access() const { return cur_page_; }
    void cur_page_assign(int page) { cur_page_ = page; }
    int cur_str_access() const { return cur_str_; }
    void cur_str_assign(int row) { cur_str_ = row; }
    bool dop_lang_access() const { return dop_lang_; }
    void dop_lang_assign(bool one_row) { dop_lang_ = one_row; }

    // Sets `property` ("Enabled", "Visible", …) of cell (row, i) of page
    // cur_page, for i from 1 to the page's column count, to value != 0. The
    // count is the window's property "count_of_col_on_page" + page where it
    // has one, else the size of the section the page holds.
    void change_enabled(int value, int row, const QString& property);
    // What a change by the user does: the row, and unless dop_lang the next one too.
    void InteractiveChange();

private:
    QWidget* page() const;
    int columns_of_page() const;

    int cur_page_ = 1;
    int cur_str_ = 1;
    bool dop_lang_ = false;
};

// A drop-down of the trimmed names of `list_spec`, its codes kept in the
// hidden column; its name ends in two digits N, the row it governs. When the
// user chooses a specialty, cell (N, 1) on page 1 receives its code, and the
// cells (N, 2 …) of the current section are closed to entry, hidden and set
// to 0 for the code 0, opened and shown for any other.
class statcombo_spec : public statcombo {
    Q_OBJECT
public:
    // The rows from the database; `ctx` names the current section when the user chooses.
    statcombo_spec(const Database& db, const Context& ctx, QWidget* parent = nullptr);

    // The code chosen (the bound second column); 0 when nothing is chosen.
    int value() const;
    void InteractiveChange();

private:
    const Database& db_;
    const Context& ctx_;
};

}  // namespace tesk::ui
