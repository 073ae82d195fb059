// What "Отчет" of a primary-form editor asks of the shell: the report window with the
// institution's document, or in the region's total the total titled for the region; 1-ИНФО's
// printout of the whole stored form instead of the report window; the prototypes' printout of the
// institution's stored document whatever they show.
#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

// One call of print_all_performs. The parent window and the application passed with it are not
// kept.
struct Printed {
    std::string mode, form;
};

// The two lists show which way an editor printed: through the report window's service or through
// the printout of stored forms. The tests also check that the other list stayed empty.
struct PrimaryReports : ShellUi {
    std::vector<ReportRequest> reports;
    std::vector<Printed> printed;

    void start_with_doubles() {
        start();
        shell_services().ch_report = [this](QWidget*, application&, const ReportRequest& r) { reports.push_back(r); };
        shell_services().print_all_performs = [this](QWidget*, application&, const std::string& mode,
                                                     const std::string& form) { printed.push_back({mode, form}); };
    }
    // For the region the institution's name is emptied but its code is kept. An editor that prints
    // the institution's stored document in mode "summary" therefore still has a code to go by.
    void context(const std::string& form, const std::string& name, bool region) {
        Context& ctx = app->ctx;
        ctx.current_form = form;
        ctx.current_name_of_form = name;
        ctx.current_subreg = region ? "001" : "001001";
        ctx.current_name_of_subreg = region ? "Первая область" : "Первый район";
        ctx.current_teachunit = "001001000001";
        ctx.current_name_of_teachunit = region ? "" : "Школа № 1";
    }
    // Opens the editor, presses "Отчет" once its document is loaded, then "Выход".
    void report_from(const char* editor, const std::string& mode) {
        Script s;
        // The lambdas copy the editor's name as a pointer, which the callers give as a string
        // literal. The cast in the action relies on the condition having found the window under
        // that name.
        s.when(editor, [editor] { return modal(editor); },
               [editor] {
                   auto* w = static_cast<primary_form_window*>(modal(editor));
                   w->Command1()->click();
                   w->Cancel()->click();
               });
        run(s, [&] { shell_services().primary_editor(app->main_window(), *app, editor, {mode}); });
    }
};

// "83rikp" fills the six characters of a form code and "osh2" needs two spaces, so the pair covers
// an editor's name that equals its form code and one that does not.
TEST_F(PrimaryReports, TheReportWindowPrintsTheInstitutionOrTheRegionsTotal) {
    start_with_doubles();
    struct Case {
        const char* editor;
        const char* form;
        const char* name;
    } cases[] = {{"83rikp", "83rikp", "Форма № 83-рик первичная"}, {"osh2", "osh2  ", "Форма № Ош-2"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.editor);
        // Both lists belong to the fixture and grow over the loop. Without this the second editor
        // would find four requests instead of two.
        reports.clear();
        context(k.form, k.name, false);
        report_from(k.editor, "edit");
        context(k.form, k.name, true);
        report_from(k.editor, "summary");
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].selection, "Terr");
        EXPECT_EQ(reports[0].form, k.form);
        EXPECT_EQ(reports[0].title, std::string(k.name) + " - Первый район (Школа № 1)");
        EXPECT_EQ(reports[0].name, "Школа № 1");
        EXPECT_EQ(reports[1].selection, "Terr");
        EXPECT_TRUE(reports[1].region_total);
        EXPECT_EQ(reports[1].title, std::string(k.name) + " - Первая область ()");
        EXPECT_EQ(reports[1].name, "Первая область");
    }
    // Checked once after the loop, so it covers both editors in both modes.
    EXPECT_TRUE(printed.empty());
}

TEST_F(PrimaryReports, Info1PrintsItsWholeStoredForm) {
    start_with_doubles();
    context("info1 ", "Форма № 1-ИНФО", false);
    report_from("info1", "edit");
    context("info1 ", "Форма № 1-ИНФО", true);
    report_from("info1", "summary");
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].mode, "");
    EXPECT_EQ(printed[0].form, "info1 ");
    // The mode passed on is the printout's own and not the editor's: "edit" becomes an empty
    // string and "summary" becomes "region".
    EXPECT_EQ(printed[1].mode, "region");
    EXPECT_TRUE(reports.empty());
}

TEST_F(PrimaryReports, APrototypePrintsTheInstitutionsStoredDocumentInEveryMode) {
    start_with_doubles();
    for (const char* editor : {"stat.statform", "stat.performs"}) {
        SCOPED_TRACE(editor);
        printed.clear();
        // The form code is asked of the registry, so the expected value follows the editor's own
        // registration.
        const std::string form = find_primary_editor(editor)->form();
        context(form, "Форма", false);
        report_from(editor, "edit");
        context(form, "Форма", true);
        report_from(editor, "summary");
        ASSERT_EQ(printed.size(), 2u);
        EXPECT_EQ(printed[0].mode, "");
        // Unlike 1-ИНФО, a prototype opened in mode "summary" passes the empty mode on, as it does
        // in mode "edit".
        EXPECT_EQ(printed[1].mode, "");
        EXPECT_EQ(printed[1].form, form);
    }
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace tesk::ui::test
