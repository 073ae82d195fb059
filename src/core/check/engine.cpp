#include "check/engine.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "util/text.h"

namespace tesk::check {

ProtocolRow no_error_row() { return {"По всем формулам коррекции", "Ошибок нет"}; }

std::string value_text(Figure f) {
    std::string whole = f.whole_text();
    if (whole.size() <= 10) return whole;
    // One digit, a point, four decimals, E, sign and two exponent digits.
    bool negative = whole[0] == '-';
    std::string digits = negative ? whole.substr(1) : whole;
    int exponent = static_cast<int>(digits.size()) - 1;
    // Round the mantissa to five significant digits, half away from zero.
    long long head = std::stoll(digits.substr(0, 5));
    if (digits.size() > 5 && digits[5] >= '5') ++head;
    if (head >= 100000) {
        head /= 10;
        ++exponent;
    }
    std::string h = std::to_string(head);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%c.%sE+%02d", negative ? "-" : "", h[0], h.substr(1).c_str(), exponent);
    return buf;
}

// ---------------------------------------------------------------- compiled form

namespace {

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

struct Term {
    int sign = 1;
    bool constant = false;
    Figure value{};
    int section = 0;  // 0: the section being checked
    Linear row, col;  // col is a column; in field notation the parser takes 2 off
    std::optional<Linear> row_to, col_to;  // a range of cells "(a..b, c)"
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

struct CompiledBlock {
    const Block* source = nullptr;
    int first = 0, last = 0;
    Loops loops;
    Rel rel = Rel::Eq;
    Side left, right;
    std::vector<Side> chain;  // the further sides of a chain
};

// A resolved cell or constant of one formula.
struct Operand {
    int sign = 1;
    bool constant = false;
    Figure value{};
    int section = 0;
    int r = 0, c = 0;
};

class Parser {
public:
    Parser(std::string_view text, const std::vector<LoopVar>& vars, const std::string& where)
        : s_(text), vars_(vars), where_(where) {}

    Side side() {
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

    std::optional<Rel> relation() {
        skip();
        auto take = [&](std::string_view op, Rel r) -> std::optional<Rel> {
            if (s_.substr(i_, op.size()) == op) {
                i_ += op.size();
                return r;
            }
            return std::nullopt;
        };
        for (auto [op, r] : {std::pair<std::string_view, Rel>{"<=", Rel::Le}, {">=", Rel::Ge}, {"<>", Rel::Ne},
                             {"=", Rel::Eq}, {"<", Rel::Lt}, {">", Rel::Gt}})
            if (auto got = take(op, r)) return got;
        return std::nullopt;
    }

    bool at_end() {
        skip();
        return i_ >= s_.size();
    }
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(where_ + ": " + what + " in \"" + std::string(s_) + "\"");
    }
    void expect(char ch) {
        skip();
        if (peek() != ch) fail(std::string("'") + ch + "' expected");
        ++i_;
    }

private:
    void skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }

    int number() {
        skip();
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("number expected");
        int n = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) n = n * 10 + (s_[i_++] - '0');
        return n;
    }

    Linear linear() {
        Linear e;
        int sign = 1;
        for (;;) {
            skip();
            if (std::isdigit(static_cast<unsigned char>(peek()))) {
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

    int variable() {
        skip();
        std::size_t b = i_;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
        std::string name(s_.substr(b, i_ - b));
        for (std::size_t k = 0; k < vars_.size(); ++k)
            if (vars_[k].name == name) return static_cast<int>(k);
        fail(name.empty() ? "cell index expected" : "unknown loop variable '" + name + "'");
    }

    std::optional<Linear> range_end() {
        skip();
        if (s_.substr(i_, 2) != "..") return std::nullopt;
        i_ += 2;
        return linear();
    }

    // The index after "r" or "c" in field notation: a number, a variable or (expr).
    Linear field_index() {
        skip();
        if (peek() == '(') {
            ++i_;
            Linear e = linear();
            expect(')');
            return e;
        }
        if (std::isdigit(static_cast<unsigned char>(peek()))) return Linear{number(), {}};
        return Linear{0, {{variable(), 1}}};
    }

    Term term() {
        skip();
        Term t;
        if (std::isdigit(static_cast<unsigned char>(peek()))) {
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

    std::string_view s_;
    std::size_t i_ = 0;
    const std::vector<LoopVar>& vars_;
    const std::string& where_;
};

std::vector<int> parse_list(std::string_view s, const std::string& where) {
    std::vector<int> values;
    for (std::string_view item : [&] {
             std::vector<std::string_view> parts;
             std::size_t b = 0;
             for (std::size_t i = 0; i <= s.size(); ++i)
                 if (i == s.size() || s[i] == ',') {
                     parts.push_back(s.substr(b, i - b));
                     b = i + 1;
                 }
             return parts;
         }()) {
        std::string it = trim(item);
        auto dots = it.find("..");
        auto whole = [&](const std::string& x) {
            if (!all_digits(x)) throw std::invalid_argument(where + ": bad loop value \"" + x + "\"");
            return std::stoi(x);
        };
        if (dots == std::string::npos) {
            values.push_back(whole(it));
        } else {
            int a = whole(trim(it.substr(0, dots))), b = whole(trim(it.substr(dots + 2)));
            if (b < a) throw std::invalid_argument(where + ": descending loop \"" + it + "\"");
            for (int v = a; v <= b; ++v) values.push_back(v);
        }
    }
    return values;
}

// "c=1..9", "r=1..19,21; c=1..3", "(a,b) = (7,1),(13,2)".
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
                    if (values.size() != level.names.size())
                        throw std::invalid_argument(where + ": tuple of the wrong size in \"" + loop + "\"");
                    level.tuples.push_back(values);
                    i = j + 1;
                }
            } else {
                level.names.push_back(lhs);
                for (int v : parse_list(rhs, where)) level.tuples.push_back({v});
            }
            for (std::size_t k = 0; k < level.names.size(); ++k)
                out.vars.push_back({level.names[k], out.levels.size(), k});
            out.levels.push_back(std::move(level));
        }
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return out;
}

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

// Calls f(values) for every combination of the loop variables, outer first;
// values are indexed like loops.vars.
template <class F>
void each_step(const Loops& loops, F&& f) {
    std::vector<int> values(loops.vars.size());
    std::function<void(std::size_t)> go = [&](std::size_t level) {
        if (level == loops.levels.size()) {
            f(values);
            return;
        }
        for (const auto& tuple : loops.levels[level].tuples) {
            for (std::size_t v = 0; v < loops.vars.size(); ++v)
                if (loops.vars[v].level == level) values[v] = tuple[loops.vars[v].position];
            go(level + 1);
        }
    };
    go(0);
}

void expand(const Side& side, const std::vector<int>& values, std::vector<Operand>& out) {
    for (const Term& t : side.terms) {
        if (t.constant) {
            out.push_back({t.sign, true, t.value, 0, 0, 0});
            continue;
        }
        int r0 = t.row.eval(values), c0 = t.col.eval(values);
        int r1 = t.row_to ? t.row_to->eval(values) : r0;
        int c1 = t.col_to ? t.col_to->eval(values) : c0;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) out.push_back({t.sign, false, {}, t.section, r, c});
    }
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

bool holds(Figure a, Rel r, Figure b) {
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

}  // namespace

struct Rules::Compiled {
    int rows = 0, cols = 0, last_number = 0;
    std::vector<CompiledBlock> blocks;
    Table table;  // the source, which the compiled blocks point into
};

Rules::Rules(const Table& table, int rows, int cols, const SectionSizes& sections)
    : c_(std::make_unique<Compiled>()) {
    c_->rows = rows;
    c_->cols = cols;
    c_->table = table;
    int next = 1;
    for (const Block& b : c_->table) {
        std::string where = "formulas " + b.numbers;
        CompiledBlock cb;
        cb.source = &b;
        std::tie(cb.first, cb.last) = parse_numbers(b.numbers, where);
        if (b.unused) {
            if (!trim(b.loop).empty() || !trim(b.formula).empty())
                throw std::invalid_argument(where + ": unused numbers take no loop and no formula");
            if (cb.first != next)
                throw std::invalid_argument(where + ": numbering goes on from " + std::to_string(next));
            if (cb.last < cb.first) throw std::invalid_argument(where + ": bad numbers \"" + b.numbers + "\"");
            next = cb.last + 1;
            c_->blocks.push_back(std::move(cb));
            continue;
        }
        cb.loops = parse_loops(b.loop, where);
        Parser p(b.formula, cb.loops.vars, where);
        cb.left = p.side();
        if (b.kind == Kind::Zero || b.kind == Kind::Range) {
            if (!p.at_end()) p.fail("one cell expected");
        } else if (b.kind == Kind::Pair) {
            p.expect('&');
            cb.right = p.side();
        } else if (b.kind == Kind::Chain) {
            p.expect('=');
            cb.right = p.side();
            while (!p.at_end()) {
                p.expect('=');
                cb.chain.push_back(p.side());
            }
        } else {
            auto rel = p.relation();
            if (!rel) p.fail("relation expected");
            cb.rel = *rel;
            cb.right = p.side();
        }
        if (!p.at_end()) p.fail("unexpected text");
        if (b.kind == Kind::Sum && (cb.left.terms.size() != 1 || cb.left.terms[0].constant || cb.left.terms[0].row_to ||
                                    cb.left.terms[0].col_to))
            p.fail("a sum has one total cell on the left");

        int steps = 0;
        each_step(cb.loops, [&](const std::vector<int>& values) {
            ++steps;
            std::vector<Operand> ops;
            expand(cb.left, values, ops);
            expand(cb.right, values, ops);
            for (const Side& side : cb.chain) expand(side, values, ops);
            for (const Operand& o : ops) {
                if (o.constant) continue;
                int nr = rows, nc = cols;
                if (o.section != 0) {
                    auto it = sections.find(o.section);
                    if (it == sections.end()) p.fail("section " + std::to_string(o.section) + " is not in the document");
                    std::tie(nr, nc) = it->second;
                }
                if (o.r < 1 || o.r > nr || o.c < 1 || o.c > nc)
                    p.fail("cell (" + std::to_string(o.r) + "," + std::to_string(o.c) + ")" +
                           (o.section ? " of section " + std::to_string(o.section) : std::string()) +
                           " outside the section");
            }
        });
        if (cb.first != next)
            throw std::invalid_argument(where + ": numbering goes on from " + std::to_string(next));
        if (cb.last - cb.first + 1 != steps)
            throw std::invalid_argument(where + ": the loop gives " + std::to_string(steps) + " formulas");
        next = cb.last + 1;
        c_->blocks.push_back(std::move(cb));
    }
    c_->last_number = next - 1;
}

Rules::~Rules() = default;
Rules::Rules(Rules&&) noexcept = default;
Rules& Rules::operator=(Rules&&) noexcept = default;

int Rules::rows() const { return c_->rows; }
int Rules::cols() const { return c_->cols; }
int Rules::formula_count() const { return c_->last_number; }

namespace {

// The figures a run reads: the section checked, and the other sections of its document.
struct Values {
    const Grid& own;
    const Document* others;
    Figure operator()(const Operand& o) const {
        if (o.constant) return o.value;
        if (o.section == 0) return own.get(o.r, o.c);
        if (!others) return {};
        auto it = others->find(o.section);
        return it == others->end() ? Figure() : it->second.get(o.r, o.c);
    }
};

// The text of a side of a comparison: one figure, or the terms and their sum.
std::string terms_text(const std::vector<Operand>& ops, const Values& g) {
    std::string s;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        Figure v = g(ops[i]);
        if (ops[i].sign < 0) s += "-";
        else if (i > 0) s += "+";
        s += value_text(v);
    }
    return s;
}

Figure sum_of(const std::vector<Operand>& ops, const Values& g) {
    Figure s;
    for (const Operand& o : ops) {
        Figure v = g(o);
        s += o.sign < 0 ? -v : v;
    }
    return s;
}

}  // namespace

namespace {

// Calls f(block, number, loop values, left operands, right operands) for every
// formula of the table in evaluation order, with its number.
template <class F>
void each_formula(const std::vector<CompiledBlock>& blocks, F&& f) {
    for (const CompiledBlock& cb : blocks) {
        if (cb.source->unused) continue;
        int n = cb.first;
        each_step(cb.loops, [&](const std::vector<int>& values) {
            std::vector<Operand> left, right;
            expand(cb.left, values, left);
            expand(cb.right, values, right);
            f(cb, n++, values, left, right);
        });
    }
}

}  // namespace

CheckResult Rules::run(const Grid& own, const CellMask& mask, const Messages* messages, std::size_t width,
                       const Document* others) const {
    Values g{own, others};
    CheckResult res;
    res.colours.assign(static_cast<std::size_t>(c_->rows * c_->cols), colour_blue);
    auto paint = [&](const Operand& o) {
        int r = o.r, c = o.c;
        if (o.section == 0 && r >= 1 && r <= c_->rows && c >= 1 && c <= c_->cols)
            res.colours[static_cast<std::size_t>((r - 1) * c_->cols + c - 1)] = colour_red;
    };
    auto shown = [&](const Operand& o) { return o.constant || o.section != 0 || !mask.hidden(o.r, o.c); };

    each_formula(c_->blocks, [&](const CompiledBlock& cb, int n, const std::vector<int>& values,
                                 const std::vector<Operand>& left, const std::vector<Operand>& right) {
            const Block& b = *cb.source;
            bool ok = true;
            std::string text;
            std::vector<const Operand*> red;

            switch (b.kind) {
                case Kind::Sum: {
                    const Operand& t = left[0];
                    std::vector<Operand> counted, listed;
                    for (const Operand& o : right) {
                        if (!b.visibility.sum_visible_only || shown(o)) counted.push_back(o);
                        if (!b.visibility.list_visible_only || shown(o)) listed.push_back(o);
                    }
                    Figure total = g(t), s = sum_of(counted, g);
                    ok = holds(total, cb.rel, s);
                    if (b.tooltip && t.section == 0) res.tooltips[{t.r, t.c}] = "Ожидается " + value_text(s);
                    text = value_text(total) + rel_text(cb.rel);
                    if (!listed.empty()) text += terms_text(listed, g) + "=";
                    text += value_text(s);
                    red.push_back(&left[0]);
                    for (const Operand& o : right)
                        if (!b.visibility.red_visible_only || shown(o)) red.push_back(&o);
                    break;
                }
                case Kind::Compare: {
                    Figure a = sum_of(left, g), c = sum_of(right, g);
                    ok = holds(a, cb.rel, c);
                    auto side = [&](const std::vector<Operand>& ops, Figure total) {
                        if (ops.size() == 1 && ops[0].sign > 0) return value_text(total);
                        return terms_text(ops, g) + "=" + value_text(total);
                    };
                    text = side(left, a) + rel_text(cb.rel) + side(right, c);
                    for (const Operand& o : left) red.push_back(&o);
                    for (const Operand& o : right) red.push_back(&o);
                    break;
                }
                case Kind::Zero: {
                    Figure x = sum_of(left, g);
                    ok = x.is_zero();
                    text = value_text(x);
                    for (const Operand& o : left) red.push_back(&o);
                    break;
                }
                case Kind::Range: {
                    Figure x = sum_of(left, g);
                    ok = b.lower < x && x <= b.upper;
                    text = value_text(x) + b.suffix;
                    for (const Operand& o : left) red.push_back(&o);
                    break;
                }
                case Kind::Chain: {
                    Figure first = sum_of(left, g);
                    text = value_text(first);
                    for (const Operand& o : left) red.push_back(&o);
                    std::vector<std::vector<Operand>> rest(1 + cb.chain.size());
                    rest[0] = right;
                    for (std::size_t k = 0; k < cb.chain.size(); ++k) expand(cb.chain[k], values, rest[k + 1]);
                    for (const auto& side : rest) {
                        Figure v = sum_of(side, g);
                        ok = ok && v == first;
                        text += "=" + value_text(v);
                    }
                    for (const Operand& o : right) red.push_back(&o);
                    break;
                }
                case Kind::Pair: {
                    Figure a = sum_of(left, g), c = sum_of(right, g);
                    Figure zero;
                    ok = (a > zero && c > zero) || (a.is_zero() && c.is_zero());
                    text = b.label_first + value_text(a) + b.label_second + value_text(c);
                    for (const Operand& o : left) red.push_back(&o);
                    for (const Operand& o : right) red.push_back(&o);
                    break;
                }
            }
            res.formulas.push_back({n, ok, text});
            if (!ok) {
                res.correction_ok = false;
                for (const Operand* o : red)
                    if (!o->constant) paint(*o);
                if (messages) {
                    if (auto m = messages->find(n); m != messages->end())
                        res.protocol.push_back({cut_chars(m->second, width), cut_chars(text, width)});
                }
            }
    });
    if (messages && res.correction_ok) res.protocol.push_back(no_error_row());
    return res;
}

// ---------------------------------------------------------------- wordings

namespace {

using SectionName = std::function<std::string(int)>;

std::string cell_words(const Operand& o, const SectionName& name) {
    if (o.constant) return value_text(o.value);
    std::string w = "стр. " + std::to_string(o.r) + " гр. " + std::to_string(o.c);
    if (!o.section) return w;
    return "разд. " + (name ? name(o.section) : std::to_string(o.section)) + " " + w;
}

std::string list_words(const std::vector<Operand>& ops, const SectionName& name) {
    std::string s;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (i > 0) s += ops[i].sign < 0 ? " - " : " + ";
        else if (ops[i].sign < 0) s += "- ";
        s += cell_words(ops[i], name);
    }
    return s;
}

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

}  // namespace

std::vector<std::pair<int, std::string>> Rules::wordings(const std::string& section_label) const {
    return wordings("Раздел " + section_label + ": ", {});
}

std::vector<std::pair<int, std::string>> Rules::wordings(const std::string& prefix,
                                                         const std::function<std::string(int)>& name) const {
    auto list_words = [&](const std::vector<Operand>& ops) { return tesk::check::list_words(ops, name); };
    std::vector<std::pair<int, std::string>> out;
    each_formula(c_->blocks, [&](const CompiledBlock& cb, int n, const std::vector<int>& values,
                                 const std::vector<Operand>& left, const std::vector<Operand>& right) {
            const Block& b = *cb.source;
            std::string w = prefix;
            switch (b.kind) {
                case Kind::Sum:
                case Kind::Compare:
                    w += list_words(left) + rel_words(cb.rel) + list_words(right);
                    break;
                case Kind::Chain: {
                    w += list_words(left) + " = " + list_words(right);
                    for (const Side& side : cb.chain) {
                        std::vector<Operand> more;
                        expand(side, values, more);
                        w += " = " + list_words(more);
                    }
                    break;
                }
                case Kind::Zero: w += list_words(left) + " = 0"; break;
                case Kind::Range:
                    w += value_text(b.lower) + " < " + list_words(left) + " <= " + value_text(b.upper);
                    break;
                case Kind::Pair:
                    w += list_words(left) + " и " + list_words(right) + " должны быть обе равны 0 или обе больше 0";
                    break;
            }
            out.emplace_back(n, w);
    });
    return out;
}

}  // namespace tesk::check
