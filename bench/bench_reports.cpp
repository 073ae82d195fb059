// The printouts through a real LibreOffice, each side by side with the plainest
// code that makes the same workbook: a whole 76-РИК report of the report window
// (title sheet with its pictures and all 17 sections) and a batch of 60
// district workbooks, against the same calls with each section's cells in one
// block; and the section chooser's ПТ-5 printout into the program's own
// workbook, against the same calls and against the office's own opening and
// saving of the template. Before timing, each pair's workbooks are read back
// and compared.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "office/barcode.h"
#include "office/files.h"
#include "office/uno_office.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/report_run.h"
#include "report/sections.h"
#include "report/templates.h"
#include "report/title.h"
#include "side_by_side.h"
#include "util/text.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

constexpr int districts = 60;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

void store_document(const Database& db, Context ctx, int d) {
    for (int n = 1; n <= Get_count_of_razdel(db, ctx.current_form); ++n) {
        ctx.current_raz = Get_razdel_str(n);
        Grid g(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
               Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz));
        for (int r = 1; r <= g.rows(); ++r)
            for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = Figure::from_hundredths(d * 100000 + r * 100 + c);
        if (!Store_Allforms_section(db, ctx, g)) std::abort();
    }
}

Context pt5_context() {
    Context ctx = bench::context_of(101);
    ctx.current_form = "pt5sv ";
    ctx.current_name_of_subreg = "Район 1";
    return ctx;
}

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
            store_document(db, ctx, d);
        }
        store_document(db, pt5_context(), 1);
        office = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(Settings::load()));
        // The templates are made once, as on a report's first use.
        const FormDirectory forms[] = {FormDirectory::read(db, "76rik"), FormDirectory::read(db, "pt5sv")};
        Result made = office->run([&](office::Session& s) {
            for (const FormDirectory& form : forms) ensure_report_template(s, form, templates, trim(form.form) + ".xlt");
        });
        if (!made) fail(made.message());
    }

    OfficePlace place() { return {*office, settings, templates}; }

    // ------------------------------------------------------------ 76-РИК

    // The product: the window's printout of one district, saved.
    fs::path product(int d) {
        Context ctx = bench::context_of(100 + d);
        ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "Форма № 76-рик", "", "Район", 0});
        BatchItem item{ctx.current_subreg, "Район " + std::to_string(d), out / "product.xls"};
        BatchOutcome o = run_batch(place(), db, ctx, w, program_excel, {item}, {});
        if (!o.result) fail(o.result.message());
        return item.file;
    }

    // The baseline: the same title and the same cells of every section, each
    // section's figures in one block where the sheet holds them in one
    // (section 06 places its rows 19 and 20 apart), saved.
    fs::path baseline(int d) {
        const fs::path file = out / "baseline.xls";
        // The sections as read before the office is asked anything.
        Context ctx = bench::context_of(100 + d);
        struct Section {
            ReportRows rows;
            int nrows = 0, ncols = 0;
        };
        std::vector<Section> read;
        FormDirectory form;
        {
            ReadTransaction reading(db);
            form = FormDirectory::read(db, "76rik ");
            for (int n = 1; n <= sections; ++n) {
                ctx.current_raz = Get_razdel_str(n);
                Section s;
                s.rows = *Load_Report_terr(db, ctx, "", 0);
                s.nrows = std::min<int>(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
                                        static_cast<int>(s.rows.size()));
                s.ncols = Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz);
                read.push_back(std::move(s));
            }
        }
        Result done = office->run([&](office::Session& s) {
            office::PrivateFolder work;
            ReportJob job{s, &db, ctx, settings, templates, work.path(), today_iso()};
            ReportDocument doc = Init_Titul_Report(job, read_report_opening(db, "76rik.xlt"), OfficeProgram::Spreadsheet,
                                                   "Район " + std::to_string(d), "76rik.xlt", 1, 1, 29, 24, 0);
            for (int n = 1; n <= sections; ++n) {
                const Section& sec = read[static_cast<std::size_t>(n - 1)];
                auto block = [&](int r1, int r2, int cols, int at_row) {
                    office::Block b(r2 - r1 + 1, cols);
                    for (int r = r1; r <= r2; ++r)
                        for (int c = 1; c <= cols; ++c)
                            b.at(r - r1 + 1, c) = office::Cell::of(sec.rows[static_cast<std::size_t>(r - 1)].figure(c));
                    doc.book->write_unlocked(n + 1, at_row, 16, b);
                };
                const int nrows = sec.nrows, ncols = sec.ncols;
                if (n != 6) {
                    block(1, nrows, ncols, 21);
                } else {
                    block(1, std::min(nrows, 18), ncols, 21);
                    if (nrows >= 19) block(19, 19, 1, 39);
                    if (nrows >= 20) block(20, 20, 6, 51);
                    if (nrows >= 21) block(21, nrows, ncols, 41);
                }
                // The made template's sheet fitted to its figures, as every report does.
                fit_written_section(doc, form, n);
            }
            doc.file_name = file.filename().string();
            save_report(doc, out);
        });
        if (!done) fail(done.message());
        return file;
    }

    // ------------------------------------------------------------ ПТ-5

    // The product: the section chooser's printout into the program's own workbook.
    fs::path pt5_product() {
        Shown shown =
            run_chooser_printout(place(), db, pt5_context(), *find_chooser_printout("otchet_pt5sv"), 0);
        if (!shown.result) fail(shown.result.message());
        return shown.file;
    }

    // The baseline: the same workbook by the same calls, straight: the title
    // and the labels' values in one block, the pictures of the document key
    // and the key, the title sheet protected, the section's whole numbers in one block.
    fs::path pt5_baseline() {
        const fs::path file = out / "pt5_baseline.xls";
        const Context ctx = pt5_context();
        Context section = ctx;
        section.current_raz = "01";
        ReadTransaction reading(db);
        const auto rows = Load_Report_terr(db, section, "", 0);
        const int ncols = Get_count_of_col_on_razdel(db, section.current_form, "01");
        reading.end();
        Result done = office->run([&](office::Session& s) {
            office::PrivateFolder work;
            auto book = s.workbook_from(templates / "pt5sv.xlt");
            const std::string today = today_iso();
            office::Block title(made_row - kind_row + 1, 1);
            title.at(1, 1) = office::Cell::of(report_kind_text(ReportTotal::None, true, ctx.current_reg));
            title.at(year_row - kind_row + 1, 1) = office::Cell::of(ctx.current_year);
            title.at(29 - kind_row + 1, 1) = office::Cell::of(ctx.current_name_of_subreg);
            title.at(made_row - kind_row + 1, 1) = office::Cell::of(shown_date(today));
            book->write(1, kind_row, year_col, title);
            const std::string key = document_key_code(ctx, today, true);
            office::Png qr = office::qr_png(key, work.path()), bars = office::code128_png(key, work.path());
            constexpr double pt = office::hmm_per_point;
            const long qr_side = std::lround(66 * pt);
            book->insert_picture(1, {qr.bytes, 32, 70, 0, -std::lround(pt), qr_side, qr_side});
            book->insert_picture(1, {bars.bytes, 39, 1, 0, std::lround(pt), std::lround(378 * pt), std::lround(26 * pt)});
            office::Block key_text(1, 1);
            key_text.at(1, 1) = office::Cell::of(key);
            book->write(1, key_row, 1, key_text);
            book->protect(1, settings.get("template_password_vocational"));
            office::Block b(static_cast<int>(rows->size()), ncols);
            for (int r = 1; r <= b.rows(); ++r)
                for (int c = 1; c <= ncols; ++c)
                    b.at(r, c) = office::Cell::of(Figure::from_whole((*rows)[static_cast<std::size_t>(r - 1)].figure(c).rounded()));
            book->write(2, 21, 16, b);
            book->save(file, office::Format::Xls);
        });
        if (!done) fail(done.message());
        return file;
    }

    // The office's own part: the template opened and saved as it stands.
    void pt5_open_and_save() {
        Result done = office->run([&](office::Session& s) {
            s.workbook_from(templates / "pt5sv.xlt")->save(out / "pt5_as_it_stands.xls", office::Format::Xls);
        });
        if (!done) fail(done.message());
    }

    // ------------------------------------------------------------ the same result

    // Stops the run unless both workbooks hold the same cells on the sheets'
    // used rectangles, the same pictures and the same protection.
    void same_workbooks(const fs::path& a, const fs::path& b, int rows, int cols) {
        Result done = office->run([&](office::Session& s) {
            auto x = s.workbook_from(a), y = s.workbook_from(b);
            if (x->sheet_count() != y->sheet_count()) fail("the sheets differ");
            for (int sheet = 1; sheet <= x->sheet_count(); ++sheet) {
                const office::Block p = x->read(sheet, 1, 1, rows, cols), q = y->read(sheet, 1, 1, rows, cols);
                for (int r = 1; r <= rows; ++r)
                    for (int c = 1; c <= cols; ++c)
                        if (!(p.at(r, c) == q.at(r, c)))
                            fail("sheet " + std::to_string(sheet) + ", cell (" + std::to_string(r) + ", " +
                                 std::to_string(c) + ") differs: " + a.string() + " / " + b.string());
                if (x->pictures(sheet).size() != y->pictures(sheet).size()) fail("the pictures differ");
                if (x->is_protected(sheet) != y->is_protected(sheet)) fail("the protection differs");
            }
        });
        if (!done) fail(done.message());
        std::printf("checked: %s and %s hold the same\n", a.filename().c_str(), b.filename().c_str());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_WholeReport76Rik(benchmark::State& state) {
    Fixture& f = fixture();
    f.same_workbooks(f.product(1), f.baseline(1), 80, 40);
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

void BM_Pt5IntoTheProgramsWorkbook(benchmark::State& state) {
    Fixture& f = fixture();
    f.same_workbooks(f.pt5_product(), f.pt5_baseline(), 380, 30);
    bench::side_by_side_after(state, [] {}, [&] { f.pt5_product(); }, [&] { f.pt5_baseline(); });
}
BENCHMARK(BM_Pt5IntoTheProgramsWorkbook)->Iterations(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// The product against the office's own share of it, opening the template and saving it.
void BM_Pt5AgainstOpenAndSave(benchmark::State& state) {
    Fixture& f = fixture();
    bench::side_by_side_after(state, [] {}, [&] { f.pt5_product(); }, [&] { f.pt5_open_and_save(); });
}
BENCHMARK(BM_Pt5AgainstOpenAndSave)->Iterations(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
