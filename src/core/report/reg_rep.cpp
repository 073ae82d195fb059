#include "report/reg_rep.h"

#include <algorithm>
#include <span>

#include "db/older_tables.h"
#include "report/reg_rep_maps.h"
#include "util/text.h"

namespace tesk {

namespace {

// The dispatch table: form prefix, place ("" any), one region, all regions.
struct Dispatch {
    const char* prefix;
    const char* place;
    const char* one;
    const char* all;
};
const std::vector<Dispatch>& dispatch() {
    static const std::vector<Dispatch> d{
        {"83rik", "1", "rik_83_1", "rik_83_1_sum"}, {"83rik", "2", "rik_83_2", "rik_83_2_sum"},
        {"83rik", "3", "rik_83_3", "rik_83_3_sum"}, {"83rik", "4", "rik_83_4", "rik_83_4_sum"},
        {"d13", "", "d13", "d13_sum"},              {"pt1sv", "", "pt1sv", "pt1sv_sum"},
        {"pt5sv", "", "pt5sv", "pt5sv_sum"},
    };
    return d;
}

// A printout: the per-form table, what it reads (the table, or the table's
// all-regions view), the place (one region, where the table has one) and its map.
struct Method {
    const char* name;
    const char* table;
    const char* source;
    const char* place;  // "" without a place field
    const ChooserPrintout& (*map)();
    bool all_regions() const { return std::string_view(table) != source; }
};
const std::vector<Method>& methods() {
    static const std::vector<Method> m{
        {"rik_83_1", "83rik", "83rik", "1", rik83_map},   {"rik_83_2", "83rik", "83rik", "2", rik83_map},
        {"rik_83_3", "83rik", "83rik", "3", rik83_map},   {"rik_83_1_sum", "83rik", "rik83_view_1", "", rik83_map},
        {"d13", "d13", "d13", "", d13_map},               {"d13_sum", "d13", "d13_veiw", "", d13_map},
        {"pt1sv", "pt1sv", "pt1sv", "", pt1sv_map},       {"pt1sv_sum", "pt1sv", "pt1sv_view", "", pt1sv_map},
        {"pt5sv", "pt5sv", "pt5sv", "", pt5sv_map},       {"pt5sv_sum", "pt5sv", "pt5sv_view", "", pt5sv_map},
    };
    return m;
}

constexpr const char* not_available_text =
    "Такой отчет не предусмотрен: форма 83-РИК печатается по одному региону для мест 1, 2 и 3 "
    "и по всем регионам для места 1.";

int code_number(const std::string& code) { return all_digits(code) ? std::stoi(code) : 0; }

// The rows of the method's source: section, row and the figures from field 01 on; of a
// table, the region's rows (of the place) in stored order, the first of equal keys kept.
LoadedSections load_source(const Database& db, const Method& m, const std::string& region) {
    const int figures = static_cast<int>(older_table(m.table)->figures.size());
    const bool all = m.all_regions();
    const std::string stem = all ? "sum_col_" : "col_";
    std::string sql = "SELECT num_of_raz, num_of_row";
    for (int n = 1; n <= figures; ++n) sql += ", " + numbered_field(n, stem);
    sql += " FROM " + sql_name(m.source);
    if (!all) sql += std::string(" WHERE num_of_region = ?1") + (*m.place ? " AND place = ?2" : "") + " ORDER BY rowid";
    Statement st = db.prepare(sql);
    if (!all) {
        st.bind(1, region);
        if (*m.place) st.bind(2, m.place);
    }
    LoadedSections sections;
    while (st.step()) {
        const int n = code_number(st.text(0)), r = code_number(st.text(1));
        if (n == 0 || r == 0 || sections[n].rows.count(r)) continue;
        for (int c = 1; c <= figures; ++c) sections[n].put(r, c, st.figure(c + 1));
    }
    return sections;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> reg_rep_regions(const Database& db) {
    std::vector<std::pair<std::string, std::string>> out;
    Statement st = db.prepare("SELECT num_of_region, name_of_region FROM region ORDER BY rowid");
    while (st.step()) out.emplace_back(st.text(0), st.text(1));
    return out;
}

namespace {

// The dispatch table's lines of the first prefix that the form code (its
// blanks trimmed) begins with; none when no prefix fits.
std::span<const Dispatch> dispatch_of(std::string_view current_form) {
    const std::string form = trim(current_form);
    const auto& d = dispatch();
    auto first = std::find_if(d.begin(), d.end(), [&](const Dispatch& e) { return starts_with(form, e.prefix); });
    auto last = first;
    while (last != d.end() && std::string_view(last->prefix) == first->prefix) ++last;
    return {first, last};
}

}  // namespace

std::string reg_rep_method(std::string_view current_form, std::string_view place, bool all_regions) {
    for (const Dispatch& e : dispatch_of(current_form))
        if (!*e.place || place == e.place) return all_regions ? e.all : e.one;
    return {};
}

std::vector<std::string> reg_rep_places(std::string_view current_form) {
    std::vector<std::string> places;
    for (const Dispatch& e : dispatch_of(current_form)) places.emplace_back(e.place);
    return places;
}

RegRepPrint plan_reg_rep(const Database& db, const std::string& method, const std::string& region) {
    const auto& m = methods();
    auto it = std::find_if(m.begin(), m.end(), [&](const Method& e) { return method == e.name; });
    if (it == m.end()) return {{}, not_available_text};
    return {plan_printout(it->map(), load_source(db, *it, region), !it->all_regions()), {}};
}

}  // namespace tesk
