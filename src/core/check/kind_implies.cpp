// Implications: the second side above zero asks the first not to be zero; labelled figures as a pair
// has them.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void evaluate(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure a = run.sum(run.program.side(f, 0)), b = run.sum(run.program.side(f, 1));
        run.record(s, f, !(b > Figure() && a.is_zero()));
    });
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
    static const KindOps k{.read = read_two_sides, .evaluate = evaluate, .values_text = labelled_text,
                           .paint = paint_all, .wording = wording};
    return k;
}

}  // namespace tesk::check
