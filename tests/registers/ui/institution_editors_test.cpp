// The 1-ДО and 1-ОД editors as the shell opens them: after a workbook import at the single-chooser
// start and through the institution chooser they only preview their protocol, and in mode
// "summary" their "Отчет" prints the region's total.
#include <QListWidget>

#include "control/protocol_report.h"
#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"
#include "proc/rows.h"
#include "registers_fixture.h"

namespace tesk::ui::test {
namespace {

// A stored document of the request's key whose section 8 (1-ДО) or 7 (1-ОД) row 1 holds 3 alone.
void store_imported(const Database& db, const batch::ImportRequest& r) {
    Context k;
    k.current_year = r.year;
    k.current_reg = r.region;
    k.current_subreg = r.subreg;
    k.current_teachunit = r.teachunit;
    k.current_form = r.form;
    k.current_type_of_place = r.place;
    // Dereferenced unchecked: the request's form must be one that has a primary editor.
    const PrimaryEditor& e = *find_primary_editor(r.form);
    std::vector<Grid> doc;
    // Sections are numbered from 1 and the vector from 0, so section n sits at doc[n - 1]; index 7
    // below is section 8 and index 6 is section 7.
    for (int n = 1; n <= e.section_count(); ++n) doc.emplace_back(e.rows(n), e.cols(n));
    // A total without its parts. The control has 3 on one side and 0.0 + 0.0 on the other, which
    // gives the protocol line "3.0=0.0+0.0=0.0" that the tests look for.
    doc[r.form == "do1pr " ? 7 : 6].at(1, 1) = Figure::from_whole(3);
    // A failure leaves this helper but not the caller, which goes on to report the import as done;
    // the test is still marked as failed.
    ASSERT_TRUE(Store_Performs_document(db, k, doc).ok());
}

// The preview up now: its caption and its text without the break hints; closed.
struct PreviewSeen {
    QString caption, text;
    // Set when an editor window is visible while the preview is up, and not cleared by
    // take_preview, so a PreviewSeen should be fresh for each preview.
    bool editor_shown = false;
};
void take_preview(PreviewSeen& seen) {
    QWidget* m = QApplication::activeModalWidget();
    ASSERT_NE(m, nullptr);
    seen.caption = m->windowTitle();
    // The hints are zero-width spaces, U+200B. Left in, they would split the text that contains()
    // searches for. For a modal window of another class the text stays empty.
    if (auto* p = qobject_cast<ProtocolPreview*>(m)) seen.text = p->document().toPlainText().remove(QChar(0x200B));
    // Has to run before the preview is closed, as the question is whether an editor stands behind
    // it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<primary_form_window*>(top) && top->isVisible()) seen.editor_shown = true;
    m->close();
}
// qobject_cast accepts null, so this is simply false while no modal window is up.
bool preview_up() { return qobject_cast<ProtocolPreview*>(QApplication::activeModalWidget()) != nullptr; }

void pick_form(QWidget* chooser, const char* name) {
    QListWidget* forms = chooser->findChild<QListWidget*>("List_of_forms");
    auto found = forms->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name;
    forms->setCurrentItem(found.front());
    click(chooser, "choose");
}

// Goes from start-up straight to the form chooser: no district and no institution are asked for,
// as there is neither a form_ch nor a ch_unit step. The same chooser must come back after each
// preview.
TEST_F(ShellUi, TheSingleChooserStartChecksAnImportedInstitutionsDocument) {
    // Written before start(), so that the application already finds this value when it starts.
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 9"); });
    start();
    std::vector<batch::ImportRequest> imports;
    // Answers with a path in place of a file dialog. The test does not create the file, since the
    // import below is replaced too and does not read it.
    shell_services().choose_workbook = [this](QWidget*, const QString&) { return dir / "book.xlsx"; };
    shell_services().imp_excel = [&](QWidget*, application& a, const batch::ImportRequest& r) {
        imports.push_back(r);
        store_imported(a.db(), r);
        return batch::import_done;
    };
    PreviewSeen do1pr, od1pr;
    Script s;
    s.when("Выбор формы ФСН", [] { return modal("pr_input"); }, [] { pick_form(modal("pr_input"), "Форма № 1-До"); })
        .when("the 1-ДО protocol", &preview_up, [&] { take_preview(do1pr); })
        .when("the chooser again", [] { return modal("pr_input"); }, [] { pick_form(modal("pr_input"), "Форма № 1-Од"); })
        .when("the 1-ОД protocol", &preview_up, [&] { take_preview(od1pr); })
        .when("the chooser at last", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); });
    // Runs inside the script because it opens the modal chooser that the steps act on.
    run(s, [&] { app->startup_switch(); });
    ASSERT_EQ(imports.size(), 2u);
    EXPECT_EQ(imports[0].target, 0);  // into performs
    EXPECT_EQ(do1pr.caption, "ВЕРП");
    EXPECT_TRUE(do1pr.text.contains("3.0=0.0+0.0=0.0")) << do1pr.text.toStdString();
    EXPECT_FALSE(do1pr.editor_shown);
    EXPECT_EQ(od1pr.caption, "ВЕРП");
    EXPECT_TRUE(od1pr.text.contains("3.0=0.0+0.0=0.0")) << od1pr.text.toStdString();
    // The check of the imported document must leave the status as it is at rest.
    EXPECT_EQ(app->ctx.current_status, 0);
}

// The same check reached through the institution chooser, once with an import that works and once
// with one that does not.
TEST_F(RegistersUi, TheChoosersImportOfA1DOWorkbookIsCheckedByItsEditor) {
    start_registers();
    reset_shell_services();  // the editors as this build has them
    ShellServices& s = shell_services();
    s.choose_workbook = [this](QWidget*, const QString&) { return workbook; };
    // Captured by reference, so a later step can turn the next import into a failure without
    // replacing the service.
    int outcome = batch::import_done;
    s.imp_excel = [&](QWidget*, application& a, const batch::ImportRequest& r) {
        imports.push_back(r);
        if (outcome == batch::import_done) store_imported(a.db(), r);
        return outcome;
    };
    std::string number = unit("do1pr", "001001", "Дом творчества");
    workbook = dir / "книга.xls";
    PreviewSeen seen;
    Script script;
    script.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("pr_input", [] { return modal("pr_input"); }, [] { pick_form(modal("pr_input"), "Форма № 1-До"); })
        .when("ch_unit", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "choose"); })
        .when("the protocol", &preview_up, [&] { take_preview(seen); })
        .when("ch_unit after the protocol", [] { return modal("ch_unit"); },
              [&] {
                  // A failed import opens nothing.
                  outcome = batch::import_not_done;
                  click(modal("ch_unit"), "choose");
                  click(modal("ch_unit"), "exit");
              })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(script, [&] { choose_in_menu("FILE", bar("FILE", "Загрузка данных из шаблона Excel")); });
    // Both attempts reached the import, but the script has one step for a preview: the failed
    // import showed none.
    ASSERT_EQ(imports.size(), 2u);
    EXPECT_EQ(imports[0].teachunit, number);
    EXPECT_EQ(seen.caption, "ВЕРП");
    EXPECT_TRUE(seen.text.contains("Форма № 1-До - Первый район (Дом творчества)")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("3.0=0.0+0.0=0.0")) << seen.text.toStdString();
    EXPECT_FALSE(seen.editor_shown);
    EXPECT_EQ(app->ctx.current_status, 0);
}

// Opens the summary of a region and takes the report request its button makes.
TEST_F(ShellUi, TheRegionsTotalsReportIsTheTotalShown) {
    start();
    std::vector<ReportRequest> reports;
    shell_services().ch_report = [&](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
    Context& ctx = app->ctx;
    ctx.current_form = "od1pr ";
    ctx.current_name_of_form = "Форма № 1-Од";
    // District and region are the same here, which makes this the total of the region and not of
    // one district.
    ctx.current_subreg = ctx.current_reg;
    ctx.current_name_of_subreg = "Первая область";
    // An empty institution name leaves the empty brackets at the end of the expected title.
    ctx.current_name_of_teachunit.clear();
    Script s;
    s.when("od1pr", [] { return modal("od1pr"); },
           [] {
               auto* w = static_cast<primary_form_window*>(modal("od1pr"));
               // A summary is computed from other documents, so it cannot be saved from its
               // window.
               EXPECT_FALSE(w->Safe()->isEnabled());
               w->Command1()->click();
               w->Cancel()->click();
           });
    // Called directly and not through the menu, but still within the script, since the editor is
    // modal and holds the call until its step closes it.
    run(s, [&] { shell_services().primary_editor(app->main_window(), *app, "od1pr", {"summary"}); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].selection, "Terr");
    EXPECT_TRUE(reports[0].region_total);
    EXPECT_EQ(reports[0].form, "od1pr ");
    EXPECT_EQ(reports[0].title, "Форма № 1-Од - Первая область ()");
    EXPECT_EQ(reports[0].name, "Первая область");
}

}  // namespace
}  // namespace tesk::ui::test
