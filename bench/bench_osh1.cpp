// The on-screen check of a whole ОШ-1 document (the formulas of its 17 sections that have any and the
// cross-section group, 824 in all) beside plain hand loops that give the same outcomes (the values texts of
// the failed formulas), colours and tool tips: each formula's section as its number, each tool tip as its
// figure in a per-cell array, the result's room kept from run to run as the check keeps its own.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "side_by_side.h"

using namespace tesk;

namespace {

using check::Rel;

const PrimaryEditor& osh1() { return *find_primary_editor("osh1"); }

// ---- the hand loops

struct Cell {
    // All three count from 1, as the form does; at() takes one off when it turns them into an
    // array index.
    int n, r, c;  // section, row, column
};

// The cells of one side of a formula, without an allocation.
struct Cells {
    std::array<Cell, 24> at;  // the first `size` are the side's
    int size = 0;
    Cells() = default;
    Cells(std::initializer_list<Cell> cells) {
        for (Cell c : cells) add(c);
    }
    Cells& add(Cell c) {
        at[static_cast<std::size_t>(size++)] = c;
        return *this;
    }
    // Rows r1 … r2 of column c of section n, added.
    Cells& rows(int n, int r1, int r2, int c) {
        for (int r = r1; r <= r2; ++r) add({n, r, c});
        return *this;
    }
    // Columns c1 … c2 of row r, added.
    Cells& cols(int n, int r, int c1, int c2) {
        for (int c = c1; c <= c2; ++c) add({n, r, c});
        return *this;
    }
    const Cell* begin() const { return at.data(); }
    const Cell* end() const { return at.data() + size; }
};

// Only the three relations the formulas use are handled. Another one stops the run here, before
// sign() could write it as ">=", because each caller tests the relation first and writes the text
// afterwards.
bool holds(Figure a, Rel r, Figure b) {
    switch (r) {
        case Rel::Eq: return a == b;
        case Rel::Le: return a <= b;
        case Rel::Ge: return a >= b;
        default: std::abort();
    }
}

const char* sign(Rel r) { return r == Rel::Eq ? "=" : r == Rel::Le ? "<=" : ">="; }

// A figure as the values texts write it.
void put(std::string& s, Figure f) { check::append_value_text(s, f); }

// A passed formula leaves its text empty; the text is written only by the method that found the
// failure, through the pointer record() hands out.
struct HandOutcome {
    int section = 0;  // 0: the cross-section group
    int number = 0;
    bool passed = true;
    std::string values_text;  // the failed formulas'
};

// The inner arrays are flat, row after row, and share the index that at() computes, so a cell's
// colour, tip and tip flag sit at the same place in their three arrays.
struct HandResult {
    bool correction_ok = true;
    std::vector<HandOutcome> formulas;
    std::vector<std::vector<int>> colours;  // per section, per cell
    std::vector<std::vector<Figure>> tips;  // per section, per cell: the expected sum
    std::vector<std::vector<char>> tipped;  // per section, per cell
};

// Evaluates the document's formulas directly over the figures. The section methods and cross()
// name the cells, the helpers such as sum(), cmp() and pair() decide and write a failure's text,
// and record() and paint() store the result. The order of the calls is part of the result: it
// gives the formulas their numbers and their places in the list.
class Hand {
public:
    Hand(const PrimaryEditor& e, const std::vector<Grid>& g) : e_(e) {
        const std::size_t count = static_cast<std::size_t>(e.section_count());
        // The per-section pointer and width arrays have a fixed 22 places, so a form with more
        // sections must stop here and not write past them.
        if (count > figures_.size()) std::abort();
        res_.colours.resize(count);
        res_.tips.resize(count);
        res_.tipped.resize(count);
        for (int n = 1; n <= e.section_count(); ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1), cells = static_cast<std::size_t>(e.rows(n) * e.cols(n));
            // Pointers into the caller's grids and the editor's masks are kept, not copies. Both
            // must outlive this object, and a grid must not reallocate its figures between runs.
            figures_[i] = g[i].data();
            hidden_[i] = e.mask(n).data();
            cols_[i] = e.cols(n);
            // Each total's figure is written by every run; the totals are the document's.
            res_.tips[i].assign(cells, Figure());
            // sum() sets these flags and nothing clears them again. That holds because the same
            // totals get a tip in each run, whatever the figures are.
            res_.tipped[i].assign(cells, 0);
        }
    }

    const HandResult& run() {
        res_.correction_ok = true;
        // 824 is the number of record() calls the section methods and cross() make together, and
        // record() indexes without a bound check. Adding or removing a formula means changing this
        // number too. After the first run the resize does nothing, and clear() below leaves the
        // strings their room.
        res_.formulas.resize(824);
        for (HandOutcome& o : res_.formulas) o.values_text.clear();
        taken_ = 0;
        for (int n = 1; n <= e_.section_count(); ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1);
            // Failures only ever turn cells red, so the colours have to go back to blue before a
            // run, or an earlier run's red would stay.
            res_.colours[i].assign(res_.tips[i].size(), check::colour_blue);
        }
        // The order must follow the check's own list, since same_outputs() compares the two lists
        // place by place. Sections without formulas have no call, and the cross-section group
        // comes last.
        section_01();
        section_02();
        section_03();
        section_04();
        section_05();
        section_06();
        section_08();
        section_13();
        section_14();
        section_15();
        section_16();
        section_17();
        section_18();
        section_19();
        section_20();
        section_21();
        section_22();
        cross();
        return res_;
    }

private:
    std::size_t at(Cell x) const {
        // Row after row, from 0: in a section 8 columns wide, row 2, column 3 gives (2 - 1) * 8 +
        // 3 - 1 = 10.
        return static_cast<std::size_t>((x.r - 1) * cols_[static_cast<std::size_t>(x.n - 1)] + x.c - 1);
    }
    Figure v(Cell x) const { return figures_[static_cast<std::size_t>(x.n - 1)][at(x)]; }
    // A nonzero mask byte means the cell is hidden.
    bool shown(Cell x) const { return !hidden_[static_cast<std::size_t>(x.n - 1)][at(x)]; }
    // With `shown_only` a hidden cell adds nothing, whatever figure it holds; without it hidden
    // cells count like the others. If no cell qualifies the result is the starting figure.
    Figure total(const Cells& cells, bool shown_only = false) const {
        Figure s;
        for (Cell x : cells)
            if (!shown_only || shown(x)) s += v(x);
        return s;
    }

    // Must come before a section's first formula: record() stamps the outcome with this section
    // and counts its number up from 1 again.
    void begin(int n) {
        section_ = n;
        number_ = 0;
    }
    // The outcome of the next formula; a failure gets its values text.
    std::string* record(bool ok) {
        // taken_ runs on through the whole document while number_ restarts in each section. The
        // entry is reused from the last run, so all its fields but the text are overwritten here;
        // run() has already cleared the text.
        HandOutcome& o = res_.formulas[taken_++];
        o.section = section_;
        o.number = ++number_;
        o.passed = ok;
        // Null tells the caller to stop: a formula that holds needs no text and no red cells.
        // Otherwise the pointer stays good, as the list is not resized while the formulas run.
        if (ok) return nullptr;
        res_.correction_ok = false;
        return &o.values_text;
    }
    void paint(Cell x) { res_.colours[static_cast<std::size_t>(x.n - 1)][at(x)] = check::colour_red; }
    void paint(const Cells& cells) {
        for (Cell x : cells) paint(x);
    }
    void terms(std::string& s, const Cells& cells, bool shown_only = false) const {
        bool first = true;
        for (Cell x : cells) {
            // The skip comes before the "+" is written, so a hidden first term leaves no stray
            // sign at the front.
            if (shown_only && !shown(x)) continue;
            if (!first) s += '+';
            first = false;
            put(s, v(x));
        }
    }
    // One cell as its figure, more as their figures and their sum.
    void side(std::string& s, const Cells& cells) const {
        // Figures 3 and 4 read as 3+4=7, while a lone 7 is written once and not as 7=7.
        if (cells.size == 1) {
            put(s, v(cells.at[0]));
            return;
        }
        terms(s, cells);
        s += '=';
        put(s, total(cells));
    }

    // A total against the sum of its terms (only the shown ones with `shown_terms`), with a tool tip on the total.
    void sum(Cell t, Rel rel, const Cells& cells, bool shown_terms = false, bool tooltip = true) {
        const Figure s = total(cells, shown_terms);
        // The tip is stored before the outcome is known, so a total that is right has one too.
        // When two formulas share a total, the later one's sum replaces the earlier one's.
        if (tooltip) {
            res_.tips[static_cast<std::size_t>(t.n - 1)][at(t)] = s;
            res_.tipped[static_cast<std::size_t>(t.n - 1)][at(t)] = 1;
        }
        std::string* text = record(holds(v(t), rel, s));
        if (!text) return;
        put(*text, v(t));
        *text += sign(rel);
        // With `shown_terms` and all terms hidden there is nothing to list, so the text goes
        // straight from the relation to the sum and has no empty "=" part.
        bool any = !shown_terms;
        for (Cell x : cells) any = any || shown(x);
        if (any) {
            terms(*text, cells, shown_terms);
            *text += '=';
        }
        put(*text, s);
        paint(t);
        // Hidden terms are painted as well, even when they were left out of the sum.
        paint(cells);
    }
    void shown_sum(Cell t, const Cells& cells) { sum(t, Rel::Eq, cells, true); }

    // Terms writes both sides through side(), so a side of several cells shows its figures and
    // their sum. SidesOnly writes just the two sums.
    enum class Text { Terms, SidesOnly, LeftSum };
    void cmp(const Cells& a, Rel rel, const Cells& b, Text shape = Text::Terms, bool paints = true) {
        const Figure x = total(a), y = total(b);
        std::string* text = record(holds(x, rel, y));
        if (!text) return;
        if (shape == Text::Terms) side(*text, a);
        else put(*text, x);
        *text += sign(rel);
        if (shape == Text::SidesOnly) put(*text, y);
        else side(*text, b);
        // With `paints` off the formula still counts as failed and keeps its text; only the
        // colours stay as they were.
        if (!paints) return;
        paint(a);
        paint(b);
    }
    void cmp(Cell a, Rel rel, Cell b) { cmp(Cells{a}, rel, Cells{b}); }
    // The left side as its sum, then its terms.
    void sums_compared(const Cells& a, Rel rel, const Cells& b) {
        const Figure x = total(a), y = total(b);
        std::string* text = record(holds(x, rel, y));
        if (!text) return;
        put(*text, x);
        if (a.size > 1) {
            *text += '=';
            terms(*text, a);
        }
        *text += sign(rel);
        side(*text, b);
        paint(a);
        paint(b);
    }
    void labelled(std::string& text, Figure x, Figure y, const char* first, const char* between) {
        text += first;
        put(text, x);
        text += between;
        put(text, y);
    }
    // Both zero or both above zero.
    void pair(const Cells& a, const Cells& b, const char* first, const char* between) {
        const Figure x = total(a), y = total(b), zero;
        // 0 and 0 passes, 25 and 2 passes, 0 and 2 fails. A figure below zero fails on either
        // side.
        std::string* text = record((x > zero && y > zero) || (x.is_zero() && y.is_zero()));
        if (!text) return;
        labelled(*text, x, y, first, between);
        paint(a);
        paint(b);
    }
    // Both zero, or both above zero and in the relation.
    void bound(Cell a, Rel rel, Cell b, const char* first, const char* between) {
        const Figure x = v(a), y = v(b), zero;
        // A zero on one side fails even where the relation alone would hold: with Ge, 2 against 0
        // is a failure, and so is 0 against 2.
        std::string* text = record((x.is_zero() && y.is_zero()) || (x > zero && y > zero && holds(x, rel, y)));
        if (!text) return;
        labelled(*text, x, y, first, between);
        paint(a);
        paint(b);
    }
    // Choices (or a count) that the yes/no answer asks for or rules out.
    void answer(const Cells& given, Cell a, const char* first, const char* between, bool count) {
        const Figure x = total(given), y = v(a), one = Figure::from_whole(1);
        // An answer of 0 demands that nothing is given. Otherwise the sum must reach the answer:
        // for 1, at least one choice must be made, and several pass too.
        std::string* text = record(y.is_zero() ? x.is_zero() : x >= y);
        if (!text) return;
        *text += first;
        // `count` only changes the wording, a figure in place of chosen or not chosen; the test is
        // the same.
        if (count) put(*text, x);
        else *text += x >= one ? "Выбран. " : "Не выбран. ";
        *text += between;
        *text += y == one ? "Да" : "Нет";
        paint(given);
        paint(a);
    }

    static constexpr const char* classes = " - обучающихся, классов - ";
    static constexpr const char* clubs = " - обучающихся, кружков - ";
    static constexpr const char* internet = "\nПодключение к сети Интернет - ";

    void section_01() {
        begin(1);
        // The total stands in the first row of a couple but covers both: row 1, column 8 is the
        // sum of columns 1 to 7 of rows 1 and 2. Rows 2, 4 and 6 have no total formula of their
        // own.
        for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}}) shown_sum({1, a, 8}, Cells().cols(1, a, 1, 7).cols(1, b, 1, 7));
        for (int r = 7; r <= 11; ++r) shown_sum({1, r, 8}, Cells().cols(1, r, 1, 7));
    }
    void section_02() {
        begin(2);
        for (auto [a, b] : {std::pair{20, 21}, {21, 22}, {21, 24}, {22, 23}, {24, 25}, {28, 29}, {30, 31}})
            cmp({2, a, 1}, Rel::Ge, {2, b, 1});
    }
    void section_03() {
        begin(3);
        for (int c = 1; c <= 2; ++c) shown_sum({3, 4, c}, Cells().rows(3, 1, 3, c));
        cmp({3, 4, 1}, Rel::Ge, {3, 5, 1});
    }
    void section_04() {
        begin(4);
        for (int c = 1; c <= 21; ++c) shown_sum({4, 15, c}, Cells().rows(4, 1, 14, c));
        // The outer loop is the column, so numbers run down all 15 rows of column 3 before column
        // 4 starts. Swapping the loops would keep the outcomes but give them other numbers.
        for (int k = 3; k <= 5; ++k)
            for (int r = 1; r <= 15; ++r) cmp({4, r, 2}, Rel::Ge, {4, r, k});
        for (int x : {17, 18, 26, 27, 28, 29}) cmp({4, 15, 2}, Rel::Ge, {4, x, 1});
        for (auto [a, b] : {std::pair{18, 19}, {20, 21}, {22, 23}, {24, 25}}) cmp({4, a, 1}, Rel::Ge, {4, b, 1});
        for (int r = 1; r <= 16; ++r) pair({{4, r, 2}}, {{4, r, 1}}, "", classes);
        // q = 1 sets column 7 against column 6, and q = 8 sets column 21 against column 20. The
        // odd column goes first because its figure is written before the word for pupils.
        for (int q = 1; q <= 8; ++q)
            for (int r = 1; r <= 15; ++r) pair({{4, r, 2 * q + 5}}, {{4, r, 2 * q + 4}}, "", classes);
        // Column 2 and the odd columns 7 to 21 of the total row, nine cells in all.
        Cells right{{4, 15, 2}};
        for (int c = 7; c <= 21; c += 2) right.add({4, 15, c});
        sums_compared({{4, 20, 1}, {4, 22, 1}}, Rel::Le, right);
        // These two write their terms but leave no tip: the left cell is an upper-bounded figure,
        // not a total that should equal the sum.
        sum({4, 24, 1}, Rel::Le, {{4, 20, 1}, {4, 22, 1}}, false, false);
        sum({4, 25, 1}, Rel::Le, {{4, 21, 1}, {4, 23, 1}}, false, false);
    }
    void section_05() {
        begin(5);
        for (int c = 1; c <= 7; ++c) shown_sum({5, 20, c}, Cells().rows(5, 1, 19, c));
        for (int k = 2; k <= 6; ++k)
            for (int i = 1; i <= 20; ++i) cmp({5, i, 1}, Rel::Ge, {5, i, k});
        for (int i = 1; i <= 20; ++i) cmp({5, i, 6}, Rel::Ge, {5, i, 7});
    }
    void section_06() {
        begin(6);
        // Here the total is row 2, above its terms; row 1 takes no part.
        for (int c = 1; c <= 2; ++c) shown_sum({6, 2, c}, Cells().rows(6, 3, 10, c));
    }
    void section_08() {
        begin(8);
        for (auto [a, b] : {std::pair{1, 2}, {3, 4}}) cmp({8, a, 1}, Rel::Ge, {8, b, 1});
    }
    void section_13() {
        begin(13);
        for (auto [a, b] : {std::pair{16, 17}, {20, 21}, {36, 37}, {36, 38}, {36, 39}, {36, 41}, {36, 51}, {39, 40},
                            {41, 42}, {51, 52}})
            cmp({13, a, 1}, Rel::Ge, {13, b, 1});
        answer(Cells().rows(13, 44, 46, 1), {13, 43, 1}, "Тип подключения к сети Интернет - ", internet, false);
        answer(Cells().rows(13, 47, 50, 1), {13, 43, 1}, "Скорость подключения к сети Интернет - ", internet, false);
        pair({{13, 6, 1}}, {{13, 5, 1}}, "Количество рабочих мест = ", "  Число мастерских = ");
        pair({{13, 32, 1}}, {{13, 31, 1}}, "Количество пассажирских мест = ",
             "  Количество а/м для перевозки учащихся = ");
        pair({{13, 35, 1}}, {{13, 34, 1}}, "Количество кабинетов информатики = ", "  Количество рабочих мест = ");
        answer({{13, 51, 1}}, {13, 43, 1}, "Количество персональных ЭВМ, подключенных к сети Интернет  = ",
               ". \nПодключение к сети Интернет - ", true);
        // The last comparisons stand apart from the list at the top of the section because numbers
        // follow the order of the calls.
        cmp({13, 18, 1}, Rel::Ge, {13, 19, 1});
        bound({13, 1, 1}, Rel::Le, {13, 2, 1}, "Число зданий и сооружений = ", "  Общая площадь всех помещений = ");
        bound({13, 3, 1}, Rel::Le, {13, 4, 1}, "Число классных комнат = ", "  Их площадь = ");
        cmp({13, 14, 1}, Rel::Ge, {13, 15, 1});
        cmp({13, 23, 1}, Rel::Ge, {13, 22, 1});
        cmp({13, 25, 1}, Rel::Ge, {13, 24, 1});
    }
    void section_14() {
        begin(14);
        for (int i = 1; i <= 7; ++i) cmp({14, i, 1}, Rel::Ge, {14, i, 2});
        for (int i = 1; i <= 8; ++i) cmp({14, i, 3}, Rel::Ge, {14, i, 4});
        for (int i = 1; i <= 4; ++i) shown_sum({14, 7, i}, Cells().rows(14, 1, 6, i));
        for (int i = 3; i <= 4; ++i) cmp({14, 7, i}, Rel::Ge, {14, 8, i});
        // Columns 3 and 4 were compared with each other above; here they are set against columns 1
        // and 2, and a zero on just one side is a failure.
        for (int i = 1; i <= 7; ++i) bound({14, i, 3}, Rel::Ge, {14, i, 1}, "", clubs);
        for (int i = 1; i <= 7; ++i) bound({14, i, 4}, Rel::Ge, {14, i, 2}, "", clubs);
    }
    void section_15() {
        begin(15);
        // Row 7 is left out of the total; the next formula only holds it to at most row 6.
        for (int i = 1; i <= 3; ++i) shown_sum({15, 1, i}, Cells().rows(15, 2, 6, i).rows(15, 8, 16, i));
        for (int i = 1; i <= 3; ++i) cmp({15, 6, i}, Rel::Ge, {15, 7, i});
    }
    void section_16() {
        begin(16);
        for (int k = 1; k <= 16; ++k) shown_sum({16, 4, k}, Cells().rows(16, 1, 3, k));
        for (int k = 1; k <= 16; ++k) cmp({16, 4, k}, Rel::Ge, {16, 5, k});
        // p = 1 sets column 2 against column 1, and p = 8 sets column 16 against column 15.
        for (int p = 1; p <= 8; ++p)
            for (int r = 1; r <= 5; ++r) bound({16, r, 2 * p}, Rel::Ge, {16, r, 2 * p - 1}, "", classes);
    }
    void section_17() {
        begin(17);
        // Row 1 may exceed the sum of rows 2 to 6, so no tip is left. The totals across the
        // columns below are exact and do leave one.
        for (int k = 1; k <= 8; ++k) sum({17, 1, k}, Rel::Ge, Cells().rows(17, 2, 6, k), false, false);
        for (int r = 1; r <= 10; ++r) sum({17, r, 4}, Rel::Eq, Cells().cols(17, r, 1, 3));
        for (int r = 1; r <= 10; ++r) sum({17, r, 8}, Rel::Eq, Cells().cols(17, r, 5, 7));
        for (int k = 1; k <= 4; ++k)
            for (int r = 1; r <= 10; ++r) bound({17, r, k + 4}, Rel::Ge, {17, r, k}, "", classes);
    }
    void section_18() {
        begin(18);
        // Rows 3 to 6 enter through row 2, which the next line totals, so adding them here would
        // count them twice. Row 17 is in neither sum.
        for (int k = 1; k <= 2; ++k) shown_sum({18, 1, k}, Cells().add({18, 2, k}).rows(18, 7, 16, k));
        for (int k = 1; k <= 2; ++k) shown_sum({18, 2, k}, Cells().rows(18, 3, 6, k));
        for (int r = 1; r <= 17; ++r) bound({18, r, 2}, Rel::Ge, {18, r, 1}, "", classes);
    }
    void section_19() {
        begin(19);
        for (int k = 1; k <= 4; ++k) shown_sum({19, 1, k}, Cells().rows(19, 2, 9, k));
    }
    // Sections 20 and 21: column 1 against column 2 by `rel`.
    void sections_20_21(int n, Rel rel) {
        begin(n);
        for (int k = 1; k <= 11; ++k) shown_sum({n, 15, k}, Cells().rows(n, 1, 14, k));
        // Row 15, column 2 is a total both down and across. This loop comes second, so the tip
        // that stays on that cell is the sum across columns 3 to 10.
        for (int r = 1; r <= 15; ++r) sum({n, r, 2}, Rel::Eq, Cells().cols(n, r, 3, 10));
        for (int r = 1; r <= 15; ++r) cmp({n, r, 1}, rel, {n, r, 2});
        for (int r = 1; r <= 15; ++r) cmp({n, r, 1}, Rel::Ge, {n, r, 11});
    }
    void section_20() { sections_20_21(20, Rel::Eq); }
    void section_21() { sections_20_21(21, Rel::Ge); }
    void section_22() {
        begin(22);
        for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}})
            for (int c = 1; c <= 3; ++c) cmp({22, a, c}, Rel::Ge, {22, b, c});
        // Row 5 is held to rows 1 and 3 together, and row 6 below to rows 2 and 4.
        for (int c = 1; c <= 3; ++c) cmp({{22, 5, c}}, Rel::Le, {{22, 1, c}, {22, 3, c}});
        for (int c = 1; c <= 3; ++c) cmp({{22, 6, c}}, Rel::Le, {{22, 2, c}, {22, 4, c}});
        for (int r = 1; r <= 6; ++r) cmp({22, r, 1}, Rel::Ge, {22, r, 2});
    }

    // Row `r1` … `r2` of section 04 in every second column from `from` to 21.
    static Cells every_second_of_04(int r1, int r2, int from, Cells with = {}) {
        for (int r = r1; r <= r2; ++r)
            for (int c = from; c <= 21; c += 2) with.add({4, r, c});
        return with;
    }

    void cross() {
        begin(0);
        // The odd rows 1, 3 and 5 of one column of section 01; lang_low takes the even rows 2, 4
        // and 6. The formulas below choose between them line by line, so the two are not
        // interchangeable.
        auto lang = [](int c) { return Cells{{1, 1, c}, {1, 3, c}, {1, 5, c}}; };
        auto lang_low = [](int c) { return Cells{{1, 2, c}, {1, 4, c}, {1, 6, c}}; };
        sum({4, 1, 2}, Rel::Eq, lang(1), false, false);
        // Two cells on the left rule out sum(), which takes a single total; this form also writes
        // the left side's sum ahead of its terms.
        sums_compared({{4, 2, 2}, {4, 3, 2}}, Rel::Eq, lang_low(2));
        sum({4, 4, 2}, Rel::Eq, lang_low(3), false, false);
        sum({4, 5, 2}, Rel::Eq, lang_low(4), false, false);
        sum({4, 6, 2}, Rel::Eq, lang(5), false, false);
        sums_compared(Cells().rows(4, 7, 11, 2), Rel::Eq, lang(6));
        sums_compared(Cells().rows(4, 12, 14, 2), Rel::Eq, lang(7));
        sum({4, 15, 2}, Rel::Eq, lang(8), false, false);
        // Unlike their neighbours, these three leave a tip on the section 03 cell, although the
        // relation is Le and not Eq.
        sum({3, 1, 1}, Rel::Le, Cells().rows(4, 1, 6, 1));
        sum({3, 2, 1}, Rel::Le, Cells().rows(4, 7, 11, 1));
        sum({3, 3, 1}, Rel::Le, Cells().rows(4, 12, 14, 1));
        cmp({4, 15, 1}, Rel::Ge, {3, 4, 1});
        cmp({4, 15, 2}, Rel::Eq, {5, 20, 1});
        cmp({4, 15, 5}, Rel::Eq, {5, 20, 2});
        cmp({4, 1, 2}, Rel::Eq, {5, 20, 3});
        sum({5, 20, 4}, Rel::Eq, {{4, 2, 2}, {4, 3, 2}}, false, false);
        cmp({4, 11, 2}, Rel::Eq, {5, 20, 5});
        sum({5, 20, 6}, Rel::Eq, Cells().rows(4, 12, 14, 2), false, false);
        // From column 7 in steps of two: columns 7, 9, … 21 of row 15, eight cells.
        sum({5, 21, 1}, Rel::Le, every_second_of_04(15, 15, 7), false, false);
        // Column 2 is handed in as the starting cell, so it stands first among the terms in the
        // text.
        sum({12, 2, 1}, Rel::Le, every_second_of_04(15, 15, 7, {{4, 15, 2}}), false, false);
        sum({13, 18, 1}, Rel::Le, every_second_of_04(15, 15, 7, {{4, 15, 2}}), false, false);
        cmp({19, 1, 4}, Rel::Eq, {2, 30, 1});
        cmp({19, 1, 1}, Rel::Eq, {20, 15, 11});
        for (int k = 1; k <= 3; ++k) cmp({20, 15, 1}, Rel::Ge, {19, 1, k});
        // k = 1 sets section 04's column 7 against row 2 of section 19, and k = 8 sets column 21
        // against row 9. A failure here leaves the cells' colours alone.
        for (int col = 1; col <= 3; ++col)
            for (int k = 1; k <= 8; ++k) cmp({{4, 15, 2 * k + 5}}, Rel::Ge, {{19, k + 1, col}}, Text::Terms, false);
        // Rows 20 to 25 of section 04 against rows 1 to 6 of section 22, for columns 1 and 3 only;
        // these don't paint either.
        for (int col : {1, 3})
            for (int m = 1; m <= 6; ++m) cmp({{4, m + 19, 1}}, Rel::Ge, {{22, m, col}}, Text::Terms, false);
        cmp({{3, 1, 2}}, Rel::Le, every_second_of_04(1, 6, 6), Text::SidesOnly);
        cmp({{3, 2, 2}}, Rel::Le, every_second_of_04(7, 11, 6), Text::SidesOnly);
        cmp({{3, 3, 2}}, Rel::Le, every_second_of_04(12, 14, 6), Text::SidesOnly);
        cmp({{3, 4, 2}}, Rel::Le, every_second_of_04(15, 15, 6), Text::SidesOnly);
        // One formula a row, with eight cells on the right, but the text gives only the two sums.
        for (int i = 1; i <= 15; ++i) cmp({{20, i, 1}}, Rel::Eq, every_second_of_04(i, i, 7), Text::SidesOnly);
        for (int i = 1; i <= 15; ++i) cmp({4, i, 2}, Rel::Ge, {21, i, 1});
        cmp({4, 27, 1}, Rel::Ge, {21, 15, 2});
        cmp({4, 28, 1}, Rel::Ge, {21, 15, 11});
        pair({{2, 13, 1}, {2, 14, 1}}, {{4, 14, 2}}, "Раздел 2 сумма строк (13 + 14) 12 класс = ", "  Раздел 4 12 класс = ");
    }

    const PrimaryEditor& e_;
    // Per section: its figures, its hidden cells (a byte a cell) and its width.
    std::array<const Figure*, 22> figures_{};
    std::array<const std::uint8_t*, 22> hidden_{};
    std::array<int, 22> cols_{};
    // The place of the next outcome in res_.formulas, set back to 0 by run().
    std::size_t taken_ = 0;
    HandResult res_;
    int section_ = 0;
    int number_ = 0;
};

// ---- the documents

// Figures that differ from cell to cell: many formulas fail.
std::vector<Grid> scattered(const PrimaryEditor& e) {
    std::vector<Grid> g;
    for (int n = 1; n <= e.section_count(); ++n) {
        Grid s(e.rows(n), e.cols(n));
        for (int r = 1; r <= s.rows(); ++r)
            for (int c = 1; c <= s.cols(); ++c) s.at(r, c) = Figure::from_whole((n * 31 + r * 7 + c * 3) % 40);
        g.push_back(std::move(s));
    }
    return g;
}

std::vector<Grid> zeros(const PrimaryEditor& e) {
    std::vector<Grid> g;
    for (int n = 1; n <= e.section_count(); ++n) g.emplace_back(e.rows(n), e.cols(n));
    return g;
}

// The hand loops must give what the check gives, or the ratio means nothing.
void same_outputs(const PrimaryEditor& e, const DocumentCheck& p, const HandResult& h) {
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "the hand loops and the check disagree: %s\n", what.c_str());
        std::abort();
    };
    if (p.correction_ok != h.correction_ok) fail("the result");
    if (p.formulas.size() != h.formulas.size())
        fail(std::to_string(p.formulas.size()) + " and " + std::to_string(h.formulas.size()) + " formulas");
    for (std::size_t i = 0; i < h.formulas.size(); ++i) {
        const DocumentOutcome& a = p.formulas[i];
        const HandOutcome& b = h.formulas[i];
        const std::string razdel = b.section ? Get_razdel_str(b.section) : "00";
        // The text is compared only for a failure, since the hand loops leave it empty for a
        // formula that holds.
        if (a.razdel != razdel || a.outcome.number != b.number || a.outcome.passed != b.passed ||
            (!a.outcome.passed && a.outcome.values_text != b.values_text))
            fail("formula " + a.razdel + "/" + std::to_string(a.outcome.number) + " against " + razdel + "/" +
                 std::to_string(b.number) + ": \"" + a.outcome.values_text + "\" and \"" + b.values_text + "\"");
    }
    for (std::size_t n = 0; n < h.colours.size(); ++n) {
        if (p.sections[n].colours != h.colours[n]) fail("the colours of section " + std::to_string(n + 1));
        std::size_t tips = 0;
        const int cols = e.cols(static_cast<int>(n + 1));
        for (std::size_t i = 0; i < h.tipped[n].size(); ++i) {
            if (!h.tipped[n][i]) continue;
            ++tips;
            // Undoes Hand::at(): with 8 columns, index 10 becomes row 10 / 8 + 1 = 2 and column 10
            // % 8 + 1 = 3.
            const std::pair<int, int> cell{static_cast<int>(i) / cols + 1, static_cast<int>(i) % cols + 1};
            auto it = p.sections[n].tooltips.find(cell);
            if (it == p.sections[n].tooltips.end() || it->second != "Ожидается " + check::value_text(h.tips[n][i]))
                fail("a tool tip of section " + std::to_string(n + 1));
        }
        // The loop above finds each hand tip among the check's; equal counts then prove the check
        // has no further ones.
        if (p.sections[n].tooltips.size() != tips) fail("the tool tips of section " + std::to_string(n + 1));
    }
}

// Arg 1: a document that breaks many formulas; Arg 2: a new document, its cells 0, every formula holds.
void BM_Osh1DocumentCheckBesideHandLoops(benchmark::State& state) {
    const PrimaryEditor& e = osh1();
    const std::vector<Grid> g = state.range(0) == 1 ? scattered(e) : zeros(e);
    DocumentCheck run;
    // The first run fills `run` for the comparison and gives it its room, which the timed runs
    // then reuse.
    run_document_check(e, g, nullptr, run);
    // Built once, outside the timed part, so setting up the pointers and arrays is not measured;
    // it reads the same `g` as the check.
    Hand hand(e, g);
    // Comes before the timing, so no figures are reported for loops that give a different result.
    same_outputs(e, run, hand.run());
    bench::side_by_side(
        state,
        [&] {
            run_document_check(e, g, nullptr, run);
            benchmark::DoNotOptimize(run);
        },
        [&] { benchmark::DoNotOptimize(hand.run()); }, 8);
    // Counted from the check's outcomes left by its latest run; the figures don't change between
    // runs, so neither does the count.
    std::size_t failed = 0;
    for (const DocumentOutcome& o : run.formulas) failed += !o.outcome.passed;
    state.counters["formulas"] = static_cast<double>(run.formulas.size());
    state.counters["failed"] = static_cast<double>(failed);
    state.SetLabel(state.range(0) == 1 ? "with faults" : "new document");
}
BENCHMARK(BM_Osh1DocumentCheckBesideHandLoops)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
