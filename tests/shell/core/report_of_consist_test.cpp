// The report on summary forms: documents per district counted from the control journal of one year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proc/store.h"
#include "proc/journals.h"
#include "shell/report_of_consist.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

struct ReportOfConsist : ::testing::Test {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // The result of one section's latest check.
    void checked(const std::string& district, const std::string& form, const std::string& raz, bool ok,
                 const std::string& place = "1", const std::string& year = "2013", const std::string& region = "001") {
        Context c = test::context(region, district, form, place, raz, year);
        ASSERT_TRUE(Write_jorncorr(db, c, ok));
    }
    const ConsistRow& row_of(const std::vector<ConsistRow>& rows, const std::string& name) {
        for (const ConsistRow& r : rows)
            if (r.name_of_form == name) return r;
        ADD_FAILURE() << "no row " << name;
        static const ConsistRow none;
        return none;
    }
    static std::vector<int> counts(const ConsistRow& r) { return {r.document, r.document_ok, r.document_nok}; }
};

TEST_F(ReportOfConsist, DocumentsPassFailOrGoUnchecked) {
    // Д-9: a district whose five sections all passed; one with a failed
    // section among five; one whose only row failed; one with a failed section
    // before a passed one; a district of another region that passed.
    for (const char* raz : {"00", "01", "02", "03", "04"}) checked("001001", "d9    ", raz, true);
    for (const char* raz : {"00", "01", "02", "03", "04"}) checked("001002", "d9    ", raz, std::string(raz) != "02");
    checked("001003", "d9    ", "00", false);
    checked("001004", "d9    ", "01", false);
    checked("001004", "d9    ", "02", true);
    checked("002001", "d9    ", "00", true, "1", "2013", "002");
    // Another year, another place, another form: not Д-9's documents of 2013.
    checked("001005", "d9    ", "00", true, "1", "2012");
    checked("001005", "d9    ", "00", false, "2");
    checked("001005", "d3    ", "01", false);

    const std::vector<ConsistRow> rows = Report_of_consist(db, "2013");
    EXPECT_EQ(counts(row_of(rows, "Форма № Д-9")), (std::vector<int>{5, 2, 3}));
    EXPECT_EQ(counts(row_of(rows, "Форма № Д-3")), (std::vector<int>{1, 0, 1}));
    // A summary form without journal rows; the documents of 2012 counted for 2012.
    EXPECT_EQ(counts(row_of(rows, "Форма № СВ-1")), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(counts(row_of(Report_of_consist(db, "2012"), "Форма № Д-9")), (std::vector<int>{1, 1, 0}));
}

// One row per summary form of the directory in the order of num_of_bar;
// primary forms and rows of another kind are not listed.
TEST_F(ReportOfConsist, EverySummaryFormInMenuOrder) {
    db.exec("INSERT INTO nameform (code_of_form, name_of_form, per, num_of_bar) VALUES "
            "('zz1   ', 'Без вида', ' ', 2), ('zz2   ', 'Первичная', '1', 3), "
            "('83rik2', 'Форма № 83-рик (ДМиВ) с очень длинным названием, длиннее пятидесяти знаков', '0', 99)");
    std::vector<std::string> expected;
    {
        auto st = db.prepare("SELECT name_of_form FROM nameform WHERE per = '0' ORDER BY num_of_bar, rowid");
        while (st.step()) expected.push_back(st.text(0));
    }
    expected.back() = "Форма № 83-рик (ДМиВ) с очень длинным названием, д";
    checked("001001", "83rik ", "01", true, "2");
    checked("001002", "83rik ", "01", true, "1");
    const std::vector<ConsistRow> rows = Report_of_consist(db, "2013");
    std::vector<std::string> names;
    for (const ConsistRow& r : rows) names.push_back(r.name_of_form);
    EXPECT_EQ(names, expected);
    // The row listed for place 2 counts the place-2 documents of 83-РИК.
    EXPECT_EQ(counts(rows.back()), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(counts(row_of(rows, "Форма № 83-рик")), (std::vector<int>{1, 1, 0}));
}

TEST(ReportOfConsistForms, CodeAndPlaceCounted) {
    struct Case {
        const char* code;
        const char* form;
        const char* place;
    } cases[] = {
        {"83rik2", "83rik ", "2"}, {"76rik ", "76rik ", "1"}, {"103rik", "103rik", "1"}, {"nd1   ", "nd1   ", "1"},
        {"d13   ", "d13   ", "1"}, {"d11   ", "d11   ", "1"}, {"1dosv ", "1dosv ", "1"}, {"d4i", "d4i   ", "1"},
        // The letter of the branch form belongs to its code.
        {"76rikf", "76rikf", "1"},
    };
    for (const Case& c : cases) {
        auto [form, place] = counted_form_and_place(c.code);
        EXPECT_EQ(form, c.form) << c.code;
        EXPECT_EQ(place, c.place) << c.code;
    }
}

TEST(ReportOfConsistForms, IncrementDocAndTitle) {
    int nd = 1, ok = 0, nok = 0;
    Increment_Doc(nd, ok, nok, true, 1);
    Increment_Doc(nd, ok, nok, false, 2);
    EXPECT_EQ(nd, 4);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(nok, 2);
    EXPECT_EQ(report_of_consist_title("2013"), "Отчет по сводным формам ФГСН. Отчетный период 2013 - 2014");
}

}  // namespace
}  // namespace tesk
