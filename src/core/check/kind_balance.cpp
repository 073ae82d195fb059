// Balances: a total against a minuend less its subtrahends, the subtrahends
// written in brackets, with a tool tip on the total.
#include "check/kinds.h"

namespace tesk::check {

namespace {

// "(31,1) = (6,1) - (7..11,1) - (13,1)": one total cell; on the right one
// cell added first, then only cells taken away.
void read(parse::Parser& p, const Block&, Parsed& out) {
    read_total(p, out, "a balance");
    if (out.sides[0].terms[0].sign < 0) p.fail("a balance has one total cell on the left");
    const auto& right = out.sides[1].terms;
    if (right.size() < 2 || right[0].sign < 0 || right[0].row_to || right[0].col_to)
        p.fail("a balance starts with one cell added");
    for (std::size_t i = 1; i < right.size(); ++i)
        if (right[i].sign > 0) p.fail("a balance only takes cells away after its first");
}

void evaluate(const Segment& s, Run& run) {
    with_relation(s.rel, [&](auto rel) {
        each_formula(s, run.program, [&](const Formula& f) {
            Figure total = run.raw(run.program.operands[f.begin]);
            Figure rest = run.sum(run.program.side(f, 1));
            run.tip(f, rest);
            run.record(s, f, holds(total, rel, rest));
        });
    });
}

// "90=100-(1+1+1)=87": the total, the minuend, the subtrahends in brackets, what is left.
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    Side right = run.program.side(f, 1);
    append_value_text(out, run.raw(run.program.operands[f.begin]));
    out += rel_text(s.rel);
    append_value_text(out, run.raw(right[0]));
    out += "-(";
    for (std::size_t i = 1; i < right.size(); ++i) {
        if (i > 1) out += '+';
        append_value_text(out, run.raw(right[i]));
    }
    out += ")=";
    append_value_text(out, run.sum(right));
}

void wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += rel_words(s.rel);
    append_words(out, w.program.side(f, 1), w);
}

}  // namespace

const KindOps& balance_kind() {
    static const KindOps k{.read = read, .tool_tip = true, .evaluate = evaluate, .values_text = values_text,
                           .paint = paint_all, .wording = wording};
    return k;
}

}  // namespace tesk::check
