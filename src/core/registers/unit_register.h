// The institution register of each primary form as its add and edit windows see it: the
// register table, its twenty classifier lists, their defaults and visibility rules, and the
// checks of an entry before it is stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

inline constexpr int unit_list_count = 20;  // Combo1 … Combo20

// Which register a form code picks.
enum class UnitRegisterKind { Do, Od, Osh1, Osh5, Osh9, Teachuni };

// One of the window's lists: the register field it codes and the directory it offers.
struct UnitList {
    int number = 0;          // 1 … 20 (Combo<number>)
    std::string field;       // "pr_place", "type_of_unit", "pr_lang", …
    std::string directory;   // "list_place", …
    int default_entry = 1;   // the entry selected by default (1 = the first)
    bool language = false;   // one of the language lists (their captions "стр. NN:")
};

struct UnitRegisterDef {
    UnitRegisterKind kind = UnitRegisterKind::Teachuni;
    std::string table;      // "unit_do", …
    std::string type_name;  // the window's property type_of_unit: "Unit_do", …, "Teachuni"
    std::vector<UnitList> lists;
    // Classifier fields of the register that no list offers, stored "00" ("pr_owner" of unit_od).
    std::vector<std::string> fixed_fields;
    std::string owner_caption;      // "Принадлежность:" or ""
    std::string languages_caption;  // "Языки обучения:" or ""
    bool studied_languages = false; // the frame of the languages studied as subjects (ОШ-1)
    bool editable = false;          // the edit window serves it

    const UnitList* list(int number) const;
    const UnitList* list_of_field(std::string_view field) const;
};

// The register of a form code as the register windows get it ("osh1", "do1pr"
// …; trailing blanks do not count): a fixed map, "teachuni" for any other code.
const UnitRegisterDef& unit_register_of(std::string_view form);

// The code selected in each list, by list number (index 0 unused); "" where
// a list has no entry selected.
using ListCodes = std::array<std::string, unit_list_count + 1>;
// Which lists are shown, by list number (index 0 unused).
using ListsShown = std::array<bool, unit_list_count + 1>;

// The caption beside a list the windows show without one of their own (the
// place, the kind and the classifier lists outside the language frames and
// the owner): "Местность:", "Вид учреждения:", …; "" for any other field.
std::string unit_list_caption(std::string_view field);

// The visibility rules for the codes selected: which of the register's lists
// are shown. A list the register does not have is never shown.
ListsShown shown_lists(const UnitRegisterDef& def, const ListCodes& codes);

// What the user typed and chose for one institution.
struct UnitEntry {
    std::string name_of_unit, long_name, okpo;
    ListCodes codes;
    ListsShown shown{};
};

// The classifier codes of a register row: every field after the leading eight
// and type_of_unit and pr_place, in the register's order, with the code of its
// list when the list is shown and "00" otherwise.
struct UnitCodes {
    std::string type_of_unit = "00", pr_place = "00";
    std::vector<std::pair<std::string, std::string>> fields;  // field, code
    const std::string* code_of(std::string_view field) const;
};
UnitCodes codes_to_store(const UnitRegisterDef& def, const UnitEntry& entry);

inline constexpr const char* empty_unit_name_message = "Наименование учреждения не может быть пустым!";
inline constexpr const char* wrong_okpo_message = "Неверный код ОКПО!";
// Why an entry cannot be stored (the empty name first), or nothing.
std::optional<std::string> unit_entry_refusal(const UnitEntry& entry);

}  // namespace tesk
