/*
 * Keeps two journals with one row per year, region, district, form, place and section. The entry
 * journal keeps its first row untouched, while the control journal is overwritten with the latest
 * day and result. Functions returning Result open their own transaction, and the row writers
 * beneath them run inside whatever transaction the caller holds and throw on failure. A batch of
 * check results is first compared with the stored rows, so that a repeated check writes nothing.
 */
#include "proc/journals.h"

#include <algorithm>
#include <ctime>

namespace tesk {

// The day is taken in local time, so it changes at local midnight, not at midnight UTC.
std::string today_iso() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

std::string shown_date(const std::string& iso) {
    // Text that is not ten bytes long, an empty date included, comes back as it is. "2024-03-05"
    // is cut at 8, 5 and 0 and gives "05.03.2024".
    if (iso.size() != 10) return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

Result Write_jornform(const Database& db, const Context& ctx) {
    return in_transaction(db, [&] { write_jornform_row(db, ctx); });
}

void write_jornform_row(const Database& db, const Context& ctx) {
    // DO NOTHING is what preserves the first date_in: storing the section again meets the same
    // six-part key and is ignored.
    Statement& st = db.cached(
        "INSERT INTO jornform (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
        "date_in, priz) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1) "
        "ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO NOTHING");
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
    st.bind(4, ctx.current_form).bind(5, ctx.current_type_of_place).bind(6, ctx.current_raz);
    st.bind(7, today_iso());
    st.run();
}

namespace {

constexpr const char* jorncorr_upsert =
    "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
    "data_edit, correction_ok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
    "ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO UPDATE SET "
    "data_edit = excluded.data_edit, correction_ok = excluded.correction_ok";

// The texts are bound without copies, so `raz` and `day` must outlive the run; callers hold both
// in variables or containers of their own.
void write_jorncorr_row(const Database& db, const Context& ctx, const std::string& raz, const std::string& day,
                        bool lok) {
    Statement& st = db.cached(jorncorr_upsert);
    st.bind_static(1, ctx.current_year).bind_static(2, ctx.current_reg).bind_static(3, ctx.current_subreg);
    st.bind_static(4, ctx.current_form).bind_static(5, ctx.current_type_of_place).bind_static(6, raz);
    st.bind_static(7, day).bind(8, lok ? 1 : 0);
    st.run();
}

// The sections whose row does not hold the result of the day yet.
std::vector<std::pair<std::string, bool>> to_write(const Database& db, const Context& ctx, const std::string& day,
                                                   const std::vector<std::pair<std::string, bool>>& results) {
    Statement& st = db.cached(
        "SELECT num_of_raz, data_edit, correction_ok FROM jorncorr WHERE cur_year = ?1 AND num_of_region = ?2 AND "
        "num_of_subreg = ?3 AND code_of_form = ?4 AND place = ?5");
    st.bind_static(1, ctx.current_year).bind_static(2, ctx.current_reg).bind_static(3, ctx.current_subreg);
    st.bind_static(4, ctx.current_form).bind_static(5, ctx.current_type_of_place);
    // Pairs of section and result already recorded under `day`; a row from an earlier day does not
    // count as held.
    std::vector<std::pair<std::string, bool>> held;
    while (st.step())
        if (st.text_view(1) == day) held.emplace_back(st.text(0), st.integer(2) != 0);
    st.reset();
    std::vector<std::pair<std::string, bool>> out;
    // The whole pair is compared. With ("01", true) held, a new ("01", true) is dropped, while
    // ("01", false) or ("02", true) is kept for writing.
    for (const auto& r : results)
        if (std::find(held.begin(), held.end(), r) == held.end()) out.push_back(r);
    return out;
}

}  // namespace

Result Write_jorncorr(const Database& db, const Context& ctx, bool lok) {
    const std::string day = today_iso();
    return in_transaction(db, [&] { write_jorncorr_row(db, ctx, ctx.current_raz, day, lok); });
}

std::string check_not_recorded(bool just_stored, const std::string& why) {
    return std::string(just_stored ? "Данные раздела сохранены, но результат их проверки не записан"
                                   : "Результат проверки раздела не записан") +
           " в журнал контроля.\n" + why;
}

Result record_stored_check(const Database& db, const Context& ctx, bool lok, bool just_stored) {
    // The transaction is handled here and not by in_transaction, so that the failure can carry its
    // own message about what was and was not stored.
    const std::string day = today_iso();
    try {
        WriteTransaction tx(db);
        write_jorncorr_row(db, ctx, ctx.current_raz, day, lok);
        tx.commit();
        return {};
    } catch (const DbError& e) {
        return Result::failure(check_not_recorded(just_stored, e.cause()));
    }
}

Result Write_jorncorr(const Database& db, const Context& ctx,
                      const std::vector<std::pair<std::string, bool>>& results) {
    // The day is fixed once, so both comparisons and the rows written agree even if midnight
    // passes in between.
    const std::string day = today_iso();
    try {
        // This look outside a transaction spares the write lock when there is nothing to change.
        if (to_write(db, ctx, day, results).empty()) return {};
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    // The comparison is repeated under the transaction, because another copy may have written rows
    // since the first look. The vector it returns lives for the whole loop, which keeps each `raz`
    // valid while it is bound.
    return in_transaction(db, [&] {
        for (const auto& [raz, lok] : to_write(db, ctx, day, results)) write_jorncorr_row(db, ctx, raz, day, lok);
    });
}

}  // namespace tesk
