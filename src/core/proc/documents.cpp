/*
 * Writes blank rows for a whole document or for one section, and lists the unit codes registered
 * under the current region and district. Both creating functions check the key first and then call
 * write_empty_section inside a transaction; the row and column counts come from the form lookups
 * in one case and from the caller in the other.
 */
#include "proc/documents.h"

#include <algorithm>

#include "db/schema.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"

namespace tesk {

namespace {

void write_empty_section(const Database& db, const AllformsKey& key, int rows, int cols) {
    // Columns beyond allforms_figure_columns are dropped. The same blank row is written each time
    // with only its row code changed.
    Astr astr{{}, std::vector<Figure>(static_cast<std::size_t>(std::min(cols, allforms_figure_columns)))};
    for (int r = 1; r <= rows; ++r) {
        astr.num_of_row = Get_row_str(r);
        write_allforms_row(db, key, astr);
    }
}

}  // namespace

Result Create_new_documents(const Database& db, const Context& ctx, const std::string& ccur_form,
                            const std::string& ccur_place, const std::string& ccur_reg,
                            const std::string& ccur_subreg) {
    int sections = Get_count_of_razdel(db, ccur_form);
    if (sections <= 0) return Result::failure("Форма \"" + ccur_form + "\" не найдена в справочнике форм.");
    // One check with section "01" serves the whole document, since the other key parts are the
    // same for every section. A Result tests false on failure, so !bad is the failing branch.
    if (auto bad = check_allforms_key({ctx.current_year, ccur_reg, ccur_subreg, ccur_form, ccur_place, "01"}); !bad)
        return bad;
    return in_transaction(db, [&] {
        for (int s = 1; s <= sections; ++s) {
            std::string raz = Get_razdel_str(s);
            AllformsKey key{ctx.current_year, ccur_reg, ccur_subreg, ccur_form, ccur_place, raz};
            write_empty_section(db, key, Get_count_of_str_on_razdel(db, ccur_form, raz),
                                Get_count_of_col_on_razdel(db, ccur_form, raz));
        }
    });
}

Result Insert_Empty_AllRazdel1(const Database& db, const std::string& ccur_year, const std::string& ccur_form,
                               const std::string& ccur_reg, const std::string& ccur_subreg,
                               const std::string& ccur_place, int id_current_raz, int count_of_str,
                               int count_of_col) {
    AllformsKey key{ccur_year, ccur_reg, ccur_subreg, ccur_form, ccur_place, Get_razdel_str(id_current_raz)};
    if (auto bad = check_allforms_key(key); !bad) return bad;
    return in_transaction(db, [&] { write_empty_section(db, key, count_of_str, count_of_col); });
}

void Create_list_unit(const Database& db, const Context& ctx, const std::string& ctable, bool with_deleted,
                      std::vector<std::string>& cAllUnit) {
    const auto& regs = register_tables();
    // A table name cannot be bound as a parameter, so only names found in the register list are
    // joined into the SQL. For any other name cAllUnit stays as it was; otherwise codes are
    // appended to what it already holds.
    if (std::find(regs.begin(), regs.end(), ctable) == regs.end()) return;
    std::string sql = "SELECT num_of_unit FROM " + ctable + " WHERE num_of_region = ?1 AND num_of_subreg = ?2";
    if (!with_deleted) sql += " AND deleted = 0";
    auto st = db.prepare(sql + " ORDER BY num_of_unit");
    st.bind(1, ctx.current_reg).bind(2, ctx.current_subreg);
    while (st.step()) cAllUnit.push_back(st.text(0));
}

}  // namespace tesk
