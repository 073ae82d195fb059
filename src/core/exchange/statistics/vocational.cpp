// The exchange files of the vocational forms and of ОШ-2 (сводная).
#include <array>
#include <functional>

#include "exchange/statistics/writers.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

// Where a section goes and how many figures from col_03 on it gives.
struct SectionFile {
    int number = 0;
    int figures = 0;
};

// Sections without a figure count of their own give every column of the section.
int section_columns(const ExportContext& x, std::string_view form, int s) {
    return Get_count_of_col_on_razdel(x.db, form, Get_razdel_str(s));
}

// ПТ-1 by one kind of institutions. Section 9 goes to 18, as in the file set of
// all kinds, since its own number is taken by section 6.
SectionFile pt1_single(const ExportContext& x, int s) {
    static constexpr std::array<SectionFile, 11> t{{{1, 20}, {2, 6}, {3, 4}, {4, 3}, {5, 5}, {9, 5}, {7, 12}, {8, 2},
                                                    {18, 3}, {10, 15}, {11, 1}}};
    if (s <= 11) return t[static_cast<std::size_t>(s - 1)];
    return {s, section_columns(x, "pt1sv ", s)};
}

// ПТ-1, all kinds: sections 1–5 keep their number, section s from 6 on goes to s + 3 + 6 × (s div 9).
SectionFile pt1_all(const ExportContext& x, int s) {
    static constexpr std::array<int, 9> figures{19, 8, 5, 12, 5, 3, 6, 8, 5};
    const int number = s <= 5 ? s : s + 3 + 6 * (s / 9);
    return {number, s <= 9 ? figures[static_cast<std::size_t>(s - 1)] : section_columns(x, "pt1sv ", s)};
}

// ПТ-2, all kinds: section 1 "1206", sections 2–6 "12" + (s + 10). Section 7 on
// would reach "1217" of ПТ-3; they go to "12" + (s + 20) instead.
SectionFile pt2_all(const ExportContext& x, int s) {
    static constexpr std::array<int, 6> figures{6, 13, 2, 3, 1, 2};
    if (s == 1) return {6, 6};
    if (s <= 6) return {s + 10, figures[static_cast<std::size_t>(s - 1)]};
    return {s + 20, section_columns(x, "pt2sv ", s)};
}

ExchangeRecord vocational_record(const GatheredRow& r, int type, int figures) {
    ExchangeRecord rec;
    rec.whole(0).whole(territory_of(r)).whole(type).whole(Get_row_dig(r.num_of_row));
    for (int k = 0; k < figures; ++k) rec.figure(r.col_nn(3 + k));
    return rec;
}

int section_count(const ExportContext& x, std::string_view form) { return Get_count_of_razdel(x.db, form); }

// The gatherings of the four kinds: type 0 sums every place, types 1–3 take their own place.
std::array<Gathered, 4> gather_kinds(const ExportContext& x, std::string_view form) {
    std::array<Gathered, 4> g;
    for (int t = 0; t <= 3; ++t) g[static_cast<std::size_t>(t)] = x.gather(form, std::to_string(t), t);
    return g;
}

// One file of all four kinds: the rows that `take` picks, type 0 first; a
// record that occurs more than once is written once.
ExchangeFile all_kinds_file(const std::array<Gathered, 4>& kinds, std::string name, int figures,
                            const std::function<bool(const GatheredRow&)>& take) {
    ExchangeFile f(std::move(name));
    for (int t = 0; t <= 3; ++t)
        for (const GatheredRow& r : kinds[static_cast<std::size_t>(t)])
            if (take(r)) f.add_once(vocational_record(r, t, figures));
    return f;
}

auto in_section(int s) {
    return [code = Get_razdel_str(s)](const GatheredRow& r) { return r.razdel == code; };
}

}  // namespace

bool gos2007_pt(const ExportContext& x, std::string_view form_in, std::string_view place, int institution_type,
                const Gathered& rows) {
    const std::string form = form_code(form_in);
    const int type = institution_type == 0 ? 0 : Get_razdel_dig(place);
    if (form == "pt1sv ") {
        for (int s = 1; s <= section_count(x, form); ++s) {
            const SectionFile sf = pt1_single(x, s);
            ExchangeFile f(exchange_file_name("12", sf.number));
            for (const GatheredRow& r : rows)
                if (r.razdel == Get_razdel_str(s)) f.add(vocational_record(r, type, sf.figures));
            x.add(std::move(f));
        }
        return true;
    }
    struct Whole {
        const char* form;
        int number, figures;
    };
    static constexpr Whole whole[] = {{"pt2sv ", 6, 5}, {"pt3sv ", 7, 5}, {"pt5sv ", 8, 3}};
    for (const Whole& w : whole) {
        if (form != w.form) continue;
        ExchangeFile f(exchange_file_name("12", w.number));
        for (const GatheredRow& r : rows) f.add(vocational_record(r, type, w.figures));
        x.add(std::move(f));
        return true;
    }
    return false;
}

bool gos2007_pt_all(const ExportContext& x, std::string_view form_in) {
    const std::string form = form_code(form_in);
    if (form == "osh2s ") {
        osh2s_files(x, x.gather(form, "1", 1));
        return true;
    }
    if (form == "pt1sv " || form == "pt2sv ") {
        const auto kinds = gather_kinds(x, form);
        for (int s = 1; s <= section_count(x, form); ++s) {
            const SectionFile sf = form == "pt1sv " ? pt1_all(x, s) : pt2_all(x, s);
            x.add(all_kinds_file(kinds, exchange_file_name("12", sf.number), sf.figures, in_section(s)));
        }
        return true;
    }
    if (form == "pt3sv ") {
        const auto kinds = gather_kinds(x, form);
        x.add(all_kinds_file(kinds, "1207.txt", 28, [](const GatheredRow& r) { return r.num_of_row <= "0021"; }));
        x.add(all_kinds_file(kinds, "1217.txt", 1, [](const GatheredRow& r) { return r.num_of_row > "0021"; }));
        return true;
    }
    if (form == "pt5sv ") {
        const auto kinds = gather_kinds(x, form);
        x.add(all_kinds_file(kinds, "1208.txt", 9, [](const GatheredRow&) { return true; }));
        return true;
    }
    return false;
}

void osh2s_files(const ExportContext& x, const Gathered& rows) {
    constexpr std::int64_t okogu_boarding = 13143;
    const std::int64_t year = Get_row_dig(x.year);
    for (int s = 1; s <= section_count(x, "osh2s "); ++s) {
        const int figures = s == 1 ? 9 : s >= 3 && s <= 14 ? 6 : s == 15 ? 5 : 3;
        const bool drops_row_6 = s >= 9 && s <= 14;
        ExchangeFile f(exchange_file_name("11", s));
        for (const GatheredRow& r : rows) {
            if (r.razdel != Get_razdel_str(s)) continue;
            int row = Get_row_dig(r.num_of_row);
            if (drops_row_6 && row == 6) continue;
            if (drops_row_6 && row > 6) --row;
            ExchangeRecord rec;
            rec.whole(0).whole(territory_of(r)).whole(okogu_boarding).whole(row).whole(year);
            for (int k = 0; k < figures; ++k) rec.figure(r.col_nn(3 + k));
            f.add(rec);
        }
        x.add(std::move(f));
    }
}

}  // namespace tesk
