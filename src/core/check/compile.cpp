// Compiling a rule table: blocks read by their kinds, loops unrolled into formulas, cells into indices.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "check/kinds.h"
#include "util/text.h"

namespace tesk::check {

namespace {

// Lays a table out into the flat arrays of one Program: block() reads and numbers a block,
// formulas() unrolls its loop, expand() turns each term into operands. A formula holds only
// offsets into the shared operand and side-end arrays, so whatever belongs to it must be appended
// while it is being laid out. The numbering of other sections lasts for the whole table, so blocks
// are compiled with the same Compiler, and tip_slots() and zeros() follow the last block because
// they need the complete formulas and sources.
class Compiler {
public:
    Compiler(Program& p, const SectionSizes& sections) : p_(p), sections_(sections) {}

    // `next` is the number the block has to start with; it moves on only once the block has passed
    // its checks. Kinds with a message of their own go to unnumbered() and leave it alone.
    void block(const Block& b, int& next) {
        const KindOps& kind = kind_ops(b.kind);
        if (kind.message) return unnumbered(b, kind);
        const std::string where = "formulas " + b.numbers;
        auto [first, last] = parse::parse_numbers(b.numbers, where);
        if (b.unused) {
            if (!trim(b.loop).empty() || !trim(b.formula).empty())
                throw std::invalid_argument(where + ": unused numbers take no loop and no formula");
            // With `next` at 5, unused numbers 5 to 7 pass and the following block must start at
            // 8.
            if (first != next) throw std::invalid_argument(where + ": numbering goes on from " + std::to_string(next));
            if (last < first) throw std::invalid_argument(where + ": bad numbers \"" + b.numbers + "\"");
            next = last + 1;
            return;
        }
        const parse::Loops loops = parse::parse_loops(b.loop, where);
        parse::Parser parser(b.formula, loops.vars, where);
        Parsed parsed;
        kind.read(parser, b, parsed);
        if (!parser.at_end()) parser.fail("unexpected text");

        // `next` stays as it is here, so the block after this one continues as if this one were
        // not there.
        if (b.again) {
            // The number before the block, taken again by each of its formulas.
            if (first != last || first != next - 1)
                throw std::invalid_argument(where + ": the block takes the number before it again, " +
                                            std::to_string(next - 1));
            formulas(b, kind, loops, parser, parsed, first, true);
            return;
        }
        // The number of steps is known only after unrolling, so the formulas are already in the
        // program when the numbers are compared. A throw is harmless to callers: compile() still
        // owns the unfinished program and drops it.
        int steps = formulas(b, kind, loops, parser, parsed, first);
        if (first != next) throw std::invalid_argument(where + ": numbering goes on from " + std::to_string(next));
        // Numbers 4 to 6 need a loop of exactly three steps.
        if (last - first + 1 != steps)
            throw std::invalid_argument(where + ": the loop gives " + std::to_string(steps) + " formulas");
        next = last + 1;
    }

    // A block of a kind whose formulas take no number: they are numbered 0 and the count does not move.
    void unnumbered(const Block& b, const KindOps& kind) {
        const std::string where = "unnumbered formulas \"" + b.formula + "\"";
        if (!trim(b.numbers).empty() || b.unused) throw std::invalid_argument(where + ": they take no numbers");
        const parse::Loops loops = parse::parse_loops(b.loop, where);
        parse::Parser parser(b.formula, loops.vars, where);
        Parsed parsed;
        kind.read(parser, b, parsed);
        if (!parser.at_end()) parser.fail("unexpected text");
        formulas(b, kind, loops, parser, parsed, 0);
    }

    // The formulas of one block, one per step of its loop, numbered from `first`
    // (0: unnumbered), or each `first` when they share it.
    int formulas(const Block& b, const KindOps& kind, const parse::Loops& loops, const parse::Parser& parser,
                 const Parsed& parsed, int first, bool shared = false) {
        const bool guarded = b.guard == Guard::Present;
        // The segment starts at the present formula count; its end is filled in after the loop has
        // run.
        Segment seg{&b, &kind, parsed.rel, static_cast<std::uint32_t>(p_.formulas.size()), 0};
        std::vector<bool> left_out;  // of a guarded block: per formula, whether its guard leaves it out
        int steps = 0;
        parse::each_step(loops, [&](const std::vector<int>& values) {
            Formula f;
            // From 12, three steps give 12, 13, 14, or 12 three times when the number is shared.
            f.number = first ? (shared ? first : first + steps) : 0;
            ++steps;
            f.begin = static_cast<std::uint32_t>(p_.operands.size());
            f.ends = static_cast<std::uint32_t>(p_.ends.size());
            f.sides = static_cast<std::uint16_t>(parsed.sides.size());
            // Cleared for each formula; expand() sets it through absent() when a side names a cell
            // that is not there.
            absent_ = false;
            for (const parse::Side& side : parsed.sides) {
                for (const parse::Term& t : side.terms) expand(t, values, parser, guarded);
                // One end per side: a side starts where the one before it ended, the first at
                // `begin`.
                p_.ends.push_back(static_cast<std::uint32_t>(p_.operands.size()));
            }
            // The first two sides are also kept as begin–mid and mid–end. Sides of one and three
            // operands from 20 give mid 21 and end 24; a side the formula lacks comes out empty.
            f.mid = f.sides > 0 ? p_.ends[f.ends] : f.begin;
            f.end = f.sides > 1 ? p_.ends[f.ends + 1] : f.mid;
            const bool has_head = f.begin < p_.operands.size();
            // Only a cell of the checked grid itself can carry the tip, and a formula left out by
            // its guard sets none. `has_head` is tested first because a formula without operands
            // has nothing at `begin`.
            if (has_head && !absent_ && kind.tool_tip && b.tooltip && p_.operands[f.begin].source == own_source)
                f.tip = p_.operands[f.begin].index;  // a cell until slots are known
            if (guarded) left_out.push_back(absent_);
            p_.formulas.push_back(f);
        });
        seg.last = static_cast<std::uint32_t>(p_.formulas.size());
        if (!guarded) {
            if (kind.verify) kind.verify(seg, p_);
            p_.segments.push_back(seg);
            return steps;
        }
        // Runs of formulas alike in whether their guard leaves them out.
        for (std::uint32_t i = seg.first; i < seg.last;) {
            // Steps left out as no, no, yes, no give three segments of two, one and one formulas.
            // Only the runs that stay in are verified.
            std::uint32_t j = i;
            const bool out = left_out[i - seg.first];
            while (j < seg.last && left_out[j - seg.first] == out) ++j;
            Segment run{&b, &kind, parsed.rel, i, j, out};
            if (!out && kind.verify) kind.verify(run, p_);
            p_.segments.push_back(run);
            i = j;
        }
        return steps;
    }

    // The cells with a tool tip get slots in cell order.
    void tip_slots() {
        std::vector<std::int32_t> cells;
        for (const Formula& f : p_.formulas)
            if (f.tip >= 0) cells.push_back(f.tip);
        std::sort(cells.begin(), cells.end());
        // Formulas with the same total cell share one slot.
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        auto keys = std::make_shared<std::vector<std::pair<int, int>>>();
        // Turns the index back into a row and column from 1: in 5 columns, index 7 is row 2,
        // column 3.
        for (std::int32_t c : cells) keys->emplace_back(c / p_.cols + 1, c % p_.cols + 1);
        // From here on `tip` is a position in the sorted cells, no longer a cell index.
        for (Formula& f : p_.formulas)
            if (f.tip >= 0)
                f.tip = static_cast<std::int32_t>(std::lower_bound(cells.begin(), cells.end(), f.tip) - cells.begin());
        p_.tip_cells = std::move(keys);
    }

    // One block of zero figures as large as the largest other section the table reads, so that
    // each of them fits in it.
    void zeros() {
        std::size_t largest = 0;
        for (const Source& s : p_.sources) largest = std::max(largest, static_cast<std::size_t>(s.rows * s.cols));
        p_.zeros.assign(largest, Figure());
    }

private:
    // With `guarded`, a cell the window does not have becomes an absent operand
    // and a range stops at its section's edges (Guard::Present).
    void expand(const parse::Term& t, const std::vector<int>& values, const parse::Parser& parser, bool guarded) {
        // Constants are operands like cells, with their own source and an index into the
        // constants.
        if (t.constant) {
            p_.operands.push_back({static_cast<std::int32_t>(constant(t.value)), constant_source,
                                   static_cast<std::int16_t>(t.sign)});
            return;
        }
        int nr = p_.rows, nc = p_.cols;
        std::uint16_t source = own_source;
        int first_row = 0;  // of the section in a stacked grid
        bool missing = false;  // a section the document lacks: no rows and no columns
        if (!p_.stacked.empty()) {
            auto it = std::find_if(p_.stacked.begin(), p_.stacked.end(),
                                   [&](const StackedSection& s) { return s.section == t.section; });
            // Refused even in a guarded block: in a stacked grid, section 0 points to no rows.
            if (t.section == 0) parser.fail("a cell of a document table names its section");
            if (it == p_.stacked.end()) {
                if (!guarded) parser.fail("section " + std::to_string(t.section) + " is not in the document");
                missing = true;
            } else {
                nr = it->rows;
                nc = it->cols;
                first_row = it->first_row;
            }
        } else if (t.section != 0) {
            auto it = sections_.find(t.section);
            if (it == sections_.end()) {
                if (!guarded) parser.fail("section " + std::to_string(t.section) + " is not in the document");
                missing = true;
            } else {
                std::tie(nr, nc) = it->second;
                source = other(t.section, nr, nc);
            }
        }
        // With no rows and no columns, a guarded range shrinks to nothing, while a single cell
        // becomes an absent operand.
        if (missing) nr = nc = 0;
        int r0 = t.row.eval(values), c0 = t.col.eval(values);
        // Without an upper bound the term is a range of one cell.
        int r1 = t.row_to ? t.row_to->eval(values) : r0;
        int c1 = t.col_to ? t.col_to->eval(values) : c0;
        // Rows 3 to 8 of a section of five become 3 to 5. Cut this way, a range yields no absent
        // cells, so it does not cause its formula to be left out; only a single cell can.
        if (guarded && (t.row_to || t.col_to)) {
            r0 = std::max(r0, 1);
            c0 = std::max(c0, 1);
            r1 = std::min(r1, nr);
            c1 = std::min(c1, nc);
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                if (r < 1 || r > nr || c < 1 || c > nc) {
                    if (guarded) {
                        absent(t, r, c);
                        continue;
                    }
                    parser.fail("cell (" + std::to_string(r) + "," + std::to_string(c) + ")" +
                                (t.section ? " of section " + std::to_string(t.section) : std::string()) +
                                " outside the section");
                }
                // A stacked section is addressed in the whole grid, by the grid's width: with
                // first_row 10 and 8 columns, cell (2,3) is 11 * 8 + 2 = 90. Otherwise the
                // section's own width counts: in 5 columns the same cell is 7.
                int index = p_.stacked.empty() ? (r - 1) * nc + c - 1 : (first_row + r - 1) * p_.cols + c - 1;
                p_.operands.push_back({index, source, static_cast<std::int16_t>(t.sign)});
            }
    }

    // A cell the window does not have: kept as named, for the formula's wording.
    void absent(const parse::Term& t, int r, int c) {
        // The index is the place the cell takes in `absent_cells`, so it is read before the cell
        // is added.
        p_.operands.push_back({static_cast<std::int32_t>(p_.absent_cells.size()), absent_source,
                               static_cast<std::int16_t>(t.sign)});
        p_.absent_cells.push_back({t.section, r, c});
        absent_ = true;
    }

    // Equal values share one entry; the sign stays with the operand.
    std::size_t constant(Figure v) {
        auto it = std::find(p_.constants.begin(), p_.constants.end(), v);
        if (it != p_.constants.end()) return static_cast<std::size_t>(it - p_.constants.begin());
        p_.constants.push_back(v);
        return p_.constants.size() - 1;
    }

    // The section's source number, given at its first use and kept for later blocks. Sources are
    // added in step with the numbers, so number minus `first_other_source` is the place in
    // `sources`.
    std::uint16_t other(int section, int rows, int cols) {
        auto [it, added] = source_of_.try_emplace(section, first_other_source + p_.sources.size());
        if (added) p_.sources.push_back({section, rows, cols});
        return static_cast<std::uint16_t>(it->second);
    }

    Program& p_;
    const SectionSizes& sections_;
    std::map<int, std::size_t> source_of_;
    bool absent_ = false;  // the formula being laid out names a cell the window does not have
};

}  // namespace

std::unique_ptr<Program> compile(const Table& table, int rows, int cols, const SectionSizes& sections,
                                 std::vector<StackedSection> stacked) {
    auto p = std::make_unique<Program>();
    p->rows = rows;
    p->cols = cols;
    p->stacked = std::move(stacked);
    // The program keeps its own copy, and the loop below runs over that copy: segments point to
    // their blocks, which must live as long as the program.
    p->table = table;
    Compiler compiler(*p, sections);
    int next = 1;
    for (const Block& b : p->table) compiler.block(b, next);
    // 0 when no block takes a number.
    p->last_number = next - 1;
    compiler.tip_slots();
    compiler.zeros();
    return p;
}

}  // namespace tesk::check
