// 1-ДО into 1-ДО (сводная) and 1-ОД into Д-13: the counting calls, the differences, the size bands and the row compaction.
#include "transfer/routines.h"
#include "transfer_support.h"

namespace tesk {
namespace {

using transfer::Unit;

// Codes are padded with blanks to six characters. The same constant is given to ProgramCall and
// later names the form in cell() and total().
constexpr const char* sv = "1dosv ";
constexpr const char* d13 = "d13   ";

// GoogleTest builds a new fixture for each TEST_F, so the figures in c start empty. The kind is
// registered for type "01" alone, which the test of type "07" relies on.
class Do1pr : public ::testing::Test {
protected:
    test::ProgramCall c{sv};
    void SetUp() override {
        c.dirs().do_kind["01"] = 3;  // kind 3: row 0004, column 06, section 10
        c.unit.type_of_unit = "01";
        c.unit.pr_place = "01";
        c.unit.pr_cat = "01";
        c.unit.pr_lic = "01";
        c.unit.pr_od = "02";
    }
};

// No document rows are entered here, so what lands on the form comes from the unit's codes alone:
// a 1 per listed column, in the totals row 0001 and again in the kind row 0004.
TEST_F(Do1pr, TheCountingCallFollowsLicenceCategoryAndPlace) {
    struct Case {
        const char* place;
        const char* cat;
        const char* lic;
        std::vector<int> fields_01, fields_19;
    };
    const std::vector<Case> cases{
        {"01", "01", "01", {3, 4}, {3}},
        {"02", "05", "02", {3, 5, 10, 11, 12}, {3, 4}},
        {"01", "03", "03", {3, 4, 10, 14}, {3}},
        {"01", "04", "01", {3, 4, 15}, {3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.place) + k.cat + k.lic);
        // Posted figures add up within a ProgramCall, so each case takes a new one. Only the unit
        // is copied from the fixture; the kind number has to be registered again or row 0004 would
        // get nothing.
        test::ProgramCall one{sv};
        one.dirs().do_kind["01"] = 3;
        one.unit = c.unit;
        one.unit.pr_place = k.place;
        one.unit.pr_cat = k.cat;
        one.unit.pr_lic = k.lic;
        one.call(&transfer::trans_do1pr_do1sv, "do1pr ");
        for (int r : {1, 4}) {
            for (int f : k.fields_01) EXPECT_EQ(one.cell(sv, 1, r, f), 1) << "s01 r" << r << " c" << f;
            for (int f : k.fields_19) EXPECT_EQ(one.cell(sv, 19, r, f), 1) << "s19 r" << r << " c" << f;
        }
        // Guards against cells beyond the listed ones. The second case has 5 + 2 columns on two
        // rows, so the form must sum to 14.
        EXPECT_EQ(one.total(sv), 2 * static_cast<long long>(k.fields_01.size() + k.fields_19.size()));
    }
}

// Row 0011 of section 02 is the rural part of row 0001. The whole goes to col_03, the rural part
// to col_05 and the difference to col_04, which is not clamped at zero: 10 - 12 gives -2.
TEST_F(Do1pr, RowsOfTheRuralPartPostTheRestOfRow1BesideThemNegativeOrNot) {
    c.row(2, 1, {{3, 10}, {5, 100}, {8, 5}, {9, 6}, {10, 7}});
    c.row(2, 11, {{3, 12}, {5, 30}, {8, 1}});
    c.row(3, 1, {{4, 20}});
    c.row(3, 2, {{4, 4}});
    c.call(&transfer::trans_do1pr_do1sv, "do1pr ");
    for (int r : {1, 4}) {
        EXPECT_EQ(c.cell(sv, 2, r, 3), 10);
        EXPECT_EQ(c.cell(sv, 2, r, 5), 12);
        EXPECT_EQ(c.cell(sv, 2, r, 4), -2);
        EXPECT_EQ(c.cell(sv, 3, r, 3), 100);
        EXPECT_EQ(c.cell(sv, 3, r, 5), 30);
        EXPECT_EQ(c.cell(sv, 3, r, 4), 70);
        // The 20 comes from section 03 row 0001, not from the section 02 rows behind the other
        // columns.
        EXPECT_EQ(c.cell(sv, 3, r, 17), 20);
    }
    EXPECT_EQ(c.cell(sv, 3, 10, 3), 5);
    EXPECT_EQ(c.cell(sv, 3, 10, 5), 1);
    EXPECT_EQ(c.cell(sv, 3, 10, 4), 4);
    EXPECT_EQ(c.cell(sv, 3, 12, 4), 7);  // row 0011's col_10 is 0: all of row 0001's figure
    // section 04 by pr_od ("02": row 0003): presence, its rural part (a town: 0) and the running sums
    for (int r : {1, 3}) {
        EXPECT_EQ(c.cell(sv, 4, r, 3), 1);
        EXPECT_EQ(c.cell(sv, 4, r, 4), 0);
        // Sums over two sections: 100 from s02 r0001 plus 20 from s03 r0001 make 120, and the
        // rural 30 from s02 r0011 plus 4 from s03 r0002 make 34. The do1pr counter checked below
        // takes the same 120.
        EXPECT_EQ(c.cell(sv, 4, r, 5), 120);
        EXPECT_EQ(c.cell(sv, 4, r, 6), 34);
    }
    EXPECT_EQ(c.counters().do1pr, test::whole(120));
}

TEST_F(Do1pr, Section06IsCompactedIntoTheKindSection) {
    // Each row carries its own number in col_03 and 100 plus that number in col_31, so a target
    // cell tells which source row reached it.
    for (int r = 1; r <= 22; ++r)
        if (r != 7) c.row(6, r, {{3, r}, {31, 100 + r}});
    c.call(&transfer::trans_do1pr_do1sv, "do1pr ");
    EXPECT_EQ(c.cell(sv, 7, 22, 3), 22);
    EXPECT_EQ(c.cell(sv, 7, 22, 31), 122);
    // Section 07 keeps the source row numbers, while section 10 takes a fixed list of rows and
    // numbers those present from 1. Without row 0007, row 0009 takes the third place, row 0016 the
    // seventh, and the eighth stays 0.
    const long long kind_rows[8] = {1, 2, 9, 10, 12, 15, 16, 0};  // row 0007 missing: the later ones move up
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(c.cell(sv, 10, n, 3), kind_rows[n - 1]) << "row " << n;
    EXPECT_EQ(c.cell(sv, 10, 7, 31), 116);

    c.next_unit();
    // Row 0007 is entered first yet must come second, so the place follows the list and not the
    // order of entry. The form still holds the first document's figures, hence 2 + 7; taking the
    // order of entry would give 2 + 1.
    c.row(6, 7, {{3, 7}}).row(6, 1, {{3, 1}});
    c.call(&transfer::trans_do1pr_do1sv, "do1pr ");
    EXPECT_EQ(c.cell(sv, 10, 2, 3), 2 + 7);  // with row 0001 present, row 0007 lands in row 0002 of this document
}

TEST_F(Do1pr, ReferenceSectionsReachSection19Row1ButNotItsInstitutionCounts) {
    // The figures differ within section 19's sources, so a swapped column shows. The 50 of row
    // 0001 is the one that must not arrive: col_03 stays at the institution's 1.
    c.row(10, 1, {{4, 50}}).row(10, 2, {{4, 2}}).row(10, 10, {{4, 3}}).row(10, 11, {{4, 4}});
    c.row(11, 1, {{4, 6}}).row(12, 1, {{3, 1}});
    c.row(8, 9, {{3, 5}}).row(9, 20, {{3, 7}, {4, 8}});
    c.row(4, 9, {{3, 9}}).row(5, 6, {{3, 1}, {4, 2}});
    c.call(&transfer::trans_do1pr_do1sv, "do1pr ");
    EXPECT_EQ(c.cell(sv, 19, 1, 3), 1);  // the institution, not s10 r0001
    EXPECT_EQ(c.cell(sv, 19, 1, 4), 0);
    EXPECT_EQ(c.cell(sv, 19, 1, 6), 2);
    EXPECT_EQ(c.cell(sv, 19, 1, 14), 3);
    EXPECT_EQ(c.cell(sv, 19, 1, 5), 4);
    EXPECT_EQ(c.cell(sv, 19, 1, 15), 6);
    EXPECT_EQ(c.cell(sv, 19, 4, 6), 0);  // the kind row takes only the count
    EXPECT_EQ(c.cell(sv, 20, 1, 3), 1);
    EXPECT_EQ(c.cell(sv, 20, 1, 6), 1);
    EXPECT_EQ(c.cell(sv, 17, 9, 3), 5);
    EXPECT_EQ(c.cell(sv, 17, 9, 6), 5);
    EXPECT_EQ(c.cell(sv, 18, 20, 12), 8);
    EXPECT_EQ(c.cell(sv, 18, 20, 15), 8);
    // In these checks the source row selects the column of kind row 0004: s04 r0009 goes to
    // col_11, s05 r0006 to col_08 and its second figure to col_14.
    EXPECT_EQ(c.cell(sv, 5, 4, 11), 9);
    EXPECT_EQ(c.cell(sv, 6, 4, 8), 1);
    EXPECT_EQ(c.cell(sv, 6, 4, 14), 2);
    EXPECT_TRUE(c.not_posted().empty());
}

// Without a kind number the totals row is still posted in full. The posts meant for the kind row
// are kept in not_posted() with row 0, so their sum can be compared with what is absent from the
// form.
TEST_F(Do1pr, AnInstitutionTypeWithoutAKindNumberIsReportedNotDropped) {
    c.unit.type_of_unit = "07";  // list_do lacks it
    c.row(1, 3, {{3, 4}});
    c.call(&transfer::trans_do1pr_do1sv, "do1pr ");
    EXPECT_EQ(c.cell(sv, 1, 1, 6), 4);
    EXPECT_EQ(c.cell(sv, 1, 1, 3), 1);
    // the count and the figure that would have gone to the kind row
    long long reported = 0;
    for (const auto& u : c.not_posted()) {
        EXPECT_EQ(u.row, 0);
        reported += u.value.hundredths() / 100;
    }
    EXPECT_EQ(reported, 1 + 1 + 1 + 4);  // s01 c03, s19 c03, s01 c04, and the figure
}

class Od1pr : public ::testing::Test {
protected:
    test::ProgramCall c{d13};
    void SetUp() override {
        c.unit.type_of_unit = "01";
        c.unit.pr_place = "02";
        c.unit.pr_type_dd = "02";
        c.unit.pr_dd = "03";
    }
    // Sums one column over the nine type rows, so a test can show that no row besides the expected
    // ones was posted.
    long long type_rows_total(int section, int field) {
        long long t = 0;
        for (int r = 1; r <= 9; ++r) t += c.cell(d13, section, r, field);
        return t;
    }
};

TEST_F(Od1pr, EachTypeLandsInItsOwnRowsColumnsAndSections) {
    struct Case {
        const char* type;
        const char* dd;
        std::vector<int> rows;
        // The columns run in step: for type "01", col_14 is 4, the second figure of section 15
        // goes five further to 9, section 06 uses 3 and section 17 row 2. Types "03" and "04" are
        // crossed: "03" takes row 8 and "04" row 7.
        int col_14, col_15b, col_06, kind_section, row_17;
    };
    const std::vector<Case> cases{
        {"01", "02", {1, 2, 4}, 4, 9, 3, 9, 2},
        {"02", "00", {1, 6}, 5, 10, 4, 10, 3},
        {"03", "00", {1, 8}, 7, 12, 6, 12, 5},
        {"04", "00", {1, 7}, 6, 11, 5, 11, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        test::ProgramCall one{d13};
        one.unit = c.unit;
        one.unit.type_of_unit = k.type;
        one.unit.pr_dd = k.dd;
        // The figures 5 to 11 are all different, so each expected value below identifies its
        // source cell.
        one.row(2, 1, {{3, 5}}).row(7, 3, {{3, 6}}).row(8, 2, {{3, 7}, {4, 8}}).row(2, 21, {{3, 9}});
        one.row(5, 14, {{3, 10}}).row(10, 1, {{3, 11}});
        one.call(&transfer::trans_od1pr_d13, "od1pr ");
        for (int r = 1; r <= 9; ++r) {
            bool in = std::find(k.rows.begin(), k.rows.end(), r) != k.rows.end();
            EXPECT_EQ(one.cell(d13, 1, r, 3), in ? 1 : 0) << "count, row " << r;
            EXPECT_EQ(one.cell(d13, 1, r, 5), in ? 1 : 0) << "rural count, row " << r;
            EXPECT_EQ(one.cell(d13, 3, r, 4), in ? 5 : 0) << "s03, row " << r;
        }
        EXPECT_EQ(one.cell(d13, 14, 3, k.col_14), 6);
        EXPECT_EQ(one.cell(d13, 15, 2, k.col_14), 7);
        EXPECT_EQ(one.cell(d13, 15, 2, k.col_15b), 8);
        EXPECT_EQ(one.cell(d13, 6, 1, k.col_06), 1);
        EXPECT_EQ(one.cell(d13, 6, 2, k.col_06), 9);
        EXPECT_EQ(one.cell(d13, k.kind_section, 1, 3), 10);  // s05 r0014 is the first listed row present
        EXPECT_EQ(one.cell(d13, 8, 14, 3), 10);
        EXPECT_EQ(one.cell(d13, 17, k.row_17, 4), 11);
        EXPECT_EQ(one.cell(d13, 17, 1, 4), 11);
        EXPECT_TRUE(one.not_posted().empty());
    }
}

// Row 0001 and type row 0002 still count the institution; only the home sub-row is lost. The sum
// of 2 over nine rows shows that row 0002 is not counted twice in its place.
TEST_F(Od1pr, AHomeCodeOutsideTheListCountsRow2OnceAndIsReported) {
    c.unit.pr_dd = "07";
    c.call(&transfer::trans_od1pr_d13, "od1pr ");
    EXPECT_EQ(c.cell(d13, 1, 1, 3), 1);
    EXPECT_EQ(c.cell(d13, 1, 2, 3), 1);
    EXPECT_EQ(type_rows_total(1, 3), 2);
    EXPECT_EQ(c.not_posted().size(), 2u);  // its home row, in col_03 and the rural column
}

TEST_F(Od1pr, SizeBandsOfABlockRowAndItsHomeSubRow) {
    struct Case {
        long long v;
        int band;
    };
    // The values sit at band edges: 2 is the last in col_03, 3 the first in col_04, 8 still in
    // col_06 and 9 already in col_07, which also holds 20.
    for (Case k : {Case{1, 3}, Case{2, 3}, Case{3, 4}, Case{8, 6}, Case{9, 7}, Case{20, 7}}) {
        SCOPED_TRACE(k.v);
        test::ProgramCall one{d13};
        one.unit = c.unit;  // pr_type_dd "02", pr_dd "03": rows 0005 and 0008
        one.row(2, 1, {{3, k.v}}).row(2, 10, {{3, 4}});
        one.call(&transfer::trans_od1pr_d13, "od1pr ");
        for (int r : {5, 8}) {
            EXPECT_EQ(one.cell(d13, 2, r, k.band), 1);
            EXPECT_EQ(one.cell(d13, 2, r, 8), 1);
            EXPECT_EQ(one.cell(d13, 2, r, 9), 4);
        }
    }
    // With type "02" and a zero in row 0001, section 02 stays empty, including col_09, which took
    // the 4 of row 0010 above. The vosp counter still receives that 4.
    c.row(2, 1, {{3, 0}});
    c.unit.type_of_unit = "02";
    c.row(2, 10, {{3, 4}});
    c.call(&transfer::trans_od1pr_d13, "od1pr ");
    long long s02 = 0;
    for (int r = 1; r <= 12; ++r)
        for (int f = 3; f <= 9; ++f) s02 += c.cell(d13, 2, r, f);
    EXPECT_EQ(s02, 0);
    EXPECT_EQ(c.counters().vosp, test::whole(4));
}

TEST_F(Od1pr, RowsOfSections01And02GoWhereTheirTableSays) {
    c.unit.type_of_unit = "02";
    c.row(1, 1, {{3, 5}}).row(1, 5, {{3, 6}}).row(1, 6, {{3, 7}});
    c.row(2, 2, {{3, 1}}).row(2, 17, {{3, 2}}).row(2, 10, {{3, 3}});
    c.row(4, 2, {{3, 4}}).row(3, 16, {{3, 8}}).row(9, 2, {{3, 9}});
    c.row(5, 3, {{5, 11}});
    c.call(&transfer::trans_od1pr_d13, "od1pr ");
    for (int r : {1, 6}) {
        EXPECT_EQ(c.cell(d13, 1, r, 16), 1);
        EXPECT_EQ(c.cell(d13, 1, r, 18), 5);  // rural: two places after the presence
        EXPECT_EQ(c.cell(d13, 1, r, 28), 1);  // rows 0005 and 0006: presence only
        EXPECT_EQ(c.cell(d13, 1, r, 29), 1);
        EXPECT_EQ(c.cell(d13, 3, r, 3), 1);
        EXPECT_EQ(c.cell(d13, 3, r, 10), 2);
        EXPECT_EQ(c.cell(d13, 5, r, 9), 2);
        EXPECT_EQ(c.cell(d13, 3, r, 7), 3);
        EXPECT_EQ(c.cell(d13, 3, r, 9), 3);
        EXPECT_EQ(c.cell(d13, 7, r, 7), 4);
        EXPECT_EQ(c.cell(d13, 7, r, 6), 4);
        EXPECT_EQ(c.cell(d13, 5, r, 16), 8);
        EXPECT_EQ(c.cell(d13, 16, r, 4), 9);
    }
    // col_17 lies between the presence in col_16 and the rural figure in col_18; a rural
    // institution must leave it empty in all nine rows.
    EXPECT_EQ(type_rows_total(1, 17) + type_rows_total(1, 26), 0);
    EXPECT_EQ(c.cell(d13, 8, 3, 5), 11);  // an unlisted row reaches section 08 alone
    long long kind = 0;
    for (int r = 1; r <= 8; ++r) kind += c.cell(d13, 10, r, 5);
    EXPECT_EQ(kind, 0);
}

}  // namespace
}  // namespace tesk
