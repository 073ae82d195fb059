// The forms of the system, gathered from the form folders.
#include "forms/catalog.h"

#include <algorithm>
#include <iterator>

#include "forms/forms_list.h"
#include "util/text.h"

namespace tesk {

namespace {

std::vector<FormInfo> gather_forms() {
    std::vector<FormInfo> all;
    for (auto folder : {rik76_forms,  rik83_forms, rik103_forms, do1sv_forms, sv1_forms,   d3_forms,
                        d4_forms,     d6_forms,    d7_forms,     d8_forms,    d9_forms,    d11_forms,
                        d12_forms,    d13_forms,   pt1_forms,    pt2_forms,   pt3_forms,   pt5_forms,
                        pt11_forms,   pt20_forms,  road_forms,   nd1_forms,   osh2s_forms, kdn1_forms,
                        osh1_forms,   osh5_forms,  osh9_forms,   do1pr_forms, od1pr_forms, rik83p_forms,
                        info1_forms,  osh2_forms,  d3p_forms}) {
        auto rows = folder();
        std::move(rows.begin(), rows.end(), std::back_inserter(all));
    }
    std::sort(all.begin(), all.end(), [](const FormInfo& a, const FormInfo& b) {
        if (a.num_of_bar != b.num_of_bar) return a.num_of_bar < b.num_of_bar;
        return a.code_of_form < b.code_of_form;
    });
    return all;
}

}  // namespace

const std::vector<FormInfo>& form_catalog() {
    static const std::vector<FormInfo> forms = gather_forms();
    return forms;
}

const FormInfo* find_form(std::string_view code_of_form) {
    const std::string code = form_code(code_of_form);
    for (const FormInfo& form : form_catalog())
        if (form.code_of_form == code) return &form;
    return nullptr;
}

std::vector<CheckMessage> catalog_messages() {
    // Filled from the forms' check rules once those are written.
    return {};
}

}  // namespace tesk
