/*
 * Reads one form's cells from allforms, joined with the district directory, and turns territory
 * codes into numbers. get_forms builds its SQL from the form, the place and the institution type.
 * territory_number refuses codes that do not fit, and check_territory_codes runs it over gathered
 * rows to name the first district that fails.
 */
#include "exchange/statistics/gather.h"

#include "util/text.h"

namespace tesk {

namespace {

std::string figure_fields(bool summed) {
    std::string s;
    for (int nn = 3; nn <= 40; ++nn) {
        std::string f = std::string("a.col_") + (nn < 10 ? "0" : "") + std::to_string(nn);
        s += summed ? ", SUM(" + f + ")" : ", " + f;
    }
    return s;
}

}  // namespace

Gathered get_forms(const Database& db, const GetFormsArgs& a) {
    const std::string form = form_code(a.form);
    const bool vocational = starts_with(form, "pt");
    // "pt1sv " with type 0 sums every place, with type 2 it takes the rows of the given place as
    // stored; "76rik " sums the places other than "3", so place "1" and place "2" give the same
    // rows.
    enum class Way { AllPlaces, OnePlace, NotThird } way = vocational && a.institution_type == 0 ? Way::AllPlaces
                                                         : vocational || a.place == "3"             ? Way::OnePlace
                                                                                                    : Way::NotThird;
    const bool summed = way != Way::OnePlace;
    std::string sql = "SELECT s.num_of_region, a.num_of_subreg, s.name_of_subreg, s.kobl, s.kawt, a.razdel, a.num_of_row" +
                      figure_fields(summed) +
                      " FROM allforms a JOIN subreg s ON s.num_of_subreg = a.num_of_subreg AND s.deleted = 0"
                      " WHERE a.cur_year = ?1 AND a.num_of_region = ?2 AND a.code_of_form = ?3";
    if (way == Way::OnePlace) sql += " AND a.place = ?4";
    if (way == Way::NotThird) sql += " AND a.place <> '3'";
    if (summed) sql += " GROUP BY a.num_of_subreg, a.razdel, a.num_of_row";
    sql += " ORDER BY s.num_of_region, a.num_of_subreg, a.razdel, a.num_of_row";
    auto st = db.prepare(sql);
    st.bind(1, a.year).bind(2, a.region).bind(3, form);
    // ?4 stands in the SQL only for a single place, so it is bound only then.
    if (way == Way::OnePlace) st.bind(4, a.place);
    Gathered out;
    while (st.step()) {
        GatheredRow r;
        r.num_of_region = st.text(0);
        r.num_of_subreg = st.text(1);
        r.name_of_subreg = st.text(2);
        r.kobl = st.integer(3);
        r.kawt = st.integer(4);
        r.razdel = st.text(5);
        r.num_of_row = st.text(6);
        // Columns 0 to 6 are the codes and the name; the 38 figures follow from 7, col_03 first,
        // as figure_fields listed them.
        for (std::size_t i = 0; i < r.col.size(); ++i) r.col[i] = st.figure(7 + static_cast<int>(i));
        out.push_back(std::move(r));
    }
    return out;
}

TerritoryNumber territory_number(std::int64_t kobl, std::int64_t kawt) {
    if (kobl < 0 || kobl > 99 || kawt < 0 || kawt > 999)
        return {0, Result::failure("код территории не укладывается в свои цифры: kobl " + std::to_string(kobl) +
                                   ", kawt " + std::to_string(kawt))};
    // kobl 7 and kawt 215 give 7215000000. The range check above keeps a kawt of 1000 from running
    // over into kobl.
    return {kobl * 1'000'000'000 + kawt * 1'000'000, {}};
}

Result check_territory_codes(const Gathered& rows) {
    for (const GatheredRow& r : rows)
        if (TerritoryNumber t = territory_number(r.kobl, r.kawt); !t.result)
            return Result::failure("У района " + r.num_of_subreg + " «" + trim(r.name_of_subreg) + "» " +
                                   t.result.message() + ".");
    return {};
}

}  // namespace tesk
