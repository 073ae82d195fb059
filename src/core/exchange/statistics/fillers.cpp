/*
 * Copies gathered cells into the exchange tables and reads danmin back. Each filler chooses its
 * rows, some by section and row number, and settles which column goes into which zn field;
 * append_danmin and append_danmind4 do the inserting through cached statements. The fillers only
 * append, so a caller that wants a fresh danmin calls empty_danmin first, and load_danmin returns
 * the rows in rowid order.
 */
#include "exchange/statistics/fillers.h"

#include <string>
#include <utility>

#include "proc/codes.h"

namespace tesk {

namespace {

constexpr std::int64_t okogu_education = 13240;
constexpr std::int64_t okogu_boarding = 13143;

// zn<k> takes col_<nn>, for each pair.
using Figures = std::vector<std::pair<int, int>>;

// consecutive(18, 3) pairs zn1 with col_03, zn2 with col_04 and so on up to zn18 with col_20.
Figures consecutive(int count, int first_col) {
    Figures f;
    for (int k = 1; k <= count; ++k) f.emplace_back(k, first_col + k - 1);
    return f;
}

void append_danmin(const Database& db, const GatheredRow& r, int shk, const Figures& figures) {
    Statement& st = db.cached(
        "INSERT INTO danmin (kobl, kawt, kmin, shk, raz, knp, zn1, zn2, zn3, zn4, zn5, zn6, zn7, zn8, zn9, zn10, zn11, "
        "zn12, zn13, zn14, zn15, zn16, zn17, zn18) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
        "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24)");
    st.bind(1, r.kobl).bind(2, r.kawt).bind(3, okogu_education).bind(4, shk);
    st.bind(5, Get_razdel_dig(r.razdel)).bind(6, Get_row_dig(r.num_of_row));
    // The statement is cached and may still hold the figures of the previous row, so all 18 are
    // cleared before the chosen ones are bound. A zn the filler did not name is thus stored as
    // NULL, not as zero.
    for (int k = 1; k <= 18; ++k) st.bind_null(6 + k);
    for (auto [k, nn] : figures) st.bind(6 + k, r.col_nn(nn));
    st.run();
    st.reset();
}

void append_danmind4(const Database& db, const GatheredRow& r, int priz, std::int64_t ministry) {
    Statement& st = db.cached(
        "INSERT INTO danmind4 (kter, kawt, priz, min, knp, zn1, zn2, zn3, zn4, zn5, zn6, zn7, zn8) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    st.bind(1, r.kobl).bind(2, r.kawt).bind(3, priz).bind(4, ministry).bind(5, Get_row_dig(r.num_of_row));
    // Parameters 6 to 13: k = 1 binds zn1 from col_03, k = 8 binds zn8 from col_10.
    for (int k = 1; k <= 8; ++k) st.bind(5 + k, r.col_nn(2 + k));
    st.run();
    st.reset();
}

bool row_in(const GatheredRow& r, std::initializer_list<int> rows) {
    const int n = Get_row_dig(r.num_of_row);
    for (int x : rows)
        if (x == n) return true;
    return false;
}

bool rows_between(const GatheredRow& r, int from, int to) {
    const int n = Get_row_dig(r.num_of_row);
    return n >= from && n <= to;
}

}  // namespace

void gos2000_76(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows) append_danmin(db, r, 1, consecutive(18, 3));
}

void gos2000_76_add(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows)
        if (r.razdel == "01" && rows_between(r, 1, 16)) append_danmin(db, r, 2, {{1, 4}, {2, 6}, {3, 8}});
}

void gos2000_76i(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows) append_danmin(db, r, 3, consecutive(13, 3));
}

void gos2000_76i_add(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows) {
        if (r.razdel == "01" && row_in(r, {17, 18, 20, 21, 27})) append_danmin(db, r, 5, {{1, 4}, {2, 6}, {3, 8}});
        // The pairs leave gaps: col_05 goes to zn2, col_09 to zn5 and col_13 to zn8, while the
        // other fifteen fields stay NULL.
        if (r.razdel == "05" && rows_between(r, 1, 21)) append_danmin(db, r, 5, {{2, 5}, {5, 9}, {8, 13}});
    }
}

void gos2000_d4(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows) append_danmind4(db, r, 1, okogu_education);
}

void gos2000_d4i(const Database& db, const Gathered& rows) {
    for (const GatheredRow& r : rows) append_danmind4(db, r, 2, okogu_boarding);
}

void empty_danmin(const Database& db) { db.exec("DELETE FROM danmin"); }

std::vector<DanminRow> load_danmin(const Database& db) {
    auto st = db.prepare(
        "SELECT kobl, kawt, kmin, shk, raz, knp, zn1, zn2, zn3, zn4, zn5, zn6, zn7, zn8, zn9, zn10, zn11, zn12, zn13, "
        "zn14, zn15, zn16, zn17, zn18 FROM danmin ORDER BY rowid");
    std::vector<DanminRow> out;
    while (st.step()) {
        DanminRow d;
        d.kobl = st.integer(0);
        d.kawt = st.integer(1);
        d.kmin = st.integer(2);
        d.shk = st.integer(3);
        d.raz = st.integer(4);
        d.knp = st.integer(5);
        // NULL stays an empty optional, so a field no filler named can be told from a stored zero;
        // DanminRow::figure gives zero for both.
        for (int k = 0; k < 18; ++k)
            if (!st.is_null(6 + k)) d.zn[static_cast<std::size_t>(k)] = st.figure(6 + k);
        out.push_back(d);
    }
    return out;
}

}  // namespace tesk
