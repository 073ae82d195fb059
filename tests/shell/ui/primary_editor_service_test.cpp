// The shell's service of the primary-form editors: an editor of the registry opens by its name, its
// "Отчет" goes to the report window's service, and a form without an editor is declined.
#include "editor/primary_form_window.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

// The editor is modal, so its window is worked from a script step set up before the call. The
// report service is replaced by a recorder, and the requests are checked after the editor has
// closed.
TEST_F(ShellUi, APrimaryEditorOpensByItsNameAndHandsItsReportOn) {
    start();
    std::vector<ReportRequest> reports;
    shell_services().ch_report = [&](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
    Context& ctx = app->ctx;
    // Form codes fill six characters with trailing spaces, while the registry's names are not
    // padded: the editor is asked for as "osh1", and the report request must still carry "osh1  ".
    ctx.current_form = "osh1  ";
    ctx.current_name_of_form = "Форма № Ош-1";
    ctx.current_subreg = "001001";
    ctx.current_name_of_subreg = "Первый район";
    // The codes nest: the institution's twelve digits 001001000001 begin with its district 001001,
    // which begins with the region 001.
    ctx.current_teachunit = "001001000001";
    ctx.current_name_of_teachunit = "Школа № 1";

    Script s;
    s.when("osh1", [] { return modal("osh1"); },
           [] {
               auto* w = static_cast<primary_form_window*>(modal("osh1"));
               EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-1 - Первый район (Школа № 1)"));
               EXPECT_EQ(w->label(1)->text(), QString("Татарский"));
               // The new document is stored before "Отчет" and "Выход". The script has no step for
               // a question about figures not stored, so a box raised by either button would have
               // nobody to answer it.
               w->Safe()->click();
               w->Command1()->click();
               w->Cancel()->click();
           });
    // The first argument is the mode. The second is the language, which the window shows in its
    // label 1.
    run(s, [&] { shell_services().primary_editor(app->main_window(), *app, "osh1", {"new", "Татарский"}); });

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].selection, "Terr");
    EXPECT_EQ(reports[0].form, "osh1  ");
    EXPECT_EQ(reports[0].title, "Форма № Ош-1 - Первый район (Школа № 1)");
    EXPECT_EQ(reports[0].group, 0);
    EXPECT_EQ(reports[0].name, "Школа № 1");
    EXPECT_EQ(reports[0].batch, -1);
    // The test sets no section code itself, so this is what the start and the editor left in the
    // shared context. The ОШ-9 test below ends with "03" instead.
    EXPECT_EQ(ctx.current_raz, "00");
    auto st = app->db().prepare("SELECT COUNT(*) FROM performs WHERE num_of_unit = '001001000001'");
    // COUNT gives one row even when nothing is stored, so a true step proves little. It is the
    // number that shows the whole document was written.
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 299);
}

// The region check opens the editor in mode "summary": its "Отчет" prints the
// region's total, titled for the region, not the institution chosen last.
TEST_F(ShellUi, APrimaryEditorsReportInModeSummaryIsTheRegionsTotal) {
    start();
    std::vector<ReportRequest> reports;
    // push_back copies the request, so it can be read after the editor that passed it by reference
    // has closed.
    shell_services().ch_report = [&](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
    Context& ctx = app->ctx;
    ctx.current_form = "osh9  ";
    ctx.current_name_of_form = "Форма № Ош-9";
    ctx.current_subreg = "001001";
    ctx.current_name_of_subreg = "Первый район";
    ctx.current_teachunit = "001001000001";
    ctx.current_name_of_teachunit = "Школа № 1";
    // Nothing is keyed in here, so the document is not stored first. The same action serves the
    // editing run and the summary run, and the two requests differ through the mode and the
    // context alone.
    auto report_and_close = [] {
        auto* w = static_cast<primary_form_window*>(modal("osh9"));
        w->Command1()->click();
        w->Cancel()->click();
    };
    Script edit;
    edit.when("osh9", [] { return modal("osh9"); }, report_and_close);
    run(edit, [&] { shell_services().primary_editor(app->main_window(), *app, "osh9", {"edit"}); });

    // The region's three-digit code replaces the district's. The institution's name is emptied but
    // its code 001001000001 stays in the context, so a report that still went by the institution
    // would be noticed.
    ctx.current_subreg = "001";
    ctx.current_name_of_subreg = "Первая область";
    ctx.current_name_of_teachunit.clear();
    Script summary;
    summary.when("osh9", [] { return modal("osh9"); }, report_and_close);
    run(summary, [&] { shell_services().primary_editor(app->main_window(), *app, "osh9", {"summary"}); });

    // The size is asserted, not just expected, because the lines below index both requests.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "Школа № 1");
    EXPECT_FALSE(reports[0].region_total);
    EXPECT_EQ(reports[1].selection, "Terr");
    EXPECT_EQ(reports[1].form, "osh9  ");
    // The title keeps the pattern form - territory (institution), so an empty institution leaves
    // the bare brackets at its end.
    EXPECT_EQ(reports[1].title, "Форма № Ош-9 - Первая область ()");
    EXPECT_EQ(reports[1].name, "Первая область");
    EXPECT_TRUE(reports[1].region_total);
    EXPECT_EQ(ctx.current_raz, "03");
}

// ОШ-5's "Отчет" prints the institution's document, and in mode "summary" the
// region's total that the window shows, titled for the territory.
TEST_F(ShellUi, Osh5sReportIsTheInstitutionOrTheRegionsTotal) {
    start();
    std::vector<ReportRequest> reports;
    shell_services().ch_report = [&](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
    Context& ctx = app->ctx;
    ctx.current_form = "osh5  ";
    ctx.current_name_of_form = "Форма № Ош-5";
    ctx.current_subreg = "001001";
    ctx.current_name_of_subreg = "Первый район";
    ctx.current_teachunit = "001001000005";
    ctx.current_name_of_teachunit = "Вечерняя школа";
    // The returned action runs later, inside the script. It holds a copy of the pointer, which
    // stays valid because the captions passed in are string literals.
    auto press_report = [](const char* caption) {
        return [caption] {
            auto* w = static_cast<primary_form_window*>(modal("osh5"));
            EXPECT_EQ(w->windowTitle(), QString(caption));
            w->Safe()->click();
            w->Command1()->click();
            w->Cancel()->click();
        };
    };
    Script s;
    s.when("osh5", [] { return modal("osh5"); }, press_report("Форма № Ош-5 - Первый район (Вечерняя школа)"));
    run(s, [&] {
        // ОШ-5 is given two languages after the mode, where ОШ-1 above is given one.
        shell_services().primary_editor(app->main_window(), *app, "osh5", {"new", "Русский", "Татарский"});
    });

    ctx.current_subreg = ctx.current_reg;  // as the region check sets it
    ctx.current_name_of_subreg = "Учебная область";
    ctx.current_name_of_teachunit.clear();
    Script summary;
    // The summary needs its own action, since press_report clicks "Сохранить", which is disabled
    // here. The step's name is a label: the window is still looked up as "osh5".
    summary.when("osh5 summary", [] { return modal("osh5"); },
                 [] {
                     auto* w = static_cast<primary_form_window*>(modal("osh5"));
                     EXPECT_FALSE(w->Safe()->isEnabled());
                     w->Command1()->click();
                     w->Cancel()->click();
                 });
    run(summary, [&] { shell_services().primary_editor(app->main_window(), *app, "osh5", {"summary"}); });

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].form, "osh5  ");
    EXPECT_EQ(reports[0].name, "Вечерняя школа");
    EXPECT_FALSE(reports[0].region_total);
    EXPECT_EQ(reports[1].selection, "Terr");
    EXPECT_EQ(reports[1].title, "Форма № Ош-5 - Учебная область ()");
    EXPECT_EQ(reports[1].name, "Учебная область");
    EXPECT_TRUE(reports[1].region_total);
    // The count goes by the form and not by the institution, so rows written by the summary run
    // under any code would change it too.
    auto st = app->db().prepare("SELECT COUNT(*) FROM performs WHERE code_of_form = 'osh5  '");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 168);
}

// The name "d3p" opens no editor, so the script waits for a message box instead of a modal window.
// The notice has to name the editor that was asked for.
TEST_F(ShellUi, AFormWithoutAnEditorIsDeclined) {
    start();
    QString said;
    Script s;
    s.when("the notice", [] { return message_box_up(); },
           [&] {
               // The text is taken before the answer, because the box closes on it.
               said = message_box_up()->text();
               answer(QMessageBox::Ok);
           });
    run(s, [&] { shell_services().primary_editor(app->main_window(), *app, "d3p", {"edit", "01"}); });
    EXPECT_TRUE(said.contains("d3p")) << said.toStdString();
}

}  // namespace
}  // namespace tesk::ui::test
