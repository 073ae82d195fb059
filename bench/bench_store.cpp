// Storing and loading section rows, beside the same work done by the sqlite3 command.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "proc/codes.h"
#include "proc/documents.h"
#include "proc/rows.h"
#include "proc/store.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;
using tesk::bench::context_of;

Grid grid(int rows, int cols, int seed) {
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = Figure::from_hundredths(seed * 1000 + r * 37 + c);
    return g;
}

// The same store as SQL text, one transaction, for the sqlite3 command.
std::string section_sql(const Context& c, const Grid& g) {
    std::string s = "BEGIN IMMEDIATE;\n";
    for (int r = 1; r <= g.rows(); ++r) {
        s += "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        for (int j = 1; j <= g.cols(); ++j) s += ", " + Get_name_of_col(j);
        s += ") VALUES ('" + c.current_year + "','" + c.current_reg + "','" + c.current_subreg + "','" + c.current_form +
             "','" + c.current_type_of_place + "','" + c.current_raz + "','" + Get_row_str(r) + "'";
        for (int j = 1; j <= g.cols(); ++j) s += "," + std::to_string(g.at(r, j).hundredths());
        s += ") ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row) DO UPDATE SET ";
        for (int j = 1; j <= g.cols(); ++j)
            s += (j > 1 ? ", " : "") + Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
        s += ";\n";
    }
    return s + "COMMIT;\n";
}

// Runs the sqlite3 command on a script; reports the wall time as the iteration's time.
void run_sqlite3(benchmark::State& state, const fs::path& db, const fs::path& script) {
    std::string cmd = "sqlite3 " + db.string() + " < " + script.string() + " > /dev/null";
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("sqlite3 failed");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

void BM_StoreSection64x12(benchmark::State& state) {
    fs::path dir = fresh_folder();
    Database db = open_tesk(dir);
    Context c = context_of(1);
    Grid g = grid(64, 12, 1);
    for (auto _ : state)
        if (!Store_Allforms_section(db, c, g).ok()) state.SkipWithError("store failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSection64x12)->Unit(benchmark::kMillisecond);

void BM_StoreSection64x12_sqlite3(benchmark::State& state) {
    fs::path dir = fresh_folder();
    { open_tesk(dir); }
    std::ofstream(dir / "s.sql") << "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;\n"
                                 << section_sql(context_of(1), grid(64, 12, 1));
    run_sqlite3(state, database_file(dir), dir / "s.sql");
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSection64x12_sqlite3)->UseManualTime()->Unit(benchmark::kMillisecond);

struct RegionFixture {
    fs::path dir = fresh_folder();
    Database db = open_tesk(dir);
    RegionFixture() {
        for (int d = 1; d <= 100; ++d) Store_Allforms_section(db, context_of(d), grid(64, 12, d));
    }
    ~RegionFixture() { fs::remove_all(dir); }
};

void BM_RegionTotal100Districts(benchmark::State& state) {
    RegionFixture f;
    Context c = context_of(1);
    c.current_subreg = "001";
    for (auto _ : state) benchmark::DoNotOptimize(Load_Summary_Allforms(f.db, c));
}
BENCHMARK(BM_RegionTotal100Districts)->Unit(benchmark::kMillisecond);

void BM_RegionTotal100Districts_sqlite3(benchmark::State& state) {
    RegionFixture f;
    std::string sql = "SELECT num_of_row";
    for (int j = 1; j <= 38; ++j) sql += ", SUM(" + Get_name_of_col(j) + ")";
    sql += " FROM allforms WHERE cur_year='2010' AND num_of_region='001' AND code_of_form='76rik ' AND place='1' "
           "AND razdel='01' GROUP BY razdel, num_of_row ORDER BY num_of_row;\n";
    std::ofstream(f.dir / "t.sql") << sql;
    run_sqlite3(state, database_file(f.dir), f.dir / "t.sql");
}
BENCHMARK(BM_RegionTotal100Districts_sqlite3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2,000 empty documents of Д-4 (four sections, 212 rows each), one transaction each.
void BM_Store2000Documents(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = fresh_folder();
        Database db = open_tesk(dir);
        Context c = context_of(1);
        state.ResumeTiming();
        for (int d = 0; d < 2000; ++d) {
            std::string subreg = "0" + Get_row_str(d / 1000 + 1).substr(2) + Get_row_str(d % 1000).substr(1);
            if (!Create_new_documents(db, c, "d4    ", "1", subreg.substr(0, 3), subreg).ok())
                state.SkipWithError("store failed");
        }
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Store2000Documents)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Store2000Documents_sqlite3(benchmark::State& state) {
    fs::path dir = fresh_folder();
    { open_tesk(dir); }
    static const int sizes[4][2] = {{81, 11}, {81, 11}, {25, 3}, {25, 3}};
    {
        std::ofstream out(dir / "d.sql");
        out << "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;\n";
        for (int d = 0; d < 2000; ++d) {
            Context c = context_of(1);
            c.current_form = "d4    ";
            c.current_subreg = "0" + Get_row_str(d / 1000 + 1).substr(2) + Get_row_str(d % 1000).substr(1);
            c.current_reg = c.current_subreg.substr(0, 3);
            std::string doc;
            for (int s = 0; s < 4; ++s) {
                c.current_raz = Get_razdel_str(s + 1);
                std::string part = section_sql(c, Grid(sizes[s][0], sizes[s][1]));
                // one transaction per document
                part = part.substr(part.find('\n') + 1);
                part = part.substr(0, part.rfind("COMMIT;"));
                doc += part;
            }
            out << "BEGIN IMMEDIATE;\n" << doc << "COMMIT;\n";
        }
    }
    run_sqlite3(state, database_file(dir), dir / "d.sql");
    fs::remove_all(dir);
}
BENCHMARK(BM_Store2000Documents_sqlite3)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
