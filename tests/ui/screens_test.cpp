// The editor windows on the screen they open on: wholly on it, and as large as
// their cells need up to what it gives, so that a page scrolls only a way in
// which the window has taken all the room. The build runs these tests again on
// screens of 1024×768, 1366×768, 1920×1080 and 1366×768 at scale 1.5.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

#include "editor/primary_form_window.h"
#include "editor/section_area.h"
#include "editor/section_editor.h"
#include "editor/svod_stat_form.h"
#include "forms/primary_editors_list.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/cell_in_view.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

// What a window manager may keep of the screen beside a window that takes it
// all: its title bar and borders.
constexpr int frame_room = 60;

// The window lies on its screen; each page of `pages` (made current in turn)
// scrolls sideways only where the window is about as wide as the screen gives,
// and up and down only where it is about as tall; on a page that scrolls
// sideways, Tab past a row's end and Shift+Tab back keep the cell being typed
// into whole in view.
void expect_the_screens_room_used(QWidget* window, QTabWidget* pages) {
    const QRect free = window->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        auto* area = qobject_cast<section_area*>(pages->widget(i));
        if (!area) area = pages->widget(i)->findChild<section_area*>();
        if (!area) continue;
        SCOPED_TRACE("page " + std::to_string(i + 1));
        if (area->horizontalScrollBar()->maximum() > 0) {
            EXPECT_GE(window->frameGeometry().width(), free.width() - frame_room)
                << "the cells scroll sideways in a window narrower than the screen";
        }
        if (area->verticalScrollBar()->maximum() > 0) {
            EXPECT_GE(window->frameGeometry().height(), free.height() - frame_room)
                << "the cells scroll up and down in a window lower than the screen";
        }
        // Where the cells scroll sideways, the one being typed into stays whole in view.
        if (area->horizontalScrollBar()->maximum() == 0 || !area->column_heading()) continue;
        QWidget* first = area->canvas()->first_open();
        if (!first) continue;
        area->horizontalScrollBar()->setValue(0);
        const int first_column = area->column_heading()->number_at(0);
        first->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Across the first row's end, within the page's open cells.
        int open = 0;
        for (QWidget* c : area->canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            open += c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus;
        const int presses = std::min(area->canvas()->cols() + 2, open - 1);
        test::press_and_follow(area, Qt::Key_Tab, presses, Qt::NoModifier, first_column);
        test::press_and_follow(area, Qt::Key_Tab, presses, Qt::ShiftModifier, first_column);
    }
}

TEST(Screens, ASectionEditorTakesWhatItsCellsNeedUpToTheScreen) {
    SCOPED_TRACE(test::screen_name());
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    struct Section {
        const char* form;
        const char* raz;
    } sections[] = {{"83rik ", "01"}, {"83rik ", "12"}, {"d9    ", "01"}, {"76rik ", "04"}};
    for (Section s : sections) {
        SCOPED_TRACE(std::string(s.form) + s.raz);
        Context c = test::context("001", "001001", s.form, "1", s.raz);
        svod_stat_form w(db, c, *editor_for(db, s.form, s.raz), EditMode::New, ChooserState{});
        ASSERT_TRUE(w.Activate().ok());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        expect_the_screens_room_used(&w, w.Pageframe1());
    }
}

class PrimaryScreens : public test::PrimaryWindowFixture {
protected:
    PrimaryScreens() : PrimaryWindowFixture("nd1", test::institution_context(*find_primary_editor("nd1"))) {}
};

TEST_F(PrimaryScreens, APrimaryFormEditorTakesWhatItsPagesNeedUpToTheScreen) {
    SCOPED_TRACE(test::screen_name());
    for (const char* name : {"nd1", "osh1", "83rikp", "osh5"}) {
        SCOPED_TRACE(name);
        auto w = open(name, EditMode::New);
        expect_the_screens_room_used(w.get(), &w->Pageframe1());
    }
}

}  // namespace
}  // namespace tesk::ui
