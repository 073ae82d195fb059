// The premises section (66 rows on buildings and grounds) of ОШ-1, ОШ-5, 1-ДО and 1-ОД into Д-4, СВ-1, 1-ДО (сводная) or Д-13.
#include "proc/codes.h"
#include "transfer/programs.h"
#include "transfer/routines.h"
#include "util/text.h"

namespace tesk::transfer {

namespace {

// The target row of source rows first … last is the source row plus `shift`;
// a side mark posts a flag into the row before it, or the pupils into the row after it.
enum class Side { None, Flag, Pupils };
struct PremisesRows {
    int first, last, shift;
    Side side;
};
constexpr PremisesRows premises_rows[] = {
    {1, 4, 1, Side::None},    {5, 5, 2, Side::Flag},    {6, 6, 2, Side::None},     {7, 7, 3, Side::Flag},
    {8, 11, 3, Side::None},   {12, 12, 4, Side::Flag},  {13, 13, 5, Side::Flag},   {14, 19, 5, Side::None},
    {20, 20, 6, Side::Flag},  {21, 22, 6, Side::None},  {23, 23, 6, Side::Pupils}, {24, 24, 7, Side::None},
    {25, 25, 7, Side::Pupils}, {26, 26, 8, Side::Pupils}, {27, 29, 9, Side::None},   {30, 30, 10, Side::Flag},
    {31, 31, 11, Side::Flag}, {32, 32, 11, Side::None}, {33, 33, 12, Side::Flag},  {34, 34, 13, Side::Flag},
    {35, 38, 13, Side::None}, {39, 39, 14, Side::Flag}, {40, 61, 14, Side::None},  {62, 62, 15, Side::Flag},
    {63, 66, 15, Side::None},
};

const PremisesRows* rows_of(int r) {
    for (const PremisesRows& p : premises_rows)
        if (r >= p.first && r <= p.last) return &p;
    return nullptr;
}

constexpr const char* d4 = "d4    ";
constexpr const char* d4i = "d4i   ";

// The kind column of Д-4: the first condition that holds; 0 when none does.
int d4_kind_col(const Unit& u) {
    if (u.pr_orphan == "02") return 11;
    if (host_test(u)) return 9;
    if (u.pr_elem == "02") return 4;
    if (u.pr_high == "06") return 7;
    if (u.pr_high == "07") return 8;
    static const char* types[] = {"01", "02", "03", "04", "05"};
    static const int cols[] = {5, 6, 10, 12, 13};
    for (int i = 0; i < 5; ++i)
        if (u.type_of_unit == types[i]) return cols[i];
    return 0;
}

}  // namespace

void pass_osh1_d4_2009(const Call& c, std::string_view form, int row, Figure v) {
    const Unit& u = c.unit;
    if (starts_with(form, "d4")) {
        const int section = town(u) ? 1 : 2;
        const int kind = d4_kind_col(u);
        c.post(form, section, row, 3, v);
        c.post(form, section, row, kind, v);
        if (branch(u)) {
            int branch_row = Get_row_dig(Get_dawn_row(Get_row_str(row)));
            if (branch_row > 0) {
                c.post(form, section + 2, branch_row, 3, v);
                c.post(form, section + 2, branch_row, kind, v);
            }
        }
    } else if (starts_with(form, "d13")) {
        static const char* types[] = {"01", "02", "03", "04"};
        static const int cols[] = {3, 4, 6, 5};
        int col = 0;
        for (int i = 0; i < 4; ++i)
            if (u.type_of_unit == types[i]) col = cols[i];
        c.run.post("d13   ", "1", 13, row, col, v);
    } else if (starts_with(form, "1dosv")) {
        auto it = c.run.dirs().do_kind.find(u.type_of_unit);
        int k = it == c.run.dirs().do_kind.end() ? 0 : it->second;
        c.post("1dosv ", 16, row, 3, v);
        c.post("1dosv ", 16, row, k > 0 ? k + 3 : 0, v);
    } else {
        c.post("sv_1  ", 8, row, 3, v);
    }
}

void trans_osh1_svod_13(const Call& c) {
    const Unit& u = c.unit;
    std::string form;
    Figure pupils;
    if (c.source_form == "osh1  ") {
        form = d4;
        pupils = general_school(u) ? c.counters().pupil : c.counters().pupil_d9;
    } else if (c.source_form == "osh5  ") {
        form = "sv_1  ";
        pupils = c.counters().pupil_osh5;
    } else if (c.source_form == "od1pr ") {
        form = "d13   ";
        pupils = c.counters().vosp;
    } else if (c.source_form == "do1pr ") {
        form = "1dosv ";
        pupils = c.counters().do1pr;
    } else {
        return;
    }
    // A branch's figures and count go to Д-4 (филиалы) too; its flags and pupils do not.
    const bool to_branches = form == d4 && branch(u);
    pass_osh1_d4_2009(c, form, 1, one());
    if (to_branches) pass_osh1_d4_2009(c, d4i, 1, one());
    for (const SourceRow& r : c.rows) {
        const PremisesRows* p = rows_of(r.row);
        const int target = p ? r.row + p->shift : 0;
        const Figure v = r.f(3);
        pass_osh1_d4_2009(c, form, target, v);
        if (to_branches) pass_osh1_d4_2009(c, d4i, target, v);
        if (!p) continue;
        if (p->side == Side::Flag) {
            bool flag = r.row == 5 ? !positive(v) : positive(v);
            pass_osh1_d4_2009(c, form, target - 1, flag ? one() : Figure());
        } else if (p->side == Side::Pupils) {
            pass_osh1_d4_2009(c, form, target + 1, positive(v) ? pupils : Figure());
        }
    }
}

}  // namespace tesk::transfer
