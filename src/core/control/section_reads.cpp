/*
 * Serves repeated section reads from two maps: rows by form, place and section, and grids built
 * from those rows, keyed by size as well.
 */
#include "control/section_reads.h"

#include <algorithm>

#include "proc/codes.h"

namespace tesk {

// The context is copied, so redirecting it to another form or place never touches the caller's;
// the database is only referenced and must outlive this object.
SectionReads::SectionReads(const Database& db, const Context& ctx) : db_(db), at_(ctx) {}

const SectionRows& SectionReads::rows(const std::string& form, const std::string& place, int section, int ncols) {
    ncols = std::clamp(ncols, 0, allforms_figure_columns);
    auto [it, added] = rows_.try_emplace({form, place, section});
    if (added || it->second.cols < ncols) {
        // Read again when a reader needs more columns than the first one did.
        at_.current_form = form;
        at_.current_type_of_place = place;
        // Overwrites the entry in place, so a reference returned earlier now shows the wider rows.
        it->second = load_section_rows(db_, at_, Get_razdel_str(section), ncols);
    }
    return it->second;
}

const Grid* SectionReads::grid(const std::string& form, const std::string& place, int section, int nrows,
                               int ncols) {
    auto [it, added] = grids_.try_emplace({{form, place, section}, nrows, ncols});
    if (added) {
        const SectionRows& stored = rows(form, place, section, ncols);
        // A section without rows keeps its null entry, so later calls return nullptr without
        // asking again.
        if (!stored.empty()) it->second = std::make_unique<Grid>(grid_of(stored, nrows, ncols));
    }
    return it->second.get();
}

}  // namespace tesk
