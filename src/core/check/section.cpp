/*
 * Builds the list of section editors from the form folders' definitions on first use and finds an
 * editor by name. editor_name turns a form code and a section code into such a name, and
 * find_section_editor looks it up. plain_section_editor makes an editor outside the list, which
 * belongs to the caller.
 */
#include "check/section.h"

#include <stdexcept>
#include <unordered_map>

#include "forms/editors_list.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

// Members are initialised in the order the class declares them, so def_ must stay first there:
// rules_ and mask_ read it, and def has been moved from by then.
SectionEditorDef::SectionEditorDef(SectionDef def)
    : def_(std::move(def)), rules_(def_.table, def_.rows, def_.cols), mask_(def_.rows, def_.cols) {
    for (const CellSpan& s : def_.hidden)
        for (int r = s.r1; r <= s.r2; ++r)
            for (int c = s.c1; c <= s.c2; ++c) mask_.hide(r, c);
}

const std::vector<std::unique_ptr<SectionEditorDef>>& section_editors() {
    static const std::vector<std::unique_ptr<SectionEditorDef>> all = [] {
        std::vector<std::unique_ptr<SectionEditorDef>> v;
        for (auto& def : all_section_defs()) {
            // A row code is built from at most two digits and the figures are col_03 … col_40.
            if (def.rows < 1 || def.rows > 99 || def.cols < 1 || def.cols > 38)
                throw std::logic_error(def.name + ": a section editor has 1–99 rows and 1–38 columns, not " +
                                       std::to_string(def.rows) + " × " + std::to_string(def.cols));
            // Each editor has its own allocation, so the pointers handed out by
            // find_section_editor don't depend on where the vector keeps its elements.
            v.push_back(std::make_unique<SectionEditorDef>(std::move(def)));
        }
        return v;
    }();
    return all;
}

const SectionEditorDef* find_section_editor(std::string_view name) {
    // By name, the first registered of a name winning.
    static const std::unordered_map<std::string_view, const SectionEditorDef*> by_name = [] {
        // The keys are views of the names inside the editors, so the map relies on the list
        // outliving it and on the names never changing.
        std::unordered_map<std::string_view, const SectionEditorDef*> m;
        for (const auto& e : section_editors()) m.emplace(e->def().name, e.get());
        return m;
    }();
    auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : it->second;
}

std::unique_ptr<SectionEditorDef> plain_section_editor(std::string name, const std::string& form,
                                                       const std::string& section, int rows, int cols) {
    SectionDef d;
    d.name = std::move(name);
    d.forms = {form};
    d.sections = {section};
    d.rows = rows;
    d.cols = cols;
    return std::make_unique<SectionEditorDef>(std::move(d));
}

// The first matching rule wins, so the exceptions stand before the general form code + section
// code at the end.
std::string editor_name(std::string_view form, std::string_view s) {
    auto is = [&](std::string_view prefix) { return starts_with(form, prefix); };
    auto in = [&](std::initializer_list<std::string_view> codes) {
        for (auto c : codes)
            if (s == c) return true;
        return false;
    };
    // Compares as text, which agrees with the order of the numbers while section codes have two
    // digits.
    auto between = [&](std::string_view a, std::string_view b) { return s >= a && s <= b; };
    if (is("d9") && s == "07") return "d906";
    if (is("d4") && s == "02") return "d401";
    if (is("d4") && s == "04") return "d403";
    if (is("d8") && between("03", "05")) return "d802";
    if ((is("76rik") || is("76rii")) && s == "16") return "76rik15";
    // A section in none of these lines falls through to the general rule: "05" gives "83rik05".
    if (is("83rik")) {
        if (s == "12") return "83rik01";
        if (s == "13") return "83rik02";
        if (s == "14") return "83rik03";
        if (s == "16") return "83rik05";
        if (s == "18") return "83rik07";
        if (s == "20") return "83rik09";
        if (s == "24") return "83rik23";
        if (in({"04", "15"})) return "83rik02";
        if (in({"06", "08", "17", "19"})) return "83rik05";
        if (in({"10", "11", "21", "22"})) return "83rik09";
    }
    if (is("d3") && s > "02") return "76rik15";
    if (is("d13") && between("10", "12")) return "d1309";
    if (is("1dosv") && between("09", "15")) return "1dosv08";
    if (is("osh2s") && s == "04") return "osh2s03";
    if (is("osh2s") && between("09", "20")) return "osh2s08";
    // Must come after the rule for section 16 and before the one that cuts a final "i": section
    // "05" gives "76rik05" here, but would give "76ri05" there.
    if (is("76rii")) return "76rik" + std::string(s);
    // Blanks that pad a short form code would otherwise end up inside the name: "d4    " with "05"
    // gives "d405".
    std::string code = rtrim(form);
    if (!code.empty() && code.back() == 'i') return code.substr(0, code.size() - 1) + std::string(s);
    if (is("d7s")) return "d7" + std::string(s);
    if (is("nd2") && s == "01") return "nd101";
    return code + std::string(s);
}

}  // namespace tesk
