// The ОШ-1 conversion of a region of 60 districts × 30 schools beside a plain read of the same source rows
// and a bulk insert of the same target rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "raw_sections.h"
#include "side_by_side.h"
#include "transfer/conversion.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

constexpr int districts = 60, schools = 30;

struct Region {
    fs::path dir = bench::fresh_folder();
    Database db = open_tesk(dir);
    Context ctx;
    std::vector<std::vector<std::int64_t>> target_rows;  // the allforms rows the conversion writes, all fields

    Region() {
        ctx.current_year = "2010";
        ctx.current_reg = "001";
        db.exec("DELETE FROM subreg; UPDATE list_lang SET pr_d7 = '54' WHERE pr_lang = '01';"
                "UPDATE list_lang SET pr_d7 = '30' WHERE pr_lang = '47';");
        bench::raw_exec(db, "BEGIN IMMEDIATE");
        bench::RawStatement sub(db, "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('001', ?1, ?2)");
        bench::RawStatement unit(db,
                                 "INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, "
                                 "type_of_unit, pr_place, pr_school, pr_host, pr_san, pr_kor, pr_branch, pr_orphan, "
                                 "pr_lang, pr_lang_2, pr_lang_3, pr_high, pr_owner) VALUES ('001', ?1, ?2, ?3, ?4, ?5, "
                                 "?6, ?7, '01', '03', '01', '01', '01', '47', '47', '02', '01')");
        bench::RawStatement row(db, "INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, "
                                    "code_of_form, place, razdel, num_of_row, " + bench::columns(21) +
                                    ") VALUES ('2010', '001', ?1, ?2, 'osh1  ', '1', ?3, ?4" + figures() + ")");
        std::int64_t stored_sum = 0;
        static const char* types[] = {"01", "01", "02", "03", "04", "05"};
        static const char* kinds[] = {"01", "02", "03"};
        static const char* hosts[] = {"03", "03", "02"};
        const std::vector<int> rows_of{12, 31, 5, 31, 21, 12, 1, 6, 1, 6, 3, 3, 66, 8, 16, 5, 10, 17, 9, 15, 15, 6};
        for (int d = 1; d <= districts; ++d) {
            std::string district = "001" + Get_row_str(d).substr(1);
            std::string name = "Район " + std::to_string(d);
            sub.text(1, district);
            sub.text(2, name);
            step(sub);
            for (int s = 1; s <= schools; ++s) {
                std::string code = district + Get_row_str(s).substr(0, 4) + "01";
                std::string uname = "Школа " + std::to_string(s);
                int i = d * schools + s;
                unit.text(1, district);
                unit.text(2, code);
                unit.text(3, uname);
                unit.text(4, types[i % 6]);
                unit.text(5, i % 2 ? "01" : "02");
                unit.text(6, kinds[i % 3]);
                unit.text(7, hosts[i % 3]);
                step(unit);
                for (int sec = 1; sec <= 22; ++sec)
                    for (int r = 1; r <= rows_of[static_cast<std::size_t>(sec - 1)]; ++r) {
                        std::string raz = Get_razdel_str(sec), nr = Get_row_str(r);
                        row.text(1, district);
                        row.text(2, code);
                        row.text(3, raz);
                        row.text(4, nr);
                        for (int j = 1; j <= 21; ++j) {
                            const std::int64_t v = 100 * ((i + r * j) % 50);
                            sqlite3_bind_int64(row.get(), 4 + j, v);
                            stored_sum += v;
                        }
                        step(row);
                    }
            }
        }
        bench::raw_exec(db, "COMMIT");
        source_sum = stored_sum;
        if (!convert().result.ok()) std::abort();
        // The rows the conversion wrote, for the baseline to insert.
        bench::RawStatement all(db, "SELECT cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row, " +
                                        bench::columns(38) + " FROM allforms");
        while (sqlite3_step(all.get()) == SQLITE_ROW) {
            std::vector<std::int64_t> r;
            for (int j = 0; j < 38; ++j) r.push_back(sqlite3_column_int64(all.get(), 7 + j));
            keys.push_back({});
            for (int k = 0; k < 7; ++k) keys.back().emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), k)));
            target_rows.push_back(std::move(r));
        }
    }
    ~Region() { fs::remove_all(dir); }

    transfer::RunOutcome convert() {
        const transfer::ConversionEntry* e = transfer::conversion_entry({"MAP_OSH1", "государственные", 1});
        return transfer::run_conversion(db, ctx, *e, "1");
    }

    // Every row of the region's ОШ-1 documents of the year, the figure columns
    // the conversion reads (those of the form's widest section), each row held
    // by its section and row numbers as a program of the conversion gets it;
    // the sum of their figures.
    std::int64_t read_sources() {
        bench::RawStatement rd(db, "SELECT razdel, num_of_row, " + bench::columns(source_cols) +
                                       " FROM performs WHERE cur_year = '2010' AND num_of_region = '001' AND "
                                       "code_of_form = 'osh1  '");
        sources.clear();
        std::int64_t sum = 0;
        while (sqlite3_step(rd.get()) == SQLITE_ROW) {
            Source& r = sources.emplace_back();
            r.section = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(rd.get(), 0)));
            r.row = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(rd.get(), 1)));
            for (int j = 0; j < source_cols; ++j) sum += r.figures[j] = sqlite3_column_int64(rd.get(), 2 + j);
        }
        return sum;
    }

    // The baseline: the source rows read, then the target rows inserted. The
    // posting of each figure by the conversion's rules is left out (it is the
    // product's own logic): the ratio errs against the product.
    void read_and_insert() {
        if (read_sources() != source_sum) std::abort();
        bulk_insert();
    }

    // The same rows, inserted in one transaction through a prepared statement.
    void bulk_insert() {
        bench::RawStatement ins(db, "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, "
                                    "razdel, num_of_row, " + bench::columns(38) +
                                    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7" + params(38, 8) + ")");
        bench::raw_exec(db, "BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < target_rows.size(); ++i) {
            for (int k = 0; k < 7; ++k) ins.text(k + 1, keys[i][static_cast<std::size_t>(k)]);
            for (int j = 0; j < 38; ++j) sqlite3_bind_int64(ins.get(), 8 + j, target_rows[i][static_cast<std::size_t>(j)]);
            step(ins);
        }
        bench::raw_exec(db, "COMMIT");
    }

    std::vector<std::vector<std::string>> keys;
    static constexpr int source_cols = 21;  // the widest section of ОШ-1
    struct Source {
        int section = 0, row = 0;
        std::int64_t figures[source_cols] = {};
    };
    std::vector<Source> sources;
    std::int64_t source_sum = 0;  // of the figures stored: what the read must find

    static void step(const bench::RawStatement& st) {
        if (sqlite3_step(st.get()) != SQLITE_DONE) std::abort();
        sqlite3_reset(st.get());
    }
    static std::string params(int n, int first) {
        std::string s;
        for (int j = 0; j < n; ++j) s += ", ?" + std::to_string(first + j);
        return s;
    }
    static std::string figures() { return params(21, 5); }
};

// The target rows as text, in key order: the product and the baseline must leave the same.
std::string target_dump(const Database& db) {
    auto st = db.prepare("SELECT * FROM allforms ORDER BY 1, 2, 3, 4, 5, 6, 7");
    std::string out;
    while (st.step())
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + (c + 1 < st.column_count() ? "|" : "\n");
    return out;
}

void BM_ConvertRegion60x30(benchmark::State& state) {
    Region region;
    auto forget = [&] { bench::raw_exec(region.db, "DELETE FROM allforms"); };
    forget();
    if (!region.convert().result.ok()) std::abort();
    const std::string product = target_dump(region.db);
    forget();
    region.read_and_insert();
    if (target_dump(region.db) != product) {
        state.SkipWithError("the conversion and the baseline leave different rows");
        return;
    }
    bench::side_by_side_after(
        state, forget,
        [&] {
            if (!region.convert().result.ok()) std::abort();
        },
        [&] { region.read_and_insert(); });
    state.counters["source_rows"] = static_cast<double>(region.sources.size());
    state.counters["target_rows"] = static_cast<double>(region.target_rows.size());
    state.SetLabel("ОШ-1, 1800 schools × 299 rows; baseline: the same source rows read, the same target rows inserted");
}
BENCHMARK(BM_ConvertRegion60x30)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
