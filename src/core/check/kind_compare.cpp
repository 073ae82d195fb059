// Comparisons: one side against the other, and chains of sides that must all be equal.
#include "check/kinds.h"

namespace tesk::check {

namespace {

// ---------------------------------------------------------------- comparison

void read_compare(parse::Parser& p, const Block&, Parsed& out) { read_relation(p, out); }

void evaluate_compare(const Segment& s, Run& run) {
    // Both pointers are taken once for the whole loop, so the program's operands must not grow or
    // move while formulas are being evaluated.
    const Operand* ops = run.program.operands.data();
    const Figure* const* bases = run.bases();
    with_relation(s.rel, [&](auto rel) {
        run.record_each(s, [&](const Formula& f) {
            // Most compare one cell with one cell.
            const Operand* x = ops + f.begin;
            const Operand* y = ops + f.mid;
            // A formula's operands lie in one run: side 0 is [begin, mid), side 1 is [mid, end).
            // With begin 10, mid 11, end 12 each side is one operand and the shortcut applies;
            // with begin 10, mid 12, end 13 the left side needs sum_of over 10 and 11.
            const bool cells = f.mid == f.begin + 1 && f.end == f.mid + 1;
            // The sign is applied here as in sum_of, so both ways give the same figure and the
            // shortcut only saves the loops.
            const Figure a = cells ? bases[x->source][x->index] * x->sign : sum_of(bases, x, y);
            const Figure b = cells ? bases[y->source][y->index] * y->sign : sum_of(bases, y, ops + f.end);
            return holds(a, rel, b);
        });
    });
}

// "3+4=7>=5+6=11", "4>=5"; each side's sum alone "7>=11" (or "7.00>=11.00");
// the first side's sum alone "7>=5+6=11".
void compare_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    // The block's written relation replaces only the printed sign; evaluate_compare still tests
    // s.rel.
    const char* rel = s.block->written_relation.empty() ? rel_text(s.rel) : s.block->written_relation.c_str();
    switch (s.block->values_text) {
        case ValuesText::SidesOnly:
        case ValuesText::TwoDecimals: {
            // The two writers share one signature, so the cases differ only in the function
            // picked.
            auto append = s.block->values_text == ValuesText::TwoDecimals ? append_two_decimals : append_value_text;
            append(out, run.sum(run.program.side(f, 0)));
            out += rel;
            append(out, run.sum(run.program.side(f, 1)));
            return;
        }
        case ValuesText::LeftSum:
            append_value_text(out, run.sum(run.program.side(f, 0)));
            out += rel;
            append_side(out, run.program.side(f, 1), run);
            return;
        // Takes every remaining ValuesText value, so a setting with no case here prints both sides
        // in full.
        default:
            append_side(out, run.program.side(f, 0), run);
            out += rel;
            append_side(out, run.program.side(f, 1), run);
    }
}

void compare_wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += rel_words(s.rel);
    append_words(out, w.program.side(f, 1), w);
}

// ---------------------------------------------------------------- chain "A = B = C"

void read_chain(parse::Parser& p, const Block&, Parsed& out) {
    out.sides.push_back(p.side());
    p.expect('=');
    out.sides.push_back(p.side());
    // Two sides are required before this loop, and more may follow. No relation is stored: '=' is
    // the only one accepted, and Parsed starts with Rel::Eq.
    while (!p.at_end()) {
        p.expect('=');
        out.sides.push_back(p.side());
    }
}

void evaluate_chain(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure first = run.sum(run.program.side(f, 0));
        bool ok = true;
        // Equality with the first side is enough for all sides to be equal. For sums 5, 5, 5, 4
        // the test fails at k = 3; once ok is false, the later sums are not computed.
        for (std::size_t k = 1; k < f.sides; ++k) ok = ok && run.sum(run.program.side(f, k)) == first;
        run.record(s, f, ok);
    });
}

// "5=5=5=4": the sums of the sides; with their terms "5=5=2+3=5".
void chain_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    // append_side adds "=" and the sum to a side of several terms, so "5=5=2+3=5" shows three
    // sides, the last being 2+3, not four.
    const bool terms = s.block->values_text == ValuesText::SideTerms;
    for (std::size_t k = 0; k < f.sides; ++k) {
        if (k) out += '=';
        if (terms) append_side(out, run.program.side(f, k), run);
        else append_value_text(out, run.sum(run.program.side(f, k)));
    }
}

// The first two sides turn red.
void chain_paint(const Segment&, const Formula& f, Run& run) { paint_sides(f, run, 2); }

void chain_wording(const Segment&, const Formula& f, const Words& w, std::string& out) {
    for (std::size_t k = 0; k < f.sides; ++k) {
        if (k) out += " = ";
        append_words(out, w.program.side(f, k), w);
    }
}

}  // namespace

// Other kinds copy read, evaluate or wording from this table into their own, so a change to those
// functions reaches them too. The table is built on the first call, so copying does not depend on
// the order in which files are initialised.
const KindOps& compare_kind() {
    static const KindOps k{.read = read_compare, .evaluate = evaluate_compare, .values_text = compare_text,
                           .paint = paint_all, .wording = compare_wording};
    return k;
}

const KindOps& chain_kind() {
    static const KindOps k{.read = read_chain, .evaluate = evaluate_chain, .values_text = chain_text,
                           .paint = chain_paint, .wording = chain_wording};
    return k;
}

}  // namespace tesk::check
