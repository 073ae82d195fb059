// The batch run end to end: a workbook imported, the document checked for every year into
// the protocol file, the form uploaded to the test warehouse that scripts/test starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "batch/batch_run.h"
#include "exchange/odbc.h"
#include "exchange_support.h"
#include "stalling_proxy.h"
#include "proc/store.h"
#include "support/scoped_env.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

class BatchRunEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dsn = std::getenv("TESK_TEST_WAREHOUSE_DSN");
        if (!dsn || !*dsn) {
            const char* ci = std::getenv("CI");
            if (ci && std::string(ci) == "true") FAIL() << "TESK_TEST_WAREHOUSE_DSN is not set";
            GTEST_SKIP() << "no test warehouse: run scripts/test, which starts one";
        }
        dsn_ = dsn;
        // The upload reads the warehouse's data source from the settings file.
        std::ofstream(dir / "settings.ini") << "warehouse_dsn = " << dsn_ << "\nwarehouse_login = postgres\n";
        setenv("TESK_SETTINGS", (dir / "settings.ini").c_str(), 1);
        Database db = open_tesk(dir / "data");
        db.exec("UPDATE setup SET cur_year = '2010'");  // one year's control: its protocol remains
        auto st = db.prepare("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, dwh_id_region) "
                             "VALUES ('000', '000017', 'Область 17', ?1)");
        st.bind(1, region_id).run();
        peek_ = odbc::Connection::open(dsn_, "", "");
        peek_->set_autocommit(true);
        for (const char* t : {"p_utils.calls", "p_utils.cells"}) {
            auto del = peek_->prepare(std::string("DELETE FROM ") + t + " WHERE region_id = ?");
            del.set_integer(1, region_id).execute();
        }
        std::filesystem::create_directories(dir / "work");
    }

    int run(const std::filesystem::path& workbook) {
        StartParameters p{workbook.string(), "2010", "000017", "76rik", "1"};
        return batch::batch_run(p, dir / "data", dir / "work", batch::program_services(), err);
    }

    long long warehouse_calls(const char* proc) {
        auto st = peek_->prepare("SELECT COUNT(*) FROM p_utils.calls WHERE region_id = ? AND proc = ?");
        st.set_integer(1, region_id).set_text(2, proc).execute();
        return st.fetch() ? std::stoll(st.get_text(1).value_or("0")) : -1;
    }

    // Each test uploads under its own region id, so parallel tests never meet.
    const int region_id = 200000 + static_cast<int>(std::hash<std::string>{}(
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name()) % 100000);
    test::TempFolder dir;
    std::string dsn_;
    std::optional<odbc::Connection> peek_;
    std::ostringstream err;
};

TEST_F(BatchRunEndToEnd, AWorkbookWithFaultsEndsWithItsProtocolAndTheUpload) {
    ASSERT_EQ(run(test::fixture("rik76_full.xls")), batch::exit_done) << err.str();
    std::string protocol = test::read_file(dir / "work" / "76rik_017.txt");
    // Section 1.1, formula 1, with the workbook's figures of column 1.
    EXPECT_NE(protocol.find("1=1234567890+10301+11101+11201+11301+11401+11501+11601=1234646297"), std::string::npos)
        << protocol.substr(0, 2000);
    EXPECT_EQ(warehouse_calls("delete"), 1);
    EXPECT_GT(warehouse_calls("load"), 100);
}

TEST_F(BatchRunEndToEnd, ABadWorkbookEndsWithItsStatusAndNoUpload) {
    ASSERT_EQ(run(test::fixture("rik76_wrong_size.xls")), batch::exit_failed_import);
    EXPECT_FALSE(err.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "work" / "76rik_017.txt"));
    EXPECT_EQ(warehouse_calls("delete"), 0);
    EXPECT_EQ(warehouse_calls("load"), 0);
}

TEST_F(BatchRunEndToEnd, AWarehouseThatDoesNotAnswerEndsTheRunWithTheUploadsStatus) {
    test::StallingProxy proxy(true);
    ASSERT_TRUE(proxy.ready());
    std::ofstream(dir / "settings.ini") << "warehouse_dsn = " << proxy.data_source()
                                        << "\nwarehouse_login = postgres\nwarehouse_login_seconds = 1\n";
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(run(test::fixture("rik76_full.xls")), batch::exit_failed_upload);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_NE(err.str().find("не ответил за 1 с"), std::string::npos) << err.str();
    EXPECT_EQ(warehouse_calls("delete"), 0);
}

// A batch run on a machine without any warehouse settings: the document is
// loaded and checked, and the run ends with the upload's status, saying that
// no warehouse is configured and which settings name one. No warehouse is needed.
TEST(BatchRunWithoutAWarehouse, EndsSayingNoWarehouseIsConfigured) {
    test::TempFolder dir;
    test::SettingsFile no_settings("");
    test::ScopedEnv user("ODBCINI", (dir / "odbc.ini").string()), system("ODBCSYSINI", dir.path().string());
    {
        Database db = open_tesk(dir / "data");
        db.exec("UPDATE setup SET cur_year = '2010';"
                "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('000', '000017', 'Область 17')");
    }
    std::filesystem::create_directories(dir / "work");
    std::ostringstream err;
    StartParameters p{test::fixture("rik76_full.xls").string(), "2010", "000017", "76rik", "1"};
    EXPECT_EQ(batch::batch_run(p, dir / "data", dir / "work", batch::program_services(), err), batch::exit_failed_upload);
    EXPECT_NE(err.str().find("Хранилище данных не настроено"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("warehouse_dsn"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("warehouse_region_dsn"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("не зарегистрирован"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "work" / "76rik_017.txt"));
}

}  // namespace
}  // namespace tesk
