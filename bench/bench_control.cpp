// The whole-document control of one stored 76-РИК document (17 sections and the form-level checks) beside a
// baseline that loads the same rows through prepared statements, checks the same formulas plainly and, the
// first time, writes the 18 journal rows in one transaction; the control of every district of 100 to 3,000, each
// protocol to its file, beside the same and the same file written.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench_support.h"
#include "control/correction_all.h"
#include "control/form_level.h"
#include "editor/section_editor.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "raw_control.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::context_of;
using tesk::bench::fresh_folder;

constexpr int districts = 5;

// Every section of the document: faulty, with figures that differ from cell
// to cell (most formulas fail), or all zeros (every formula holds).
void store_document(const Database& db, const Context& c, bool faulty) {
    Result r = in_transaction(db, [&] {
        bench::store_form_document(
            db, {c.current_year, c.current_reg, c.current_subreg, c.current_form, c.current_type_of_place, ""},
            [&](int s, int row, int col) { return faulty ? Figure::from_whole((s * 13 + row * 5 + col) % 50) : Figure(); });
    });
    if (!r) std::abort();
}

struct Region {
    fs::path folder = fresh_folder();
    Database db = open_tesk(folder / "data");
    Region() {
        for (int d = 1; d <= districts; ++d) store_document(db, context_of(d), d == 1);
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

using Baseline = bench::RawControl;

void same_protocol(const std::vector<ControlRow>& a, const std::vector<ControlRow>& b) {
    if (a != b) {
        std::fprintf(stderr, "the baseline and the control disagree (%zu and %zu rows)\n", a.size(), b.size());
        std::abort();
    }
}

ControlRun control(const Database& db, int district) {
    Context c = context_of(district);
    ControlRun run = Correction_all(db, c, RunMode::Interactive);
    if (!run.status) std::abort();
    return run;
}

// The control run again over a document whose journal already holds the results.
// Arg 1: the faulty document, Arg 2: the clean one.
void BM_ControlOneDocument(benchmark::State& state) {
    Region& r = region();
    Baseline baseline(r.db);
    const int district = static_cast<int>(state.range(0));
    Context c = context_of(district);
    control(r.db, district);
    same_protocol(control(r.db, district).cRep_of_cor, baseline.run(c, false));
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(control(r.db, district)); },
        [&] { benchmark::DoNotOptimize(baseline.run(c, false)); });
    state.counters["protocol_rows"] = static_cast<double>(control(r.db, district).cRep_of_cor.size());
    state.SetLabel(district == 1 ? "faulty document" : "clean document");
}
BENCHMARK(BM_ControlOneDocument)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first control of a document: every journal row is new.
void BM_ControlOneDocumentFirst(benchmark::State& state) {
    Region& r = region();
    Baseline baseline(r.db);
    const int district = static_cast<int>(state.range(0));
    Context c = context_of(district);
    auto forget = [&] { r.db.exec("DELETE FROM jorncorr WHERE rowid > 0"); };
    bench::side_by_side_after(
        state, forget, [&] { benchmark::DoNotOptimize(control(r.db, district)); },
        [&] { benchmark::DoNotOptimize(baseline.run(c, true)); });
    state.SetLabel(district == 1 ? "faulty document" : "clean document");
}
BENCHMARK(BM_ControlOneDocumentFirst)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the control of a region, district by district, as the batch run makes it

// District k of a country of regions of 999 districts each: "001001" … "001999", "002001" …
Context district_of(int k) {
    Context c = context_of(1);
    c.current_reg = Get_row_str((k - 1) / 999 + 1).substr(1);
    c.current_subreg = c.current_reg + Get_row_str((k - 1) % 999 + 1).substr(1);
    return c;
}

struct Country {
    fs::path folder = fresh_folder();
    Database db = open_tesk(folder / "data");
    explicit Country(int n) {
        for (int k = 1; k <= n; ++k) store_document(db, district_of(k), k % 10 == 1);
    }
    ~Country() {
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// The baseline's protocol file: the same text, written to a temporary beside it and renamed.
void write_protocol(const fs::path& folder, const Context& c, const std::vector<ControlRow>& rows) {
    auto bare = [](std::string_view s) {
        std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
        return b == std::string_view::npos ? std::string_view() : s.substr(b, e - b + 1);
    };
    std::string text;
    for (const ControlRow& r : rows) {
        text += "\r\n  ";
        text += bare(r.cmust);
        text += "\r\n  ";
        text += bare(r.cis);
        text += "\r\n  \n";
    }
    const fs::path file = folder / ("76rik_" + c.current_subreg.substr(3) + ".txt");
    const fs::path tmp = folder / ("." + file.filename().string() + ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::close(fd) != 0 ||
        ::rename(tmp.c_str(), file.c_str()) != 0)
        std::abort();
}

// The files of a folder and what they hold.
std::string folder_text(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::string all;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        all += f.filename().string() + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}

// The whole-document control of every district, each protocol to its file in
// one folder (the names repeat from region to region, as the batch run's do),
// the journal rows new each time; beside the same work written straight.
void BM_RegionControlBesideRawWork(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Country country(n);
    Baseline baseline(country.db);
    const fs::path product_folder = country.folder / "product", baseline_folder = country.folder / "baseline";
    fs::create_directories(product_folder);
    fs::create_directories(baseline_folder);
    auto product = [&] {
        for (int k = 1; k <= n; ++k) {
            Context c = district_of(k);
            if (!Correction_all(country.db, c, RunMode::Batch, product_folder).status) std::abort();
        }
    };
    auto raw = [&] {
        for (int k = 1; k <= n; ++k) {
            const Context c = district_of(k);
            write_protocol(baseline_folder, c, baseline.run(c, true));
        }
    };
    auto forget = [&] { country.db.exec("DELETE FROM jorncorr WHERE rowid > 0"); };
    forget();
    product();
    forget();
    raw();
    if (folder_text(product_folder) != folder_text(baseline_folder)) {
        std::fprintf(stderr, "the baseline and the control write different protocols\n");
        std::abort();
    }
    bench::side_by_side_after(state, forget, product, raw);
    state.counters["districts"] = n;
}
BENCHMARK(BM_RegionControlBesideRawWork)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(5);
BENCHMARK(BM_RegionControlBesideRawWork)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
