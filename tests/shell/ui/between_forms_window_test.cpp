// The district chooser's "Межформенный контроль": the chosen district is checked and its protocol previewed.
#include <QListWidget>

#include "control/protocol_report.h"
#include "forms/catalog.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "shell/windows.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

// Runs the chooser and the protocol preview as a user would, then checks two things: the context
// keeps its form, place and section, and the journal gets exactly one row for the control.
TEST_F(ShellUi, InterFormControlOfTheChosenDistrictLeavesTheContextAsItWas) {
    // This has to happen before start(). The value 0 is what store_region() leaves after a region
    // is confirmed.
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    Context& ctx = app->ctx;
    // These values differ from the "000000", "1" and "00" that the control journals, so a context
    // left overwritten would be noticed at the end.
    ctx.current_form = "d4    ";
    ctx.current_name_of_form = "Форма № Д-4";
    ctx.current_type_of_place = "2";
    ctx.current_raz = "03";
    // Д-4 section 03 of the second district at place 3: formula 25 of group 07 fails there.
    Context d4 = ctx;
    d4.current_subreg = "001002";
    d4.current_type_of_place = "3";
    d4.current_raz = "03";
    // Sections are indexed from 0, so section 03 is element 2. The grid takes its size from the
    // catalogue.
    const SectionSize& size = find_form("d4    ")->sections[2];
    Grid g(size.rows, size.cols);
    // This lone 4 has nothing to match it, which is what the protocol reports as "4=0".
    g.at(1, 1) = Figure::from_whole(4);
    ASSERT_TRUE(Store_Allforms_section(app->db(), d4, g).ok());

    app->last_choice = {"SERVICE", "Межформенный контроль", 18};
    bool previewed = false;
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); },
           [] {
               QWidget* w = modal("form_ch");
               EXPECT_EQ(w->windowTitle(), QString("Межформенный контроль"));
               // Row 1 is the second district, 001002, the one that holds the figure stored above.
               w->findChild<QListWidget*>("List_of_subreg")->setCurrentRow(1);
               click(w, "choose");
           })
        .when("the protocol", [] { return qobject_cast<ProtocolPreview*>(QApplication::activeModalWidget()) != nullptr; },
              [&] {
                  auto* w = qobject_cast<ProtocolPreview*>(QApplication::activeModalWidget());
                  EXPECT_EQ(w->windowTitle(), QString("Межформенный контроль"));
                  // Zero-width spaces in the document would split the text being searched for, so
                  // they are removed first.
                  const QString text = w->document().toPlainText().remove(QChar(0x200B));
                  EXPECT_TRUE(text.contains("4=0")) << ss(text);
                  EXPECT_FALSE(text.contains("Ошибок нет"));
                  previewed = true;
                  w->accept();
              })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    // The chooser returns after the preview is accepted, and the script's last step must press
    // exit for this call to finish.
    run(s, [&] { open_form_ch(nullptr, *app); });
    // Guards the checks inside the preview step, which would prove nothing if that step had not
    // run.
    EXPECT_TRUE(previewed);

    // The district is the one value that does change: the choice made in the window stays in the
    // context.
    EXPECT_EQ(ctx.current_subreg, "001002");
    EXPECT_EQ(ctx.current_form, "d4    ");
    EXPECT_EQ(ctx.current_name_of_form, "Форма № Д-4");
    EXPECT_EQ(ctx.current_type_of_place, "2");
    EXPECT_EQ(ctx.current_raz, "03");
    auto st = app->db().prepare("SELECT num_of_subreg, code_of_form, place, num_of_raz, correction_ok FROM jorncorr");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "001002");
    EXPECT_EQ(st.text(1), "000000");
    EXPECT_EQ(st.text(2), "1");
    EXPECT_EQ(st.text(3), "00");
    // Zero records that the control failed, in line with the error shown in the preview.
    EXPECT_EQ(st.integer(4), 0);
    EXPECT_FALSE(st.step());
}

}  // namespace
}  // namespace tesk::ui::test
