// ОШ-5 into СВ-1, ОШ-9 into Д-11, 83-рик первичная into 83-РИК, ОШ-2 into ОШ-2 (сводная) and the earlier ОШ-1 postings.
#include "transfer/earlier.h"
#include "transfer_support.h"

namespace tesk {
namespace {

constexpr const char* sv1 = "sv_1  ";

TEST(Osh5, KindRowsLanguagesAndSessionsOfSection01) {
    test::ProgramCall c{sv1};
    c.unit.type_of_unit = "01";
    c.unit.pr_place = "02";
    c.unit.pr_educ = "02";
    c.unit.pr_sv = "03";
    c.unit.pr_lang = "47";
    c.unit.pr_lang_2 = "08";
    c.unit.pr_session = "02";
    // The two rows of section 01 add up to 150, which is what the total, session and kind rows
    // expect; only the language rows keep 120 and 30 apart.
    c.row(1, 1, {{3, 120}}).row(1, 2, {{3, 30}}).row(2, 2, {{3, 5}});
    c.call(&transfer::trans_osh5_sv_1, "osh5  ");
    EXPECT_EQ(c.cell(sv1, 5, 1, 3), 150);
    EXPECT_EQ(c.cell(sv1, 5, 2, 3), 120);
    EXPECT_EQ(c.cell(sv1, 5, 3, 3), 30);
    EXPECT_EQ(c.cell(sv1, 2, 2, 3), 150);
    for (int r : {1, 3, 8, 14, 15}) {
        EXPECT_EQ(c.cell(sv1, 1, r, 3), 1) << r;
        EXPECT_EQ(c.cell(sv1, 1, r, 4), 150) << r;
    }
    // Row 18 takes the figures but does not count the institution.
    EXPECT_EQ(c.cell(sv1, 1, 18, 3), 0);
    EXPECT_EQ(c.cell(sv1, 1, 18, 4), 150);
    EXPECT_EQ(c.cell(sv1, 1, 3, 6), 0);  // s02 r02 leaves the pr_educ row out
    for (int r : {1, 8, 14, 15, 18}) EXPECT_EQ(c.cell(sv1, 1, r, 6), 5);

    test::ProgramCall o{sv1};
    o.unit.type_of_unit = "01";
    o.unit.pr_place = "01";
    o.unit.pr_educ = "07";  // names no row: reported, not posted into row 01 a second time
    o.unit.pr_sv = "01";
    o.unit.pr_session = "04";
    o.row(1, 1, {{3, 9}});
    o.call(&transfer::trans_osh5_sv_1, "osh5  ");
    EXPECT_EQ(o.cell(sv1, 1, 1, 4), 9);
    EXPECT_EQ(o.cell(sv1, 1, 1, 3), 1);
    // Session "04" leads to row 3 of section 02, where "02" above led to row 2. With no language
    // set on the unit, the 9 goes to row 9 of section 05.
    EXPECT_EQ(o.cell(sv1, 2, 3, 3), 9);
    EXPECT_EQ(o.cell(sv1, 5, 9, 3), 9);
    EXPECT_EQ(o.not_posted().size(), 2u);  // the count and the figure of the pr_educ row
}

TEST(Osh5, SectionsMovedOrTurnedAndTheCounter) {
    test::ProgramCall c{sv1};
    c.unit.type_of_unit = "03";
    c.unit.pr_place = "02";
    // From row 7 on, section 03 moves down by one: 7 to 8, 9 to 10, 16 to 17. Row 5 keeps its
    // place, and its 7 is posted in target row 7 as well.
    c.row(3, 5, {{4, 7}}).row(3, 7, {{8, 212}}).row(3, 16, {{3, 4}}).row(3, 9, {{3, 2}});
    // Section 06 is turned when it becomes section 07: row 9 becomes field 11 and field 4 becomes
    // row 2, that is field = row + 2 and row = field − 2. Sections 05 and 13 only move to the next
    // section number and keep row and field.
    c.row(6, 9, {{4, 3}}).row(5, 2, {{7, 6}}).row(13, 1, {{4, 8}}).row(4, 5, {{3, 1}, {4, 5}});
    c.call(&transfer::trans_osh5_sv_1, "osh5  ");
    EXPECT_EQ(c.cell(sv1, 3, 5, 4), 7);
    EXPECT_EQ(c.cell(sv1, 3, 7, 4), 7);
    EXPECT_EQ(c.cell(sv1, 3, 8, 8), 212);
    // The 212 is kept in the run's counters besides being posted.
    EXPECT_EQ(c.counters().pupil_osh5, test::whole(212));
    EXPECT_EQ(c.cell(sv1, 3, 10, 3), 2);
    EXPECT_EQ(c.cell(sv1, 3, 17, 3), 4);
    EXPECT_EQ(c.cell(sv1, 3, 18, 3), 4);  // pr_place "02"
    EXPECT_EQ(c.cell(sv1, 7, 2, 11), 3);
    EXPECT_EQ(c.cell(sv1, 6, 2, 7), 6);
    EXPECT_EQ(c.cell(sv1, 14, 1, 4), 8);
    EXPECT_EQ(c.cell(sv1, 4, 5, 3), 1);
    // Only the 1 of field 3 is carried over; the 5 in field 4 is not.
    EXPECT_EQ(c.cell(sv1, 4, 5, 4), 0);
    EXPECT_EQ(c.cell(sv1, 1, 16, 3), 1);
    EXPECT_EQ(c.cell(sv1, 1, 17, 3), 1);
}

TEST(Osh5, Section08MovesTheInstitutionToRow04WhenTwoRowsReport) {
    struct Case {
        std::vector<std::pair<long long, long long>> rows;
        std::vector<std::tuple<int, int, long long>> cells;  // s09 row, field, value
    };
    // One reporting row posts in its own row: a count of 1 and its two figures. With two, as in
    // (2, 30) and (1, 12), the institution moves to row 4 with one count and the sums 3 and 42,
    // and its own rows stay at 0. In the last case one nonzero figure is enough for a row to
    // report.
    const std::vector<Case> cases{
        {{{5, 40}, {0, 0}, {0, 0}}, {{1, 3, 1}, {1, 4, 5}, {1, 5, 40}}},
        {{{2, 30}, {0, 0}, {1, 12}}, {{1, 3, 0}, {1, 4, 0}, {1, 5, 0}, {4, 3, 1}, {4, 4, 3}, {4, 5, 42}}},
        {{{0, 0}, {3, 0}, {0, 0}}, {{2, 3, 1}, {2, 4, 3}}},
    };
    for (const Case& k : cases) {
        test::ProgramCall c{sv1};
        c.unit.type_of_unit = "05";  // a kind without rows of s01: its count is reported
        // Each case has to list three pairs, since r − 1 indexes k.rows without a check.
        for (int r = 1; r <= 3; ++r) c.row(8, r, {{3, k.rows[r - 1].first}, {4, k.rows[r - 1].second}});
        c.call(&transfer::trans_osh5_sv_1, "osh5  ");
        long long sum = 0;
        for (auto [r, f, v] : k.cells) {
            EXPECT_EQ(c.cell(sv1, 9, r, f), v) << "r" << r << " c" << f;
            sum += v;
        }
        // Summing all of rows 1 to 4 and fields 3 to 5 catches a posting in a cell the case does
        // not list.
        long long s09 = 0;
        for (int r = 1; r <= 4; ++r)
            for (int f = 3; f <= 5; ++f) s09 += c.cell(sv1, 9, r, f);
        EXPECT_EQ(s09, sum);
        EXPECT_EQ(c.not_posted().size(), 1u);
    }
}

TEST(Osh9, TownOrRuralHalfAndTheReportingCounts) {
    test::ProgramCall c{"d11   "};
    c.unit.pr_place = "02";
    c.row(1, 5, {{5, 3}}).row(1, 20, {{5, 2}, {3, 9}}).row(2, 146, {{3, 9}}).row(3, 2, {{9, 4}});
    c.call(&transfer::trans_osh9_d11, "osh9  ");
    // A rural unit is posted seven fields to the right, field 5 in 12 and field 3 in 10, and
    // section 01 moves down one row to leave row 1 for the counts. Each count is 1 although two
    // rows report in field 5.
    EXPECT_EQ(c.cell("d11   ", 1, 6, 12), 3);
    EXPECT_EQ(c.cell("d11   ", 1, 21, 12), 2);
    EXPECT_EQ(c.cell("d11   ", 1, 21, 10), 9);
    EXPECT_EQ(c.cell("d11   ", 1, 1, 12), 1);
    EXPECT_EQ(c.cell("d11   ", 1, 1, 10), 1);
    // Section 02 is not shifted: the 9 stays in field 3 and is repeated in field 5.
    EXPECT_EQ(c.cell("d11   ", 2, 146, 3), 9);
    EXPECT_EQ(c.cell("d11   ", 2, 146, 5), 9);
    EXPECT_EQ(c.cell("d11   ", 5, 2, 16), 4);

    // a second, town institution reporting in column 2 and in column 1 only
    c.unit.pr_place = "01";
    c.next_unit();
    // The −1 in field 4 counts as reported, so row 1 gets 1 in fields 4 and 3.
    c.row(1, 1, {{3, 8}, {4, -1}});
    c.call(&transfer::trans_osh9_d11, "osh9  ");
    EXPECT_EQ(c.cell("d11   ", 1, 1, 4), 1);
    EXPECT_EQ(c.cell("d11   ", 1, 1, 3), 1);
    EXPECT_EQ(c.cell("d11   ", 1, 2, 3), 8);
    c.next_unit();
    c.row(1, 1, {{3, 8}});
    c.call(&transfer::trans_osh9_d11, "osh9  ");
    // This institution reports in field 3 alone and is not counted, so the 1 is still the previous
    // one's.
    EXPECT_EQ(c.cell("d11   ", 1, 1, 3), 1);
}

TEST(Rik83p, TownAndKindSectionsAndTheShortSections) {
    struct Case {
        const char* what;
        const char* type;
        const char* orphan;
        const char* place;
        int section, kind;
    };
    // The rural sections lie 11 after the town ones: 1 and 3 become 12 and 14. With pr_orphan "02"
    // the kind section is 9, although type_of_unit is still "01".
    for (Case k : {Case{"town school", "01", "01", "01", 1, 3}, Case{"rural school", "01", "01", "02", 12, 14},
                   Case{"orphans first", "01", "02", "01", 1, 9}}) {
        SCOPED_TRACE(k.what);
        test::ProgramCall c{"83rik "};
        c.unit.type_of_unit = k.type;
        c.unit.pr_orphan = k.orphan;
        c.unit.pr_place = k.place;
        c.row(1, 7, {{5, 12}}).row(1, 47, {{3, 6}}).row(1, 45, {{3, 6}}).row(1, 29, {{3, 2}, {13, 3}});
        c.call(&transfer::trans_83rikp_83rik, "83rikp");
        const bool in_town = k.place == std::string("01");
        // Section 23 has one row per kind for town and rural together, so a rural kind section is
        // brought back by 11: 14 gives row 3. Town and rural differ there by field, 3 and 4
        // against 7 and 8.
        const int row_of_kind = k.kind > 11 ? k.kind - 11 : k.kind;
        EXPECT_EQ(c.cell("83rik ", k.section, 7, 5), 12);
        EXPECT_EQ(c.cell("83rik ", k.kind, 1, 5), 12);  // r07 is the first listed row stored
        EXPECT_EQ(c.cell("83rik ", k.section, 45, 3), 6);
        EXPECT_EQ(c.cell("83rik ", 23, row_of_kind, in_town ? 3 : 7), 6);
        EXPECT_EQ(c.cell("83rik ", 23, 1, in_town ? 3 : 7), 6);
        EXPECT_EQ(c.cell("83rik ", 23, row_of_kind, in_town ? 4 : 8), 2);
        EXPECT_EQ(c.cell("83rik ", 24, 1, in_town ? 4 : 8), 3);
        EXPECT_EQ(c.cell("83rik ", k.section, 29, 3), 2);
    }
}

TEST(Osh2, TotalsAndTheRowsOfTheKind) {
    test::ProgramCall c{"osh2s "};
    c.unit.type_of_unit = "01";
    c.unit.pr_place = "01";
    c.unit.pr_owner = "01";
    // Rows 1 to 5 get 0, 2, 1, 2 and 5 in field 3; r − 1 turns the row number into the list index.
    for (int r = 1; r <= 5; ++r) c.row(1, r, {{3, std::vector<long long>{0, 2, 1, 2, 5}[r - 1]}});
    c.row(2, 6, {{3, 40}}).row(4, 5, {{3, 3}}).row(6, 2, {{5, 6}}).row(3, 24, {{3, 4}, {4, 3}});
    c.call(&transfer::trans_osh2_osh2sv, "osh2  ");
    const char* sv = "osh2s ";
    // Row 3 is the row of the kind and row 1 the total, and both must hold the same figures.
    for (int r : {3, 1}) {
        EXPECT_EQ(c.cell(sv, 1, r, 5), 1);
        EXPECT_EQ(c.cell(sv, 1, r, 3), 1);
        EXPECT_EQ(c.cell(sv, 1, r, 6), 1);
        EXPECT_EQ(c.cell(sv, 1, r, 7), 2);
        EXPECT_EQ(c.cell(sv, 1, r, 8), 1);
        EXPECT_EQ(c.cell(sv, 1, r, 10), 1);
        EXPECT_EQ(c.cell(sv, 1, r, 12), 5);
    }
    EXPECT_EQ(c.cell(sv, 2, 6, 5), 40);
    EXPECT_EQ(c.cell(sv, 2, 17, 3), 40);
    // Section 04 is turned: source row 5 becomes field 7, in the total row 1 and in the kind row
    // 3.
    EXPECT_EQ(c.cell(sv, 6, 1, 7), 3);
    EXPECT_EQ(c.cell(sv, 6, 3, 7), 3);
    EXPECT_EQ(c.cell(sv, 8, 2, 7), 6);
    EXPECT_EQ(c.cell(sv, 10, 2, 7), 6);
    // The 7 is 4 + 3, both fields of source row 24 in one sum.
    EXPECT_EQ(c.cell(sv, 5, 2, 5), 7);
    EXPECT_EQ(c.cell(sv, 5, 2, 3), 7);

    test::ProgramCall n{"osh2s "};
    n.unit.type_of_unit = "01";
    n.unit.pr_place = "02";
    n.unit.pr_owner = "03";  // non-state
    n.row(1, 4, {{3, 1}}).row(1, 5, {}).row(2, 3, {{3, 8}}).row(6, 1, {{3, 2}});
    n.call(&transfer::trans_osh2_osh2sv, "osh2  ");
    EXPECT_EQ(n.cell(sv, 1, 13, 4), 1);
    EXPECT_EQ(n.cell(sv, 1, 13, 11) + n.cell(sv, 1, 13, 9), 0);
    EXPECT_EQ(n.cell(sv, 2, 47, 4), 8);
    // For this owner the figure of section 06 goes to section 20, and section 08, which took it
    // for the state unit above, stays at 0.
    EXPECT_EQ(n.cell(sv, 20, 1, 3), 2);
    EXPECT_EQ(n.cell(sv, 20, 1, 4), 2);
    EXPECT_EQ(n.cell(sv, 8, 1, 3), 0);
}

TEST(Osh2, ADocumentMarked99CountsInFourCellsOfPlace1) {
    test::ProgramCall c{"osh2s "};
    c.unit.type_of_unit = "01";
    c.unit.pr_place = "01";
    // The 99 in row 4 is the mark. The kind rows then stay empty, while the figures of sections 04
    // and 06 still reach the totals, 5 and 7.
    c.row(1, 1, {{3, 0}}).row(1, 4, {{3, 99}}).row(1, 5, {}).row(4, 1, {{3, 5}}).row(6, 1, {{3, 7}});
    c.call(&transfer::trans_osh2_osh2sv, "osh2  ");
    EXPECT_EQ(c.cell("osh2s ", 1, 13, 5), 1);
    EXPECT_EQ(c.cell("osh2s ", 1, 1, 5), 1);
    EXPECT_EQ(c.cell("osh2s ", 1, 1, 3), 1);
    EXPECT_EQ(c.cell("osh2s ", 1, 1, 6), 1);
    EXPECT_EQ(c.cell("osh2s ", 1, 3, 5), 0);
    EXPECT_EQ(c.cell("osh2s ", 6, 3, 3), 0);
    EXPECT_EQ(c.cell("osh2s ", 6, 1, 3), 5);  // the totals still
    EXPECT_EQ(c.cell("osh2s ", 8, 1, 3), 7);
}

TEST(EarlierPostings, CountsAndPupilsOfTheEarlierLayoutAtPlace1) {
    test::ProgramCall c{"76rik "};
    c.unit.type_of_unit = "01";
    c.unit.pr_host = "03";
    c.unit.pr_school = "03";
    c.unit.pr_elem = "02";
    c.unit.pr_place = "02";
    c.unit.pr_owner = "02";  // the earlier programs post at place "1" whatever the owner
    c.with_call("osh1  ", [](const transfer::Call& call) {
        transfer::pass_osh1(call, "76rik ");
        transfer::pass_osh1_pupil(call, "76rik ", 3, 4, 5, test::whole(30));
    });
    for (int r : {1, 3, 2}) {
        // The last argument names the place. It is written out because the unit's pr_owner is "02"
        // while the figures are expected at "1".
        EXPECT_EQ(c.cell("76rik ", 1, r, 7, "1"), 1);
        EXPECT_EQ(c.cell("76rik ", 1, r, 5, "1"), 1);
    }
    // Of the passed fields 3, 4 and 5, the 30 of this rural unit is looked for in 4 and 5.
    EXPECT_EQ(c.cell("76rik ", 1, 17, 5, "1"), 30);
    EXPECT_EQ(c.cell("76rik ", 1, 19, 4, "1"), 30);
    EXPECT_EQ(c.cell("76rik ", 1, 18, 5, "1"), 30);
    EXPECT_EQ(c.cell("76rik ", 1, 17, 4, "1"), 30);
}

TEST(EarlierPostings, D9RowsOfTheEarlierLayout) {
    test::ProgramCall c{"d9    "};
    c.unit.type_of_unit = "02";
    c.unit.pr_place = "02";
    c.unit.pr_host = "01";
    c.unit.pr_san = "02";  // the host test, by pr_san
    c.unit.pr_kor = "07";
    c.unit.pr_orphan = "02";
    // The row has to be stored before with_call, because the calls below take call.rows.front(),
    // which needs at least one row.
    c.row(4, 3, {{4, 6}, {7, 2}, {9, 1}});
    c.with_call("osh1  ", [](const transfer::Call& call) {
        // The last three arguments are the section, the field and the figure, so the 5 is looked
        // for in section 01, field 12. Four of the eight rows also take it in field 8.
        transfer::pass_osh1_d9(call, "d9    ", "1", 1, 12, test::whole(5));
        transfer::trans_osh1_svod_04_row_for_d9(call, call.rows.front(), 3, 4, 7);
        transfer::trans_osh1_svod_04_row_ovz_pupil(call, call.rows.front(), 20, 21);
    });
    for (int r : {38, 40, 22, 24, 26, 28, 16, 4}) EXPECT_EQ(c.cell("d9    ", 1, r, 12), 5) << r;
    for (int r : {22, 24, 16, 4}) EXPECT_EQ(c.cell("d9    ", 1, r, 8), 5) << r;
    EXPECT_EQ(c.cell("d9    ", 1, 63, 4), 6);
    EXPECT_EQ(c.cell("d9    ", 1, 53, 4), 0);  // pr_host "02" only
    // The 1 comes from field 9 of the source row and is posted in the two fields passed, 20 and
    // 21.
    EXPECT_EQ(c.cell("d9    ", 1, 59, 20), 1);
    EXPECT_EQ(c.cell("d9    ", 1, 59, 21), 1);
    EXPECT_EQ(c.cell("d9    ", 1, 57, 21), 1);
    EXPECT_EQ(c.cell("d9    ", 1, 58, 21), 1);
    // col_07 into 76-РИК s05 and "76riki": no such cells here, reported
    EXPECT_EQ(c.not_posted().size(), 4u);
}

}  // namespace
}  // namespace tesk
