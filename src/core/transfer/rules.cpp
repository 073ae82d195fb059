/*
 * Turns posting maps into postings: post_rules picks the rules that fit each source row,
 * post_target adds the optional second form, and post_into works out rows, columns and value and
 * posts their combinations, or hands the figure to a routine. compact_rows goes around the rules
 * and posts straight from the call's rows. Results leave through Call::post or a target's routine.
 */
#include "transfer/rules.h"

namespace tesk::transfer {

Figure figure(const Call&, const SourceRow&, int, Figure v) { return v; }
Figure presence_of(const Call&, const SourceRow&, int, Figure v) { return presence(v); }
Figure rural(const Call& c, const SourceRow&, int, Figure v) { return rural_part(c.unit, v); }
Figure rural_presence(const Call& c, const SourceRow&, int, Figure v) { return rural_part(c.unit, presence(v)); }
Figure one_each(const Call&, const SourceRow&, int, Figure) { return one(); }

namespace {

int target_rows(const Call& call, const RowRule& r, int src_row, int* out) {
    switch (r.kind) {
        case RowRule::Kind::Same: out[0] = src_row; return 1;
        case RowRule::Kind::Fixed: out[0] = r.a; return 1;
        case RowRule::Kind::Offset: out[0] = src_row + r.a; return 1;
        case RowRule::Kind::TownRural: out[0] = town_or(call.unit, r.a, r.b); return 1;
        case RowRule::Kind::Fn: return r.fn(call, src_row, out);
    }
    return 0;
}

int target_cols(const Call& call, const ColRule& c, int src_row, int src_field, int* out) {
    switch (c.kind) {
        case ColRule::Kind::Same: out[0] = src_field; return 1;
        case ColRule::Kind::Fixed: out[0] = c.a; return 1;
        case ColRule::Kind::Offset: out[0] = src_field + c.a; return 1;
        case ColRule::Kind::OfRow: out[0] = src_row + c.a; return 1;
        case ColRule::Kind::TownRural: out[0] = town_or(call.unit, c.a, c.b); return 1;
        case ColRule::Kind::WithTownRural:
            out[0] = c.a;
            out[1] = town_or(call.unit, c.b, c.c);
            return 2;
        case ColRule::Kind::Fn: out[0] = c.fn(call, src_row, src_field); return 1;
    }
    return 0;
}

void post_into(const Call& call, const char* form, const SourceRow& row, int field, Figure v, const Target& t) {
    // The routine gets a copy because the form to use may be the 76-РИК (интернаты) one passed by
    // post_target instead of t.form.
    if (t.routine) {
        Target copy = t;
        copy.form = form;
        t.routine(call, row, field, v, copy);
        return;
    }
    // A row function may write at most four rows, and WithTownRural fills both columns; more would
    // run past these arrays.
    int rows[4], cols[2];
    int nr = target_rows(call, t.row, row.row, rows);
    int nc = target_cols(call, t.col, row.row, field, cols);
    Figure value = t.value(call, row, field, v);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) call.post(form, t.section, rows[i], cols[j], value);
}

}  // namespace

void post_target(const Call& call, const SourceRow& row, int field, Figure v, const Target& t) {
    post_into(call, t.form, row, field, v, t);
    // This comes on top of the first posting; a routine target therefore runs twice in full.
    if (t.also_76rii && general_boarding(call.unit)) post_into(call, rik76i, row, field, v, t);
}

// Rules do not exclude one another: in the ОШ-5 map, section 3 row 16 of an institution with
// pr_place 02 matches two rules and reaches rows 17 and 18.
void post_rules(const Call& call, const std::vector<Rule>& rules) {
    for (const SourceRow& row : call.rows) {
        for (const Rule& rule : rules) {
            if (rule.section != row.section) continue;
            if (rule.first_row != 0 && (row.row < rule.first_row || row.row > rule.last_row)) continue;
            if (rule.when && !rule.when(call.unit)) continue;
            int first = rule.field, last = rule.field;
            // Figures start at col_03, so with 4 source columns the loop covers fields 3 to 6.
            if (rule.field == 0) {
                first = 3;
                last = 2 + call.source_cols(row.section);
            }
            for (int f = first; f <= last; ++f)
                for (const Target& t : rule.to) post_target(call, row, f, row.f(f), t);
        }
    }
}

void compact_rows(const Call& c, int source_section, std::string_view form, int total_section, int kind_section,
                  std::initializer_list<int> listed) {
    // Counts only listed rows that arrive: with 1, 2 and 7 listed and row 2 absent, source row 7
    // goes to row 2.
    int n = 1;
    const int cols = c.source_cols(source_section);
    for (const SourceRow& r : c.rows) {
        if (r.section != source_section) continue;
        bool is_listed = false;
        for (int l : listed) is_listed = is_listed || l == r.row;
        for (int f = 3; f < 3 + cols; ++f) {
            c.post(form, total_section, r.row, f, r.f(f));
            if (is_listed) c.post(form, kind_section, n, f, r.f(f));
        }
        // Raised after the column loop, so all figures of one source row share a target row.
        if (is_listed) ++n;
    }
}

}  // namespace tesk::transfer
