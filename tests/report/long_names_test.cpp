// Reports of institutions and districts under long official names, saved over
// the recording office: the file's name fits the file system, cut on a whole
// letter, with room for a further copy's number; the title keeps the whole name.
#include <gtest/gtest.h>

#include <fstream>

#include "report/report_run.h"
#include "report_fixture.h"
#include "util/text.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

const std::string long_name =
    "Муниципальное бюджетное общеобразовательное учреждение «Средняя общеобразовательная школа № 12 с "
    "углублённым изучением отдельных предметов» г. Иркутска";

struct LongNames : test::ReportFixture {
    Context ctx = test::context("001", "001001", "osh1  ", "1", "01", "2010");

    LongNames() {
        db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang) VALUES "
                "('001', '001001', '001001000012', '" + long_name + "', '01'), "
                "('001', '001001', '001001000013', '" + long_name + "', '01')");
        ctx.current_teachunit = "001001000012";
        ctx.current_name_of_teachunit = long_name;
    }
    Shown make() {
        ReportWindow w = ReportWindow::opened_with({"Terr", ctx.current_form, "Отчет", "", long_name, 0});
        w.print_name_for_titul = long_name;
        return make_report(place(), db, ctx, w, program_excel);
    }
    std::string title_in(const fs::path& file) { return test::read_recorded_file(file)[{1, 29, 24}]; }
};

// What a name of the file system may be: at most 255 bytes, whole UTF-8 letters,
// with room beside it for the lock file an office makes when it opens it.
void expect_a_name_that_fits(const fs::path& file) {
    const std::string name = file.filename().string();
    EXPECT_LE(name.size() + 8, 255u) << name;
    EXPECT_TRUE(valid_utf8(name)) << name;
    EXPECT_TRUE(fs::is_regular_file(file)) << name;
}

}  // namespace

TEST_F(LongNames, AnInstitutionsReportIsSavedItsTitleWholeAndASecondCopyNumbered) {
    ASSERT_EQ(char_count(long_name), 151u);
    store_all(ctx, 0, true);
    Shown first = make();
    ASSERT_TRUE(first.result) << first.result.message();
    expect_a_name_that_fits(first.file);
    EXPECT_EQ(title_in(first.file), long_name);
    // The name says what the document is: its form and year whole, the long name cut and marked.
    const std::string stem = first.file.stem().string();
    EXPECT_EQ(stem.rfind(name_of_form(db, "osh1  ") + " - Муниципальное бюджетное", 0), 0u) << stem;
    EXPECT_NE(stem.find("…"), std::string::npos) << stem;
    EXPECT_EQ(stem.substr(stem.size() - 7), " - 2010") << stem;

    // The first is open in an office program: the second copy is saved beside it as " (2)".
    std::ofstream(first.file.parent_path() / (".~lock." + first.file.filename().string() + "#")) << "x";
    Shown second = make();
    ASSERT_TRUE(second.result) << second.result.message();
    expect_a_name_that_fits(second.file);
    EXPECT_EQ(second.file.filename().string(), stem + " (2).xls");
    EXPECT_EQ(title_in(second.file), long_name);
}

TEST_F(LongNames, ABatchOfInstitutionsUnderOneLongNameSavesEveryOne) {
    for (const char* unit : {"001001000012", "001001000013"}) {
        Context u = ctx;
        u.current_teachunit = unit;
        store(u, 1, 0, true);
    }
    const fs::path folder = tmp / "batch";
    fs::create_directories(folder);
    ReportWindow w = ReportWindow::opened_with({"Terr", ctx.current_form, "Отчет по форме ОШ-1", "", "", 9});
    auto items = batch_items(db, ctx, w, folder);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].file.stem().string(), items[0].file.stem().string() + " (2)");
    BatchOutcome out = run_batch(place(), db, ctx, w, program_excel, items, {});
    ASSERT_TRUE(out.result) << out.result.message();
    ASSERT_EQ(out.written.size(), 2u);
    for (const BatchItem& item : items) {
        expect_a_name_that_fits(item.file);
        EXPECT_EQ(title_in(item.file), long_name);
    }
}
