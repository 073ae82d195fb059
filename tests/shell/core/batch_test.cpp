#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "batch/batch_run.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk::batch {
namespace {

// Stands in for the import, the control and the upload, recording every call in order.
class Recorder : public Services {
public:
    int import_code = import_done;
    std::string control_fails_in;  // a year whose control fails
    bool upload_fails = false;
    std::vector<std::string> calls;
    std::vector<Context> controlled;
    ImportRequest imported;
    std::filesystem::path protocol;

    ImportOutcome import_workbook(const Database&, const ImportRequest& r) override {
        calls.push_back("import " + r.year);
        imported = r;
        return {import_code, import_code == import_done ? "" : "пустой раздел 01"};
    }
    Result control_document(const Database&, const Context& ctx, const std::filesystem::path& file) override {
        calls.push_back("control " + ctx.current_year);
        controlled.push_back(ctx);
        protocol = file;
        if (ctx.current_year == control_fails_in) return Result::failure("диск заполнен");
        return {};
    }
    Result upload(const Database&, const std::string& year, const std::string& subreg, const std::string& form,
                  const std::string& place) override {
        calls.push_back("upload " + year + " " + subreg + " " + form + "|" + place);
        if (upload_fails) return Result::failure("нет связи с хранилищем");
        return {};
    }
};

struct BatchRun : ::testing::Test {
    test::TempFolder dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path book = dir / "book.xlsx";
    Recorder services;
    std::ostringstream err;

    void SetUp() override {
        std::ofstream(book) << "PK";
        Database db = open_tesk(data);
        db.exec("UPDATE setup SET cur_year = '2011'");
    }
    int run(const std::string& year, const std::string& form = "76rik", const std::string& place = "2",
            const std::string& subreg = "001002") {
        return batch_run({book.string(), year, subreg, form, place}, data, dir.path(), services, err);
    }
};

TEST_F(BatchRun, ImportThenEachYearsControlThenTheUploadOfTheStartYear) {
    struct Case {
        const char* year;
        std::vector<std::string> calls;
    } cases[] = {
        {"2009", {"import 2009", "control 2009", "control 2010", "control 2011", "upload 2009 001002 76rik |2"}},
        {"2011", {"import 2011", "control 2011", "upload 2011 001002 76rik |2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        services = Recorder{};
        EXPECT_EQ(run(c.year), exit_done) << err.str();
        EXPECT_EQ(services.calls, c.calls);
    }
}

TEST_F(BatchRun, WhatTheImportAndTheControlAreGiven) {
    ASSERT_EQ(run("2010", "pt1sv", "7"), exit_done) << err.str();
    const ImportRequest& r = services.imported;
    EXPECT_EQ(r.caller, 99);
    EXPECT_EQ(r.region, "000");
    EXPECT_EQ(r.subreg, "001002");
    EXPECT_EQ(r.teachunit, "");
    EXPECT_EQ(r.form, "pt1sv ");
    EXPECT_EQ(r.place, "3");
    EXPECT_EQ(r.workbook, book);
    EXPECT_EQ(r.target, 1);
    ASSERT_EQ(services.controlled.size(), 2u);
    for (const Context& ctx : services.controlled) {
        EXPECT_EQ(ctx.current_status, 1);
        EXPECT_EQ(ctx.current_reg, "000");
        EXPECT_EQ(ctx.current_subreg, "001002");
        EXPECT_EQ(ctx.current_form, "pt1sv ");
        EXPECT_EQ(ctx.current_type_of_place, "3");
    }
    EXPECT_EQ(services.protocol, dir / "pt1sv_002.txt");
    EXPECT_TRUE(err.str().empty());
}

TEST_F(BatchRun, EachFailureEndsWithItsOwnStatus) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> arrange;
        int status;
        std::vector<std::string> calls;
        const char* said;
    } cases[] = {
        {"import", [](Recorder& r) { r.import_code = import_not_done; }, exit_failed_import, {"import 2010"},
         "пустой раздел 01"},
        {"control", [](Recorder& r) { r.control_fails_in = "2010"; }, exit_failed_control,
         {"import 2010", "control 2010"}, "диск заполнен"},
        {"upload", [](Recorder& r) { r.upload_fails = true; }, exit_failed_upload,
         {"import 2010", "control 2010", "control 2011", "upload 2010 001002 76rik |2"}, "нет связи с хранилищем"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = Recorder{};
        err.str("");
        c.arrange(services);
        EXPECT_EQ(run("2010"), c.status);
        EXPECT_EQ(services.calls, c.calls);
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    }
}

TEST_F(BatchRun, NothingRunsOnBadParametersOrARefusedFormat) {
    EXPECT_EQ(run("10"), exit_bad_parameters);
    EXPECT_EQ(run("2010", "76rik", "5"), exit_bad_parameters);
    EXPECT_EQ(run("2010", "76rik", "1", "001'--"), exit_bad_parameters);
    EXPECT_EQ(run("2010", "zz9"), exit_bad_parameters);  // not a form of the directory
    EXPECT_NE(err.str().find("zz9"), std::string::npos);
    {
        Database db = open_tesk(data);
        db.exec("UPDATE about SET ver = '11.02'");
    }
    err.str("");
    EXPECT_EQ(run("2010"), exit_refused_format);
    EXPECT_NE(err.str().find("Неверный формат БД ПК \"ТЕСК\"!"), std::string::npos);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(BatchRun, ADocumentOutsideTheDirectoriesIsRefusedBeforeAnythingRuns) {
    struct Case {
        const char* year;
        const char* subreg;
        const char* said;
    } cases[] = {
        {"2010", "999999", "Района \"999999\" нет в справочнике районов."},
        {"2012", "001002", "Отчетный год 2012 позже текущего отчетного года 2011."},
        {"0000", "001002", "Отчетный год 0000 раньше первого года справочника периодов (2000)."},
        {"1999", "001002", "Отчетный год 1999 раньше первого года справочника периодов (2000)."},
    };
    {
        Database db = open_tesk(data);
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, deleted) VALUES ('001', '001009', 'Удалённый', 1)");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.subreg);
        services = Recorder{};
        err.str("");
        EXPECT_EQ(run(c.year, "76rik", "2", c.subreg), exit_bad_parameters);
        EXPECT_TRUE(services.calls.empty());
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    }
    EXPECT_EQ(run("2010", "76rik", "2", "001009"), exit_bad_parameters);  // a district marked deleted
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(run("2000", "76rik", "2", "001002"), exit_done) << err.str();  // the first year of the directory
}

TEST_F(BatchRun, ASettingsFileOthersCanWriteStopsTheRun) {
    const std::filesystem::path file = dir / "settings.ini";
    std::ofstream(file) << "warehouse_dsn = elsewhere\n";
    ::chmod(file.c_str(), 0666);
    const char* saved = std::getenv("TESK_SETTINGS");
    const std::string before = saved ? saved : "";
    ::setenv("TESK_SETTINGS", file.c_str(), 1);
    const int status = run("2010");
    ::setenv("TESK_SETTINGS", before.c_str(), 1);
    EXPECT_EQ(status, exit_bad_parameters);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
}

TEST_F(BatchRun, AFileThatIsNoDatabaseIsARefusedFormatAndStaysAsItWas) {
    std::filesystem::remove(data / "tesk.db");
    std::ofstream(data / "tesk.db") << "не база данных, а текст длиннее заголовка SQLite: ............................"
                                       "....................................................................";
    std::ifstream in(data / "tesk.db", std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(run("2010"), exit_refused_format);
    std::ifstream again(data / "tesk.db", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), before);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(BatchRun, TheBuildsOwnServicesEndWithTheFailedImport) {
    EXPECT_EQ(batch_run({book.string(), "2010", "001002", "76rik", "1"}, data, dir.path(), program_services(), err),
              exit_failed_import);
    EXPECT_FALSE(err.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "76rik_002.txt"));
}

}  // namespace
}  // namespace tesk::batch
