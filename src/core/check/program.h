// A rule table compiled once into a flat program: formulas over operands that index the figures a run reads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "check/engine.h"
#include "check/rules.h"
#include "db/figure.h"

namespace tesk::check {

struct KindOps;

// Where an operand's figure comes from: the section checked, the constants of
// the table, or another section of the document (2, 3, … in the order of
// Program::sources).
inline constexpr std::uint16_t own_source = 0;
inline constexpr std::uint16_t constant_source = 1;
inline constexpr std::uint16_t first_other_source = 2;
// A cell the window does not have, named by a guarded formula (Guard::Present):
// never read; its index is its place in Program::absent_cells.
inline constexpr std::uint16_t absent_source = 0xFFFF;

// One figure of a formula: a cell (row by row in its source) or a constant.
struct Operand {
    std::int32_t index = 0;
    std::uint16_t source = own_source;
    std::int16_t sign = 1;
};

// The operands of one side of a formula, in the order the formula writes them.
struct Side {
    const Operand* first = nullptr;
    const Operand* last = nullptr;
    const Operand* begin() const { return first; }
    const Operand* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    bool empty() const { return first == last; }
    const Operand& operator[](std::size_t i) const { return first[i]; }
};

// One numbered formula: its sides lie one after the other in Program::operands.
// (Thirty-two bytes, so that a formula's place in Program::formulas is a shift away.)
struct alignas(32) Formula {
    int number = 0;
    std::int32_t tip = -1;      // the tool tip its figure goes to (ToolTips slot), or -1
    std::uint32_t begin = 0;    // its first operand
    std::uint32_t ends = 0;     // the end of its first side in Program::ends; the others follow
    std::uint16_t sides = 0;
    // Its first two sides: [begin, mid) and [mid, end) of Program::operands.
    std::uint32_t mid = 0, end = 0;
};

// The formulas of one block, evaluated together by the block's kind.
struct Segment {
    const Block* block = nullptr;  // the kind's parameters: visibility, labels, bounds…
    const KindOps* kind = nullptr;
    Rel rel = Rel::Eq;
    std::uint32_t first = 0, last = 0;  // formulas [first, last)
    bool absent = false;  // formulas its guard leaves out: they hold untouched
};

// Another section of the document that a table reads.
struct Source {
    int section = 0;
    int rows = 0, cols = 0;
};

// A section of a document table's stacked grid (check/stack.h): its rows
// begin after `first_row` rows of the grid.
struct StackedSection {
    int section = 0;
    int first_row = 0;
    int rows = 0, cols = 0;
};

struct Program {
    int rows = 0, cols = 0;
    int last_number = 0;
    Table table;  // the blocks, which the segments point into
    std::vector<Segment> segments;
    std::vector<Formula> formulas;
    std::vector<Operand> operands;
    std::vector<std::uint32_t> ends;
    std::vector<Figure> constants;
    std::vector<Source> sources;
    std::vector<Figure> zeros;  // what a section that is not there reads: as many as its largest source
    std::shared_ptr<const std::vector<std::pair<int, int>>> tip_cells;  // (row, column) by slot, in order
    std::vector<StackedSection> stacked;  // a document table's sections, in grid order; empty otherwise

    Side side(const Formula& f, std::size_t k) const {
        std::uint32_t b = k == 0 ? f.begin : ends[f.ends + k - 1];
        return {operands.data() + b, operands.data() + ends[f.ends + k]};
    }
    // (row, column) of a cell operand in its own source.
    std::pair<int, int> cell_of(const Operand& o) const {
        int c = o.source == own_source ? cols : sources[o.source - first_other_source].cols;
        return {o.index / c + 1, o.index % c + 1};
    }
    // The section (0: the section checked), row and column of a cell operand.
    struct Place {
        int section = 0, row = 0, col = 0;
    };
    Place place_of(const Operand& o) const {
        if (o.source == absent_source) return absent_cells[static_cast<std::size_t>(o.index)];
        auto [r, c] = cell_of(o);
        if (o.source != own_source) return {sources[o.source - first_other_source].section, r, c};
        for (const StackedSection& s : stacked)
            if (r > s.first_row && r <= s.first_row + s.rows) return {s.section, r - s.first_row, c};
        return {0, r, c};
    }
    // The cells named by guarded formulas that the window does not have, as named.
    std::vector<Place> absent_cells;
};

// One check run under way: the figures it reads and the result it fills.
class Run {
public:
    Run(const Program& p, const Figure* const* bases, const std::uint8_t* hidden, const RunOptions& options,
        CheckResult& result)
        : program(p), options(options), all_texts_(options.texts == Texts::All), bases_(bases), hidden_(hidden),
          result_(result), outcomes_(result.formulas.data()) {}

    const Program& program;
    const RunOptions& options;

    // The figure as it stands, and with the operand's sign.
    Figure raw(const Operand& o) const { return bases_[o.source][o.index]; }
    Figure value(const Operand& o) const { return raw(o) * o.sign; }
    // Constants and cells of other sections are always shown.
    bool shown(const Operand& o) const { return o.source != own_source || !hidden_[o.index]; }
    // Whether the operand's section is there: another section that the run
    // was not given reads the program's zeros.
    bool stored(const Operand& o) const {
        return o.source < first_other_source || bases_[o.source] != program.zeros.data();
    }

    Figure sum(Side s) const {
        Figure t;
        for (const Operand& o : s) t += value(o);
        return t;
    }
    Figure sum_shown(Side s) const {
        Figure t;
        for (const Operand& o : s)
            if (shown(o)) t += value(o);
        return t;
    }

    // The figure of the formula's tool tip ("Ожидается " + it).
    void tip(const Formula& f, Figure expected) {
        if (f.tip >= 0) result_.tooltips.set(static_cast<std::size_t>(f.tip), expected);
    }

    // The outcome of one formula, in evaluation order. A failed formula gets
    // its values text, turns its cells red and, in a printed run, gives its
    // protocol row; a formula that holds costs no text unless every text is asked for.
    // Each formula of the program is recorded once, in its order.
    void record(const Segment& s, const Formula& f, bool ok) {
        outcome(f, ok);
        if (!ok || all_texts_) noted(s, f, ok);
    }
    // A formula that holds untouched: no text, whatever the run asks.
    void held(const Formula& f) { outcome(f, true); }

    // The same for every formula of a segment, `holds(f)` saying whether
    // formula f holds; the failed ones (every one when every text is asked
    // for) are noted after the loop, in their order.
    template <class Holds>
    void record_each(const Segment& s, Holds&& holds) {
        const Formula* formulas = program.formulas.data();
        Outcome* outcomes = outcomes_;
        bool any = all_texts_;
        for (std::uint32_t i = s.first; i < s.last; ++i) {
            const bool ok = holds(formulas[i]);
            outcomes[i].number = formulas[i].number;
            outcomes[i].passed = ok;
            any = any || !ok;
        }
        if (!any) return;
        for (std::uint32_t i = s.first; i < s.last; ++i)
            if (!outcomes[i].passed || all_texts_) noted(s, formulas[i], outcomes[i].passed);
    }
    // The figures of the tool tips by slot (Formula::tip).
    Figure* tips() { return result_.tooltips.by_slot(); }

    // The figures each source's operands index (Operand::source), and which cells of the section are hidden.
    const Figure* const* bases() const { return bases_; }
    const std::uint8_t* hidden() const { return hidden_; }

    // A cell of the section checked turns red.
    void paint(const Operand& o) {
        if (o.source == own_source) result_.colours[static_cast<std::size_t>(o.index)] = colour_red;
    }

private:
    void noted(const Segment& s, const Formula& f, bool ok);
    // The formula's outcome, at its place among the program's formulas (its
    // values text emptied before the run).
    Outcome& outcome_of(const Formula& f) const { return outcomes_[&f - program.formulas.data()]; }
    void outcome(const Formula& f, bool ok) {
        Outcome& o = outcome_of(f);
        o.number = f.number;
        o.passed = ok;
    }

    const bool all_texts_;
    const Figure* const* bases_;
    const std::uint8_t* hidden_;
    CheckResult& result_;
    Outcome* outcomes_;
};

// What a wording needs: the program, the names of the other sections and of the columns.
struct Words {
    const Program& program;
    const std::function<std::string(int)>& section_name;
    // The графа a cell's column is printed under, given its section (0: the
    // table's own) and its column; none: the column + 2.
    const std::function<std::string(int section, int col)>* column_name = nullptr;
};

// Compiles a table for a section of rows × cols (Rules' constructor); with
// `stacked`, for the stacked grid of a document whose sections those are.
std::unique_ptr<Program> compile(const Table& table, int rows, int cols, const SectionSizes& sections,
                                 std::vector<StackedSection> stacked = {});
// One run of a program (Rules::run).
void run_program(const Program& p, const Grid& own, const CellMask& mask, const RunOptions& options,
                 CheckResult& into);

}  // namespace tesk::check
