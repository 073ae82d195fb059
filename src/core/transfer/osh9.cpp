// ОШ-9 into Д-11: every figure into the town or the rural half of the columns, and the institutions that report in each column.
#include "transfer/programs.h"

namespace tesk::transfer {

void trans_osh9_d11(const Call& c) {
    constexpr const char* d11 = "d11   ";
    const bool in_town = town(c.unit);
    // Column i of section 01 and 03 goes to field i + 2 in a town, i + 9 elsewhere.
    auto half = [&](int i) { return in_town ? i + 2 : i + 9; };
    bool counted[8] = {};  // counted[1]: reporting at all; counted[2 … 7]: reporting in that column
    for (const SourceRow& r : c.rows) {
        if (r.section == 1) {
            for (int i = 1; i <= 7; ++i) {
                Figure v = r.f(i + 2);
                c.post(d11, 1, r.row + 1, half(i), v);
                if (i == 1 || counted[i] || v.is_zero()) continue;
                counted[i] = true;
                c.post(d11, 1, 1, half(i), one());
                if (!counted[1]) {
                    counted[1] = true;
                    c.post(d11, 1, 1, half(1), one());
                }
            }
        } else if (r.section == 2) {
            for (int f = 3; f < 3 + c.source_cols(2); ++f) {
                c.post(d11, 2, r.row, 3, r.f(f));
                c.post(d11, 2, r.row, in_town ? 4 : 5, r.f(f));
            }
        } else if (r.section == 3) {
            for (int i = 1; i <= 7; ++i) c.post(d11, 5, r.row, half(i), r.f(i + 2));
        }
    }
}

}  // namespace tesk::transfer
