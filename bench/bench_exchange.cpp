// Import of a whole 76-РИК workbook in each format, and the warehouse upload of one document.
// The upload needs a warehouse: set ODBCINI and TESK_TEST_WAREHOUSE_DSN as scripts/test does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "exchange/import.h"
#include "exchange/warehouse.h"
#include "exchange/workbook.h"
#include "proc/codes.h"
#include "proc/store.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;

fs::path fixtures() {
    if (const char* d = std::getenv("TESK_BENCH_FIXTURES"); d && *d) return d;
    return fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "exchange";
}

ImpExcelArgs batch_call(const fs::path& file) {
    ImpExcelArgs a;
    a.ccur_year = "2010";
    a.cccur_reg = "000";
    a.ccur_subreg = "000093";
    a.ccur_form = "76rik ";
    a.cplace = "1";
    a.cname_of_file = file;
    a.choice_form_type = true;
    return a;
}

// Reading every section range of the workbook, without the database.
void BM_ReadWorkbook(benchmark::State& state, const char* name) {
    const fs::path file = fixtures() / name;
    for (auto _ : state) {
        auto book = fs::path(name).extension() == ".xls" ? workbook::open_xls(file) : workbook::open_xlsx(file);
        std::size_t cells = 0;
        for (int s = 1; s <= 17; ++s) {
            auto v = book->read(book->find_name("razdel_" + Get_razdel_str(s))->areas.at(0));
            cells += std::size_t(v.rows()) * std::size_t(v.cols());
        }
        benchmark::DoNotOptimize(cells);
    }
}

// The whole import as the batch run makes it: read, check and write the document over the stored one.
void BM_ImportWorkbook(benchmark::State& state, const char* name) {
    const fs::path folder = fresh_folder();
    {
        Database db = open_tesk(folder);
        const ImpExcelArgs call = batch_call(fixtures() / name);
        for (auto _ : state) {
            ImportOutcome out = Imp_excel(db, call, 1);
            if (!out.done()) {
                state.SkipWithError(out.text().c_str());
                break;
            }
        }
    }
    fs::remove_all(folder);
}

void BM_UploadDocument(benchmark::State& state) {
    const char* dsn = std::getenv("TESK_TEST_WAREHOUSE_DSN");
    if (!dsn || !*dsn) {
        state.SkipWithError("no warehouse: set ODBCINI and TESK_TEST_WAREHOUSE_DSN");
        return;
    }
    const fs::path folder = fresh_folder();
    {
        Database db = open_tesk(folder);
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, dwh_id_region) "
                "VALUES ('000', '000093', 'Область 93', 93)");
        if (!Imp_excel(db, batch_call(fixtures() / "rik76_full.xlsx"), 1).done()) std::abort();
        Settings settings;
        settings.set(warehouse_dsn_key, dsn);
        settings.set(warehouse_login_key, "postgres");
        long long sent = 0;
        for (auto _ : state) {
            UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
            if (!r.ok()) {
                state.SkipWithError(r.message.c_str());
                break;
            }
            sent = r.sent;
        }
        state.counters["cells"] = static_cast<double>(sent);
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReadWorkbook, xls, "rik76_full.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadWorkbook, xlsx, "rik76_full.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportWorkbook, xls, "rik76_full.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportWorkbook, xlsx, "rik76_full.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UploadDocument)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
