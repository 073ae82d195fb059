// The inter-form groups: their notation put into the engine's, compiled, registered and worded.
#include <cctype>
#include <stdexcept>

#include "control/between_forms.h"
#include "forms/between_forms/groups.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// An empty text is not a number, so "r" alone or a range with an end missing is no row to is_row,
// and engine_formula goes on to read the word as a form.
bool digits_only(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Only white space parts the words, so signs and relations need blanks on both sides: "c03+" would
// stay one word.
std::vector<std::string> words_of(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t b = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i > b) out.emplace_back(s.substr(b, i - b));
    }
    return out;
}

bool is_relation(const std::string& w) { return w == "<=" || w == ">=" || w == "=" || w == "<" || w == ">"; }

// "r06" or "r03..93".
bool is_row(const std::string& w) {
    if (w.size() < 2 || w[0] != 'r') return false;
    std::string_view rest = std::string_view(w).substr(1);
    auto dots = rest.find("..");
    if (dots == std::string_view::npos) return digits_only(rest);
    return digits_only(rest.substr(0, dots)) && digits_only(rest.substr(dots + 2));
}

// The keys are counted from 1 in the order of def.reads. engine_formula counts positions in the
// same way when it writes "s1", "s2" and so on, so the two must stay in step or a formula would
// read another section's figures.
std::vector<FormLevelRead> reads_of(const GroupDef& def) {
    std::vector<FormLevelRead> out;
    int key = 0;
    for (const GroupRead& r : def.reads) out.push_back({r.section, "", ++key, form_code(r.form)});
    return out;
}

std::string who(const GroupDef& def) { return "between_form_correction, group " + def.code; }

// Works on a copy, so def() keeps the formulas in the group notation. A block whose formula is
// blank passes as it stands; a formula that cannot be put over is reported with its group and
// block numbers, because engine_formula knows neither.
check::Table engine_table(const GroupDef& def) {
    check::Table table = def.table;
    for (check::Block& b : table) {
        if (trim(b.formula).empty()) continue;
        try {
            b.formula = engine_formula(b.formula, def.reads);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(who(def) + ", formulas " + b.numbers + ": " + e.what());
        }
    }
    return table;
}

// "76-рик" for "Форма № 76-рик".
std::string printed_form_name(const std::string& form) {
    // A form the catalogue lacks is named by its code without blanks.
    const FormInfo* info = find_form(form);
    std::string name = info ? trim(info->name_of_form) : trim(form);
    const std::string prefix = "Форма № ";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// The order of the folders here, and of the groups inside each, is the order of evaluation. Each
// group is compiled as it is added, so a faulty formula throws from here.
std::vector<std::unique_ptr<BetweenFormsGroup>> gather_groups() {
    std::vector<std::unique_ptr<BetweenFormsGroup>> all;
    for (auto folder : {between_forms_groups_01_03, between_forms_groups_04_06, between_forms_group_07,
                        between_forms_groups_08_09, between_forms_groups_10_12})
        for (GroupDef& def : folder()) all.push_back(std::make_unique<BetweenFormsGroup>(std::move(def)));
    return all;
}

}  // namespace

// With reads {76rik, 1} and {d6, 1}, "d6 s01 r06 c06 <= 76rik s01: r02 c03 + r04 c03" becomes " s2
// r06 c06 <= s1 r02 c03 + s1 r04 c03". The words are taken from left to right, and `scope` and
// `once` carry the key of the section from the words that name it to the cells that use it.
std::string engine_formula(std::string_view formula, const std::vector<GroupRead>& reads) {
    auto fail = [&](const std::string& what) -> void {
        throw std::invalid_argument(what + " in \"" + std::string(formula) + "\"");
    };
    const std::vector<std::string> words = words_of(formula);
    std::string out;
    int scope = 0;  // the section named with a colon, for the terms up to the next relation
    int once = 0;   // the section named for the next term alone
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "+" || w == "-" || is_relation(w)) {
            if (once) fail("a form and section without a cell");
            // "+" and "-" keep the section named with a colon; a relation ends it, so the right
            // side has to name its own.
            if (is_relation(w)) scope = 0;
            out += ' ';
            out += w;
            continue;
        }
        if (is_row(w)) {
            if (i + 1 >= words.size() || words[i + 1].size() < 2 || words[i + 1][0] != 'c')
                fail("the row \"" + w + "\" has no field");
            const std::string& field = words[++i];
            // A section named for one term goes before the scope and does not end it: in "76rik
            // s01: r02 c03 + d6 s01 r06 c06 + r04 c03" the last cell is again one of 76rik.
            const int key = once ? once : scope;
            if (!key) fail("the cell \"" + w + " " + field + "\" names no form and section");
            once = 0;
            const std::string k = std::to_string(key);
            auto dots = w.find("..");
            if (dots == std::string::npos) {
                out += " s" + k + " " + w + " " + field;
                continue;
            }
            // A row range: the engine's "(first..last, column)".
            std::string_view f = std::string_view(field).substr(1);
            if (!digits_only(f)) fail("the field \"" + field + "\" of a row range is not a number");
            // The engine's range counts columns from the first figure, which is field c03, hence
            // the 2 taken off. Under key 1 "r03..93 c03" becomes " s1:(3..93,1)", while a single
            // cell keeps its field as written.
            const int column = std::stoi(std::string(f)) - 2;
            out += " s" + k + ":(" + std::to_string(std::stoi(w.substr(1, dots - 1))) + ".." +
                   std::to_string(std::stoi(w.substr(dots + 2))) + "," + std::to_string(column) + ")";
            continue;
        }
        // A form and its section: "76rik s01" or "76rik s01:".
        if (once) fail("a form and section without a cell");
        if (i + 1 >= words.size()) fail("the form \"" + w + "\" has no section");
        std::string section = words[++i];
        // The colon alone decides whether the key goes to `scope` or to `once`.
        const bool colon = !section.empty() && section.back() == ':';
        if (colon) section.pop_back();
        if (section.size() < 2 || section[0] != 's' || !digits_only(std::string_view(section).substr(1)))
            fail("\"" + section + "\" after the form \"" + w + "\" is not a section");
        const int n = std::stoi(section.substr(1));
        // Keys start from 1, so 0 can stand for "not found". The form is compared without its
        // padding blanks, the section as a number, so "s1" and "s01" are the same.
        int key = 0;
        for (std::size_t k = 0; k < reads.size() && !key; ++k)
            if (trim(reads[k].form) == w && reads[k].section == n) key = static_cast<int>(k) + 1;
        if (!key) fail("the group does not read " + w + " " + section);
        (colon ? scope : once) = key;
    }
    // A formula may not end on a section that still waits for its cell.
    if (once) fail("a form and section without a cell");
    return out;
}

// Members are built in the order the class declares them, and each needs the ones before it: the
// reads come from def_, the sizes from the reads, and the rules from the definition and the sizes.
// Moving a declaration would make one read a member not yet built.
BetweenFormsGroup::BetweenFormsGroup(GroupDef def)
    : def_(std::move(def)),
      reads_(reads_of(def_)),
      sizes_(read_sizes(reads_, "", who(def_))),
      rules_(engine_table(def_), 0, 0, sizes_) {
    // messages() takes a name for each of the places 1 to 3 by its index.
    if (def_.place_names.size() != 3) throw std::logic_error(who(def_) + ": three place names expected");
}

// The rules are worded once per place, with only the prefix and the number changing: in a group of
// 20 formulas, formula 3 of place 2 gets (2 − 1) × 20 + 3 = 23. The two lambdas turn a key back
// into its read, at position key − 1.
std::vector<CheckMessage> BetweenFormsGroup::messages() const {
    auto name = [&](int key) {
        const FormLevelRead& r = reads_.at(static_cast<std::size_t>(key - 1));
        return Get_razdel_str_Exceptions(r.form, r.section) + " формы " +
               printed_form_name(r.form);
    };
    auto column = [&](int key, int col) {
        const FormLevelRead& r = reads_.at(static_cast<std::size_t>(key - 1));
        return printed_col_number(r.form, Get_razdel_str(r.section), col);
    };
    std::vector<CheckMessage> out;
    const int n = count();
    for (int p = 1; p <= 3; ++p) {
        const std::string prefix =
            "Межформенный контроль (" + def_.place_names[static_cast<std::size_t>(p - 1)] + "): ";
        for (auto& [k, text] : rules_.wordings(prefix, name, column))
            out.push_back({between_forms_code, def_.code, (p - 1) * n + k, text});
    }
    return out;
}

// The groups are built at the first call and kept until the program ends, so references to them
// stay valid. If building throws, the next call tries again.
const std::vector<std::unique_ptr<BetweenFormsGroup>>& between_forms_groups() {
    static const std::vector<std::unique_ptr<BetweenFormsGroup>> all = gather_groups();
    return all;
}

std::vector<CheckMessage> between_forms_messages() {
    std::vector<CheckMessage> out;
    for (const auto& g : between_forms_groups())
        for (CheckMessage& m : g->messages()) out.push_back(std::move(m));
    return out;
}

}  // namespace tesk
