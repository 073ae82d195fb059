/*
 * Stores sections of figures and reads them back as rows, grids and region totals, then disturbs
 * the stores with exceptions, kills, rival processes and locks. Most tests take a context naming
 * year, region, district, form, place and section, write a numbered grid under it and compare what
 * the loaders return. Because each cell's number encodes its row, column and base, a misplaced,
 * missing or mixed cell shows up as a wrong value. The tests with several writers give each
 * connection its own handle on the same database file and rely on a store being one transaction.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

using test::context;

Figure F(long long whole) { return Figure::from_whole(whole); }

// A grid whose cell (r, c) holds base + 100·r + c.
Grid numbered(int rows, int cols, long long base = 0) {
    // Cells count from 1: with base 1000, cell (2, 3) holds 1203. The grids here have fewer than
    // 100 columns, so no two cells of one grid are equal, and different bases tell the stores
    // apart.
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = F(base + 100 * r + c);
    return g;
}

class Rows : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
};

TEST_F(Rows, UnstoredSectionLoadsNothing) {
    EXPECT_TRUE(Load_Allforms(db, context("001", "001001")).empty());
    EXPECT_TRUE(Load_Summary_Allforms(db, context("001", "001001")).empty());
}

TEST_F(Rows, SectionStoresAndLoadsWhole) {
    Context c = context("001", "001001");
    Grid g = numbered(20, 9);
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    auto rows = Load_Allforms(db, c);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].num_of_row, "0001");
    EXPECT_EQ(rows[19].num_of_row, "0020");
    // Comparing whole grids checks all 180 cells and the placing of rows by code at once.
    EXPECT_EQ(grid_of(rows, 20, 9), g);
    // Columns past the section's count are zero in appended rows.
    EXPECT_EQ(rows[3].figure(10), Figure());
}

TEST_F(Rows, StoringAgainOverwritesAndKeepsOneRowPerKey) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(4, 3)).ok());
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(4, 3, 5000)).ok());
    // Row 0002 held 5201, 5202 and 5203; this write gives one figure, so the first becomes 7 and
    // the other two must survive.
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{"0002", {F(7)}}).ok());
    auto rows = Load_Allforms(db, c);
    ASSERT_EQ(rows.size(), 4u);
    // 5000 + 100 + 1: the second store replaced the 101 of the first.
    EXPECT_EQ(rows[0].figure(1), F(5101));
    // A row written with fewer figures keeps the others.
    EXPECT_EQ(rows[1].figure(1), F(7));
    EXPECT_EQ(rows[1].figure(2), F(5202));
}

TEST_F(Rows, RowsArePlacedByTheirCodes) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{"0001", {F(1)}}).ok());
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{"0003", {F(3)}}).ok());
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{"0009", {F(9)}}).ok());
    // Codes pick the grid rows: 0001 and 0003 land in rows 1 and 3, row 2 stays zero, and 0009
    // lies past the four rows and is dropped. Placing by position would have put 3 in row 2.
    Grid g = grid_of(Load_Allforms(db, c), 4, 1);
    EXPECT_EQ(g.at(1, 1), F(1));
    EXPECT_EQ(g.at(2, 1), Figure());
    EXPECT_EQ(g.at(3, 1), F(3));
    EXPECT_EQ(g.at(4, 1), Figure());
}

TEST_F(Rows, RegionTotalsByPlace) {
    for (const char* d : {"001001", "001002", "001003"})
        ASSERT_TRUE(Store_Allforms_section(db, context("001", d), numbered(2, 2)).ok());
    // The same district under place 2, so a total that ignored the place would take in these
    // figures as well.
    ASSERT_TRUE(Store_Allforms_section(db, context("001", "001002", "76rik ", "2"), numbered(2, 2, 7)).ok());
    // Another region and another year stay out.
    ASSERT_TRUE(Store_Allforms_section(db, context("002", "002001"), numbered(2, 2)).ok());

    Context place1 = context("001", "001");  // the callers put the region code in the district
    auto total = Load_Summary_Allforms(db, place1);
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total[0].num_of_row, "0001");
    // Three districts hold 101 in this cell, giving 303; adding region 002 would make it 404.
    EXPECT_EQ(total[0].figure(1), F(3 * 101));
    EXPECT_EQ(total[1].figure(2), F(3 * 202));
    EXPECT_EQ(total[0].code_of_form, "76rik ");

    auto total2 = Load_Summary_Allforms(db, context("001", "001", "76rik ", "2"));
    ASSERT_EQ(total2.size(), 2u);
    // One district has place 2, with base 7, so the cell is 208.
    EXPECT_EQ(total2[1].figure(1), F(7 + 201));
    auto sums_only = Load_Sum_Allforms(db, place1);
    EXPECT_EQ(sums_only[1].figure(1), F(3 * 201));
    // This loader gives the same sums as Load_Summary_Allforms but leaves the form code empty, so
    // its rows do not carry the full key.
    EXPECT_EQ(sums_only[1].code_of_form, "");
}

// A section read onto its grid reads only the columns asked for; the region's
// total sums only those and leaves the others zero.
TEST_F(Rows, OnlyTheSectionsOwnColumns) {
    Context c = context("001", "001001");
    // With no stored rows the result is empty, which callers can tell apart from a grid of zeros.
    EXPECT_FALSE(load_section_grid(db, c, "01", 2, 2));
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(3, 4)).ok());
    ASSERT_TRUE(Store_Allforms_section(db, context("001", "001002"), numbered(3, 4, 1000)).ok());
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{"00x1", {F(5)}}).ok());  // a row code that names no row
    auto g = load_section_grid(db, c, "01", 2, 3);
    ASSERT_TRUE(g);
    // The stored section is 3 by 4 but the grid asked for is 2 by 3, so row 3, column 4 and the
    // row coded 00x1 must all be left out, exactly as grid_of leaves them out.
    EXPECT_EQ(*g, grid_of(Load_Allforms(db, c), 2, 3));
    EXPECT_EQ(g->at(2, 3), F(203));

    Context region = context("001", "001");
    // The limit of 2 columns may change the figures past it but not which rows come back or their
    // order, hence the comparison row by row with the unlimited total.
    auto narrow = Load_Summary_Allforms(db, region, 2);
    auto wide = Load_Summary_Allforms(db, region);
    ASSERT_EQ(narrow.size(), wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        EXPECT_EQ(narrow[i].num_of_row, wide[i].num_of_row);
        EXPECT_EQ(narrow[i].num_of_subreg, wide[i].num_of_subreg);
        EXPECT_EQ(narrow[i].figure(2), wide[i].figure(2));
        // Zero although column 3 is stored in both districts: a caller must not read columns past
        // its limit as real figures.
        EXPECT_EQ(narrow[i].figure(3), Figure());
    }
    // 103 from the first district and 1103 from the second, 1206 together.
    EXPECT_EQ(wide[0].figure(3), F(2 * 103 + 1000));
    EXPECT_EQ(grid_of(narrow, 3, 2), grid_of(wide, 3, 2));
}

TEST_F(Rows, DistrictsWithTheSameSerialInTwoRegionsStayApart) {
    ASSERT_TRUE(Store_Allforms_section(db, context("001", "001001"), numbered(1, 1, 1)).ok());
    ASSERT_TRUE(Store_Allforms_section(db, context("002", "002001"), numbered(1, 1, 2)).ok());
    // Both district codes end in 001. The bases 1 and 2 make the cells 102 and 103, so a key
    // without the region part would show as a wrong or overwritten value.
    EXPECT_EQ(Load_Allforms(db, context("001", "001001"))[0].figure(1), F(102));
    EXPECT_EQ(Load_Allforms(db, context("002", "002001"))[0].figure(1), F(103));
}

TEST_F(Rows, FormCodesMatchAtTheirStoredWidth) {
    Context c = context("001", "001001", "d6    ");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(2, 2)).ok());
    // Unlike the section count lookups, this loader does not pad the code: 'd6' misses rows stored
    // as 'd6    ', so callers must pass the full six characters.
    EXPECT_TRUE(Load_razdel1(db, c, "d6", "1", "01").empty());
    EXPECT_EQ(Load_razdel1(db, c, "d6    ", "1", "01").size(), 2u);
    // This variant takes the form and place from the context, which already holds the padded code.
    EXPECT_EQ(Load_razdel(db, c, "01").size(), 2u);
    EXPECT_TRUE(Load_razdel(db, c, "02").empty());
}

TEST_F(Rows, WritersRefuseKeysOfTheWrongWidth) {
    // A two-character form code. Since the loaders compare at full width, a row stored under it
    // would be lost to every reader using the padded code; the writer therefore refuses and names
    // the bad code in its message.
    Context c = context("001", "001001", "d6");
    Result r = Store_Allforms_section(db, c, numbered(1, 1));
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message().find("d6"), std::string::npos);
    // The form is right here but the row code has two characters, not four.
    EXPECT_FALSE(Insert_Allforms(db, context("001", "001001"), Astr{"12", {F(1)}}).ok());
    EXPECT_TRUE(Load_razdel1(db, c, "d6", "1", "01").empty());
}

TEST_F(Rows, PreviousYearComesFromTheOtherDatabase) {
    Context c = context("001", "001001");
    // A null pointer stands for having no previous database and gives no rows, not an error.
    EXPECT_TRUE(Load_razdel1_prev_data(nullptr, c, "76rik ", "1", "01").empty());

    test::TempFolder prev_root;
    Database prev = open_tesk(prev_root.path());
    // The loader is handed the current context and looks one year back by itself, so the rows to
    // be found are stored under 2009.
    Context last = c;
    last.current_year = "2009";
    ASSERT_TRUE(Store_Allforms_section(prev, last, numbered(3, 2)).ok());
    ASSERT_TRUE(Store_Allforms_section(prev, c, numbered(3, 2, 9)).ok());  // same year: not read
    auto rows = Load_razdel1_prev_data(&prev, c, "76rik ", "1", "01");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cur_year, "2009");
    // 101 comes from the 2009 rows; those stored under the context's own year would give 110.
    EXPECT_EQ(rows[0].figure(1), F(101));
}

TEST_F(Rows, PrimaryDocumentsAndTheirRegionTotal) {
    Context c = context("001", "001001", "osh1  ");
    // Primary documents belong to an institution, so the unit code is part of the key. Without
    // changing it, the second store below would overwrite the first.
    c.current_teachunit = "001001000001";
    ASSERT_TRUE(Store_Performs_section(db, c, numbered(2, 41)).ok());
    c.current_teachunit = "001001000002";
    ASSERT_TRUE(Store_Performs_section(db, c, numbered(2, 41)).ok());
    Context other = context("001", "001002", "osh1  ");
    other.current_teachunit = "001002000001";
    ASSERT_TRUE(Store_Performs_section(db, other, numbered(2, 41)).ok());
    // Replaces the first figure of row 0002 in one document, 201 by 1000, and keeps its other 40.
    ASSERT_TRUE(Insert_Performs1(db, other, Astr{"0002", {F(1000)}}).ok());

    // The last argument 0 asks for the context's own document; 1 asks for the total over the
    // region.
    auto one = Load_Performs1(db, other, 0);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].figure(1), F(1000));
    EXPECT_EQ(one[1].figure(41), F(241));

    // The context names one institution of district 001001, yet the total spans all three
    // institutions, including the one in 001002.
    auto total = Load_Performs1(db, c, 1);
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total[0].figure(1), F(3 * 101));
    // Two documents give 201 each and the third 1000, so 1402.
    EXPECT_EQ(total[1].figure(1), F(2 * 201 + 1000));
    EXPECT_EQ(total[1].figure(38), F(3 * 238));
}

// The grids of a document and of its region's total are those its loaded rows
// place, whatever the codes: written ones, others that name the same place
// (" 1", "1   ", " 002"), rows and sections past the grids, codes that are no numbers.
TEST_F(Rows, PrimaryDocumentGridsAreWhatItsRowsPlace) {
    Context c = context("001", "001001", "osh1  ");
    auto unit = [&](const char* district, const char* code) {
        Context u = c;
        u.current_subreg = district;
        u.current_teachunit = code;
        return u;
    };
    // Two institutions share a district and one sits in another, so a total that stopped at the
    // district would come out short.
    const std::vector<Context> units{unit("001001", "001001000001"), unit("001001", "001001000002"),
                                     unit("001002", "001002000001")};
    // Grows by 1000 with each stored section: the first unit has 1000, 2000 and 3000, the second
    // 4000 to 6000, the third 7000 to 9000. No two sections share a figure.
    long long base = 0;
    for (const Context& u : units)
        for (const char* raz : {"01", "02", "03"}) {
            Context s = u;
            s.current_raz = raz;
            ASSERT_TRUE(Store_Performs_section(db, s, numbered(5, 41, base += 1000)).ok());
        }
    // Plain SQL, because the codes below are not ones the section writers produce. The first
    // figure is kept in col_03, so col_40 is figure 38, the last one the region's total sums, and
    // col_41 is figure 39.
    Statement odd = db.prepare(
        "INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel, "
        "num_of_row, col_03, col_40, col_41) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    // Section and row codes in pairs. Some name a place that a written row already has, such as '
    // 1' with '0002'; others point past the grids, to row 0, or are no numbers.
    const std::vector<std::pair<const char*, const char*>> codes{
        {" 1", "0002"}, {"1 ", "0003"}, {"01", " 002"}, {"02", "2   "}, {"02", "0009"}, {"07", "0001"},
        {"x1", "0001"}, {"01", "abcd"}, {"01", "0000"}, {" 2", "3   "}};
    // Makes each odd row's figures distinct and small beside the thousands of the regular rows, so
    // a wrongly placed one can be told from the sum.
    long long k = 0;
    for (const Context& u : {units[0], units[2]})
        for (auto [raz, row] : codes) {
            odd.bind(1, u.current_year).bind(2, u.current_reg).bind(3, u.current_subreg).bind(4, u.current_teachunit);
            odd.bind(5, u.current_form).bind(6, u.current_type_of_place).bind(7, raz).bind(8, row);
            ++k;
            odd.bind(9, F(k)).bind(10, F(10 * k)).bind(11, F(100 * k));
            odd.run();
        }
    // Works out the expected grids the long way, from the loaded rows, so load_performs_grids is
    // held to the same placing as the row loader together with grid_of.
    auto placed = [&](const Context& u, int pr_sum) {
        std::vector<std::vector<PerformsRow>> by_section(2);
        for (PerformsRow& row : Load_Performs_document(db, u, pr_sum)) {
            std::string code = trim(row.razdel);
            // A code that is no number, such as 'x1', becomes 0 and is dropped before it reaches
            // the conversion; ' 1' is trimmed first and counts as section 1.
            int n = all_digits(code) ? Get_razdel_dig(code) : 0;
            if (n >= 1 && n <= 2) by_section[static_cast<std::size_t>(n - 1)].push_back(row);
        }
        return std::vector<Grid>{grid_of(by_section[0], 4, 40), grid_of(by_section[1], 3, 39)};
    };
    for (const Context& u : units)
        for (int pr_sum : {0, 1}) {
            // Smaller than the stored 5 by 41 sections and of two different sizes, so each section
            // must be cut to its own grid.
            std::vector<Grid> grids{Grid(4, 40), Grid(3, 39)};
            grids[0].at(1, 1) = F(5);  // what was there before goes
            load_performs_grids(db, u, pr_sum, grids);
            EXPECT_EQ(grids, placed(u, pr_sum)) << u.current_teachunit << " " << pr_sum;
        }
    // A region's total sums the rows of its institutions, column 38 the last.
    std::vector<Grid> total{Grid(4, 40), Grid(3, 39)};
    load_performs_grids(db, units[1], 1, total);
    // Section 2 has bases 2000, 5000 and 8000 in the three units, plus 101 from each: 15303. None
    // of the odd codes names row 1 of section 2.
    EXPECT_EQ(total[1].at(1, 1), F(2000 + 5000 + 8000 + 3 * 101));
    // Figure 39 is stored in all three documents, but the total stops at 38 and the column stays
    // zero.
    EXPECT_EQ(total[1].at(1, 39), Figure());
}

TEST_F(Rows, ContextSavesAndRestores) {
    Context c = context("001", "001001");
    SavedContext saved = Save_cst_MyApp(c);
    c.current_raz = "07";
    c.current_form = "d4    ";
    Restore_cst_MyApp(c, saved);
    EXPECT_EQ(c.current_raz, "01");
    EXPECT_EQ(c.current_form, "76rik ");
}

// ---- a section is stored in one transaction

TEST_F(Rows, AFailureInTheMiddleLeavesTheSectionAsItWas) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(20, 9)).ok());
    // The callback is called with the row number as the store proceeds. Throwing at row 10 of 20
    // stops it halfway, and the store must roll back and turn the exception into a failed Result.
    Result r = Store_Allforms_section(db, c, numbered(20, 9, 5000), [](int row) {
        if (row == 10) throw DbError("disk full", 13);
    });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(grid_of(Load_Allforms(db, c), 20, 9), numbered(20, 9));
}

TEST_F(Rows, AProcessKilledWhileStoringLeavesTheSectionAsItWas) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(20, 9)).ok());
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child opens its own connection: an SQLite connection must not be used across a fork.
        Database child = Database::open(database_file(dir.path()));
        Store_Allforms_section(child, c, numbered(20, 9, 5000), [](int row) {
            // SIGKILL cannot be caught, so no destructor and no rollback runs in the child.
            // Whatever it left must be undone by the next connection that reads the file.
            if (row == 10) raise(SIGKILL);
        });
        // Reached only if the kill did not happen, and then the WIFSIGNALED check fails. _exit
        // keeps the child from running the test program's exit handlers and destructors.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // A new connection, as a restarted program would have, must recover the old section by itself.
    Database again = Database::open(database_file(dir.path()));
    EXPECT_EQ(grid_of(Load_Allforms(again, c), 20, 9), numbered(20, 9));
    auto check = again.prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
}

TEST_F(Rows, TwoCopiesStoringTheSameSectionLeaveOneWritersSection) {
    Context c = context("001", "001001");
    constexpr int rounds = 40;
    std::vector<pid_t> writers;
    // Adding the round number gives each of the 80 stores its own base: 10000 to 10039 for one
    // writer, 20000 to 20039 for the other.
    for (long long base : {10000, 20000}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Database mine = Database::open(database_file(dir.path()));
            for (int i = 0; i < rounds; ++i)
                if (!Store_Allforms_section(mine, c, numbered(20, 9, base + i)).ok()) _exit(1);
            _exit(0);
        }
        writers.push_back(pid);
    }
    // Whatever moment the section is read at, it is wholly one store's.
    std::set<long long> seen;
    int alive = 2;
    while (alive > 0) {
        auto rows = Load_Allforms(db, c);
        // Until the first commit there is nothing to read, which is allowed; a partly filled
        // section is not.
        if (!rows.empty()) {
            ASSERT_EQ(rows.size(), 20u);
            // Recovers the base from the first cell: 10105 - 101 = 10004. All the other cells must
            // then fit that base, so rows from two stores in one reading fail the comparison.
            long long base = rows[0].figure(1).rounded() - 101;
            EXPECT_EQ(grid_of(rows, 20, 9), numbered(20, 9, base));
            seen.insert(base);
        }
        // Counted anew on each pass: waitpid with WNOHANG gives 0 while a child runs, its pid once
        // it has ended and -1 after that, so a finished writer is not counted again.
        alive = 0;
        for (pid_t p : writers)
            if (waitpid(p, nullptr, WNOHANG) == 0) ++alive;
    }
    auto count = db.prepare("SELECT COUNT(*), COUNT(DISTINCT num_of_row) FROM allforms");
    ASSERT_TRUE(count.step());
    // After 80 stores there are still 20 rows with 20 different codes, so the rival writers added
    // no duplicates.
    EXPECT_EQ(count.integer(0), 20);
    EXPECT_EQ(count.integer(1), 20);
}

TEST_F(Rows, ALockedDatabaseMakesAWriterFailAfterItsWait) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(2, 2)).ok());
    Database other = Database::open(database_file(dir.path()));
    // Holds the write lock to the end of the test, so the store below cannot succeed however long
    // it waits.
    WriteTransaction held(other);  // another copy in the middle of its store
    db.set_lock_wait(std::chrono::milliseconds(300));
    auto start = std::chrono::steady_clock::now();
    Result r = Store_Allforms_section(db, c, numbered(2, 2, 50));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message().find("занята"), std::string::npos) << r.message();
    // The lower bound shows that the writer really waited, with some slack under the 300 ms; the
    // wide upper bound allows for a slow machine.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_EQ(grid_of(Load_Allforms(other, c), 2, 2), numbered(2, 2));
}

// A watched wait tells its observer as it goes, gives up at the same lock
// wait, and goes through once the other copy lets go; a moved connection keeps it.
TEST_F(Rows, AWatchedWaitIsToldAsItGoesAndEndsAsAnyWait) {
    Context c = context("001", "001001");
    ASSERT_TRUE(Store_Allforms_section(db, c, numbered(2, 2)).ok());
    std::vector<std::chrono::milliseconds> told;
    std::chrono::milliseconds limit{0};
    db.set_wait_observer([&](std::chrono::milliseconds waited, std::chrono::milliseconds l) {
        told.push_back(waited);
        limit = l;
    });
    db.set_lock_wait(std::chrono::milliseconds(300));
    // Moved after the observer and the wait were set, so both must travel with the connection.
    // From here on db is empty and must not be used.
    Database watched = std::move(db);
    Database other = Database::open(database_file(dir.path()));
    {
        // The lock lasts until the end of this block; the store after it is the one that must go
        // through.
        WriteTransaction held(other);
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Store_Allforms_section(watched, c, numbered(2, 2, 50)).ok());
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    }
    // Several reports are expected within 300 ms, with waiting times that do not decrease and that
    // stay below the limit.
    ASSERT_GT(told.size(), 3u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LT(told.back(), std::chrono::milliseconds(300));
    EXPECT_EQ(limit, std::chrono::milliseconds(300));
    // Emptied so that the reports of the failed attempt do not hide whether the next store waits.
    told.clear();
    EXPECT_TRUE(Store_Allforms_section(watched, c, numbered(2, 2, 50)).ok());
    EXPECT_TRUE(told.empty());  // nothing to wait for
    EXPECT_EQ(grid_of(Load_Allforms(other, c), 2, 2), numbered(2, 2, 50));
}

}  // namespace
}  // namespace tesk
