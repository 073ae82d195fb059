// The warehouse upload against the real PostgreSQL that scripts/test starts, through its ODBC driver.
// The stand-in warehouse (warehouse_schema.sql) records every call it receives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>

#include "exchange/odbc.h"
#include "exchange/warehouse.h"
#include "exchange_support.h"
#include "proc/codes.h"
#include "stalling_proxy.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Uploads stored form rows to a PostgreSQL warehouse and checks the calls it received, the cells
// it holds afterwards and the message given to the user. The Warehouse fixture fills a local
// database, lets convert_data or convert_region do the work over its own connection, and looks at
// the result through a second one, which sees only what was committed. Failure tests compare the
// held cells before and after, so they prove that the deletion and the loads stand or fall
// together. The NoWarehouse fixture covers the answers given before a connection is attempted. The
// password is a shared constant because several tests search messages for it.
constexpr const char* password = "пароль-склада";

// The data source of the test warehouse; without one the test is skipped on a
// developer's machine and fails under CI.
std::optional<std::string> warehouse_dsn() {
    const char* dsn = std::getenv("TESK_TEST_WAREHOUSE_DSN");
    // An empty variable counts as unset, so CI cannot pass by exporting a blank name.
    if (dsn && *dsn) return std::string(dsn);
    return std::nullopt;
}

// A macro and not a function, because FAIL and GTEST_SKIP return from the function they are
// written in. Used in SetUp, either one ends SetUp and keeps the test body from running. The
// do-while makes it a single statement that takes a semicolon.
#define REQUIRE_WAREHOUSE()                                                                            \
    do {                                                                                               \
        if (!warehouse_dsn()) {                                                                        \
            const char* ci = std::getenv("CI");                                                        \
            if (ci && std::string(ci) == "true") FAIL() << "TESK_TEST_WAREHOUSE_DSN is not set";       \
            GTEST_SKIP() << "no test warehouse: run scripts/test, which starts one";                   \
        }                                                                                              \
    } while (0)

// What the warehouse received: one line per call, "proc period region form section line column data flag dimension".
struct Call {
    // Everything is kept as text so that a NULL argument can be shown as an empty string: a delete
    // has no section, line, column, data or flag.
    std::string proc, period, form, section, line, column, data, flag, dimension;
    // Lets whole vectors of calls be compared at once, which checks number, order and content
    // together.
    bool operator==(const Call&) const = default;
};
// GoogleTest prints a mismatching call through this operator; it has to stay in the namespace of
// Call to be found.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << c.proc << " " << c.period << " " << c.form << " s" << c.section << " l" << c.line << " c" << c.column
              << " " << c.data << " f" << c.flag << " d" << c.dimension;
}

class Warehouse : public ::testing::Test {
protected:
    // The availability check comes first, since the lines after it dereference the data source
    // name.
    void SetUp() override {
        REQUIRE_WAREHOUSE();
        settings.set(warehouse_dsn_key, *warehouse_dsn());
        settings.set(warehouse_login_key, "postgres");
        settings.set(warehouse_password_key, password);
        // Registration of regions has its own data source setting; here both point to the same
        // warehouse.
        settings.set(warehouse_region_dsn_key, *warehouse_dsn());
        peek.emplace(odbc::Connection::open(*warehouse_dsn(), "", ""));
        // With autocommit, rows planted by hold are visible to the upload at once, and no open
        // transaction of this connection gives the checks an old view.
        peek->set_autocommit(true);
        // Each test works under its own region id, so parallel tests never meet.
        region_id = 7000 + static_cast<int>(std::hash<std::string>{}(
                               ::testing::UnitTest::GetInstance()->current_test_info()->name()) % 100000);
        // Nothing is removed after a test, so rows that an earlier run left under the same region
        // id are cleared here. The table name is joined into the text because a parameter cannot
        // stand for an identifier.
        for (const char* t : {"p_utils.calls", "p_utils.cells"}) {
            auto st = peek->prepare(std::string("DELETE FROM ") + t + " WHERE region_id = ?");
            st.set_integer(1, region_id).execute();
        }
        // Registers district 000093 under this test's region id, which is how the upload's calls
        // end up under the id that calls and cells_held filter by.
        auto st = db.prepare("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, dwh_id_region) "
                             "VALUES ('000', '000093', 'Область 93', ?1)");
        st.bind(1, region_id).run();
    }

    // Stores one local row, with figures given in hundredths by field number: {3, 1250} is 12.50
    // in the first figure. Fields not named keep the default figure. The form must be padded to
    // six characters here, as it is stored.
    void cell(const std::string& year, const std::string& form, const std::string& place, const std::string& razdel,
              const std::string& row, std::map<int, std::int64_t> hundredths_by_field) {
        Astr a{row, std::vector<Figure>(allforms_figure_columns)};
        // Field 3 is index 0, so field numbers must lie between 3 and allforms_figure_columns + 2;
        // the index is not checked.
        for (auto [f, h] : hundredths_by_field) a.figures[static_cast<std::size_t>(f - 3)] = Figure::from_hundredths(h);
        ASSERT_TRUE(Insert_Allforms_local(db, AllformsKey{year, "000", "000093", form, place, razdel}, a));
    }

    // Returns the committed calls of this test's region in the order they were made. They add up
    // over several uploads within one test.
    std::vector<Call> calls() {
        auto st = peek->prepare(
            "SELECT proc, period::text, COALESCE(form, ''), COALESCE(section_no::text, ''), COALESCE(line_no, ''), "
            "COALESCE(column_no, ''), COALESCE(data::text, ''), COALESCE(is_denominator::text, ''), dimension_id::text "
            "FROM p_utils.calls WHERE region_id = ? ORDER BY id");
        st.set_integer(1, region_id).execute();
        std::vector<Call> out;
        while (st.fetch()) {
            Call c;
            // The pointers must follow the order of the selected columns, since column i + 1 is
            // written through pointer i.
            std::string* fields[] = {&c.proc, &c.period, &c.form, &c.section, &c.line, &c.column, &c.data, &c.flag, &c.dimension};
            for (int i = 0; i < 9; ++i) *fields[i] = st.get_text(i + 1).value_or("");
            out.push_back(c);
        }
        return out;
    }

    // Gives the held cells as one sorted text, a line per cell, so that two states compare with a
    // plain string comparison. The fraction flag is not part of the line.
    std::string cells_held() {
        auto st = peek->prepare(
            "SELECT period || ' ' || form || ' ' || section_no || ' ' || line_no || ' ' || column_no || ' ' || data || "
            "' ' || dimension_id FROM p_utils.cells WHERE region_id = ? ORDER BY 1");
        st.set_integer(1, region_id).execute();
        std::string out;
        while (st.fetch()) out += st.get_text(1).value_or("") + "\n";
        return out;
    }

    // Plants a cell straight into the table, as if an earlier upload had left it. It bypasses the
    // recorded procedures, so it does not appear in calls. The form is written without padding,
    // and the values follow the table's column order.
    void hold(const std::string& year, const std::string& form, int dimension, const std::string& data) {
        auto st = peek->prepare("INSERT INTO p_utils.cells VALUES (?, ?, ?, 1, '01', '03', ?, -1, ?)");
        st.set_integer(1, std::stoi(year)).set_integer(2, region_id).set_text(3, form).set_decimal(4, data);
        st.set_integer(5, dimension).execute();
    }

    // Builds an expected load. Data is the text PostgreSQL gives for the number, with both
    // decimals: "7.00", not "7".
    static Call load(const std::string& period, const std::string& form, const std::string& section,
                     const std::string& line, const std::string& column, const std::string& data,
                     const std::string& flag, const std::string& dimension) {
        return {"load", period, form, section, line, column, data, flag, dimension};
    }

    // Declared before the database so that it is destroyed after it: the folder outlives the open
    // database file.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Settings settings;
    // Empty until SetUp has made sure that there is a warehouse to connect to.
    std::optional<odbc::Connection> peek;
    int region_id = 0;
};

TEST_F(Warehouse, TheGivenYearIsDeletedAndEveryStoredYearLoadedCellByCell) {
    hold("2010", "76rik", 1, "1.00");  // replaced by this upload
    hold("2009", "76rik", 1, "2.00");  // of a year the upload does not delete
    // Negative figures are sent like positive ones, here -3.00; the fields left at zero are
    // counted but not sent.
    cell("2010", "76rik ", "1", "01", "0001", {{3, 1250}, {5, -300}});
    cell("2009", "76rik ", "1", "01", "0001", {{3, 100}});
    cell("2008", "76rik ", "1", "01", "0150", {{3, 700}});         // a row past the section: line in three digits
    cell("2010", "76rik ", "1", "07", "0021", {{3, 400}, {4, 500}});  // the row ends after column 03
    cell("2010", "76rik ", "2", "01", "0001", {{3, 999}});         // another place
    cell("2010", "76rii ", "1", "01", "0001", {{3, 999}});         // another form

    std::vector<std::string> lines;
    UploadProgress progress{[&](const std::string& l) { lines.push_back(l); }, {}};
    // The form is passed without its trailing space, yet the rows stored under "76rik " must be
    // found; other tests pass the padded code.
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik", "1", progress);
    ASSERT_TRUE(r.ok()) << r.message;

    // There is a single delete, for the requested year only, and it comes before the loads;
    // loading first would wipe the new 2010 cells.
    const std::vector<Call> expected{
        {"delete", "2010", "76rik", "", "", "", "", "", "1"},
        load("2010", "76rik", "1", "01", "03", "12.50", "-1", "1"),
        load("2010", "76rik", "1", "01", "05", "-3.00", "-1", "1"),
        load("2009", "76rik", "1", "01", "03", "1.00", "-1", "1"),
        load("2008", "76rik", "1", "150", "03", "7.00", "-1", "1"),
        load("2010", "76rik", "7", "21", "03", "4.00", "-1", "1"),
    };
    EXPECT_EQ(calls(), expected);
    // Five non-zero cells go out. The count of 28 is made of nine fields in each of the three
    // section 01 rows and one from the row that ends early.
    EXPECT_EQ(r.sent, 5);
    EXPECT_EQ(r.counted, 9 + 9 + 9 + 1);  // zeros count, the cut rest of row 0021 does not
    // Year 2009 holds two values for one cell, because the planted 2.00 was not deleted and 1.00
    // was added beside it. The planted 2010 value is gone.
    EXPECT_EQ(cells_held(),
              "2008 76rik 1 150 03 7.00 1\n2009 76rik 1 01 03 1.00 1\n2009 76rik 1 01 03 2.00 1\n"
              "2010 76rik 1 01 03 12.50 1\n2010 76rik 1 01 05 -3.00 1\n2010 76rik 7 21 03 4.00 1\n");
    for (const std::string& l : lines) EXPECT_EQ(l.find(password), std::string::npos) << l;
}

TEST_F(Warehouse, TheRuleTablesRewriteLinesColumnsFlagsAndDimensions) {
    // Д-13 of 2004, place "3": columns shifted by 11 and the row cut after field col_09 (column 20).
    std::map<int, std::int64_t> d13;
    // The value repeats the field number, so field 3 is 3.00 and a wrongly shifted column can be
    // told from its data. Fields 10 to 12 are filled only to show that they are not sent.
    for (int f = 3; f <= 12; ++f) d13[f] = f * 100;
    cell("2004", "d13   ", "3", "01", "0008", d13);
    ASSERT_TRUE(convert_data(db, settings, "2004", "000093", "d13   ", "3").ok());
    // Vocational form 1 of 2003, place 2: the last two fields of row 0008 are a fraction in one column.
    cell("2003", "pt1sv ", "2", "01", "0008", {{19, 1900}, {20, 2000}});
    ASSERT_TRUE(convert_data(db, settings, "2003", "000093", "pt1sv ", "2").ok());

    std::vector<Call> expected{{"delete", "2004", "d13", "", "", "", "", "", "9"}};
    // Field 3 must arrive in column 14 and field 9 in column 20, where the row ends.
    for (int f = 3; f <= 9; ++f)
        expected.push_back(load("2004", "d13", "1", "08", std::to_string(f + 11), std::to_string(f) + ".00", "-1", "9"));
    expected.push_back({"delete", "2003", "pt1sv", "", "", "", "", "", "6"});
    // Fields 19 and 20 share column 19; only the flag tells the numerator 19.00 from the
    // denominator 20.00.
    expected.push_back(load("2003", "pt1sv", "1", "08", "19", "19.00", "0", "6"));
    expected.push_back(load("2003", "pt1sv", "1", "08", "19", "20.00", "1", "6"));
    EXPECT_EQ(calls(), expected);
}

TEST_F(Warehouse, AFailedLoadLeavesTheWarehouseAsItWas) {
    // Without a planted cell, a deletion that was wrongly kept would leave no trace.
    hold("2010", "76rik", 1, "1.00");
    const std::string before = cells_held();
    cell("2010", "76rik ", "1", "01", "0001", {{3, 500}, {4, 66666}, {5, 700}});  // 666.66: the warehouse refuses it
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
    EXPECT_EQ(r.status, UploadResult::Status::Failed) << r.message;
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("хранилище отвергло ячейку"), std::string::npos) << r.message;
    // The message must point to the refused cell, not to the good one before it or the one after
    // it.
    EXPECT_NE(r.message.find("графа 04"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("значение 666.66"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find(password), std::string::npos);
    EXPECT_EQ(cells_held(), before);  // the deletion went back with the loads
    EXPECT_TRUE(calls().empty());
}

TEST_F(Warehouse, ACellRefusedInALaterRoundTripIsNamedAndNothingStays) {
    hold("2010", "76rik", 1, "1.00");
    const std::string before = cells_held();
    std::map<int, std::int64_t> nine;
    // All nine fields are non-zero because zeros are not sent. That fixes the position of the bad
    // cell: 59 rows of nine make 531 cells before row 60.
    for (int f = 3; f <= 11; ++f) nine[f] = f * 100;
    for (int r = 1; r <= 100; ++r) {
        // A copy for each row keeps the bad value out of rows 61 to 100.
        std::map<int, std::int64_t> row = nine;
        if (r == 60) row[3] = 66666;  // the 532nd cell: the third round trip
        cell("2010", "76rik ", "1", "01", Get_row_str(r), row);
    }
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
    EXPECT_EQ(r.status, UploadResult::Status::Failed) << r.message;
    // The refusal is reported for a whole group of cells sent together, so this checks that the
    // right row is picked out. The next check wants the same facts again on separate lines.
    EXPECT_NE(r.message.find("хранилище отвергло ячейку: строка 60, графа 03"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\nстрока 60\nграфа 03\nзначение 666.66"), std::string::npos) << r.message;
    EXPECT_EQ(cells_held(), before);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Warehouse, AWarehouseThatNeverAnswersEndsTheConnectionAfterItsLoginTimeout) {
    test::StallingProxy proxy(true);
    ASSERT_TRUE(proxy.ready());
    // Replaces the data source set in SetUp; peek is already connected directly and is not
    // affected.
    settings.set(warehouse_dsn_key, proxy.data_source());
    settings.set(warehouse_login_seconds_key, "1");
    cell("2010", "76rik ", "1", "01", "0001", {{3, 500}});
    const auto t0 = std::chrono::steady_clock::now();
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
    // The limit is one second; five leaves room for a slow machine while still failing if the
    // setting is ignored.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    // A login without an answer counts as no connection, not as a failed upload.
    EXPECT_EQ(r.status, UploadResult::Status::NoConnection) << r.message;
    EXPECT_NE(r.message.find("не ответил за 1 с"), std::string::npos) << r.message;
}

TEST_F(Warehouse, AWarehouseThatStopsAnsweringMidUploadIsGivenUpAfterTheStatementTimeout) {
    hold("2010", "76rik", 1, "1.00");
    const std::string before = cells_held();
    cell("2010", "76rik ", "1", "01", "0001", {{3, 500}, {4, 700}});
    // The result and the duration are declared outside the block below because the proxy ends with
    // it, before the warehouse is examined through the direct connection.
    UploadResult r;
    std::chrono::steady_clock::duration took{};
    {
        test::StallingProxy proxy(false);
        ASSERT_TRUE(proxy.ready());
        settings.set(warehouse_dsn_key, proxy.data_source());
        settings.set(warehouse_statement_seconds_key, "1");
        UploadProgress progress{[&](const std::string& line) {
                                    // The proxy passes traffic until the progress line starting
                                    // with this word, so the login succeeds and the silence falls
                                    // on the statements after it.
                                    if (line.rfind("Соединение", 0) == 0) proxy.stall();
                                },
                                {}};
        const auto t0 = std::chrono::steady_clock::now();
        r = convert_data(db, settings, "2010", "000093", "76rik ", "1", progress);
        took = std::chrono::steady_clock::now() - t0;
    }
    EXPECT_LT(took, std::chrono::seconds(6));
    EXPECT_EQ(r.status, UploadResult::Status::Failed) << r.message;
    // The user must be told both that nothing changed and that the time limit was the cause.
    EXPECT_NE(r.message.find("ничего не изменилось"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("не ответил за 1 с"), std::string::npos) << r.message;
    EXPECT_EQ(cells_held(), before);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Warehouse, ADistrictWithoutAWarehouseIdUploadsNothing) {
    db.exec("UPDATE subreg SET dwh_id_region = 0 WHERE num_of_subreg = '000093'");
    cell("2010", "76rik ", "1", "01", "0001", {{3, 500}});
    // If the id were not checked first, this unknown source would give NoConnection in place of
    // NotRegistered.
    settings.set(warehouse_dsn_key, "no_such_source");  // it is not even asked
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
    EXPECT_EQ(r.status, UploadResult::Status::NotRegistered);
    EXPECT_NE(r.message.find("не зарегистрирован"), std::string::npos) << r.message;
    EXPECT_EQ(r.sent, 0);
    // A district absent from the table gets the same status as one with id 0, but a different
    // message.
    UploadResult missing = convert_data(db, settings, "2010", "000094", "76rik ", "1");
    EXPECT_EQ(missing.status, UploadResult::Status::NotRegistered);
    EXPECT_NE(missing.message.find("не найден"), std::string::npos) << missing.message;
}

TEST_F(Warehouse, AConnectionThatFailsNamesNoSecret) {
    cell("2010", "76rik ", "1", "01", "0001", {{3, 500}});
    settings.set(warehouse_dsn_key, "no_such_source");
    UploadResult r = convert_data(db, settings, "2010", "000093", "76rik ", "1");
    EXPECT_EQ(r.status, UploadResult::Status::NoConnection) << r.message;
    EXPECT_NE(r.message.find("Нет соединения"), std::string::npos);
    EXPECT_EQ(r.message.find(password), std::string::npos) << r.message;
    // PWD is the password keyword of an ODBC connection string, so its absence shows that the
    // string was not copied into the message.
    EXPECT_EQ(r.message.find("PWD"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("no_such_source"), std::string::npos) << r.message;
}

TEST_F(Warehouse, ARegionIsRegisteredAndItsIdStored) {
    // Resets the id that SetUp stored, so the district is unregistered again, and gives its area
    // and federal district warehouse ids of their own: 17 and 4.
    db.exec("UPDATE subreg SET name_of_subreg = '  Область девяносто три ', num_of_area = '01', num_of_fd = '01', "
            "dwh_id_region = 0 WHERE num_of_subreg = '000093';"
            "UPDATE econarea SET dwh_id_ea = 17 WHERE num_of_area = '01';"
            "UPDATE district SET dwh_id_fd = 4 WHERE num_of_fd = '01'");
    RegionResult r = convert_region(db, settings);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_GE(r.region_id, 1000);
    auto st = peek->prepare("SELECT economic_region_id, federal_district_id, name FROM v_region WHERE region_id = ?");
    st.set_integer(1, r.region_id).execute();
    ASSERT_TRUE(st.fetch());
    // The region must be registered with the warehouse ids 17 and 4, not with the local codes
    // '01', and with the outer spaces of its name removed.
    EXPECT_EQ(st.get_integer(1), 17);
    EXPECT_EQ(st.get_integer(2), 4);
    EXPECT_EQ(st.get_text(3), "Область девяносто три");
    // The id is also written back to the local row, where later uploads look it up.
    EXPECT_EQ(test::count_of(db, "SELECT dwh_id_region FROM subreg WHERE num_of_subreg = '000093'"), r.region_id);
}

// Without any warehouse setting, and with no ODBC data source of the default
// name, nothing is sent and the message names the settings that name a
// warehouse; any warehouse setting given goes on as before. No warehouse is
// needed: none is asked.
class NoWarehouse : public ::testing::Test {
protected:
    // District 000017 has id 0, so it is unregistered, and 000018 is registered as 5. The members
    // are already built here, so the database is open.
    NoWarehouse() {
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, dwh_id_region) VALUES "
                "('000', '000017', 'Область 17', 0), ('000', '000018', 'Область 18', 5)");
    }
    // Comes first because the ODBC paths and the database below are built from it.
    test::TempFolder dir;
    // No user and no system data source.
    test::ScopedEnv user{"ODBCINI", (dir / "odbc.ini").string()}, system{"ODBCSYSINI", dir.path().string()};
    Database db = open_tesk(dir / "data");
};

TEST_F(NoWarehouse, NothingIsSentAndTheMessageNamesTheSettings) {
    // The first case is both unconfigured and unregistered and must report the former, so the
    // settings are checked before the district.
    struct Case {
        const char* name;
        const char* key;  // the one setting given, or none
        const char* subreg;
        UploadResult::Status status;
        const char* said;
    } cases[] = {
        {"no setting, a district not registered", nullptr, "000017", UploadResult::Status::NotConfigured,
         "Хранилище данных не настроено"},
        {"no setting, a registered district", nullptr, "000018", UploadResult::Status::NotConfigured,
         "Хранилище данных не настроено"},
        {"a data source given", warehouse_dsn_key, "000017", UploadResult::Status::NotRegistered, "не зарегистрирован"},
        {"a login given", warehouse_login_key, "000017", UploadResult::Status::NotRegistered, "не зарегистрирован"},
        {"the registration's data source given", warehouse_region_dsn_key, "000017",
         UploadResult::Status::NotRegistered, "не зарегистрирован"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Settings settings;
        // The value does not matter: one setting is enough to pass the configuration check, and id
        // 0 then stops the upload before any connection.
        if (k.key) settings.set(k.key, "somewhere");
        UploadResult r = convert_data(db, settings, "2010", k.subreg, "76rik ", "1");
        EXPECT_EQ(r.status, k.status);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.sent, 0);
        EXPECT_NE(r.message.find(k.said), std::string::npos) << r.message;
        // The checks below concern only the message about missing settings.
        if (k.status != UploadResult::Status::NotConfigured) continue;
        for (const char* key : {warehouse_dsn_key, warehouse_login_key, warehouse_password_key, warehouse_region_dsn_key})
            EXPECT_NE(r.message.find(key), std::string::npos) << key << ": " << r.message;
        EXPECT_EQ(r.message.find("dwh"), std::string::npos) << r.message;  // no data source's name
    }
}

// A data source of the default name that ODBC knows is a configured warehouse.
TEST_F(NoWarehouse, TheDefaultDataSourceDefinedToOdbcIsAWarehouse) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // ODBC reads it.
    std::ofstream(dir / "odbc.ini") << "[DWH]\nDriver = PostgreSQL Unicode\n";
    UploadResult r = convert_data(db, Settings(), "2010", "000017", "76rik ", "1");
    // Being told that the district is unregistered proves that the configuration check was passed
    // without any setting.
    EXPECT_EQ(r.status, UploadResult::Status::NotRegistered) << r.message;
}

}  // namespace
}  // namespace tesk
