// What a report's job prints is one state of the database: another copy that
// stores the document while the job writes it is wholly in it or wholly out.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "report/sections.h"
#include "report_fixture.h"

namespace tesk::test {
namespace {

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
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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

}  // namespace
}  // namespace tesk::test
