// ОШ-1 sections 15 to 18 into Д-12 and Д-8, with the school counts of sections 16 to 18; sections 19 to 22 reach no summary form.
#include "transfer/programs.h"
#include "transfer/rules.h"

namespace tesk::transfer {

namespace {

constexpr const char* d8 = "d8    ";
constexpr const char* d12 = "d12   ";

const std::vector<Rule>& section_15() {
    static const std::vector<Rule> r{
        on(15, 0, 0, 3, &general_school, {to(d12, 1, same_row, col(3)), to(d12, 1, same_row, col(6))}),
        on(15, 0, 0, 4, &general_school, {to(d12, 1, same_row, col(4)), to(d12, 1, same_row, col(6))}),
        on(15, 0, 0, 5, &general_school, {to(d12, 1, same_row, col(5)), to(d12, 1, same_row, col(6))}),
    };
    return r;
}

// Section 16: a school of kind "01" … "03" whose type is below "04".
bool section_16_school(const Unit& u) { return school_kind_listed(u) && u.type_of_unit < "04"; }

// The first target row a of each source row of section 16, and the row of its school counts (0: none).
struct Languages {
    int a, counted;
};
constexpr Languages section_16_rows[5] = {{4, 0}, {6, 0}, {8, 0}, {2, 1}, {13, 12}};

}  // namespace

void trans_osh1_svod_15(const Call& c) { post_rules(c, section_15()); }

void trans_osh1_svod_16(const Call& c) {
    const Unit& u = c.unit;
    if (!section_16_school(u)) return;
    const bool rural = !town(u);
    const int cols = c.source_cols(16);
    for (const SourceRow& r : c.rows) {
        if (r.row < 1 || r.row > 5) continue;
        const Languages& l = section_16_rows[r.row - 1];
        int pairs_reported = 0;
        for (int j = 1; j <= cols; ++j) {
            int k = (j + 1) / 2;  // pair k: columns 2k - 1 and 2k
            int row = j % 2 ? l.a : l.a + 1;
            Figure v = r.f(j + 2);
            c.post(d8, 1, row, 3, v);
            c.post(d8, 1, row, k + 3, v);
            if (rural) {
                c.post(d8, 1, row, 12, v);
                c.post(d8, 1, row, k + 12, v);
            }
            if (l.counted && j % 2) {
                c.post(d8, 1, l.counted, k + 3, presence(v));
                if (rural) c.post(d8, 1, l.counted, k + 12, presence(v));
                if (!v.is_zero()) ++pairs_reported;
            }
        }
        if (!l.counted) continue;
        Figure any = pairs_reported > 0 ? one() : Figure();
        c.post(d8, 1, l.counted, 3, any);
        if (rural) c.post(d8, 1, l.counted, 12, any);
        // Row 0004 only: a school of kind "01" or "02" without any pair counts in row 10.
        if (r.row == 4 && (u.pr_school == "01" || u.pr_school == "02")) {
            Figure none = pairs_reported == 0 ? one() : Figure();
            c.post(d8, 1, 10, 3, none);
            if (rural) c.post(d8, 1, 10, 12, none);
        }
    }
}

void trans_osh1_svod_17(const Call& c) {
    const Unit& u = c.unit;
    if (!general_school(u)) return;
    const std::string& h = u.pr_high;
    const int section = h == "03" ? 5 : h == "04" ? 4 : h == "05" ? 2 : 3;
    bool counted = false;  // norgan
    const int cols = c.source_cols(17);
    for (const SourceRow& r : c.rows) {
        const bool into_row_1 = r.row == 1 || (r.row >= 7 && r.row <= 10);
        for (int j = 1; j <= cols; ++j) {
            Figure v = r.f(j + 2);
            c.post(d8, section, r.row + 1, j + 3, v);
            if (into_row_1) c.post(d8, section, 1, j + 3, v);
            if (j == 4 && !v.is_zero()) {
                if (!counted) c.post(d8, section, 1, 3, one());
                counted = true;
                c.post(d8, section, r.row + 1, 3, one());
            }
        }
    }
}

void trans_osh1_svod_18(const Call& c) {
    if (!general_school(c.unit)) return;
    for (const SourceRow& r : c.rows) {
        c.post(d8, 6, r.row, 3, positive(r.f(3)) && positive(r.f(4)) ? one() : Figure());
        c.post(d8, 6, r.row, 4, r.f(3));
        c.post(d8, 6, r.row, 5, r.f(4));
    }
}

// Sections 19 to 22 have no posting rules: no summary form of the conversion takes them.
void trans_osh1_svod_19(const Call&) {}
void trans_osh1_svod_20(const Call&) {}
void trans_osh1_svod_21(const Call&) {}
void trans_osh1_svod_22(const Call&) {}

}  // namespace tesk::transfer
