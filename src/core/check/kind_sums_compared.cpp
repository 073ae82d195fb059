// Sums compared: one sum against another, the left written as its sum before its terms. It reads,
// evaluates and words like a comparison; only its values text differs.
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

}  // namespace

const KindOps& sums_compared_kind() {
    static const KindOps k{.read = compare_kind().read, .evaluate = compare_kind().evaluate,
                           .values_text = sums_compared_text, .paint = paint_all, .wording = compare_kind().wording};
    return k;
}

}  // namespace tesk::check
