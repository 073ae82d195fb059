/*
 * Builds status tables by looking up journal rows section by section and turning them into small
 * integer marks. The district and form reports share journal_row, which reads jornform for entry
 * and jorncorr for control, with a JournalKey whose section changes inside the loop. The region
 * report works from in_rep instead, collecting the entered pairs first and then testing them in
 * memory. Year, region, form and number of sections come from the Context, which must be set
 * before the call.
 */
#include "shell/status_reports.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "proc/codes.h"
#include "shell/choosers.h"
#include "util/text.h"

namespace tesk {

namespace {

// The six values that pick out one section's journal row. Callers fill the first five once and
// rewrite raz for each section.
struct JournalKey {
    std::string year, region, subreg, form, place, raz;
};

// The row of a journal for a section, or nothing: (mark field, day field).
std::optional<std::pair<std::int64_t, std::string>> journal_row(const Database& db, const char* table,
                                                                 const JournalKey& k) {
    // The table name also decides which two columns are read. It becomes part of the SQL text
    // because a table name cannot be a bound parameter, so callers pass fixed literals.
    bool entry = std::string_view(table) == "jornform";
    std::string sql = std::string("SELECT ") + (entry ? "priz, date_in" : "correction_ok, data_edit") + " FROM " + table +
                      " WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND code_of_form = ?4 "
                      "AND place = ?5 AND num_of_raz = ?6";
    // The SQL differs only by table, so the many lookups of a report reuse one cached statement
    // per journal.
    auto& st = db.cached(sql);
    st.bind(1, k.year).bind(2, k.region).bind(3, k.subreg).bind(4, k.form).bind(5, k.place).bind(6, k.raz);
    // The values are copied out before the reset, since a column can no longer be read after it.
    std::optional<std::pair<std::int64_t, std::string>> row;
    if (st.step()) row = std::make_pair(st.integer(0), st.text(1));
    st.reset();  // a statement left on a row would keep the database locked against other copies
    return row;
}

// Keeps "no row" apart from "failed": no row gives 0, a nonzero correction_ok gives 1, and a
// stored zero gives 2.
int control_mark(const std::optional<std::pair<std::int64_t, std::string>>& row) {
    if (!row) return 0;
    return row->first ? 1 : 2;
}

// Common body of give_report1 and give_report_corr; the control flag selects the journal, the
// first section and the way a row becomes a mark.
std::vector<DistrictStatus> by_district(const Database& db, const Context& ctx, bool control) {
    std::vector<DistrictStatus> out;
    int n = 0;
    for (const District& d : districts_of(db, ctx.current_reg)) {
        DistrictStatus s;
        s.nnum = ++n;
        s.creg = right_chars(d.num_of_subreg, 3);
        s.cname = d.name_of_subreg;
        // One slot more than the sections, so that the section number is the index: 5 sections
        // give slots 0 to 5. A negative count still leaves slot 0.
        s.nraz.assign(static_cast<std::size_t>(std::max(ctx.count_of_raz, 0)) + 1, 0);
        JournalKey k{ctx.current_year, ctx.current_reg, d.num_of_subreg, ctx.current_form, ctx.current_type_of_place, ""};
        // Section 0 exists only for control, so an entry report starts at 1 and slot 0 keeps its
        // zero.
        for (int i = control ? 0 : 1; i <= ctx.count_of_raz; ++i) {
            k.raz = Get_razdel_str(i);
            if (control)
                s.nraz[static_cast<std::size_t>(i)] = control_mark(journal_row(db, "jorncorr", k));
            else if (journal_row(db, "jornform", k))
                s.nraz[static_cast<std::size_t>(i)] = 1;
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

std::vector<DistrictStatus> give_report1(const Database& db, const Context& ctx) { return by_district(db, ctx, false); }

std::vector<DistrictStatus> give_report_corr(const Database& db, const Context& ctx) {
    return by_district(db, ctx, true);
}

std::vector<FormStatus> give_report_terr(const Database& db, const Context& ctx) {
    std::vector<FormStatus> forms;
    {
        // The rowid settles the order of forms that share a num_of_bar. The surrounding block ends
        // this statement before the journal lookups begin.
        auto st = db.prepare(
            "SELECT code_of_form, name_of_form, count_raz FROM nameform WHERE per = '0' ORDER BY num_of_bar, rowid");
        while (st.step()) {
            FormStatus f;
            f.ccode = st.text(0);
            f.cname = cut_chars(st.text(1), 50);
            f.ncol = static_cast<int>(st.integer(2));
            forms.push_back(std::move(f));
        }
    }
    // Added by hand after the directory's forms. Its ncol stays 0, so it gets a single slot, for
    // section 00.
    FormStatus between;
    between.ccode = "000000";
    between.cname = "Межформенный контроль";
    forms.push_back(std::move(between));

    for (FormStatus& f : forms) {
        // The four vectors share this size and index, and a section without a journal row keeps 0
        // and an empty day.
        auto size = static_cast<std::size_t>(std::max(f.ncol, 0)) + 1;
        f.control.assign(size, 0);
        f.entry.assign(size, 0);
        f.checked.assign(size, "");
        f.stored.assign(size, "");
        // The lookup uses the split form and place, while f.ccode keeps the code as the directory
        // lists it.
        PlaceSplit key = report_terr_split(f.ccode);
        JournalKey k{ctx.current_year, ctx.current_reg, ctx.current_subreg, key.form, key.place, ""};
        for (std::size_t i = 0; i < size; ++i) {
            k.raz = Get_razdel_str(static_cast<int>(i));
            // The two journals are read independently, so a section may have a check without an
            // entry, or the reverse.
            if (auto c = journal_row(db, "jorncorr", k)) {
                f.control[i] = control_mark(c);
                f.checked[i] = c->second;
            }
            if (auto e = journal_row(db, "jornform", k)) {
                // The stored priz itself is the mark here, unlike by_district, where the existence
                // of the row gives 1.
                f.entry[i] = static_cast<int>(e->first);
                f.stored[i] = e->second;
            }
        }
    }
    return forms;
}

std::vector<RegionStatus> give_report(const Database& db, const Context& ctx) {
    // Numbers rather than code texts are kept, so the loops below can test a pair directly with
    // their counters.
    std::set<std::pair<int, int>> entered;  // (region number, section number)
    {
        auto st = db.prepare("SELECT num_of_region, num_of_raz FROM in_rep WHERE code_of_form = ?1");
        st.bind(1, ctx.current_form);
        while (st.step()) entered.emplace(Get_row_dig(st.text(0)), Get_row_dig(st.text(1)));
    }
    auto count = db.prepare("SELECT COUNT(*) FROM region");
    // COUNT(*) yields one row even for an empty table, so the step needs no test; an empty table
    // gives n = 0 and an empty report.
    count.step();
    int n = static_cast<int>(count.integer(0));

    std::vector<RegionStatus> out;
    std::string creg, cname;  // a number without a region keeps the row before's
    auto find = db.prepare("SELECT num_of_region, name_of_region FROM region WHERE num_of_region = ?1");
    for (int i = 1; i <= n; ++i) {
        std::string code = std::to_string(i);
        // Pads to three characters, 7 becoming "007". The size test keeps the unsigned subtraction
        // from wrapping at 1000 and above.
        code.insert(0, code.size() < 3 ? 3 - code.size() : 0, '0');
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset must come before the bind.
        find.reset();
        find.bind(1, code);
        if (find.step()) {
            creg = find.text(0);
            cname = trim(find.text(1));
        }
        RegionStatus r;
        r.nnum = i;
        r.creg = creg;
        r.cname = cname;
        r.nraz.assign(static_cast<std::size_t>(std::max(ctx.count_of_raz, 0)) + 1, 0);
        for (int j = 1; j <= ctx.count_of_raz; ++j)
            if (entered.count({i, j})) r.nraz[static_cast<std::size_t>(j)] = 1;
        out.push_back(std::move(r));
    }
    return out;
}

std::string warning_message_text(const std::string& primary_form, const std::string& summary_forms,
                                 const std::string& territory) {
    return "Сейчас будет выполнено преобразование первичной формы " + primary_form +
           " по учреждениям субъекта РФ: " + territory + ". Будут созданы документы по сводным формам: " +
           summary_forms + ". Данные, которые были внесены по вышеперечисленным сводным формам вручную, будут потеряны! "
           "Продолжить?";
}

}  // namespace tesk
