/*
 * Opens data folders in different states and checks what becomes of the database file and of the
 * files beside it. Opening a missing or empty folder creates a filled database; opening an
 * existing one keeps its contents, even when its format is not accepted. Another copy's folder is
 * opened through open_foreign, which must leave it unchanged and fail when the figures cannot be
 * read that way. Several tests fork, because the rules concern separate processes that share one
 * folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "db/schema.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/beside_files.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// For queries that yield one row, such as COUNT(*); it reads the first column of that row.
long long count(const Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

TEST(Store, ANewFolderGetsADatabaseWithItsDirectories) {
    test::TempFolder dir;
    // The data folder does not exist yet, so opening has to create it along with the file.
    Database db = open_tesk(dir / "data");
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "tesk.db"));
    auto about = db.prepare("SELECT ver FROM about");
    ASSERT_TRUE(about.step());
    EXPECT_EQ(about.text(0), database_format_version());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM setup WHERE visible = 1"), 1);
    EXPECT_GT(count(db, "SELECT COUNT(*) FROM nameform"), 30);
    // Counts the forms whose count_raz differs from the number of their rows in razdel. Zero means
    // that the two directories agree for every form.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM nameform n WHERE count_raz <> "
                        "(SELECT COUNT(*) FROM razdel r WHERE r.code_of_form = n.code_of_form)"), 0);
    // The region named in setup must have districts of its own in the directory.
    EXPECT_GT(count(db, "SELECT COUNT(*) FROM subreg WHERE num_of_region = (SELECT num_of_sf FROM setup)"), 0);
    EXPECT_FALSE(name_of_region(db, "001").empty());
}

TEST(Store, OpeningAgainKeepsWhatIsStored) {
    test::TempFolder dir;
    {
        Database db = open_tesk(dir.path());
        // A mark that is not in the initial contents: refilling the database on the next opening
        // would lose it or add a second setup row.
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
            // An exception must not leave this block, or the child would carry on inside the
            // parent's test run; it becomes exit code 1 instead.
            try {
                Database db = open_tesk(dir.path());
                // Each child writes its own year, 1910 to 1913. If one copy replaced the file
                // another had already opened, that copy's row would be missing from the count of 4
                // below.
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
    // Anything besides the database itself counts, such as a journal or a half-built file from a
    // copy that came second.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename() != "tesk.db") ++leftovers;
    EXPECT_EQ(leftovers, 0);
}

TEST(Store, FoldersAndYears) {
    // The previous year's folder lies beside the data folder, not inside it.
    EXPECT_EQ(prev_database_file("/x/data"), std::filesystem::path("/x/prev_data/tesk.db"));
    // The reporting year begins on 1 September: 31 August 2027 still belongs to 2026, and the next
    // day to 2027.
    EXPECT_EQ(reporting_year_of("2026-12-27"), "2026");
    EXPECT_EQ(reporting_year_of("2027-08-31"), "2026");
    EXPECT_EQ(reporting_year_of("2027-09-01"), "2027");
    // A missing folder gives an empty optional and does not throw.
    EXPECT_FALSE(open_prev_data("/nonexistent/data").has_value());
}

std::string bytes_of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t mode_of(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Keeps the permission bits and drops the file type that st_mode also carries.
    return st.st_mode & 07777;
}

// A database file made with the plain C API, as another program would.
void make_database(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(Store, ADatabaseOfAnotherFormatIsLeftByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"an empty file", [](const std::filesystem::path& f) { std::ofstream(f).flush(); }},
        {"an older format",
         [](const std::filesystem::path& f) { make_database(f, "CREATE TABLE about (ver TEXT); INSERT INTO about VALUES ('11.02');"); }},
        {"no about table", [](const std::filesystem::path& f) { make_database(f, "CREATE TABLE other (x);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const std::filesystem::path file = dir / "tesk.db";
        c.make(file);
        const std::string before = bytes_of(file);
        {
            // Opening does not refuse a foreign format; the caller compares the version and
            // decides. The inner block closes the connection first, so the bytes compared below
            // include anything written on closing.
            Database db = open_tesk(dir.path());
            EXPECT_FALSE(format_accepted(read_about_ver(db), product_version()));
        }
        EXPECT_EQ(bytes_of(file), before);
        EXPECT_FALSE(std::filesystem::exists(dir / "tesk.db-journal"));
    }
}

TEST(Store, ANewDataFolderAndDatabaseArePrivateUnlessTheUmaskSharesThemWithTheGroup) {
    struct Case {
        // A umask that leaves the group its write bit, 002 or 007, is followed: 0777 without 002
        // is 0775, and 0666 without 002 is 0664. With 022 the usual result would be 0755 and 0644,
        // but folder and file are narrowed to their owner.
        mode_t umask, folder, file;
    } cases[] = {{022, 0700, 0600}, {077, 0700, 0600}, {002, 0775, 0664}, {007, 0770, 0660}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        test::TempFolder dir;
        // The umask belongs to the whole process, so it is put back before anything else creates
        // files.
        const mode_t saved = ::umask(c.umask);
        { Database db = open_tesk(dir / "data"); }
        ::umask(saved);
        EXPECT_EQ(mode_of(dir / "data"), c.folder);
        EXPECT_EQ(mode_of(dir / "data" / "tesk.db"), c.file);
    }
}

TEST(Store, AnotherCopysDatabaseIsReadWithoutUsingOrMakingAnyFileBesideIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* label;
        std::function<void(const fs::path& file)> leave;
        // When false, reading must end in a DbError, because the figures could be had only by
        // using or making a file beside the database.
        bool readable;
    };
    const Case cases[] = {
        {"nothing beside it", [](const fs::path&) {}, true},
        {"kept in write-ahead-log mode",
         [](const fs::path& file) {
             // This mode is recorded in the database file and outlasts the connection; an ordinary
             // reader would then create files next to it.
             test::RawDb d(file);
             test::sqlite_exec(d.db, "PRAGMA journal_mode = WAL");
         },
         false},
        {"a committed write-ahead log of another figure",
         [](const fs::path& file) { test::put_write_ahead_log_beside(file, "UPDATE t SET x = 424242"); }, false},
        {"the journal of an unfinished write",
         [](const fs::path& file) {
             // The original is moved to a sibling folder, outside the one being listed, and the
             // unfinished write is then copied into the place it left.
             const fs::path writer = file.parent_path().parent_path() / "writer";
             fs::create_directories(writer);
             fs::rename(file, writer / file.filename());
             test::copy_with_unfinished_write(writer / file.filename(), file.parent_path(), "UPDATE t SET x = 424242");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempFolder dir;
        const fs::path folder = dir / "copy", file = database_file(folder);
        fs::create_directories(folder);
        {
            test::RawDb d(file);
            test::sqlite_exec(d.db, "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1)");
        }
        c.leave(file);
        // Lists names with sizes, so a file that is added, removed or resized makes the two
        // listings differ.
        auto listing = [&] {
            std::string names;
            for (const auto& e : fs::directory_iterator(folder))
                names += e.path().filename().string() + ":" + std::to_string(fs::file_size(e.path())) + " ";
            return names;
        };
        const std::string before = listing();
        long long x = -1;
        bool failed = false;
        // Opening, preparing and stepping all stand inside the try, since the refusal may come at
        // any of them.
        try {
            Database foreign = open_foreign(folder);
            auto st = foreign.prepare("SELECT x FROM t");
            if (st.step()) x = st.integer(0);
        } catch (const DbError&) {
            failed = true;
        }
        EXPECT_EQ(failed, !c.readable);
        // 424242 comes from the log or from the unfinished write, so it must not appear even where
        // reading fails.
        EXPECT_NE(x, 424242);
        EXPECT_EQ(listing(), before);
    }
}

TEST(Store, WhatRunsKilledWhileCreatingTheDatabaseLeftIsRemoved) {
    test::TempFolder dir;
    { Database db = open_tesk(dir.path()); }
    // A child that ends at once and is reaped supplies a process number that no longer belongs to
    // a running process.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // The parent of the test program is still running, so its number stands for a copy that is
    // busy creating its database.
    const std::string d = std::to_string(dead), live = std::to_string(::getppid());
    const std::vector<std::string> gone{"tesk.db.new-" + d + "-1234567", "tesk.db.new-" + d + "-1234567-journal"};
    // The file of a running process, a name without a process number and an unrelated name must
    // all stay; removing the first would break another copy's start.
    const std::vector<std::string> kept{"tesk.db.new-" + live + "-1234567", "tesk.db.new-x", "tesk.db.old"};
    for (const auto& n : gone) std::ofstream(dir / n) << "x";
    for (const auto& n : kept) std::ofstream(dir / n) << "x";
    { Database db = open_tesk(dir.path()); }
    for (const auto& n : gone) EXPECT_FALSE(std::filesystem::exists(dir / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(std::filesystem::exists(dir / n)) << n;
}

}  // namespace
}  // namespace tesk
