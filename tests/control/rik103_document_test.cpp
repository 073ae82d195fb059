// A whole 103-РИК document checked without windows: every section hidden, then the form-level step.
#include <gtest/gtest.h>

#include "control/correction_all.h"
#include "control/document.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

using test::store_section;

TEST(Rik103Document, AHiddenRunGivesItsFaultsAndNothingElse) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = test::context("001", "001001", "103rik", "1", "01", "2010");
    // The protocol keeps 254 characters of a message.
    auto m = [&](const std::string& raz, int n) { return cut_chars(test::message_of(db, "103rik", raz, n), 254); };

    // Section 1: the balance of row 36.
    store_section(db, ctx, 1, {{33, 3, "1"}, {34, 3, "2"}, {35, 3, "4"}});
    // Section 2: children in families without families, R48 below R47, figures under closed cells.
    store_section(db, ctx, 2, {{1, 3, "3"}, {1, 8, "3"}, {40, 3, "3"}, {40, 8, "3"}, {48, 3, "5"}, {47, 3, "6"},
                               {6, 3, "9"}, {39, 13, "9"}, {50, 5, "9"}, {64, 14, "9"}});
    // Section 3: a figure under the closed cell (8,2).
    store_section(db, ctx, 3, {{8, 4, "5"}});
    // Section 4: row 37, column 4 below column 5.
    store_section(db, ctx, 4, {{37, 6, "2"}, {37, 7, "3"}});
    // Section 5: row 7 below row 13, a failure whose message the directory lacks.
    store_section(db, ctx, 5, {{7, 3, "5"}, {13, 3, "6"}});
    db.exec("DELETE FROM correct WHERE code_of_form = '103rik' AND razdel = '05' AND num_of_formula = 21");
    // Section 6: clean; row 1 takes part in nothing.
    store_section(db, ctx, 6, {{1, 3, "1000"}});

    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(run.form_level);
    EXPECT_EQ(run.sections, (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
    const std::vector<ControlRow> expected{
        {m("00", 7), "0=3-0=3", "00"},  // s01 r40 c03 = s02 r40 c03 - s02 r40 c05
        {m("01", 4), "0=1+2-4=-1", "01"},
        {m("02", 679), "5>=6", "02"},
        {m("02", 716), "Детей в семьях = 3  Семей = 0", "02"},
        {m("03", 8), "5=0", "03"},
        {m("03", 26), "0=0+0+0=5", "03"},
        {m("04", 235), "2>=3", "04"},
        {"По всем формулам коррекции", "Ошибок нет", "06"},
    };
    ASSERT_EQ(run.cRep_of_cor.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.cRep_of_cor[i].craz, expected[i].craz) << i;
        EXPECT_EQ(run.cRep_of_cor[i].cmust, expected[i].cmust) << i;
        EXPECT_EQ(run.cRep_of_cor[i].cis, expected[i].cis) << i;
    }
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed", "01:failed", "02:failed", "03:failed",
                                                                   "04:failed", "05:failed", "06:ok"}));
    EXPECT_EQ(ctx.current_raz, "01");
}

}  // namespace
}  // namespace tesk
