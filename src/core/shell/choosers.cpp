/*
 * Holds the logic behind the chooser windows, apart from their drawing: a menu choice is turned
 * into a task, a caption and a list of forms, and the pick is written into the Context for later
 * steps. A form code may carry the place as its sixth character, and each chooser has its own rule
 * for splitting it off. The form has to be in the Context before the section chooser, RazCh, is
 * loaded, since its entries and its test for stored data depend on it. RazCh then keeps the
 * editing state between load, activate and choose.
 */
#include "shell/choosers.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "check/section.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

bool begins_with_any(std::string_view code, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (starts_with(code, p)) return true;
    return false;
}

bool equals_any(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes)
        if (code == c) return true;
    return false;
}

// The sixth character as the place: only a place digit is taken; a blank or
// any other character leaves the code whole with place "1".
PlaceSplit split_sixth(const std::string& code) {
    // "76rik2" becomes form "76rik " with place "2"; the blank keeps the code at six characters.
    // "76rik " stays whole with place "1", and a code shorter than six characters is treated as if
    // its sixth were blank.
    char sixth = code.size() >= 6 ? code[5] : ' ';
    if (sixth == '1' || sixth == '2' || sixth == '3') return {code.substr(0, 5) + " ", std::string(1, sixth)};
    return {code, "1"};
}

// Reads by column number, so it must follow the column order of form_columns.
DirectoryForm read_form(Statement& st) {
    DirectoryForm f;
    f.code_of_form = st.text(0);
    f.name_of_form = st.text(1);
    f.name_of_bar = st.text(2);
    f.per = st.text(3);
    f.count_raz = static_cast<int>(st.integer(4));
    f.num_of_bar = static_cast<int>(st.integer(5));
    return f;
}

constexpr const char* form_columns = "SELECT code_of_form, name_of_form, name_of_bar, per, count_raz, num_of_bar FROM nameform";

std::string upper_ascii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

// rowid as the second key keeps rows with the same bar number or code in a steady order. In SQL a
// NULL in per satisfies neither condition, so such a row would show only in the unfiltered list.
std::vector<DirectoryForm> directory_forms(const Database& db, FormFilter filter, FormOrder order) {
    std::string sql = form_columns;
    if (filter == FormFilter::Summary) sql += " WHERE per <> '1'";
    if (filter == FormFilter::Primary) sql += " WHERE per = '1'";
    switch (order) {
        case FormOrder::ByBar: sql += " ORDER BY num_of_bar, rowid"; break;
        case FormOrder::ByCode: sql += " ORDER BY code_of_form, rowid"; break;
        case FormOrder::AsStored: sql += " ORDER BY rowid"; break;
    }
    auto st = db.prepare(sql);
    std::vector<DirectoryForm> out;
    while (st.step()) out.push_back(read_form(st));
    return out;
}

std::optional<DirectoryForm> form_by_bar(const Database& db, int num_of_bar) {
    // When several forms share a bar number, the one with the lowest rowid is taken.
    auto st = db.prepare(std::string(form_columns) + " WHERE num_of_bar = ?1 ORDER BY rowid LIMIT 1");
    st.bind(1, num_of_bar);
    if (!st.step()) return std::nullopt;
    return read_form(st);
}

PlaceSplit pr_input_split(std::string_view code) {
    std::string c = form_code(code);
    // Names the families whose sixth character is a place; a digit there in any other code belongs
    // to the code itself. "83rik2" gives "83rik " and "2", while codes beginning "83rikp" are kept
    // whole.
    bool bearing = (starts_with(c, "83rik") && !starts_with(c, "83rikp")) ||
                   begins_with_any(c, {"pt", "osh2s", "76", "d3", "d4", "d6", "d7", "d8", "d9", "sv_1", "d12", "1dosv"});
    if (!bearing) return {c, "1"};
    return split_sixth(c);
}

// Works the other way round from pr_input_split: the families named here are kept whole and every
// other code is split.
PlaceSplit list_of_forms_split(std::string_view code) {
    std::string c = form_code(code);
    if (begins_with_any(c, {"nd1", "103rik", "d11", "d13"}) || c == "000000") return {c, "1"};
    return split_sixth(c);
}

// Differs from list_of_forms_split only in "1dosv": "1dosv2" stays whole with place "1" here, but
// gives "1dosv " with place "2" there.
PlaceSplit report_terr_split(std::string_view code) {
    std::string c = form_code(code);
    if (begins_with_any(c, {"nd1", "103rik", "d11", "d13", "1dosv"}) || c == "000000") return {c, "1"};
    return split_sixth(c);
}

// ---- district chooser

int form_ch_action(const MenuChoice& choice) {
    // The same prompt counts only under its own popup, and PR_FORMS gives 1 whatever the prompt
    // is. 99 is the answer for everything unmatched, including the form menus that form_ch_open
    // handles by their place.
    const std::string& p = choice.popup;
    auto is = [&](std::string_view beginning) { return prompt_is(choice.prompt, beginning); };
    if (p == "PR_FORMS") return 1;
    if (p == "SERVICE") {
        if (is("Добавить новое учреждение")) return 2;
        if (is("Межформенный контроль")) return 3;
        if (is("Редактировать учреждения...")) return 5;
        if (is("Свод первичных форм ФГСН")) return 12;
        if (is("Отчет по территории")) return 13;
    }
    if (p == "FILE") {
        if (is("Загрузка сводных документов")) return 4;
        if (is("Загрузка первичных документов")) return 6;
        if (is("Загрузка суммы сводных документов")) return 7;
        if (is("Добавить сводный документ")) return 8;
        if (is("Загрузка сводного документа по субъекту")) return 9;
        if (is("Загрузка данных из шаблона Excel")) return 11;
        if (is("Объединение БД")) return 14;
    }
    if (p == "GENERAL" && is("Отчет по самостоятельным ОУ")) return 15;
    return 99;
}

FormChOpening form_ch_open(const Database& db, const MenuChoice& choice, Context& ctx) {
    FormChOpening out;
    out.condition_for_work = form_ch_action(choice);
    const std::string& p = choice.popup;
    // These menus work on the form already chosen, so ctx is left alone and just the caption
    // changes.
    if (p == "SERVICE" || p == "FILE" || p == "GENERAL") {
        out.caption = choice.prompt;
        return out;
    }
    // A popup beginning "PT" stands for one form, found by the last two characters of its name,
    // and its entries are the places: bar 2 sets place "2". Under PR_FORMS the entries are the
    // forms themselves, shifted by 80, so bar 3 looks for number 83. Other popups use the bar
    // number as it is.
    bool place_menu = starts_with(p, "PT");
    int position = choice.bar;
    if (p == "PR_FORMS") position = choice.bar + 80;
    if (place_menu) position = Get_razdel_dig(right_chars(p, 2));
    auto row = form_by_bar(db, position);
    if (!row) {
        // No form behind the entry: the form stays as it was, the caption names the entry.
        out.caption = trim(choice.prompt);
        return out;
    }
    // ctx is written only after the row was found, so form, section count, name and place change
    // together or not at all.
    ctx.current_form = form_code(row->code_of_form);
    ctx.count_of_raz = row->count_raz;
    if (place_menu) {
        ctx.current_name_of_form = trim(row->name_of_form) + " (" + trim(choice.prompt) + ")";
        ctx.current_type_of_place = std::to_string(choice.bar);
    } else {
        ctx.current_name_of_form = trim(row->name_of_form);
        ctx.current_type_of_place = "1";
    }
    out.caption = ctx.current_name_of_form;
    return out;
}

std::vector<District> districts_of(const Database& db, std::string_view region) {
    auto st = db.prepare(
        "SELECT num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = ?1 AND deleted = 0 "
        "ORDER BY num_of_subreg");
    st.bind(1, region);
    std::vector<District> out;
    while (st.step()) out.push_back({st.text(0), trim(st.text(1))});
    return out;
}

// ---- form chooser

PrInputTask pr_input_task(const MenuChoice& choice, int setup_visible) {
    using F = FormFilter;
    // This setting goes before the prompt: with 9 the window lists all forms by code under task
    // 66, whatever entry opened it.
    if (setup_visible == 9) return {66, "Выбор формы ФСН", F::All, FormOrder::ByCode, false};
    struct Row {
        int task;
        const char* prompt;
        const char* caption;
        F filter;
    };
    // The first matching row wins, so a prompt that begins like another needs care with its
    // position or its comparison. The task number is the link to the work done after the pick and
    // need not equal the position in the list.
    static const Row rows[] = {
        {1, "Коррекция", "Формирование отчета о коррекции", F::All},
        {2, "Входимость", "Формирование отчета о входимости", F::All},
        {3, "Проверка свода", "Проверка свода формы", F::Summary},
        {4, "Добавить новое учреждение", "Выбор первичной формы, по которой отчитывается учреждение", F::Primary},
        {5, "Редактировать учреждения...", "Выбор первичной формы, по которой отчитывается учреждение", F::Primary},
        {6, "Загрузка сводных документов", "Выбор сводной формы, по которой загружается документ", F::Summary},
        {7, "Отчеты по Федеральным округам", "Выбор сводной формы, по которой необходимо сформировать отчет", F::Summary},
        {8, "Загрузка первичных документов", "Выбор первичной формы, по которой загружается документ", F::Primary},
        {9, "Загрузка суммы сводных документов", "Выбор сводной формы, по которой загружается сумма по документам",
         F::Summary},
        {10, "Добавить сводный документ", "Выбор сводной формы, по которой добавляется информация", F::Summary},
        {11, "Загрузка сводного документа по субъекту",
         "Выбор сводной формы, по которой загружается документ по субъекту", F::Summary},
        {12, "Добавить сводный документ по субъекту",
         "Выбор сводной формы, по которой добавляется информация по субъекту", F::Summary},
        {13, "Загрузка данных из шаблона Excel", "Выбор формы ФГСН, по которой загружается документ", F::All},
        {14, "Свод первичных форм ФГСН", "Выбор первичной формы, по которой осуществляется свод", F::Primary},
        {15, "Отчеты…", "Выбор сводной формы, по которой необходимо сформировать отчет", F::Summary},
        {16, "Пакетное формирование отчетов", "Выбор сводной формы, по которой необходимо сформировать отчеты", F::All},
        {17, "Отчет…", "Выбор сводной формы, по которой необходимо сформировать отчет", F::Summary},
        {18, "Все ГОУ", "Выбор сводной формы, по которой необходимо сформировать отчеты", F::Summary},
        {19, "Все разрезы", "Выбор сводной формы, по которой необходимо сформировать отчеты", F::Summary},
        {20, "Выгрузка в формат ЖРН", "Выбор сводной формы, по которой необходимо сформировать отчеты", F::Summary},
    };
    for (const Row& r : rows) {
        // Task 10 takes its prompt whole, so that the prompt "... по субъекту" reaches task 12.
        bool match = r.task == 10 ? choice.prompt == r.prompt : prompt_is(choice.prompt, r.prompt);
        if (!match) continue;
        // Forms are listed by bar number except for task 13, which goes by code. The box for all
        // places is offered for tasks 16 and 17 only.
        PrInputTask t{r.task, r.caption, r.filter, r.task == 13 ? FormOrder::ByCode : FormOrder::ByBar, false};
        t.all_places_box = r.task == 16 || r.task == 17;
        return t;
    }
    // No entry of the menu opens the chooser with another prompt; such an
    // opening lists every form and runs nothing.
    return {0, trim(choice.prompt), F::All, FormOrder::ByBar, false};
}

// Takes the name from name_of_bar, while form_ch_open takes name_of_form, so the form's name in
// ctx depends on the window it was chosen in.
void pr_input_pick(Context& ctx, const DirectoryForm& row) {
    PlaceSplit s = pr_input_split(row.code_of_form);
    ctx.current_form = s.form;
    ctx.current_type_of_place = s.place;
    ctx.current_name_of_form = trim(row.name_of_bar);
    ctx.count_of_raz = row.count_raz;
}

// Makes the region stand as the district while the object lives. The initialisers save the
// district's code and name before the body overwrites them. ctx is held by reference and must
// outlive the object.
RegionSetting::RegionSetting(Context& ctx) : ctx_(ctx), subreg_(ctx.current_subreg), name_(ctx.current_name_of_subreg) {
    ctx_.current_subreg = ctx_.current_reg;
    ctx_.current_name_of_subreg = ctx_.current_name_of_reg;
    ctx_.current_name_of_teachunit.clear();
}

// Runs on every way out of the scope, exceptions included. Nested objects end in reverse order, so
// the outermost puts back the first district. Only the code and the name are restored; the
// institution's name stays cleared.
RegionSetting::~RegionSetting() {
    ctx_.current_subreg = subreg_;
    ctx_.current_name_of_subreg = name_;
}

// ---- form list window

ListOfFormsTask list_of_forms_task(const MenuChoice& choice) {
    using F = FormFilter;
    struct Row {
        int task;
        const char* prompt;
        const char* caption;
        F filter;
    };
    // Tasks 1 to 10 have the numbers of pr_input_task, but the filters are not all alike: task 3
    // lists every form here and summary forms alone there.
    static const Row rows[] = {
        {1, "Коррекция", "Формирование отчета о коррекции", F::All},
        {2, "Входимость", "Формирование отчета о входимости", F::All},
        {3, "Проверка свода", "Проверка свода формы", F::All},
        {4, "Добавить новое учреждение", "Выбор первичной формы, по которой отчитывается учреждение", F::Primary},
        {5, "Редактировать учреждения...", "Выбор первичной формы, по которой отчитывается учреждение", F::Primary},
        {6, "Загрузка сводных документов", "Выбор сводной формы, по которой закачивается документ", F::Summary},
        {7, "Отчеты по Федеральным округам", "Выбор сводной формы, по которой необходимо сформировать отчет", F::Summary},
        {8, "Загрузка первичных документов", "Выбор первичной формы, по которой закачивается документ", F::Primary},
        {9, "Загрузка суммы сводных документов", "Выбор сводной формы, по которой загружается сумма по документам",
         F::Summary},
        {10, "Добавить сводный документ", "Выбор сводной формы, по которой добавляется информация", F::Summary},
    };
    for (const Row& r : rows)
        if (prompt_is(choice.prompt, r.prompt)) return {r.task, r.caption, r.filter};
    // An unknown prompt gives 99 with an empty caption, where pr_input_task gives 0 and the prompt
    // itself.
    return {99, "", F::All};
}

// Fills the same four fields as pr_input_pick but splits by list_of_forms_split, so one directory
// row can give a different form and place in the two windows.
void list_of_forms_pick(Context& ctx, const DirectoryForm& row) {
    PlaceSplit s = list_of_forms_split(row.code_of_form);
    ctx.current_form = s.form;
    ctx.current_type_of_place = s.place;
    ctx.current_name_of_form = trim(row.name_of_bar);
    ctx.count_of_raz = row.count_raz;
}

// ---- section chooser

RazChPurpose raz_ch_purpose(const MenuChoice& choice) {
    // The purpose decides which buttons are offered and how choose opens the section; any other
    // prompt means plain editing.
    if (prompt_is(choice.prompt, "Проверка свода")) return RazChPurpose::SummaryCheck;
    if (prompt_is(choice.prompt, "Выгрузка в формат ЖРН")) return RazChPurpose::WorkbookExport;
    return RazChPurpose::Edit;
}

int razdel_count(const Database& db, std::string_view form) {
    auto st = db.prepare("SELECT COUNT(*) FROM razdel WHERE code_of_form = ?1");
    st.bind(1, form_code(form));
    // COUNT gives one row even when nothing matches, so the result of step needs no test and an
    // unknown form has 0 sections.
    st.step();
    return static_cast<int>(st.integer(0));
}

std::vector<std::string> raz_ch_entries(std::string_view form, int count) {
    std::vector<std::string> out;
    // Some forms print section numbers that differ from the running number n; for the rest n is
    // brought to two characters. A count of 0 gives an empty list.
    bool by_exception = prints_sections_by_exception(form);
    for (int n = 1; n <= count; ++n) {
        std::string number = by_exception ? printed_section(form, n) : pad_left(std::to_string(n), 2);
        out.push_back(number + " Раздел");
    }
    return out;
}

bool test_exist(const Database& db, const Context& ctx) { return section_stored(db, ctx); }

RazChButtons raz_ch_buttons(std::string_view form, bool ok_edit, int version, RazChPurpose purpose) {
    // The code is compared without its trailing blanks, so "76rik " matches "76rik". A form
    // missing from a list below lacks that button even when editing is allowed.
    std::string code = rtrim(form);
    RazChButtons b;
    b.check = ok_edit && equals_any(code, {"sv_1", "road", "83rik", "d13", "pt1sv", "d6", "103rik", "pt11s", "76rik",
                                           "1dosv", "osh2s", "d3", "pt2sv", "d4", "d4i", "d9", "76rii", "d11"});
    // form_code brings the code to its stored shape, hence the blank in "pt20s " here and none in
    // the lists.
    b.compare = ok_edit && form_code(form) != "pt20s " && version == 0;
    b.report = ok_edit;
    b.correction = ok_edit && (starts_with(code, "pt") ||
                               equals_any(code, {"kdn1", "road", "76rik", "76rikf", "d4", "d4i", "83rik", "103rik",
                                                 "1dosv", "d13", "d3", "sv_1", "d11", "d6", "d7", "d7s", "osh2s", "d9",
                                                 "76rii", "d8"}));
    // Outside plain editing three buttons are withdrawn; compare is left as set above.
    if (purpose != RazChPurpose::Edit) b.check = b.report = b.correction = false;
    return b;
}

// Letter case does not matter. Besides the named popups, any popup whose sixth letter is E opens
// for editing; a shorter name not listed does not.
bool initial_ok_edit(std::string_view popup) {
    std::string p = upper_ascii(popup);
    if (p == "EDIT" || p == "SERVICE" || p == "RIK83E") return true;
    return p.size() >= 6 && p[5] == 'E';
}

RazCh::RazCh(const MenuChoice& choice, int version)
    : popup_(choice.popup), purpose_(raz_ch_purpose(choice)), version_(version) {}

// Needs the form in ctx. The popup's name gives the first answer on editing, and a stored section
// then allows it even where the popup does not.
void RazCh::load(const Database& db, const Context& ctx) {
    if (purpose_ == RazChPurpose::SummaryCheck) type_event_ = "summary";
    ok_edit_ = initial_ok_edit(popup_);
    ok_exist_ = test_exist(db, ctx);
    if (ok_exist_) ok_edit_ = true;
    entries_ = raz_ch_entries(ctx.current_form, razdel_count(db, ctx.current_form));
}

// Looks again for stored data when the window comes back to the front. Editing can be switched on
// here but is not switched off again, and the entries are not read anew.
void RazCh::activate(const Database& db, const Context& ctx) {
    ok_exist_ = test_exist(db, ctx);
    if (ok_exist_) ok_edit_ = true;
}

RazChButtons RazCh::buttons(std::string_view form) const { return raz_ch_buttons(form, ok_edit_, version_, purpose_); }

RazCh::Choice RazCh::choose(const Database& db, Context& ctx, int position) {
    // The section goes into ctx first, because the test for stored data works from ctx and the
    // editor's name is made from it.
    ctx.current_raz = Get_razdel_str(position);
    ok_exist_ = test_exist(db, ctx);
    Choice c;
    if (purpose_ == RazChPurpose::WorkbookExport) {
        type_event_ = "summary";
        ok_edit_ = true;
        c.export_workbook = true;
    } else if (purpose_ == RazChPurpose::SummaryCheck) {
        type_event_ = "summary";
        ok_edit_ = true;
    } else {
        // In plain editing the stored data decides: a section that exists is opened as "edit", one
        // that does not as "new". ok_edit_ keeps the value that load or activate gave it.
        type_event_ = ok_exist_ ? "edit" : "new";
    }
    c.editor = editor_name(ctx.current_form, ctx.current_raz);
    // A word that edit_mode_from does not know falls back to a new section.
    c.mode = edit_mode_from(type_event_).value_or(EditMode::New);
    // Filled last, so the caller gets the event and the editing right as this choice has left
    // them.
    c.chooser = {type_event_, ok_edit_};
    return c;
}

}  // namespace tesk
