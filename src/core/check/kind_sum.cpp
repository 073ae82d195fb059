// Sums: one total cell against the sum of its terms, with a tool tip on the total.
#include "check/kinds.h"

namespace tesk::check {

namespace {

void read(parse::Parser& p, const Block&, Parsed& out) { read_total(p, out, "a sum"); }

// The sum the total is compared with: hidden terms left out when the block says so.
Figure counted(const Segment& s, const Formula& f, const Run& run) {
    Side terms = run.program.side(f, 1);
    return s.block->visibility.sum_visible_only ? run.sum_shown(terms) : run.sum(terms);
}

void evaluate(const Segment& s, Run& run) {
    const Operand* ops = run.program.operands.data();
    const Figure* const* bases = run.bases();
    const std::uint8_t* hidden = run.hidden();
    Figure* tips = run.tips();
    auto each = [&](auto rel, auto visible_only) {
        run.record_each(s, [&](const Formula& f) {
            // The total is side 0's one cell; the terms are side 1.
            const Operand* first = ops + f.mid;
            const Operand* last = ops + f.end;
            const Operand& t = ops[f.begin];
            const Figure total = bases[t.source][t.index];
            const Figure sum = visible_only ? sum_shown_of(bases, hidden, first, last) : sum_of(bases, first, last);
            if (f.tip >= 0) tips[f.tip] = sum;
            return holds(total, rel, sum);
        });
    };
    with_relation(s.rel, [&](auto rel) {
        if (s.block->visibility.sum_visible_only) each(rel, std::true_type{});
        else each(rel, std::false_type{});
    });
}

// "9=4+3+0-2=5": the total, the listed terms and their sum; spaced "9 = 4+3+0-2 = 5";
// with one decimal "9.0=4.0+3.0+0.0-2.0=5.0".
void values_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    Side terms = run.program.side(f, 1);
    const bool listed_shown = s.block->visibility.list_visible_only;
    const bool spaced = s.block->values_text == ValuesText::Spaced;
    auto append = s.block->values_text == ValuesText::OneDecimal ? append_one_decimal : append_value_text;
    append(out, run.raw(run.program.operands[f.begin]));
    out += spaced ? rel_words(s.rel) : rel_text(s.rel);
    bool any = false;
    for (const Operand& o : terms) any = any || !listed_shown || run.shown(o);
    if (any) {
        append_terms(out, terms, run, listed_shown, append);
        out += spaced ? " = " : "=";
    }
    append(out, counted(s, f, run));
}

// The total always; the terms unless hidden ones stay blue.
void paint(const Segment& s, const Formula& f, Run& run) {
    run.paint(run.program.operands[f.begin]);
    const bool visible_only = s.block->visibility.red_visible_only;
    for (const Operand& o : run.program.side(f, 1))
        if (!visible_only || run.shown(o)) run.paint(o);
}

void wording(const Segment& s, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += rel_words(s.rel);
    append_words(out, w.program.side(f, 1), w);
}

}  // namespace

const KindOps& sum_kind() {
    static const KindOps k{
        .read = read, .tool_tip = true, .evaluate = evaluate, .values_text = values_text, .paint = paint,
        .wording = wording};
    return k;
}

}  // namespace tesk::check
