// Matches: a cell against its counterpart in another document, where the first is not 0; unnumbered,
// listed with a message of its own.
#include "check/kinds.h"

namespace tesk::check {

namespace {

bool one_cell(const parse::Side& s) {
    return s.terms.size() == 1 && !s.terms[0].constant && !s.terms[0].row_to && !s.terms[0].col_to &&
           s.terms[0].sign > 0;
}

void read(parse::Parser& p, const Block& b, Parsed& out) {
    read_two_sides(p, b, out);
    if (!one_cell(out.sides[0]) || !one_cell(out.sides[1])) p.fail("one cell a side expected");
}

const Operand& first(const Run& run, const Formula& f) { return run.program.operands[f.begin]; }
const Operand& second(const Run& run, const Formula& f) { return run.program.side(f, 1)[0]; }

// A block compares only when both its sections are there.
void evaluate(const Segment& s, Run& run) {
    bool both = true;
    if (s.first < s.last) {
        const Formula& f = run.program.formulas[s.first];
        both = run.stored(first(run, f)) && run.stored(second(run, f));
    }
    each_formula(s, run.program, [&](const Formula& f) {
        Figure e = run.raw(first(run, f)), d = run.raw(second(run, f));
        run.record(s, f, !both || e.is_zero() || e == d);
    });
}

// "7.00=6.00".
void values_text(const Segment&, const Formula& f, const Run& run, std::string& out) {
    append_two_decimals(out, run.raw(first(run, f)));
    out += '=';
    append_two_decimals(out, run.raw(second(run, f)));
}

// "… Раздел 2 строка 03 графа 05", a line feed, " = ДК  Раздел 2 строка 03 графа 05".
void message(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    auto [re, ce] = run.program.cell_of(first(run, f));
    auto [rd, cd] = run.program.cell_of(second(run, f));
    out += s.block->label_first;
    out += " строка " + two_digits(re) + " графа " + two_digits(ce + s.block->column_shift) + "\n";
    out += s.block->label_second;
    out += " строка " + two_digits(rd) + " графа " + two_digits(cd + s.block->column_shift);
}

}  // namespace

const KindOps& match_kind() {
    static const KindOps k{.read = read, .evaluate = evaluate, .values_text = values_text, .paint = paint_all,
                           .message = message};
    return k;
}

}  // namespace tesk::check
