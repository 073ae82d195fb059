// Batches of the report output window over the recording office: which
// districts or institutions, the names of their files, collisions, a cancel
// and a failure half-way.
#include <gtest/gtest.h>

#include "report/report_run.h"
#include "report_fixture.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// Stores sections in a test database, plans a batch with batch_items, carries it out with
// run_batch and then looks at the files in a temporary folder. The window's selection and the
// context's form decide which codes batch_codes finds; batch_items turns them into names and
// paths, and run_batch works through the items it is handed, so the planning comes before the run.
// The run moves the context and the window along with it, so a test that goes on using them starts
// from the item handled last. Failures come from hooks of the recording office.
struct ReportBatch : test::ReportFixture {
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    fs::path folder = tmp / "batch";

    ReportBatch() { fs::create_directories(folder); }

    // Takes the form from ctx at the moment of the call, so current_form has to be set before the
    // window is opened. The caption turns up as the first part of the file names.
    ReportWindow window(const std::string& selection, const std::string& caption = "Форма № 76-рик") {
        return ReportWindow::opened_with({selection, ctx.current_form, caption, "", "FF", 9});
    }
    std::vector<std::string> names(const std::vector<BatchItem>& items) {
        std::vector<std::string> n;
        for (const auto& i : items) n.push_back(i.file.filename().string());
        return n;
    }
    // The title is looked for on sheet 1, row 29, column 24, in the file itself and not in the
    // outcome run_batch reports.
    std::string title_in(const fs::path& file) { return test::read_recorded_file(file)[{1, 29, 24}]; }
};

}  // namespace

TEST_F(ReportBatch, OneWorkbookPerDistrictNamedAndTitledByIt) {
    Context d2 = ctx;
    d2.current_subreg = "001002";
    store(ctx, 1);
    // The figures of the second district are shifted by 5, so that its workbook can be told from
    // the first one's below.
    store(d2, 1, 5);
    // A district with a document of place 2 only, and one of another form.
    Context d3 = ctx;
    d3.current_subreg = "001003";
    d3.current_type_of_place = "2";
    store(d3, 1, 9);
    Context other = ctx;
    other.current_form = "d4    ";
    other.current_subreg = "001004";
    store(other, 1);

    ReportWindow w = window("Terr");
    // District 001003 has its document under place 2 while ctx stands at place 1, so "Terr" leaves
    // it out.
    EXPECT_EQ(batch_codes(db, ctx, w), (std::vector<std::string>{"001001", "001002"}));
    // The district list of "Place" and "NotPlace" covers the places their sums add up.
    EXPECT_EQ(batch_codes(db, ctx, window("Place")), (std::vector<std::string>{"001001", "001002", "001003"}));
    EXPECT_EQ(batch_codes(db, ctx, window("NotPlace")), (std::vector<std::string>{"001001", "001002", "001003"}));

    auto items = batch_items(db, ctx, w, folder);
    // The last three digits of the district's code go into the name: 001002 gives 002.
    EXPECT_EQ(names(items), (std::vector<std::string>{"Форма № 76-рик - 001.xls", "Форма № 76-рик - 002.xls"}));
    std::vector<std::string> steps;
    // The callback gets the number of finished files and the name of the district about to be
    // made, then a closing call with an empty name, so two districts give three calls. Returning
    // true lets the batch go on.
    BatchOutcome out = run_batch(place(), db, ctx, w, program_calc, items, [&](int done, int total, const std::string& name) {
        steps.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + name);
        return true;
    });
    ASSERT_TRUE(out.result) << out.result.message();
    EXPECT_FALSE(out.cancelled);
    EXPECT_EQ(steps, (std::vector<std::string>{"0/2 Первый район", "1/2 Второй район", "2/2 "}));
    ASSERT_EQ(out.written.size(), 2u);
    EXPECT_EQ(title_in(folder / "Форма № 76-рик - 001.xls"), "Первый район");
    EXPECT_EQ(title_in(folder / "Форма № 76-рик - 002.xls"), "Второй район");
    EXPECT_EQ((test::read_recorded_file(folder / "Форма № 76-рик - 002.xls")[{2, 21, 16}]), test::text_of(1, 1, 1, 5));
    // The context and the window are left at the last district.
    EXPECT_EQ(ctx.current_subreg, "001002");
    EXPECT_EQ(w.print_name_for_titul, "Второй район");
    // Nothing else was written into the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(ReportBatch, InstitutionsNamedFromTheirFormsRegisterSafeAndApart) {
    // Two institutions of different districts share a name, so their files would collide, and one
    // name holds quotes and a slash, which a file name cannot carry.
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES "
            "('001', '001001', '001001000001', 'Школа \"Радуга\" / корпус 2'), "
            "('001', '001001', '001001000002', 'Гимназия'), ('001', '001002', '001002000003', 'Гимназия')");
    db.exec("INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES "
            "('001', '001001', '001001000004', 'Вечерняя школа')");
    db.exec("INSERT INTO unit_do (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES "
            "('001', '001001', '001001000011', 'Детский сад № 1')");
    struct Case {
        const char* form;
        std::vector<const char*> units;
        std::vector<std::string> files;
    };
    // The files come in the order of the institution codes, not of storing: 001002000003 is stored
    // third but listed last, so it is the one that gets " (2)". 001001000009 stands in no register
    // and is named by its code. The caption loses its outer spaces, and its quotes become
    // underscores.
    const std::vector<Case> cases{
        {"osh2  ",
         {"001001000001", "001001000002", "001002000003", "001001000004", "001001000009"},
         {"Отчет _Ош-2_ - Школа _Радуга_ _ корпус 2.xls", "Отчет _Ош-2_ - Гимназия.xls",
          "Отчет _Ош-2_ - Вечерняя школа.xls", "Отчет _Ош-2_ - 001001000009.xls",
          "Отчет _Ош-2_ - Гимназия (2).xls"}},
        {"do1pr ", {"001001000011"}, {"Отчет _Ош-2_ - Детский сад № 1.xls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // ctx outlives the loop and the previous round's run has changed it, so the form is set
        // anew before anything is stored or planned.
        ctx.current_form = c.form;
        for (const char* unit : c.units) {
            Context u = ctx;
            u.current_teachunit = unit;
            store(u, 1, 0, true);
        }
        ReportWindow w = window("Terr", "  Отчет \"Ош-2\"  ");
        auto items = batch_items(db, ctx, w, folder);
        EXPECT_EQ(names(items), c.files);
        // An empty function in place of the progress callback is allowed; the batch then runs
        // through without asking.
        BatchOutcome out = run_batch(place(), db, ctx, w, program_excel, items, {});
        ASSERT_TRUE(out.result) << out.result.message();
        EXPECT_EQ(out.written.size(), c.files.size());
        EXPECT_EQ(title_in(items.front().file), items.front().name);
    }
    EXPECT_EQ(ctx.current_teachunit, "001001000011");

    // ОШ-2 (сводная) goes by district; a primary form outside the seven finds no district in allforms.
    Context summary = ctx;
    summary.current_form = "osh2s ";
    store(summary, 1);
    EXPECT_EQ(batch_codes(db, summary, window("Terr")), (std::vector<std::string>{"001001"}));
    Context info = ctx;
    info.current_form = "info1 ";
    store(info, 1, 0, true);
    EXPECT_TRUE(batch_codes(db, info, window("Terr")).empty());
}

TEST_F(ReportBatch, CancelOrFailureLeavesTheFinishedFiles) {
    for (const char* d : {"001001", "001002", "001003"}) {
        Context c = ctx;
        c.current_subreg = d;
        store(c, 1);
    }
    ReportWindow w = window("Terr");
    auto items = batch_items(db, ctx, w, folder);
    ASSERT_EQ(items.size(), 3u);

    // At done = 0 the callback agrees and the first file is written; at done = 1 it declines, and
    // the run ends before the second. The cancel shows in its own flag while the result still
    // counts as a success.
    BatchOutcome cancelled =
        run_batch(place(), db, ctx, w, program_calc, items, [](int done, int, const std::string&) { return done < 1; });
    EXPECT_TRUE(cancelled.result);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.written, (std::vector<fs::path>{items[0].file}));
    EXPECT_FALSE(fs::exists(items[1].file));

    // Removed so that the file found after the next run must come from that run.
    fs::remove(items[0].file);
    // Throws as the second file is about to be saved: the first is on disk by then and the third
    // is not to be begun.
    office.before_save = [&](const fs::path& file) {
        if (file == items[1].file) throw office::Error("Диск переполнен.");
    };
    BatchOutcome failed = run_batch(place(), db, ctx, w, program_calc, items, {});
    EXPECT_FALSE(failed.result);
    EXPECT_NE(failed.result.message().find(items[1].file.string()), std::string::npos) << failed.result.message();
    EXPECT_NE(failed.result.message().find("Диск переполнен."), std::string::npos);
    EXPECT_EQ(failed.written, (std::vector<fs::path>{items[0].file}));
    EXPECT_TRUE(fs::exists(items[0].file));
    EXPECT_FALSE(fs::exists(items[2].file));

    // Cancelled in the office's wait window: a cancel, not a failure.
    fs::remove(items[0].file);
    // The exception type is the same as for the full disk; the message is what turns this one into
    // a cancel.
    office.before_save = [&](const fs::path& file) {
        if (file == items[1].file) throw office::Error(office::cancelled_message);
    };
    BatchOutcome stopped = run_batch(place(), db, ctx, w, program_calc, items, {});
    EXPECT_TRUE(stopped.result);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.written, (std::vector<fs::path>{items[0].file}));

    // Without the office nothing is written and the batch says why.
    office.start_result = Result::failure("soffice.bin не найден");
    BatchOutcome none = run_batch(place(), db, ctx, w, program_calc, items, {});
    EXPECT_FALSE(none.result);
    EXPECT_TRUE(none.written.empty());
}
