// The forms of the system, gathered from the form folders.
#include "forms/catalog.h"

#include <algorithm>
#include <iterator>

#include "check/section.h"
#include "control/between_forms.h"
#include "control/form_level.h"
#include "editor/primary_def.h"
#include "forms/editors_list.h"
#include "forms/forms_list.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// Calls every folder function in turn, joins their rows and sorts the result. form_catalog runs it
// once and keeps the list.
std::vector<FormInfo> gather_forms() {
    std::vector<FormInfo> all;
    // The loop variable is deduced from a braced list, so all these functions must have the same
    // signature. A form whose function is not named here is missing from form_catalog and is not
    // found by find_form.
    for (auto folder : {rik76_forms,  rik83_forms, rik103_forms, do1sv_forms, sv1_forms,   d3_forms,
                        d4_forms,     d6_forms,    d7_forms,     d8_forms,    d9_forms,    d11_forms,
                        d12_forms,    d13_forms,   pt1_forms,    pt2_forms,   pt3_forms,   pt5_forms,
                        pt11_forms,   pt20_forms,  road_forms,   nd1_forms,   osh2s_forms, kdn1_forms,
                        osh1_forms,   osh5_forms,  osh9_forms,   do1pr_forms, od1pr_forms, rik83p_forms,
                        info1_forms,  osh2_forms,  d3p_forms}) {
        auto rows = folder();
        std::move(rows.begin(), rows.end(), std::back_inserter(all));
    }
    // The bar number decides first and the form code breaks ties, so the order of the folder list
    // does not matter: (16, b), (3, z), (16, a) become (3, z), (16, a), (16, b). std::sort is not
    // stable, so two rows equal in both keys would have no fixed order.
    std::sort(all.begin(), all.end(), [](const FormInfo& a, const FormInfo& b) {
        if (a.num_of_bar != b.num_of_bar) return a.num_of_bar < b.num_of_bar;
        return a.code_of_form < b.code_of_form;
    });
    return all;
}

}  // namespace

const std::vector<FormInfo>& form_catalog() {
    // The static is filled on the first call and lives until the program ends, so references to
    // the list and pointers into it stay valid.
    static const std::vector<FormInfo> forms = gather_forms();
    return forms;
}

// Scans the catalog from the front and returns the first match. The pointer leads into the shared
// list, so the caller must not delete it.
const FormInfo* find_form(std::string_view code_of_form) {
    const std::string code = form_code(code_of_form);
    for (const FormInfo& form : form_catalog())
        if (form.code_of_form == code) return &form;
    return nullptr;
}

// Unlike form_catalog, this builds a new list at each call and keeps the order of the functions
// below, with no sorting.
std::vector<SectionDef> all_section_defs() {
    std::vector<SectionDef> all;
    for (auto folder : {
             rik76_editors,
             rik76_editors_3_10,
             rik83_editor_1_1,
             rik83_editors_1_2_to_2_11,
             d6_editors,
             d13_editors_1_7,
             d13_editors_8,
             rik103_editors_1_2,
             rik103_editors_3_6,
             d4_editors,
             d8_editors,
             pt1_editors_1_2_6,
             pt1_editors_3_8,
             pt2_editors,
             pt3_editors,
             sv1_editors,
         }) {
        auto defs = folder();
        std::move(defs.begin(), defs.end(), std::back_inserter(all));
    }
    return all;
}

std::vector<CheckMessage> catalog_messages() {
    // One message per numbered formula of every editor, for every form and
    // section it serves, and of every form-level member, worded from the formula.
    std::vector<CheckMessage> out;
    // The section label and column numbers depend on form and section, so the wordings are made
    // anew for each pair. One table with formulas 1 to 212 serving sections 09 to 12 of one form
    // gives 4 × 212 = 848 messages.
    for (const auto& e : section_editors()) {
        for (const std::string& form : e->def().forms) {
            for (const std::string& raz : e->def().sections) {
                std::string label = printed_section(form, Get_razdel_dig(raz));
                auto column = [&](int, int col) { return printed_col_number(form, raz, col); };
                for (auto& [n, text] : e->rules().wordings(label, column)) out.push_back({form, raz, n, text});
            }
        }
    }
    // The formulas of every primary-form editor, its cross-section group under section "00".
    for (const auto& e : primary_editors())
        for (auto& [raz, wordings] : e->wordings())
            for (auto& [n, text] : wordings) out.push_back({e->form(), raz, n, std::move(text)});
    // The form-level formulas of each form, under section "00".
    for (const auto& m : form_level_members())
        for (const std::string& form : m->def().forms)
            for (CheckMessage& msg : m->messages(form)) out.push_back(std::move(msg));
    // The inter-form groups, under form "000000" and the group code.
    for (CheckMessage& msg : between_forms_messages()) out.push_back(std::move(msg));
    return out;
}

}  // namespace tesk
