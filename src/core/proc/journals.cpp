#include "proc/journals.h"

#include <ctime>

namespace tesk {

std::string today_iso() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

std::string shown_date(const std::string& iso) {
    if (iso.size() != 10) return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

Result Write_jornform(const Database& db, const Context& ctx) {
    return in_transaction(db, [&] {
        auto st = db.prepare(
            "INSERT INTO jornform (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
            "date_in, priz) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1) "
            "ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO NOTHING");
        st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
        st.bind(4, ctx.current_form).bind(5, ctx.current_type_of_place).bind(6, ctx.current_raz);
        st.bind(7, today_iso());
        st.run();
    });
}

Result Write_jorncorr(const Database& db, const Context& ctx, bool lok) {
    return in_transaction(db, [&] {
        auto st = db.prepare(
            "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
            "data_edit, correction_ok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
            "ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO UPDATE SET "
            "data_edit = excluded.data_edit, correction_ok = excluded.correction_ok");
        st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
        st.bind(4, ctx.current_form).bind(5, ctx.current_type_of_place).bind(6, ctx.current_raz);
        st.bind(7, today_iso()).bind(8, lok ? 1 : 0);
        st.run();
    });
}

}  // namespace tesk
