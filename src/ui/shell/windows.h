// The shell's modal windows, each opened without arguments from the context of cst_MyApp and
// the last menu choice; each returns when it is closed.
#pragma once

#include <string>

class QWidget;

namespace tesk {
struct DirectoryForm;
}

namespace tesk::ui {

class application;

void open_main_ch(QWidget* parent, application& app);    // "Выбор субъекта Российской Федерации"
void open_ch_period(QWidget* parent, application& app);  // "Смена отчетного периода"
void open_form_ch(QWidget* parent, application& app);    // the district chooser
void open_pr_input(QWidget* parent, application& app);   // the form chooser
void open_raz_ch(QWidget* parent, application& app);     // the section chooser
// The tasks that the form chooser and the form list window run alike for the
// chosen form (1, 2, 3 and 6–10); false for any other, which the window runs itself.
bool run_common_form_task(QWidget* parent, application& app, int task, const DirectoryForm& form);
void open_zastav(QWidget* parent, application& app);     // About
// The form list window with its kind of work ("goskomstat") and caption.
void open_list_of_forms(QWidget* parent, application& app, const std::string& type_of_work,
                        const std::string& caption);

// The status reports of the current form or district, previewed.
void show_give_report1(QWidget* parent, application& app);
void show_give_report_corr(QWidget* parent, application& app);
void show_give_report_terr(QWidget* parent, application& app);
// The report on summary forms for the current reporting year, previewed.
void show_report_of_consist(QWidget* parent, application& app);

}  // namespace tesk::ui
