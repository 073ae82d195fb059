// 1-ДО (сводная), section 1 in the older table do1sv_01: one region's twelve rows read into the two
// pages of the prototype window and written back from them.
#include <string>

#include "db/older_tables.h"
#include "forms/do1sv/statform.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "util/text.h"

namespace tesk::do1sv {

namespace {

// Moves one region's section 1 between table do1sv_01 and two page grids of twelve rows. Loading
// and storing both first check the page shapes and the region code. The three SQL builders walk
// one field list, so a figure keeps the same position in reading and writing.
constexpr int section_rows = 12;
constexpr int first_page_figures = 21, second_page_figures = 6;

// The figure fields in the order of the pages: col_03 … col_23, col_26 … col_31.
const std::vector<std::string>& figure_fields() { return older_table("do1sv_01")->figures; }

std::string select_sql() {
    std::string sql = "SELECT num_of_row";
    // The row code is result column 0, so figure k of the row is result column k.
    for (const std::string& f : figure_fields()) sql += ", " + f;
    return sql + " FROM do1sv_01 WHERE num_of_region = ?1 ORDER BY rowid";
}

std::string update_sql() {
    std::string sql = "UPDATE do1sv_01 SET ";
    // ?1 is the region and ?2 the row code, so figures run from ?3 to ?29. The insert numbers them
    // alike, which lets one loop bind both statements.
    int k = 3;
    for (const std::string& f : figure_fields()) {
        if (k > 3) sql += ", ";
        sql += f + " = ?" + std::to_string(k);
        ++k;
    }
    return sql + " WHERE num_of_region = ?1 AND num_of_row = ?2";
}

std::string insert_sql() {
    std::string fields = "num_of_region, num_of_row", values = "?1, ?2";
    int k = 3;
    for (const std::string& f : figure_fields()) {
        fields += ", " + f;
        values += ", ?" + std::to_string(k++);
    }
    return "INSERT INTO do1sv_01 (" + fields + ") VALUES (" + values + ")";
}

bool pages_fit(const std::vector<Grid>& pages) {
    // The size test comes first because the later ones index pages 0 and 1. Further pages are
    // accepted and ignored.
    return pages.size() >= 2 && pages[0].rows() == section_rows && pages[0].cols() == first_page_figures &&
           pages[1].rows() == section_rows && pages[1].cols() == second_page_figures;
}

Result region_known(const Context& ctx) {
    if (ctx.current_reg.size() != 3 || !all_digits(ctx.current_reg))
        return Result::failure("Неверный код региона \"" + ctx.current_reg + "\".");
    return {};
}

}  // namespace

Result load_do1sv_01(const Database& db, const Context& ctx, bool region_total, std::vector<Grid>& pages) {
    if (region_total) return Result::failure("Итог по регионам для раздела 1 формы 1-ДО (сводная) не строится.");
    if (!pages_fit(pages)) return Result::failure("Раздел 1 формы 1-ДО (сводная) занимает две страницы 12 строк.");
    if (Result r = region_known(ctx); !r) return r;
    // Filled apart from the caller's pages, which stay unchanged if the database fails midway.
    Grid first(section_rows, first_page_figures), second(section_rows, second_page_figures);
    try {
        Statement st = db.prepare(select_sql());
        st.bind(1, ctx.current_reg);
        while (st.step()) {
            std::string code = trim(st.text(0));
            const int r = all_digits(code) ? Get_row_dig(code) : 0;
            // A code that is not all digits became 0 above and is skipped here, like any row
            // outside 1–12. If a code occurs twice, the later rowid wins.
            if (r < 1 || r > section_rows) continue;
            for (int c = 1; c <= first_page_figures; ++c) first.at(r, c) = st.figure(c);
            // Page 2 continues the numbering: its column 1 is result column 22, its column 6
            // column 27.
            for (int c = 1; c <= second_page_figures; ++c) second.at(r, c) = st.figure(first_page_figures + c);
        }
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    pages[0] = std::move(first);
    pages[1] = std::move(second);
    return {};
}

Result store_do1sv_01(const Database& db, const Context& ctx, const std::vector<Grid>& pages) {
    if (!pages_fit(pages)) return Result::failure("Раздел 1 формы 1-ДО (сводная) занимает две страницы 12 строк.");
    if (Result r = region_known(ctx); !r) return r;
    return in_transaction(db, [&] {
        Statement update = db.prepare(update_sql());
        Statement insert = db.prepare(insert_sql());
        for (int r = 1; r <= section_rows; ++r) {
            // Both statements are bound before it is known which will be needed.
            for (Statement* st : {&update, &insert}) {
                st->bind(1, ctx.current_reg).bind(2, Get_row_str(r));
                for (int c = 1; c <= first_page_figures; ++c) st->bind(2 + c, pages[0].at(r, c));
                for (int c = 1; c <= second_page_figures; ++c)
                    st->bind(2 + first_page_figures + c, pages[1].at(r, c));
            }
            update.run();
            // SQLite counts a matched row as changed even when its values stay the same, so zero
            // means the region has no such row yet.
            if (db.changes() == 0) insert.run();
        }
        write_jornform_row(db, ctx);
    });
}

}  // namespace tesk::do1sv
