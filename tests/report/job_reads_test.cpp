// What a report's job prints is one state of the database, and the job holds
// the database only while it reads: another copy that stores while the job
// writes its document is wholly in it or wholly out, and waits for nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "report/chooser/printouts.h"
#include "report/group.h"
#include "report/report_run.h"
#include "report/sections.h"
#include "report_fixture.h"

namespace tesk::test {
namespace {

using namespace std::chrono;
using Reads = ReportFixture;

TEST_F(Reads, AStoreByAnotherCopyWhileTheReportIsWrittenIsNotHalfInIt) {
    const Context ctx = context("001", "001001", "nd1   ");
    store_all(ctx);
    template_file("nd1.xlt");
    const int sections = Get_count_of_razdel(db, ctx.current_form);
    ASSERT_GE(sections, 2);
    // When the job writes its first section, another copy stores every section
    // anew; the job goes on once that store is done, or after a moment when
    // the store waits for the job.
    std::thread other;
    Result stored;
    office.on_write = [&](int sheet) {
        if (sheet != 2 || other.joinable()) return;
        other = std::thread([&, file = db.file()] {
            Database copy = Database::open(file);
            for (int n = 1; n <= sections && stored; ++n) {
                Context c = ctx;
                c.current_raz = Get_razdel_str(n);
                Grid g(Get_count_of_str_on_razdel(copy, c.current_form, c.current_raz),
                       Get_count_of_col_on_razdel(copy, c.current_form, c.current_raz));
                g.at(1, 1) = figure_of(n, 1, 1, 5);
                stored = Store_Allforms_section(copy, c, g);
            }
        });
        std::this_thread::sleep_for(milliseconds(300));
    };
    Shown shown = Print_All_AllForms(place(), db, ctx, "", ctx.current_form);
    ASSERT_TRUE(other.joinable());
    other.join();
    ASSERT_TRUE(shown.result) << shown.result.message();
    ASSERT_TRUE(stored) << stored.message();
    ASSERT_NE(report(), nullptr);
    for (int n = 1; n <= sections; ++n) EXPECT_EQ(report()->at(n + 1, 21, 16), text_of(n, 1, 1)) << "section " << n;
    // The other copy's store is not lost.
    for (int n = 1; n <= sections; ++n) {
        Context c = ctx;
        c.current_raz = Get_razdel_str(n);
        auto rows = Load_Report_terr(db, c, "", 0);
        ASSERT_TRUE(rows && !rows->empty()) << "section " << n;
        EXPECT_EQ(rows->front().figure(1), figure_of(n, 1, 1, 5)) << "section " << n;
    }
}

// A job reads until its first office call and never after: the call finds
// the database free, and a read among the office work is refused.
TEST_F(Reads, AJobReadsOnlyUntilItsFirstOfficeCall) {
    template_file("any.xlt");
    bool free_during_call = false;
    office.on_call = [&] {
        if (free_during_call) return;
        Database other = Database::open(db.file(), Database::Mode::ReadWrite, milliseconds(0));
        other.exec("BEGIN EXCLUSIVE");
        other.exec("COMMIT");
        free_during_call = true;
    };
    int forms = 0;
    Shown shown = make_and_show(place(), &db, context(), report_lead, [&](ReportJob& job, ReportDocument& doc) {
        {
            auto st = job.database().prepare("SELECT COUNT(*) FROM nameform");
            ASSERT_TRUE(st.step());
            forms = static_cast<int>(st.integer(0));
        }
        doc.book = job.session.workbook_from(templates / "any.xlt");
        doc.file_name = "any.xls";
        job.database();
    });
    EXPECT_GT(forms, 0);
    EXPECT_TRUE(free_during_call);
    EXPECT_FALSE(shown.result);
    EXPECT_EQ(shown.result.message(), "Отчет обращается к базе данных после того, как начал писать документ.");
}

// Every job that prints from the database made to last (its first office call
// waits up to two seconds, or until another copy has stored a section of what
// it prints): the store is done within a second, and the document is the one
// the job makes without it, the state it read before its office work (a
// batch's later files are jobs of their own: the store is in the first's).
TEST_F(Reads, AStoreDuringALongReportOfEveryKindWaitsForNothing) {
    Context ctx = context("001", "001001", "76rik ", "1", "01", "2010");
    ctx.current_name_of_subreg = "Первый район";
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('02', 'Татарский')");
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2) "
            "VALUES ('001', '001001', '001001000007', 'Школа № 7', '01', '02')");
    auto with = [&](const char* form, const char* subreg = "001001") {
        Context c = ctx;
        c.current_form = form;
        c.current_subreg = subreg;
        return c;
    };
    Context school = with("osh1  ");
    school.current_teachunit = "001001000007";
    school.current_name_of_teachunit = "Школа № 7";
    for (const char* d : {"001001", "001002"}) {
        store_all(with("83rik ", d));
        store_all(with("76rik ", d));
    }
    for (int n : {1, 2}) store(with("d9    "), n);
    store(with("pt5sv "), 1);
    store_all(school, 0, true);

    struct Case {
        const char* what;
        Context stored;  // what the other copy stores: section 01, its figures changed
        bool performs;
        std::function<Result()> run;
    };
    const fs::path batch = tmp / "batch";
    fs::create_directories(batch);
    const std::vector<Case> cases{
        {"the region report of 83-РИК", with("83rik "), false,
         [&] {
             Context c = with("83rik ");
             ReportWindow w = ReportWindow::opened_with({"Total", "83rik ", "83-РИК", "", "Первый регион", 0});
             return make_report(place(), db, c, w, program_excel).result;
         }},
        {"an institution's report with its languages", school, true,
         [&] {
             Context c = school;
             ReportWindow w = ReportWindow::opened_with({"Terr", "osh1  ", "ОШ-1", "", "Школа № 7", 0});
             return make_report(place(), db, c, w, program_calc).result;
         }},
        {"a batch of district files", with("76rik "), false,
         [&] {
             Context c = with("76rik ");
             ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "76-РИК", "", "", 9});
             return run_batch(place(), db, c, w, program_excel, batch_items(db, c, w, batch), {}).result;
         }},
        {"a whole primary-form document", school, true,
         [&] { return Print_All_PerForms(place(), db, school, "unit", "osh1  ").result; }},
        {"a whole summary-form document", with("76rik "), false,
         [&] { return Print_All_AllForms(place(), db, with("76rik "), "summary", "76rik ").result; }},
        {"the group report of Д-9", with("d9    "), false,
         [&] {
             Context c = with("d9    ");
             return otchet_d9(place(), db, c, "Центральный федеральный округ", "01").result;
         }},
        {"a section chooser's printout into a text", with("76rik "), false,
         [&] { return call_chooser_printout(place(), db, with("76rik "), "otchet_76rik", 0).result; }},
        {"a section chooser's printout into a workbook", with("pt5sv "), false,
         [&] { return call_chooser_printout(place(), db, with("pt5sv "), "otchet_pt5sv", 0).result; }},
    };
    // The documents a run opened from files (the templates it made left out).
    auto documents_of = [&](std::size_t from) {
        std::vector<std::pair<fs::path, std::map<std::tuple<int, int, int>, office::Cell>>> docs;
        for (std::size_t i = from; i < office.documents.size(); ++i)
            if (const Recorded& d = *office.documents[i]; !d.from.empty()) docs.emplace_back(d.from, d.cells);
        return docs;
    };
    int plus = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plus += 5;
        office.on_call = nullptr;
        std::size_t first = office.documents.size();
        ASSERT_TRUE(c.run()) << "without a store";
        const auto alone = documents_of(first);
        ASSERT_FALSE(alone.empty());

        std::thread other;
        std::promise<Result> stored;
        std::future<Result> done = stored.get_future();
        steady_clock::duration took{};
        office.on_call = [&] {
            if (other.joinable()) return;
            other = std::thread([&, file = db.file()] {
                Database copy = Database::open(file);
                Context s = c.stored;
                s.current_raz = "01";
                Grid g(Get_count_of_str_on_razdel(copy, s.current_form, s.current_raz),
                       Get_count_of_col_on_razdel(copy, s.current_form, s.current_raz));
                for (int r = 1; r <= g.rows(); ++r)
                    for (int col = 1; col <= g.cols(); ++col) g.at(r, col) = figure_of(1, r, col, plus);
                const auto began = steady_clock::now();
                Result r = c.performs ? Store_Performs_section(copy, s, g) : Store_Allforms_section(copy, s, g);
                took = steady_clock::now() - began;
                stored.set_value(r);
            });
            done.wait_for(seconds(2));
        };
        first = office.documents.size();
        const Result made = c.run();
        ASSERT_TRUE(other.joinable());
        other.join();
        ASSERT_TRUE(made) << made.message();
        const Result r = done.get();
        ASSERT_TRUE(r) << r.message();
        EXPECT_LT(took, seconds(1));
        EXPECT_EQ(documents_of(first), alone);
    }
}

}  // namespace
}  // namespace tesk::test
