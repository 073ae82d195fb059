// ОШ-2 into ОШ-2 (сводная): the district's totals and, in the rows and sections of the institution's kind, the same figures per kind.
#include "transfer/programs.h"

namespace tesk::transfer {

namespace {

constexpr const char* sv = "osh2s ";

// The kind of an institution: its row in sections 01 and 06, its block of
// three rows in section 02 (0: none) and its section for source section 06.
struct Kind {
    int row, block, section;
};
// The tests run in order of precedence and the first match wins: an owner code above "02" gives
// row 13 whatever the other codes say, and type_of_unit counts only when no earlier test matched.
// In every kind the section is the row plus 7, and a nonzero block is three times the row plus 6:
// row 2 has block 12 and section 9.
Kind kind_of(const Unit& u) {
    if (u.pr_owner > "02") return {13, 0, 20};
    if (u.pr_orphan == "02") return {9, 33, 16};
    if (host_test(u)) return {7, 27, 14};
    if (u.pr_elem == "02") return {2, 12, 9};
    if (u.pr_high == "06") return {5, 21, 12};
    if (u.pr_high == "07") return {6, 24, 13};
    static const std::pair<const char*, Kind> types[] = {{"01", {3, 15, 10}}, {"02", {4, 18, 11}}, {"03", {8, 30, 15}},
                                                          {"04", {10, 36, 17}}, {"05", {11, 39, 18}}, {"99", {12, 42, 19}}};
    for (const auto& [t, k] : types)
        if (u.type_of_unit == t) return k;
    return {0, 0, 0};
}

bool non_state(const Unit& u) { return u.pr_owner > "02"; }

// c03 state town, c04 state rural, c06 non-state town, c07 non-state rural.
int owner_place_col(const Unit& u) { return town_or(u, 3, 4) + (non_state(u) ? 3 : 0); }

// The document of an institution whose s01 r04 holds 99 counts only in four cells, at place "1".
constexpr std::int64_t closed_mark = 99;

// Carries state from row to row, so section 01 must come before the other sections and its row 5
// after rows 1 to 4. It keeps references to the call and its unit, which must outlive it.
struct Osh2 {
    explicit Osh2(const Call& call) : c(call), u(call.unit), kind(kind_of(call.unit)) {}
    const Call& c;
    const Unit& u;
    const Kind kind;
    Figure section_01[5]{};
    Figure uch{};  // s01 r04

    // Tested by the kind_ methods only; the district totals that post() writes itself do not
    // depend on it. Until s01 r04 has been read it gives false.
    bool closed() const { return uch == Figure::from_whole(closed_mark); }

    void kind_section_01() {
        if (closed()) {
            c.run.post(sv, "1", 1, 13, 5, one());
            c.run.post(sv, "1", 1, 1, 5, one());
            c.run.post(sv, "1", 1, 1, town_or(u, 3, 4), one());
            if (section_01[0].is_zero()) c.run.post(sv, "1", 1, 1, 6, one());
            return;
        }
        // Row 1 takes all institutions and kind.row only those of this kind, so both get the same
        // figures.
        for (int r : {kind.row, 1}) {
            c.post(sv, 1, r, 5, one());
            c.post(sv, 1, r, town_or(u, 3, 4), one());
            c.post(sv, 1, r, 6, section_01[0].is_zero() ? one() : Figure());
            c.post(sv, 1, r, 7, section_01[1]);
            c.post(sv, 1, r, 8, section_01[2]);
            c.post(sv, 1, r, 12, section_01[4]);
            if (!non_state(u)) {
                std::int64_t f4 = section_01[3].rounded();
                // Codes 1 and 2 have columns 9 and 10; any other value, zero included, counts in
                // column 11.
                c.post(sv, 1, r, f4 == 1 ? 9 : f4 == 2 ? 10 : 11, one());
            }
        }
    }
    void kind_section_02(int src_row, Figure v) {
        if (closed()) return;
        // Source rows 1, 2 and 6 become the three rows of the block: for block 12 they are rows
        // 12, 13 and 14.
        int r = kind.block ? kind.block + (src_row == 1 ? 0 : src_row == 2 ? 1 : 2) : 0;
        c.post(sv, 2, r, 5, v);
        c.post(sv, 2, r, town_or(u, 3, 4), v);
    }
    void kind_section_04(int src_row, Figure v) {
        // Source rows turn into columns here: row 1 goes to column 3 of the kind's row, as it does
        // in row 1 for the district.
        if (!closed()) c.post(sv, 6, kind.row, src_row + 2, v);
    }
    void kind_section_06(int src_row, int field, Figure v) {
        if (!closed()) c.post(sv, kind.section, src_row, field, v);
    }

    void post(const SourceRow& r) {
        const int R = r.row;
        const bool state = !non_state(u);
        switch (r.section) {
            case 1:
                if (R >= 1 && R <= 5) section_01[R - 1] = r.f(3);
                if (R == 4) uch = r.f(3);
                // Row 5 triggers the posting, because only then are all five figures of the
                // section at hand.
                if (R == 5) kind_section_01();
                break;
            case 2: {
                // The last kind block ends at row 44, so non-state rows start at 45: source row 3
                // goes to row 47.
                const int row = state ? R : R + 44;
                c.post(sv, 2, row, 5, r.f(3));
                c.post(sv, 2, row, town_or(u, 3, 4), r.f(3));
                if (state && (R == 1 || R == 2 || R == 6)) kind_section_02(R, r.f(3));
                break;
            }
            case 3: {
                if (R >= 1 && R <= 22) {
                    const int s = state ? 3 : 4;
                    c.post(sv, s, R, 3, r.f(3));
                    c.post(sv, s, R, town_or(u, 4, 5), r.f(3));
                    c.post(sv, s, R, 6, r.f(4));
                    c.post(sv, s, R, town_or(u, 7, 8), r.f(4));
                } else {
                    for (int f = 3; f <= 4; ++f) {
                        // Source rows from 23 on restart at row 1 of section 05, and fields 3 and
                        // 4 both go to the same two cells.
                        c.post(sv, 5, R - 22, state ? 5 : 8, r.f(f));
                        c.post(sv, 5, R - 22, owner_place_col(u), r.f(f));
                    }
                }
                break;
            }
            case 4:
                c.post(sv, 6, 1, R + 2, r.f(3));
                kind_section_04(R, r.f(3));
                break;
            case 5:
                c.post(sv, 7, R, state ? 5 : 8, r.f(3));
                c.post(sv, 7, R, owner_place_col(u), r.f(3));
                break;
            case 6:
                for (int i = 1; i <= c.source_cols(6); ++i) {
                    const Figure v = r.f(i + 2);
                    if (state) {
                        // Each source field takes two columns, the total and its rural part: field
                        // 3 goes to columns 3 and 4, field 4 to columns 5 and 6.
                        c.post(sv, 8, R, 2 * i + 1, v);
                        if (!town(u)) c.post(sv, 8, R, 2 * i + 2, v);
                    }
                    kind_section_06(R, 2 * i + 1, v);
                    if (!town(u)) kind_section_06(R, 2 * i + 2, v);
                }
                break;
            default: break;
        }
    }
};

}  // namespace

void trans_osh2_osh2sv(const Call& c) {
    // A new object for each call, so no section 01 figures carry over from one document to the
    // next.
    Osh2 run(c);
    for (const SourceRow& r : c.rows) run.post(r);
}

}  // namespace tesk::transfer
