// What each rule kind brings to the engine, and the pieces the kinds share.
//
// A kind is one KindOps, defined in its own file (kind_*.cpp) and named in
// kind_ops(): how its formula text reads, how a block of its formulas is
// evaluated, its values text, the cells a failure turns red and its wording.
// Adding a kind: a Kind value in rules.h, a file with its KindOps, its line
// here and its case in kind_ops().
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "check/parse.h"
#include "check/program.h"

namespace tesk::check {

// A formula text as a kind reads it, the loop variables still open.
struct Parsed {
    std::vector<parse::Side> sides;
    Rel rel = Rel::Eq;
};

struct KindOps {
    // Compiling: reads the formula text into its sides (and relation) and
    // checks its shape, failing through the parser.
    void (*read)(parse::Parser& p, const Block& b, Parsed& out) = nullptr;
    // The one cell of side 0 carries the formula's tool tip when the block has tool tips.
    bool tool_tip = false;
    // Running: evaluates the formulas of one block, each recorded with Run::record.
    void (*evaluate)(const Segment& s, Run& run) = nullptr;
    // The values text of one formula.
    void (*values_text)(const Segment& s, const Formula& f, const Run& run, std::string& out) = nullptr;
    // The cells a failure turns red.
    void (*paint)(const Segment& s, const Formula& f, Run& run) = nullptr;
    // The formula in words, for the directory of messages.
    void (*wording)(const Segment& s, const Formula& f, const Words& w, std::string& out) = nullptr;
    // Compiling, optional: checks a block's formulas once they are laid out,
    // throwing std::invalid_argument (a cell the block's data does not cover).
    void (*verify)(const Segment& s, const Program& p) = nullptr;
    // A kind whose formulas take no number (their number is 0) lists every
    // failure of a printed run with this message of its own; it has no wording.
    void (*message)(const Segment& s, const Formula& f, const Run& run, std::string& out) = nullptr;
};

// The kinds, one line each.
const KindOps& sum_kind();
const KindOps& compare_kind();
const KindOps& chain_kind();
const KindOps& zero_kind();
const KindOps& range_kind();
const KindOps& pair_kind();
const KindOps& lower_limit_kind();
const KindOps& balance_kind();
const KindOps& implies_kind();
const KindOps& required_kind();
const KindOps& bound_pair_kind();
const KindOps& sums_compared_kind();
const KindOps& answer_choices_kind();
const KindOps& answer_count_kind();
const KindOps& match_kind();

const KindOps& kind_ops(Kind k);

// ---------------------------------------------------------------- shared pieces

inline bool holds(Figure a, Rel r, Figure b) {
    switch (r) {
        case Rel::Eq: return a == b;
        case Rel::Le: return a <= b;
        case Rel::Ge: return a >= b;
        case Rel::Lt: return a < b;
        case Rel::Gt: return a > b;
        case Rel::Ne: return a != b;
    }
    return false;
}
// Calls f(std::integral_constant<Rel, r>{}): a loop over a block's formulas
// compiled once per relation, the comparison folded in.
template <class F>
void with_relation(Rel r, F&& f) {
    switch (r) {
        case Rel::Eq: return f(std::integral_constant<Rel, Rel::Eq>{});
        case Rel::Le: return f(std::integral_constant<Rel, Rel::Le>{});
        case Rel::Ge: return f(std::integral_constant<Rel, Rel::Ge>{});
        case Rel::Lt: return f(std::integral_constant<Rel, Rel::Lt>{});
        case Rel::Gt: return f(std::integral_constant<Rel, Rel::Gt>{});
        case Rel::Ne: return f(std::integral_constant<Rel, Rel::Ne>{});
    }
}
const char* rel_text(Rel r);   // "=", "<=", …
const char* rel_words(Rel r);  // " = ", " <= ", …

// Reading: the two sides of "left rel right"; the relation must be there.
void read_relation(parse::Parser& p, Parsed& out);
// The same with one cell on the left and nothing after the right side;
// `kind` names the kind in the failure ("a sum has one total cell on the left").
void read_total(parse::Parser& p, Parsed& out, const char* kind);
// Reading: the two sides of "a & b" (pairs, implications).
void read_two_sides(parse::Parser& p, const Block& b, Parsed& out);

// Values texts: the figures of a side as the formula lists them, each with
// its sign ("4+3-2"); with `shown_only` the hidden cells are left out; each
// figure written by `append` (a whole number unless given).
void append_terms(std::string& out, Side s, const Run& run, bool shown_only = false,
                  void (*append)(std::string&, Figure) = append_value_text);
// One figure for a side of one positive operand, otherwise its terms "=" its sum.
void append_side(std::string& out, Side s, const Run& run);
// A number in at least two digits: "05", "12".
std::string two_digits(int n);
// A figure with two decimals and without blanks: "12.50".
void append_two_decimals(std::string& out, Figure f);
// A figure rounded half away from zero to one decimal, without blanks: "12.0", "-0.5".
void append_one_decimal(std::string& out, Figure f);
// The block's words before the first side's sum, that sum, the words between, the second's sum.
void labelled_text(const Segment& s, const Formula& f, const Run& run, std::string& out);

// Red: every cell of the first `sides` sides.
void paint_sides(const Formula& f, Run& run, std::size_t sides);
void paint_all(const Segment& s, const Formula& f, Run& run);

// Words: "стр. 1 гр. 2 + разд. 4 стр. 3 гр. 1 - 5"; "0" for a side without a cell.
void append_words(std::string& out, Side s, const Words& w);

// The sum of the operands [first, last) as the bases give their figures:
// the loop of the kinds that evaluate many formulas, free of the run's members.
inline Figure sum_of(const Figure* const* bases, const Operand* first, const Operand* last) {
    Figure t;
    for (; first != last; ++first) t += bases[first->source][first->index] * first->sign;
    return t;
}

// The same leaving out the hidden cells of the section checked (`hidden`: one byte a cell).
inline Figure sum_shown_of(const Figure* const* bases, const std::uint8_t* hidden, const Operand* first,
                           const Operand* last) {
    Figure t;
    for (; first != last; ++first)
        if (first->source != own_source || !hidden[first->index]) t += bases[first->source][first->index] * first->sign;
    return t;
}

// Every formula of a segment in turn.
template <class F>
void each_formula(const Segment& s, const Program& p, F&& f) {
    for (std::uint32_t i = s.first; i < s.last; ++i) f(p.formulas[i]);
}

}  // namespace tesk::check
