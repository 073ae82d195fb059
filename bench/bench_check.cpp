// The check run of a section and the hidden run over a whole document.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;

// Figures that break most formulas, so that the run paints and lists a lot.
Grid scattered(int rows, int cols, int seed) {
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = Figure::from_whole((seed * 7919 + r * 131 + c * 17) % 500);
    return g;
}

const SectionEditorDef& rik76_02() { return *find_section_editor("76rik02"); }

// The on-screen run of 76rik02 (222 formulas): colours, tool tips, result.
void BM_Check76rik02(benchmark::State& state) {
    const SectionEditorDef& def = rik76_02();
    Grid g = state.range(0) ? scattered(def.rows(), def.cols(), 1) : Grid(def.rows(), def.cols());
    for (auto _ : state) benchmark::DoNotOptimize(def.rules().run(g, def.mask()));
    state.SetLabel(state.range(0) ? "failing figures" : "zeros, all pass");
}
BENCHMARK(BM_Check76rik02)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The printed run, which also builds the protocol rows from the messages.
void BM_PrintCheck76rik02(benchmark::State& state) {
    const SectionEditorDef& def = rik76_02();
    fs::path dir = fresh_folder();
    check::Messages messages;
    {
        Database db = open_tesk(dir);
        messages = load_messages(db, "76rik ", "02");
    }
    Grid g = scattered(def.rows(), def.cols(), 1);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto res = def.rules().run(g, def.mask(), &messages);
        rows = res.protocol.size();
        benchmark::DoNotOptimize(res);
    }
    state.counters["protocol_rows"] = static_cast<double>(rows);
    fs::remove_all(dir);
}
BENCHMARK(BM_PrintCheck76rik02)->Unit(benchmark::kMicrosecond);

// The hidden run over the four sections of one 76-РИК document in a real
// database: each loads its section, checks it with its protocol and records
// the result in jorncorr.
void BM_HiddenRunDocument(benchmark::State& state) {
    fs::path dir = fresh_folder();
    {
        Database db = open_tesk(dir);
        Context c;
        c.current_year = "2010";
        c.current_reg = "001";
        c.current_subreg = "001001";
        c.current_form = "76rik ";
        c.current_type_of_place = "1";
        for (int s = 1; s <= 4; ++s) {
            c.current_raz = Get_razdel_str(s);
            const SectionEditorDef* def = editor_for(db, c.current_form, c.current_raz);
            if (!Store_Allforms_section(db, c, scattered(def->rows(), def->cols(), s)).ok()) std::abort();
        }
        std::size_t rows = 0;
        for (auto _ : state) {
            rows = 0;
            for (int s = 1; s <= 4; ++s) {
                c.current_raz = Get_razdel_str(s);
                Result journal;
                HiddenRun run = run_hidden(db, c, *editor_for(db, c.current_form, c.current_raz), &journal);
                if (!journal) state.SkipWithError("jorncorr not written");
                rows += run.protocol.size();
            }
        }
        state.counters["protocol_rows"] = static_cast<double>(rows);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_HiddenRunDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
