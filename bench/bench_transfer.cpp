// The ОШ-1 conversion of a region of 60 districts × 30 schools beside a bulk insert of the same target rows.
#include <benchmark/benchmark.h>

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
                        for (int j = 1; j <= 21; ++j) sqlite3_bind_int64(row.get(), 4 + j, 100 * ((i + r * j) % 50));
                        step(row);
                    }
            }
        }
        bench::raw_exec(db, "COMMIT");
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

void BM_ConvertRegion60x30(benchmark::State& state) {
    Region region;
    bench::side_by_side_after(
        state, [&] { bench::raw_exec(region.db, "DELETE FROM allforms"); },
        [&] {
            if (!region.convert().result.ok()) std::abort();
        },
        [&] { region.bulk_insert(); });
    state.counters["target_rows"] = static_cast<double>(region.target_rows.size());
    state.SetLabel("ОШ-1, 1800 schools × 299 rows; baseline: the same target rows inserted in one transaction");
}
BENCHMARK(BM_ConvertRegion60x30)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
