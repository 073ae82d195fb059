/*
 * Looks up what still refers to a district or an institution. Rows of performs, and for a district
 * also of allforms, pass through collect(), which groups them in a map by the form's directory
 * name; sorted() then empties that map into a list, and documents_text() makes one sentence of it.
 * subreg_has_units() answers separately, from the registers alone.
 */
#include "registers/document_guard.h"

#include <algorithm>
#include <map>

#include "db/schema.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

// A form's name as the directory holds it: under its own code, or under the
// code with the place digit ("83rik " of place "2" is listed as "83rik2").
std::string form_name(const Database& db, const std::string& code, const std::string& place) {
    std::string name = name_of_form(db, code);
    if (name.empty() && !place.empty()) name = name_of_form(db, cut_chars(code, 5) + place);
    // A form the directory does not list is still reported, under its bare code.
    return name.empty() ? trim(code) : name;
}

// Collects (form, place, year) of the rows the statement gives.
void collect(const Database& db, Statement& st, std::map<std::string, FormDocuments>& by_name) {
    while (st.step()) {
        std::string code = st.text(0), place = st.text(1), year = st.text(2);
        std::string name = form_name(db, code, place);
        FormDocuments& d = by_name[name];
        // An entry just made by operator[] has an empty name, which marks it as new; when several
        // codes share one name, the first code met stays.
        if (d.name.empty()) {
            d.name = name;
            d.code_of_form = code;
        }
        // DISTINCT covers form, place and year together, so one year can come again for another
        // place or from a second table.
        if (std::find(d.years.begin(), d.years.end(), year) == d.years.end()) d.years.push_back(year);
    }
}

std::vector<FormDocuments> sorted(std::map<std::string, FormDocuments>& by_name) {
    std::vector<FormDocuments> out;
    for (auto& [name, d] : by_name) {
        std::sort(d.years.begin(), d.years.end());
        // Moving leaves the map's entries hollow, so this must be the last use of it.
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

std::vector<FormDocuments> documents_of_unit(const Database& db, std::string_view region,
                                             std::string_view num_of_unit) {
    std::map<std::string, FormDocuments> by_name;
    auto st = db.prepare(
        "SELECT DISTINCT code_of_form, place, cur_year FROM performs WHERE num_of_region = ?1 AND num_of_unit = ?2");
    st.bind(1, region).bind(2, num_of_unit);
    collect(db, st, by_name);
    return sorted(by_name);
}

std::vector<FormDocuments> documents_of_subreg(const Database& db, std::string_view region,
                                               std::string_view subreg) {
    // One map serves both tables, so a form found in allforms and performs becomes a single entry
    // with its years merged.
    std::map<std::string, FormDocuments> by_name;
    for (const char* table : {"allforms", "performs"}) {
        auto st = db.prepare(std::string("SELECT DISTINCT code_of_form, place, cur_year FROM ") + table +
                             " WHERE num_of_region = ?1 AND num_of_subreg = ?2");
        st.bind(1, region).bind(2, subreg);
        collect(db, st, by_name);
    }
    return sorted(by_name);
}

bool subreg_has_units(const Database& db, std::string_view region, std::string_view subreg) {
    for (const std::string& t : register_tables()) {
        auto st = db.prepare("SELECT 1 FROM " + t +
                             " WHERE num_of_region = ?1 AND num_of_subreg = ?2 AND deleted = 0 LIMIT 1");
        st.bind(1, region).bind(2, subreg);
        if (st.step()) return true;
    }
    return false;
}

std::string documents_text(const std::vector<FormDocuments>& documents) {
    std::string s = "Документы:";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        s += i == 0 ? " " : "; ";
        s += documents[i].name + " —";
        for (std::size_t y = 0; y < documents[i].years.size(); ++y) s += (y == 0 ? " " : ", ") + documents[i].years[y];
    }
    return s + ".";
}

}  // namespace tesk
