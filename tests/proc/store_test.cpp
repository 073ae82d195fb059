#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "db/schema.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

long long count(const Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

TEST(Store, ANewFolderGetsADatabaseWithItsDirectories) {
    test::TempFolder dir;
    Database db = open_tesk(dir / "data");
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "tesk.db"));
    auto about = db.prepare("SELECT ver FROM about");
    ASSERT_TRUE(about.step());
    EXPECT_EQ(about.text(0), database_format_version());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM setup WHERE visible = 1"), 1);
    EXPECT_GT(count(db, "SELECT COUNT(*) FROM nameform"), 30);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM nameform n WHERE count_raz <> "
                        "(SELECT COUNT(*) FROM razdel r WHERE r.code_of_form = n.code_of_form)"), 0);
    EXPECT_GT(count(db, "SELECT COUNT(*) FROM subreg WHERE num_of_region = (SELECT num_of_sf FROM setup)"), 0);
    EXPECT_FALSE(name_of_region(db, "001").empty());
}

TEST(Store, OpeningAgainKeepsWhatIsStored) {
    test::TempFolder dir;
    {
        Database db = open_tesk(dir.path());
        db.exec("UPDATE setup SET cur_year = '2001'");
    }
    Database db = open_tesk(dir.path());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM setup WHERE cur_year = '2001'"), 1);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM setup"), 1);
}

TEST(Store, CopiesStartingTogetherOnAnEmptyFolderShareOneDatabase) {
    test::TempFolder dir;
    std::vector<pid_t> pids;
    for (int i = 0; i < 4; ++i) {
        pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            try {
                Database db = open_tesk(dir.path());
                db.exec("INSERT INTO period (cur_year, visible) VALUES ('19" + std::to_string(10 + i) + "', 1)");
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        pids.push_back(p);
    }
    for (pid_t p : pids) {
        int status = 0;
        waitpid(p, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Database db = open_tesk(dir.path());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM period WHERE cur_year LIKE '19%'"), 4);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM setup"), 1);
    int leftovers = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename() != "tesk.db") ++leftovers;
    EXPECT_EQ(leftovers, 0);
}

TEST(Store, FoldersAndYears) {
    EXPECT_EQ(prev_database_file("/x/data"), std::filesystem::path("/x/prev_data/tesk.db"));
    EXPECT_EQ(reporting_year_of("2026-12-27"), "2026");
    EXPECT_EQ(reporting_year_of("2027-08-31"), "2026");
    EXPECT_EQ(reporting_year_of("2027-09-01"), "2027");
    EXPECT_FALSE(open_prev_data("/nonexistent/data").has_value());
}

}  // namespace
}  // namespace tesk
