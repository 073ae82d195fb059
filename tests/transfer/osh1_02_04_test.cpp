// ОШ-1 sections 02, 03 and 04: group rows, Д-9 kind rows and type groups, grade rows, Д-6 bands, the totals row and its counters.
#include "transfer/routines.h"
#include "transfer_support.h"

namespace tesk {
namespace {

using transfer::Unit;

constexpr const char* rik = "76rik ";
constexpr const char* rii = "76rii ";
constexpr const char* d9 = "d9    ";
constexpr const char* d6 = "d6    ";

// Makes a call with all the forms these routines post to and a default unit: an ordinary town
// school that is no branch. pr_host "03" fails the host test, so a test that needs it passed sets
// "02". Changes to the unit have to be made before call().
test::ProgramCall school(const char* type = "01", const char* pr_school = "01", const char* place = "01") {
    test::ProgramCall c{rik, rii, d9, d6, "76rikf"};
    Unit& u = c.unit;
    u.type_of_unit = type;
    u.pr_school = pr_school;
    u.pr_place = place;
    u.pr_branch = "01";
    u.pr_host = "03";
    return c;
}

TEST(Osh1Section02, GroupRowsAndTheirDetailRowsOfAGeneralSchool) {
    auto c = school("02", "02", "02");  // a general boarding school in the countryside
    c.row(2, 4, {{3, 5}}).row(2, 10, {{3, 7}}).row(2, 25, {{3, 2}}).row(2, 15, {{3, 3}}).row(2, 31, {{3, 4}});
    c.call(&transfer::trans_osh1_svod_02, "osh1  ");
    for (const char* form : {rik, rii}) {
        // A group figure is posted twice, in the group's row and in a detail row: the 5 of row
        // 0004 in rows 1 and 2, the 7 of row 0010 in rows 4 and 5.
        for (int r : {1, 2}) EXPECT_EQ(c.cell(form, 5, r, 5), 5);
        for (int r : {4, 5}) EXPECT_EQ(c.cell(form, 5, r, 4), 7);
        EXPECT_EQ(c.cell(form, 5, 19, 5), 2);
        EXPECT_EQ(c.cell(form, 5, 1, 3), 0);
        EXPECT_EQ(c.cell(form, 8, 1, 3), 3);
    }
    EXPECT_EQ(c.cell(d9, 4, 11, 18), 4);
    EXPECT_EQ(c.total(d9), 4);  // not a Д-9 institution: rows 0028 and 0029 are not posted

    // For this school the 5 of row 0004 reaches neither ОШ form. Row 0015 still posts its 3, but
    // to 76rik alone, and row 0031 goes to Д-9 whatever the kind of school.
    auto other = school("02", "05");  // a boarding school that is not a general school
    other.row(2, 4, {{3, 5}}).row(2, 15, {{3, 3}}).row(2, 31, {{3, 4}}).row(2, 28, {{3, 9}});
    other.call(&transfer::trans_osh1_svod_02, "osh1  ");
    EXPECT_EQ(other.total(rii), 0);
    EXPECT_EQ(other.total(rik), 3);
    EXPECT_EQ(other.cell(d9, 4, 11, 18), 4);
}

// One unit and the Д-9 rows it must reach. The default of reported lets the cases leave it out
// when every post finds a row.
struct KindRowsCase {
    const char* what;
    const char* type;
    const char* place;
    const char* host;
    const char* kor;
    const char* orphan;
    const char* forest;
    std::vector<std::pair<int, long long>> rows;  // Д-9 s03 rows with their figures
    std::size_t reported = 0;
};

// The rows add to one another rather than exclude one another. In the fourth case the host test
// gives row 1, the rural place row 11, kor "05" row 5 and orphans "02" row 13, each with the full
// 10. Type 05 adds rows 20 and 21 in front of the host rows.
TEST(Osh1Section02, Row28ReachesTheD9KindRowsOfTheInstitution) {
    const std::vector<KindRowsCase> cases{
        {"rural type 04 of a forest school", "04", "02", "03", "00", "01", "01", {{16, 10}, {17, 10}}},
        {"the same in a town", "04", "01", "03", "00", "01", "01", {{16, 10}}},
        {"type 04, not a forest school", "04", "01", "03", "00", "01", "02", {{16, 10}, {18, 10}}},
        {"host, orphans, kor 05", "02", "02", "02", "05", "02", "00", {{1, 10}, {11, 10}, {5, 10}, {13, 10}}},
        {"host, kor 01", "02", "01", "02", "01", "01", "00", {{1, 10}, {9, 10}}},
        {"host, kor 09, type 05", "05", "02", "02", "09", "01", "00", {{20, 10}, {21, 10}, {1, 10}, {11, 10}, {10, 10}}},
        {"host with no kor row", "02", "01", "02", "00", "01", "00", {{1, 10}}, 1},
    };
    for (const KindRowsCase& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = school(k.type, "05", k.place);
        c.unit.pr_host = k.host;
        c.unit.pr_kor = k.kor;
        c.unit.pr_orphan = k.orphan;
        c.unit.pr_forest = k.forest;
        c.row(2, 28, {{3, 10}}).row(2, 29, {{3, 6}});
        c.call(&transfer::trans_osh1_svod_02, "osh1  ");
        // Starts from the 6 of row 0029, which goes to row 22 in every case. The first case adds
        // two kind rows of 10 and must total 26, so an extra or doubled post would show.
        long long expected_total = 6;
        for (auto [r, v] : k.rows) {
            EXPECT_EQ(c.cell(d9, 3, r, 16), v) << "row " << r;
            expected_total += v;
        }
        EXPECT_EQ(c.cell(d9, 3, 22, 16), 6);
        EXPECT_EQ(c.total(d9), expected_total);
        // Only the last case reports: kor "00" has no row of its own, so that post is recorded
        // while row 1 is still filled.
        EXPECT_EQ(c.not_posted().size(), k.reported);
    }
}

// Each type has its group of columns ending in the total, with the rural column one before it and
// the town column two before it: type 04 in the countryside uses 11 and 10, type 01 in a town 5
// and 3.
TEST(Osh1Section03, TypeGroupsOfD9AndTheGeneralSchoolsTargets) {
    struct Case {
        const char* type;
        const char* place;
        const char* host;
        int total, place_col;
    };
    for (Case k : {Case{"04", "02", "03", 11, 10}, Case{"01", "01", "02", 5, 3}, Case{"05", "01", "03", 14, 12},
                   Case{"03", "02", "03", 8, 7}}) {
        SCOPED_TRACE(k.type);
        auto c = school(k.type, "01", k.place);
        c.unit.pr_host = k.host;
        c.row(3, 1, {{3, 4}, {4, 1}}).row(3, 2, {{3, 2}}).row(3, 5, {{3, 9}, {4, 3}});
        c.call(&transfer::trans_osh1_svod_03, "osh1  ");
        EXPECT_EQ(c.cell(d9, 8, 2, k.total), 2);
        EXPECT_EQ(c.cell(d9, 8, 2, k.place_col), 2);
        EXPECT_EQ(c.cell(d9, 8, 1, k.total), 4);  // once, also for a general school that is a Д-9 institution
        EXPECT_EQ(c.cell(d9, 8, 5, 17), 3);
        EXPECT_EQ(c.cell(d9, 8, 5, k.place == std::string("01") ? 15 : 16), 3);
        // Each posted figure appears twice, under its total and under its place: 4 and 2 from
        // col_03, 1 and 3 from col_04, 20 in all. The 9 in col_03 of row 0005 is not among them
        // and must not reach Д-9.
        EXPECT_EQ(c.total(d9), 4 * 2 + 2 * 2 + 1 * 2 + 3 * 2);
    }
    auto g = school("02", "03", "02");  // a general boarding school, not a Д-9 institution
    g.row(3, 1, {{3, 4}, {4, 1}}).row(3, 5, {{3, 9}});
    g.call(&transfer::trans_osh1_svod_03, "osh1  ");
    for (const char* form : {rik, rii}) {
        EXPECT_EQ(g.cell(form, 4, 1, 5), 4);
        EXPECT_EQ(g.cell(form, 4, 1, 4), 4);
    }
    // Row 0005 leaves the path of the other rows here: its 9 goes to Д-6.
    EXPECT_EQ(g.cell(d6, 2, 15, 3), 9);
    // The 1 of col_04 counted under its total and its place; the col_03 figures of this school
    // stay off Д-9.
    EXPECT_EQ(g.total(d9), 2);  // col_04 alone

    auto n = school("04", "01");  // neither: col_04 only
    n.unit.pr_host = "03";
    n.row(3, 3, {{3, 8}, {4, 2}});
    n.call(&transfer::trans_osh1_svod_03, "osh1  ");
    EXPECT_EQ(n.total(rik) + n.total(d6), 0);
}

// Upper bounds are inclusive, so the cases come in pairs around them: 4 classes give row 1 and 5
// give row 2; 880 pupils give col_29 and 881 col_30. The columns depend on pr_school as well, so
// 40 pupils of a "02" school are in col_16, while 10 of a "03" school are in col_04.
TEST(Osh1Section04, ClassAndPupilBandsAtTheirBounds) {
    struct Case {
        const char* pr_school;
        long long classes, pupils;
        // A class_row of 0 means that the school is not counted by classes, as for pr_school "03";
        // its pupils are still banded.
        int class_row, total_col, band_col;
    };
    const std::vector<Case> cases{
        {"01", 4, 880, 1, 23, 29},  {"01", 5, 881, 2, 23, 30},  {"02", 37, 1600, 11, 15, 22},
        {"01", 38, 1601, 12, 23, 33}, {"02", 60, 40, 12, 15, 16}, {"02", 1, 41, 1, 15, 17},
        {"02", 6, 640, 2, 15, 21},   {"03", 12, 10, 0, 3, 4},    {"03", 12, 11, 0, 3, 5},
        {"03", 12, 280, 0, 3, 13},   {"03", 12, 281, 0, 3, 14},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.pr_school) + " " + std::to_string(k.classes) + " " + std::to_string(k.pupils));
        auto c = school("01", k.pr_school, "02");
        c.row(4, 15, {{3, k.classes}, {4, k.pupils}});
        c.call(&transfer::trans_osh1_svod_04, "osh1  ");
        EXPECT_EQ(c.counters().class_, test::whole(k.classes));
        EXPECT_EQ(c.counters().pupil, test::whole(k.pupils));
        EXPECT_EQ(c.cell(rik, 6, 18, 11), k.classes);
        EXPECT_EQ(c.cell(rik, 6, 18, 7), k.classes);
        // Adds up the whole class table of Д-6. A counted school must give exactly 4, from two
        // rows (13 and its band) by two columns (total and rural), which rules out a second band.
        long long d6_02 = 0;
        for (int r = 1; r <= 15; ++r)
            for (int f = 3; f <= 8; ++f) d6_02 += c.cell(d6, 2, r, f);
        if (k.class_row) {
            const int col = k.pr_school == std::string("01") ? 8 : 5, rural = k.pr_school == std::string("01") ? 7 : 4;
            for (int r : {13, k.class_row}) {
                EXPECT_EQ(c.cell(d6, 2, r, col), 1);
                EXPECT_EQ(c.cell(d6, 2, r, rural), 1);
            }
            EXPECT_EQ(d6_02, 4);
        } else {
            EXPECT_EQ(d6_02, 0);
        }
        // Section 03 counts the school and section 04 adds its pupils, on the same rows and
        // columns. All the cases are rural, so row 2 is filled and row 1 stays 0.
        for (int r : {3, 2}) {
            EXPECT_EQ(c.cell(d6, 3, r, k.total_col), 1);
            EXPECT_EQ(c.cell(d6, 3, r, k.band_col), 1);
            EXPECT_EQ(c.cell(d6, 4, r, k.total_col), k.pupils);
            EXPECT_EQ(c.cell(d6, 4, r, k.band_col), k.pupils);
        }
        EXPECT_EQ(c.cell(d6, 3, 4, 3), 1);  // not a branch
        EXPECT_EQ(c.cell(d6, 3, 1, k.total_col), 0);
    }

    // Zero classes and zero pupils belong to no band, and the school is left out of the Д-6 counts
    // altogether, not put in the lowest band.
    auto none = school("01", "01");
    none.row(4, 15, {{3, 0}, {4, 0}});
    none.call(&transfer::trans_osh1_svod_04, "osh1  ");
    EXPECT_EQ(none.total(d6), 0);
}

TEST(Osh1Section04, SmallUpperGradesAreCountedBelowTheThresholdOnly) {
    struct Case {
        const char* place;
        const char* branch;
        long long pupils;
        int row;  // 0: not counted
    };
    // Thresholds are exclusive and depend on place: 149 counts in a town and 150 does not, 83
    // counts in the countryside and 84 does not. A branch and a school with no upper-grade pupils
    // are left out.
    for (Case k : {Case{"01", "01", 149, 5}, Case{"01", "01", 150, 0}, Case{"02", "01", 83, 6}, Case{"02", "01", 84, 0},
                   Case{"01", "02", 10, 0}, Case{"01", "01", 0, 0}}) {
        SCOPED_TRACE(std::to_string(k.pupils));
        auto c = school("01", "01", k.place);
        c.unit.pr_branch = k.branch;
        // The pupils are split over two rows because the threshold applies to their sum. For 150
        // the halves are 75 and 75, each far below the limit, yet the school must not be counted.
        c.row(4, 12, {{4, k.pupils - k.pupils / 2}}).row(4, 13, {{4, k.pupils / 2}}).row(4, 14, {});
        c.call(&transfer::trans_osh1_svod_04, "osh1  ");
        EXPECT_EQ(c.cell(d6, 3, 7, 3), k.row ? 1 : 0);
        if (k.row) {
            EXPECT_EQ(c.cell(d6, 3, k.row, 3), 1);
        }
        // Adding the town and the rural row shows that a school is counted under one place, never
        // both.
        EXPECT_EQ(c.cell(d6, 3, 5, 3) + c.cell(d6, 3, 6, 3), k.row ? 1 : 0);
    }
}

TEST(Osh1Section04, GradeRowsOfSchoolsAndOfTheOtherInstitutions) {
    auto c = school("02", "01", "01");  // a general boarding school in a town
    c.row(4, 1, {{3, 2}, {4, 30}, {5, 10}, {6, 4}, {7, 1}}).row(4, 12, {{4, 20}});
    c.call(&transfer::trans_osh1_svod_04, "osh1  ");
    for (const char* form : {rik, rii}) {
        for (int r : {1, 7}) {
            EXPECT_EQ(c.cell(form, 6, r, 11), 2);
            EXPECT_EQ(c.cell(form, 6, r, 3), 2);
            EXPECT_EQ(c.cell(form, 6, r, 12), 30);
            EXPECT_EQ(c.cell(form, 6, r, 13), 10);
            EXPECT_EQ(c.cell(form, 6, r, 5), 10);
            EXPECT_EQ(c.cell(form, 6, r, 14), 4);
            EXPECT_EQ(c.cell(form, 6, r, 15), 1);
        }
        // Exactly 30, so the 20 pupils of row 0012 are not added to this lower-grade sum.
        EXPECT_EQ(c.cell(form, 6, 20, 5), 30);  // rows 0001 … 0006 by kind of school
        EXPECT_EQ(c.cell(form, 6, 14, 12), 20);
        EXPECT_EQ(c.cell(form, 6, 17, 12), 20);
        EXPECT_EQ(c.cell(form, 6, 20, 12), 0);
    }
    EXPECT_EQ(c.total(d9), 0);

    auto o = school("02", "05", "02");  // a rural boarding school that is no general school, passing the host test
    o.unit.pr_host = "02";
    o.unit.pr_kor = "03";
    o.row(4, 2, {{3, 2}, {4, 10}, {5, 12}}).row(4, 3, {{4, 5}, {5, 5}});
    o.call(&transfer::trans_osh1_svod_04, "osh1  ");
    EXPECT_EQ(o.total(rik) + o.total(rii), 0);
    // Row 12 takes (10 - 12) + (5 - 5) = -2, while the rows below take all the pupils, 10 + 5 =
    // 15: row 1 by the host test, row 11 by the rural place and row 3 by kor "03".
    EXPECT_EQ(o.cell(d9, 3, 12, 4), -2);  // pupils less col_05, negative as it comes
    for (int r : {1, 11, 3}) EXPECT_EQ(o.cell(d9, 3, r, 4), 15);  // rows 0002 and 0003 share column 04
    EXPECT_EQ(o.cell(d9, 3, 13, 4), 0);
}

TEST(Osh1Section04, TheTotalsRowOfAnotherInstitutionAndTheSingleRows) {
    auto c = school("04", "01", "02");  // type 04 is never a general school; a Д-9 institution
    c.row(4, 15, {{3, 5}, {4, 100}, {5, 30}});
    c.row(4, 16, {{3, 2}, {4, 7}}).row(4, 20, {{3, 1}}).row(4, 23, {{3, 2}}).row(4, 24, {{3, 4}});
    c.row(4, 28, {{3, 3}}).row(4, 30, {{3, 6}}).row(4, 31, {{3, 8}});
    c.call(&transfer::trans_osh1_svod_04, "osh1  ");
    // The pupils of a Д-9 institution go to a counter of their own. The general counters must stay
    // equal to an empty Figure, or these 100 pupils would be counted among the general schools.
    EXPECT_EQ(c.counters().pupil_d9, test::whole(100));
    EXPECT_EQ(c.counters().pupil, Figure());
    EXPECT_EQ(c.counters().class_, Figure());
    EXPECT_EQ(c.total(d6), 0);
    EXPECT_EQ(c.cell(rik, 2, 1, 5), 100);   // "Pupil" of type 04: rows 0001 and 0016
    EXPECT_EQ(c.cell(rik, 2, 16, 5), 100);
    EXPECT_EQ(c.cell(rik, 6, 18, 12), 0);
    EXPECT_EQ(c.cell(d9, 1, 1, 5), 5);      // the Д-9 count of classes
    EXPECT_EQ(c.cell(rik, 13, 1, 5), 1);
    EXPECT_EQ(c.cell(rik, 13, 2, 4), 2);
    EXPECT_EQ(c.cell(rik, 13, 3, 5), 7);
    EXPECT_EQ(c.cell(d9, 2, 11, 3), 7);
    // The same 7 again in the column beside it, as the institution is rural.
    EXPECT_EQ(c.cell(d9, 2, 11, 4), 7);
    EXPECT_EQ(c.cell(rik, 2, 24, 3), 1);
    EXPECT_EQ(c.cell(rik, 2, 25, 3), 2);
    EXPECT_EQ(c.cell(rik, 2, 26, 3), 1);
    EXPECT_EQ(c.cell(rik, 2, 29, 3), 2);
    EXPECT_EQ(c.cell(rik, 2, 30, 3), 4);
    EXPECT_EQ(c.cell(rik, 2, 24, 3) + c.cell(rik, 2, 25, 3), 3);  // row 0024 reaches row 0030 only
    EXPECT_EQ(c.cell(rik, 16, 1, 5), 3);    // "Invalid", also for an institution of another kind
    EXPECT_EQ(c.cell(rik, 2, 32, 3), 0);
    EXPECT_EQ(c.cell(d9, 2, 23, 3), 6);
    EXPECT_EQ(c.cell(d9, 2, 24, 3), 8);

    // A branch this time: in rows 18 and 23 the figures in col_05 and col_03 are repeated three
    // columns on, in col_08 and col_06. Row 0017 supplies the 4 and row 0027 the 5.
    auto h = school("01", "02", "01");  // a general school with pr_host 02: row 0028 adds 0 to s02 r32
    h.unit.pr_host = "02";
    h.unit.pr_branch = "02";
    h.row(4, 28, {{3, 3}}).row(4, 17, {{3, 4}}).row(4, 27, {{3, 5}});
    h.call(&transfer::trans_osh1_svod_04, "osh1  ");
    EXPECT_EQ(h.cell(rik, 2, 32, 3), 0);
    EXPECT_EQ(h.cell(rik, 16, 1, 8), 3);
    EXPECT_EQ(h.cell(rik, 16, 1, 5), 3);
    for (int f : {5, 3, 8, 6}) {
        EXPECT_EQ(h.cell(rik, 2, 18, f), 4);
        EXPECT_EQ(h.cell(rik, 2, 23, f), 5);
    }
}

// Д-9 takes the pupils less col_05, 100 - 30 = 70, not the full 100. col_04 repeats that figure
// for a rural school and is 0 in a town, while the 9 of row 0019 goes to col_05 for both places.
TEST(Osh1Section04, ABoardingSchoolPassingTheHostTestSplitsItsPupilsIntoD9) {
    for (const char* place : {"01", "02"}) {
        auto c = school("02", "05", place);
        c.unit.pr_host = "02";
        c.row(4, 15, {{4, 100}, {5, 30}}).row(4, 19, {{3, 9}});
        c.call(&transfer::trans_osh1_svod_04, "osh1  ");
        EXPECT_EQ(c.cell(d9, 2, 13, 3), 70);
        EXPECT_EQ(c.cell(d9, 2, 13, 4), place == std::string("01") ? 0 : 70);
        EXPECT_EQ(c.cell(d9, 2, 13, 5), 9);
    }
}

}  // namespace
}  // namespace tesk
