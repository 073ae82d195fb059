// The premises section of the four primary forms: target rows, flags and pupil rows, and the columns of each target form.
#include "transfer/routines.h"
#include "transfer_support.h"

namespace tesk {
namespace {

constexpr const char* d4 = "d4    ";
constexpr const char* d4i = "d4i   ";

TEST(Premises, EveryTargetRowIsWrittenByOneRuleAndZerosCountTheInvertedFlag) {
    test::ProgramCall c{d4, d4i};
    c.unit.type_of_unit = "01";
    c.unit.pr_school = "01";
    c.unit.pr_place = "01";
    c.unit.pr_branch = "01";
    c.rows(13, 66);
    c.call(&transfer::trans_osh1_svod_13, "osh1  ");
    EXPECT_EQ(c.cell(d4, 1, 1, 3), 1);
    EXPECT_EQ(c.cell(d4, 1, 6, 3), 1);  // source row 5 not above 0
    EXPECT_EQ(c.total(d4), 2 * 2);     // c03 and the kind column c05, rows 1 and 6
    EXPECT_EQ(c.total(d4i), 0);

    // every source row r holding r: each target row takes exactly one figure
    test::ProgramCall all{d4};
    all.unit = c.unit;
    for (int r = 1; r <= 66; ++r) all.row(13, r, {{3, r}});
    all.counters().pupil = test::whole(450);
    all.call(&transfer::trans_osh1_svod_13, "osh1  ");
    const std::vector<int> flags{6, 9, 15, 17, 25, 39, 41, 44, 46, 52, 76}, pupils{30, 33, 35};
    int figures = 0;
    for (int t = 2; t <= 81; ++t) {
        long long v = all.cell(d4, 1, t, 3);
        if (std::find(flags.begin(), flags.end(), t) != flags.end()) {
            EXPECT_EQ(v, t == 6 ? 0 : 1) << "flag row " << t;
        } else if (std::find(pupils.begin(), pupils.end(), t) != pupils.end()) {
            EXPECT_EQ(v, 450) << "pupil row " << t;
        } else {
            EXPECT_GE(v, 1) << "row " << t;
            ++figures;
        }
    }
    EXPECT_EQ(figures, 66);
    EXPECT_EQ(all.cell(d4, 1, 29, 3), 23);
    EXPECT_EQ(all.cell(d4, 1, 81, 3), 66);
    EXPECT_EQ(all.cell(d4, 1, 77, 3), 62);
    EXPECT_TRUE(all.not_posted().empty());
}

TEST(Premises, APupilRowFollowsItsFigureAndANegativeFigureRaisesNoFlag) {
    test::ProgramCall c{d4};
    c.unit.type_of_unit = "04";  // not a general school: its pupils are the other counter
    c.unit.pr_school = "01";
    c.unit.pr_place = "02";
    c.counters().pupil = test::whole(450);
    c.counters().pupil_d9 = test::whole(70);
    c.row(13, 23, {{3, 3}}).row(13, 25, {{3, 0}}).row(13, 7, {{3, -2}}).row(13, 5, {{3, -1}});
    c.call(&transfer::trans_osh1_svod_13, "osh1  ");
    EXPECT_EQ(c.cell(d4, 2, 29, 3), 3);
    EXPECT_EQ(c.cell(d4, 2, 30, 3), 70);
    EXPECT_EQ(c.cell(d4, 2, 33, 3), 0);
    EXPECT_EQ(c.cell(d4, 2, 9, 3), 0);
    EXPECT_EQ(c.cell(d4, 2, 6, 3), 1);
    EXPECT_EQ(c.cell(d4, 2, 29, 12), 3);  // the kind column of type 04
}

TEST(Premises, ABranchAddsItsCountAndFiguresToTheBranchFormAndTheBranchSections) {
    test::ProgramCall c{d4, d4i};
    c.unit.type_of_unit = "02";
    c.unit.pr_school = "02";
    c.unit.pr_place = "02";
    c.unit.pr_branch = "02";
    c.unit.pr_orphan = "02";
    c.unit.pr_host = "02";  // orphans win over the host test: column 11
    c.row(13, 5, {{3, 4}}).row(13, 1, {{3, 7}});
    c.call(&transfer::trans_osh1_svod_13, "osh1  ");
    for (const char* form : {d4, d4i}) {
        EXPECT_EQ(c.cell(form, 2, 1, 3), 1);
        EXPECT_EQ(c.cell(form, 2, 1, 11), 1);
        EXPECT_EQ(c.cell(form, 4, 1, 3), 1);   // row 0001 has a branch row
        EXPECT_EQ(c.cell(form, 2, 7, 11), 4);
        EXPECT_EQ(c.cell(form, 2, 2, 3), 7);   // row 0002 has no branch row
        EXPECT_EQ(c.cell(form, 4, 2, 3), 0);
        EXPECT_EQ(c.cell(form, 2, 6, 3), 0);   // the flag of row 5 (4 is above 0)
    }
    EXPECT_EQ(c.cell(d4, 4, 2, 11), 0);
    EXPECT_EQ(c.cell(d4, 2, 6, 11), 0);
    EXPECT_EQ(c.total(d4), c.total(d4i));
}

TEST(Premises, TheOtherFormsTakeTheirOwnSectionColumnAndPupils) {
    {
        test::ProgramCall c{"1dosv "};
        c.dirs().do_kind["03"] = 5;
        c.unit.type_of_unit = "03";
        c.counters().do1pr = test::whole(80);
        c.row(7, 26, {{3, 2}});
        c.call(&transfer::trans_osh1_svod_13, "do1pr ");
        EXPECT_EQ(c.cell("1dosv ", 16, 1, 3), 1);
        EXPECT_EQ(c.cell("1dosv ", 16, 1, 8), 1);
        EXPECT_EQ(c.cell("1dosv ", 16, 34, 8), 2);
        EXPECT_EQ(c.cell("1dosv ", 16, 35, 3), 80);
    }
    {
        test::ProgramCall c{"d13   "};
        c.unit.type_of_unit = "03";
        c.unit.pr_owner = "02";  // Д-13 always at place "1"
        c.counters().vosp = test::whole(25);
        c.row(6, 25, {{3, 1}});
        c.call(&transfer::trans_osh1_svod_13, "od1pr ");
        EXPECT_EQ(c.cell("d13   ", 13, 1, 6), 1);
        EXPECT_EQ(c.cell("d13   ", 13, 33, 6), 25);
        EXPECT_EQ(c.cell("d13   ", 13, 1, 3), 0);
    }
    {
        test::ProgramCall c{"sv_1  "};
        c.counters().pupil_osh5 = test::whole(212);
        c.row(7, 23, {{3, 1}});
        c.call(&transfer::trans_osh1_svod_13, "osh5  ");
        EXPECT_EQ(c.cell("sv_1  ", 8, 1, 3), 1);
        EXPECT_EQ(c.cell("sv_1  ", 8, 30, 3), 212);
    }
    {
        test::ProgramCall c{d4};
        c.unit.type_of_unit = "07";  // no kind column: reported
        c.call(&transfer::trans_osh1_svod_13, "osh1  ");
        EXPECT_EQ(c.cell(d4, 2, 1, 3), 1);
        ASSERT_EQ(c.not_posted().size(), 1u);
        EXPECT_EQ(c.not_posted()[0].field, 0);
    }
}

}  // namespace
}  // namespace tesk
