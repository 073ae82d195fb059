// The shell's service of the primary-form editors: an editor of the registry opens by its name, its
// "Отчет" goes to the report window's service, and a form without an editor is declined.
#include "editor/primary_form_window.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

TEST_F(ShellUi, APrimaryEditorOpensByItsNameAndHandsItsReportOn) {
    start();
    std::vector<ReportRequest> reports;
    shell_services().ch_report = [&](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
    Context& ctx = app->ctx;
    ctx.current_form = "osh1  ";
    ctx.current_name_of_form = "Форма № Ош-1";
    ctx.current_subreg = "001001";
    ctx.current_name_of_subreg = "Первый район";
    ctx.current_teachunit = "001001000001";
    ctx.current_name_of_teachunit = "Школа № 1";

    Script s;
    s.when("osh1", [] { return modal("osh1"); },
           [] {
               auto* w = static_cast<primary_form_window*>(modal("osh1"));
               EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-1 - Первый район (Школа № 1)"));
               EXPECT_EQ(w->label(1)->text(), QString("Татарский"));
               w->Safe()->click();
               w->Command1()->click();
               w->Cancel()->click();
           });
    run(s, [&] { shell_services().primary_editor(app->main_window(), *app, "osh1", {"new", "Татарский"}); });

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].selection, "Terr");
    EXPECT_EQ(reports[0].form, "osh1  ");
    EXPECT_EQ(reports[0].title, "Форма № Ош-1 - Первый район (Школа № 1)");
    EXPECT_EQ(reports[0].group, 0);
    EXPECT_EQ(reports[0].name, "Школа № 1");
    EXPECT_EQ(reports[0].batch, -1);
    EXPECT_EQ(ctx.current_raz, "00");
    auto st = app->db().prepare("SELECT COUNT(*) FROM performs WHERE num_of_unit = '001001000001'");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 299);
}

TEST_F(ShellUi, AFormWithoutAnEditorIsDeclined) {
    start();
    QString said;
    Script s;
    s.when("the notice", [] { return message_box_up(); },
           [&] {
               said = message_box_up()->text();
               answer(QMessageBox::Ok);
           });
    run(s, [&] { shell_services().primary_editor(app->main_window(), *app, "d3p", {"edit", "01"}); });
    EXPECT_TRUE(said.contains("d3p")) << said.toStdString();
}

}  // namespace
}  // namespace tesk::ui::test
