// The check engine: evaluates a section's rule table over its figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/rules.h"
#include "db/grid.h"

namespace tesk::check {

inline constexpr int colour_blue = 16711680;
inline constexpr int colour_red = 255;

// Which cells of a section are hidden (shown nowhere, yet loaded and stored).
class CellMask {
public:
    CellMask() = default;
    CellMask(int rows, int cols) : rows_(rows), cols_(cols), hidden_(static_cast<std::size_t>(rows * cols), 0) {}
    void hide(int r, int c) { if (inside(r, c)) hidden_[index(r, c)] = 1; }
    bool hidden(int r, int c) const { return inside(r, c) && hidden_[index(r, c)]; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // One byte per cell, row by row: 1 hidden.
    const std::uint8_t* data() const { return hidden_.data(); }

private:
    bool inside(int r, int c) const { return r >= 1 && r <= rows_ && c >= 1 && c <= cols_; }
    std::size_t index(int r, int c) const { return static_cast<std::size_t>((r - 1) * cols_ + c - 1); }
    int rows_ = 0, cols_ = 0;
    std::vector<std::uint8_t> hidden_;
};

struct ProtocolRow {
    std::string cmust;  // the formula's message
    std::string cis;    // the formula with the actual figures
};

// The rows of a protocol without failures.
ProtocolRow no_error_row();

struct Outcome {
    int number = 0;
    bool passed = true;
    std::string values_text;  // the failed formulas' (every formula's when a run asks for all texts)
};

// The tool tips a run sets: "Ожидается " + the sum, on the total cell of every
// sum that has a tool tip; the last formula on a cell wins. A run keeps the
// figures; the texts are made when they are read. Read like a map from
// (row, column) to the text, in the order of the cells.
class ToolTips {
public:
    using key_type = std::pair<int, int>;
    using mapped_type = std::string;
    using value_type = std::pair<const key_type, std::string>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ToolTips::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return load(); }
        pointer operator->() const { return &load(); }
        const_iterator& operator++() {
            ++slot_;
            current_.reset();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.slot_ == b.slot_; }

    private:
        friend class ToolTips;
        const_iterator(const ToolTips* owner, std::size_t slot) : owner_(owner), slot_(slot) {}
        reference load() const;
        const ToolTips* owner_ = nullptr;
        std::size_t slot_ = 0;
        mutable std::optional<value_type> current_;
    };
    using iterator = const_iterator;

    ToolTips() = default;
    // Every cell that gets a tool tip, in order; the figures start at zero.
    void reset(const std::shared_ptr<const std::vector<key_type>>& cells);
    void set(std::size_t slot, Figure expected) { figures_[slot] = expected; }
    // The figures by slot, for a run that sets many.
    Figure* by_slot() { return figures_.data(); }

    bool empty() const { return figures_.empty(); }
    std::size_t size() const { return figures_.size(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, figures_.size()}; }
    const_iterator find(const key_type& cell) const;
    std::size_t count(const key_type& cell) const { return find(cell) == end() ? 0 : 1; }
    // The text on the cell; std::out_of_range when it has none.
    std::string at(const key_type& cell) const;
    // The figure the text shows.
    Figure expected(const key_type& cell) const;
    // The same by the cell's place in the order.
    Figure expected_at(std::size_t slot) const { return figures_[slot]; }
    // The same cells with the same texts.
    friend bool operator==(const ToolTips& a, const ToolTips& b);

private:
    std::shared_ptr<const std::vector<key_type>> cells_;
    std::vector<Figure> figures_;
};

struct CheckResult {
    bool correction_ok = true;
    std::vector<Outcome> formulas;            // in evaluation order
    std::vector<int> colours;                 // per cell, row by row
    ToolTips tooltips;                        // set by this run; the last formula wins
    std::vector<ProtocolRow> protocol;        // printed runs only
    // Whether the outcomes may hold values texts (a run wrote one, or the
    // caller put outcomes in): a run into this result empties them first.
    bool texts_written = true;

    int colour(int r, int c, int cols) const { return colours[static_cast<std::size_t>((r - 1) * cols + c - 1)]; }
};

// The messages of a section's numbered formulas (from table correct).
using Messages = std::map<int, std::string>;

// The other sections of a document that a table reads: section number → figures.
using Document = std::map<int, Grid>;
// Their sizes, rows × columns, for checking a table's cells.
using SectionSizes = std::map<int, std::pair<int, int>>;

// Which values texts a run writes: those of the failed formulas (all a
// protocol shows), or every formula's, for looking at a run.
enum class Texts { Failed, All };

struct RunOptions {
    // A printed run: the failed formulas that have a message become protocol
    // rows (texts cut at `width` characters), and a run without failures
    // gives the no-error row.
    const Messages* messages = nullptr;
    std::size_t width = 254;
    // Cells of other sections (a section it lacks reads as zeros).
    const Document* others = nullptr;
    Texts texts = Texts::Failed;
    // The place of the document checked. A block that holds only in some
    // places is evaluated when this is one of them, or when it is empty.
    std::string place{};
    // Values texts write every figure in whole digits however long (the
    // form-level checks); otherwise one beyond ten characters takes the exponent form.
    bool whole_digits = false;
};

struct Program;
class Stack;

// A compiled rule table, ready to run over grids of its size.
class Rules {
public:
    // Compiles the table for a section of rows × cols. Throws std::invalid_argument
    // naming the block when a formula does not parse, a cell lies outside the
    // section or the numbers of a block do not follow on from the one before.
    Rules(const Table& table, int rows, int cols, const SectionSizes& sections = {});
    // A table over a document's sections stacked as one grid (check/stack.h).
    Rules(const Table& table, const Stack& stack);
    ~Rules();
    Rules(Rules&&) noexcept;
    Rules& operator=(Rules&&) noexcept;

    int rows() const;
    int cols() const;
    int formula_count() const;  // the last number the table takes

    // One check run over the figures: colours, tool tips, outcomes and, with
    // `messages`, the protocol (see RunOptions).
    CheckResult run(const Grid& figures, const CellMask& mask, const Messages* messages = nullptr,
                    std::size_t width = 254, const Document* others = nullptr) const;
    CheckResult run(const Grid& figures, const CellMask& mask, const RunOptions& options) const;
    // The same into a result of an earlier run, whose room it reuses.
    void run(const Grid& figures, const CellMask& mask, const RunOptions& options, CheckResult& into) const;

    // How a wording names a cell's column: the графа it is printed under,
    // given the cell's section (0: the table's own) and column.
    using ColumnName = std::function<std::string(int section, int col)>;
    // A wording of every numbered formula, for the directory of messages:
    // "Раздел 1.1: стр. 1 гр. 3 = стр. 2 гр. 3 + …", the columns by
    // `column_name`, or as графы from 3 when none is given.
    std::vector<std::pair<int, std::string>> wordings(const std::string& section_label,
                                                      const ColumnName& column_name = {}) const;
    // The same after a prefix of the caller's, naming a cell of another section
    // "разд. " + section_name(number) ("разд. 4 стр. 18 гр. 4"), or by its row
    // and графа alone where section_name gives nothing.
    std::vector<std::pair<int, std::string>> wordings(const std::string& prefix,
                                                      const std::function<std::string(int)>& section_name,
                                                      const ColumnName& column_name = {}) const;

    const Program& program() const { return *p_; }

private:
    std::unique_ptr<Program> p_;
};

// A figure as protocols and tool tips write it: a whole number, rounded half
// away from zero; beyond ten characters in exponent form ("1.2346E+12"),
// unless a WholeDigits is in force.
std::string value_text(Figure f);
// The same at the end of a text.
void append_value_text(std::string& to, Figure f);

// While one stands, the values texts made on this thread write whole digits
// however long ("1000000000000"); the one before is restored at its end.
class WholeDigits {
public:
    explicit WholeDigits(bool on = true);
    ~WholeDigits();
    WholeDigits(const WholeDigits&) = delete;
    WholeDigits& operator=(const WholeDigits&) = delete;

private:
    bool before_;
};

}  // namespace tesk::check
