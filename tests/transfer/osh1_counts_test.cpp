// ОШ-1 section 01 and the institution counts: 76-РИК kind rows, Д-9 counts, the language rows of Д-7.
#include <map>

#include "transfer/routines.h"
#include "transfer_support.h"

namespace tesk {
namespace {

using transfer::Unit;

// The rows of a 76-РИК section that hold a figure in the field, with their figures.
std::map<int, long long> rows_with(const test::ProgramCall& c, const char* form, int section, int field) {
    std::map<int, long long> m;
    // Rows at 0 are left out of the map, so comparing it with an expected map also checks that the
    // other rows up to 17 are empty. It says nothing about row 18 and beyond.
    for (int r = 1; r <= 17; ++r)
        if (long long v = c.cell(form, section, r, field)) m[r] = v;
    return m;
}

// The field what labels a case in a failure message, kind is the word handed to pass_osh1_2009,
// and rows lists each row that must hold the figure. The codes between them are copied into the
// unit before the call.
struct KindCase {
    const char* what;
    const char* type_of_unit;
    const char* pr_host;
    const char* pr_school;
    const char* pr_elem;
    const char* pr_high;
    const char* pr_orphan;
    const char* kind;
    std::vector<int> rows;
};

TEST(PassOsh1_2009, EachKindIsPostedOnceInEachOfItsRows) {
    // Row 1 is in each list and the codes add the rest. With pr_school "03", pr_elem "02" adds row
    // 2 and the other values add 3 and 4. With pr_school "01", pr_high decides: "02" adds 3, 6 and
    // 7, "06" only 11. Type "03" goes to row 14 when counted and to row 15 for pupils, so the kind
    // word can change the row as well as the section.
    const std::vector<KindCase> cases{
        {"small school, elementary", "01", "03", "03", "02", "00", "01", "Unit", {1, 2}},
        {"small school", "01", "03", "03", "01", "00", "01", "Unit", {1, 3, 4}},
        {"small school, other elem", "02", "03", "03", "05", "00", "01", "Unit", {1, 3, 4}},
        {"school of high 02", "01", "03", "01", "01", "02", "01", "Unit", {1, 3, 6, 7}},
        {"school of high 06", "01", "03", "01", "01", "06", "01", "Unit", {1, 11}},
        {"school of an unlisted high", "01", "03", "01", "01", "09", "01", "Unit", {1, 3}},
        {"unlisted school", "01", "03", "05", "01", "00", "01", "Pupil", {1, 3}},
        {"host", "02", "02", "02", "01", "00", "01", "Unit", {1, 13}},
        {"neither day nor host", "01", "00", "02", "01", "00", "01", "Unit", {1, 17}},
        {"orphans, neither", "01", "00", "02", "01", "00", "02", "Unit", {1, 17}},
        {"type 03 counted", "03", "00", "00", "01", "00", "01", "Unit", {1, 14}},
        {"type 03 pupils", "03", "00", "00", "01", "00", "01", "Pupil", {1, 15}},
        {"type 05 pupils", "05", "00", "00", "01", "00", "01", "OVZ", {1, 17}},
        {"other type", "07", "00", "00", "01", "00", "01", "Invalid", {1, 17}},
        {"elementary school: no kind row", "01", "00", "02", "02", "00", "01", "Unit", {1}},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A new ProgramCall for each case, because postings add up and figures of an earlier case
        // would spoil the comparison.
        test::ProgramCall c{"76rik "};
        Unit& u = c.unit;
        u.type_of_unit = k.type_of_unit;
        u.pr_host = k.pr_host;
        u.pr_san = "00";
        u.pr_school = k.pr_school;
        u.pr_elem = k.pr_elem;
        u.pr_high = k.pr_high;
        u.pr_orphan = k.pr_orphan;
        u.pr_branch = "01";
        u.pr_place = "01";
        // A count posts 1 and the other kinds 7, so the two cannot be confused.
        const long long v = std::string(k.kind) == "Unit" ? 1 : 7;
        c.with_call("osh1  ", [&](const transfer::Call& call) { transfer::pass_osh1_2009(call, "76rik ", k.kind, test::whole(v)); });
        // The kind word selects the section: "Unit" 1, "Pupil" 2, "OVZ" 15, and the remaining word
        // of the cases, "Invalid", 16.
        int section = std::string(k.kind) == "Unit" ? 1 : std::string(k.kind) == "Pupil" ? 2
                      : std::string(k.kind) == "OVZ"  ? 15 : 16;
        // Each row expects v exactly once; a row posted twice would hold 2 or 14 and fail.
        std::map<int, long long> expected;
        for (int r : k.rows) expected[r] = v;
        EXPECT_EQ(rows_with(c, "76rik ", section, 5), expected);
        EXPECT_EQ(rows_with(c, "76rik ", section, 3), expected);  // town
        EXPECT_TRUE(rows_with(c, "76rik ", section, 4).empty());
    }
}

TEST(PassOsh1_2009, ABranchCountsItselfInTheBranchColumnsAndItsPupilsInBoth) {
    test::ProgramCall c{"76rik "};
    c.unit.type_of_unit = "03";
    c.unit.pr_branch = "00";  // every code but "01" is a branch here
    c.unit.pr_place = "02";
    c.with_call("osh1  ", [&](const transfer::Call& call) {
        transfer::pass_osh1_2009(call, "76rik ", "Unit", test::whole(1));
        transfer::pass_osh1_2009(call, "76rik ", "Pupil", test::whole(40));
    });
    // The count of a branch stays in fields 7 and 8, while its 40 pupils also enter 5 and 4.
    for (int field : {8, 7}) EXPECT_EQ(c.cell("76rik ", 1, 14, field), 1);
    for (int field : {5, 4, 6}) EXPECT_EQ(c.cell("76rik ", 1, 14, field), 0);
    for (int field : {5, 4, 8, 7}) EXPECT_EQ(c.cell("76rik ", 2, 15, field), 40);
    // Each call fills row 1 besides the row checked above: 2 rows × 2 fields × 1 = 4 and 2 rows ×
    // 4 fields × 40 = 320, together 324.
    EXPECT_EQ(c.total("76rik "), 2 * 2 + 2 * 4 * 40);
}

// ОШ-1 section 01 of a general school into Д-7, with its languages.
class LanguagesIntoD7 : public ::testing::Test {
protected:
    test::ProgramCall c{"76rik ", "76rii ", "d9    ", "d7    ", "d7s   "};
    void SetUp() override {
        // Language code to Д-7 row. "01" is the language with two rows, 54 and 55, and only the
        // first is entered. A code not entered here, such as "99", has no row.
        c.dirs().d7_row["01"] = 54;
        c.dirs().d7_row["08"] = 12;
        c.dirs().d7_row["47"] = 30;
        Unit& u = c.unit;
        u.type_of_unit = "01";
        u.pr_school = "02";
        u.pr_place = "01";
        u.pr_branch = "01";
        u.pr_lang = "01";
        u.pr_lang_2 = "08";
        // Languages 2 and 3 share a code, and so do 4 to 8, so their figures would meet in one Д-7
        // row. The tests fill few source rows to keep each sum traceable.
        u.pr_lang_3 = "08";
        for (std::string* l : {&u.pr_lang_4, &u.pr_lang_5, &u.pr_lang_6, &u.pr_lang_7, &u.pr_lang_8}) *l = "47";
    }
    // Fills the two source rows of a language, first and first + 1, with powers of two in fields 3
    // to 10. A sum then names its parts: 14 can only be 2 + 4 + 8, fields 4 to 6. The second row
    // is multiplied by scale; at 1000 the rows stay apart in the decimal digits, since a whole
    // first row adds up to 255.
    void pair(int first, long long scale) {
        long long f = 1;
        for (int field = 3; field <= 10; ++field, f *= 2) {
            c.set(1, first, field, f);
            c.set(1, first + 1, field, f * scale);
        }
    }
};

TEST_F(LanguagesIntoD7, TheTwoRowLanguageSplitsItsPairAndTheMixRowTakesEverything) {
    pair(1, 1000);  // row 1: 1, 2, 4 … 128; row 2: the same × 1000
    c.call(&transfer::trans_osh1_svod_01, "osh1  ");
    auto d7 = [&](int r, int f) { return c.cell("d7    ", 1, r, f); };
    EXPECT_EQ(d7(54, 3), 1);
    EXPECT_EQ(d7(54, 4), 2 + 4 + 8);
    EXPECT_EQ(d7(54, 5), 32);
    EXPECT_EQ(d7(54, 7), 128);
    EXPECT_EQ(d7(55, 4), 1 + 16 + 14000);  // first row's col_03 and col_07, second row's col_04 … col_06
    EXPECT_EQ(d7(55, 6), 64000);
    EXPECT_EQ(d7(55, 3), 0);
    // Rows 1 and 2 repeat the sums of rows 54 and 55, here 14 and 14017.
    EXPECT_EQ(d7(1, 4), 14);
    EXPECT_EQ(d7(2, 4), 14017);
    EXPECT_EQ(d7(2, 7), 128000);
    // one of the first three languages is the two-row one: mix row 0096
    EXPECT_EQ(d7(96, 3), 1);
    // 31 is 1 + 2 + 4 + 8 + 16, fields 3 to 7 together; the mix row takes both source rows without
    // the split made between rows 54 and 55.
    EXPECT_EQ(d7(96, 4), 31 + 31000);
    EXPECT_EQ(d7(96, 5), 32 + 32000);
    EXPECT_EQ(d7(95, 4) + d7(94, 4), 0);
    EXPECT_EQ(c.total("d7s   "), 0);
    EXPECT_EQ(c.cell("76rik ", 1, 1, 5), 1);
    EXPECT_EQ(c.total("76rii ") + c.total("d9    "), 0);
}

TEST_F(LanguagesIntoD7, AnotherLanguageTakesBothRowsAndTheLaterLanguagesTheirOwnColumns) {
    c.unit.pr_place = "02";
    pair(3, 10);  // the second language, row 0012 of Д-7
    // From the fourth language on, a language has one source row, and its figures move to the
    // later columns: field 3 goes to 9, field 10 to 12, and the count to 8.
    c.set(1, 7, 3, 5);
    c.set(1, 7, 10, 6);   // fourth language "47": row 0030, col_08 … col_12
    c.set(1, 8, 3, 100);  // fifth language, a code list_lang lacks: not posted, reported
    c.unit.pr_lang_5 = "99";
    c.set(1, 12, 4, 9);
    c.set(1, 12, 10, 2);
    c.call(&transfer::trans_osh1_svod_01, "osh1  ");
    auto d7 = [&](int r, int f) { return c.cell("d7s   ", 1, r, f); };
    EXPECT_EQ(d7(12, 3), 1);
    EXPECT_EQ(d7(12, 4), 31 + 310);
    EXPECT_EQ(d7(12, 7), 128 + 1280);
    EXPECT_EQ(d7(30, 9), 5);
    EXPECT_EQ(d7(30, 12), 6);
    EXPECT_EQ(d7(30, 8), 1);
    // The unlisted language is missing only from a row of its own; the total row still takes its
    // 100, which makes 105.
    EXPECT_EQ(d7(1, 9), 5 + 100);
    EXPECT_EQ(d7(97, 12), 2);
    EXPECT_EQ(d7(97, 3), 1);
    EXPECT_EQ(d7(97, 4), 0);
    EXPECT_EQ(c.total("d7    "), 0);
    ASSERT_EQ(c.not_posted().size(), 1u);
    EXPECT_EQ(c.not_posted()[0].row, 0);
    EXPECT_EQ(c.not_posted()[0].value, test::whole(100));
}

TEST_F(LanguagesIntoD7, ALaterLanguageWithTheTwoRowLanguagePostsNothing) {
    c.unit.pr_lang_4 = "01";
    c.set(1, 7, 3, 5);
    c.call(&transfer::trans_osh1_svod_01, "osh1  ");
    // Nothing reaches the total row either, unlike the unlisted code, whose figure is still summed
    // there.
    EXPECT_EQ(c.total("d7    "), 0);
}

TEST_F(LanguagesIntoD7, OnlyAGeneralSchoolReachesD7AndEachIsCountedWhereItsKindSays) {
    c.unit.type_of_unit = "04";  // not a general school, a Д-9 institution
    pair(1, 1);
    c.call(&transfer::trans_osh1_svod_01, "osh1  ");
    EXPECT_EQ(c.total("d7    ") + c.total("d7s   "), 0);
    EXPECT_EQ(c.cell("76rik ", 1, 1, 5), 1);
    EXPECT_EQ(c.cell("76rik ", 1, 15, 5), 1);
    EXPECT_EQ(c.total("76rii "), 0);
    EXPECT_EQ(c.cell("d9    ", 1, 1, 3), 1);

    c.unit.type_of_unit = "02";  // a general boarding school: both 76-РИК forms
    // The next institution starts while the posted cells stay, so row 1 of 76-РИК reads 2, one
    // from each institution, and 76rii holds only the second.
    c.next_unit();
    c.call(&transfer::trans_osh1_svod_01, "osh1  ");
    EXPECT_EQ(c.cell("76rii ", 1, 1, 5), 1);
    EXPECT_EQ(c.cell("76rik ", 1, 1, 5), 2);
}

}  // namespace
}  // namespace tesk
