// The check run of section 4 of 76-РИК (76rik06, 253 formulas) as the section editor runs it (into the
// result of its last run) beside a bare hand loop that gives the same outputs into storage it keeps from run
// to run: each formula's pass or fail, the values texts of the failed ones, every cell's colour, the figure of
// every total's tool tip and, in a printed run, the protocol.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "check/section.h"
#include "side_by_side.h"
#include "util/text.h"

using namespace tesk;

namespace {

constexpr int R = 20, C = 13;

// What the hand loop gives: whether each formula holds (by number from 1),
// the values texts of the failed ones, every cell's colour, the figure of every
// total's tool tip and, in a printed run, the protocol.
struct HandResult {
    bool correction_ok = true;
    std::vector<char> passed;
    std::vector<std::pair<int, std::string>> failed;  // number, values text
    std::vector<int> colours;
    std::vector<Figure> tips;      // per cell
    std::vector<char> tipped;      // per cell
    std::vector<check::ProtocolRow> protocol;
};

void put(std::string& s, Figure f) {
    std::int64_t v = f.rounded();
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    if (end - buf > 10) {
        s += check::value_text(f);
        return;
    }
    s.append(buf, end);
}

struct Cell {
    int r, c;
};

// The hand-written check of 76rik06: one loop per block of the printed table,
// each formula summed and compared in line; only a failure writes a text.
class Hand {
public:
    Hand(const Grid& g, const check::Messages* messages) : g_(g.data()), messages_(messages) {
        res_.passed.assign(253, 1);
        res_.failed.reserve(253);
        // Each total's figure is written by every run; the totals are the table's.
        res_.tips.assign(R * C, Figure());
        res_.tipped.assign(R * C, 0);
    }

    const HandResult& run() {
        res_.correction_ok = true;
        res_.failed.clear();
        res_.protocol.clear();
        std::fill(res_.colours.begin(), res_.colours.end(), check::colour_blue);
        res_.colours.resize(R * C, check::colour_blue);
        number_ = 0;
        for (int c = 1; c <= 13; ++c) sum({7, c}, Cell{1, c}, Cell{2, c}, Cell{3, c}, Cell{4, c}, Cell{5, c}, Cell{6, c});
        for (int c = 1; c <= 13; ++c) sum({13, c}, Cell{8, c}, Cell{9, c}, Cell{10, c}, Cell{11, c}, Cell{12, c});
        for (int c = 1; c <= 13; ++c) sum({17, c}, Cell{14, c}, Cell{15, c}, Cell{16, c});
        for (int c = 1; c <= 13; ++c) sum({18, c}, Cell{7, c}, Cell{13, c}, Cell{17, c});
        for (int k = 0; k < 4; ++k)
            for (int r = 1; r <= 18; ++r) sum({r, 9 + k}, Cell{r, 1 + k}, Cell{r, 5 + k});
        sum({7, 2}, Cell{20, 1}, Cell{20, 2}, Cell{20, 3});
        sum({7, 6}, Cell{20, 4}, Cell{20, 5}, Cell{20, 6});
        ge({18, 10}, {19, 1});
        for (auto [a, b] : {std::pair{2, 3}, {2, 4}, {6, 7}, {6, 8}, {10, 11}, {10, 12}, {10, 13}})
            for (int r = 1; r <= 18; ++r) ge({r, a}, {r, b});
        if (messages_ && res_.correction_ok) res_.protocol.push_back(check::no_error_row());
        return res_;
    }

private:
    static int at(Cell x) { return (x.r - 1) * C + x.c - 1; }
    Figure v(Cell x) const { return g_[at(x)]; }

    void failed(const std::string& text) {
        res_.correction_ok = false;
        if (!messages_) return;
        if (auto m = messages_->find(number_); m != messages_->end())
            res_.protocol.push_back({cut_chars(m->second, 254), cut_chars(text, 254)});
    }

    template <class... Terms>
    void sum(Cell total, Terms... terms) {
        const Figure s = (v(terms) + ...);
        res_.tips[at(total)] = s;
        res_.tipped[at(total)] = 1;
        const bool ok = v(total) == s;
        res_.passed[static_cast<std::size_t>(number_++)] = ok;
        if (!ok) sum_failed(total, {terms...}, s);
    }

    __attribute__((noinline)) void sum_failed(Cell total, std::initializer_list<Cell> terms, Figure s) {
        std::string& text = res_.failed.emplace_back(number_, std::string()).second;
        put(text, v(total));
        text += '=';
        bool first = true;
        for (Cell t : terms) {
            if (!first) text += '+';
            first = false;
            put(text, v(t));
        }
        text += '=';
        put(text, s);
        res_.colours[at(total)] = check::colour_red;
        for (Cell t : terms) res_.colours[at(t)] = check::colour_red;
        failed(text);
    }

    void ge(Cell a, Cell b) {
        const bool ok = v(a) >= v(b);
        res_.passed[static_cast<std::size_t>(number_++)] = ok;
        if (!ok) ge_failed(a, b);
    }

    __attribute__((noinline)) void ge_failed(Cell a, Cell b) {
        std::string& text = res_.failed.emplace_back(number_, std::string()).second;
        put(text, v(a));
        text += ">=";
        put(text, v(b));
        res_.colours[at(a)] = res_.colours[at(b)] = check::colour_red;
        failed(text);
    }

    const Figure* g_;
    const check::Messages* messages_;
    HandResult res_;
    int number_ = 0;
};

// Figures that break most formulas, so that the run paints and lists a lot.
Grid scattered(int seed) {
    Grid g(R, C);
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c) g.at(r, c) = Figure::from_whole((seed * 7919 + r * 131 + c * 17) % 500);
    return g;
}

// A document that holds: every total is the sum of its terms.
Grid consistent() {
    Grid g(R, C);
    for (int r = 1; r <= 18; ++r)
        for (int c = 1; c <= 8; ++c) g.at(r, c) = Figure::from_whole(c <= 4 ? 50 - c : 10 - c);
    for (int c = 1; c <= 8; ++c) {
        auto add = [&](int t, int a, int b) {
            Figure s;
            for (int r = a; r <= b; ++r) s += g.at(r, c);
            g.at(t, c) = s;
        };
        add(7, 1, 6);
        add(13, 8, 12);
        add(17, 14, 16);
        g.at(18, c) = g.at(7, c) + g.at(13, c) + g.at(17, c);
    }
    for (int r = 1; r <= 18; ++r)
        for (int k = 0; k < 4; ++k) g.at(r, 9 + k) = g.at(r, 1 + k) + g.at(r, 5 + k);
    for (int k = 0; k < 3; ++k) {
        g.at(20, 1 + k) = Figure::from_hundredths(g.at(7, 2).hundredths() / 3 + (k == 0 ? g.at(7, 2).hundredths() % 3 : 0));
        g.at(20, 4 + k) = Figure::from_hundredths(g.at(7, 6).hundredths() / 3 + (k == 0 ? g.at(7, 6).hundredths() % 3 : 0));
    }
    return g;
}

const SectionEditorDef& def06() { return *find_section_editor("76rik06"); }

check::Messages messages_of(const SectionEditorDef& def) {
    check::Messages m;
    for (int n = 1; n <= def.rules().formula_count(); ++n) m[n] = "Раздел 4: формула " + std::to_string(n);
    return m;
}

// The hand loop must give what the engine gives, or the ratio means nothing.
void same_outputs(const check::CheckResult& p, const HandResult& h) {
    bool same = p.correction_ok == h.correction_ok && p.colours == h.colours &&
                p.formulas.size() == h.passed.size() && p.protocol.size() == h.protocol.size();
    std::size_t failed = 0;
    for (std::size_t i = 0; same && i < h.passed.size(); ++i) {
        same = p.formulas[i].number == static_cast<int>(i + 1) && p.formulas[i].passed == (h.passed[i] != 0);
        if (same && !h.passed[i])
            same = failed < h.failed.size() && h.failed[failed].first == p.formulas[i].number &&
                   h.failed[failed++].second == p.formulas[i].values_text;
    }
    same = same && failed == h.failed.size();
    for (std::size_t i = 0; same && i < h.protocol.size(); ++i)
        same = p.protocol[i].cmust == h.protocol[i].cmust && p.protocol[i].cis == h.protocol[i].cis;
    std::size_t tips = 0;
    for (const auto& [cell, tip] : p.tooltips) {
        int at = (cell.first - 1) * C + cell.second - 1;
        same = same && h.tipped[static_cast<std::size_t>(at)] &&
               tip == "Ожидается " + check::value_text(h.tips[static_cast<std::size_t>(at)]);
        ++tips;
    }
    std::size_t hand_tips = 0;
    for (char t : h.tipped) hand_tips += t != 0;
    if (!same || tips != hand_tips) {
        std::fprintf(stderr, "the hand loop and the engine disagree\n");
        std::abort();
    }
}

Grid figures_of(int which) { return which == 0 ? Grid(R, C) : which == 1 ? consistent() : scattered(1); }
std::string label_of(int which, const check::CheckResult& r) {
    std::size_t failed = 0;
    for (const auto& f : r.formulas) failed += !f.passed;
    return std::string(which == 0 ? "zeros" : which == 1 ? "all hold" : "most fail") + ", " + std::to_string(failed) +
           " of " + std::to_string(r.formulas.size()) + " fail";
}

// The run with these messages (none: on screen) beside the hand loop.
void check_beside_hand(benchmark::State& state, const check::Messages* messages) {
    const SectionEditorDef& def = def06();
    Grid g = figures_of(static_cast<int>(state.range(0)));
    check::RunOptions options;
    options.messages = messages;
    check::CheckResult run;
    def.rules().run(g, def.mask(), options, run);
    Hand hand(g, messages);
    same_outputs(run, hand.run());
    bench::side_by_side(
        state,
        [&] {
            def.rules().run(g, def.mask(), options, run);
            benchmark::DoNotOptimize(run);
        },
        [&] { benchmark::DoNotOptimize(hand.run()); }, 16);
    state.SetLabel(label_of(static_cast<int>(state.range(0)), run));
}

// The on-screen run: colours, tool tips, result.
void BM_Check76rik06(benchmark::State& state) { check_beside_hand(state, nullptr); }
BENCHMARK(BM_Check76rik06)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The printed run, which also builds the protocol rows from the messages.
void BM_PrintCheck76rik06(benchmark::State& state) {
    const check::Messages messages = messages_of(def06());
    check_beside_hand(state, &messages);
}
BENCHMARK(BM_PrintCheck76rik06)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
