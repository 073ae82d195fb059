// The product and its hand-written baseline timed in alternating rounds of one benchmark, and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tesk::bench {

// Each iteration of the benchmark times one round of the product and one of the
// baseline, one after the other, so that both meet the same machine; report()
// gives the median of each side in milliseconds and the ratio of the medians.
class SideBySide {
public:
    template <class Product, class Baseline>
    void round(Product&& product, Baseline&& baseline) {
        product_.push_back(time(product));
        baseline_.push_back(time(baseline));
    }

    void report(benchmark::State& state) {
        if (product_.empty()) return;
        const double p = median(product_), b = median(baseline_);
        state.counters["product_ms"] = p;
        state.counters["baseline_ms"] = b;
        state.counters["ratio"] = b > 0 ? p / b : 0;
    }

private:
    template <class Work>
    static double time(Work& work) {
        auto t0 = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }

    static double median(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

    std::vector<double> product_, baseline_;
};

}  // namespace tesk::bench
