// Lower limits: a figure that is 0 or at least the limit of its column; unnumbered, listed with a message of its own.
#include <stdexcept>

#include "check/kinds.h"

namespace tesk::check {

namespace {

void read(parse::Parser& p, const Block& b, Parsed& out) {
    out.sides.push_back(p.side());
    if (!p.at_end()) p.fail("one cell expected");
    const auto& terms = out.sides[0].terms;
    if (terms.size() != 1 || terms[0].constant || terms[0].section || terms[0].row_to || terms[0].col_to)
        p.fail("one cell of the section expected");
    if (b.limits.empty()) p.fail("no limits");
}

// The limit of the column of the formula's one cell.
Figure limit_of(const Segment& s, const Formula& f, const Program& p) {
    return s.block->limits[static_cast<std::size_t>(p.cell_of(p.operands[f.begin]).second - 1)];
}

// Every cell's column has its limit.
void verify(const Segment& s, const Program& p) {
    each_formula(s, p, [&](const Formula& f) {
        int c = p.cell_of(p.operands[f.begin]).second;
        if (static_cast<std::size_t>(c) > s.block->limits.size())
            throw std::invalid_argument("unnumbered formulas \"" + s.block->formula + "\": no limit for column " +
                                        std::to_string(c));
    });
}

void evaluate(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure x = run.raw(run.program.operands[f.begin]);
        run.record(s, f, x.is_zero() || x >= limit_of(s, f, run.program));
    });
}

// The figure, ">=" and the limit: what the check tests.
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    append_value_text(out, run.raw(run.program.operands[f.begin]));
    out += ">=";
    append_value_text(out, limit_of(s, f, run.program));
}

// "Форма № Д-6 Раздел 04 строка 01 графа 05", a line feed, " >= 11".
void message(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    auto [r, c] = run.program.cell_of(run.program.operands[f.begin]);
    out += s.block->label_first;
    out += " строка " + two_digits(r) + " графа " + two_digits(c + 2) + "\n >= ";
    append_value_text(out, limit_of(s, f, run.program));
}

}  // namespace

const KindOps& lower_limit_kind() {
    static const KindOps k{.read = read, .evaluate = evaluate, .values_text = values_text, .paint = paint_all,
                           .verify = verify, .message = message};
    return k;
}

}  // namespace tesk::check
