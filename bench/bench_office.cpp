// The office layer through a real LibreOffice: starting the office, filling a
// 76-РИК report of four sections into its template, and a batch of 60 district
// workbooks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "forms/catalog.h"
#include "office/files.h"
#include "office/uno_office.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/sections.h"
#include "report/title.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

constexpr int sections_in_report = 4;
// District numbers run from 1 to this value. The fixture stores data for exactly these, so
// report(d) needs d within that range.
constexpr int districts_in_batch = 60;

office::OfficeOptions options() { return office::OfficeOptions::from(Settings::load()); }

// The folder is declared first because the paths, the database and the template live inside it:
// members are destroyed in reverse order, so the office and the database go before the folder
// object does.
struct Fixture {
    office::PrivateFolder folder;
    fs::path templates = folder.path() / "templates";
    fs::path out = folder.path() / "out";
    Settings settings;
    Database db;
    std::unique_ptr<office::UnoOffice> office;
    std::vector<SectionSize> sections;

    Fixture() {
        fs::create_directories(templates);
        fs::create_directories(out);
        settings.set("template_password_summary", "bench");
        db = open_tesk(folder.path() / "data");
        sections = find_form("76rik")->sections;
        sections.resize(sections_in_report);
        // 60 districts of one region, each with the four sections stored.
        auto add = db.prepare(
            "INSERT OR IGNORE INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_fd) "
            "VALUES ('001', ?1, ?2, '01')");
        for (int d = 1; d <= districts_in_batch; ++d) {
            Context ctx = district(d);
            add.bind(1, ctx.current_subreg).bind(2, ctx.current_name_of_subreg).run();
            // SQLite takes new bindings only after a reset, and the next district binds the same
            // statement again.
            add.reset();
            for (int n = 1; n <= sections_in_report; ++n) {
                ctx.current_raz = Get_razdel_str(n);
                const auto& size = sections[static_cast<std::size_t>(n - 1)];
                Grid g(size.rows, size.cols);
                // The figure depends on district, row and column: district 2, row 3, column 4 gets
                // 2 * 1000 + 3 * 10 + 4 = 2034 hundredths, that is 20.34.
                for (int r = 1; r <= size.rows; ++r)
                    for (int c = 1; c <= size.cols; ++c) g.at(r, c) = Figure::from_hundredths(d * 1000 + r * 10 + c);
                if (!Store_Allforms_section(db, ctx, g)) std::abort();
            }
        }
        office = std::make_unique<office::UnoOffice>(options());
        Result made = office->run([&](office::Session& s) {
            auto wb = s.new_workbook();
            // One title sheet plus one sheet per section, so section n lies on sheet n + 1.
            wb->set_sheet_count(sections_in_report + 1);
            // The same word is set above as template_password_summary; change both together.
            wb->protect(1, "bench");
            for (int n = 1; n <= sections_in_report; ++n) {
                const auto& size = sections[static_cast<std::size_t>(n - 1)];
                // The unlocked block starts at 21 and 16, one past the 20 and 15 that report()
                // passes when printing a section, so the two calls have to move together.
                wb->set_locked(n + 1, 21, 16, size.rows, size.cols, false);
            }
            wb->save(templates / "76rik.xlt", office::Format::Xlt);
        });
        if (!made) {
            std::fprintf(stderr, "%s\n", made.message().c_str());
            std::abort();
        }
    }

    static Context district(int d) {
        Context c;
        c.current_year = "2010";
        c.current_reg = "001";
        // For d = 5 the row string of 105 loses its first character and gives "001105"; the batch
        // covers "001101" to "001160".
        c.current_subreg = "001" + Get_row_str(100 + d).substr(1);
        c.current_name_of_subreg = "Район " + std::to_string(d);
        // The trailing space belongs to the code. Storing and loading both take it from here, so
        // the keys match.
        c.current_form = "76rik ";
        c.current_type_of_place = "1";
        return c;
    }

    // One district's report: title sheet, four sections, saved as .xls.
    Result report(int d) {
        Context ctx = district(d);
        // The sections as read before the office is asked anything.
        std::vector<ReportRows> read;
        {
            // One transaction gives the four sections a single consistent view, and the block
            // closes it before the slow office work begins.
            ReadTransaction reading(db);
            for (int n = 1; n <= sections_in_report; ++n) {
                ctx.current_raz = Get_razdel_str(n);
                read.push_back(*Load_Report_terr(db, ctx, "", 0));
            }
        }
        return office->run([&](office::Session& s) {
            // A scratch folder for this report alone, declared ahead of the job and the document
            // so that it outlives both. The finished workbook goes to the fixture's lasting output
            // folder.
            office::PrivateFolder work;
            ReportJob job{s, &db, ctx, settings, templates, work.path(), "2011-03-15"};
            ReportDocument doc = Init_Titul_Report(job, read_report_opening(db, "76rik.xlt"), OfficeProgram::Spreadsheet,
                                                   ctx.current_name_of_subreg, "76rik.xlt", 1, 1, 29, 24, 0);
            for (int n = 1; n <= sections_in_report; ++n) {
                const auto& size = sections[static_cast<std::size_t>(n - 1)];
                Print_report_razdel_PerForm(doc, read[static_cast<std::size_t>(n - 1)], n, size.rows, size.cols, 1, 20,
                                            15);
            }
            save_report(doc, out);
        });
    }
};

// Built on the first call, which the report benchmarks make before their timed loops, so filling
// the database and making the template are not measured. Both share the one office.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_OfficeStartUp(benchmark::State& state) {
    for (auto _ : state) {
        // A new object in each iteration, so every start is measured from nothing; reading the
        // settings in options() is timed too.
        auto o = std::make_unique<office::UnoOffice>(options());
        office::Started r = o->start();
        if (!r) state.SkipWithError(r.message().c_str());
        state.PauseTiming();
        o.reset();  // the shutdown is not part of the start
        state.ResumeTiming();
    }
}
// Wall-clock time includes waiting for the office, which this thread's CPU time would leave out.
BENCHMARK(BM_OfficeStartUp)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Report76RikFourSections(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Result r = f.report(1);
        if (!r) state.SkipWithError(r.message().c_str());
    }
}
BENCHMARK(BM_Report76RikFourSections)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Batch60DistrictWorkbooks(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // One iteration is the whole batch, one report after another; divide the result by 60 for
        // the time per workbook.
        for (int d = 1; d <= districts_in_batch; ++d) {
            Result r = f.report(d);
            if (!r) state.SkipWithError(r.message().c_str());
        }
    }
}
BENCHMARK(BM_Batch60DistrictWorkbooks)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
