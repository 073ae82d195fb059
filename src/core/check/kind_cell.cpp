// Bounds on one figure: a cell that must be zero, a cell within a range.
#include "check/kinds.h"

namespace tesk::check {

namespace {

// Both kinds in this file read through here. Anything left after the first side, such as a
// relation, is a failure, so only side 0 exists for the functions below.
void read_one(parse::Parser& p, const Block&, Parsed& out) {
    out.sides.push_back(p.side());
    if (!p.at_end()) p.fail("one cell expected");
}

// ---------------------------------------------------------------- zero

void evaluate_zero(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) { run.record(s, f, run.sum(run.program.side(f, 0)).is_zero()); });
}

void zero_text(const Segment&, const Formula& f, const Run& run, std::string& out) {
    append_value_text(out, run.sum(run.program.side(f, 0)));
}

void zero_wording(const Segment&, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += " = 0";
}

// ---------------------------------------------------------------- range: lower < x <= upper

void evaluate_range(const Segment& s, Run& run) {
    // The bounds belong to the block, not to the single formula, so they are fetched once before
    // the loop.
    const Figure lower = s.block->lower, upper = s.block->upper;
    each_formula(s, run.program, [&](const Formula& f) {
        Figure x = run.sum(run.program.side(f, 0));
        // The lower bound is open and the upper closed: with bounds 0 and 5, a figure of 0 fails
        // while 5 passes.
        run.record(s, f, lower < x && x <= upper);
    });
}

// The figure and the block's words after it.
void range_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    append_value_text(out, run.sum(run.program.side(f, 0)));
    // No blank is put before the suffix, so the block's text has to bring its own.
    out += s.block->suffix;
}

void range_wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    // The formula text holds only the cell; both bounds come from the block, as in evaluate_range,
    // so the words and the test agree.
    append_value_text(out, s.block->lower);
    out += " < ";
    append_words(out, w.program.side(f, 0), w);
    out += " <= ";
    append_value_text(out, s.block->upper);
}

}  // namespace

const KindOps& zero_kind() {
    static const KindOps k{.read = read_one, .evaluate = evaluate_zero, .values_text = zero_text,
                           .paint = paint_all, .wording = zero_wording};
    return k;
}

const KindOps& range_kind() {
    static const KindOps k{.read = read_one, .evaluate = evaluate_range, .values_text = range_text,
                           .paint = paint_all, .wording = range_wording};
    return k;
}

}  // namespace tesk::check
