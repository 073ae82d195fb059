/*
 * Describes each institution register as data: its table, its choice lists and the fields they
 * fill. unit_register_of picks the definition for a form, shown_lists works out from the chosen
 * codes which lists apply, and codes_to_store turns an entry into the codes to write. A list's
 * number ties these together, being the index into both the codes and the shown flags.
 * unit_entry_refusal checks the name and the ОКПО code separately from the lists.
 */
#include "registers/unit_register.h"

#include <initializer_list>

#include "exchange/procedures.h"
#include "util/text.h"

namespace tesk {

namespace {

// number must be a valid index of ListCodes and ListsShown, because shown_lists and codes_to_store
// use it without a range check.
UnitList list(int number, const char* field, const char* directory, int default_entry = 1, bool language = false) {
    return {number, field, directory, default_entry, language};
}
// The language lists share one directory and one default entry and differ only in number and
// field.
UnitList language(int number, const char* field) { return list(number, field, "list_lang", 47, true); }

UnitRegisterDef make_do() {
    UnitRegisterDef d;
    d.kind = UnitRegisterKind::Do;
    d.table = "unit_do";
    d.type_name = "Unit_do";
    d.lists = {list(1, "pr_place", "list_place"), list(2, "type_of_unit", "list_do"), list(3, "pr_od", "list_pr_od"),
               list(4, "pr_cat", "list_cat"),     list(5, "pr_lic", "list_lic"),     list(20, "pr_owner", "list_pr_owner")};
    d.owner_caption = "Принадлежность:";
    d.editable = true;
    return d;
}

UnitRegisterDef make_od() {
    UnitRegisterDef d;
    d.kind = UnitRegisterKind::Od;
    d.table = "unit_od";
    d.type_name = "Unit_od";
    d.lists = {list(1, "pr_place", "list_place"), list(2, "type_of_unit", "list_od"),
               list(3, "pr_type_dd", "list_pr_type_dd"), list(4, "pr_dd", "list_pr_dd")};
    // This register has no list for pr_owner, so codes_to_store writes "00" into it.
    d.fixed_fields = {"pr_owner"};
    d.editable = true;
    return d;
}

UnitRegisterDef make_osh1() {
    UnitRegisterDef d;
    d.kind = UnitRegisterKind::Osh1;
    d.table = "unit_osh1";
    d.type_name = "Unit_osh1";
    // The numbers do not follow the languages: pr_lang and pr_lang_2 are lists 3 and 4, but
    // pr_lang_3 to pr_lang_8 are 14 to 19. Lists 5 to 11 are also named in hide_osh1, so
    // renumbering one means changing both places.
    d.lists = {list(1, "pr_place", "list_place"),
               list(2, "type_of_unit", "list_osh1"),
               language(3, "pr_lang"),
               language(4, "pr_lang_2"),
               list(5, "pr_school", "list_school"),
               list(6, "pr_high", "list_high"),
               list(7, "pr_elem", "list_elem"),
               list(8, "pr_host", "list_host", 3),
               list(9, "pr_san", "list_san"),
               list(10, "pr_kor", "list_kor"),
               list(11, "pr_forest", "list_forest"),
               list(12, "pr_branch", "list_pr_branch"),
               list(13, "pr_orphan", "list_pr_orphan"),
               language(14, "pr_lang_3"),
               language(15, "pr_lang_4"),
               language(16, "pr_lang_5"),
               language(17, "pr_lang_6"),
               language(18, "pr_lang_7"),
               language(19, "pr_lang_8"),
               list(20, "pr_owner", "list_pr_owner")};
    d.owner_caption = "Принадлежность:";
    d.languages_caption = "Языки обучения:";
    d.studied_languages = true;
    d.editable = true;
    return d;
}

UnitRegisterDef make_osh5() {
    UnitRegisterDef d;
    d.kind = UnitRegisterKind::Osh5;
    d.table = "unit_osh5";
    d.type_name = "Unit_osh5";
    // A number has meaning only within its register: list 5 is pr_sv here but pr_school in ОШ-1.
    d.lists = {list(1, "pr_place", "list_place"), list(2, "type_of_unit", "list_osh5"),
               language(3, "pr_lang"),            language(4, "pr_lang_2"),
               list(5, "pr_sv", "list_sv"),       list(6, "pr_educ", "list_educ"),
               list(7, "pr_dn", "list_dn"),       list(8, "pr_session", "list_session"),
               list(20, "pr_owner", "list_pr_owner")};
    d.owner_caption = "Принадлежность:";
    d.languages_caption = "Языки обучения:";
    d.editable = true;
    return d;
}

// A register without lists: shown_lists leaves every flag false for it and codes_to_store returns
// no further fields.
UnitRegisterDef make_plain(UnitRegisterKind kind, const char* table, const char* type_name) {
    UnitRegisterDef d;
    d.kind = kind;
    d.table = table;
    d.type_name = type_name;
    return d;
}

// ОШ-1: which lists the kind, the boarding kind, the sanatorium kind and the
// school kind hide.
void hide_osh1(const ListCodes& c, ListsShown& shown) {
    enum { school = 5, high = 6, elem = 7, host = 8, san = 9, kor = 10, forest = 11 };
    // Flags are only switched off here, so overlapping calls do no harm and their order does not
    // matter.
    auto hide = [&](std::initializer_list<int> lists) {
        for (int n : lists) shown[static_cast<std::size_t>(n)] = false;
    };
    // The school kind decides which of the two stages stays: "01" keeps high, "03" keeps elem,
    // "02" keeps neither. Any other code, an empty one included, hides nothing.
    auto by_school = [&] {
        const std::string& s = c[school];
        if (s == "01") hide({elem});
        else if (s == "02") hide({high, elem});
        else if (s == "03") hide({high});
    };
    const std::string& kind = c[2];
    // Only these two kinds look at the boarding code, and only boarding "01" looks at the
    // sanatorium code. For example, kind "01", host "01", san "01" and school "02" hide kor,
    // forest, high and elem, leaving school, host and san of the seven.
    if (kind == "01" || kind == "02") {
        const std::string& h = c[host];
        if (h == "01") {
            if (c[san] == "01") {
                by_school();
                hide({kor, forest});
            } else if (c[san] == "02") {
                hide({school, high, elem, forest});
            } else {
                hide({forest});
            }
        } else if (h == "02") {
            hide({school, high, elem, san, forest});
        } else if (h == "03") {
            by_school();
            hide({san, kor, forest});
        } else {
            // Without one of the three boarding codes only forest goes, so the other lists remain
            // open for a choice.
            hide({forest});
        }
    } else if (kind == "03" || kind == "05" || kind == "06" || kind == "07") {
        hide({school, high, elem, host, san, kor, forest});
    } else if (kind == "04") {
        // Kind "04" keeps school and forest of the seven. A kind not named in these branches, or
        // an empty one, keeps them all.
        hide({high, elem, host, san, kor});
    }
}

}  // namespace

// The pointer leads into this definition's own lists and lives as long as they do. It is null for
// a number the register lacks.
const UnitList* UnitRegisterDef::list(int number) const {
    for (const UnitList& l : lists)
        if (l.number == number) return &l;
    return nullptr;
}

const UnitList* UnitRegisterDef::list_of_field(std::string_view field) const {
    for (const UnitList& l : lists)
        if (l.field == field) return &l;
    return nullptr;
}

const UnitRegisterDef& unit_register_of(std::string_view form) {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference and pointers to its lists.
    static const UnitRegisterDef do1pr = make_do(), od1pr = make_od(), osh1 = make_osh1(), osh5 = make_osh5(),
                                 osh9 = make_plain(UnitRegisterKind::Osh9, "unit_osh9", "Unit_osh9"),
                                 teachuni = make_plain(UnitRegisterKind::Teachuni, "teachuni", "Teachuni");
    // The trimmed code must match exactly, unlike the prefix test of ch_unit_source. "osh2", for
    // instance, gets teachuni.
    const std::string f = trim(form);
    if (f == "do1pr") return do1pr;
    if (f == "od1pr") return od1pr;
    if (f == "osh1") return osh1;
    if (f == "osh5") return osh5;
    if (f == "osh9") return osh9;
    return teachuni;
}

std::string unit_list_caption(std::string_view field) {
    static const std::pair<std::string_view, const char*> captions[] = {
        {"pr_place", "Местность:"},
        {"type_of_unit", "Вид учреждения:"},
        {"pr_school", "Тип школы:"},
        {"pr_high", "Старшая ступень:"},
        {"pr_elem", "Начальная ступень:"},
        {"pr_host", "Интернат:"},
        {"pr_san", "Санаторная:"},
        {"pr_kor", "Коррекционная:"},
        {"pr_forest", "Лесная школа:"},
        {"pr_branch", "Филиал:"},
        {"pr_orphan", "Для детей-сирот:"},
        {"pr_sv", "Сменность:"},
        {"pr_educ", "Форма обучения:"},
        {"pr_dn", "Дневное или вечернее:"},
        {"pr_session", "Сессии:"},
        {"pr_od", "Направленность:"},
        {"pr_cat", "Категория:"},
        {"pr_lic", "Лицензия:"},
        {"pr_type_dd", "Тип учреждения:"},
        {"pr_dd", "Направленность:"},
    };
    for (const auto& [f, caption] : captions)
        if (f == field) return caption;
    // Fields outside the table, such as pr_owner and the language fields, give an empty caption;
    // the definitions carry owner_caption and languages_caption for those.
    return {};
}

ListsShown shown_lists(const UnitRegisterDef& def, const ListCodes& codes) {
    ListsShown shown{};
    // All flags start false and only the register's own lists are switched on, so the cases below
    // need only switch off.
    for (const UnitList& l : def.lists) shown[static_cast<std::size_t>(l.number)] = true;
    switch (def.kind) {
        case UnitRegisterKind::Od:
            // Lists 3 and 4 belong to kind "01" alone, so they are also hidden while no kind is
            // chosen.
            if (codes[2] != "01") shown[3] = shown[4] = false;
            break;
        case UnitRegisterKind::Osh5:
            // Of lists 5 to 8, kind "01" keeps 5, 6 and 8, kind "02" keeps 6 and 8, and kind "03"
            // keeps 7 and 8. Another or empty kind keeps all four.
            if (codes[2] == "01") {
                shown[7] = false;
            } else if (codes[2] == "02") {
                shown[5] = shown[7] = false;
            } else if (codes[2] == "03") {
                shown[5] = shown[6] = false;
            }
            break;
        case UnitRegisterKind::Osh1: hide_osh1(codes, shown); break;
        default: break;
    }
    return shown;
}

const std::string* UnitCodes::code_of(std::string_view field) const {
    // These two codes have members of their own and are not in fields, matching the split made in
    // codes_to_store. The returned pointer refers into this object, so adding to fields can
    // invalidate it.
    if (field == "type_of_unit") return &type_of_unit;
    if (field == "pr_place") return &pr_place;
    for (const auto& [f, c] : fields)
        if (f == field) return &c;
    return nullptr;
}

UnitCodes codes_to_store(const UnitRegisterDef& def, const UnitEntry& entry) {
    UnitCodes out;
    auto code = [&](const UnitList& l) -> std::string {
        const std::string& c = entry.codes[static_cast<std::size_t>(l.number)];
        // A hidden list stores "00" even if a code chosen earlier is still in the entry: "05" left
        // in list 3 with its flag off becomes "00". The flags are taken from the entry and not
        // worked out again, so they must already fit its codes.
        return entry.shown[static_cast<std::size_t>(l.number)] && !c.empty() ? c : "00";
    };
    for (const UnitList& l : def.lists) {
        if (l.field == "type_of_unit")
            out.type_of_unit = code(l);
        else if (l.field == "pr_place")
            out.pr_place = code(l);
        else
            out.fields.emplace_back(l.field, code(l));
    }
    for (const std::string& f : def.fixed_fields) out.fields.emplace_back(f, "00");
    return out;
}

std::optional<std::string> unit_entry_refusal(const UnitEntry& entry) {
    // The name is checked first, and only the first refusal is returned. Missing list codes are no
    // reason to refuse, since codes_to_store replaces them with "00".
    if (trim(entry.name_of_unit).empty()) return std::string(empty_unit_name_message);
    if (test_okpo(trim(entry.okpo)) != 0) return std::string(wrong_okpo_message);
    return std::nullopt;
}

}  // namespace tesk
