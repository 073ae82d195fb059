/*
 * Gathers one form's directory data into a single object that then answers without the database.
 * The entry is read first because it settles the normalised form code, and the section sizes and
 * named rows are looked up by that code and merged under their section code.
 */
#include "report/form_directory.h"

namespace tesk {

FormDirectory FormDirectory::read_entry(const Database& db, std::string_view form) {
    FormDirectory d;
    d.form = directory_form_code(form);
    // Only the base part is assigned, so the code set above stays; without an entry the base keeps
    // its defaults.
    if (auto entry = read_nameform_entry(db, d.form)) static_cast<NameformEntry&>(d) = std::move(*entry);
    return d;
}

FormDirectory FormDirectory::read(const Database& db, std::string_view form) {
    ReadTransaction reading(db);
    FormDirectory d = read_entry(db, form);
    for (auto& [raz, size] : read_razdel_entries(db, d.form)) d.sections[raz].size = size;
    // Indexing creates a section that has rows but no size entry, so its counts stay 0.
    for (auto& [raz, rows] : read_named_rows(db, d.form)) d.sections[raz].rows = std::move(rows);
    return d;
}

int FormDirectory::count_of_str(std::string_view raz) const {
    auto it = sections.find(raz);
    return it == sections.end() ? 0 : it->second.size.count_of_str;
}

int FormDirectory::count_of_col(std::string_view raz) const {
    auto it = sections.find(raz);
    return it == sections.end() ? 0 : it->second.size.count_of_col;
}

const std::vector<FormDirectory::NamedRow>& FormDirectory::named_rows(std::string_view raz) const {
    // Static, so the reference returned for an absent section stays valid after the call.
    static const std::vector<NamedRow> none;
    auto it = sections.find(raz);
    return it == sections.end() ? none : it->second.rows;
}

}  // namespace tesk
