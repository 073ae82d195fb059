// The conversion over stored registers and documents: which districts are rebuilt, one transaction each, the counters and the closing message.
#include <map>
#include <tuple>

#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/rows.h"
#include "support/count.h"
#include "transfer/conversion.h"
#include "transfer_support.h"

namespace tesk {
namespace {

using transfer::Loader;

// Each test gets a fresh database, fills the registers and the primary documents (add_unit,
// add_school, store), may put figures into the summary documents beforehand (keyed_in), converts
// with run() and reads the summaries back with cell(). The context names the year 2010 and region
// 001 but no district: the conversion goes through the districts itself.
class Conversion : public ::testing::Test {
protected:
    // Declared before the database, so that the folder is removed after the database is closed.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = [] {
        Context c;
        c.current_year = "2010";
        c.current_reg = "001";
        c.current_name_of_reg = "Учебная область";
        return c;
    }();

    // A register row; the attributes not given keep the table's default "00".
    void add_unit(const std::string& table, const std::string& code, const std::string& district,
                  const std::map<std::string, std::string>& fields) {
        // Parameters 1 to 3 are the district, the code and the name; the attributes follow from
        // ?4. Two attributes add ", ?4, ?5".
        std::string names = "num_of_region, num_of_subreg, num_of_unit, name_of_unit", values = "'001', ?1, ?2, ?3";
        int i = 4;
        for (const auto& f : fields) {
            names += ", " + f.first;
            values += ", ?" + std::to_string(i++);
        }
        auto st = db.prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")");
        // The name is made from the code after its sixth character: "000001000001" becomes
        // "Учреждение 000001", which the closing messages show. The code needs at least six
        // characters, or substr throws.
        st.bind(1, district).bind(2, code).bind(3, "Учреждение " + code.substr(6));
        i = 4;
        // A std::map is walked in the same key order as above, so each value meets its own column
        // name.
        for (const auto& f : fields) st.bind(i++, f.second);
        st.run();
    }
    void add_school(const std::string& code, const std::string& district = "001001", const std::string& owner = "01",
                    const std::string& type = "01") {
        // With the default arguments the school belongs to the run of MAP_OSH1, bar 1; the owner
        // "02" keeps it out.
        add_unit("unit_osh1", code, district,
                 {{"type_of_unit", type}, {"pr_place", "01"}, {"pr_school", "01"}, {"pr_branch", "01"},
                  {"pr_host", "03"}, {"pr_owner", owner}});
    }
    // One stored row of a primary document.
    void store(const std::string& unit, const std::string& form, int section, int row, test::Cells cells,
               const std::string& district = "001001", const std::string& year = "2010") {
        Context c = ctx;
        c.current_year = year;
        c.current_subreg = district;
        c.current_teachunit = unit;
        c.current_form = form;
        c.current_type_of_place = "1";
        c.current_raz = Get_razdel_str(section);
        Astr a{Get_row_str(row), std::vector<Figure>(50)};
        // Fields count from 3, so field 3 is figure 0 and the 50 figures reach up to field 52.
        // With no cells given the row is stored all the same, with default figures.
        for (auto [f, v] : cells) a.figures[static_cast<std::size_t>(f - 3)] = test::whole(v);
        ASSERT_TRUE(Insert_Performs1(db, c, a).ok());
    }
    // A figure of a stored summary document, or -1 when its row is not stored.
    long long cell(const std::string& form, const std::string& place, int section, int row, int field,
                   const std::string& district = "001001") {
        // Field 3 is the first figure column, hence field - 2.
        auto st = db.prepare("SELECT " + Get_name_of_col(field - 2) +
                             " FROM allforms WHERE cur_year = '2010' AND num_of_region = '001' AND num_of_subreg = ?1 "
                             "AND code_of_form = ?2 AND place = ?3 AND razdel = ?4 AND num_of_row = ?5");
        st.bind(1, district).bind(2, form).bind(3, place).bind(4, Get_razdel_str(section)).bind(5, Get_row_str(row));
        // Figures are stored in hundredths: a stored 300 reads as 3. The -1 lets a test tell a row
        // that was not created from one that holds 0.
        return st.step() ? st.integer(0) / 100 : -1;
    }
    // Puts a figure into a summary document before a run, to show afterwards whether the run
    // replaced it or left it alone.
    void keyed_in(const std::string& form, const std::string& place, int section, int row, int field, long long v,
                  const std::string& district = "001001") {
        Context c = ctx;
        c.current_subreg = district;
        c.current_form = form;
        c.current_type_of_place = place;
        c.current_raz = Get_razdel_str(section);
        // The row is just long enough for the field to be its last figure: field 5 makes three
        // figures, and the value goes into the third.
        Astr a{Get_row_str(row), std::vector<Figure>(static_cast<std::size_t>(field - 2))};
        a.figures.back() = test::whole(v);
        ASSERT_TRUE(Insert_Allforms(db, c, a).ok());
    }
    const transfer::ConversionEntry& entry(const std::string& popup, int bar) {
        const transfer::ConversionEntry* e = transfer::conversion_entry({popup, "", bar});
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The entry and the owner digit come from the same menu position, as when the user picks it.
    // `p` is told of the progress and can stop the run by returning false.
    transfer::RunOutcome run(const std::string& popup, int bar, const transfer::RunProgressFn& p = {}) {
        const auto& e = entry(popup, bar);
        return transfer::run_conversion(db, ctx, e, transfer::owner_digit(e, {popup, "", bar}), p);
    }
};

TEST_F(Conversion, TwoSchoolsAreSummedEachWithItsOwnCounters) {
    add_school("000001000001");
    add_school("000001000002");
    add_school("000001000003", "001001", "02");  // another owner kind: not in this run
    for (const char* u : {"000001000001", "000001000002", "000001000003"}) store(u, "osh1  ", 1, 12, {});
    // Field 4 of this row holds the 200 pupils expected in row 30 of Д-4 below.
    store("000001000001", "osh1  ", 4, 15, {{3, 10}, {4, 200}});
    store("000001000001", "osh1  ", 13, 23, {{3, 1}});
    store("000001000002", "osh1  ", 13, 23, {{3, 2}});  // no s04 r15: its pupils are 0, not the first school's
    store("000001000002", "osh1  ", 2, 15, {{3, 3}});
    // Would make the 3 expected in section 08 of 76-РИК a 53 if this school's owner were not left
    // out.
    store("000001000003", "osh1  ", 2, 15, {{3, 50}});
    // Stands in a cell the run rebuilds: the 200 expected there shows that old figures are
    // replaced, not added to.
    keyed_in("d4    ", "1", 1, 30, 3, 999);
    keyed_in("d4    ", "2", 1, 30, 3, 777);

    auto out = run("MAP_OSH1", 1);
    ASSERT_TRUE(out.result.ok()) << out.result.message();
    EXPECT_EQ(out.converted_districts, 1);
    EXPECT_EQ(out.institutions, 2);
    EXPECT_EQ(cell("76rik ", "1", 1, 1, 5), 2);     // both schools counted
    EXPECT_EQ(cell("76rik ", "1", 8, 1, 3), 3);
    // 1 of the first school and 2 of the second.
    EXPECT_EQ(cell("d4    ", "1", 1, 29, 3), 3);    // premises figures summed
    // If the first school's counter were carried over to the second, this would be 400.
    EXPECT_EQ(cell("d4    ", "1", 1, 30, 3), 200);  // the first school's pupils only
    EXPECT_EQ(cell("d4    ", "1", 1, 1, 3), 2);
    EXPECT_EQ(cell("d4    ", "2", 1, 30, 3), 777);  // place 2 is not this run's
    EXPECT_EQ(cell("76rikf", "1", 1, 1, 3), 0);     // the branch form is rebuilt with the others
    EXPECT_EQ(cell("d7    ", "1", 1, 97, 12), 0);

    // A second run gives the same figures.
    auto again = run("MAP_OSH1", 1);
    ASSERT_TRUE(again.result.ok());
    // Adding to the first run's figures would give 6 here and 4 in the next check.
    EXPECT_EQ(cell("d4    ", "1", 1, 29, 3), 3);
    EXPECT_EQ(cell("76rik ", "1", 1, 1, 5), 2);
}

TEST_F(Conversion, ADistrictWithOnlyOtherYearsDocumentsKeepsItsFigures) {
    add_school("000001000001", "001001");
    add_school("000002000001", "001002");
    // The right form but the year 2009; with the next row, of the right year but another form, the
    // district has documents and still none for this run.
    store("000001000001", "osh1  ", 2, 15, {{3, 3}}, "001001", "2009");
    store("000001000001", "osh5  ", 3, 1, {{3, 3}}, "001001", "2010");  // another form of the year
    store("000002000001", "osh1  ", 2, 15, {{3, 4}}, "001002");
    keyed_in("76rik ", "1", 8, 1, 3, 55, "001001");
    keyed_in("76rik ", "1", 8, 1, 3, 66, "001002");
    auto out = run("MAP_OSH1", 1);
    ASSERT_TRUE(out.result.ok());
    // The districts come from the database's own list, not from the schools added here; the third
    // has no school at all.
    EXPECT_EQ(out.districts, 3);
    EXPECT_EQ(out.converted_districts, 1);
    EXPECT_EQ(cell("76rik ", "1", 8, 1, 3, "001001"), 55);
    EXPECT_EQ(cell("76rik ", "1", 1, 1, 5, "001001"), -1);  // nothing created there
    // The 66 keyed in is replaced by the school's 4, while the 55 of the first district stays.
    EXPECT_EQ(cell("76rik ", "1", 8, 1, 3, "001002"), 4);
}

TEST_F(Conversion, ACancelLeavesTheDistrictAsItWasAndTheEarlierOnesConverted) {
    add_school("000001000001", "001001");
    add_school("000002000001", "001002");
    add_school("000002000002", "001002");
    store("000001000001", "osh1  ", 2, 15, {{3, 3}}, "001001");
    store("000002000001", "osh1  ", 2, 15, {{3, 4}}, "001002");
    store("000002000002", "osh1  ", 2, 15, {{3, 5}}, "001002");
    keyed_in("76rik ", "1", 8, 1, 3, 66, "001002");
    // Counted after keyed_in, so that rows left behind by the stopped run would show as a
    // difference.
    const long long rows_before = test::count(db, "SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '001002'");

    std::vector<std::string> seen;
    auto out = run("MAP_OSH1", 1, [&](const transfer::RunProgress& p) {
        seen.push_back(p.in_district.district_code + ":" + std::to_string(p.in_district.done) + "/" +
                       std::to_string(p.in_district.count));
        // Stops the run when one of the two schools of the second district is already done, so
        // there is work in the open transaction to be undone.
        return !(p.in_district.district_code == "001002" && p.in_district.done == 1);
    });
    EXPECT_TRUE(out.cancelled);
    // Progress is reported before each school, with the number already done; after the refusal no
    // further call comes.
    EXPECT_EQ(seen, (std::vector<std::string>{"001001:0/1", "001002:0/2", "001002:1/2"}));
    EXPECT_EQ(cell("76rik ", "1", 8, 1, 3, "001001"), 3);
    // Neither the first school's 4 nor the sum of 9: the district's transaction was rolled back as
    // a whole.
    EXPECT_EQ(cell("76rik ", "1", 8, 1, 3, "001002"), 66);
    EXPECT_EQ(test::count(db, "SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '001002'"), rows_before);
    // The message counts the institutions of converted districts: 1, although a school of the
    // second district had also been gone through.
    auto msg = transfer::conversion_message(db, "Преобразование формы ФСН № ОШ-1 (государственные)", out);
    EXPECT_EQ(msg.icon, 48);
    EXPECT_EQ(msg.text,
              "Преобразование формы ФСН № ОШ-1 (государственные) не выполнено!\nПреобразование прервано.\n"
              "Преобразовано районов: 1 из 3, учреждений: 1. Документы района «Второй район» не изменены.");
}

TEST_F(Conversion, ADatabaseHeldByAnotherCopyFailsTheDistrictWithNothingWritten) {
    add_school("000001000001", "001001");
    store("000001000001", "osh1  ", 2, 15, {{3, 3}}, "001001");
    Database other = Database::open(db.file());
    // In SQLite this takes the write lock at once, though nothing is written, so the run cannot
    // begin its own writing.
    other.exec("BEGIN IMMEDIATE");
    // A short wait, so that the run gives up after about 50 ms and the test does not hang on the
    // lock.
    db.set_lock_wait(std::chrono::milliseconds(50));
    auto out = run("MAP_OSH1", 1);
    // Ends the other connection's transaction before the results are looked at.
    other.exec("ROLLBACK");
    EXPECT_FALSE(out.result.ok());
    EXPECT_EQ(test::count(db, "SELECT COUNT(*) FROM allforms"), 0);
    auto msg = transfer::conversion_message(db, "Преобразование ОШ-9", out);
    EXPECT_EQ(msg.icon, 16);
    // rfind from position 0 tests for a prefix: the error that follows the first line is not
    // compared, but printed if the check fails.
    EXPECT_EQ(msg.text.rfind("Преобразование ОШ-9 не выполнено!\n", 0), 0u) << msg.text;
}

TEST_F(Conversion, PostingsWithoutACellAreReportedInTheClosingMessage) {
    add_school("000001000001");
    // This one figure is posted to two cells of row 30, in fields 07 and 03, so the message lists
    // the 5 twice.
    store("000001000001", "osh1  ", 6, 1, {{3, 5}});
    auto out = run("MAP_OSH1", 1);
    // A posting that finds no cell does not fail the run: the district is converted and counted,
    // and the message keeps the icon of a success.
    ASSERT_TRUE(out.result.ok());
    ASSERT_EQ(out.not_posted.size(), 2u);  // 76-РИК s01 has no row 30
    auto msg = transfer::conversion_message(db, "Преобразование формы ФСН № ОШ-1 (государственные)", out);
    EXPECT_EQ(msg.icon, 64);
    EXPECT_EQ(msg.text,
              "Преобразование формы ФСН № ОШ-1 (государственные) успешно выполнено!\n"
              "Преобразовано районов: 1 из 3, учреждений: 1.\nне перенесено: 2\n"
              "Первый район, Учреждение 000001 (000001000001): Форма № 76-рик, место 1, раздел 01, строка 0030, графа 07 — 5\n"
              "Первый район, Учреждение 000001 (000001000001): Форма № 76-рик, место 1, раздел 01, строка 0030, графа 03 — 5");
}

TEST_F(Conversion, OneDistrictOf1OdPostsEveryOwnerAtPlace1AndPassesItsChildrenToThePremises) {
    // The two units have different owners, yet both are taken in: this entry of the menu has no
    // owner digit, and its figures go to place 1.
    add_unit("unit_od", "000001000001", "001001", {{"type_of_unit", "02"}, {"pr_place", "01"}, {"pr_owner", "03"}});
    add_unit("unit_od", "000001000002", "001001", {{"type_of_unit", "02"}, {"pr_place", "01"}, {"pr_owner", "01"}});
    store("000001000001", "od1pr ", 2, 10, {{3, 40}});
    store("000001000001", "od1pr ", 6, 23, {{3, 1}});
    store("000001000002", "od1pr ", 6, 23, {{3, 1}});  // section 06 alone: not counted in s01, its children 0
    auto out = run("SERVICE", 30);
    ASSERT_TRUE(out.result.ok());
    EXPECT_EQ(out.institutions, 2);
    // Only the first unit has a row outside section 06.
    EXPECT_EQ(cell("d13   ", "1", 1, 1, 3), 1);
    EXPECT_EQ(cell("d13   ", "1", 13, 1, 4), 2);
    // The first unit's 40 and the second's 0; a counter not reset between them would give 80.
    EXPECT_EQ(cell("d13   ", "1", 13, 30, 4), 40);
    EXPECT_EQ(cell("d13   ", "1", 3, 6, 7), 40);
}

// Documents keyed in and stored by their editors convert as the programs read them.
TEST_F(Conversion, DocumentsKeyedInTheirEditorsConvert) {
    add_school("000001000001");
    // Fills a new document through the editor and saves it, instead of inserting rows directly.
    // Figures are given as section, row, column, with columns from 1, while cell() takes the
    // field, which is the column + 2: the 12 of column 3 is looked for in field 5. A failed ASSERT
    // in here leaves the lambda, not the test.
    auto keyed = [&](const char* editor, const std::vector<std::tuple<int, int, int, long long>>& figures) {
        const PrimaryEditor& e = *find_primary_editor(editor);
        Context c = ctx;
        c.current_subreg = "001001";
        c.current_teachunit = "000001000001";
        c.current_form = e.form();
        c.current_type_of_place = "1";
        PrimaryDocument d(db, c, e, EditMode::New);
        for (auto [n, r, col, v] : figures) ASSERT_TRUE(d.set_figure(n, r, col, test::whole(v)));
        ASSERT_TRUE(d.safe().ok());
    };
    // 83-РИК первичная: rows 47 and 48 go to rows 45 and 46 of the town section.
    keyed("83rikp", {{1, 7, 3, 12}, {1, 47, 1, 6}, {1, 48, 1, 2}});
    auto out = run("MAP_83RIKP", 1);
    ASSERT_TRUE(out.result.ok()) << out.result.message();
    EXPECT_EQ(out.institutions, 1);
    EXPECT_EQ(cell("83rik ", "1", 1, 7, 5), 12);
    EXPECT_EQ(cell("83rik ", "1", 1, 45, 3), 6);
    EXPECT_EQ(cell("83rik ", "1", 1, 46, 3), 2);
    // ОШ-2: the answer "Да" of row 1, the code of row 4 (1: column 9), the pupils of section 02.
    keyed("osh2", {{1, 1, 1, 1}, {1, 4, 1, 1}, {2, 6, 1, 40}});
    out = run("MAP_OSH2", 1);
    ASSERT_TRUE(out.result.ok()) << out.result.message();
    EXPECT_EQ(cell("osh2s ", "1", 1, 1, 9), 1);
    // Another column of the same row stays 0: the code of row 4 sends the answer to column 9 alone
    // of these two.
    EXPECT_EQ(cell("osh2s ", "1", 1, 1, 6), 0);
    EXPECT_EQ(cell("osh2s ", "1", 2, 6, 5), 40);
    // The same 40 pupils are also posted to row 17, in another field.
    EXPECT_EQ(cell("osh2s ", "1", 2, 17, 3), 40);
}

TEST_F(Conversion, TheOtherLoadersListTheirInstitutions) {
    // ОШ-2: schools that are not branches and ОШ-5 institutions of a type other than 03
    add_school("000001000001");
    // A branch, which the run of ОШ-2 leaves out but the one of "Данные" takes in.
    add_unit("unit_osh1", "000001000002", "001001", {{"pr_branch", "02"}, {"pr_owner", "01"}});
    add_unit("unit_osh5", "000001000003", "001001", {{"type_of_unit", "01"}, {"pr_place", "02"}, {"pr_owner", "01"}});
    add_unit("unit_osh5", "000001000004", "001001", {{"type_of_unit", "03"}, {"pr_owner", "01"}});
    // All four store the same figure, so the sums show directly how many institutions a run has
    // taken.
    for (const char* u : {"000001000001", "000001000002", "000001000003", "000001000004"})
        store(u, "osh2  ", 2, 1, {{3, 1}});
    auto out = run("MAP_OSH2", 1);
    ASSERT_TRUE(out.result.ok());
    // Numbers 1 and 3: the branch and the institution of type 03 are left out.
    EXPECT_EQ(out.institutions, 2);
    EXPECT_EQ(cell("osh2s ", "1", 2, 1, 5), 2);
    EXPECT_EQ(cell("osh2s ", "1", 2, 42, 5), 1);  // the ОШ-5 institution's kind (type 99)

    // ОШ-5: section 07 of a type-03 institution is not converted
    store("000001000004", "osh5  ", 7, 1, {{3, 4}});
    store("000001000003", "osh5  ", 7, 1, {{3, 6}});
    store("000001000003", "osh5  ", 3, 7, {{8, 90}});
    store("000001000003", "osh5  ", 7, 23, {{3, 1}});
    out = run("MAP_OSH5", 1);
    ASSERT_TRUE(out.result.ok());
    // With the 4 of the type 03 institution this would be 10.
    EXPECT_EQ(cell("sv_1  ", "1", 8, 2, 3), 6);
    EXPECT_EQ(cell("sv_1  ", "1", 8, 1, 3), 1);
    // The 90 comes from section 03 of the primary document, although it lands in the same summary
    // section as the figures of section 07.
    EXPECT_EQ(cell("sv_1  ", "1", 8, 30, 3), 90);

    // "Данные": every ОШ-1 school and the ОШ-5 institutions of a type other than 03, into Д-3 at place 1
    store("000001000002", "d3p   ", 1, 4, {{8, 2}});
    store("000001000003", "d3p   ", 1, 4, {{8, 3}});
    store("000001000004", "d3p   ", 1, 4, {{8, 100}});
    out = run("SERVICE", 33);
    ASSERT_TRUE(out.result.ok());
    // 2 of the branch and 3 of the ОШ-5 institution; the 100 of type 03 stays out.
    EXPECT_EQ(cell("d3    ", "1", 1, 4, 8), 5);

    // 1-ДО by owner, with its counter passed to the premises
    add_unit("unit_do", "000001000005", "001001", {{"type_of_unit", "01"}, {"pr_place", "01"}, {"pr_owner", "03"}});
    store("000001000005", "do1pr ", 2, 1, {{5, 30}});
    store("000001000005", "do1pr ", 7, 23, {{3, 1}});
    out = run("MAP_1DOPR", 3);
    ASSERT_TRUE(out.result.ok());
    // The place of this summary is the owner digit of the run, 3, not the unit's pr_place, which
    // is 01. The last check finds no row at place 1.
    EXPECT_EQ(cell("1dosv ", "3", 16, 30, 3), 30);
    EXPECT_EQ(cell("1dosv ", "3", 1, 1, 3), 1);
    EXPECT_EQ(cell("1dosv ", "1", 1, 1, 3), -1);
}

TEST_F(Conversion, EntriesQuestionsAndMessagesOfTheMenu) {
    struct Case {
        const char* popup;
        int bar;
        const char* head;
        const char* owner;
    };
    // The entries of the sub-menus carry an owner digit, which also shows in their headings; those
    // directly in SERVICE cover all owners and have "".
    for (Case k : {Case{"MAP_OSH1", 2, "Преобразование формы ФСН № ОШ-1 (ДМиВ)", "2"},
                   Case{"MAP_83RIKP", 3, "Преобразование формы ФСН № 83-РИК (негосударственные)", "3"},
                   Case{"MAP_1DOPR", 1, "Преобразование формы ФСН № 1-ДО (государственные)", "1"},
                   Case{"SERVICE", 29, "Преобразование ОШ-9", ""}, Case{"SERVICE", 30, "Преобразование 1-од", ""},
                   Case{"SERVICE", 33, "Преобразование данных", ""}}) {
        SCOPED_TRACE(k.head);
        const Popup* p = main_menu().popup(k.popup);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->bar(k.bar), nullptr);
        EXPECT_EQ(p->bar(k.bar)->command, Command::Conversion);
        // The entry of the pad Сервис, or the one that opens the sub-menu, is kept disabled.
        const Popup* service = main_menu().popup("SERVICE");
        // Compared as a std::string, because == on two char pointers would compare addresses. For
        // a sub-menu the loop below looks for the entry of SERVICE that opens it.
        const MenuBarItem* in_service = k.popup == std::string("SERVICE") ? p->bar(k.bar) : nullptr;
        for (const MenuBarItem& b : service->bars)
            if (b.submenu == k.popup) in_service = &b;
        ASSERT_NE(in_service, nullptr);
        EXPECT_EQ(in_service->enabling, Enabling::Never);
        // Built from the menu's own prompt and number, so the heading and the digit are checked
        // for the choice the menu would really give.
        MenuChoice choice{k.popup, p->bar(k.bar)->prompt, k.bar};
        const transfer::ConversionEntry* e = transfer::conversion_entry(choice);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(transfer::message_head(*e, choice), k.head);
        EXPECT_EQ(transfer::owner_digit(*e, choice), k.owner);
    }
    // An entry of the same menu that is not a conversion gives a null pointer, which callers can
    // test for.
    EXPECT_EQ(transfer::conversion_entry({"SERVICE", "Формулы", 35}), nullptr);

    transfer::RunOutcome declined;
    // A run the user declined gets the heading's line alone, with no counts.
    declined.declined = true;
    EXPECT_EQ(transfer::conversion_message(db, "Преобразование ОШ-9", declined).text, "Преобразование ОШ-9 не выполнено!");
    // With the list of districts empty the run ends before any conversion: it sets no_districts,
    // has a message of its own and writes nothing.
    db.exec("DELETE FROM subreg");
    auto out = run("SERVICE", 29);
    EXPECT_TRUE(out.no_districts);
    auto msg = transfer::conversion_message(db, "Преобразование ОШ-9", out);
    EXPECT_EQ(msg.icon, 16);
    EXPECT_EQ(msg.text,
              "Преобразование ОШ-9 не выполнено!. Список административных муниципальных делений субъекта РФ пуст!");
    EXPECT_EQ(test::count(db, "SELECT COUNT(*) FROM allforms"), 0);
}

}  // namespace
}  // namespace tesk
