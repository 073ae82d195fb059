// What the tests of a primary-form editor window share: the window opened offscreen on a
// document of the context, its protocol preview and report recorded, and the steps that
// every form's window takes alike (the user's keys are the driver's).
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "editor/notice.h"
#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"
#include "support/context.h"
#include "support/primary_fixture.h"
#include "ui/primary_window_driver.h"
#include "ui/ui_support.h"

namespace tesk::test {

// The document of an institution of the district 001001 in the editor's form,
// with the names the window's caption shows.
inline Context institution_context(const PrimaryEditor& e) {
    Context k = context("001", "001001", e.form(), "1", "01");
    k.current_teachunit = "001001000001";
    k.current_name_of_form = "Форма " + e.name();
    k.current_name_of_subreg = "Первый район";
    k.current_name_of_teachunit = "Школа № 1";
    return k;
}

class PrimaryWindowFixture : public PrimaryFixture {
protected:
    PrimaryWindowFixture(std::string_view editor_name, Context ctx) : PrimaryFixture(editor_name), c(std::move(ctx)) {}

    Context c;
    std::vector<check::ProtocolRow> previewed;  // the protocol "Коррекция" previewed last
    int previews = 0;
    std::string reported;  // the caption "Отчет" passed last

    std::unique_ptr<ui::primary_form_window> open(EditMode mode, const std::vector<std::string>& args) {
        return open(editor, c, mode, args);
    }
    // The window of another editor, or on another document.
    std::unique_ptr<ui::primary_form_window> open(const PrimaryEditor& e, const Context& ctx, EditMode mode,
                                                  const std::vector<std::string>& args = {}) {
        auto w = std::make_unique<ui::primary_form_window>(db, ctx, e, mode, args);
        w->preview = [this](QWidget*, const QString&, const std::vector<check::ProtocolRow>& rows) {
            previewed = rows;
            ++previews;
        };
        w->open_report = [this](QWidget*, const std::string& caption) { reported = caption; };
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // The window of the editor named `name` on the document of institution_context.
    std::unique_ptr<ui::primary_form_window> open(const char* name, EditMode mode) {
        const PrimaryEditor& e = *find_primary_editor(name);
        return open(e, institution_context(e), mode);
    }
    using PrimaryFixture::stored;
    // The stored figure of the window's document.
    Figure stored(int n, int r, int col) const { return stored(c, n, r, col); }


    // Ctrl+S in a new document: its `rows` rows stored and said so, the
    // document still new and its check not yet to be asked for.
    void expect_ctrl_s_stores_the_new_document(ui::primary_form_window& w, long long rows) {
        ctrl_s();
        ASSERT_NE(ui::current_notice(), nullptr);
        EXPECT_EQ(ui::current_notice()->text(), "Данные сохранены");
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), rows);
        EXPECT_EQ(w.model().mode(), EditMode::New);
        EXPECT_FALSE(w.Correction()->isEnabled());
    }
    // "Сохранение" then makes it a document being edited, with its check and report.
    static void expect_saving_makes_it_edited(ui::primary_form_window& w) {
        click(w, w.Safe());
        EXPECT_EQ(w.model().mode(), EditMode::Edit);
        EXPECT_TRUE(w.Correction()->isEnabled());
        EXPECT_TRUE(w.Command1()->isEnabled());
    }
    // "Коррекция" after `figure` was keyed into (r, col) of page n: the
    // document stored first, then the one failing formula previewed as `cis`.
    void expect_correction_stores_and_previews(ui::primary_form_window& w, int n, int r, int col, long long figure,
                                               const char* cis) {
        click(w, w.Correction());
        EXPECT_EQ(previews, 1);
        EXPECT_EQ(stored(n, r, col), Figure::from_whole(figure));
        ASSERT_EQ(previewed.size(), 1u);
        EXPECT_EQ(previewed[0].cis, cis);
    }
    // That cell keyed back to 0: "Коррекция" previews the one line that says no formula fails.
    void expect_correction_after_zero(ui::primary_form_window& w, int n, int r, int col) {
        key(w, n, r, col, "0");
        click(w, w.Correction());
        ASSERT_EQ(previewed.size(), 1u);
        EXPECT_EQ(previewed[0].cmust, "По всем формулам коррекции");
    }
    // `doc` stored for the context's institution and `second` for one of the
    // region's second district; then the context is the region's total, the
    // region named `region`.
    void view_the_regions_total(const std::vector<Grid>& doc, const std::vector<Grid>& second,
                                const std::string& region) {
        store(c, doc);
        Context other = c;
        other.current_subreg = "001002";
        other.current_teachunit = "001002000001";
        store(other, second);
        c.current_subreg = "001";
        c.current_name_of_subreg = region;
        c.current_name_of_teachunit.clear();
    }
    // In the region's total neither Ctrl+S nor "Коррекция" stores anything:
    // the two institutions' `rows` rows each stay as they were.
    void expect_the_total_stores_nothing(ui::primary_form_window& w, long long rows) {
        ctrl_s();
        EXPECT_EQ(ui::current_notice(), nullptr);
        click(w, w.Correction());
        EXPECT_EQ(previews, 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 2 * rows);
    }
    // "Выход" after a figure keyed into (r, col) of page n of a document opened
    // for editing with `args`: the question "Внимание" comes; "Отмена" keeps the
    // window, "Нет" closes it with nothing stored, "Да" stores the document's `rows` rows first.
    void expect_leaving_asks(const std::vector<std::string>& args, int n, int r, int col, long long rows) {
        struct Step {
            const char* what;
            QMessageBox::StandardButton answer;
            bool closes, stores;
        } steps[] = {
            {"cancel", QMessageBox::Cancel, false, false},
            {"no", QMessageBox::No, true, false},
            {"yes", QMessageBox::Yes, true, true},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            db.exec("DELETE FROM performs");
            auto w = open(EditMode::Edit, args);
            key(*w, n, r, col, "4");
            leave();
            BoxSeen box;
            ModalAnswer answer(answer_box(box, s.answer));
            click(*w, w->Cancel());
            ASSERT_TRUE(box.seen);
            EXPECT_EQ(box.title, "Внимание");
            EXPECT_EQ(w->isVisible(), !s.closes);
            EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), s.stores ? rows : 0);
        }
    }

    // Up or Down in the cell (r, c) of page n takes the focus to the cell named `to` of that page.
    struct Move {
        int n, r, c;
        Qt::Key key;
        const char* to;
    };
    static void expect_moves(ui::primary_form_window& w, const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            SCOPED_TRACE(std::to_string(m.n) + ": " + std::to_string(m.r) + "," + std::to_string(m.c));
            w.Pageframe1().setCurrentIndex(m.n - 1);
            QWidget* from = w.cell(m.n, m.r, m.c);
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, m.key);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), m.to);
            EXPECT_EQ(QApplication::focusWidget()->parentWidget(), w.page(m.n));
        }
    }

    static void ctrl_s() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }
};

}  // namespace tesk::test
