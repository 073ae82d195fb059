// Comparisons of two sides written as sums: the left sum before its terms, or each side as its sum alone.
// They read, evaluate and word like comparisons; only their values texts differ.
#include "check/kinds.h"

namespace tesk::check {

namespace {

// "110=60+50<=100+0+0=100": a side of one figure is that figure alone.
void sums_compared_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    Side left = run.program.side(f, 0);
    append_value_text(out, run.sum(left));
    if (left.size() > 1 || left[0].sign < 0) {
        out += '=';
        append_terms(out, left, run);
    }
    out += rel_text(s.rel);
    append_side(out, run.program.side(f, 1), run);
}

// "5<=12".
void sides_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    append_value_text(out, run.sum(run.program.side(f, 0)));
    out += rel_text(s.rel);
    append_value_text(out, run.sum(run.program.side(f, 1)));
}

}  // namespace

const KindOps& sums_compared_kind() {
    static const KindOps k{.read = compare_kind().read, .evaluate = compare_kind().evaluate,
                           .values_text = sums_compared_text, .paint = paint_all, .wording = compare_kind().wording};
    return k;
}

const KindOps& sides_kind() {
    static const KindOps k{.read = compare_kind().read, .evaluate = compare_kind().evaluate,
                           .values_text = sides_text, .paint = paint_all, .wording = compare_kind().wording};
    return k;
}

}  // namespace tesk::check
