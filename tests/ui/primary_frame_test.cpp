// What every window on the primary-form frame does alike, driven offscreen: only its own command
// closes it.
#include <gtest/gtest.h>

#include "editor/primary_form_window.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

class PrimaryFrame : public test::PrimaryWindowFixture {
protected:
    PrimaryFrame() : PrimaryWindowFixture("osh1", test::institution_context(*find_primary_editor("osh1"))) {}
};

// The windows of the primary forms and of 1-НД are closed through "Выход" (or
// "Отмена") alone: no close box, no maximise or minimise button. The sample
// window of a summary section keeps its close box.
TEST_F(PrimaryFrame, OnlyItsCommandClosesTheWindow) {
    struct Window {
        const char* name;
        bool close_box;
    } windows[] = {
        {"osh1", false},  {"osh2", false},   {"osh5", false},  {"osh9", false}, {"do1pr", false},
        {"od1pr", false}, {"83rikp", false}, {"info1", false}, {"nd1", false},  {"sv_st_form", true},
    };
    for (const Window& x : windows) {
        SCOPED_TRACE(x.name);
        const PrimaryEditor& e = *find_primary_editor(x.name);
        primary_form_window w(db, test::institution_context(e), e, EditMode::New);
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowCloseButtonHint), x.close_box);
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowSystemMenuHint), x.close_box);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_TRUE(w.isModal());
    }
}

}  // namespace
}  // namespace tesk::ui
