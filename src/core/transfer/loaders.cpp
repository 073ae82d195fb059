/*
 * Rebuilds the summary documents of one district from the primary documents of its institutions.
 * convert_district picks the loader's definition, keeps the listed institutions that have rows of
 * the primary form, and opens a run with one document per target form. For each institution in
 * code order it reads the rows sorted by section and row, and convert_unit hands them in parts to
 * the posting programs, which collect their figures in the shared run. The run is written once
 * after the last institution, inside the same transaction as the reads.
 */
#include "transfer/loaders.h"

#include <algorithm>
#include <map>
#include <set>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "transfer/programs.h"
#include "util/text.h"

namespace tesk::transfer {

namespace {

using Field = std::string Unit::*;

// A register and the attributes the transfers read from it.
struct Register {
    // Joined into the SQL text as it stands, like the column names in fields, because a table or
    // column name cannot be a bound parameter. Both come from the constant tables below.
    const char* table;
    std::vector<std::pair<const char*, Field>> fields;
};

// The order of the fields is the order of the selected columns, so a new attribute needs just its
// pair here. An attribute that a register does not list keeps the default it has in Unit.
const Register& unit_osh1() {
    static const Register r{"unit_osh1",
                            {{"pr_lang", &Unit::pr_lang},     {"pr_lang_2", &Unit::pr_lang_2}, {"pr_lang_3", &Unit::pr_lang_3},
                             {"pr_lang_4", &Unit::pr_lang_4}, {"pr_lang_5", &Unit::pr_lang_5}, {"pr_lang_6", &Unit::pr_lang_6},
                             {"pr_lang_7", &Unit::pr_lang_7}, {"pr_lang_8", &Unit::pr_lang_8}, {"pr_school", &Unit::pr_school},
                             {"pr_high", &Unit::pr_high},     {"pr_elem", &Unit::pr_elem},     {"pr_host", &Unit::pr_host},
                             {"pr_san", &Unit::pr_san},       {"pr_kor", &Unit::pr_kor},       {"pr_forest", &Unit::pr_forest},
                             {"pr_branch", &Unit::pr_branch}, {"pr_orphan", &Unit::pr_orphan}, {"pr_owner", &Unit::pr_owner}}};
    return r;
}
const Register& unit_osh5() {
    static const Register r{"unit_osh5",
                            {{"pr_lang", &Unit::pr_lang},
                             {"pr_lang_2", &Unit::pr_lang_2},
                             {"pr_sv", &Unit::pr_sv},
                             {"pr_educ", &Unit::pr_educ},
                             {"pr_dn", &Unit::pr_dn},
                             {"pr_session", &Unit::pr_session},
                             {"pr_owner", &Unit::pr_owner}}};
    return r;
}
const Register& unit_do() {
    static const Register r{
        "unit_do",
        {{"pr_od", &Unit::pr_od}, {"pr_cat", &Unit::pr_cat}, {"pr_lic", &Unit::pr_lic}, {"pr_owner", &Unit::pr_owner}}};
    return r;
}
const Register& unit_od() {
    static const Register r{"unit_od", {{"pr_type_dd", &Unit::pr_type_dd}, {"pr_dd", &Unit::pr_dd}, {"pr_owner", &Unit::pr_owner}}};
    return r;
}

// The institutions of a register in the district, not marked deleted, by code.
std::vector<Unit> read_register(const Database& db, const Register& reg, const std::string& region,
                                const std::string& district) {
    // These four columns are common to the four registers and take results 0 to 3, so the
    // register's own fields start at 4.
    std::string sql = "SELECT num_of_unit, name_of_unit, type_of_unit, pr_place";
    for (const auto& f : reg.fields) sql += std::string(", ") + f.first;
    sql += std::string(" FROM ") + reg.table + " WHERE num_of_region = ?1 AND num_of_subreg = ?2 AND deleted = 0";
    Statement& st = db.cached(sql);
    st.bind(1, region).bind(2, district);
    std::vector<Unit> units;
    while (st.step()) {
        Unit u;
        u.num_of_unit = st.text(0);
        u.name_of_unit = st.text(1);
        u.type_of_unit = st.text(2);
        u.pr_place = st.text(3);
        // Field i stands at result i + 4: for unit_osh1, pr_lang (i = 0) is read from 4 and
        // pr_owner (i = 17) from 21. Adding a common column to the SELECT shifts this offset.
        for (std::size_t i = 0; i < reg.fields.size(); ++i) u.*(reg.fields[i].second) = st.text(static_cast<int>(i) + 4);
        units.push_back(std::move(u));
    }
    // The cached statement is used again for the next district with the same SQL text, so it is
    // released as soon as its rows are copied.
    st.reset();
    return units;
}

// An institution of unit_osh5 in the ОШ-2 and "Данные" conversions: type
// "99", its place and owner (and pr_sv), "00" in the ОШ-1 attributes.
Unit as_osh5_member(const Unit& u) {
    Unit m;
    m.num_of_unit = u.num_of_unit;
    m.name_of_unit = u.name_of_unit;
    m.type_of_unit = "99";
    m.pr_place = u.pr_place;
    m.pr_owner = u.pr_owner;
    m.pr_sv = u.pr_sv;
    return m;
}

struct LoaderDef {
    const char* form;  // the primary form, six characters
    LoaderTargets targets;
};

// The definitions are static, so the references given out here and by loader_targets stay valid
// for the whole run of the program. Form codes are padded with spaces to six characters and are
// compared and bound in that form.
const LoaderDef& def_of(Loader l) {
    static const LoaderDef osh1{"osh1  ",
                                {{"76rik ", "76rii ", "d4    ", "d6    ", "d7    ", "d7s   ", "d8    ", "d9    ", "d12   ",
                                  // The branch forms take the branches' postings: they are rebuilt with the others.
                                  "76rikf", "d4i   "},
                                 true}};
    static const LoaderDef osh2{"osh2  ", {{"osh2s "}, true}};
    static const LoaderDef osh5{"osh5  ", {{"sv_1  "}, true}};
    static const LoaderDef osh9{"osh9  ", {{"d11   "}, false}};
    static const LoaderDef od1pr{"od1pr ", {{"d13   "}, false}};
    static const LoaderDef do1pr{"do1pr ", {{"1dosv "}, true}};
    static const LoaderDef rik83p{"83rikp", {{"83rik "}, true}};
    static const LoaderDef d3p{"d3p   ", {{"d3    "}, false}};
    switch (l) {
        case Loader::Osh1: return osh1;
        case Loader::Osh2: return osh2;
        case Loader::Osh5: return osh5;
        case Loader::Osh9: return osh9;
        case Loader::Od1pr: return od1pr;
        case Loader::Do1pr: return do1pr;
        case Loader::Rik83p: return rik83p;
        case Loader::D3p: return d3p;
    }
    // Reached only by a value outside the enumeration, since the switch returns for each
    // enumerator.
    return osh1;
}

// The institutions a loader lists, by code.
std::vector<Unit> institutions(const Database& db, Loader l, const std::string& region, const std::string& district,
                               const std::string& owner) {
    std::vector<Unit> units;
    // Appends the units of one register that pass keep. The test sees the unit as the register
    // holds it, before as_osh5_member replaces its type by "99"; a test on type "03" would have no
    // effect after that.
    auto take = [&](const Register& reg, auto&& keep, bool osh5_member) {
        for (Unit& u : read_register(db, reg, region, district))
            if (keep(u)) units.push_back(osh5_member ? as_osh5_member(u) : std::move(u));
    };
    // The loaders that filter by owner are the ones whose targets have by_owner set; the others
    // take institutions of any owner and post at place "1". The two choices must change together,
    // or a document would mix owners.
    auto of_owner = [&](const Unit& u) { return u.pr_owner == owner; };
    auto any = [](const Unit&) { return true; };
    switch (l) {
        case Loader::Osh1:
        case Loader::Rik83p: take(unit_osh1(), of_owner, false); break;
        case Loader::Osh5: take(unit_osh5(), of_owner, false); break;
        case Loader::Do1pr: take(unit_do(), of_owner, false); break;
        case Loader::Od1pr: take(unit_od(), any, false); break;
        case Loader::Osh9: take(unit_osh1(), any, false); break;
        case Loader::Osh2:
            // Two registers feed one list here: branches with pr_branch "02" are left out of the
            // first, and type "03" out of the second.
            take(unit_osh1(), [&](const Unit& u) { return of_owner(u) && u.pr_branch != "02"; }, false);
            take(unit_osh5(), [&](const Unit& u) { return of_owner(u) && u.type_of_unit != "03"; }, true);
            break;
        case Loader::D3p:
            take(unit_osh1(), any, false);
            take(unit_osh5(), [](const Unit& u) { return u.type_of_unit != "03"; }, true);
            break;
    }
    // The register queries have no ORDER BY, so the order by code is made here. With equal codes
    // in both registers, the unit_osh1 entry stays first.
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit& a, const Unit& b) { return a.num_of_unit < b.num_of_unit; });
    return units;
}

// The codes of the district's institutions that hold rows of the form for the year.
std::set<std::string> with_document(const Database& db, const std::string& year, const std::string& region,
                                    const std::string& district, const char* form) {
    Statement& st = db.cached(
        "SELECT DISTINCT num_of_unit FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 "
        "AND code_of_form = ?4");
    st.bind(1, year).bind(2, region).bind(3, district).bind(4, form);
    std::set<std::string> codes;
    while (st.step()) codes.insert(st.text(0));
    st.reset();
    return codes;
}

// The query of an institution's rows, reading the first `cols` figure columns.
const std::string& rows_sql(int cols) {
    // One query text is kept per column count. References into a std::map survive later
    // insertions, so a returned text stays valid when another width is added.
    static std::map<int, std::string> sql;
    auto it = sql.find(cols);
    if (it != sql.end()) return it->second;
    std::string s = "SELECT razdel, num_of_row";
    for (int j = 1; j <= cols; ++j) s += ", " + Get_name_of_col(j);
    s += " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND num_of_unit = ?4 "
         "AND code_of_form = ?5";
    return sql.emplace(cols, std::move(s)).first->second;
}

// The widest section of a form (the figure columns its rows can hold).
int widest_section(const Directories& dirs, std::string_view form) {
    int cols = 0;
    auto it = dirs.sections.find(form);
    if (it != dirs.sections.end())
        for (const auto& s : it->second) cols = std::max(cols, s.cols);
    // A form without sections in the directories still gets one figure column, which keeps the
    // query and the read loop valid. With sections of 8 and 14 columns the result is 14, as long
    // as performs_figure_columns allows it.
    return std::clamp(cols, 1, performs_figure_columns);
}

// The institution's rows of its document of the year, by section and row (cRecordSet without the register fields).
std::vector<SourceRow> read_rows(const Database& db, const Directories& dirs, const std::string& year,
                                 const std::string& region, const std::string& district, const std::string& unit,
                                 const char* form) {
    // The same count builds the query and bounds the loop that reads it. Results 0 and 1 are
    // section and row, so figure column 1 is result 2 and goes to col[0].
    const int cols = widest_section(dirs, form);
    Statement& st = db.cached(rows_sql(cols));
    st.bind(1, year).bind(2, region).bind(3, district).bind(4, unit).bind(5, form);
    std::vector<SourceRow> rows;
    rows.reserve(static_cast<std::size_t>(dirs.rows_of_form(form)));
    while (st.step()) {
        SourceRow r;
        r.section = Get_razdel_dig(st.text_view(0));
        r.row = Get_row_dig(st.text_view(1));
        for (int j = 0; j < cols; ++j) r.col[static_cast<std::size_t>(j)] = st.figure(j + 2);
        rows.push_back(r);
    }
    st.reset();
    // Two-digit sections and four-digit rows sort as their numbers.
    auto before = [](const SourceRow& a, const SourceRow& b) {
        return a.section != b.section ? a.section < b.section : a.row < b.row;
    };
    // The query sets no order, but the split of ОШ-1 by section relies on equal sections standing
    // together. Sorting is skipped when the rows already arrive in order.
    if (!std::is_sorted(rows.begin(), rows.end(), before)) std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// An empty part makes no call at all. This matters because programs such as trans_od1pr_d13 count
// the institution before they look at a row: one with premises rows only is not counted there.
void call(Program p, DistrictRun& run, const Unit& u, std::span<const SourceRow> rows, const char* form,
          const std::string& place) {
    if (rows.empty() || !p) return;
    Call c{run, u, rows, form, place};
    p(c);
}

// One institution: its rows split as the loader's queries split them, each part to its program.
void convert_unit(Loader l, DistrictRun& run, const Unit& u, std::vector<SourceRow>& rows, const char* form,
                  const std::string& place) {
    // Moves the premises rows to the end, keeps the order within both parts and returns the number
    // of other rows. With premises section 6, rows of sections 1, 3, 6, 8 become 1, 3, 8, 6 and
    // the result is 3, so first(3) and subspan(3) are the two parts.
    auto premises_last = [&](int premises) {
        auto mid = std::stable_partition(rows.begin(), rows.end(), [&](const SourceRow& r) { return r.section != premises; });
        return static_cast<std::size_t>(mid - rows.begin());
    };
    // A view of the vector's own storage. The partition permutes rows in place, so the view shows
    // the new order; adding or removing rows would invalidate it.
    std::span<const SourceRow> all(rows);
    switch (l) {
        case Loader::Osh1: {
            // One call per section that has rows, in ascending order of section.
            const int sections = run.dirs().count_of_razdel(form);
            // Rows of sections 1, 1, 4 give the ranges [0, 2) and [2, 3). Each section must go out
            // in a single call, since trans_osh1_svod_01 adds its institution counts once per
            // call.
            for (std::size_t from = 0; from < rows.size();) {
                std::size_t to = from;
                while (to < rows.size() && rows[to].section == rows[from].section) ++to;
                const int s = rows[from].section;
                // Sections outside 1 to the form's count are passed over, and call does nothing
                // for a section whose program is null.
                if (s >= 1 && s <= sections) call(osh1_section_program(s), run, u, all.subspan(from, to - from), form, place);
                from = to;
            }
            break;
        }
        case Loader::Osh5: {
            std::size_t n = premises_last(7);
            call(&trans_osh5_sv_1, run, u, all.first(n), form, place);
            // For type "03" the premises rows are split off but not posted.
            if (u.type_of_unit != "03") call(&trans_osh1_svod_13, run, u, all.subspan(n), form, place);
            break;
        }
        case Loader::Do1pr: {
            std::size_t n = premises_last(7);
            call(&trans_do1pr_do1sv, run, u, all.first(n), form, place);
            call(&trans_osh1_svod_13, run, u, all.subspan(n), form, place);
            break;
        }
        case Loader::Od1pr: {
            // The order of the two calls matters: trans_od1pr_d13 leaves the figure of section 2,
            // row 10 in the counters, where the premises program picks it up.
            std::size_t n = premises_last(6);
            call(&trans_od1pr_d13, run, u, all.first(n), form, place);
            call(&trans_osh1_svod_13, run, u, all.subspan(n), form, place);
            break;
        }
        case Loader::Osh9: call(&trans_osh9_d11, run, u, all, form, place); break;
        case Loader::Rik83p: call(&trans_83rikp_83rik, run, u, all, form, place); break;
        case Loader::Osh2: call(&trans_osh2_osh2sv, run, u, all, form, place); break;
        case Loader::D3p: call(&trans_d3p_d3, run, u, all, form, place); break;
    }
}

}  // namespace

const LoaderTargets& loader_targets(Loader loader) { return def_of(loader).targets; }

DistrictOutcome convert_district(const Database& db, const Directories& dirs, Loader loader, const std::string& year,
                                 const std::string& region, const std::string& district,
                                 const std::string& owner_digit, const ProgressFn& progress) {
    const LoaderDef& def = def_of(loader);
    // The owner digit serves twice: "2" is the place of the target documents here and, as "02",
    // the pr_owner value that selects institutions below.
    const std::string place = def.targets.by_owner ? owner_digit : "1";
    DistrictOutcome out;
    try {
        WriteTransaction tx(db);
        // Read once for the district, so that institutions without the document are dropped before
        // any of their rows are queried.
        std::set<std::string> documented = with_document(db, year, region, district, def.form);
        std::vector<Unit> units;
        for (Unit& u : institutions(db, loader, region, district, "0" + owner_digit))
            if (documented.count(u.num_of_unit)) units.push_back(std::move(u));
        // Returns before the commit and with rebuilt still false, so the existing targets are not
        // replaced by empty ones.
        if (units.empty()) return out;

        DistrictRun run(dirs, year, region, district);
        for (const char* f : def.targets.forms) run.add_document(f, place);
        const std::string district_name = Get_name_subreg(db, district);
        const int n = static_cast<int>(units.size());
        for (int k = 0; k < n; ++k) {
            const Unit& u = units[static_cast<std::size_t>(k)];
            // Asked before the institution is read, with k as the number already done: for three
            // institutions the calls show 0, 1 and 2, never 3. An empty function means no reports
            // and no way to cancel.
            if (progress && !progress({district, district_name, k, n, trim(u.name_of_unit)})) {
                out.cancelled = true;
                return out;
            }
            std::vector<SourceRow> rows = read_rows(db, dirs, year, region, district, u.num_of_unit, def.form);
            run.begin_unit(u);
            convert_unit(loader, run, u, rows, def.form, place);
        }
        // Comes after the loop because several institutions add to the same cells; only the
        // finished sums are written.
        write_documents(db, run);
        tx.commit();
        // Set after the commit, so a commit that fails is not reported as a rebuild.
        out.rebuilt = true;
        out.institutions = n;
        out.not_posted = run.not_posted();
    } catch (const DbError& e) {
        // Clears whatever was filled in before the error, leaving only the failure and its text.
        // Exceptions other than DbError pass on to the caller.
        out = {};
        out.result = Result::failure(e.what());
    }
    return out;
}

// Districts marked deleted are left out, and a region without districts gives an empty list. The
// name is trimmed, while the code is kept as stored because it is bound unchanged in the queries
// above.
std::vector<Subreg> Create_list_of_subreg(const Database& db, const std::string& region) {
    auto st = db.prepare(
        "SELECT num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = ?1 AND deleted = 0 ORDER BY num_of_subreg");
    st.bind(1, region);
    std::vector<Subreg> list;
    while (st.step()) list.push_back({st.text(0), trim(st.text_view(1))});
    return list;
}

}  // namespace tesk::transfer
