// A product and its hand-written baseline timed in alternating rounds of one benchmark; the ratio is a counter.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace tesk::bench {

// Each iteration runs `product` and `baseline` `batch` times each, in turns
// (which goes first alternates), and times both; `before` runs untimed
// before each call (to put back what a call changed). The counters give the
// median time of one call of each, in microseconds, and their ratio.
template <class Before, class Product, class Baseline>
void side_by_side_after(benchmark::State& state, Before&& before, Product&& product, Baseline&& baseline,
                        int batch = 1) {
    using clock = std::chrono::steady_clock;
    std::vector<double> p, b;
    auto time = [&](auto& f) {
        double total = 0;
        for (int i = 0; i < batch; ++i) {
            before();
            auto t0 = clock::now();
            f();
            total += std::chrono::duration<double, std::micro>(clock::now() - t0).count();
        }
        return total / batch;
    };
    bool product_first = true;
    for (auto _ : state) {
        if (product_first) {
            p.push_back(time(product));
            b.push_back(time(baseline));
        } else {
            b.push_back(time(baseline));
            p.push_back(time(product));
        }
        product_first = !product_first;
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    double mp = median(p), mb = median(b);
    state.counters["product_us"] = mp;
    state.counters["baseline_us"] = mb;
    state.counters["ratio"] = mb > 0 ? mp / mb : 0.0;
}

template <class Product, class Baseline>
void side_by_side(benchmark::State& state, Product&& product, Baseline&& baseline, int batch = 1) {
    side_by_side_after(state, [] {}, product, baseline, batch);
}

}  // namespace tesk::bench
