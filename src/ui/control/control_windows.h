// What the section chooser's buttons "Коррекция", "Проверка" and "Сравнение" do on the screen.
#pragma once

#include <QWidget>

#include <filesystem>
#include <vector>

#include "control/between_forms.h"
#include "control/correction_all.h"
#include "control/inter_year.h"
#include "db/database.h"
#include "editor/section_editor.h"
#include "proc/context.h"

namespace tesk::ui {

// The report rows of the three protocols.
struct ReportRow;
std::vector<ReportRow> report_rows(const std::vector<ControlRow>& rows);
std::vector<ReportRow> report_rows(const std::vector<check::ProtocolRow>& rows);
std::vector<ReportRow> report_rows(const std::vector<YearRow>& rows);

// The whole-document control's preview: a maximised window captioned "ВЕРП";
// returns when it is closed.
void show_control_protocol(QWidget* parent, const std::vector<ControlRow>& rows);
// The preview of a form-level run or of the year comparison.
void show_check_protocol(QWidget* parent, const std::vector<check::ProtocolRow>& rows);
void show_year_comparison(QWidget* parent, const std::vector<YearRow>& rows);

// "Коррекция": the whole-document control of the current document. The run
// mode follows ctx.current_status and setup.visible; a batch-mode run writes
// its protocol into `protocol_folder` (the working folder), otherwise the
// protocol is previewed. Returns the run; on a failure in the interactive run
// the user is told why.
ControlRun Correction_all_click(QWidget* parent, const Database& db, Context& ctx,
                                const std::filesystem::path& protocol_folder);

// "Проверка": the form-level checks of the current form alone, previewed; a
// form without them gets no step. The current section is "01" afterwards.
// Returns whether the checks held (false also when there were none to run).
bool Correction_click(QWidget* parent, const Database& db, Context& ctx);

// "Сравнение": the year comparison against prev_data beside the data folder,
// previewed; the previous year's database is closed again afterwards and the
// current section is "01". Returns whether nothing was flagged.
bool compare_click(QWidget* parent, const Database& db, Context& ctx, const std::filesystem::path& data_folder);

// "Межформенный контроль" of the district chooser: the inter-form control of
// the current district, previewed; the context is left as it was. Returns
// whether every formula held (false also when the run failed, which the user is told).
bool between_form_correction_click(QWidget* parent, const Database& db, const Context& ctx);

}  // namespace tesk::ui
