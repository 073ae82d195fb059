// Every summary form of the directory has its form-level member, or is one of the forms without a
// form-level step; the members of Д-9, Д-3, 1-ДО (сводная), ОШ-2 (сводная) and ДК number their
// formulas as the forms do and read absent sections as zeros.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/member_cases.h"

namespace tesk {
namespace {

using FormLevelMembers = test::MemberTest;

TEST_F(FormLevelMembers, EverySummaryFormHasItsMember) {
    const std::vector<std::string>& without = forms_without_form_level();
    EXPECT_EQ(without, (std::vector<std::string>{"76rikf", "d7    ", "d7s   ", "d8    ", "d12   ", "pt20s ", "maps  "}));
    auto st = db.prepare("SELECT code_of_form, per FROM nameform ORDER BY num_of_bar");
    int summary = 0;
    while (st.step()) {
        const std::string code = st.text(0);
        const bool listed = std::find(without.begin(), without.end(), code) != without.end();
        const FormLevelMember* m = find_form_level_member(code);
        if (st.text(1) != "0") {
            EXPECT_EQ(m, nullptr) << "primary form " << code;
            EXPECT_FALSE(listed) << code;
            continue;
        }
        ++summary;
        EXPECT_NE(m == nullptr, !listed) << code << (m ? " has a member and is listed without one" : " has no member");
    }
    EXPECT_GE(summary, 30);
    for (const std::string& code : without) {
        const FormInfo* f = find_form(code);
        ASSERT_NE(f, nullptr) << code;
        EXPECT_EQ(f->per, "0") << code;
    }
}

// Each member numbers its formulas 1 … last in order, every number once, and
// the default database words a message under section "00" for each.
TEST_F(FormLevelMembers, NumbersRunWithoutGaps) {
    struct Case {
        const char* form;
        int last;
    } cases[] = {{"d9    ", 39}, {"d3    ", 334}, {"1dosv ", 257}, {"osh2s ", 104}, {"road  ", 82}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Context ctx = document(c.form);
        FormLevelRun r = run(ctx);
        std::vector<int> numbers, expected;
        for (const auto& f : r.formulas)
            if (f.number) numbers.push_back(f.number);
        for (int n = 1; n <= c.last; ++n) expected.push_back(n);
        EXPECT_EQ(numbers, expected);
        EXPECT_EQ(test::worded_numbers(db, c.form), expected);
    }
    // ДК compares 6 sections with the external figures cell by cell: one
    // unnumbered formula per figure of each.
    Context road = document("road  ");
    FormLevelRun r = run(road);
    std::size_t cells = 0;
    for (const SectionSize& s : find_form("maps  ")->sections) cells += static_cast<std::size_t>(s.rows * s.cols);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(r.formulas.begin(), r.formulas.end(),
                                                     [](const check::Outcome& o) { return o.number == 0; })),
              cells);

    const std::string prefix = "Межраздельный контроль: ";
    EXPECT_EQ(wordings("d9    ")[29], prefix + "разд. 2 стр. 1 гр. 4 = разд. 3 стр. 11 гр. 3 + разд. 3 стр. 11 гр. 4 + "
                                                "разд. 3 стр. 11 гр. 5 + разд. 3 стр. 11 гр. 6 + разд. 3 стр. 11 гр. 7 + "
                                                "разд. 3 стр. 11 гр. 8 + разд. 3 стр. 11 гр. 9 + разд. 3 стр. 11 гр. 10 + "
                                                "разд. 3 стр. 11 гр. 11 + разд. 3 стр. 11 гр. 12 + "
                                                "разд. 3 стр. 11 гр. 13 + разд. 3 стр. 11 гр. 14 + "
                                                "разд. 3 стр. 11 гр. 15");
    EXPECT_EQ(wordings("d3    ")[38], prefix + "разд. 1 стр. 14 гр. 3 + разд. 1 стр. 14 гр. 6 и разд. 2 стр. 15 гр. 3 "
                                                "должны быть обе равны 0 или обе больше 0");
    EXPECT_EQ(wordings("1dosv ")[68], prefix + "если разд. 1 стр. 1 гр. 3 равна 0, то разд. 2 стр. 1 гр. 3 равна 0, "
                                                "иначе не меньше 0");
    auto begins = [](const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; };
    EXPECT_PRED2(begins, wordings("1dosv ")[202], prefix + "разд. 7.1 стр. 16 гр. 3 = разд. 7.2 стр. 8 гр. 3 + ");
    EXPECT_PRED2(begins, wordings("osh2s ")[19], prefix + "разд. 6.1 стр. 3 гр. 5 = разд. 6.2 стр. 3 гр. 5 + ");
    EXPECT_EQ(wordings("road  ")[53], prefix + "разд. 2 стр. 1 гр. 3 = разд. 2 прошлого года стр. 1 гр. 5");
    // Д-11's sections by their own numbers, its графы as the query window
    // numbers them: from 4 but in its sections 3 and 4 (col_05 of section 1
    // is графа 6; col_04 of section 3 графа 4).
    EXPECT_PRED2(begins, wordings("d11   ")[1], prefix + "разд. 1 стр. 1 гр. 6 и разд. 3 стр. 1 гр. 4");
}

// With no section stored every relation holds between zeros: the frame's
// no-error row (ДК: its row with empty texts), section "00" passed.
TEST_F(FormLevelMembers, AbsentSectionsReadAsZeros) {
    for (const char* form : {"d9    ", "d3    ", "1dosv ", "osh2s ", "road  "}) {
        SCOPED_TRACE(form);
        Context ctx = document(form);
        ctx.current_raz = "03";
        FormLevelRun r = run(ctx);
        EXPECT_EQ(ctx.current_raz, "00");
        EXPECT_TRUE(r.correction_ok);
        ASSERT_EQ(r.cRep_of_cor.size(), 1u);
        const bool road = std::string(form) == "road  ";
        EXPECT_EQ(r.cRep_of_cor[0].cmust, road ? "" : "По всем формулам коррекции");
        EXPECT_EQ(r.cRep_of_cor[0].cis, road ? "" : "Ошибок нет");
        EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});
    }
}

}  // namespace
}  // namespace tesk
