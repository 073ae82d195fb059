// Bound pairs: both sides zero, or both above zero and in the formula's relation, with labelled figures.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void evaluate(const Segment& s, Run& run) {
    const Figure zero;
    with_relation(s.rel, [&](auto rel) {
        each_formula(s, run.program, [&](const Formula& f) {
            Figure a = run.sum(run.program.side(f, 0)), b = run.sum(run.program.side(f, 1));
            run.record(s, f, (a.is_zero() && b.is_zero()) || (a > zero && b > zero && holds(a, rel, b)));
        });
    });
}

void wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += " и ";
    append_words(out, w.program.side(f, 1), w);
    out += " должны быть обе равны 0 или обе больше 0, причем ";
    append_words(out, w.program.side(f, 0), w);
    out += rel_words(s.rel);
    append_words(out, w.program.side(f, 1), w);
}

}  // namespace

const KindOps& bound_pair_kind() {
    // Read like a comparison, written like a pair.
    static const KindOps k{.read = compare_kind().read, .evaluate = evaluate, .values_text = pair_kind().values_text,
                           .paint = paint_all, .wording = wording};
    return k;
}

}  // namespace tesk::check
