/*
 * Turns a Kind into its table of functions and holds the readers, text writers and painters those
 * tables share. The readers fill a Parsed from the parser and reject wrong shapes before any
 * formula is evaluated. The text writers append to the caller's string without clearing it, so a
 * kind builds its line by calling them in order. They take figures from the Run, while
 * append_words needs only the program and the naming functions in Words.
 */
#include "check/kinds.h"

namespace tesk::check {

const KindOps& kind_ops(Kind k) {
    switch (k) {
        case Kind::Sum: return sum_kind();
        case Kind::Compare: return compare_kind();
        case Kind::Chain: return chain_kind();
        case Kind::Zero: return zero_kind();
        case Kind::Range: return range_kind();
        case Kind::Pair: return pair_kind();
        case Kind::LowerLimit: return lower_limit_kind();
        case Kind::Balance: return balance_kind();
        case Kind::Implies: return implies_kind();
        case Kind::Required: return required_kind();
        case Kind::BoundPair: return bound_pair_kind();
        case Kind::SumsCompared: return sums_compared_kind();
        case Kind::AnswerChoices: return answer_choices_kind();
        case Kind::AnswerCount: return answer_count_kind();
        case Kind::Match: return match_kind();
    }
    // Reached only by a value without a case above. Leaving out a default lets compilers warn when
    // a new Kind is not handled.
    return compare_kind();
}

const char* rel_text(Rel r) {
    switch (r) {
        case Rel::Eq: return "=";
        case Rel::Le: return "<=";
        case Rel::Ge: return ">=";
        case Rel::Lt: return "<";
        case Rel::Gt: return ">";
        case Rel::Ne: return "<>";
    }
    return "=";
}

// The blanks are part of the text, so callers join words around it without adding their own.
const char* rel_words(Rel r) {
    switch (r) {
        case Rel::Eq: return " = ";
        case Rel::Le: return " <= ";
        case Rel::Ge: return " >= ";
        case Rel::Lt: return " < ";
        case Rel::Gt: return " > ";
        case Rel::Ne: return " <> ";
    }
    return " = ";
}

void read_relation(parse::Parser& p, Parsed& out) {
    out.sides.push_back(p.side());
    auto rel = p.relation();
    // fail must not return, because the relation is dereferenced right after.
    if (!rel) p.fail("relation expected");
    out.rel = *rel;
    out.sides.push_back(p.side());
}

void read_total(parse::Parser& p, Parsed& out, const char* kind) {
    read_relation(p, out);
    if (!p.at_end()) p.fail("unexpected text");
    const auto& left = out.sides[0].terms;
    // A range could stand for several operands, while the kinds that use this reader take
    // operands[f.begin] as the whole total.
    if (left.size() != 1 || left[0].constant || left[0].row_to || left[0].col_to)
        p.fail(std::string(kind) + " has one total cell on the left");
}

void read_two_sides(parse::Parser& p, const Block&, Parsed& out) {
    out.sides.push_back(p.side());
    // The '&' is no relation, so out.rel keeps its default.
    p.expect('&');
    out.sides.push_back(p.side());
}

void labelled_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    out += s.block->label_first;
    append_value_text(out, run.sum(run.program.side(f, 0)));
    out += s.block->label_second;
    append_value_text(out, run.sum(run.program.side(f, 1)));
}

void append_terms(std::string& out, Side s, const Run& run, bool shown_only, void (*append)(std::string&, Figure)) {
    bool first = true;
    for (const Operand& o : s) {
        // Skipping comes before first is cleared, so a hidden leading term leaves no stray plus: 4
        // hidden, then 3 and 2, gives "3+2".
        if (shown_only && !run.shown(o)) continue;
        if (o.sign < 0) out += '-';
        else if (!first) out += '+';
        first = false;
        // The raw figure is written because the operand's sign is already out as '-' or '+'.
        append(out, run.raw(o));
    }
}

void append_side(std::string& out, Side s, const Run& run) {
    Figure total = run.sum(s);
    // A single operand taken away does not count as plain: a figure of 5 with a minus is written
    // "-5=-5".
    if (s.size() == 1 && s[0].sign > 0) {
        append_value_text(out, total);
        return;
    }
    append_terms(out, s, run);
    out += '=';
    append_value_text(out, total);
}

void append_two_decimals(std::string& out, Figure f) { out += f.text2(); }

void append_one_decimal(std::string& out, Figure f) {
    // Tenths, rounded half away from zero.
    const std::int64_t h = f.hundredths();
    // Integer division drops the remainder towards zero, so the half is added on the figure's own
    // side: 1234 gives 1239 / 10 = 123, or "12.3", and -45 gives -50 / 10 = -5, or "-0.5".
    const std::int64_t tenths = (h < 0 ? h - 5 : h + 5) / 10;
    const std::int64_t whole = tenths / 10, tenth = tenths % 10;
    // The sign comes from the tenths, since whole is 0 for -0.5 and would lose it. A figure of -4
    // hundredths rounds to 0 tenths and prints "0.0" without a minus.
    if (tenths < 0) out += '-';
    out += std::to_string(whole < 0 ? -whole : whole);
    out += '.';
    out += static_cast<char>('0' + (tenth < 0 ? -tenth : tenth));
}

std::string two_digits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

void paint_sides(const Formula& f, Run& run, std::size_t sides) {
    // The second test lets a caller ask for more sides than the formula has.
    for (std::size_t k = 0; k < sides && k < f.sides; ++k)
        for (const Operand& o : run.program.side(f, k)) run.paint(o);
}

void paint_all(const Segment&, const Formula& f, Run& run) { paint_sides(f, run, f.sides); }

void append_words(std::string& out, Side s, const Words& w) {
    if (s.empty()) {
        out += '0';  // a range that stops at its section's edge before its first cell
        return;
    }
    bool first = true;
    for (const Operand& o : s) {
        if (!first) out += o.sign < 0 ? " - " : " + ";
        else if (o.sign < 0) out += "- ";
        first = false;
        // A constant has no row or column, so it is written from the program's constants before
        // place_of is asked.
        if (o.source == constant_source) {
            append_value_text(out, w.program.constants[static_cast<std::size_t>(o.index)]);
            continue;
        }
        const Program::Place at = w.program.place_of(o);
        if (at.section != 0) {
            // A section named with nothing is not named at all.
            const std::string name = w.section_name ? w.section_name(at.section) : std::to_string(at.section);
            if (!name.empty()) {
                out += "разд. ";
                out += name;
                out += ' ';
            }
        }
        out += "стр. ";
        out += std::to_string(at.row);
        // The графа as the form prints it: data column 1 is графа 3.
        out += " гр. ";
        // Both the pointer and the function it points to may be empty; either way the number is
        // the data column plus 2. The row above is printed without a shift.
        out += w.column_name && *w.column_name ? (*w.column_name)(at.section, at.col) : std::to_string(at.col + 2);
    }
}

}  // namespace tesk::check
