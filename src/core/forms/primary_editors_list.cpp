/*
 * Builds the list of primary-form editors on first use and finds an editor in it by form code or
 * by name. The lookup goes through the list's accessor, so whichever function is called first
 * triggers the building.
 */
#include "forms/primary_editors_list.h"

#include <stdexcept>

#include "util/text.h"

namespace tesk {

const std::vector<std::unique_ptr<PrimaryEditor>>& primary_editors() {
    static const std::vector<std::unique_ptr<PrimaryEditor>> all = [] {
        std::vector<std::unique_ptr<PrimaryEditor>> v;
        // The prototypes and sample windows after the forms' own editors.
        for (auto folder : {osh1_primary_editor, osh5_primary_editor, osh9_primary_editor, do1pr_primary_editor,
                            od1pr_primary_editor, rik83p_primary_editor, osh2_primary_editor, info1_primary_editor,
                            nd1_primary_editor, osh1_statform_editor, osh5_performs_editor, do1sv_statform_editor,
                            do1sv_sv_st_form_editor})
            v.push_back(std::make_unique<PrimaryEditor>(folder()));
        // Compares each name with the earlier ones; a duplicate throws out of the static's
        // initializer, so the list stays unbuilt and the next call tries again.
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (v[i]->name() == v[j]->name()) throw std::logic_error(v[i]->name() + ": registered twice");
        return v;
    }();
    return all;
}

// The first match in list order wins.
const PrimaryEditor* find_primary_editor(std::string_view form_or_name) {
    const std::string code = form_code(form_or_name);
    for (const auto& e : primary_editors())
        if ((e->form() == code && !e->def().prototype) || e->name() == form_or_name) return e.get();
    return nullptr;
}

}  // namespace tesk
