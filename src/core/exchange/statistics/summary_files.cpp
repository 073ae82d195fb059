// The exchange files of 76-РИК, of Д-4 and of every other summary form.
#include <map>
#include <set>
#include <tuple>

#include "exchange/statistics/fillers.h"
#include "exchange/statistics/writers.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

// Written into every Д-4 and cell record, and used as kmin for the section 1 entries made from
// branch rows; danmin rows bring a kmin of their own.
constexpr std::int64_t okogu_education = 13240;
constexpr std::int64_t okfs_regional = 12;

// Throws ExportFailure on the first pair of codes that yields no territory number, so no record is
// written with an invalid one.
std::int64_t checked_territory(std::int64_t kobl, std::int64_t kawt) {
    TerritoryNumber t = territory_number(kobl, kawt);
    if (!t.result) throw ExportFailure("В таблице danmin " + t.result.message() + ".");
    return t.value;
}

// How many figures a 76-РИК section from 2 on gives.
int rik76_figures(std::int64_t s) {
    if (s == 5) return 10;
    if (s == 6) return 7;
    if (s >= 7 && s <= 10) return 1;
    if (s == 11) return 6;
    // Sections 2, 3 and 4 land here, as does any section above 11.
    return 3;
}

// How section 1 of 76-РИК reads its danmin rows. Since 2009–2010 the figures
// of rows 1–16 stand in pairs, the first of each pair (col_03, col_05, col_07,
// in zn1, zn3, zn5) under school type 1, the second (col_04, col_06, col_08,
// which the dispatch puts into danmin as school type 2) under school type 2,
// and the branches are netted column by column against them. The exchange of
// 2008–2009 takes zn1, zn2 and zn3 of every row.
enum class Section1 { Pairs, FirstThree };

// The figures belong to the key, so the set drops only entries equal in all seven values. Two
// entries for the same row with different figures both stay and are added up later.
struct Entry {
    std::int64_t territory, kmin, shk, knp;
    Figure f1, f2, f3;
    auto key() const { return std::tie(territory, kmin, shk, knp, f1, f2, f3); }
    friend bool operator<(const Entry& a, const Entry& b) { return a.key() < b.key(); }
};

// Gathers danmin figures and negated branch figures as entries of one set, then sums them by
// territory, shk, knp and kmin. The netting is therefore plain addition, and the order in which
// entries arrive does not matter.
ExchangeFile rik76_section_1(const ExportContext& x, const std::vector<DanminRow>& danmin, std::string_view place,
                             Section1 reading) {
    std::set<Entry> entries;  // identical entries are taken once
    for (const DanminRow& d : danmin) {
        if (d.raz != 1) continue;
        // Under Pairs, row 5 of school type 1 gives zn1, zn3 and zn5, while row 17, or row 5 of
        // school type 2, gives zn1, zn2 and zn3.
        const bool pairs = reading == Section1::Pairs && d.shk == 1 && d.knp >= 1 && d.knp <= 16;
        const std::int64_t t = checked_territory(d.kobl, d.kawt);
        if (pairs)
            entries.insert({t, d.kmin, d.shk, d.knp, d.figure(1), d.figure(3), d.figure(5)});
        else
            entries.insert({t, d.kmin, d.shk, d.knp, d.figure(1), d.figure(2), d.figure(3)});
    }
    // Branches are subtracted under both readings. A danmin zn1 of 10 in row 5 of school type 1
    // and a branch col_03 of 4 leave 6, provided the danmin row has kmin 13240; under another kmin
    // the -4 stands in a record of its own.
    for (const GatheredRow& b : x.gather("76rikf", place, 0)) {
        const int knp = Get_row_dig(b.num_of_row);
        if (b.razdel != "01" || knp < 1 || knp > 16) continue;
        const std::int64_t t = territory_of(b);
        entries.insert({t, okogu_education, 1, knp, -b.col_nn(3), -b.col_nn(5), -b.col_nn(7)});
        entries.insert({t, okogu_education, 2, knp, -b.col_nn(4), -b.col_nn(6), -b.col_nn(8)});
    }
    // The key order sets the order of the records: by school type and row within a territory, with
    // kmin last, although the record itself gives kmin before them.
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>, std::array<Figure, 3>> sums;
    for (const Entry& e : entries) {
        auto& s = sums[{e.territory, e.shk, e.knp, e.kmin}];
        s[0] += e.f1;
        s[1] += e.f2;
        s[2] += e.f3;
    }
    ExchangeFile f("1301.txt");
    for (const auto& [k, s] : sums) {
        const auto& [territory, shk, knp, kmin] = k;
        ExchangeRecord rec;
        rec.whole(0).whole(territory).whole(kmin).whole(okfs_regional).whole(shk).whole(knp);
        rec.figure(s[0]).figure(s[1]).figure(s[2]);
        f.add(rec);
    }
    return f;
}

// Together with (j - 1) % 4 this splits a column number in two: column 6 becomes 2 and 1, column 9
// becomes 0 and 0.
std::int64_t position_of_column(int j) { return j <= 4 ? 1 : j <= 8 ? 2 : 0; }

// Writes one record per figure, going through all rows for column 1, then all rows for column 2
// and so on. The column count is that of the form passed in, and mark tells the form's own rows
// (0) from the branch rows (2) in the shared file.
void add_d4_records(ExchangeFile& f, const ExportContext& x, std::string_view form, int s, const Gathered& rows,
                    int mark) {
    const std::string code = Get_razdel_str(s);
    const std::int64_t year = Get_row_dig(x.year);
    const int cols = Get_count_of_col_on_razdel(x.db, form, code);
    for (int j = 1; j <= cols; ++j)
        for (const GatheredRow& r : rows) {
            if (r.razdel != code) continue;
            ExchangeRecord rec;
            rec.whole(0).whole(territory_of(r)).whole(okogu_education).whole(year);
            rec.whole(position_of_column(j)).whole((j - 1) % 4).whole(mark).whole(Get_row_dig(r.num_of_row));
            // The figures start at col_03, so column 1 is read from col_03.
            rec.figure(r.col_nn(2 + j));
            f.add_once(rec);
        }
}

// Only section 1 is netted and summed; from section 2 on each danmin row becomes one record, in
// loaded order, without the okfs field.
void rik76_files(const ExportContext& x, std::string_view form, std::string_view place, Section1 reading) {
    const std::vector<DanminRow> danmin = load_danmin(x.db);
    // danmin is read directly here, so its rows have to be reported to the run; an empty table
    // leaves the flag as it was.
    if (!danmin.empty()) x.run.gathered = true;
    const int count = Get_count_of_razdel(x.db, form);
    for (int s = 1; s <= count; ++s) {
        if (s == 1) {
            x.add(rik76_section_1(x, danmin, place, reading));
            continue;
        }
        ExchangeFile f(exchange_file_name("13", s));
        for (const DanminRow& d : danmin) {
            if (d.raz != s) continue;
            ExchangeRecord rec;
            rec.whole(0).whole(checked_territory(d.kobl, d.kawt)).whole(d.kmin).whole(d.shk).whole(d.knp);
            for (int k = 1; k <= rik76_figures(s); ++k) rec.figure(d.figure(k));
            f.add(rec);
        }
        x.add(std::move(f));
    }
}

}  // namespace

void gos20092010_76rik(const ExportContext& x, std::string_view form, std::string_view place) {
    rik76_files(x, form, place, Section1::Pairs);
}

void gos20082009_76rik(const ExportContext& x, std::string_view form, std::string_view place) {
    rik76_files(x, form, place, Section1::FirstThree);
}

// The sections counted are those of form, also for the branches. Each file takes the form's own
// records first and the branch records after them.
void gos20092010_d4(const ExportContext& x, std::string_view form, std::string_view place, int institution_type,
                    bool add_d4i, const Gathered& rows) {
    // Gathered once, before the loop, because every section filters the same rows.
    const Gathered branches = add_d4i ? x.gather("d4i   ", place, institution_type) : Gathered{};
    for (int s = 1; s <= Get_count_of_razdel(x.db, form); ++s) {
        ExchangeFile f(exchange_file_name("11", s));
        add_d4_records(f, x, form, s, rows, 0);
        if (add_d4i) add_d4_records(f, x, "d4i   ", s, branches, 2);
        x.add(std::move(f));
    }
}

// The institution type is fixed at 0, and only a fourth of exactly 1 adds the branches.
void gos20072008_d4(const ExportContext& x, std::string_view form, std::string_view place, int fourth,
                    const Gathered& rows) {
    gos20092010_d4(x, form, place, 0, fourth == 1, rows);
}

// One record per cell, column by column as for Д-4, but with the column number written undivided
// and no mark. A section without rows still hands its file to x.add.
void cell_files(const ExportContext& x, std::string_view form, const Gathered& rows) {
    const std::int64_t year = Get_row_dig(x.year);
    for (int s = 1; s <= Get_count_of_razdel(x.db, form); ++s) {
        const std::string code = Get_razdel_str(s);
        ExchangeFile f(exchange_file_name("11", s));
        const int cols = Get_count_of_col_on_razdel(x.db, form, code);
        for (int j = 1; j <= cols; ++j)
            for (const GatheredRow& r : rows) {
                if (r.razdel != code) continue;
                ExchangeRecord rec;
                rec.whole(0).whole(territory_of(r)).whole(okogu_education).whole(year).whole(j);
                rec.whole(Get_row_dig(r.num_of_row)).figure(r.col_nn(2 + j));
                f.add(rec);
            }
        x.add(std::move(f));
    }
}

}  // namespace tesk
