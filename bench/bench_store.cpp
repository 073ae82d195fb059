// Storing a section and loading a region's total beside the same SQL through the C API; storing many documents.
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
#include "raw_sections.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;
using tesk::bench::context_of;

// A cell holds seed * 1000 + r * 37 + c hundredths, so with seed 1 cell (1, 1) is 1038 and cell
// (2, 1) is 1075. As long as a grid has no more than 37 columns, no two of its cells are equal,
// and a swapped row or column would show.
Grid grid(int rows, int cols, int seed) {
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = Figure::from_hundredths(seed * 1000 + r * 37 + c);
    return g;
}

// The same store as SQL text, one transaction, for the sqlite3 command.
std::string section_sql(const Context& c, const Grid& g) {
    // BEGIN stands alone on the first line and COMMIT comes last, because
    // BM_Store2000Documents_sqlite3 cuts both off by the first line break and the last "COMMIT;".
    std::string s = "BEGIN IMMEDIATE;\n";
    for (int r = 1; r <= g.rows(); ++r) {
        s += "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        for (int j = 1; j <= g.cols(); ++j) s += ", " + Get_name_of_col(j);
        s += ") VALUES ('" + c.current_year + "','" + c.current_reg + "','" + c.current_subreg + "','" + c.current_form +
             "','" + c.current_type_of_place + "','" + c.current_raz + "','" + Get_row_str(r) + "'";
        // Figures go in as whole hundredths, the same integers RawStore binds.
        for (int j = 1; j <= g.cols(); ++j) s += "," + std::to_string(g.at(r, j).hundredths());
        // A row whose seven key columns already exist is overwritten, so the script can run again
        // on the same database.
        s += ") ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row) DO UPDATE SET ";
        for (int j = 1; j <= g.cols(); ++j)
            s += (j > 1 ? ", " : "") + Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
        s += ";\n";
    }
    return s + "COMMIT;\n";
}

// Runs the sqlite3 command on a script; reports the wall time as the iteration's time.
void run_sqlite3(benchmark::State& state, const fs::path& db, const fs::path& script) {
    // The shell feeds the script to the command, so the measured time also covers starting the
    // process and opening the database.
    std::string cmd = "sqlite3 " + db.string() + " < " + script.string() + " > /dev/null";
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("sqlite3 failed");
        // The time set here counts only for a benchmark registered with UseManualTime.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

// A raw prepared upsert of the section's own columns, keys bound without copies, one transaction.
class RawStore {
public:
    // Parameters 1 to 7 are the key and the figures follow from 8, so 12 columns use ?8 to ?19. A
    // grid passed to store must have exactly the number of columns given here, since the SQL text
    // is fixed once.
    RawStore(const Database& db, int cols)
        : db_(db),
          st_(db, "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                  "num_of_row, " + bench::columns(cols) + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7" + params(cols) +
                  ") ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row) "
                  "DO UPDATE SET " + updates(cols)) {}

    void store(const Context& c, const Grid& g) {
        bench::raw_exec(db_, "BEGIN IMMEDIATE");
        sqlite3_stmt* st = st_.get();
        for (int r = 1; r <= g.rows(); ++r) {
            // The key strings are bound without copies, so this one has to stay alive until the
            // row has been stepped; it is therefore a named variable and not a temporary.
            std::string row = Get_row_str(r);
            st_.text(1, c.current_year);
            st_.text(2, c.current_reg);
            st_.text(3, c.current_subreg);
            st_.text(4, c.current_form);
            st_.text(5, c.current_type_of_place);
            st_.text(6, c.current_raz);
            st_.text(7, row);
            for (int j = 1; j <= g.cols(); ++j) sqlite3_bind_int64(st, 7 + j, g.at(r, j).hundredths());
            if (sqlite3_step(st) != SQLITE_DONE) std::abort();
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next row depends on this.
            sqlite3_reset(st);
        }
        bench::raw_exec(db_, "COMMIT");
    }

private:
    static std::string params(int n) {
        std::string s;
        for (int j = 1; j <= n; ++j) s += ", ?" + std::to_string(7 + j);
        return s;
    }
    static std::string updates(int n) {
        std::string s;
        for (int j = 1; j <= n; ++j) s += (j > 1 ? ", " : "") + Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
        return s;
    }
    // Held by reference: the database must outlive the store, as it does where it is declared
    // first.
    const Database& db_;
    bench::RawStatement st_;
};

// The two sides write to different districts, so neither touches the other's rows. The baseline
// inserts its 64 rows on its first call and updates them on later ones. The inner block closes the
// statement and the database before the folder is removed.
void BM_StoreSection64x12(benchmark::State& state) {
    fs::path dir = fresh_folder();
    {
        Database db = open_tesk(dir);
        Context c = context_of(1);
        Context raw = context_of(2);
        Grid g = grid(64, 12, 1);
        RawStore baseline(db, 12);
        bench::side_by_side(
            state, [&] { if (!Store_Allforms_section(db, c, g).ok()) std::abort(); },
            [&] { baseline.store(raw, g); });
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSection64x12)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct RegionFixture {
    // Declared before db, which is opened from it; members are initialised in this order.
    fs::path dir = fresh_folder();
    Database db = open_tesk(dir);
    RegionFixture() {
        // The district number is the seed, so the region's total for cell (1, 1) is 1000 * 5050 +
        // 100 * 38 = 5,053,800 hundredths.
        for (int d = 1; d <= 100; ++d) Store_Allforms_section(db, context_of(d), grid(64, 12, d));
    }
    ~RegionFixture() { fs::remove_all(dir); }
};

// The total of section 01 over the 100 districts of the region, as the editor
// loads it in mode "summary", beside the same SQL through the C API: summing
// all 38 columns (Arg 38) or the section's own 12 (Arg 12).
void BM_RegionTotal100Districts(benchmark::State& state) {
    RegionFixture f;
    Context c = context_of(1);
    c.current_subreg = "001";
    const int summed = static_cast<int>(state.range(0));
    bench::RawStatement st(f.db, "SELECT cur_year, num_of_region, MIN(num_of_subreg), code_of_form, place, razdel, "
                                 "num_of_row, " + bench::columns(summed, "SUM(", ")") +
                                 " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 "
                                 "AND place = ?4 AND razdel = ?5 GROUP BY razdel, num_of_row ORDER BY num_of_row");
    // Columns are read from index 0: 6 is the row number and the figures start at 7. Only 12 are
    // copied into the grid even when the query sums 38, so the Arg changes the summing and not the
    // reading.
    auto raw = [&] {
        st.text(1, c.current_year);
        st.text(2, c.current_reg);
        st.text(3, c.current_form);
        st.text(4, c.current_type_of_place);
        st.text(5, c.current_raz);
        Grid g(64, 12);
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            int r = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 6)));
            for (int j = 1; j <= 12; ++j) g.at(r, j) = Figure::from_hundredths(sqlite3_column_int64(st.get(), 6 + j));
        }
        // Ends the read and frees the statement for the next call's bindings.
        sqlite3_reset(st.get());
        return g;
    };
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(grid_of(Load_Summary_Allforms(f.db, c, 12), 64, 12)); },
        [&] { benchmark::DoNotOptimize(raw()); });
    state.SetLabel(summed == 12 ? "baseline sums the section's 12 columns" : "baseline sums all 38 columns");
}
BENCHMARK(BM_RegionTotal100Districts)->Arg(38)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 2,000 empty documents of Д-4 (four sections, 212 rows each), one transaction each.
void BM_Store2000Documents(benchmark::State& state) {
    for (auto _ : state) {
        // Creating the folder and the database is kept out of the measured time, as is the removal
        // below.
        state.PauseTiming();
        fs::path dir = fresh_folder();
        Database db = open_tesk(dir);
        Context c = context_of(1);
        state.ResumeTiming();
        for (int d = 0; d < 2000; ++d) {
            // The first three characters are the region, the rest the district within it. With
            // four-digit row strings, d = 0 gives 001000 and d = 1234 gives 002234, so all 2000
            // codes differ.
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
    // Rows and columns of the four sections: 81 + 81 + 25 + 25 = 212 rows.
    static const int sizes[4][2] = {{81, 11}, {81, 11}, {25, 3}, {25, 3}};
    {
        std::ofstream out(dir / "d.sql");
        // The settings hold for the connection that runs the script; with FULL, SQLite syncs to
        // disk at every commit, and there is one per document.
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
                // SQLite does not nest transactions, so each section loses its own BEGIN and
                // COMMIT before the four are joined under one pair.
                part = part.substr(0, part.rfind("COMMIT;"));
                doc += part;
            }
            out << "BEGIN IMMEDIATE;\n" << doc << "COMMIT;\n";
        }
    }
    // The script is complete and closed by now, so building it is not timed.
    run_sqlite3(state, database_file(dir), dir / "d.sql");
    fs::remove_all(dir);
}
BENCHMARK(BM_Store2000Documents_sqlite3)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
