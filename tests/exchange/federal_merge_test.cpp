// The federal merges: the forms each entry takes, every region's documents added in one transaction, a cancel,
// and a load killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "exchange/federal_merge.h"
#include "exchange/load_list.h"
#include "loading_support.h"
#include "proc/codes.h"

namespace tesk {
namespace {

using test::doc_row;

std::string pairs(const std::vector<MergeForm>& forms) {
    std::string s;
    for (const MergeForm& f : forms) s += "[" + f.form + "|" + f.place + "]";
    return s;
}

TEST(FederalMerge, EachEntryTakesItsFormsOncePerPlace) {
    test::Copies copies;
    copies.db.exec(
        "DELETE FROM nameform;"
        "INSERT INTO nameform (code_of_form, per, num_of_bar) VALUES ('83rik ', '0', 1), ('83rik2', '0', 2), "
        "('83rik3', '0', 3), ('83rik1', '0', 4), ('d4i   ', '0', 5), ('d7s   ', '0', 6), ('osh1  ', '1', 7), "
        "('osh2s1', '0', 8), ('pt1sv ', '0', 9), ('d3    ', '0', 10), ('d3p   ', '1', 11), ('103rik', '0', 12)");
    EXPECT_EQ(pairs(merge_forms(copies.db, 5)),
              "[83rik |1][83rik |2][83rik |3][d4i   |1][d7s   |1][d3    |1]");
    EXPECT_EQ(pairs(merge_forms(copies.db, 6)), "[osh2s |1]");
    EXPECT_EQ(pairs(merge_forms(copies.db, 7)), "[d3    |1][d3p   |1]");
    EXPECT_EQ(pairs(merge_forms(copies.db, 4)), "[pt1sv |1]");
    EXPECT_EQ(pairs(merge_forms(copies.db, 3)), "");
}

struct FederalCopies : test::Copies {
    FederalCopies() {
        // The federal level of these tests: three regions of their own.
        db.exec("DELETE FROM subreg WHERE num_of_region = '000'");
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES "
                "('000', '000045', 'Область 45'), ('000', '000046', 'Область 46'), ('000', '000047', 'Область 47')");
        doc_row(db, "2010", "000045", "d4    ", "1", "01", "0001", {{3, 100}}, "", "000");
        Database s = source_db();
        doc_row(s, "2010", "000045", "d4    ", "1", "01", "0001", {{3, 4500}}, "", "000");
        doc_row(s, "2010", "000046", "d4    ", "1", "01", "0001", {{3, 4600}}, "", "000");
        doc_row(s, "2010", "000046", "83rik ", "2", "01", "0001", {{3, 8300}}, "", "000");
        doc_row(s, "2010", "045001", "d4    ", "1", "01", "0001", {{3, 1}});  // a region's own row: not taken
    }
    std::vector<MergeForm> forms{{"d4    ", "1", "Д-4"}, {"83rik ", "2", "83-РИК"}, {"d6    ", "1", "Д-6"}};
};

TEST(FederalMerge, EveryRegionsFiguresAreAddedSilently) {
    FederalCopies copies;
    std::vector<LoadProgress> told;
    LoadingOutcome out = merge_regions(copies.db, "2010", copies.forms, federal_districts(copies.db), copies.source,
                                       [&](const LoadProgress& p) {
                                           told.push_back(p);
                                           return true;
                                       });
    EXPECT_TRUE(out.done);
    EXPECT_FALSE(out.show);
    EXPECT_EQ(test::cell(copies.db, "000045", "0001", 3), 4600);
    EXPECT_EQ(test::cell(copies.db, "000046", "0001", 3), 4600);
    EXPECT_EQ(test::cell(copies.db, "000046", "0001", 3, "83rik "), -1);  // place 2, not 1
    EXPECT_EQ(test::count_of(copies.db, "SELECT col_03 FROM allforms WHERE code_of_form = '83rik ' AND place = '2'"), 8300);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM allforms"), 3);
    ASSERT_EQ(told.size(), 10u);  // three forms by three regions, and the end
    EXPECT_EQ(told[4].district, "Область 46");
    EXPECT_EQ(told[4].what, "83-РИК");
    EXPECT_EQ(told[4].done, 4);
    EXPECT_EQ(told[4].total, 9);
}

TEST(FederalMerge, ACancelOrAFailureLeavesEveryRegionAsItWas) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        FederalCopies copies;
        if (variant == 1) copies.source_db().exec("UPDATE allforms SET col_05 = 'x' WHERE code_of_form = '83rik '");
        const std::string before = test::snapshot(copies.db, "allforms");
        int steps = 0;
        LoadingOutcome out = merge_regions(copies.db, "2010", copies.forms, federal_districts(copies.db), copies.source,
                                           [&](const LoadProgress&) { return variant == 1 || ++steps < 5; });
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.cancelled, variant == 0);
        EXPECT_EQ(out.show, variant == 1);
        if (variant == 1) {
            EXPECT_NE(out.message.find("поле col_05 хранит не целое число"), std::string::npos);
        }
        EXPECT_EQ(test::snapshot(copies.db, "allforms"), before);
    }
}

TEST(FederalMerge, AFolderWithoutTheDataFilesIsSaidSo) {
    FederalCopies copies;
    copies.source_db().exec("DROP TABLE jornform");
    LoadingOutcome out = merge_regions(copies.db, "2010", copies.forms, federal_districts(copies.db), copies.source);
    EXPECT_TRUE(out.show);
    EXPECT_EQ(out.message, "Преобразование не выполнено! В директории " + copies.source.string() +
                               "/ файлов с данными не обнаруженно!");
}

// A load killed while its transaction is half written: the next opening of the
// database finds every table as it was before the load began.
TEST(KilledLoad, ALoadKilledHalfWayLeavesTheTargetUnchanged) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        WriteTransaction tx(s);
        for (int i = 1; i <= 3000; ++i)
            doc_row(s, "2010", i % 2 ? "001001" : "001002", "d4    ", "1", "01", Get_row_str(i), {{3, i}});
        tx.commit();
    }
    doc_row(copies.db, "2009", "001003", "d4    ", "1", "01", "0001", {{3, 1}});
    test::unit_row(copies.db, "unit_osh1", "001003", "001003000001", "Школа");
    const std::string before = test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "subreg") +
                               test::snapshot(copies.db, "unit_osh1");
    copies.db = Database();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Database db = open_tesk(copies.target);
        LoadListRequest r{"2010", "001", "", "", set_check({true, true, true, true, true, true, true, true}),
                          copies.source};
        int reports = 0;
        load_all_erase_all(db, r, [](const Question&) { return Reply::Yes; }, [&](const LoadProgress&) {
            // Well into the allforms rows: the deletions and the registers are written.
            if (++reports == 20) {
                (void)!write(ready[1], "x", 1);
                for (;;) pause();
            }
            return true;
        });
        _exit(3);  // the load ended before it could be killed
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Database db = open_tesk(copies.target);
    EXPECT_EQ(test::snapshot(db, "allforms") + test::snapshot(db, "subreg") + test::snapshot(db, "unit_osh1"), before);
    // And the database takes the load afterwards.
    LoadingOutcome out = load_all_erase_all(db, {"2010", "001", "", "", load_list_start_ticks(), copies.source},
                                            [](const Question&) { return Reply::Yes; });
    EXPECT_TRUE(out.done) << out.message;
}

}  // namespace
}  // namespace tesk
