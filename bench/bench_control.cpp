// The whole-document control of 76-РИК: one fully stored document, and every district of a region in turn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "control/correction_all.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;
using tesk::bench::context_of;

constexpr int districts = 60;

// Every section of the district's document, with figures that differ from cell to cell.
void store_document(const Database& db, int district) {
    const FormInfo& form = *find_form("76rik ");
    Context c = context_of(district);
    Result r = in_transaction(db, [&] {
        for (std::size_t s = 0; s < form.sections.size(); ++s) {
            AllformsKey key{c.current_year, c.current_reg, c.current_subreg, c.current_form, c.current_type_of_place,
                            Get_razdel_str(static_cast<int>(s) + 1)};
            for (int row = 1; row <= form.sections[s].rows; ++row) {
                Astr a{Get_row_str(row), {}};
                for (int col = 1; col <= form.sections[s].cols; ++col)
                    a.figures.push_back(Figure::from_whole((district * 7 + static_cast<int>(s) * 13 + row * 5 + col) % 50));
                write_allforms_row(db, key, a);
            }
        }
    });
    if (!r) std::abort();
}

struct Region {
    fs::path folder = fresh_folder();
    Database db = open_tesk(folder / "data");
    Region() {
        for (int d = 1; d <= districts; ++d) store_document(db, d);
    }
    ~Region() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Region& region() {
    static Region r;
    return r;
}

void BM_ControlOneDocument(benchmark::State& state) {
    Region& r = region();
    std::size_t rows = 0;
    for (auto _ : state) {
        Context c = context_of(1);
        ControlRun run = Correction_all(r.db, c, RunMode::Interactive);
        if (!run.status) state.SkipWithError(run.status.message().c_str());
        rows = run.cRep_of_cor.size();
    }
    state.counters["protocol_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ControlOneDocument)->Unit(benchmark::kMillisecond);

void BM_ControlOneDocumentToFile(benchmark::State& state) {
    Region& r = region();
    for (auto _ : state) {
        Context c = context_of(1);
        c.current_status = 1;
        ControlRun run = Correction_all(r.db, c, RunMode::Batch, r.folder);
        if (!run.status) state.SkipWithError(run.status.message().c_str());
    }
}
BENCHMARK(BM_ControlOneDocumentToFile)->Unit(benchmark::kMillisecond);

void BM_ControlRegionOf60Districts(benchmark::State& state) {
    Region& r = region();
    for (auto _ : state) {
        for (int d = 1; d <= districts; ++d) {
            Context c = context_of(d);
            ControlRun run = Correction_all(r.db, c, RunMode::Interactive);
            if (!run.status) state.SkipWithError(run.status.message().c_str());
        }
    }
    state.counters["districts"] = districts;
}
BENCHMARK(BM_ControlRegionOf60Districts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
