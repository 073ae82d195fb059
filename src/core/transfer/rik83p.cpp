// 83-рик первичная into 83-РИК: all rows into the town or rural section, the rows of the institution's kind into its kind section, and sections 23 and 24.
#include "transfer/programs.h"

namespace tesk::transfer {

namespace {

constexpr const char* rik83 = "83rik ";

// The kind section K (2 … 11) of an institution: the first condition that holds; 0 when none does.
int pass_83rikp_2009(const Unit& u) {
    if (u.pr_orphan == "02") return 9;
    if (host_test(u)) return 7;
    if (u.pr_elem == "02") return 2;
    if (u.pr_high == "06") return 5;
    if (u.pr_high == "07") return 6;
    static const char* types[] = {"01", "02", "03", "04", "05"};
    static const int sections[] = {3, 4, 8, 10, 11};
    for (int i = 0; i < 5; ++i)
        if (u.type_of_unit == types[i]) return sections[i];
    return 0;
}

// The source rows that the kind section takes, in order: the k-th of them that
// is stored goes to row k. An institution of no kind has no kind section: the
// rows that every kind takes are then reported as not posted.
const std::vector<int>& kind_rows(int k) {
    static const std::vector<int> none{1, 2, 7, 8, 38, 40}, k0204{1, 2, 7, 8, 36, 38, 39, 40},
        k03{1, 2, 7, 8, 36, 38, 39, 40, 41, 43, 44}, k050608{1, 2, 7, 8, 38, 40}, k07{1, 2, 7, 8, 38, 39, 40, 41, 43, 44},
        k091011{1, 2, 7, 8, 38, 40, 41, 43, 44};
    switch (k) {
        case 2:
        case 4: return k0204;
        case 3: return k03;
        case 5:
        case 6:
        case 8: return k050608;
        case 7: return k07;
        case 9:
        case 10:
        case 11: return k091011;
        default: return none;
    }
}

}  // namespace

void trans_83rikp_83rik(const Call& c) {
    const Unit& u = c.unit;
    const bool in_town = town(u);
    const int k = pass_83rikp_2009(u);
    const int section = in_town ? 1 : 12;
    const int kind_sec = k ? (in_town ? k : k + 11) : 0;
    const std::vector<int>& listed = kind_rows(k);
    const int cols = c.source_cols(1);
    int j = 1;
    // Sections 23 and 24 take one row per kind (the row numbered K) besides their total row 01.
    auto short_sections = [&](int sec, int field, Figure v) {
        c.post(rik83, sec, k, field, v);
        c.post(rik83, sec, 1, field, v);
    };
    for (const SourceRow& r : c.rows) {
        if (r.row == 45 || r.row == 46) {
            short_sections(r.row == 45 ? 23 : 24, in_town ? 3 : 7, r.f(3));
            continue;
        }
        const int row = r.row < 47 ? r.row : r.row - 2;
        for (int f = 3; f < 3 + cols; ++f) c.post(rik83, section, row, f, r.f(f));
        bool in_list = false;
        for (int l : listed) in_list = in_list || l == r.row;
        if (in_list) {
            for (int f = 3; f < 3 + cols; ++f) c.post(rik83, kind_sec, j, f, r.f(f));
            ++j;
        }
        const int at = r.row == 29 ? 0 : r.row == 36 ? 1 : r.row == 37 ? 2 : -1;
        if (at >= 0) {
            const int field = (in_town ? 4 : 8) + at;
            short_sections(23, field, r.f(3));
            short_sections(24, field, r.f(13));
        }
    }
}

}  // namespace tesk::transfer
