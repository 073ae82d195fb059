// A primary form's document as its window loads it: one institution's document of ОШ-5 and ОШ-9, and the
// region's total over 10 to 10,000 institutions (mode "summary"), beside a raw load through one prepared
// statement that reads the form's own columns and places (or adds) each row on its grid.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "editor/primary_def.h"
#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "raw_sections.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

const PrimaryEditor& editor_of(int form) { return *find_primary_editor(form == 5 ? "osh5" : "osh9"); }
const char* form_name(int form) { return form == 5 ? "ОШ-5" : "ОШ-9"; }

// The widest section of the form: the columns a load reads.
int widest(const PrimaryEditor& e) {
    int w = 0;
    for (int n = 1; n <= e.section_count(); ++n) w = std::max(w, e.cols(n));
    return w;
}

// Institution k (from 1) of region 001, a hundred to a district.
std::string unit_code(int k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "001%03d%06d", ((k - 1) / 100 + 1) % 1000, k % 1000000);
    return buf;
}

Context unit_context(const PrimaryEditor& e, int k) {
    Context c;
    c.current_year = "2010";
    c.current_reg = "001";
    c.current_teachunit = unit_code(k);
    c.current_subreg = c.current_teachunit.substr(0, 6);
    c.current_form = e.form();
    c.current_type_of_place = "1";
    c.current_raz = "01";
    return c;
}

// Cell (r, c) of section n of institution k.
Figure figure_of(int k, int n, int r, int c) { return Figure::from_hundredths(((k * 7 + n * 31 + r * 3 + c) % 97) * 100); }

// Every row of every section of institutions 1 … count, through one statement in one transaction.
struct Region {
    fs::path folder = bench::fresh_folder();
    Database db = open_tesk(folder / "data");
    Region(const PrimaryEditor& e, int count) {
        const int w = widest(e);
        bench::RawStatement insert(
            db, "INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, "
                "razdel, num_of_row, " + bench::columns(w) + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8" +
                    [&] {
                        std::string s;
                        for (int j = 1; j <= w; ++j) s += ", ?" + std::to_string(8 + j);
                        return s;
                    }() + ")");
        bench::raw_exec(db, "BEGIN");
        for (int k = 1; k <= count; ++k) {
            const Context c = unit_context(e, k);
            for (int n = 1; n <= e.section_count(); ++n) {
                const std::string raz = Get_razdel_str(n);
                for (int r = 1; r <= e.rows(n); ++r) {
                    const std::string row = Get_row_str(r);
                    insert.texts(1, {c.current_year, c.current_reg, c.current_subreg, c.current_teachunit,
                                     c.current_form, c.current_type_of_place, raz, row});
                    for (int j = 1; j <= w; ++j)
                        sqlite3_bind_int64(insert.get(), 8 + j,
                                           j <= e.cols(n) ? figure_of(k, n, r, j).hundredths() : 0);
                    if (sqlite3_step(insert.get()) != SQLITE_DONE) std::abort();
                    sqlite3_reset(insert.get());
                }
            }
        }
        bench::raw_exec(db, "COMMIT");
    }
    ~Region() {
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Region& region_of(int form, int count) {
    static std::map<std::pair<int, int>, std::unique_ptr<Region>> made;
    auto& r = made[{form, count}];
    if (!r) r = std::make_unique<Region>(editor_of(form), count);
    return *r;
}

// ---- the product: what the document's window runs to fill its pages

std::vector<Grid> product_load(const Database& db, const Context& c, const PrimaryEditor& e, bool total) {
    std::vector<Grid> grids;
    for (int n = 1; n <= e.section_count(); ++n) grids.emplace_back(e.rows(n), e.cols(n));
    if (Result r = load_primary_document(db, c, e, total, grids); !r) std::abort();
    return grids;
}

// ---- the baseline

// The two- or four-digit code as a number; 0 when it is none.
int code_number(const unsigned char* s, int size) {
    int v = 0;
    for (int i = 0; i < size; ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

class RawLoad {
public:
    // One institution's document, or (`total`) the region's sum over its institutions.
    RawLoad(const Database& db, const PrimaryEditor& e, bool total)
        : e_(e),
          total_(total),
          width_(total ? std::min(widest(e), allforms_figure_columns) : widest(e)),
          st_(db, "SELECT razdel, num_of_row, " + bench::columns(width_) +
                      " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 AND place = ?4" +
                      (total ? "" : " AND num_of_subreg = ?5 AND num_of_unit = ?6")) {}

    std::vector<Grid> run(const Context& c) const {
        std::vector<Grid> grids;
        for (int n = 1; n <= e_.section_count(); ++n) grids.emplace_back(e_.rows(n), e_.cols(n));
        sqlite3_stmt* st = st_.get();
        st_.texts(1, {c.current_year, c.current_reg, c.current_form, c.current_type_of_place});
        if (!total_) st_.texts(5, {c.current_subreg, c.current_teachunit});
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = code_number(sqlite3_column_text(st, 0), sqlite3_column_bytes(st, 0));
            const int r = code_number(sqlite3_column_text(st, 1), sqlite3_column_bytes(st, 1));
            if (n < 1 || n > e_.section_count() || r < 1 || r > e_.rows(n)) continue;
            Grid& g = grids[static_cast<std::size_t>(n - 1)];
            const int cols = std::min(e_.cols(n), width_);
            for (int j = 1; j <= cols; ++j) {
                const Figure f = Figure::from_hundredths(sqlite3_column_int64(st, 1 + j));
                if (total_) g.at(r, j) += f;
                else g.at(r, j) = f;
            }
        }
        sqlite3_reset(st);
        return grids;
    }

private:
    const PrimaryEditor& e_;
    bool total_;
    int width_;
    bench::RawStatement st_;
};

void same(const std::vector<Grid>& a, const std::vector<Grid>& b) {
    if (a != b) {
        std::fprintf(stderr, "the load and the raw load disagree\n");
        std::abort();
    }
}

// Arg 0: the form (5: ОШ-5, 9: ОШ-9). One institution's document among a hundred.
void BM_PrimaryLoadBesideRawLoad(benchmark::State& state) {
    const int form = static_cast<int>(state.range(0));
    const PrimaryEditor& e = editor_of(form);
    Region& r = region_of(form, 100);
    const Context c = unit_context(e, 42);
    RawLoad raw(r.db, e, false);
    same(product_load(r.db, c, e, false), raw.run(c));
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(product_load(r.db, c, e, false)); },
        [&] { benchmark::DoNotOptimize(raw.run(c)); }, 16);
    state.SetLabel(form_name(form));
}
BENCHMARK(BM_PrimaryLoadBesideRawLoad)->Arg(5)->Arg(9)->Unit(benchmark::kMicrosecond);

// Args: the form, the number of institutions of the region.
void BM_PrimarySummaryBesideRawSum(benchmark::State& state) {
    const int form = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const PrimaryEditor& e = editor_of(form);
    Region& r = region_of(form, count);
    const Context c = unit_context(e, 1);
    RawLoad raw(r.db, e, true);
    same(product_load(r.db, c, e, true), raw.run(c));
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(product_load(r.db, c, e, true)); },
        [&] { benchmark::DoNotOptimize(raw.run(c)); }, count >= 1000 ? 1 : 4);
    state.counters["institutions"] = count;
    state.SetLabel(form_name(form));
}
BENCHMARK(BM_PrimarySummaryBesideRawSum)
    ->ArgsProduct({{5, 9}, {10, 100, 1000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimarySummaryBesideRawSum)->ArgsProduct({{5, 9}, {10000}})->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
