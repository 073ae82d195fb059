// Check rules of a section as the forms write them: ordered blocks of formulas over cells.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/figure.h"

namespace tesk::check {

// What a block tests. The formula text names the cells; the kind says how
// the two sides meet, what turns red, what gets a tool tip and how the
// values text reads. Each kind's reading, evaluation, texts and wording live
// in one file of its own (check/kind_*.cpp; see check/kinds.h).
enum class Kind {
    Sum,      // total (one cell) = / <= / >= the sum of terms; tool tip "Ожидается " + sum on the total
    Compare,  // one side against the other (cells or sums); no tool tip
    Zero,     // every listed cell must be 0; the text is the figure alone
    Range,    // lower < cell <= upper; the text is the figure and a suffix
    Pair,     // both sides zero, or both greater than zero; labelled text
    Chain,    // every side equals the first: "A = B = C"; the values joined by "="
    LowerLimit,  // unnumbered: each cell 0 or at least its column's limit; listed with a message of its own
    Balance,  // total (one cell) = a cell less others: "T = A - B - C"; tool tip "Ожидается " + A - B - C;
              // the values text writes the cells taken away in brackets: "90=100-(1+2)=97"
    Implies,     // "a & b": fails when b is above zero while a is zero; labelled text like a pair's
    Required,    // the cell must be above zero; the text is the figure and a suffix
    BoundPair,      // both sides zero, or both above zero and in the relation; labelled text like a pair's
    SumsCompared,   // one sum against another: "110=60+50<=100+0=100", the left sum first, then its terms
    AnswerChoices,  // "choices & answer": choices made exactly when the yes/no answer is "Да"
    AnswerCount,    // "figure & answer": a figure of at least the answer when it is "Да", 0 when "Нет"
    Match,       // unnumbered: "e & d", a cell against its counterpart; listed with a message of its own
};

// How a failed formula's values text writes its figures.
enum class ValuesText {
    Terms,      // "9=4+3+2=9", "3+4=7>=5": the terms and the sums
    Spaced,     // sums: "9 = 4+3+2 = 9", the relation and the sum's "=" between blanks
    SidesOnly,  // comparisons: each side as its sum alone, "5>=10"
    LeftSum,    // comparisons: the first side as its sum alone, the second as its terms and sum, "100>=50+60=110"
    SideTerms,  // chains: each side as a comparison writes it, "7=9=2+3+1=6"
    TwoDecimals,  // comparisons: each side as its sum alone with two decimals, "12.50=12.00"
    OneDecimal,   // sums: the total, the terms and the sum with one decimal each, "10.0=4.0+5.0=9.0"
};

enum class Rel { Eq, Le, Ge, Lt, Gt, Ne };

// Which cells of a block count when some are hidden. The total of a sum is
// always compared and painted, hidden or not.
struct Visibility {
    bool sum_visible_only = false;   // hidden terms are left out of the sum
    bool red_visible_only = false;   // hidden terms do not turn red
    bool list_visible_only = false;  // hidden terms are left out of the values text
    static Visibility visible_only() { return {true, true, true}; }
};

// Which formulas of a block are evaluated, by whether the window has their cells.
enum class Guard {
    None,     // all of them: a cell outside its section is a fault of the table
    Present,  // those whose cells the window has: a formula naming a cell it does not have (past
              // its section's last row or column, or of a section the document lacks) holds untouched
              // under its number: it reads, paints and writes nothing. A range of cells stops at
              // its section's last row and column; a range over a missing section is empty.
};

// One block of a section's table: "numbers | loop | kind | formula".
//   numbers  "1-9" or "7": the formula numbers the block takes, checked
//            against the running count so that a mistyped table is caught;
//   loop     "" (once), "c=1..9", "r=1..19,21,22", nested "q=1..8; r=1..15";
//   formula  "(1,c) = (2,c) + (3,c) + (11..16,c)", cells as (row, column)
//            written with the loop variables; "(a..b, c)" stands for the
//            cells of rows a to b in turn. A cell of another section of the
//            document is "s06:(7,1)", or in field notation "s06 r07 c03"
//            (figure field col_03 of row 7; "r(23+k)", "rk", "cx" take loop
//            variables, a field number being the column plus 2).
//   loop     may also run over tuples: "(a,b) = (7,1),(13,2); (x,y) = (3,3),(7,4)".
struct Block {
    std::string numbers;
    std::string loop;
    Kind kind = Kind::Sum;
    std::string formula;
    Visibility visibility{};
    bool tooltip = true;     // sums only
    bool paints = true;      // false: a failure turns no cell red
    // Range: lower < x <= upper and the text after the figure.
    Figure lower{}, upper{};
    std::string suffix;
    // Pair: the text before the first figure and between the two.
    std::string label_first, label_second;
    // Pair: instead, every figure of both sides joined by ", ", then the suffix ("0, 0, 3 > 0").
    bool figures_listed = false;
    // Pair: with the first above zero the second may be zero too; it still may not be below zero.
    bool second_may_be_zero = false;
    // Match: the column its message names is the cell's column plus this.
    int column_shift = 2;
    // The places in which the block is evaluated; empty: in every place. A run
    // for another place counts its numbers, and its formulas hold.
    std::vector<std::string> places;
    // The numbers are taken without a formula: the count goes on past them.
    bool unused = false;
    // LowerLimit: the limit of every column, column 1 first.
    std::vector<Figure> limits;
    ValuesText values_text = ValuesText::Terms;
    // Comparisons: the sign the values text writes for the relation ("=>" for
    // ">="); empty: the relation's own.
    std::string written_relation;
    Guard guard = Guard::None;
    // Its formulas take the number before them again (the block's numbers are
    // that one number); the count does not move.
    bool again = false;
    // Evaluated in printed runs only: a run without messages leaves its
    // formulas out altogether (no outcome, no colour). Meant for blocks
    // without tool tips: a sum passed by would leave its total "Ожидается 0".
    bool printed_only = false;
};

using Table = std::vector<Block>;

// Shorthands that keep a table close to the way the forms print it.
inline Block block(Kind kind, std::string numbers, std::string loop, std::string formula) {
    Block b;
    b.kind = kind;
    b.numbers = std::move(numbers);
    b.loop = std::move(loop);
    b.formula = std::move(formula);
    b.tooltip = kind == Kind::Sum;
    return b;
}
inline Block sum(std::string numbers, std::string loop, std::string formula) {
    return block(Kind::Sum, std::move(numbers), std::move(loop), std::move(formula));
}
inline Block cmp(std::string numbers, std::string loop, std::string formula) {
    return block(Kind::Compare, std::move(numbers), std::move(loop), std::move(formula));
}
// Numbers that no formula takes ("4"): the next block goes on after them.
inline Block unused(std::string numbers) {
    Block b;
    b.kind = Kind::Compare;
    b.numbers = std::move(numbers);
    b.unused = true;
    b.tooltip = false;
    return b;
}
inline Block visible_only(Block b) {
    b.visibility = Visibility::visible_only();
    return b;
}

// A sum that adds every term but writes only the shown ones into the values text.
inline Block listed_shown(Block b) {
    b.visibility.list_visible_only = true;
    return b;
}

// A sum over the shown terms, its values text listing only those; a failure
// turns every cell of the formula red, hidden ones too.
inline Block shown_terms(Block b) {
    b.visibility.sum_visible_only = true;
    b.visibility.list_visible_only = true;
    return b;
}

inline Block zero(std::string numbers, std::string loop, std::string cell) {
    return block(Kind::Zero, std::move(numbers), std::move(loop), std::move(cell));
}

// lower < cell <= upper; the values text is the figure followed by the suffix.
inline Block range(std::string numbers, std::string loop, std::string cell, int lower, int upper, std::string suffix) {
    Block b = block(Kind::Range, std::move(numbers), std::move(loop), std::move(cell));
    b.lower = Figure::from_whole(lower);
    b.upper = Figure::from_whole(upper);
    b.suffix = std::move(suffix);
    return b;
}

// Formulas without a number: every cell of the loop is 0 or at least the
// limit of its column (limits[c - 1]). A failing cell turns red and is always
// listed, whatever the messages hold, with the message `label` + " строка " +
// the row in two digits + " графа " + the figure field in two digits (the
// column plus 2) + a line feed + " >= " + the limit; the values text is the
// figure, ">=" and the limit. No tool tip.
inline Block lower_limits(std::string loop, std::string cell, const std::vector<int>& limits, std::string label) {
    Block b = block(Kind::LowerLimit, "", std::move(loop), std::move(cell));
    for (int l : limits) b.limits.push_back(Figure::from_whole(l));
    b.label_first = std::move(label);
    return b;
}

// Both zero or both above zero; the values text is first figure, the words, second figure.
inline Block both_or_none(std::string numbers, std::string loop, std::string formula, std::string between) {
    Block b = block(Kind::Pair, std::move(numbers), std::move(loop), std::move(formula));
    b.label_second = std::move(between);
    return b;
}
// The same with words before the first figure: "Число зданий = 5 / Общая площадь помещений =0".
inline Block both_or_none(std::string numbers, std::string loop, std::string formula, std::string first,
                          std::string between) {
    Block b = both_or_none(std::move(numbers), std::move(loop), std::move(formula), std::move(between));
    b.label_first = std::move(first);
    return b;
}

// "T = A - B - C": the total against a cell less the cells after it, with a tool tip on the total.
inline Block balance(std::string numbers, std::string loop, std::string formula) {
    Block b = block(Kind::Balance, std::move(numbers), std::move(loop), std::move(formula));
    b.tooltip = true;
    return b;
}

// "a & b": b above zero asks a not to be zero; both cells turn red; the
// values text is `first`, a, `between`, b.
inline Block implies(std::string numbers, std::string loop, std::string formula, std::string first,
                     std::string between) {
    Block b = block(Kind::Implies, std::move(numbers), std::move(loop), std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(between);
    return b;
}

// The block with values texts of another shape.
inline Block shaped(Block b, ValuesText shape) {
    b.values_text = shape;
    return b;
}
// A sum whose values text sets the relation and the sum's "=" between blanks: "10 = 3+2+1+1+1 = 8".
inline Block spaced(Block b) { return shaped(std::move(b), ValuesText::Spaced); }
// A comparison whose values text gives each side as its sum alone: "5>=10" for 40 - 35 >= 12 - 2.
inline Block sides_only(Block b) { return shaped(std::move(b), ValuesText::SidesOnly); }
// The same with two decimals: "12.50=12.00".
inline Block two_decimals(Block b) { return shaped(std::move(b), ValuesText::TwoDecimals); }
// A sum whose values text writes every figure with one decimal: "10.0=4.0+5.0=9.0"
// (its tool tip keeps the whole number).
inline Block one_decimal(Block b) { return shaped(std::move(b), ValuesText::OneDecimal); }

// A comparison whose values text gives the first side as its sum alone, then
// `sign` (the relation's own when empty), then the terms of the second side
// and their sum: "100=>50+60=110".
inline Block left_sum(Block b, std::string sign = {}) {
    b.values_text = ValuesText::LeftSum;
    b.written_relation = std::move(sign);
    return b;
}
// "A = B = C": every side must equal the first; the values text writes each
// side as a comparison does, one cell as its figure, more as terms and sum: "7=9=2+3+1=6".
inline Block chain_of_sides(std::string numbers, std::string loop, std::string formula) {
    Block b = block(Kind::Chain, std::move(numbers), std::move(loop), std::move(formula));
    b.values_text = ValuesText::SideTerms;
    return b;
}

// Both zero or both above zero, a side being one cell or a sum; the values
// text is every cell's figure joined by ", ", then the suffix.
inline Block both_or_none_listed(std::string numbers, std::string loop, std::string formula, std::string suffix) {
    Block b = block(Kind::Pair, std::move(numbers), std::move(loop), std::move(formula));
    b.figures_listed = true;
    b.suffix = std::move(suffix);
    return b;
}

// Both zero, or the first above zero and the second not below zero:
// (a = 0 AND b = 0) OR (a > 0 AND b >= 0); labelled figures as both_or_none has them.
inline Block none_without(std::string numbers, std::string loop, std::string formula, std::string between) {
    Block b = both_or_none(std::move(numbers), std::move(loop), std::move(formula), std::move(between));
    b.second_may_be_zero = true;
    return b;
}

// Formulas without a number, "e & d" with one cell a side: the cell d must
// equal e wherever e is not 0. When the section of e or of d is not stored,
// none of the block's cells is compared. A failing cell is always listed,
// whatever the messages hold, with the message `first` + " строка " + the
// row of e in two digits + " графа " + C, a line feed, `second` + " строка "
// + the row of d + " графа " + C, C being the column plus `column_shift` in
// two digits; the values text is e, "=" and d with two decimals.
inline Block match(std::string loop, std::string formula, std::string first, std::string second, int column_shift) {
    Block b = block(Kind::Match, "", std::move(loop), std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(second);
    b.column_shift = column_shift;
    return b;
}

// The cell must be above zero; the values text is the figure followed by the suffix.
inline Block required(std::string numbers, std::string loop, std::string cell, std::string suffix) {
    Block b = block(Kind::Required, std::move(numbers), std::move(loop), std::move(cell));
    b.suffix = std::move(suffix);
    return b;
}

// The block holds only in these places; in the others its formulas pass and keep their numbers.
inline Block only_in_places(Block b, std::vector<std::string> places) {
    b.places = std::move(places);
    return b;
}

// Both zero, or both above zero and in the formula's relation ("(r,2) >= (r,1)"):
// the values text is `first`, the left figure, `between`, the right figure.
inline Block bound_pair(std::string numbers, std::string loop, std::string formula, std::string between,
                        std::string first = "") {
    Block b = block(Kind::BoundPair, std::move(numbers), std::move(loop), std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(between);
    return b;
}

// One sum against another, written "left sum=its terms", the relation, "its terms=right sum".
inline Block sums_compared(std::string numbers, std::string loop, std::string formula) {
    return block(Kind::SumsCompared, std::move(numbers), std::move(loop), std::move(formula));
}

// "choices & answer": with the answer "Да" (not 0) the choices add up to at
// least it, with "Нет" (0) they are all 0. The values text is `first`,
// "Выбран. " or "Не выбран. ", `between`, "Да" (the answer exactly 1) or "Нет".
inline Block answer_choices(std::string numbers, std::string loop, std::string formula, std::string first,
                            std::string between) {
    Block b = block(Kind::AnswerChoices, std::move(numbers), std::move(loop), std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(between);
    return b;
}
// "figure & answer", tested alike; the values text is `first`, the figure, `between`, "Да" or "Нет".
inline Block answer_count(std::string numbers, std::string loop, std::string formula, std::string first,
                          std::string between) {
    Block b = answer_choices(std::move(numbers), std::move(loop), std::move(formula), std::move(first),
                             std::move(between));
    b.kind = Kind::AnswerCount;
    return b;
}

// A block whose formulas run only where the window has every cell they name (Guard::Present).
inline Block guarded(Block b) {
    b.guard = Guard::Present;
    return b;
}

// A block whose formulas share the number of the formula before them.
inline Block number_again(Block b) {
    b.again = true;
    return b;
}

// A block whose failures turn no cell red.
inline Block unpainted(Block b) {
    b.paints = false;
    return b;
}

// A block that only the printed run evaluates; the check on screen passes it by.
inline Block printed_only(Block b) {
    b.printed_only = true;
    return b;
}

}  // namespace tesk::check
