// The institution chooser's lists, modes and editor calls; the simple query's choice lists,
// filter, orders and total; the list exports' tables and the check-formula list.
#include <gtest/gtest.h>

#include "proc/rows.h"
#include "proc/store.h"
#include "registers/lists.h"
#include "registers/simple_query.h"
#include "registers/unit_chooser.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Fills the registers with cases the chooser has to tell apart: schools stored out of number
// order, one school in both unit_osh1 and unit_osh5, a deleted school and one in another district.
// The language codes of the schools are varied for the editor arguments.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec(R"SQL(
            INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2,
                                   pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8) VALUES
                ('001', '001001', '001001000003', 'Школа 3', '01', '01', '01', '01', '01', '01', '01', '01'),
                ('001', '001001', '001001000001', 'Школа 1', '01', '47', '05', '47', '47', '47', '47', '47'),
                ('001', '001002', '001002000001', 'Чужая школа', '01', '01', '01', '01', '01', '01', '01', '01');
            INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, deleted) VALUES
                ('001', '001001', '001001000009', 'Закрытая школа', 1);
            INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2) VALUES
                ('001', '001001', '001001000001', 'Школа 1', '47', '01'),
                ('001', '001001', '001001000002', 'Вечерняя школа', '01', '01');
            INSERT INTO unit_do (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_cat, pr_lic) VALUES
                ('001', '001001', '001001000004', 'Дом творчества', '01', '02');
            INSERT INTO teachuni (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
                ('001', '001001', '001001000005', 'Училище');
            INSERT INTO list_lic (pr_lic, name_of_pr_lic) VALUES ('02', 'Имеет лицензию  ');
        )SQL");
    }
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
};

// Writes each row as number and name, with the mark added only where there is one, so the expected
// lists stay readable.
std::vector<std::string> lines(const ChUnitSource& s) {
    std::vector<std::string> v;
    for (const ChUnitRow& r : s.rows) v.push_back(r.num_of_unit + " " + r.name_of_unit + (r.type_of.empty() ? "" : " " + r.type_of));
    return v;
}

TEST_F(Chooser, EachFormListsItsRegisterOfTheDistrict) {
    using V = std::vector<std::string>;
    struct Case {
        const char* form;
        const char* header;
        V want;
    };
    const V osh1{"001001000003 Школа 3", "001001000001 Школа 1"};  // the register's stored order
    // Forms on one register keep its order. osh2 and oo1 merge unit_osh1 with unit_osh5, sort by
    // number and show 001001000001 once. d3p also takes both but keeps that school twice, marked
    // 01 for the first register and 99 for the second. The deleted school and the one in district
    // 001002 appear nowhere.
    const std::vector<Case> cases{
        {"osh1  ", "unit_osh1", osh1},
        {"osh9  ", "unit_osh1", osh1},
        {"info1 ", "unit_osh1", osh1},
        {"83rikp", "cList_num_of_unit", osh1},
        {"osh5  ", "unit_osh5", {"001001000001 Школа 1", "001001000002 Вечерняя школа"}},
        {"osh2  ", "cList_num_of_unit", {"001001000001 Школа 1", "001001000002 Вечерняя школа", "001001000003 Школа 3"}},
        {"oo1   ", "cList_num_of_unit", {"001001000001 Школа 1", "001001000002 Вечерняя школа", "001001000003 Школа 3"}},
        {"d3p   ", "cList_num_of_unit",
         {"001001000001 Школа 1 01", "001001000001 Школа 1 99", "001001000002 Вечерняя школа 99",
          "001001000003 Школа 3 01"}},
        {"do1pr ", "unit_do", {"001001000004 Дом творчества"}},
        {"od1pr ", "unit_od", {}},
        {"nd1   ", "teachuni", {"001001000005 Училище"}},
    };
    for (const Case& c : cases) {
        ChUnitSource s = ch_unit_source(db, c.form, "001001");
        EXPECT_EQ(s.header, c.header) << c.form;
        EXPECT_EQ(lines(s), c.want) << c.form;
        // The count must agree with the list the user sees, including the repeated school of d3p.
        EXPECT_EQ(ch_unit_count(s, "001", "001001"), static_cast<int>(c.want.size())) << c.form;
    }
    // The list belongs to district 001001, but the region asked for is another one, so nothing
    // counts.
    EXPECT_EQ(ch_unit_count(ch_unit_source(db, "osh1  ", "001001"), "002", "001001"), 0);
}

TEST_F(Chooser, TheModeIsEditOnlyForADocumentOfTheYearFormAndPlace) {
    // The context stands at section 05 while the rows below go to section 07, so the check must
    // not depend on the section.
    Context ctx = test::context("001", "001001", "osh1  ", "1", "05", "2010");
    ctx.current_teachunit = "001001000001";
    EXPECT_FALSE(unit_document_exists(db, ctx));
    auto store = [&](const char* year, const char* form, const char* place, const char* unit) {
        Context c = test::context("001", "001001", form, place, "07", year);
        c.current_teachunit = unit;
        ASSERT_TRUE(Insert_Performs1(db, c, Astr{"0003", {Figure::from_whole(1)}}));
    };
    // Each of these four rows misses the wanted document in one part of the key: year, form,
    // place, then institution. Leaving any of them out of the query would make the next check
    // fail.
    store("2009", "osh1  ", "1", "001001000001");
    store("2010", "osh5  ", "1", "001001000001");
    store("2010", "osh1  ", "2", "001001000001");
    store("2010", "osh1  ", "1", "001001000003");
    EXPECT_FALSE(unit_document_exists(db, ctx));
    store("2010", "osh1  ", "1", "001001000001");  // one row of any section suffices
    EXPECT_TRUE(unit_document_exists(db, ctx));
}

TEST_F(Chooser, EachEntryOpensItsEditorWithItsArguments) {
    using V = std::vector<std::string>;
    // Takes the row from the real list, so each editor call is tested with what the chooser would
    // hand over. The mark is needed for d3p, where one number occurs twice.
    auto row_of = [&](const char* form, const std::string& number, const std::string& mark = "") {
        for (const ChUnitRow& r : ch_unit_source(db, form, "001001").rows)
            if (r.num_of_unit == number && r.type_of == mark) return r;
        // Records the failure and returns an empty row, so the table below can still be built.
        ADD_FAILURE() << number;
        return ChUnitRow{};
    };
    struct Case {
        int entry;
        ChUnitRow row;
        const char* editor;
        V args;
    };
    // Entry 1 passes eight language names. School 1 has codes 01, 47, 05 and then 47 five times,
    // which become 'Русский', 'Нет', an empty string and five more 'Нет'. Entry 4 passes the two
    // names, with the stored trailing spaces trimmed, and then '0' and '1' for the codes 01 and
    // 02. V(8, ...) needs round brackets to mean eight copies.
    const std::vector<Case> cases{
        {1, row_of("osh1", "001001000003"), "osh1", V(8, "Русский")},
        {1, row_of("osh1", "001001000001"), "osh1", {"Русский", "Нет", "", "Нет", "Нет", "Нет", "Нет", "Нет"}},
        {2, row_of("osh5", "001001000001"), "osh5", {"Нет", "Русский"}},
        {3, row_of("osh9", "001001000003"), "osh9", {}},
        {4, row_of("do1pr", "001001000004"), "do1pr", {"Не имеет категории", "Имеет лицензию", "0", "1"}},
        {5, ChUnitRow{}, "od1pr", {}},
        {6, row_of("83rikp", "001001000001"), "83rikp", {}},
        {7, row_of("info1", "001001000001"), "info1", {}},
        {8, row_of("osh2", "001001000002"), "osh2", {}},
        {9, row_of("d3p", "001001000001", "99"), "d3p", {"99"}},
        {9, row_of("d3p", "001001000001", "01"), "d3p", {"01"}},
    };
    for (const Case& c : cases) {
        auto call = primary_editor_call(db, c.entry, "edit", c.row);
        ASSERT_TRUE(call) << c.entry;
        EXPECT_EQ(call->editor, c.editor);
        V want = c.args;
        // The mode comes before the form's own arguments in every call, so the table leaves it
        // out.
        want.insert(want.begin(), "edit");
        EXPECT_EQ(call->args, want) << c.entry << " " << c.row.num_of_unit;
    }
    // The entries run from 1 to 9; a number on either side gives no call, not a default editor.
    EXPECT_FALSE(primary_editor_call(db, 0, "new", ChUnitRow{}));
    EXPECT_FALSE(primary_editor_call(db, 10, "new", ChUnitRow{}));
}

// ---- the simple query

class Query : public ::testing::Test {
protected:
    // Offers 2009 and 2010 but hides 2011, and adds a deleted district and a district of another
    // region. The values then leave exactly three that count for 2010, region 001 and place 1:
    // 1234.5, 10 and 500.
    void SetUp() override {
        db.exec("DELETE FROM period; INSERT INTO period (cur_year, visible) VALUES "
                "('2009', 1), ('2010', 1), ('2011', 0);"
                "UPDATE subreg SET num_of_fd = '02' WHERE num_of_subreg = '001001';"
                "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, deleted) VALUES "
                "('001', '001004', 'Удаленный район', 1), ('002', '002001', 'Чужой район', 0);");
        value("2010", "001001", "1", "1234.5");
        value("2010", "001002", "1", "10");
        value("2010", "001009", "1", "500");  // a district the directory lacks
        value("2010", "001003", "2", "77");   // another place
        value("2009", "001003", "1", "7");
        value("2010", "002001", "1", "600");  // another region
    }
    // Stores one figure in section 01, row 0002, first column. The region is the first three
    // digits of the district unless given, so '002001' lands in region 002.
    void value(const char* year, const char* subreg, const char* place, const char* v, const char* form = "76rik ",
               const char* region = nullptr) {
        std::string reg = region ? region : std::string(subreg).substr(0, 3);
        ASSERT_TRUE(Insert_Allforms_local(db, {year, reg, subreg, form, place, "01"}, Astr{"0002", {*Figure::parse(v)}}));
    }
    static std::vector<std::string> shown(const SimpleQuery::Run& r) {
        std::vector<std::string> s;
        // A district without a stored value ends at the equals sign, while a stored zero reads
        // '=0.00'; the tests rely on that difference.
        for (const TotalRow& t : r.total) s.push_back(t.item.names + "=" + (t.Val_01 ? t.Val_01->text2() : ""));
        return s;
    }
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
};

TEST_F(Query, TheChoiceListsAndHowEachChoiceRebuildsTheOthers) {
    // '0' selects the summary forms and '1' the primary ones; the caption and the form list follow
    // from it.
    SimpleQuery q(db, "0", "001");
    ASSERT_TRUE(q.exist_data());
    EXPECT_EQ(q.caption(), "Однопараметрический запрос по сводным формам");
    // Three periods are in the table, but 2011 is not visible, so two are offered, the later
    // first.
    ASSERT_EQ(q.periods().size(), 2u);
    EXPECT_EQ(q.periods()[0].name_of_item, "Отчетный период 2010 - 2011");  // the latest offered, not the current year
    EXPECT_EQ(q.year(), "2010");
    EXPECT_EQ(q.forms()[0].name_of_item, "Форма № 76-рик");
    EXPECT_EQ(q.form_code(), "76rik ");
    EXPECT_EQ(q.sections()[0].name_of_item, "Раздел 1.1");
    EXPECT_EQ(q.sections()[3].name_of_item, "Раздел 2");
    EXPECT_EQ(q.rows()[1].name_of_item, "Строка 2");
    EXPECT_EQ(q.cols()[0].name_of_item, "Графа 3");
    // Columns start at col_03, so the position in the list plus 3 gives the field: position 2,
    // chosen below, is col_05.
    EXPECT_EQ(q.col_field(), "col_03");
    EXPECT_EQ(q.razdel(), "01");
    EXPECT_EQ(q.num_of_row(), "0001");

    q.choose_section(db, 3);
    // Positions count from 0 and row codes from 1, so 3 gives '0004'.
    q.choose_row(3);
    q.choose_col(2);
    EXPECT_EQ(q.num_of_row(), "0004");
    EXPECT_EQ(q.col_field(), "col_05");
    q.choose_section(db, 1);  // a section brings row and column back
    EXPECT_EQ(q.razdel(), "02");
    EXPECT_EQ(q.num_of_row(), "0001");
    EXPECT_EQ(q.col_field(), "col_03");
    // Moves the row away from the first one, so that the reset by the period can be seen.
    q.choose_row(3);
    q.choose_period(db, 1);  // a period keeps the form and brings the rest back
    EXPECT_EQ(q.year(), "2009");
    EXPECT_EQ(q.form_code(), "76rik ");
    EXPECT_EQ(q.razdel(), "01");
    EXPECT_EQ(q.num_of_row(), "0001");

    // Forms with their place in the code; the column captions of the exceptions.
    db.exec("INSERT INTO nameform (code_of_form, name_of_form, name_of_bar, count_raz, per, num_of_bar) VALUES "
            "('83rik2', 'Форма № 83-рик (ДМиВ)', '', 24, '0', 0)");
    // A new query, so that its form list is built after the form was added.
    SimpleQuery all(db, "0", "001");
    // Finds a form by its code, because its position depends on the directory's contents.
    auto at = [&](const char* code) {
        for (std::size_t i = 0; i < all.forms().size(); ++i)
            if (all.forms()[i].num_of_item == code) return static_cast<int>(i);
        ADD_FAILURE() << code;
        return 0;
    };
    all.choose_form(db, at("83rik2"));
    // '83rik2' holds the form and the place in one code: the form is padded back to '83rik ' and
    // the place is '2'. '103rik' below also fills six characters but ends in no place digit, so it
    // stays whole with place '1'.
    EXPECT_EQ(all.form_code(), "83rik ");
    EXPECT_EQ(all.place(), "2");
    EXPECT_EQ(all.sections()[11].name_of_item, "Раздел 2.1");
    all.choose_form(db, at("103rik"));
    EXPECT_EQ(all.form_code(), "103rik");
    EXPECT_EQ(all.place(), "1");
    all.choose_form(db, at("pt5sv "));
    // This form's captions begin at 4, not 3, and the heading has to use the same caption.
    EXPECT_EQ(all.cols()[0].name_of_item, "Графа 4");
    EXPECT_EQ(all.heading(), "Форма № 5 (профтех) Раздел 1 Строка 1 Графа 4");

    // Nothing to offer.
    db.exec("UPDATE period SET visible = 0");
    // Without a visible period there is nothing to ask about, and exist_data reports this before
    // any list is used.
    EXPECT_FALSE(SimpleQuery(db, "0", "001").exist_data());
    db.exec("UPDATE period SET visible = 1; DELETE FROM nameform WHERE per = '1'");
    // The periods are visible again, so the missing primary forms alone make this false.
    EXPECT_FALSE(SimpleQuery(db, "1", "001").exist_data());
}

TEST_F(Query, FilterOrderAndTotalOverTheRegionsDistricts) {
    SimpleQuery q(db, "0", "001");
    // Position 1 is row 0002, where the fixture stored its values; the row chosen at the start,
    // 0001, has none.
    q.choose_row(1);
    SimpleQuery::Run r = q.run(db);
    ASSERT_TRUE(r.result) << r.result.message();
    ASSERT_TRUE(r.listed);
    using V = std::vector<std::string>;
    // Filter off: every district, the value of a district the directory lacks with an empty name.
    EXPECT_EQ(shown(r), (V{"=500.00", "Первый район=1234.50", "Второй район=10.00", "Город Областной="}));
    // 500 + 1234.5 + 10. The values 7, 77 and 600 belong to another year, place and region and
    // stay out.
    EXPECT_EQ(r.sum.text2(), "1744.50");

    struct Case {
        QueryOrder order;
        bool filter;
        const char *min, *max;
        V want;
        const char* sum;
    };
    // By value the largest comes first and a missing value last; by name the empty name comes
    // first. The filter includes both bounds: from 10 to 1234.5 keeps both end values, with sum
    // 1244.50. From 11 to 600 would fit only the 500 of the unknown district, and with the filter
    // on that district is not listed. A district without a value does not count as 0, so the range
    // 0 to 0 is empty.
    const std::vector<Case> cases{
        {QueryOrder::Value, false, "0", "0",
         {"Первый район=1234.50", "=500.00", "Второй район=10.00", "Город Областной="}, "1744.50"},
        {QueryOrder::Name, false, "0", "0",
         {"=500.00", "Второй район=10.00", "Город Областной=", "Первый район=1234.50"}, "1744.50"},
        {QueryOrder::FederalDistricts, false, "0", "0",
         {"=500.00", "Второй район=10.00", "Город Областной=", "Первый район=1234.50"}, "1744.50"},
        {QueryOrder::EconomicAreas, true, "10", "1234.5", {"Второй район=10.00", "Первый район=1234.50"}, "1244.50"},
        {QueryOrder::Code, true, "11", "600", {}, "0.00"},  // 500 is in range, but its district is not listed
        {QueryOrder::Code, true, "0", "0", {}, "0.00"},     // both spinners untouched: exactly 0
    };
    for (const Case& c : cases) {
        // The same query object is used for every case, so each run must follow the settings just
        // made and keep nothing of the previous order or filter.
        q.set_order(c.order);
        q.set_filter(c.filter, *Figure::parse(c.min), *Figure::parse(c.max));
        r = q.run(db);
        ASSERT_TRUE(r.result) << r.result.message();
        EXPECT_EQ(shown(r), c.want) << static_cast<int>(c.order) << " " << c.min << "-" << c.max;
        EXPECT_EQ(r.sum.text2(), c.sum);
    }
    // A district whose stored value is 0 passes the untouched filter.
    value("2010", "001003", "1", "0");
    // The stored zero passes the range 0 to 0 that matched nothing before, and the districts with
    // other values stay out.
    EXPECT_EQ(shown(q.run(db)), (V{"Город Областной=0.00"}));
    // The filter off again: the bounds are no longer looked at.
    q.set_filter(false, *Figure::parse("5"), *Figure::parse("6"));
    // The bounds 5 and 6 fit no value. All four lines are back: three districts of the directory
    // and the unknown one.
    EXPECT_EQ(q.run(db).total.size(), 4u);

    // A region without districts has nothing to list.
    SimpleQuery empty(db, "0", "003");
    // The run reports that there was nothing to list, which is different from a list that the
    // filter emptied.
    EXPECT_FALSE(empty.run(db).listed);
}

TEST_F(Query, PrimaryFormsListTheInstitutionsOfTheFormsRegisters) {
    db.exec(R"SQL(
        INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
            ('001', '001002', '001002000001', 'Школа Б'), ('001', '001001', '001001000002', 'Школа А');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) VALUES
            ('001', '001001', '001001000003', 'Вечерняя');
    )SQL");
    // The first six digits of a unit number are its district, so the context is derived from the
    // unit itself.
    for (auto [unit, v] : {std::pair{"001002000001", "3"}, std::pair{"001001000002", "4"}}) {
        Context c = test::context("001", std::string(unit).substr(0, 6), "osh1  ", "1", "01", "2010");
        c.current_teachunit = unit;
        // Row 0001 of section 01 is what a new query points at, so no choice is needed before the
        // run.
        ASSERT_TRUE(Insert_Performs1(db, c, Astr{"0001", {*Figure::parse(v)}}));
    }
    SimpleQuery q(db, "1", "001");
    ASSERT_TRUE(q.exist_data());
    EXPECT_EQ(q.caption(), "Однопараметрический запрос по первичным формам");
    EXPECT_EQ(q.form_code(), "osh1  ");
    using V = std::vector<std::string>;
    SimpleQuery::Run r = q.run(db);
    ASSERT_TRUE(r.result) << r.result.message();
    EXPECT_EQ(r.layout, ItemList::Layout::Institutions);
    // 'Вечерняя' is missing because it stands in unit_osh5, while osh1 draws on unit_osh1.
    EXPECT_EQ(shown(r), (V{"Школа А=4.00", "Школа Б=3.00"}));
    EXPECT_EQ(r.sum.text2(), "7.00");
    // All the orders must agree here: 'Школа А' has the lower district and unit number, the
    // earlier name and the larger value. Sorting by value in ascending order would turn the two
    // around.
    q.set_order(QueryOrder::FederalDistricts);  // by district, then name
    EXPECT_EQ(shown(q.run(db)), (V{"Школа А=4.00", "Школа Б=3.00"}));
    q.set_order(QueryOrder::Value);
    EXPECT_EQ(shown(q.run(db)), (V{"Школа А=4.00", "Школа Б=3.00"}));
    q.set_order(QueryOrder::Name);
    EXPECT_EQ(shown(q.run(db)), (V{"Школа А=4.00", "Школа Б=3.00"}));
}

// ---- lists

TEST(Lists, DistrictsAndSchoolsOfARegionNumberedInTheirOrder) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    db.exec(R"SQL(
        INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, deleted) VALUES ('001', '001004', 'Удален', 1);
        INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, okpo) VALUES
            ('001', '001002', '001002000001', 'Школа Б', '22222222'),
            ('001', '001001', '001001000001', 'Школа В', '33333333');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, okpo) VALUES
            ('001', '001002', '001002000002', 'Школа Б', '22222222'),
            ('001', '001002', '001002000003', 'Вечерняя', '44444444');
        INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, okpo, deleted) VALUES
            ('001', '001002', '001002000004', 'Закрыта', '55555555', 1);
    )SQL");
    // Turns a table into one line per row with cells parted by bars; number cells are written as
    // whole numbers, so the running number reads 1, 2, 3.
    auto text = [](const ExportTable& t) {
        std::vector<std::string> v;
        for (const auto& row : t) {
            std::string s;
            for (const office::Cell& c : row)
                s += (s.empty() ? "" : "|") + (c.kind == office::Cell::Kind::Number ? c.number.whole_text() : c.text);
            v.push_back(s);
        }
        return v;
    };
    using V = std::vector<std::string>;
    // Numbered in order of name, not of code: 'Первый район' has the lowest code and comes last.
    // The deleted district takes no number.
    EXPECT_EQ(text(subreg_list_of(db, "001")), (V{"1|Второй район", "2|Город Областной", "3|Первый район"}));
    // A region without districts gives no rows at all, not even a heading row.
    EXPECT_TRUE(subreg_list_of(db, "002").empty());
    // 'Школа Б' stands in both registers under different unit numbers but with the same name,
    // district and okpo, and makes one line. The closed school is left out, and the numbers count
    // the lines after merging.
    EXPECT_EQ(text(school_list_of(db, "001")),
              (V{"1|Вечерняя|Второй район|44444444", "2|Школа Б|Второй район|22222222",
                 "3|Школа В|Первый район|33333333"}));

    // The check messages of a form by section and number, under its own code only.
    db.exec("DELETE FROM correct; INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES "
            "('83rik2', '02', 1, 'b'), ('83rik2', '01', 10, 'c'), ('83rik2', '01', 2, 'a'), ('83rik2', '00', 5, 'f'),"
            "('83rik ', '01', 1, 'x')");
    std::vector<std::string> got;
    for (const CorrectRow& r : correct_of_form(db, "83rik2")) got.push_back(r.razdel + "/" + std::to_string(r.num_of_formula) + r.comment);
    // Formula 2 comes before 10, so the numbers are ordered as numbers and not as text. The row of
    // '83rik ' is absent although it differs only in the last character.
    EXPECT_EQ(got, (V{"00/5f", "01/2a", "01/10c", "02/1b"}));
    // A form without check formulas gives an empty list.
    EXPECT_TRUE(correct_of_form(db, "d4    ").empty());
}

}  // namespace
}  // namespace tesk
