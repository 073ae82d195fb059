// Required figures: a cell that must be above zero.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void read(parse::Parser& p, const Block&, Parsed& out) {
    out.sides.push_back(p.side());
    if (!p.at_end()) p.fail("one cell expected");
}

void evaluate(const Segment& s, Run& run) {
    const Figure zero;
    each_formula(s, run.program, [&](const Formula& f) { run.record(s, f, run.sum(run.program.side(f, 0)) > zero); });
}

// The figure and the block's words after it.
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    append_value_text(out, run.sum(run.program.side(f, 0)));
    out += s.block->suffix;
}

void wording(const Segment&, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += " > 0";
}

}  // namespace

const KindOps& required_kind() {
    static const KindOps k{.read = read, .evaluate = evaluate, .values_text = values_text, .paint = paint_all,
                           .wording = wording};
    return k;
}

}  // namespace tesk::check
