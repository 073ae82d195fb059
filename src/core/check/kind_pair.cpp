// Pairs: both sides zero, or both above zero (or the second not below zero), with labelled figures.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void evaluate(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure a = run.sum(run.program.side(f, 0)), b = run.sum(run.program.side(f, 1));
        Figure zero;
        const bool second = s.block->second_may_be_zero ? b >= zero : b > zero;
        run.record(s, f, (a > zero && second) || (a.is_zero() && b.is_zero()));
    });
}

// The words before the first figure, the first, the words between, the second;
// or every cell's figure joined by ", " and the words after them.
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    if (s.block->figures_listed) {
        bool first = true;
        for (std::size_t k = 0; k < f.sides; ++k)
            for (const Operand& o : run.program.side(f, k)) {
                if (!first) out += ", ";
                first = false;
                append_value_text(out, run.raw(o));
            }
        out += s.block->suffix;
        return;
    }
    labelled_text(s, f, run, out);
}

void wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    if (s.block->second_may_be_zero) {
        out += "если ";
        append_words(out, w.program.side(f, 0), w);
        out += " равна 0, то ";
        append_words(out, w.program.side(f, 1), w);
        out += " равна 0, иначе не меньше 0";
        return;
    }
    append_words(out, w.program.side(f, 0), w);
    out += " и ";
    append_words(out, w.program.side(f, 1), w);
    out += " должны быть обе равны 0 или обе больше 0";
}

}  // namespace

const KindOps& pair_kind() {
    static const KindOps k{.read = read_two_sides, .evaluate = evaluate, .values_text = values_text,
                           .paint = paint_all, .wording = wording};
    return k;
}

}  // namespace tesk::check
