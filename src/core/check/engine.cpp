/*
 * Turns figures into the texts of protocols and tool tips, and gives callers the run functions of
 * a compiled table. Rules only holds the program and passes each run to run_program(). A run
 * leaves bare figures in ToolTips, and their wording is made when an iterator is read, so the
 * digit style in force on the reading thread at that moment decides how a tip looks.
 */
#include "check/engine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "check/program.h"

namespace tesk::check {

ProtocolRow no_error_row() { return {"По всем формулам коррекции", "Ошибок нет"}; }

namespace {

// Beyond ten characters: one digit, a point, four decimals, E, sign and two
// exponent digits, the mantissa rounded to five significant digits, half away from zero.
std::string exponent_text(const std::string& whole) {
    // The sign is set aside so that the digit count gives the exponent: 1234567890123 has 13
    // digits, hence 12, and its head 12345 is rounded up by the 6 to "1.2346E+12".
    bool negative = whole[0] == '-';
    std::string digits = negative ? whole.substr(1) : whole;
    int exponent = static_cast<int>(digits.size()) - 1;
    long long head = std::stoll(digits.substr(0, 5));
    if (digits.size() > 5 && digits[5] >= '5') ++head;
    // Rounding 99999 up gives six digits; 99999500000 becomes "1.0000E+11".
    if (head >= 100000) {
        head /= 10;
        ++exponent;
    }
    std::string h = std::to_string(head);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%c.%sE+%02d", negative ? "-" : "", h[0], h.substr(1).c_str(), exponent);
    return buf;
}

thread_local bool whole_digits = false;

}  // namespace

// Keeps the earlier setting, so nested objects undo each other in reverse order.
WholeDigits::WholeDigits(bool on) : before_(whole_digits) { whole_digits = on; }
WholeDigits::~WholeDigits() { whole_digits = before_; }

void append_value_text(std::string& to, Figure f) {
    char buf[24];
    char* end = std::to_chars(buf, buf + sizeof buf, f.rounded()).ptr;
    // The minus sign counts: 1234567890 is written in full, -1234567890 as "-1.2346E+09".
    if (end - buf <= 10 || whole_digits) to.append(buf, end);
    else to += exponent_text(std::string(buf, end));
}

std::string value_text(Figure f) {
    std::string s;
    append_value_text(s, f);
    return s;
}

// ---------------------------------------------------------------- tool tips

void ToolTips::reset(const std::shared_ptr<const std::vector<key_type>>& cells) {
    // Each run starts from zeros, and without cells there are no tips.
    figures_.assign(cells ? cells->size() : 0, Figure());
    if (cells_ != cells) cells_ = cells;
}

ToolTips::const_iterator ToolTips::find(const key_type& cell) const {
    if (!cells_) return end();
    // Relies on the cells being sorted by row, then column, as the compiler leaves them.
    auto it = std::lower_bound(cells_->begin(), cells_->end(), cell);
    if (it == cells_->end() || *it != cell) return end();
    return {this, static_cast<std::size_t>(it - cells_->begin())};
}

std::string ToolTips::at(const key_type& cell) const {
    auto it = find(cell);
    if (it == end()) throw std::out_of_range("no tool tip on the cell");
    return it->second;
}

Figure ToolTips::expected(const key_type& cell) const {
    auto it = find(cell);
    if (it == end()) throw std::out_of_range("no tool tip on the cell");
    return figures_[it.slot_];
}

bool operator==(const ToolTips& a, const ToolTips& b) {
    if (a.size() != b.size()) return false;
    // Comes before the cells are compared, as an empty object may have no cell list to
    // dereference.
    if (a.empty()) return true;
    if (a.cells_ != b.cells_ && *a.cells_ != *b.cells_) return false;
    // Figures that differ but are written alike count as equal, since only the text is shown.
    for (std::size_t i = 0; i < a.figures_.size(); ++i)
        if (a.figures_[i] != b.figures_[i] && value_text(a.figures_[i]) != value_text(b.figures_[i])) return false;
    return true;
}

ToolTips::const_iterator::reference ToolTips::const_iterator::load() const {
    // Built once per position and dropped by ++, so a reference from the iterator lasts only until
    // it moves or ends.
    if (!current_) {
        std::string text = "Ожидается ";
        append_value_text(text, owner_->figures_[slot_]);
        current_.emplace((*owner_->cells_)[slot_], std::move(text));
    }
    return *current_;
}

// ---------------------------------------------------------------- rules

Rules::Rules(const Table& table, int rows, int cols, const SectionSizes& sections)
    : p_(compile(table, rows, cols, sections)) {}

// Defined here, where Program is complete, as the unique_ptr needs for deleting it.
Rules::~Rules() = default;
Rules::Rules(Rules&&) noexcept = default;
Rules& Rules::operator=(Rules&&) noexcept = default;

int Rules::rows() const { return p_->rows; }
int Rules::cols() const { return p_->cols; }
int Rules::formula_count() const { return p_->last_number; }

// Leaves `place` empty, so blocks limited to certain places are evaluated too.
CheckResult Rules::run(const Grid& figures, const CellMask& mask, const Messages* messages, std::size_t width,
                       const Document* others) const {
    RunOptions o;
    o.messages = messages;
    o.width = width;
    o.others = others;
    return run(figures, mask, o);
}

CheckResult Rules::run(const Grid& figures, const CellMask& mask, const RunOptions& options) const {
    CheckResult res;
    run_program(*p_, figures, mask, options, res);
    return res;
}

void Rules::run(const Grid& figures, const CellMask& mask, const RunOptions& options, CheckResult& into) const {
    run_program(*p_, figures, mask, options, into);
}

}  // namespace tesk::check
