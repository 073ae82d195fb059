// Implications: the second side above zero asks the first not to be zero; labelled figures as a pair has them.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void read(parse::Parser& p, const Block&, Parsed& out) {
    out.sides.push_back(p.side());
    p.expect('&');
    out.sides.push_back(p.side());
}

void evaluate(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure a = run.sum(run.program.side(f, 0)), b = run.sum(run.program.side(f, 1));
        run.record(s, f, !(b > Figure() && a.is_zero()));
    });
}

// The words before the first figure, the first, the words between, the second.
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    out += s.block->label_first;
    append_value_text(out, run.sum(run.program.side(f, 0)));
    out += s.block->label_second;
    append_value_text(out, run.sum(run.program.side(f, 1)));
}

void wording(const Segment&, const Formula& f, const Words& w, std::string& out) {
    out += "если ";
    append_words(out, w.program.side(f, 1), w);
    out += " больше 0, то ";
    append_words(out, w.program.side(f, 0), w);
    out += " не равна 0";
}

}  // namespace

const KindOps& implies_kind() {
    static const KindOps k{.read = read, .evaluate = evaluate, .values_text = values_text, .paint = paint_all,
                           .wording = wording};
    return k;
}

}  // namespace tesk::check
