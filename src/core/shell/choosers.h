// What the choosers decide without drawing: the district chooser form_ch, the form
// choosers pr_input and list_of_forms and the section chooser raz_ch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/engine.h"
#include "db/database.h"
#include "editor/section_editor.h"
#include "proc/context.h"
#include "proc/rows.h"
#include "shell/menu.h"

namespace tesk {

// ---- the form directory as the choosers list it

struct DirectoryForm {
    std::string code_of_form, name_of_form, name_of_bar, per;
    int count_raz = 0, num_of_bar = 0;
    bool primary() const { return per == "1"; }  // any other value is a summary form
};
enum class FormFilter { All, Summary, Primary };
enum class FormOrder { ByBar, ByCode, AsStored };
std::vector<DirectoryForm> directory_forms(const Database& db, FormFilter filter, FormOrder order);
// The first row (in num_of_bar order) with this num_of_bar.
std::optional<DirectoryForm> form_by_bar(const Database& db, int num_of_bar);

// A form code and the place it stands for.
struct PlaceSplit {
    std::string form, place;
    bool operator==(const PlaceSplit&) const = default;
};
// The form chooser's rule: the codes of the place-bearing forms carry the
// place as their sixth character ("83rik3": "83rik " place "3").
PlaceSplit pr_input_split(std::string_view code);
// The form list window's rule: every code but those of 1-НД, 103-РИК, Д-11,
// Д-13 and "000000" carries its place.
PlaceSplit list_of_forms_split(std::string_view code);
// The territory status report's rule: as the form list's, and 1-ДО (сводная) whole.
PlaceSplit report_terr_split(std::string_view code);

// ---- district chooser

// Opening: the form lookup and the action code from the last menu choice.
// A form entry sets the current form, its name and place; the caption is
// returned (the prompt, or the form's name).
struct FormChOpening {
    std::string caption;
    int condition_for_work = 99;
};
FormChOpening form_ch_open(const Database& db, const MenuChoice& choice, Context& ctx);
int form_ch_action(const MenuChoice& choice);
inline constexpr const char* no_districts_message = "Необходимо заполнить справочник районов и городов";

struct District {
    std::string num_of_subreg, name_of_subreg;
};
// The districts of a region by code (deleted ones left out).
std::vector<District> districts_of(const Database& db, std::string_view region);

// ---- form chooser

struct PrInputTask {
    int condition = 1;
    std::string caption;
    FormFilter filter = FormFilter::All;
    FormOrder order = FormOrder::ByBar;
    bool all_places_box = false;  // "Все разрезы" shown and enabled
};
PrInputTask pr_input_task(const MenuChoice& choice, int setup_visible);
// A chosen row: current form, its name, section count and place.
void pr_input_pick(Context& ctx, const DirectoryForm& row);

// The region setting around the region check and the workbook export: the
// region stands in for the district while the action runs.
class RegionSetting {
public:
    explicit RegionSetting(Context& ctx);
    ~RegionSetting();
    RegionSetting(const RegionSetting&) = delete;
    RegionSetting& operator=(const RegionSetting&) = delete;

private:
    Context& ctx_;
    std::string subreg_, name_;
};

// ---- form list window

struct ListOfFormsTask {
    int condition = 99;
    std::string caption;
    FormFilter filter = FormFilter::All;
};
ListOfFormsTask list_of_forms_task(const MenuChoice& choice);
void list_of_forms_pick(Context& ctx, const DirectoryForm& row);

// ---- section chooser

enum class RazChPurpose { Edit, SummaryCheck, WorkbookExport };  // from the prompt of the last choice
RazChPurpose raz_ch_purpose(const MenuChoice& choice);

// The number of sections the directory razdel holds for the form.
int razdel_count(const Database& db, std::string_view form);
// "1.1 Раздел" … for the forms printed by exception, " 1 Раздел" … for the others.
std::vector<std::string> raz_ch_entries(std::string_view form, int count);
// Whether allforms holds a row of the current section of the current document.
bool test_exist(const Database& db, const Context& ctx);

struct RazChButtons {
    bool check = false;       // "Проверка"
    bool compare = false;     // "Сравнение"
    bool report = false;      // "Отчет"
    bool correction = false;  // "Коррекция"
    bool operator==(const RazChButtons&) const = default;
};
RazChButtons raz_ch_buttons(std::string_view form, bool ok_edit, int version, RazChPurpose purpose);

// The section chooser's state while it is open.
class RazCh {
public:
    RazCh(const MenuChoice& choice, int version);

    // Opening: the mode of the region check, ok_edit from the pop-up and the
    // current section, the list.
    void load(const Database& db, const Context& ctx);
    // Each activation: a stored current section raises ok_edit.
    void activate(const Database& db, const Context& ctx);

    // What choosing the entry at `position` (from 1) does: the current section
    // becomes its code; either the workbook export, or an editor in a mode.
    struct Choice {
        bool export_workbook = false;
        std::string editor;
        EditMode mode = EditMode::New;
        ChooserState chooser;
    };
    Choice choose(const Database& db, Context& ctx, int position);

    RazChPurpose purpose() const { return purpose_; }
    const std::string& type_event() const { return type_event_; }
    bool ok_edit() const { return ok_edit_; }
    bool ok_exist() const { return ok_exist_; }
    int count_of_razdel() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& entries() const { return entries_; }
    RazChButtons buttons(std::string_view form) const;

private:
    std::string popup_;
    RazChPurpose purpose_;
    int version_;
    std::string type_event_;
    bool ok_exist_ = false;
    bool ok_edit_ = false;
    std::vector<std::string> entries_;
};

// Whether the pop-up of the last choice lets a document be reported on and checked.
bool initial_ok_edit(std::string_view popup);

inline constexpr const char* export_no_file_message = "Преобразование не выполнено! Файлов с данными не обнаруженно!";
inline constexpr const char* export_impossible_message = "Формирование отчета не возможно! Microsoft Office не установлен!";

}  // namespace tesk
