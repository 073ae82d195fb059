/*
 * Turns a rule block's text into data: loops into levels of value tuples, number spans into pairs,
 * formulas into signed terms whose cell indices stay linear in the loop variables. Parser resolves
 * names to positions in the variable list it is given, and each_step fills its values in that same
 * order, so both must use one Loops::vars. The parser's single cursor only moves forward, so calls
 * must follow the order of the text, as in side, relation, side. It holds a view and references:
 * text, variables and block name must outlive it.
 */
#include "check/parse.h"

#include <cctype>
#include <stdexcept>

#include "util/text.h"

namespace tesk::check::parse {

namespace {

// The cast is needed because std::isdigit is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool digit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

}  // namespace

// Stops without error at the first character after a term that is neither + nor -, leaving it for
// relation() or at_end(). The sign read before a term goes to that term alone: "-(1,c) + 3" gives
// signs -1 and 1.
Side Parser::side() {
    Side out;
    int sign = 1;
    skip();
    if (peek() == '-') {
        sign = -1;
        ++i_;
    }
    for (;;) {
        Term t = term();
        t.sign = sign;
        out.terms.push_back(t);
        skip();
        if (peek() == '+') sign = 1;
        else if (peek() == '-') sign = -1;
        else break;
        ++i_;
    }
    return out;
}

std::optional<Rel> Parser::relation() {
    skip();
    auto take = [&](std::string_view op, Rel r) -> std::optional<Rel> {
        if (s_.substr(i_, op.size()) == op) {
            i_ += op.size();
            return r;
        }
        return std::nullopt;
    };
    // Two-character signs come first; otherwise "<=" would match "<" and leave "=" in front of the
    // next side.
    for (auto [op, r] : {std::pair<std::string_view, Rel>{"<=", Rel::Le}, {">=", Rel::Ge}, {"<>", Rel::Ne},
                         {"=", Rel::Eq}, {"<", Rel::Lt}, {">", Rel::Gt}})
        if (auto got = take(op, r)) return got;
    return std::nullopt;
}

// Trailing text shows up only here, since side() simply returns when it meets something it cannot
// continue with.
bool Parser::at_end() {
    skip();
    return i_ >= s_.size();
}

void Parser::fail(const std::string& what) const {
    throw std::invalid_argument(where_ + ": " + what + " in \"" + std::string(s_) + "\"");
}

void Parser::expect(char ch) {
    skip();
    if (peek() != ch) fail(std::string("'") + ch + "' expected");
    ++i_;
}

void Parser::skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
}

int Parser::number() {
    skip();
    if (!digit(peek())) fail("number expected");
    int n = 0;
    while (digit(peek())) n = n * 10 + (s_[i_++] - '0');
    return n;
}

// Like terms are not merged, as eval() adds them anyway: "20+2*k-1" becomes constant 19 with k at
// coefficient 2. A number must come before "*", and a leading minus is refused by variable().
Linear Parser::linear() {
    Linear e;
    int sign = 1;
    for (;;) {
        skip();
        if (digit(peek())) {
            int n = number();
            skip();
            if (peek() == '*') {
                ++i_;
                e.vars.emplace_back(variable(), sign * n);
            } else {
                e.constant += sign * n;
            }
        } else {
            e.vars.emplace_back(variable(), sign);
        }
        skip();
        if (peek() == '+') sign = 1;
        else if (peek() == '-') sign = -1;
        else return e;
        ++i_;
    }
}

// Takes the longest run of letters, so in field notation a blank must separate "rk" from "cx";
// "rkcx" would look up "kcx". Of two equal names the earlier, outer one wins.
int Parser::variable() {
    skip();
    std::size_t b = i_;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
    std::string name(s_.substr(b, i_ - b));
    for (std::size_t k = 0; k < vars_.size(); ++k)
        if (vars_[k].name == name) return static_cast<int>(k);
    fail(name.empty() ? "cell index expected" : "unknown loop variable '" + name + "'");
}

std::optional<Linear> Parser::range_end() {
    skip();
    if (s_.substr(i_, 2) != "..") return std::nullopt;
    i_ += 2;
    return linear();
}

// The index after "r" or "c" in field notation: a number, a variable or (expr).
Linear Parser::field_index() {
    skip();
    if (peek() == '(') {
        ++i_;
        Linear e = linear();
        expect(')');
        return e;
    }
    if (digit(peek())) return Linear{number(), {}};
    return Linear{0, {{variable(), 1}}};
}

Term Parser::term() {
    skip();
    Term t;
    if (digit(peek())) {
        t.constant = true;
        t.value = Figure::from_whole(number());
        return t;
    }
    if (peek() == 's') {
        ++i_;
        t.section = number();
        skip();
        if (peek() == ':') {
            ++i_;
        } else {
            expect('r');
            t.row = field_index();
            skip();
            expect('c');
            t.col = field_index();
            // Field numbers are the column plus 2, so "c03" is column 1 and "cx" becomes x - 2.
            t.col.constant -= 2;
            return t;
        }
    }
    expect('(');
    t.row = linear();
    t.row_to = range_end();
    expect(',');
    t.col = linear();
    t.col_to = range_end();
    expect(')');
    return t;
}

namespace {

std::vector<int> parse_list(std::string_view s, const std::string& where) {
    std::vector<int> values;
    auto whole = [&](const std::string& x) {
        if (!all_digits(x)) throw std::invalid_argument(where + ": bad loop value \"" + x + "\"");
        return std::stoi(x);
    };
    std::size_t b = 0;
    // Running i up to s.size() inclusive lets the end of the text close the last item as a comma
    // would.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != ',') continue;
        std::string it = trim(s.substr(b, i - b));
        b = i + 1;
        auto dots = it.find("..");
        if (dots == std::string::npos) {
            values.push_back(whole(it));
        } else {
            int first = whole(trim(it.substr(0, dots))), last = whole(trim(it.substr(dots + 2)));
            if (last < first) throw std::invalid_argument(where + ": descending loop \"" + it + "\"");
            for (int v = first; v <= last; ++v) values.push_back(v);
        }
    }
    return values;
}

}  // namespace

// An empty text gives no levels, for which each_step still makes one call, with no values. Empty
// parts, such as after a final ";", are skipped.
Loops parse_loops(const std::string& loop, const std::string& where) {
    Loops out;
    std::size_t b = 0;
    while (b <= loop.size()) {
        std::size_t e = loop.find(';', b);
        std::string part = trim(loop.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (!part.empty()) {
            auto eq = part.find('=');
            if (eq == std::string::npos) throw std::invalid_argument(where + ": bad loop \"" + loop + "\"");
            std::string lhs = trim(part.substr(0, eq)), rhs = trim(part.substr(eq + 1));
            Loop level;
            if (!lhs.empty() && lhs.front() == '(') {
                // A loop over tuples: "(a,b) = (7,1),(13,2)".
                std::string names = lhs.substr(1, lhs.size() - 2);
                for (std::size_t p = 0, q; p <= names.size(); p = q + 1) {
                    q = names.find(',', p);
                    level.names.push_back(trim(names.substr(p, q == std::string::npos ? std::string::npos : q - p)));
                    if (q == std::string::npos) break;
                }
                std::size_t i = 0;
                while ((i = rhs.find('(', i)) != std::string::npos) {
                    std::size_t j = rhs.find(')', i);
                    if (j == std::string::npos) throw std::invalid_argument(where + ": bad loop \"" + loop + "\"");
                    auto values = parse_list(rhs.substr(i + 1, j - i - 1), where);
                    // The count is taken after ranges expand, so "(1..3)" fills three names.
                    if (values.size() != level.names.size())
                        throw std::invalid_argument(where + ": tuple of the wrong size in \"" + loop + "\"");
                    level.tuples.push_back(values);
                    i = j + 1;
                }
            } else {
                level.names.push_back(lhs);
                // Each value becomes a tuple of one, so each_step treats both loop forms alike.
                for (int v : parse_list(rhs, where)) level.tuples.push_back({v});
            }
            // Must run before the push below: levels.size() is still this level's own index, and
            // the move empties level. For "(a,b) = (7,1),(13,2); c=1..3", b gets level 0, position
            // 1 and c gets level 1, position 0.
            for (std::size_t k = 0; k < level.names.size(); ++k)
                out.vars.push_back({level.names[k], out.levels.size(), k});
            out.levels.push_back(std::move(level));
        }
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return out;
}

// A single number is both ends: "7" gives {7, 7}, "1-9" gives {1, 9}.
std::pair<int, int> parse_numbers(const std::string& numbers, const std::string& where) {
    std::string n = trim(numbers);
    auto dash = n.find('-');
    auto whole = [&](const std::string& x) {
        if (!all_digits(trim(x))) throw std::invalid_argument(where + ": bad numbers \"" + numbers + "\"");
        return std::stoi(trim(x));
    };
    if (dash == std::string::npos) return {whole(n), whole(n)};
    return {whole(n.substr(0, dash)), whole(n.substr(dash + 1))};
}

}  // namespace tesk::check::parse
