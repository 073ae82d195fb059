// The simple query over a small database (values, lists, joins, refused names)
// and the report loaders; then the exports into workbook templates.
#include <gtest/gtest.h>

#include "fixture.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/exports.h"
#include "report/query.h"
#include "report/sections.h"
#include "support/context.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

Figure F(const char* s) { return *Figure::parse(s); }

// Stores cell (1, 1) of section 01 of 76-РИК for a district and place.
void store_value(const Database& db, const std::string& reg, const std::string& subreg, const std::string& place,
                 const char* value, const std::string& year = "2010") {
    // The last field is the section. The defaulted year lets SetUp add a value of 2009 that
    // queries for 2010 must leave out.
    AllformsKey key{year, reg, subreg, "76rik ", place, "01"};
    // The queries read the first figure as col_03. The second is 1 in every row stored here, so a
    // sum over rows shows in it how many rows were added. ASSERT_TRUE leaves just this helper, not
    // the test that called it.
    ASSERT_TRUE(Insert_Allforms_local(db, key, Astr{"0001", {F(value), F("1")}}));
}

// GoogleTest builds a new fixture for each test, so the changes a test makes to its database don't
// reach the others.
class Query : public ::testing::Test {
protected:
    // Of the six rows, three match what values() asks for: region 001, place 1, year 2010. The
    // others differ in one or two of these, so a lost condition in the query would show as an
    // extra item.
    void SetUp() override {
        db = open_tesk(tmp.path());
        store_value(db, "001", "001001", "1", "1234.5");
        store_value(db, "001", "001002", "1", "10");
        store_value(db, "001", "001009", "1", "500");  // a district the directory lacks
        store_value(db, "001", "001003", "2", "77");   // another place
        store_value(db, "002", "002001", "1", "600");  // another region
        store_value(db, "001", "001003", "1", "7", "2009");
    }
    // Fixes all but the bounds and the order. It returns a value, so it has to use EXPECT_TRUE:
    // the ASSERT macros need a void function.
    std::vector<ValueRow> values(Figure lo, Figure hi, const std::string& order = "num_of_item") {
        std::vector<ValueRow> v;
        Result r = run_query_for_val(db, "0", "2010", "76rik ", "1", "01", "0001", "col_03", lo, hi, order, "001", v);
        EXPECT_TRUE(r) << r.message();
        return v;
    }
    test::TempFolder tmp;
    Database db;
};

// One string per row, as in "001002=10.00", lets a single comparison check the selection, the
// order and the values.
std::vector<std::string> items(const std::vector<ValueRow>& v) {
    std::vector<std::string> s;
    for (const auto& r : v) s.push_back(r.num_of_item + "=" + r.Val_01.text2());
    return s;
}

}  // namespace

TEST_F(Query, ValuesWithinBoundsBothIncludedInTheirOrder) {
    using V = std::vector<std::string>;
    // The bounds equal the smallest and the largest matching value, so both ends must be included.
    // The next check moves each bound inwards by 0.01 and just 500 is left.
    EXPECT_EQ(items(values(F("10"), F("1234.5"))), (V{"001001=1234.50", "001002=10.00", "001009=500.00"}));
    EXPECT_EQ(items(values(F("10.01"), F("1234.49"))), (V{"001009=500.00"}));
    // Ordering by Val_01 puts the largest value first, unlike the order by item number above.
    EXPECT_EQ(items(values(F("0"), Figure::from_whole(99999999999999), "Val_01")),
              (V{"001001=1234.50", "001009=500.00", "001002=10.00"}));
    EXPECT_TRUE(values(F("2000"), F("3000")).empty());
}

TEST_F(Query, NamesOutsideTheFixedListsAreRefused) {
    // The vector starts with a row and is shared by the cases; a refused query must leave it
    // empty, not merely report failure.
    std::vector<ValueRow> v{{"x", F("1")}};
    struct Case {
        const char* cper;
        const char* col;
        const char* order;
        bool ok;
    };
    // The allowed columns and orders depend on the first argument: "0" takes col_40 but not
    // col_41, while "1" takes col_52 and the order num_of_subreg.
    for (Case c : {Case{"0", "col_03", "num_of_item", true}, Case{"0", "col_40", "Val_01", true},
                   Case{"0", "col_41", "num_of_item", false}, Case{"1", "col_52", "num_of_subreg", true},
                   Case{"0", "col_03 OR 1=1", "num_of_item", false}, Case{"0", "num_of_row", "num_of_item", false},
                   Case{"0", "col_03", "names; DELETE FROM allforms", false}}) {
        Result r = run_query_for_val(db, c.cper, "2010", "76rik ", "1", "01", "0001", c.col, F("0"), F("1"), c.order,
                                     "001", v);
        EXPECT_EQ(static_cast<bool>(r), c.ok) << c.col << " / " << c.order << ": " << r.message();
        if (!c.ok) {
            EXPECT_TRUE(v.empty());
        }
    }
    std::vector<TotalRow> t;
    ItemList list = run_query_for_list(db, "001");
    // The four refusals are for the value column, the order, the join kind, and an order by
    // Num_of_fd that a list of districts accepts but a list of institutions does not.
    EXPECT_FALSE(run_query_join(list, {}, "col_03", "Val_01", "FULL", t));
    EXPECT_FALSE(run_query_join(list, {}, "Val_01", "names desc", "FULL", t));
    EXPECT_FALSE(run_query_join(list, {}, "Val_01", "Val_01", "LEFT", t));
    EXPECT_FALSE(run_query_join(run_query_for_list_unit(db, "001", "", "osh1"), {}, "Val_01", "Num_of_fd, NameS",
                                "FULL", t));
    // The six rows of SetUp must still be there after the order text that carries a DELETE.
    auto count = db.prepare("SELECT COUNT(*) FROM allforms");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.integer(0), 6);
}

TEST_F(Query, FullAndInnerJoinsInEachOrder) {
    ItemList list = run_query_for_list(db, "001");
    ASSERT_EQ(list.rows.size(), 3u);
    // With its num_of_fd set to 02, 001001 comes after 001002 in the order "Num_of_fd, NameS". The
    // list is read again below so that its rows have the new number.
    db.exec("UPDATE subreg SET num_of_fd = '02' WHERE num_of_subreg = '001001'");
    list = run_query_for_list(db, "001");
    auto v = values(F("0"), Figure::from_whole(99999999999999));
    // An empty name marks a value whose district the directory lacks, and "-" marks a district
    // without a value.
    auto names = [](const std::vector<TotalRow>& t) {
        std::vector<std::string> s;
        for (const auto& r : t) s.push_back(r.item.names + "=" + (r.Val_01 ? r.Val_01->text2() : "-"));
        return s;
    };
    using V = std::vector<std::string>;
    struct Case {
        const char* order;
        const char* join;
        V want;
    };
    // 001009 has a value but no directory entry, and 001003 an entry but no value; FULL keeps both
    // and INNER drops both. The nameless row comes first by num_of_item although 001009 is the
    // highest number, as that order goes by the directory's side.
    const std::vector<Case> cases{
        {"Val_01", "FULL", {"Первый район=1234.50", "=500.00", "Второй район=10.00", "Город Областной=-"}},
        {"Val_01", "INNER", {"Первый район=1234.50", "Второй район=10.00"}},
        {"NameS", "FULL", {"=500.00", "Второй район=10.00", "Город Областной=-", "Первый район=1234.50"}},
        {"num_of_item", "FULL", {"=500.00", "Первый район=1234.50", "Второй район=10.00", "Город Областной=-"}},
        {"Num_of_fd, NameS", "INNER", {"Второй район=10.00", "Первый район=1234.50"}},
    };
    for (const Case& c : cases) {
        std::vector<TotalRow> t;
        ASSERT_TRUE(run_query_join(list, v, "Val_01", c.order, c.join, t));
        EXPECT_EQ(names(t), c.want) << c.order << " " << c.join;
    }
    // No value at all: a FULL join still lists every district.
    std::vector<TotalRow> t;
    ASSERT_TRUE(run_query_join(list, {}, "Val_01", "NameS", "FULL", t));
    EXPECT_EQ(t.size(), 3u);
}

TEST_F(Query, InstitutionListsByTheFormsRegisters) {
    // Школа 1 stands in two registers under one number, one school belongs to region 002, and one
    // is marked deleted, to test merging, the region and the deleted mark.
    db.exec(R"SQL(
        INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
            ('001', '001001', '001001000001', 'Школа 1'), ('001', '001002', '001002000002', 'Школа 2'),
            ('002', '002001', '002001000003', 'Чужая школа');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
            ('001', '001001', '001001000001', 'Школа 1'), ('001', '001003', '001003000005', 'Вечерняя школа');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, deleted) VALUES
            ('001', '001003', '001003000006', 'Закрытая', 1);
        INSERT INTO teachuni (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
            ('001', '001001', '001001000009', 'Училище');
    )SQL");
    auto numbers = [](const ItemList& l) {
        std::vector<std::string> s;
        for (const auto& r : l.rows) s.push_back(r.num_of_item);
        return s;
    };
    using V = std::vector<std::string>;
    // 83rikp joins the osh1 and osh5 registers and gives the shared school once. The district
    // 001002 doesn't narrow the list: schools of 001001 and 001003 are in it.
    EXPECT_EQ(numbers(run_query_for_list_unit(db, "001", "001002", "83rikp")),
              (V{"001001000001", "001002000002", "001003000005"}));
    // The form code works with its padding blanks here and without them in the next check.
    EXPECT_EQ(numbers(run_query_for_list_unit(db, "001", "", "osh1  ")), (V{"001001000001", "001002000002"}));
    EXPECT_EQ(numbers(run_query_for_list_unit(db, "001", "", "osh5")), (V{"001001000001", "001003000005"}));
    EXPECT_EQ(numbers(run_query_for_list_unit(db, "001", "", "pt1")), (V{"001001000009"}));
    ItemList osh = run_query_for_list_unit(db, "001", "", "osh1");
    EXPECT_EQ(osh.rows[1].num_of_subreg, "001002");
    EXPECT_EQ(osh.rows[1].names, "Школа 2");
}

TEST_F(Query, ReportLoadersSelectByMode) {
    db.exec("UPDATE subreg SET num_of_fd = '02' WHERE num_of_subreg = '001002'");
    // These rows give 001001 values in places 1, 2 and 3, and 001003 one in place 1 for 2010, so
    // the modes below differ in their sums.
    store_value(db, "001", "001001", "2", "0.25");
    store_value(db, "001", "001001", "3", "100");
    store_value(db, "001", "001003", "1", "7");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    // Shows the sum and the number of rows in it: "1241.50/2.00" is 1234.5 + 7 from two rows.
    auto first = [](const std::optional<ReportRows>& rows) {
        return rows && !rows->empty() ? (*rows)[0].figure(1).text2() + "/" + (*rows)[0].figure(2).text2()
                                      : std::string("none");
    };
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "", 0)), "1234.50/1.00");
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "01", 1)), "1241.50/2.00");  // 001001 + 001003 (001009 has no fd)
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "99", 1)), "none");
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "", -1)), "2351.50/5.00");  // every region and district
    // Mode 2 adds places 1 and 2 of the district, 1234.5 + 0.25; mode 3 adds place 3 as well, for
    // 1334.75 from three rows.
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "", 2)), "1234.75/2.00");
    EXPECT_EQ(first(Load_Report_terr(db, ctx, "", 3)), "1334.75/3.00");
    // An unknown mode gives no value at all, which `first` would show as "none" just like an empty
    // result, so it is checked directly.
    EXPECT_FALSE(Load_Report_terr(db, ctx, "", 5).has_value());
    // Region 001 in place 1: 1234.5 + 10 + 500 + 7 = 1751.5 from four rows.
    EXPECT_EQ(first(Load_Report(db, ctx)), "1751.50/4.00");
    // Type 4 takes places 1, 2 and 3 together: 77, 0.25 and 100 join the 1751.5, making 1928.75
    // from seven rows.
    ctx.current_type_of_place = "4";
    EXPECT_EQ(first(Load_Report(db, ctx)), "1928.75/7.00");

    // Primary forms: the district's institutions added up, or one institution.
    Context unit = test::context("001", "001001", "osh1  ", "1", "01", "2010");
    for (auto [subreg, number, v] : {std::tuple{"001001", "001001000001", "2.5"}, {"001001", "001001000002", "4"},
                                     {"001002", "001002000003", "100"}}) {
        // The section is stored under the district and institution in the context, so both must be
        // set before the store.
        unit.current_subreg = subreg;
        unit.current_teachunit = number;
        Grid g(2, 2);
        g.at(1, 1) = F(v);
        ASSERT_TRUE(Store_Performs_section(db, unit, g));
    }
    // The summary adds the two institutions of 001001, 2.5 + 4, and leaves out the 100 of 001002.
    // Its two rows match the height of the stored grids.
    auto sum = Load_Report_PerForm(db, "summary", "2010", "001", "001001", "", "osh1  ", "1", "01", 0, 0, 0);
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum[0].figure(1), F("6.5"));
    // The district 999999 matches no institution here, yet the figure is found: in "unit" mode the
    // institution's number decides.
    auto one = Load_Report_PerForm(db, "unit", "2010", "001", "999999", "001002000003", "osh1  ", "1", "01", 0, 0, 0);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].figure(1), F("100"));
}
