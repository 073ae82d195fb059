// The form-level checks of 103-РИК and Д-6: the numbered formulas and the
// unnumbered checks of Д-6 of pupils against schools by size group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using test::Cell;
using test::store_section;

struct Stored {
    int section;
    std::vector<Cell> cells;
};

class FormLevel103D6 : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    Context document(const std::string& form, const std::string& place = "1") {
        return test::context("001", "001001", form, place, "01");
    }
    FormLevelRun run(Context& ctx) {
        const FormLevelMember* m = find_form_level_member(ctx.current_form);
        EXPECT_NE(m, nullptr) << ctx.current_form;
        return run_form_level(db, ctx, *m, check::Texts::All);  // the texts of the formulas that hold too
    }
    static const check::Outcome* outcome(const FormLevelRun& r, int n) {
        for (const auto& o : r.formulas)
            if (o.number == n) return &o;
        return nullptr;
    }
};

TEST_F(FormLevel103D6, NumberedFormulasReadTheirCells) {
    struct Case {
        const char* name;
        const char* form;
        std::vector<Stored> sections;
        int number;
        bool passed;
        std::string text;
    };
    const std::vector<Stored> schools_15{
        {2, {{7, 8, "10"}, {8, 8, "2"}, {9, 8, "3"}, {10, 8, "1"}, {11, 8, "4"}}}, {3, {{1, 3, "15"}}}};
    const std::vector<Stored> schools_14{
        {2, {{7, 8, "10"}, {8, 8, "2"}, {9, 8, "3"}, {10, 8, "1"}, {11, 8, "4"}}}, {3, {{1, 3, "14"}}}};
    const std::vector<Case> cases{
        {"103rik 1 fails", "103rik", schools_15, 1, false, "15<=10-2+3-1+4=14"},
        {"103rik 1 holds on equality", "103rik", schools_14, 1, true, "14<=10-2+3-1+4=14"},
        {"103rik 2: fifteen terms", "103rik",
         {{2, {{7, 9, "1"}, {7, 10, "2"}, {7, 11, "3"}, {8, 9, "1"}, {11, 11, "5"}}}, {3, {{3, 3, "11"}}}}, 2, false,
         "11<=1+2+3-1-0-0+0+0+0-0-0-0+0+0+5=10"},
        {"103rik 3: c09", "103rik", {{2, {{9, 9, "2"}}}, {3, {{4, 3, "3"}}}}, 3, false, "3<=0-0+2-0+0=2"},
        {"103rik 4: c10", "103rik", {{2, {{10, 10, "2"}}}, {3, {{5, 3, "1"}}}}, 4, false, "1<=0-0+0-2+0=-2"},
        {"103rik 5: c12", "103rik", {{2, {{11, 12, "2"}}}, {3, {{6, 3, "3"}}}}, 5, false, "3<=0-0+0-0+2=2"},
        {"103rik 6: c13", "103rik", {{2, {{7, 13, "2"}}}, {3, {{8, 3, "3"}}}}, 6, false, "3<=2-0+0-0+0=2"},
        {"103rik 7", "103rik", {{1, {{40, 3, "0"}}}, {2, {{40, 3, "5"}, {40, 5, "8"}}}}, 7, false, "0=5-8=-3"},
        {"103rik 7 without section 01", "103rik", {{2, {{40, 3, "5"}}}}, 7, false, "0=5-0=5"},
        {"103rik 8 without section 01", "103rik", {{3, {{33, 3, "2"}}}}, 8, true, "2>=0"},
        {"103rik 8", "103rik", {{1, {{13, 3, "3"}}}, {3, {{33, 3, "2"}}}}, 8, false, "2>=3"},
        {"103rik 9", "103rik", {{2, {{40, 7, "1"}}}, {3, {{33, 3, "2"}}}}, 9, false, "1>=2"},
        {"d6 1", "d6    ", {{3, {{1, 3, "4"}}}, {1, {{6, 6, "5"}}}}, 1, false, "4=5"},
        {"d6 2", "d6    ", {{3, {{2, 3, "4"}}}, {1, {{6, 10, "4"}}}}, 2, true, "4=4"},
        {"d6 3", "d6    ", {{1, {{6, 14, "2"}}}}, 3, false, "0=2"},
        {"d6 4", "d6    ", {{3, {{1, 15, "1"}}}}, 4, false, "1=0"},
        {"d6 5", "d6    ", {{2, {{13, 4, "1"}}}}, 5, false, "0=1"},
        {"d6 6", "d6    ", {{2, {{13, 5, "1"}}}}, 6, false, "0=1"},
        {"d6 7", "d6    ", {{3, {{1, 23, "3"}}}, {2, {{13, 6, "3"}}}}, 7, true, "3=3"},
        {"d6 8", "d6    ", {{2, {{13, 7, "1"}}}}, 8, false, "0=1"},
        {"d6 9", "d6    ", {{3, {{3, 23, "1"}}}}, 9, false, "1=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("DELETE FROM allforms");
        Context ctx = document(c.form);
        for (const Stored& s : c.sections) store_section(db, ctx, s.section, s.cells);
        FormLevelRun r = run(ctx);
        ASSERT_TRUE(r.status.ok()) << r.status.message();
        const check::Outcome* o = outcome(r, c.number);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->passed, c.passed);
        EXPECT_EQ(o->values_text, c.text);
    }
}

TEST_F(FormLevel103D6, NumbersAndMessages) {
    for (const char* form : {"103rik", "d6    "}) {
        SCOPED_TRACE(form);
        Context ctx = document(form);
        FormLevelRun r = run(ctx);
        std::vector<int> numbers;
        for (const auto& o : r.formulas) numbers.push_back(o.number);
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(r.correction_ok);
        ASSERT_EQ(r.cRep_of_cor.size(), 1u);
        EXPECT_EQ(r.cRep_of_cor[0].cis, "Ошибок нет");
        EXPECT_EQ(ctx.current_raz, "00");
        EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});
        EXPECT_EQ(member_name(form), form[0] == '1' ? "correct_103rik" : "correct_d6");
    }
    EXPECT_EQ(test::message_of(db, "103rik", "00", 7),
              "Межраздельный контроль: разд. 1 стр. 40 гр. 3 = разд. 2 стр. 40 гр. 3 - разд. 2 стр. 40 гр. 5");
}

void expect_rows(const std::vector<check::ProtocolRow>& got, const std::vector<check::ProtocolRow>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].cmust, want[i].cmust) << i;
        EXPECT_EQ(got[i].cis, want[i].cis) << i;
    }
}

// The unnumbered checks of Д-6: one protocol row for every failing cell, with
// texts of their own, whatever table correct holds.
class D6SizeGroups : public FormLevel103D6 {
protected:
    const std::string owner = "Форма № Д-6 (государственные) Раздел ";
    std::string both(const std::string& row03, const std::string& row04, const std::string& field) {
        return owner + "03 строка " + row03 + " графа " + field + "\n учащ. кол-во ОУ " + owner + "04 строка " + row04 +
               " графа " + field;
    }
    std::string band(const std::string& row, const std::string& field) {
        return owner + "03 строка " + row + " графа " + field +
               "\n По численности учащихся школа показана не в той графе \n" + owner + "04 строка " + row + " графа " +
               field;
    }
    // Sections 03 and 04 of Д-6: schools and pupils; the numbered formulas read nothing of them here.
    std::vector<check::ProtocolRow> rows_for(std::initializer_list<Cell> schools, std::initializer_list<Cell> pupils,
                                             bool store03 = true, bool store04 = true) {
        db.exec("DELETE FROM allforms");
        Context ctx = document("d6    ");
        if (store03) store_section(db, ctx, 3, schools);
        if (store04) store_section(db, ctx, 4, pupils);
        FormLevelRun r = run(ctx);
        EXPECT_TRUE(r.status.ok()) << r.status.message();
        EXPECT_EQ(r.correction_ok, r.cRep_of_cor.size() == 1 && r.cRep_of_cor[0].cis == "Ошибок нет");
        return r.cRep_of_cor;
    }
    static std::vector<check::ProtocolRow> clean() { return {check::no_error_row()}; }
};

TEST_F(D6SizeGroups, BandsOfTheColumns) {
    // Column 3 (field 05): 11 to 14 pupils a school.
    expect_rows(rows_for({{1, 5, "2"}}, {{1, 5, "22"}}), clean());
    expect_rows(rows_for({{1, 5, "2"}}, {{1, 5, "28"}}), clean());
    expect_rows(rows_for({{1, 5, "2"}}, {{1, 5, "29"}}), {{band("01", "05"), "22<=29<=28"}});
    expect_rows(rows_for({{1, 5, "2"}}, {{1, 5, "21"}}), {{band("01", "05"), "22<=21<=28"}});
    // Column 12 (field 14): 281 and more, no upper bound.
    expect_rows(rows_for({{2, 14, "1"}}, {{2, 14, "300"}}), clean());
    expect_rows(rows_for({{2, 14, "1"}}, {{2, 14, "200"}}), {{band("02", "14"), "281<=200"}});
    expect_rows(rows_for({{2, 14, "1"}}, {{2, 14, "9999999999"}}), clean());
    // Open above means at most 9999999999 pupils a school, left out of the text (a figure of
    // more than ten digits is written whole, as every form-level figure).
    expect_rows(rows_for({{2, 14, "1"}}, {{2, 14, "10000000000"}}), {{band("02", "14"), "281<=10000000000"}});
    // Column 28 (field 30) starts at 880, where column 27 ends.
    expect_rows(rows_for({{3, 30, "1"}}, {{3, 30, "880"}}), clean());
    expect_rows(rows_for({{3, 29, "1"}}, {{3, 29, "880"}}), clean());
    expect_rows(rows_for({{3, 30, "1"}}, {{3, 30, "879"}}), {{band("03", "30"), "880<=879<=1120"}});
    // Columns 20 and 31 (fields 22 and 33) have no upper bound either.
    expect_rows(rows_for({{1, 22, "1"}}, {{1, 22, "640"}}), {{band("01", "22"), "641<=640"}});
    expect_rows(rows_for({{1, 33, "2"}}, {{1, 33, "3201"}}), {{band("01", "33"), "3202<=3201"}});
}

TEST_F(D6SizeGroups, TotalColumnsAreNeverBanded) {
    // Columns 1, 13 and 21 (fields 03, 15, 23): both figures positive, far out of any band; the
    // numbered formulas that read the schools of these columns hold.
    Context ctx = document("d6    ");
    store_section(db, ctx, 1, {{6, 6, "1"}});
    store_section(db, ctx, 2, {{13, 3, "1"}, {13, 6, "1"}});
    store_section(db, ctx, 3, {{1, 3, "1"}, {1, 15, "1"}, {1, 23, "1"}});
    store_section(db, ctx, 4, {{1, 3, "5000"}, {1, 15, "5000"}, {1, 23, "5000"}});
    FormLevelRun r = run(ctx);
    EXPECT_TRUE(r.correction_ok);
    expect_rows(r.cRep_of_cor, clean());
}

TEST_F(D6SizeGroups, SchoolsAndPupilsTogether) {
    // Pupils without schools: listed by both checks, the pair first.
    expect_rows(rows_for({}, {{2, 7, "150"}}),
                {{both("02", "02", "07"), "150 учащ. кол-во ОУ 0"}, {band("02", "07"), "0<=150<=0"}});
    // A total column is checked only for presence.
    expect_rows(rows_for({}, {{1, 3, "5"}}), {{both("01", "01", "03"), "5 учащ. кол-во ОУ 0"}});
    // Schools without pupils: the lower bound of column 1 of a block is 0, of the others above.
    expect_rows(rows_for({{3, 16, "1"}}, {}), {{both("03", "03", "16"), "0 учащ. кол-во ОУ 1"}});
    expect_rows(rows_for({{3, 17, "1"}}, {}),
                {{both("03", "03", "17"), "0 учащ. кол-во ОУ 1"}, {band("03", "17"), "41<=0<=100"}});
    // Rows 4–7 of section 03 are no school counts: never paired, never banded.
    expect_rows(rows_for({{4, 5, "3"}, {7, 33, "3"}}, {}), clean());
}

TEST_F(D6SizeGroups, MissingSections) {
    // Without section 03 the presence check is skipped and pupils meet zero schools.
    expect_rows(rows_for({}, {{1, 5, "12"}}, false, true), {{band("01", "05"), "0<=12<=0"}});
    // The bands open above (columns 12, 20 and 31) list pupils without schools too.
    expect_rows(rows_for({}, {{1, 14, "5"}, {2, 22, "3"}, {3, 33, "7"}}, false, true),
                {{band("01", "14"), "0<=5"}, {band("02", "22"), "0<=3"}, {band("03", "33"), "0<=7"}});
    // Without section 04 every school of a band above 0 is listed.
    expect_rows(rows_for({{1, 4, "1"}, {1, 5, "1"}}, {}, true, false), {{band("01", "05"), "11<=0<=14"}});
    // Neither stored: nothing to list.
    expect_rows(rows_for({}, {}, false, false), clean());
}

TEST_F(D6SizeGroups, ListedWithoutMessagesAndRecordedAsFailed) {
    db.exec("DELETE FROM correct WHERE code_of_form = 'd6    '");
    Context ctx = document("d6    ");
    store_section(db, ctx, 3, {{1, 5, "2"}});
    store_section(db, ctx, 4, {{1, 5, "29"}});
    store_section(db, ctx, 1, {{6, 6, "7"}});  // formula 1 fails too, without a message
    FormLevelRun r = run(ctx);
    EXPECT_FALSE(r.correction_ok);
    expect_rows(r.cRep_of_cor, {{band("01", "05"), "22<=29<=28"}});
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:failed"});
}

TEST_F(D6SizeGroups, NumberedFailuresComeFirstAndTheOwnerFollowsThePlace) {
    Context ctx = document("d6    ", "2");
    store_section(db, ctx, 1, {{6, 6, "7"}});
    store_section(db, ctx, 3, {{1, 5, "2"}});
    store_section(db, ctx, 4, {{1, 5, "29"}});
    FormLevelRun r = run(ctx);
    const std::string dmiv = "Форма № Д-6 (ДМиВ) Раздел ";
    expect_rows(r.cRep_of_cor, {{test::message_of(db, "d6    ", "00", 1), "0=7"},
                                {dmiv + "03 строка 01 графа 05\n По численности учащихся школа показана не в той графе \n" +
                                     dmiv + "04 строка 01 графа 05",
                                 "22<=29<=28"}});
    EXPECT_FALSE(r.correction_ok);
}

}  // namespace
}  // namespace tesk
