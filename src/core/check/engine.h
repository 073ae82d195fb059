// The check engine: evaluates a section's rule table over its figures.
#pragma once

#include <functional>
#include <map>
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
    CellMask(int rows, int cols) : rows_(rows), cols_(cols), hidden_(static_cast<std::size_t>(rows * cols), false) {}
    void hide(int r, int c) { if (inside(r, c)) hidden_[index(r, c)] = true; }
    bool hidden(int r, int c) const { return inside(r, c) && hidden_[index(r, c)]; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

private:
    bool inside(int r, int c) const { return r >= 1 && r <= rows_ && c >= 1 && c <= cols_; }
    std::size_t index(int r, int c) const { return static_cast<std::size_t>((r - 1) * cols_ + c - 1); }
    int rows_ = 0, cols_ = 0;
    std::vector<bool> hidden_;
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
    std::string values_text;
};

struct CheckResult {
    bool correction_ok = true;
    std::vector<Outcome> formulas;            // in evaluation order
    std::vector<int> colours;                 // per cell, row by row
    std::map<std::pair<int, int>, std::string> tooltips;  // set by this run; the last formula wins
    std::vector<ProtocolRow> protocol;        // printed runs only

    int colour(int r, int c, int cols) const { return colours[static_cast<std::size_t>((r - 1) * cols + c - 1)]; }
};

// The messages of a section's numbered formulas (from table correct).
using Messages = std::map<int, std::string>;

// The other sections of a document that a table reads: section number → figures.
using Document = std::map<int, Grid>;
// Their sizes, rows × columns, for checking a table's cells.
using SectionSizes = std::map<int, std::pair<int, int>>;

// A compiled rule table, ready to run over grids of its size.
class Rules {
public:
    // Compiles the table for a section of rows × cols. Throws std::invalid_argument
    // naming the block when a formula does not parse, a cell lies outside the
    // section or the numbers of a block do not follow on from the one before.
    Rules(const Table& table, int rows, int cols, const SectionSizes& sections = {});
    ~Rules();
    Rules(Rules&&) noexcept;
    Rules& operator=(Rules&&) noexcept;

    int rows() const;
    int cols() const;
    int formula_count() const;  // the last number the table takes

    // One check run over the figures. With `messages` it is a printed run: the
    // failed formulas that have a message become protocol rows (texts cut at
    // `width` characters), and a run without failures gives the no-error row.
    // Cells of other sections are read from `others` (a section it lacks reads as zeros).
    CheckResult run(const Grid& figures, const CellMask& mask, const Messages* messages = nullptr,
                    std::size_t width = 254, const Document* others = nullptr) const;

    // A wording of every numbered formula, for the directory of messages:
    // "Раздел 1.1: стр. 1 гр. 1 = стр. 2 гр. 1 + …".
    std::vector<std::pair<int, std::string>> wordings(const std::string& section_label) const;
    // The same after a prefix of the caller's, naming a cell of another section
    // "разд. " + section_name(number) ("разд. 4 стр. 18 гр. 2").
    std::vector<std::pair<int, std::string>> wordings(const std::string& prefix,
                                                      const std::function<std::string(int)>& section_name) const;

    struct Compiled;

private:
    std::unique_ptr<Compiled> c_;
};

// A figure as protocols and tool tips write it: a whole number, rounded half
// away from zero; beyond ten characters in exponent form ("1.2346E+12").
std::string value_text(Figure f);

}  // namespace tesk::check
