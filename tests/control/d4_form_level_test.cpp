// The form-level control of Д-4 and Д-4 (филиалы): the computed numbers at the boundaries of their runs,
// the cells each reads, the place of the branch form, and a whole Д-4 document checked hidden.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "control/correction_all.h"
#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using test::Cell;

class D4FormLevel : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    Context document(const std::string& form, const std::string& place = "1") {
        return test::context("001", "001001", form, place, "01");
    }
    FormLevelRun run(Context ctx) {
        const FormLevelMember* m = find_form_level_member(ctx.current_form);
        EXPECT_NE(m, nullptr);
        return run_form_level(db, ctx, *m);
    }
    static std::vector<int> failed(const FormLevelRun& r) {
        std::vector<int> out;
        for (const auto& f : r.formulas)
            if (!f.passed) out.push_back(f.number);
        return out;
    }
    static std::string text_of(const FormLevelRun& r, int n) {
        for (const auto& f : r.formulas)
            if (f.number == n) return f.values_text;
        return "?";
    }
};

// The rows L(m) of sections 01 and 02 that sections 03 and 04 repeat.
const int L[] = {1, 6, 11, 12, 13, 14, 15, 17, 19, 20, 28, 31, 34, 36, 37, 38, 46, 52, 57, 72, 73, 74, 76, 78, 80};

// Numbers a to b, with more before them.
std::vector<int> numbers(std::vector<int> more, int a, int b) {
    for (int n = a; n <= b; ++n) more.push_back(n);
    return more;
}

// Formula (run k, column n, row m) of Д-4 is 275·(k − 1) + 25·(n − 1) + m;
// each case plants a failure of the relation one number tests. A branch row 1
// above its parent's also takes every remainder of its run below zero.
TEST_F(D4FormLevel, ComputedNumbersReadTheirCells) {
    struct Case {
        const char* name;
        const char* form;
        std::vector<std::pair<int, std::vector<Cell>>> sections;
        std::vector<int> failed;
        std::string text;  // of the first failure
    };
    const std::vector<Case> cases{
        {"d4 1: s01 r01 c03 >= s03 r01 c03", "d4    ", {{3, {{1, 3, "2"}}}}, numbers({1}, 552, 575), "0>=2"},
        {"d4 2: s01 r06 c03 >= s03 r02 c03", "d4    ", {{1, {{6, 3, "1"}, {1, 3, "1"}}}, {3, {{2, 3, "2"}}}}, {2},
         "1>=2"},
        {"d4 25: s01 r80 c03 >= s03 r25 c03", "d4    ", {{1, {{1, 3, "9"}}}, {3, {{25, 3, "2"}, {1, 3, "9"}}}}, {25},
         "0>=2"},
        {"d4 26: s01 r01 c04 >= s03 r01 c04", "d4    ", {{3, {{1, 4, "1"}}}}, numbers({26}, 577, 600), "0>=1"},
        {"d4 275: s01 r80 c13 >= s03 r25 c13", "d4    ", {{1, {{1, 13, "9"}}}, {3, {{25, 13, "2"}, {1, 13, "9"}}}},
         {275}, "0>=2"},
        {"d4 276: s02 r01 c03 >= s04 r01 c03", "d4    ", {{4, {{1, 3, "1"}}}}, numbers({276}, 827, 850), "0>=1"},
        {"d4 550: s02 r80 c13 >= s04 r25 c13", "d4    ", {{2, {{1, 13, "9"}}}, {4, {{25, 13, "2"}, {1, 13, "9"}}}},
         {550}, "0>=2"},
        // Section 01 less its row 6 against section 03 less its row 2, in c03: 40 − 35 < 12 − 2.
        {"d4 552: the remainder of row 6", "d4    ",
         {{1, {{1, 3, "40"}, {6, 3, "35"}}}, {3, {{1, 3, "12"}, {2, 3, "2"}}}}, {552}, "5>=10"},
        {"d4 825: s01 r01 c13 - s01 r80 c13 >= s03 r01 c13 - s03 r25 c13", "d4    ",
         {{1, {{1, 13, "5"}, {80, 13, "5"}}}, {3, {{1, 13, "5"}}}}, {825}, "0>=5"},
        {"d4 826: m = 1 compares 0 with 0", "d4    ", {{2, {{1, 3, "7"}}}, {4, {{1, 3, "3"}}}}, {}, ""},
        {"d4 1100: s02 r01 c13 - s02 r80 c13 >= s04 r01 c13 - s04 r25 c13", "d4    ",
         {{2, {{1, 13, "5"}, {80, 13, "5"}}}, {4, {{1, 13, "5"}}}}, {1100}, "0>=5"},
        {"d4 equal branch figures pass", "d4    ", {{1, {{1, 3, "4"}, {28, 3, "2"}}}, {3, {{1, 3, "4"}, {11, 3, "2"}}}},
         {}, ""},
        {"d4i 1: s01 r01 c03 >= s03 r01 c03", "d4i   ", {{3, {{1, 3, "1"}}}}, {1}, "0>=1"},
        {"d4i 25: s01 r80 c03 >= s03 r25 c03", "d4i   ", {{1, {{1, 3, "9"}}}, {3, {{25, 3, "2"}, {1, 3, "9"}}}}, {25},
         "0>=2"},
        {"d4i reads c03 only", "d4i   ", {{3, {{1, 4, "5"}, {2, 13, "5"}}}}, {}, ""},
        {"d4i 26: s02 r01 c03 >= s04 r01 c03", "d4i   ", {{4, {{1, 3, "1"}}}}, numbers({26}, 77, 100), "0>=1"},
        {"d4i 50: s02 r80 c03 >= s04 r25 c03", "d4i   ",
         {{1, {{1, 3, "9"}}}, {2, {{1, 3, "9"}}}, {3, {{1, 3, "9"}}}, {4, {{25, 3, "2"}, {1, 3, "9"}}}}, {50}, "0>=2"},
        // Section 01 against section 02, both less their row 6.
        {"d4i 52: s01 r01 - r06 >= s02 r01 - r06", "d4i   ",
         {{1, {{1, 3, "10"}, {6, 3, "8"}}}, {2, {{1, 3, "10"}, {6, 3, "5"}}}}, {52}, "2>=5"},
        {"d4i 51-75: section 02 above section 01", "d4i   ", {{2, {{1, 3, "3"}}}}, numbers({}, 52, 75), "0>=3"},
        {"d4i 100: s03 r01 - r25 >= s04 r01 - r25", "d4i   ",
         {{1, {{1, 3, "4"}, {80, 3, "4"}}}, {2, {{1, 3, "4"}, {80, 3, "4"}}}, {3, {{1, 3, "4"}, {25, 3, "4"}}},
          {4, {{1, 3, "4"}, {25, 3, "1"}}}},
         {100}, "0>=3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        {
            WriteTransaction tx(db);
            db.exec("DELETE FROM allforms");
            tx.commit();
        }
        Context ctx = document(k.form);
        for (const auto& [section, cells] : k.sections) {
            Context c = ctx;
            const FormInfo* form = find_form(c.current_form);
            const SectionSize& size = form->sections[static_cast<std::size_t>(section - 1)];
            Grid g(size.rows, size.cols);
            for (const Cell& x : cells) g.at(x.row, x.field - 2) = *Figure::parse(x.value);
            c.current_raz = Get_razdel_str(section);
            ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
        }
        FormLevelRun r = run(ctx);
        ASSERT_TRUE(r.status.ok());
        ASSERT_EQ(r.formulas.size(), std::string(k.form) == "d4    " ? 1100u : 100u);
        EXPECT_EQ(failed(r), k.failed);
        if (!k.failed.empty()) {
            EXPECT_EQ(text_of(r, k.failed.front()), k.text);
        }
        EXPECT_EQ(r.correction_ok, k.failed.empty());
    }
}

// Numbers and cells of every boundary, read from the formulas' wordings.
TEST_F(D4FormLevel, TheWordingsNameTheCellsOfEachNumber) {
    auto words_of = [](const char* form) {
        std::map<int, std::string> out;
        for (const CheckMessage& m : find_form_level_member(form)->messages(form)) out[m.num_of_formula] = m.comment;
        return out;
    };
    auto cell = [](int s, int r, int c) {
        return "разд. " + std::to_string(s) + " стр. " + std::to_string(r) + " гр. " + std::to_string(c + 2);
    };
    auto ge = [&](int s1, int r1, int s2, int r2, int c) {
        return "Межраздельный контроль: " + cell(s1, r1, c) + " >= " + cell(s2, r2, c);
    };
    auto rest = [&](int s1, int r1, int s2, int r2, int c) {
        return "Межраздельный контроль: " + cell(s1, 1, c) + " - " + cell(s1, r1, c) + " >= " + cell(s2, 1, c) +
               " - " + cell(s2, r2, c);
    };
    auto d4 = words_of("d4    ");
    ASSERT_EQ(d4.size(), 1100u);
    EXPECT_EQ(d4[1], ge(1, 1, 3, 1, 1));
    EXPECT_EQ(d4[25], ge(1, 80, 3, 25, 1));
    EXPECT_EQ(d4[26], ge(1, 1, 3, 1, 2));
    EXPECT_EQ(d4[275], ge(1, 80, 3, 25, 11));
    EXPECT_EQ(d4[276], ge(2, 1, 4, 1, 1));
    EXPECT_EQ(d4[550], ge(2, 80, 4, 25, 11));
    EXPECT_EQ(d4[551], rest(1, 1, 3, 1, 1));
    EXPECT_EQ(d4[576], rest(1, 1, 3, 1, 2));
    EXPECT_EQ(d4[825], rest(1, 80, 3, 25, 11));
    EXPECT_EQ(d4[826], rest(2, 1, 4, 1, 1));
    EXPECT_EQ(d4[1100], rest(2, 80, 4, 25, 11));
    // Every number of the first run: column n outside, row m inside.
    for (int n = 1; n <= 11; ++n)
        for (int m = 1; m <= 25; ++m) EXPECT_EQ(d4[25 * (n - 1) + m], ge(1, L[m - 1], 3, m, n)) << n << " " << m;

    auto d4i = words_of("d4i   ");
    ASSERT_EQ(d4i.size(), 100u);
    EXPECT_EQ(d4i[1], ge(1, 1, 3, 1, 1));
    EXPECT_EQ(d4i[26], ge(2, 1, 4, 1, 1));
    EXPECT_EQ(d4i[50], ge(2, 80, 4, 25, 1));
    EXPECT_EQ(d4i[51], rest(1, 1, 2, 1, 1));
    EXPECT_EQ(d4i[52], rest(1, 6, 2, 6, 1));
    EXPECT_EQ(d4i[76], rest(3, 1, 4, 1, 1));
    EXPECT_EQ(d4i[100], rest(3, 25, 4, 25, 1));
}

// Д-4 (филиалы) kept under place 2 reads the place-1 document, while its
// journal row belongs to the current one.
TEST_F(D4FormLevel, BranchesReadPlaceOne) {
    Context one = document("d4i   ", "1");
    test::store_section(db, one, 3, {{1, 3, "4"}});
    Context two = document("d4i   ", "2");
    test::store_section(db, two, 1, {{1, 3, "9"}});  // not read
    FormLevelRun r = run(two);
    EXPECT_EQ(failed(r), std::vector<int>{1});
    EXPECT_EQ(test::journal_of(db, two), std::vector<std::string>{"00:failed"});
    EXPECT_TRUE(test::journal_of(db, one).empty());
    // Д-4 itself reads its current place.
    Context d4two = document("d4    ", "2");
    test::store_section(db, document("d4    ", "1"), 3, {{1, 3, "4"}});
    EXPECT_TRUE(run(d4two).correction_ok);
}

// Without sections 03 and 04 the first two runs pass, and the remainders ask
// row 1 of sections 01 and 02 to be at least each of their listed rows.
TEST_F(D4FormLevel, WithoutBranchSections) {
    Context ctx = document("d4    ");
    test::store_section(db, ctx, 1, {{1, 3, "5"}, {80, 3, "6"}, {28, 5, "1"}});
    FormLevelRun r = run(ctx);
    // s01 r80 c03 (m = 25, n = 1) and s01 r28 c05 (m = 11, n = 3).
    EXPECT_EQ(failed(r), (std::vector<int>{550 + 25, 550 + 50 + 11}));
    EXPECT_EQ(text_of(r, 575), "-1>=0");
    EXPECT_EQ(text_of(r, 611), "-1>=0");
}

// The whole-document control of a Д-4 document: both editor sections checked
// hidden, sections 03 and 04 by editors of the common pattern, the form-level
// step last; every section recorded in the control journal.
TEST_F(D4FormLevel, AWholeDocumentCheckedHidden) {
    Context ctx = document("d4    ");
    ctx.current_raz = "01";
    // Section 01: row 7's total fails (formula 7); section 02 passes; section
    // 03's row 2 is above section 01's row 6 (form-level formula 2), while
    // its remainder (formula 552, 1 - 0 >= 0 - 1) holds.
    test::store_section(db, ctx, 1, {{1, 3, "1"}, {1, 4, "1"}, {7, 4, "1"}});
    test::store_section(db, ctx, 2);
    test::store_section(db, ctx, 3, {{2, 3, "1"}});
    test::store_section(db, ctx, 4);
    test::set_message(db, "d4    ", "01", 7, "Раздел 01, строка 7: итог");
    test::set_message(db, "d4    ", "00", 2, "Филиалы: строка 06");
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(run.sections, (std::vector<std::string>{"01", "02", "03", "04"}));
    EXPECT_TRUE(run.form_level);
    const std::vector<ControlRow> expected{
        {"Филиалы: строка 06", "0>=1", "00"},
        {"Раздел 01, строка 7: итог", "0=1+0+0+0+0+0+0+0+0+0=1", "01"},
        {"По всем формулам коррекции", "Ошибок нет", "02"},
        {"По всем формулам коррекции", "Ошибок нет", "03"},
        {"По всем формулам коррекции", "Ошибок нет", "04"},
    };
    EXPECT_EQ(run.cRep_of_cor, expected);
    EXPECT_EQ(test::journal_of(db, ctx),
              (std::vector<std::string>{"00:failed", "01:failed", "02:ok", "03:ok", "04:ok"}));
    // The batch run writes the same protocol to its file.
    test::TempFolder out;
    ControlRun batch = Correction_all(db, ctx, RunMode::Batch, out.path());
    ASSERT_TRUE(batch.status.ok()) << batch.status.message();
    EXPECT_EQ(batch.file, out.path() / "d4_001.txt");
    EXPECT_EQ(batch.cRep_of_cor, expected);
    std::ifstream in(batch.file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, control_protocol_text(expected));
}

}  // namespace
}  // namespace tesk
