// Pairs: both sides zero, or both above zero, with labelled figures.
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
        Figure zero;
        run.record(s, f, (a > zero && b > zero) || (a.is_zero() && b.is_zero()));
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
    append_words(out, w.program.side(f, 0), w);
    out += " и ";
    append_words(out, w.program.side(f, 1), w);
    out += " должны быть обе равны 0 или обе больше 0";
}

}  // namespace

const KindOps& pair_kind() {
    static const KindOps k{.read = read, .evaluate = evaluate, .values_text = values_text, .paint = paint_all,
                           .wording = wording};
    return k;
}

}  // namespace tesk::check
