// The windows and procedures of other parts of the program that the shell starts, in one place:
// each is a replaceable function, wired to the real one as it is built ("not built yet" until then).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "batch/batch_run.h"
#include "db/database.h"
#include "editor/section_editor.h"
#include "proc/context.h"
#include "report/exports.h"
#include "shell/choosers.h"
#include "shell/menu.h"

class QWidget;

namespace tesk::ui {

class application;

// The arguments of the report window ch_report.
struct ReportRequest {
    std::string selection;  // "Terr", "All", "Total", "Place", "NotPlace", "district", "Region"
    std::string form;
    std::string title;
    int group = 0;
    std::string name;  // the name for the title sheet ("FF": each district's)
    int batch = -1;    // 9 one workbook per district or institution; anything else one report
};

// The arguments of the statistics-office export.
struct GoskomstatRequest {
    std::string form, place;
    int boarding_schools = 0;  // 1: the boarding-school variant too
    std::string region;
    int institution_type = 0;  // 0 … 3
};

struct ShellServices {
    // The section editor window: opened by the section chooser by name (form and section of ctx).
    std::function<bool(QWidget*, const Database&, const Context&, EditMode, const ChooserState&)> open_editor;

    // Buttons of the section chooser.
    std::function<void(QWidget*, application&)> correction_all;    // "Коррекция": the whole-document control
    std::function<void(QWidget*, application&)> form_level_check;  // "Проверка"
    std::function<void(QWidget*, application&)> inter_year;        // "Сравнение"
    std::function<void(QWidget*, application&, const ReportRequest&)> ch_report;  // "Отчет" and the report tasks

    // Windows and procedures that the choosers start.
    std::function<int(QWidget*, application&, const batch::ImportRequest&)> imp_excel;  // 64 done, 16 not done
    std::function<void(QWidget*, application&, const std::string& form, int mode)> ch_unit;
    std::function<void(QWidget*, application&, const std::string& code)> add_unit;
    std::function<void(QWidget*, application&, const std::string& code, int mode)> edit_unit;
    std::function<void(QWidget*, application&, const std::string& mode, const std::string& form,
                       const std::string& name, const std::string& place)>
        ch_place;
    std::function<void(QWidget*, application&, const std::string& selection)> ot_group;
    std::function<void(QWidget*, application&, const std::string& mode, const std::string& form)> print_all_performs;
    std::function<void(QWidget*, application&)> between_form_correction;
    std::function<void(QWidget*, application&, const std::string& code, const std::string& name)> load_list;
    std::function<void(QWidget*, application&, const GoskomstatRequest&)> export_to_goskomstat;
    // A primary-form editor by its name ("osh1") with its opening arguments, the mode first: opened by
    // the institution chooser, the region check and, for do1pr and od1pr, the single-chooser start.
    std::function<void(QWidget*, application&, const std::string& editor, const std::vector<std::string>& args)>
        primary_editor;

    // "Выгрузка в формат ЖРН": the current section's region total into a workbook made from the chosen file.
    std::function<SectionExportOutcome(application&, const std::filesystem::path& chosen)> section_export;

    // Menu entries whose windows belong to other parts (registers, lists, queries, transfers, merges, exports).
    std::function<void(QWidget*, application&, Command, const MenuChoice&)> menu_command;

    // The outside world: the file dialog of the workbook choice, the report
    // preview and the system's web handler.
    std::function<std::filesystem::path(QWidget*, const QString& name_filter)> choose_workbook;
    // The folder dialog of the exports; empty when cancelled.
    std::function<std::filesystem::path(QWidget*)> choose_folder;
    // The folder dialog of the loads: another copy's folder; empty when cancelled.
    std::function<std::filesystem::path(QWidget*, const QString& caption)> choose_source_folder;
    std::function<void(QWidget*, const QString& title, const QString& html)> preview_report;
    std::function<void(const QString& url)> open_url;
};

ShellServices& shell_services();
// Puts every service back to what this build has.
void reset_shell_services();

}  // namespace tesk::ui
