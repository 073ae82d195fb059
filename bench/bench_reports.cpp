// The report output window's printouts through a real LibreOffice: a whole
// 76-РИК report (title sheet with its pictures and all 17 sections) and a batch
// of 60 district workbooks, each side by side with a hand-written report that
// writes the same cells one call per cell.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "office/files.h"
#include "office/uno_office.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/report_run.h"
#include "report/templates.h"
#include "report/title.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

constexpr int districts = 60;

struct Fixture {
    fs::path folder = bench::fresh_folder();
    fs::path templates = folder / "templates";
    fs::path out = folder / "out";
    Settings settings;
    Database db;
    std::unique_ptr<office::UnoOffice> office;
    int sections = 0;

    Fixture() {
        fs::create_directories(templates);
        fs::create_directories(out);
        settings.set("office_headless", "1");
        settings.set("office_output_folder", out.string());
        db = open_tesk(folder / "data");
        sections = Get_count_of_razdel(db, "76rik ");
        auto add = db.prepare(
            "INSERT OR IGNORE INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_fd) VALUES ('001', ?1, ?2, '01')");
        for (int d = 1; d <= districts; ++d) {
            Context ctx = bench::context_of(100 + d);
            add.bind(1, ctx.current_subreg).bind(2, "Район " + std::to_string(d)).run();
            add.reset();
            for (int n = 1; n <= sections; ++n) {
                ctx.current_raz = Get_razdel_str(n);
                Grid g(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
                       Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz));
                for (int r = 1; r <= g.rows(); ++r)
                    for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = Figure::from_hundredths(d * 100000 + r * 100 + c);
                if (!Store_Allforms_section(db, ctx, g)) std::abort();
            }
        }
        office = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(Settings::load()));
        // The template is made once, as on a report's first use.
        Result made = office->run([&](office::Session& s) { ensure_report_template(s, db, templates, "76rik.xlt"); });
        if (!made) {
            std::fprintf(stderr, "%s\n", made.message().c_str());
            std::abort();
        }
    }

    OfficePlace place() { return {*office, settings, templates}; }

    // The product: the window's printout of one district, saved.
    void product(int d) {
        Context ctx = bench::context_of(100 + d);
        ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "Форма № 76-рик", "", "Район", 0});
        BatchItem item{ctx.current_subreg, "Район " + std::to_string(d), out / "product.xls"};
        BatchOutcome o = run_batch(place(), db, ctx, w, program_excel, {item}, {});
        if (!o.result) std::abort();
    }

    // The baseline: the same title and the same cells of every section, each
    // figure written by a call of its own, saved.
    void baseline(int d) {
        Result done = office->run([&](office::Session& s) {
            Context ctx = bench::context_of(100 + d);
            office::PrivateFolder work;
            ReportJob job{s, &db, ctx, settings, templates, work.path(), today_iso()};
            ReportDocument doc = Init_Titul_Report(job, OfficeProgram::Spreadsheet, "Район " + std::to_string(d),
                                                   "76rik.xlt", 1, 1, 29, 24, 0);
            for (int n = 1; n <= sections; ++n) {
                ctx.current_raz = Get_razdel_str(n);
                auto rows = Load_Report_terr(db, ctx, "", 0);
                const int nrows = Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz);
                const int ncols = Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz);
                for (int r = 1; r <= nrows && r <= static_cast<int>(rows->size()); ++r)
                    for (int c = 1; c <= ncols; ++c) {
                        // 76-РИК section 06 places its rows 19 and 20 as the printout does.
                        int row = r + 20;
                        if (n == 6 && ((r == 19 && c > 1) || (r == 20 && c > 6))) continue;
                        if (n == 6 && r == 20) row += 11;
                        office::Block one(1, 1);
                        one.at(1, 1) = office::Cell::of((*rows)[static_cast<std::size_t>(r - 1)].figure(c));
                        doc.book->write_unlocked(n + 1, row, c + 15, one);
                    }
            }
            doc.file_name = "baseline.xls";
            save_report(doc, out);
        });
        if (!done) std::abort();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_WholeReport76Rik(benchmark::State& state) {
    Fixture& f = fixture();
    bench::side_by_side_after(state, [] {}, [&] { f.product(1); }, [&] { f.baseline(1); });
}
BENCHMARK(BM_WholeReport76Rik)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Batch60DistrictReports(benchmark::State& state) {
    Fixture& f = fixture();
    bench::side_by_side_after(
        state, [] {},
        [&] {
            ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "Форма № 76-рик", "", "FF", 9});
            Context ctx = bench::context_of(101);
            fs::path batch = f.folder / "batch";
            fs::create_directories(batch);
            auto items = batch_items(f.db, ctx, w, batch);
            if (items.size() != districts) std::abort();
            if (!run_batch(f.place(), f.db, ctx, w, program_excel, items, {}).result) std::abort();
        },
        [&] {
            for (int d = 1; d <= districts; ++d) f.baseline(d);
        });
}
BENCHMARK(BM_Batch60DistrictReports)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
