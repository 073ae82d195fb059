// ОШ-1 sections 05 to 18: the section maps, the Д-6 class bands of small schools and the school counts of Д-8.
#include "transfer_support.h"

namespace tesk {
namespace {

using transfer::Unit;

// Form codes are six characters wide, the shorter ones filled up with blanks. The same string goes
// into the ProgramCall list and into the cell and total lookups, so the blanks are part of the
// key.
constexpr const char* rik = "76rik ";
constexpr const char* rii = "76rii ";
constexpr const char* rikf = "76rikf";
constexpr const char* d9 = "d9    ";
constexpr const char* d6 = "d6    ";
constexpr const char* d8 = "d8    ";
constexpr const char* d12 = "d12   ";

// The defaults give a town school that is not a branch and fails the host test through pr_host
// "03". A test that needs another branch, host or pr_high code writes it to c.unit before c.call.
// All seven target forms are listed whatever the test posts, so it can also ask for the total of a
// form that must stay empty.
test::ProgramCall school(const char* type = "01", const char* pr_school = "01", const char* place = "01") {
    test::ProgramCall c{rik, rii, rikf, d9, d6, d8, d12};
    Unit& u = c.unit;
    u.type_of_unit = type;
    u.pr_school = pr_school;
    u.pr_place = place;
    u.pr_branch = "01";
    u.pr_host = "03";
    return c;
}

TEST(Osh1Section05, RowsGoTo76RikOrD9AndRow21TakesTheHostSum) {
    auto c = school("02", "01", "02");  // a general boarding school, rural, passing the host test
    c.unit.pr_host = "02";
    // The figures 1 to 7 all differ, so a cell can be traced to its source: in row 3, field 3 goes
    // to target fields 5 and 7, field 4 to 6 and 8, and field 9 to 13.
    c.row(5, 3, {{3, 1}, {4, 2}, {9, 3}}).row(5, 12, {{3, 4}}).row(5, 19, {{3, 5}}).row(5, 21, {{3, 6}, {4, 7}});
    c.call(&transfer::trans_osh1_svod_05, "osh1  ");
    for (const char* form : {rik, rii}) {
        EXPECT_EQ(c.cell(form, 7, 3, 7), 1);
        EXPECT_EQ(c.cell(form, 7, 3, 5), 1);
        EXPECT_EQ(c.cell(form, 7, 3, 8), 2);
        EXPECT_EQ(c.cell(form, 7, 3, 6), 2);
        EXPECT_EQ(c.cell(form, 7, 3, 13), 3);
    }
    // Row 21 adds field 3 of rows 12 and 19 to its own: 6 + 4 + 5 = 15. The 7 in its field 4 is
    // not carried over.
    EXPECT_EQ(c.cell(rik, 7, 21, 3), 6 + 4 + 5);
    EXPECT_EQ(c.cell(rii, 7, 21, 3), 6);  // the boarding copy without the sum
    EXPECT_EQ(c.cell(rik, 7, 21, 4), 0);
    EXPECT_EQ(c.total(d9), 0);

    auto o = school("04", "01", "01");  // not a general school, failing the host test
    o.row(5, 3, {{3, 1}}).row(5, 12, {{3, 4}}).row(5, 21, {{3, 6}});
    o.call(&transfer::trans_osh1_svod_05, "osh1  ");
    EXPECT_EQ(o.cell(d9, 5, 3, 7), 1);
    EXPECT_EQ(o.cell(d9, 5, 3, 3), 1);
    EXPECT_EQ(o.cell(d9, 5, 12, 7), 4);
    // Row 21 still goes to 76-РИК here, but as a bare 6: the 4 of row 12 is not added, and the
    // total below shows that nothing else arrived.
    EXPECT_EQ(o.cell(rik, 7, 21, 3), 6);
    EXPECT_EQ(o.total(rik), 6);
}

TEST(Osh1Section06, ClassBandsOfASmallSchoolFromItsClassCount) {
    struct Case {
        long long classes, v;
        std::vector<std::pair<int, int>> cells;  // Д-6 s01 row, field
    };
    // The class count chooses the band row: 1, 2 and 7 classes give rows 1, 2 and 5, and row 6
    // repeats the same fields. The figure v chooses the field: 1 takes 11 and 7, while 8 and 12
    // take 13 and 9; 14 and 10 are filled either way. Apart from the bands, v of 6, 8 or 12 gives
    // field 3 of row 7, 8 or 9. A v of 0 posts nothing, even with 3 classes.
    const std::vector<Case> cases{
        {2, 12, {{2, 13}, {2, 14}, {2, 9}, {2, 10}, {6, 13}, {6, 14}, {6, 9}, {6, 10}, {9, 3}}},
        {7, 1, {{5, 11}, {5, 14}, {5, 7}, {5, 10}, {6, 11}, {6, 14}, {6, 7}, {6, 10}}},
        {1, 8, {{1, 13}, {1, 14}, {1, 9}, {1, 10}, {6, 13}, {6, 14}, {6, 9}, {6, 10}, {8, 3}}},
        {0, 6, {{7, 3}}},  // no classes counted: the band rows take nothing
        {3, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.classes) + " " + std::to_string(k.v));
        auto c = school("01", "03", "02");
        // The class count comes from the run's counters and not from section 06, so it has to be
        // set before the call.
        c.counters().class_ = test::whole(k.classes);
        c.row(6, 1, {{3, k.v}});
        c.call(&transfer::trans_osh1_svod_06, "osh1  ");
        for (auto [r, f] : k.cells) EXPECT_EQ(c.cell(d6, 1, r, f), 1) << "r" << r << " c" << f;
        // Each listed cell holds 1, so the total equals their number and a posting outside the
        // list breaks the equality.
        EXPECT_EQ(c.total(d6), static_cast<long long>(k.cells.size()));
    }
}

TEST(Osh1Section06, RowsIntoD9AndTheBranchForm) {
    auto c = school("03", "02", "02");  // a Д-9 institution, a branch, pr_place "02"
    c.unit.pr_branch = "02";
    // Field 3 is what gets posted. Row 2 is used twice, in rows 1 and 10 of Д-9 section 04, and
    // the 99 in field 4 of row 1 appears in no expected cell.
    c.row(6, 1, {{3, 5}, {4, 99}}).row(6, 2, {{3, 6}}).row(6, 10, {{3, 7}}).row(6, 11, {{3, 8}}).row(6, 12, {{3, 9}});
    c.call(&transfer::trans_osh1_svod_06, "osh1  ");
    EXPECT_EQ(c.cell(rikf, 1, 30, 7), 5);
    EXPECT_EQ(c.cell(rikf, 1, 30, 5), 5);
    EXPECT_EQ(c.cell(d9, 1, 1, 7), 5);
    EXPECT_EQ(c.cell(d9, 1, 1, 9), 8);
    EXPECT_EQ(c.cell(d9, 1, 1, 11), 9);
    EXPECT_EQ(c.cell(d9, 4, 1, 22), 6);
    EXPECT_EQ(c.cell(d9, 4, 9, 22), 7);
    EXPECT_EQ(c.cell(d9, 4, 10, 22), 6);
    // 76-РИК s01 holds 20 rows: its row 30 is reported as not posted, with the figure
    ASSERT_EQ(c.not_posted().size(), 2u);
    // The index is valid only because the ASSERT above ends the test when the list has another
    // length.
    EXPECT_EQ(c.not_posted()[0].form, rik);
    EXPECT_EQ(c.not_posted()[0].row, 30);
    EXPECT_EQ(c.total(d6), 0);
}

TEST(Osh1Sections07And08, CountedInSection01AndSummedInSection02) {
    struct Case {
        const char* branch;
        std::vector<int> fields_01, fields_02;
    };
    // Code "01" fills fields 5 and 3 in both sections, "02" adds 8 and 6 but keeps section 01 to
    // those two, and "00" is summed in section 02 without being counted in section 01.
    for (const Case& k : {Case{"01", {5, 3}, {5, 3}}, Case{"02", {8, 6}, {5, 3, 8, 6}}, Case{"00", {}, {5, 3}}}) {
        SCOPED_TRACE(k.branch);
        auto c = school("02", "01", "01");
        c.unit.pr_branch = k.branch;
        // The 50s would show if they were summed: section 02 expects 4, the value of field 4
        // alone.
        c.row(7, 1, {{3, 50}, {4, 4}, {5, 50}, {6, 0}});
        c.call(&transfer::trans_osh1_svod_07, "osh1  ");
        c.row(8, 3, {{3, 3}}).row(8, 5, {{3, 2}});
        c.call(&transfer::trans_osh1_svod_08, "osh1  ");
        for (const char* form : {rik, rii}) {
            for (int f : k.fields_01) {
                EXPECT_EQ(c.cell(form, 1, 19, f), 1);
                EXPECT_EQ(c.cell(form, 1, 20, f), 0);  // a figure of 0 is not counted
                EXPECT_EQ(c.cell(form, 1, 18, f), 1);
            }
            for (int f : k.fields_02) {
                EXPECT_EQ(c.cell(form, 2, 21, f), 4);
                EXPECT_EQ(c.cell(form, 2, 19, f), 3);
            }
            EXPECT_EQ(c.cell(form, 13, 4, 5), 0);  // a boarding school adds nothing from row 0005
            // The institution is counted in field 5 or in field 8, not in both: "01" gives 1 + 0,
            // "02" gives 0 + 1, "00" gives 0 + 0.
            EXPECT_EQ(c.cell(form, 1, 19, 5) + c.cell(form, 1, 19, 8), k.fields_01.empty() ? 0 : 1);
        }
        EXPECT_EQ(c.total(rik), c.total(rii));
    }
}

TEST(Osh1Sections09To14, D9CountRowsOfSection10AndTheLastRowOfSection14) {
    auto c = school("03", "02", "02");  // a Д-9 institution
    c.row(9, 1, {{3, 4}});
    c.call(&transfer::trans_osh1_svod_09, "osh1  ");
    EXPECT_EQ(c.cell(d9, 1, 1, 17), 4);
    EXPECT_EQ(c.total(rik), 0);

    auto g = school("02", "04");  // type 02 without a listed school kind: 76-РИК only
    g.row(10, 2, {{3, 1}}).row(10, 5, {{3, 2}});
    g.call(&transfer::trans_osh1_svod_10, "osh1  ");
    g.row(11, 3, {{3, 3}});
    g.call(&transfer::trans_osh1_svod_11, "osh1  ");
    g.row(14, 7, {{5, 5}}).row(14, 8, {{3, 6}, {4, 7}, {5, 8}, {6, 9}});
    g.call(&transfer::trans_osh1_svod_14, "osh1  ");
    // Section 10 changes its rows on the way: source row 2 lands in row 4 and source row 5 in row
    // 3.
    EXPECT_EQ(g.cell(rik, 9, 4, 3), 1);
    EXPECT_EQ(g.cell(rik, 9, 3, 3), 2);
    EXPECT_EQ(g.cell(rik, 10, 3, 3), 3);
    EXPECT_EQ(g.cell(rik, 12, 14, 7), 5);
    // Row 8 is folded: fields 3 and 5 make 14, posted in fields 7 and 3, and fields 4 and 6 make
    // 16 in field 8.
    EXPECT_EQ(g.cell(rik, 12, 15, 7), 6 + 8);
    EXPECT_EQ(g.cell(rik, 12, 15, 3), 6 + 8);
    EXPECT_EQ(g.cell(rik, 12, 15, 8), 7 + 9);
    EXPECT_EQ(g.total(rii), 0);
    EXPECT_EQ(g.total(d9), 0);
}

TEST(Osh1Sections15To18, OnlyTheSchoolsOfTheTestsReachD12AndD8) {
    auto o = school("04", "02");
    o.row(15, 1, {{3, 1}}).row(18, 1, {{3, 1}, {4, 1}});
    o.call(&transfer::trans_osh1_svod_15, "osh1  ");
    o.row(16, 1, {{3, 1}});
    o.call(&transfer::trans_osh1_svod_16, "osh1  ");
    o.row(18, 1, {{3, 1}, {4, 1}});
    o.call(&transfer::trans_osh1_svod_18, "osh1  ");
    EXPECT_EQ(o.total(d12) + o.total(d8), 0);

    auto c = school("05", "02");  // passes the school test, not the section-16 test
    c.row(15, 2, {{3, 1}, {4, 2}, {5, 3}});
    c.call(&transfer::trans_osh1_svod_15, "osh1  ");
    c.row(16, 1, {{3, 1}});
    c.call(&transfer::trans_osh1_svod_16, "osh1  ");
    c.row(18, 4, {{3, 5}, {4, 0}});
    c.call(&transfer::trans_osh1_svod_18, "osh1  ");
    // The 6 is 1 + 2 + 3, the three fields of row 2 together.
    EXPECT_EQ(c.cell(d12, 1, 2, 6), 6);
    EXPECT_EQ(c.cell(d12, 1, 2, 4), 2);
    EXPECT_EQ(c.cell(d8, 6, 4, 3), 0);
    EXPECT_EQ(c.cell(d8, 6, 4, 4), 5);
    // The 5 of section 18 is all that Д-8 holds, so the section 16 call before it posted nothing
    // there.
    EXPECT_EQ(c.total(d8), 5);
}

// Pair n starts at source field 2n + 1 and lands in target field 3 + n: pair 1 in 4, pair 3 in 6,
// pair 8 (source field 17) in 11. First members of row 0004 go to row 2 and second members to row
// 3.
TEST(Osh1Section16, LanguagePairsAndTheSchoolCounts) {
    for (const char* place : {"01", "02"}) {
        SCOPED_TRACE(place);
        auto c = school("01", "01", place);
        // One side has to be a std::string; two const char* would compare addresses and not the
        // text.
        const bool rural = place == std::string("02");
        // row 0004: pair 1 (5, 6), pair 3 (0, 2); row 0005: nothing but a second member
        c.row(16, 4, {{3, 5}, {4, 6}, {8, 2}}).row(16, 5, {{4, 1}}).row(16, 1, {{17, 3}});
        c.call(&transfer::trans_osh1_svod_16, "osh1  ");
        EXPECT_EQ(c.cell(d8, 1, 2, 3), 5);
        EXPECT_EQ(c.cell(d8, 1, 2, 4), 5);
        EXPECT_EQ(c.cell(d8, 1, 3, 4), 6);
        EXPECT_EQ(c.cell(d8, 1, 3, 6), 2);
        EXPECT_EQ(c.cell(d8, 1, 4, 11), 3);  // row 0001, pair 8
        // Row 1 counts the school under a pair only when the first member is there: pair 1 has 5
        // and gives 1, pair 3 has 0 and 2 and gives 0.
        EXPECT_EQ(c.cell(d8, 1, 1, 4), 1);
        EXPECT_EQ(c.cell(d8, 1, 1, 6), 0);
        EXPECT_EQ(c.cell(d8, 1, 1, 3), 1);
        EXPECT_EQ(c.cell(d8, 1, 10, 3), 0);
        EXPECT_EQ(c.cell(d8, 1, 12, 3), 0);
        EXPECT_EQ(c.cell(d8, 1, 14, 3), 1);
        EXPECT_EQ(c.cell(d8, 1, 2, 13), rural ? 5 : 0);
        EXPECT_EQ(c.cell(d8, 1, 1, 12), rural ? 1 : 0);
        EXPECT_EQ(c.cell(d8, 1, 1, 13), rural ? 1 : 0);
    }
    // A second member alone leaves row 1 at 0 and counts the school in row 10; with pr_school
    // "03", further down, the same figure leaves row 10 at 0 too.
    auto none = school("01", "01");
    none.row(16, 4, {{4, 6}});
    none.call(&transfer::trans_osh1_svod_16, "osh1  ");
    EXPECT_EQ(none.cell(d8, 1, 1, 3), 0);
    EXPECT_EQ(none.cell(d8, 1, 10, 3), 1);
    auto small = school("01", "03");
    small.row(16, 4, {{4, 6}});
    small.call(&transfer::trans_osh1_svod_16, "osh1  ");
    EXPECT_EQ(small.cell(d8, 1, 10, 3), 0);
}

TEST(Osh1Section17, TheSectionOfTheHighSchoolKindAndItsCounts) {
    struct Case {
        const char* high;
        int section;
    };
    // The sections do not follow the order of the codes: "03" goes to section 5 and "04" to
    // section 4.
    for (Case k : {Case{"05", 2}, Case{"07", 3}, Case{"03", 5}, Case{"04", 4}}) {
        SCOPED_TRACE(k.high);
        auto c = school("01", "01");
        c.unit.pr_high = k.high;
        // Rows and fields both move one on: row 3 field 6 goes to row 4 field 7, and row 7 field
        // 10 to row 8 field 11.
        c.row(17, 3, {{6, 2}, {3, 4}}).row(17, 5, {{6, 1}}).row(17, 7, {{10, 9}});
        c.call(&transfer::trans_osh1_svod_17, "osh1  ");
        EXPECT_EQ(c.cell(d8, k.section, 1, 3), 1);  // counted once
        EXPECT_EQ(c.cell(d8, k.section, 4, 3), 1);
        EXPECT_EQ(c.cell(d8, k.section, 6, 3), 1);
        EXPECT_EQ(c.cell(d8, k.section, 4, 7), 2);
        EXPECT_EQ(c.cell(d8, k.section, 4, 4), 4);
        EXPECT_EQ(c.cell(d8, k.section, 1, 4), 0);  // rows 02 … 06 stay out of row 01
        EXPECT_EQ(c.cell(d8, k.section, 8, 11), 9);
        EXPECT_EQ(c.cell(d8, k.section, 1, 11), 9);
        // Makes 28: three counts of 1, the figures 2, 4 and 1 in their own rows, and the 9 twice,
        // in row 8 and in row 1. The 1 from source row 5 is checked only by this sum.
        EXPECT_EQ(c.total(d8), 1 + 1 + 1 + 2 + 4 + 1 + 9 + 9);
    }
}

}  // namespace
}  // namespace tesk
