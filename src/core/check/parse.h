// Reading a rule block's text: its numbers, its loop and the sides of its formula, with the loop variables left open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/rules.h"
#include "db/figure.h"

namespace tesk::check::parse {

// A whole-number expression over the loop variables: constant + Σ coef·var.
struct Linear {
    int constant = 0;
    std::vector<std::pair<int, int>> vars;  // (variable index, coefficient)
    int eval(const std::vector<int>& values) const {
        int v = constant;
        for (auto [i, k] : vars) v += k * values[static_cast<std::size_t>(i)];
        return v;
    }
};

// One term of a side: a constant, a cell or a range of cells "(a..b, c)".
struct Term {
    int sign = 1;
    bool constant = false;
    Figure value{};
    int section = 0;  // 0: the section being checked
    Linear row, col;  // col is a column; in field notation the parser takes 2 off
    std::optional<Linear> row_to, col_to;
};

struct Side {
    std::vector<Term> terms;
};

// One level of a loop: one variable over values, or several over tuples.
struct Loop {
    std::vector<std::string> names;
    std::vector<std::vector<int>> tuples;
};

struct LoopVar {
    std::string name;
    std::size_t level, position;
};

struct Loops {
    std::vector<Loop> levels;
    std::vector<LoopVar> vars;  // flattened, in order of appearance
};

// Reads a formula text from left to right; a failure throws
// std::invalid_argument naming the block and the text.
class Parser {
public:
    Parser(std::string_view text, const std::vector<LoopVar>& vars, const std::string& where)
        : s_(text), vars_(vars), where_(where) {}

    // Terms joined by + and -, an optional - before the first.
    Side side();
    // "<=", ">=", "<>", "=", "<" or ">", or nothing.
    std::optional<Rel> relation();
    bool at_end();
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    [[noreturn]] void fail(const std::string& what) const;
    void expect(char ch);

private:
    void skip();
    int number();
    Linear linear();
    int variable();
    std::optional<Linear> range_end();
    Linear field_index();
    Term term();

    std::string_view s_;
    std::size_t i_ = 0;
    const std::vector<LoopVar>& vars_;
    const std::string& where_;
};

// "c=1..9", "r=1..19,21; c=1..3", "(a,b) = (7,1),(13,2)".
Loops parse_loops(const std::string& loop, const std::string& where);
// "1-9" or "7": the first and the last number.
std::pair<int, int> parse_numbers(const std::string& numbers, const std::string& where);

// Calls f(values) for every combination of the loop variables, outer first;
// values are indexed like loops.vars.
template <class F>
void each_step(const Loops& loops, F&& f) {
    std::vector<int> values(loops.vars.size());
    auto go = [&](auto& self, std::size_t level) -> void {
        if (level == loops.levels.size()) {
            f(static_cast<const std::vector<int>&>(values));
            return;
        }
        for (const auto& tuple : loops.levels[level].tuples) {
            for (std::size_t v = 0; v < loops.vars.size(); ++v)
                if (loops.vars[v].level == level) values[v] = tuple[loops.vars[v].position];
            self(self, level + 1);
        }
    };
    go(go, 0);
}

}  // namespace tesk::check::parse
