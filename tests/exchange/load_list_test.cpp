// Replacing a region's or a district's registers and documents with another copy's, and emptying tables.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <functional>

#include "exchange/load_list.h"
#include "db/schema.h"
#include "exchange/zap.h"
#include "proc/store.h"
#include "loading_support.h"

namespace tesk {
namespace {

using test::doc_row;
using test::journal_row;
using test::unit_row;

// LoadListTicks holds the eight boxes of the loading window, indexed from 0, so box 8 of the
// window is t[7]. Ticking them together makes a load treat registers, primary documents, summary
// documents and journals in one run.
LoadListTicks all_boxes() {
    LoadListTicks t;
    t.fill(true);
    return t;
}

// Turns a query into one string that a test can compare at once: values are separated by a space,
// each row ends with a newline, and no rows give an empty string. Rows come in the query's order,
// so a query that can return several rows needs an ORDER BY. Two districts give "001001 A\n001002
// B\n".
std::string rows_of(const Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    std::string out;
    while (st.step())
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + (c + 1 == st.column_count() ? "\n" : " ");
    return out;
}

// ---- the whole region

// A copy of region 001 that also holds rows of region 002 and of other years.
void fill_region_source(const Database& s) {
    // The target stores the same code 002001 under another name, 'Район 2'. If the load let this
    // row through, the name in the target would show it.
    s.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('002', '002001', 'Чужой район')");
    unit_row(s, "unit_osh1", "001001", "001001000001", "Школа 1");
    // A row marked deleted must stay behind. Of the three ОШ-1 institutions inserted here, one is
    // loaded: this one is deleted and the next belongs to region 002.
    unit_row(s, "unit_osh1", "001001", "001001000009", "Закрытая", /*deleted=*/true);
    unit_row(s, "unit_osh1", "002001", "002001000001", "Чужая школа");
    unit_row(s, "unit_do", "001002", "001002000001", "Сад");
    // A value other than the expected result: after the region load the column must read 01, so a
    // plain copy of the row would fail the test.
    s.exec("UPDATE unit_do SET type_of_unit = '09'");
    unit_row(s, "unit_od", "001001", "001001000002", "Детский дом");
    // The two columns behave differently in a region load: pr_dd arrives as 01, while pr_owner
    // keeps its 02. Both start with values other than 01 so that the difference is visible.
    s.exec("UPDATE unit_od SET pr_dd = '04', pr_owner = '02'");
    // The institution number as the last argument makes this a primary document, stored in
    // performs; the calls without it write to allforms.
    doc_row(s, "2010", "001001", "osh1  ", "1", "01", "0001", {{3, 100}, {52, 1}}, "001001000001");
    doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
    doc_row(s, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 2000}});
    // Same district, form and row as the line above but an earlier year. The region load takes the
    // requested year alone, so 9000 must not appear in the target.
    doc_row(s, "2009", "001002", "d4    ", "1", "01", "0001", {{3, 9000}});
    doc_row(s, "2010", "002001", "d4    ", "1", "01", "0001", {{3, 7000}});
    journal_row(s, "jornform", "2010", "001001", "d4    ", "1", "01", "2010-09-01", 1);
    // One day before the first date accepted for 2010, which is 2010-09-01. Together with the
    // entry above it pins the limit from both sides: the first day is loaded, the day before is
    // not.
    journal_row(s, "jornform", "2010", "001002", "d4    ", "1", "01", "2010-08-31", 1);
    journal_row(s, "jorncorr", "2010", "002001", "d4    ", "1", "01", "2010-10-01", 1);
}

// The running database: region 001 with documents of two years, and region 002.
void fill_region_target(const Database& d) {
    d.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('002', '002001', 'Район 2')");
    // An institution of region 001 that the source lacks, so its absence after the load proves
    // that old rows are deleted and not just overwritten by matching numbers.
    unit_row(d, "unit_osh1", "001003", "001003000005", "Старая школа");
    // Same number as 'Чужая школа' in the source. Finding 'Своя школа' afterwards shows that the
    // row of region 002 was neither deleted nor replaced.
    unit_row(d, "unit_osh1", "002001", "002001000001", "Своя школа");
    doc_row(d, "2009", "001003", "d4    ", "1", "01", "0001", {{3, 1}});
    // Row number 0002 does not occur in the source, so a leftover of the old document could not
    // hide behind a loaded row.
    doc_row(d, "2010", "001003", "d4    ", "1", "01", "0002", {{3, 1}});
    doc_row(d, "2010", "002001", "d4    ", "1", "01", "0001", {{3, 3}});
    journal_row(d, "jornform", "2009", "001003", "d4    ", "1", "01", "2009-10-01", 1);
}

// The fields are positional: year, region, district code, district name, ticks, source folder. A
// region load leaves both district fields empty; district_request fills them.
LoadListRequest region_request(const test::Copies& c, LoadListTicks ticks) {
    return {"2010", "001", "", "", ticks, c.source};
}

// Source and target overlap on purpose: region 002 exists in both with different values, and
// region 001 has different districts, years and row numbers. The expected rows below therefore
// tell a replaced row from a kept one and from one that should not have been brought in.
TEST(RegionLoad, TheRegionsRowsOfTheTickedTablesAreReplacedByTheSourcesRegionRows) {
    test::Copies copies;
    fill_region_source(copies.source_db());
    fill_region_target(copies.db);
    // The function returned by fn() holds a pointer to this object, so the asker has to outlive
    // the load. It answers Yes by default and records every question for the checks below.
    test::Asker ask;
    LoadingOutcome out = load_all_erase_all(copies.db, region_request(copies, all_boxes()), ask.fn());
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.icon, 64);
    // The counts are of loaded rows, not of source rows: 3 districts because 002001 is left out, 1
    // primary document, and 2 summary documents out of the 4 in allforms. ОШ-5 is ticked too but
    // brings nothing and gets no sentence; the journals are not mentioned at all.
    EXPECT_EQ(out.message,
              "Загрузка выполнена!  Загружено: административно-территориальных делений - 3. Загружено: учреждений, "
              "отчитывающихся по форме № ОШ-1 - 1. Загружено: учреждений, отчитывающихся по форме № 1-ДО (первичная) "
              "- 1. Загружено: учреждений, отчитывающихся по форме № 1-од - 1. Загружено: документы по первичным "
              "формам - (1). Загружено: документы по сводным формам - (2).");
    // Stops the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(ask.asked.size(), 1u);
    EXPECT_EQ(ask.asked[0].title, "Внимание");
    EXPECT_EQ(ask.asked[0].text,
              "Сейчас будет проведена процедура загрузки справочников и документов по формам федерального "
              "государственного статистического наблюдения. Все существующие документы и справочники будут удалены и "
              "добавлены только те справочники, которые помечены галочкой!!! Документы региона будут удалены за все "
              "отчетные годы, а загружены только за 2010 год. Записи журналов будут загружены только начиная с "
              "01.09.2010. Продолжать?");

    // The federal level's regions and the other region stay; the region's own districts are the source's.
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_subreg, name_of_subreg FROM subreg ORDER BY 1"),
              "000001 Учебная область\n000002 Соседняя область\n000003 Дальняя область\n"
              "001001 Первый район\n001002 Второй район\n001003 Город Областной\n002001 Район 2\n");
    // 001003000005 is gone with the old region data, the deleted and the foreign school did not
    // arrive, and region 002 keeps its own name for the shared number.
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_unit, name_of_unit FROM unit_osh1 ORDER BY 1"),
              "001001000001 Школа 1\n002001000001 Своя школа\n");
    // Stored as 09 in the source and as 01 after the load.
    EXPECT_EQ(rows_of(copies.db, "SELECT type_of_unit FROM unit_do"), "01\n");
    EXPECT_EQ(rows_of(copies.db, "SELECT pr_dd, pr_owner FROM unit_od"), "01 02\n");
    // Ordered by district, then year. The 2009 and 2010 rows of 001003 were deleted although only
    // 2010 is loaded, and region 002 keeps its 3 rather than the source's 7000.
    EXPECT_EQ(rows_of(copies.db, "SELECT cur_year, num_of_subreg, num_of_row, col_03 FROM allforms ORDER BY 2, 1"),
              "2010 001001 0001 1000\n2010 001002 0001 2000\n2010 002001 0001 3\n");
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_unit, col_52 FROM performs"), "001001000001 1\n");
    // The target's own entry of 2009 was deleted, and the source's entry of 2010-08-31 falls
    // before the limit of 2010-09-01.
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_subreg, date_in FROM jornform"), "001001 2010-09-01\n");
}

// Each case damages one thing in an otherwise valid source. The load must refuse with the exact
// reason, ask nothing and leave the target as it was, which means the source is examined before
// the question and before the first deletion.
TEST(RegionLoad, TheSourceIsCheckedWholeBeforeAnythingIsDeleted) {
    struct Case {
        const char* label;
        LoadListTicks ticks;
        std::function<void(const Database&)> spoil;
        std::string message;  // after the folder's path
    };
    // Index 2 is the box of the ОШ-5 register. It has to be ticked here, since the first case
    // drops unit_osh5 and expects its absence to be reported.
    LoadListTicks boxes_1_3 = load_list_start_ticks();
    boxes_1_3[2] = true;
    const Case cases[] = {
        {"a ticked register missing", boxes_1_3, [](const Database& s) { s.exec("DROP TABLE unit_osh5"); },
         "Нет данных! Загрузка не выполнена! В базе данных директории {} нет таблицы unit_osh5."},
        {"a journal missing", all_boxes(), [](const Database& s) { s.exec("DROP TABLE jorncorr"); },
         "Нет данных! Загрузка не выполнена! В базе данных директории {} нет таблицы jorncorr."},
        {"no district of the region", all_boxes(), [](const Database& s) { s.exec("DELETE FROM subreg"); },
         "Нет данных! Загрузка не выполнена! В справочнике районов базы данных директории {} нет районов региона 001."},
        {"no about", all_boxes(), [](const Database& s) { s.exec("DROP TABLE about"); },
         "Загрузка не выполнена! В директории {} нет сведений о формате базы данных (таблицы about): загрузка "
         "невозможна."},
        {"a register of the wrong layout", all_boxes(),
         [](const Database& s) { s.exec("ALTER TABLE unit_od DROP COLUMN pr_owner"); },
         "Загрузка не выполнена! Таблица unit_od в директории {} не соответствует формату ТЕСК: нет поля pr_owner."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // New folders for every case, so that a table dropped by one case is not missing in the
        // next.
        test::Copies copies;
        {
            // The inner block closes this connection before the load opens the source by its
            // folder, so the spoiled state is complete by then.
            Database s = copies.source_db();
            fill_region_source(s);
            c.spoil(s);
        }
        fill_region_target(copies.db);
        const std::string before = test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "subreg") +
                                   test::snapshot(copies.db, "unit_osh1") + test::snapshot(copies.db, "jornform");
        test::Asker ask;
        LoadingOutcome out = load_all_erase_all(copies.db, region_request(copies, c.ticks), ask.fn());
        std::string expected = c.message;
        // Messages name the folder with a trailing slash. Each case text must contain "{}":
        // without it find returns npos and replace throws std::out_of_range.
        expected.replace(expected.find("{}"), 2, copies.source.string() + "/");
        EXPECT_EQ(out.message, expected);
        // Refusals carry icon 16, a completed load 64.
        EXPECT_EQ(out.icon, 16);
        EXPECT_TRUE(ask.asked.empty());
        EXPECT_EQ(test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "subreg") +
                      test::snapshot(copies.db, "unit_osh1") + test::snapshot(copies.db, "jornform"),
                  before);
    }
}

// Variant 0 answers No, variant 1 answers Cancel, and variant 2 answers Yes but stops the load
// through the progress callback. All three must end with the same message and an unchanged
// database.
TEST(RegionLoad, ADeclinedQuestionOrACancelLeavesEverythingAsItWas) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        test::Copies copies;
        fill_region_source(copies.source_db());
        fill_region_target(copies.db);
        const std::string before = test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "subreg");
        test::Asker ask{variant == 0 ? Reply::No : variant == 1 ? Reply::Cancel : Reply::Yes, {}};
        // Counts the progress calls. Calls 1 to 11 return true and let the load go on; the 12th
        // returns false, which asks it to stop. Changes made before that moment have to be undone
        // for the snapshots to match.
        int reports = 0;
        // The third time the window is told, after the deletions and part of the loading, the user cancels.
        ProgressReport progress = [&](const LoadProgress&) { return ++reports < 12; };
        LoadingOutcome out = load_all_erase_all(copies.db, region_request(copies, all_boxes()), ask.fn(), progress);
        EXPECT_FALSE(out.done);
        // Only a stop during the work counts as cancelled. Answering Cancel to the question is
        // reported like No, with cancelled left false.
        EXPECT_EQ(out.cancelled, variant == 2);
        EXPECT_EQ(out.message, "Загрузка не выполнена!");
        EXPECT_EQ(test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "subreg"), before);
    }
}

// set_check completes a choice of boxes. Index 6, the primary documents, brings in indexes 0 to 5,
// since those documents refer to institutions in the registers; index 7 is not affected.
TEST(RegionLoad, PrimaryDocumentsTakeEveryRegisterWithThem) {
    LoadListTicks t = load_list_start_ticks();
    t[6] = true;
    // Cleared explicitly, so that a true value afterwards can come from set_check alone and not
    // from the starting ticks.
    t[3] = false;
    t = set_check(t);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_TRUE(t[i]) << i;
    EXPECT_FALSE(t[7]);
    // With nothing ticked, set_check still turns on index 0 and leaves index 1 off, so the rule
    // for primary documents does not fire by itself.
    LoadListTicks cleared{};
    EXPECT_TRUE(set_check(cleared)[0]);  // the district directory always travels
    EXPECT_FALSE(set_check(cleared)[1]);
}

// ---- one district

// A district's own copy: district 002005 of another region, holding two years.
void fill_district_source(const Database& s) {
    // Serial 000003 follows the district code 002005. The load replaces the code and keeps the
    // serial, so this school becomes 001002000003.
    unit_row(s, "unit_osh1", "002005", "002005000003", "Школа 3");
    unit_row(s, "unit_osh1", "002005", "002005000008", "Закрытая", /*deleted=*/true);
    unit_row(s, "unit_od", "002005", "002005000004", "Детский дом");
    // Unlike the region load, a district load keeps both values: pr_owner stays 02 and pr_dd stays
    // 04.
    s.exec("UPDATE unit_od SET pr_owner = '02', pr_dd = '04'");
    doc_row(s, "2010", "002005", "osh1  ", "1", "01", "0001", {{3, 100}, {52, 5}}, "002005000003");
    // A district load takes the documents of both years, although the request names 2010. The
    // region load would leave this row out.
    doc_row(s, "2009", "002005", "osh1  ", "1", "01", "0001", {{3, 90}}, "002005000003");
    doc_row(s, "2010", "002005", "d4    ", "1", "01", "0001", {{3, 1000}});
    doc_row(s, "2009", "002005", "d4    ", "1", "01", "0001", {{3, 900}});
    journal_row(s, "jorncorr", "2010", "002005", "d4    ", "1", "01", "2010-10-01", 1);
}

// District 001002 is the one to be replaced, with a school and a 2008 document that the source
// lacks. District 001001 is its neighbour in the same region and must come through untouched.
void fill_district_target(const Database& d) {
    unit_row(d, "unit_osh1", "001002", "001002000001", "Прежняя школа");
    unit_row(d, "unit_osh1", "001001", "001001000001", "Соседняя школа");
    doc_row(d, "2008", "001002", "d4    ", "1", "01", "0005", {{3, 1}});
    doc_row(d, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 2}});
}

// The name is given along with the code because the questions to the user quote it.
LoadListRequest district_request(const test::Copies& c) {
    return {"2010", "001", "001002", "Второй район", all_boxes(), c.source};
}

TEST(DistrictLoad, EveryRowArrivesUnderTheChosenDistrictAndInstitutionsKeepTheirSerials) {
    test::Copies copies;
    fill_district_source(copies.source_db());
    // Gives the source district a name, which the first question quotes. The row itself must not
    // reach the target's directory, as the last check of this test shows.
    copies.source_db().exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('002', '002005', 'Дальний район')");
    fill_district_target(copies.db);
    test::Asker ask;
    LoadingOutcome out = load_subreg(copies.db, district_request(copies), ask.fn());
    ASSERT_TRUE(out.done) << out.message;
    // Two primary and two summary documents, one of 2009 and one of 2010 each. The single district
    // counted is the chosen one, and registers that brought no rows have no sentence.
    EXPECT_EQ(out.message,
              "Загрузка выполнена!  Загружено: административно-территориальных делений - 1. Загружено: учреждений, "
              "отчитывающихся по форме № ОШ-1 - 1. Загружено: учреждений, отчитывающихся по форме № 1-од - 1. "
              "Загружено: документы по первичным формам - (2). Загружено: документы по сводным формам - (2).");
    // Two questions in a fixed order: first whether data of 002005 may be taken as data of 001002,
    // then whether the existing data may be deleted.
    ASSERT_EQ(ask.asked.size(), 2u);
    EXPECT_EQ(ask.asked[0].text, "В директории " + copies.source.string() +
                                     "/ находятся данные по объекту \"Дальний район\" (код 002005), а выбран объект "
                                     "\"Второй район\" (код 001002). Загрузить эти данные как данные объекта "
                                     "\"Второй район\"?");
    EXPECT_EQ(ask.asked[1].text,
              "Сейчас будет проведена процедура загрузки справочников и документов по формам ФГСН.\nВсе существующие "
              "документы и справочники по объекту - \"Второй район\" будут удалены!\nДобавлены будут только те "
              "элементы, которые помечены галочкой!\nПродолжать?");
    // Region, district and the first six digits of the number change together: 002005000003
    // becomes 001002000003. A row with only some of them changed would no longer match its
    // documents.
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_region, num_of_subreg, num_of_unit, name_of_unit FROM unit_osh1 ORDER BY 3"),
              "001 001001 001001000001 Соседняя школа\n001 001002 001002000003 Школа 3\n");
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_unit, pr_owner, pr_dd FROM unit_od"), "001002000004 02 04\n");
    // The number is rewritten in the documents exactly as in the register, so they still point to
    // their institution. The 2009 row was inserted without column 52 and reads as 0.
    EXPECT_EQ(rows_of(copies.db, "SELECT cur_year, num_of_unit, col_03, col_52 FROM performs ORDER BY 1"),
              "2009 001002000003 90 0\n2010 001002000003 100 5\n");
    // The 2008 document of 001002 is deleted even though the source has nothing for that year; the
    // neighbour's figure 2 stays.
    EXPECT_EQ(rows_of(copies.db,
                      "SELECT cur_year, num_of_region, num_of_subreg, num_of_row, col_03 FROM allforms ORDER BY 3, 1"),
              "2010 001 001001 0001 2\n2009 001 001002 0001 900\n2010 001 001002 0001 1000\n");
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_region, num_of_subreg, data_edit FROM jorncorr"), "001 001002 2010-10-01\n");
    EXPECT_EQ(rows_of(copies.db, "SELECT COUNT(*) FROM subreg WHERE num_of_subreg LIKE '002%'"), "0\n");
}

TEST(DistrictLoad, ASourceOfTheChosenDistrictIsLoadedWithoutTheDistrictQuestion) {
    test::Copies copies;
    // The source has no documents, so its district can be recognised from the register row alone.
    // It equals the chosen one, which leaves just the question about the deletion.
    unit_row(copies.source_db(), "unit_osh5", "001002", "001002000002", "Вечерняя школа");
    test::Asker ask;
    LoadListRequest r = district_request(copies);
    // Only the ОШ-5 box is ticked by hand; set_check adds the district directory, which explains
    // the first count in the message.
    r.ticked = set_check({false, false, true, false, false, false, false, false});
    LoadingOutcome out = load_subreg(copies.db, r, ask.fn());
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(ask.asked.size(), 1u);
    EXPECT_EQ(out.message,
              "Загрузка выполнена!  Загружено: административно-территориальных делений - 1. Загружено: учреждений, "
              "отчитывающихся по форме № ОШ-5 - 1.");
}

// A district source has to hold exactly one district. Its code is gathered from the registers as
// well as from the documents, so a single stray row in either place is enough for a refusal that
// lists both codes.
TEST(DistrictLoad, ASourceThatIsNotOneDistrictsCopyIsRefusedBeforeAnyQuestion) {
    struct Case {
        const char* label;
        std::function<void(const Database&)> spoil;
        std::string reason;  // after "Данные не корректны! Загрузка не выполнена! "
    };
    const Case cases[] = {
        {"no unit_osh9", [](const Database& s) { s.exec("DROP TABLE unit_osh9"); },
         "В базе данных директории {} нет таблицы unit_osh9."},
        {"no unit_od", [](const Database& s) { s.exec("DROP TABLE unit_od"); },
         "В базе данных директории {} нет таблицы unit_od."},
        {"no jornform with box 8", [](const Database& s) { s.exec("DROP TABLE jornform"); },
         "В базе данных директории {} нет таблицы jornform."},
        {"allforms of two districts",
         [](const Database& s) { doc_row(s, "2010", "002006", "d4    ", "1", "01", "0001", {{3, 1}}); },
         "В директории {} данные не одного объекта, а нескольких: 002005, 002006."},
        {"a register of another district than the documents",
         [](const Database& s) { unit_row(s, "unit_osh9", "002007", "002007000001", "Школа"); },
         "В директории {} данные не одного объекта, а нескольких: 002005, 002007."},
        {"no about", [](const Database& s) { s.exec("DROP TABLE about"); },
         "В директории {} нет сведений о формате базы данных (таблицы about): загрузка невозможна."},
        {"no district's rows at all",
         [](const Database& s) { s.exec("DELETE FROM allforms; DELETE FROM performs; DELETE FROM unit_osh1; DELETE FROM unit_od; DELETE FROM jorncorr"); },
         "В директории {} нет данных ни одного объекта."},
        {"another format", [](const Database& s) { s.exec("UPDATE about SET ver = '12.00'"); },
         "База данных в директории {} другого формата (12.00), чем текущая (12.01): загрузка невозможна."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::Copies copies;
        {
            Database s = copies.source_db();
            fill_district_source(s);
            c.spoil(s);
        }
        fill_district_target(copies.db);
        const std::string before = test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "unit_osh1");
        test::Asker ask;
        LoadingOutcome out = load_subreg(copies.db, district_request(copies), ask.fn());
        std::string reason = c.reason;
        reason.replace(reason.find("{}"), 2, copies.source.string() + "/");
        // The source without any district's rows is the one case whose message starts with "Нет
        // данных!". It is picked out by its label, so changing that label means changing this
        // string too.
        const bool empty = std::string(c.label) == "no district's rows at all";
        EXPECT_EQ(out.message, (empty ? "Нет данных! " : "Данные не корректны! ") + std::string("Загрузка не выполнена! ") + reason);
        // The refusal comes before the question about a differing district, although 002005 is not
        // the chosen 001002.
        EXPECT_TRUE(ask.asked.empty());
        EXPECT_EQ(test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "unit_osh1"), before);
    }
}

TEST(DistrictLoad, ANoToEitherQuestionOrABadRowLeavesTheDistrictAsItWas) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        test::Copies copies;
        {
            Database s = copies.source_db();
            fill_district_source(s);
            // Ten characters instead of twelve, so there is no district code plus six-digit serial
            // to take apart. The load must give up as a whole and not skip the row.
            if (variant == 2) s.exec("UPDATE performs SET num_of_unit = '0020050003'");
        }
        fill_district_target(copies.db);
        const std::string before = test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "unit_osh1");
        // Variant 0 declines the question on the other district, 1 the question before the deletion.
        int asked = 0;
        // The shared Asker gives one answer to everything, while here the answer depends on which
        // question it is. In variant 1 the first question gets Yes and the second No; in variant 2
        // both get Yes, so the bad row is what stops the load.
        YesNoCancelAsker ask = [&](const Question&) {
            ++asked;
            return (variant == 0 && asked == 1) || (variant == 1 && asked == 2) ? Reply::No : Reply::Yes;
        };
        LoadingOutcome out = load_subreg(copies.db, district_request(copies), ask);
        EXPECT_FALSE(out.done);
        const std::string expected = variant == 2 ? "поле num_of_unit хранит \"0020050003\", а не номер учреждения"
                                                  : "Загрузка не выполнена!";
        // Looks for the text inside the message, because for the bad row just the part with the
        // field and its value is fixed here.
        EXPECT_NE(out.message.find(expected), std::string::npos) << out.message;
        EXPECT_EQ(test::snapshot(copies.db, "allforms") + test::snapshot(copies.db, "unit_osh1"), before);
    }
}

// ---- emptying

TEST(Emptying, TheDataTablesOrEveryTableOfTheNamedDatabase) {
    test::Copies copies;
    fill_region_target(copies.db);
    test::Asker ask;
    // A fourth district of region 001 besides the three of a new database; its arrival shows that
    // the directory was really loaded from the source.
    copies.source_db().exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('001', '001009', 'Новый')");
    // Empties the data tables for every region and then loads the district directory of region
    // 001, hence the single count of 4 in the message.
    LoadingOutcome out = loading_all(copies.db, "001", "2010", copies.source, ask.fn());
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.message, "Загрузка выполнена!  Загружено: административно-территориальных делений - 4.");
    ASSERT_EQ(ask.asked.size(), 1u);
    EXPECT_NE(ask.asked[0].text.find("будут удалены все документы, журналы и справочники учреждений всех регионов"),
              std::string::npos);
    // The target was filled with rows of regions 001 and 002, so zero rows here proves that the
    // emptying is not limited to the region passed in.
    for (const std::string& t : data_tables()) EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM " + t), 0) << t;
    // The directory is not one of the data tables: district 002001 and the federal rows remain,
    // and 001009 is new.
    EXPECT_EQ(rows_of(copies.db, "SELECT num_of_subreg FROM subreg ORDER BY 1"),
              "000001\n000002\n000003\n001001\n001002\n001003\n001009\n002001\n");

    // The load above has already emptied this table. Without a new row the next check would pass
    // even if zap_inlist did nothing.
    unit_row(copies.db, "unit_osh1", "001003", "001003000005", "Школа");
    ASSERT_TRUE(zap_inlist(copies.db));
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM unit_osh1"), 0);
    EXPECT_GT(test::count_of(copies.db, "SELECT COUNT(*) FROM subreg"), 0);
    // Read before the emptying, to be compared with the value afterwards.
    const std::string ver = read_about_ver(copies.db);
    ASSERT_TRUE(zap_rec(copies.db));
    for (const std::string& t : rec_tables(copies.db)) EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM \"" + t + "\""), 0) << t;
    // zap_rec reaches further than zap_inlist: its list also takes in directories such as subreg.
    // The tables are emptied, not dropped, so they can still be listed and counted.
    EXPECT_GT(rec_tables(copies.db).size(), data_tables().size());
    // What makes it this program's database stays: the program opens it, empty.
    EXPECT_EQ(read_about_ver(copies.db), ver);
    EXPECT_TRUE(format_accepted(read_about_ver(copies.db), product_version()));
}

TEST(Emptying, TheToolEmptiesOnlyTheNamedDatabaseAndOnlyWhenConfirmed) {
    test::Copies copies;
    unit_row(copies.db, "unit_osh1", "001003", "001003000005", "Школа");
    // Feeds one line of input to the tool and returns its exit code, or -1 if it did not exit
    // normally. The shell reports the status of the last command in the pipe, which is the tool
    // and not printf. Paths stand in single quotes and so must not contain one.
    auto run = [&](const std::string& answer, const std::string& args) {
        const std::string cmd = "printf '" + answer + "\\n' | '" + std::string(TESK_ZAP) + "' " + args +
                                " > '" + (copies.dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string target = "'" + copies.target.string() + "'";
    // Exit codes as used here: 0 when the tables were emptied, 1 when the user declined, 2 when
    // the call or the folder does not fit.
    EXPECT_EQ(run("нет", "inlist " + target), 1);
    // Even a declined run has listed the tables with their row counts, so the user sees what is at
    // stake before answering. The output file is overwritten by every run and has to be read
    // before the next one.
    EXPECT_NE(test::read_file(copies.dir / "out.txt").find("unit_osh1 (строк: 1)"), std::string::npos);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM unit_osh1"), 1);
    EXPECT_EQ(run("да", "inlist " + target), 0);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM unit_osh1"), 0);
    EXPECT_GT(test::count_of(copies.db, "SELECT COUNT(*) FROM subreg"), 0);
    // Neither a folder without a database (none is made there) nor a wrong call empties anything.
    EXPECT_EQ(run("да", "rec '" + (copies.dir / "nothing").string() + "'"), 2);
    // Opening a database could create its folder; a mistyped path must not leave a new one behind.
    EXPECT_FALSE(std::filesystem::exists(copies.dir / "nothing"));
    // The folder is valid and the answer is yes, so the unknown mode alone causes the refusal.
    EXPECT_EQ(run("да", "all " + target), 2);
    EXPECT_EQ(run("да", "rec " + target), 0);
    // The directories go too in this mode, whereas inlist left subreg filled.
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM subreg"), 0);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM nameform"), 0);
    EXPECT_NE(test::read_file(copies.dir / "out.txt").find("Сохраняется таблица about"), std::string::npos);
    // The program opens the emptied database: its format is still this program's.
    Database again = open_tesk(copies.target);
    EXPECT_TRUE(format_accepted(read_about_ver(again), product_version()));
    EXPECT_EQ(test::count_of(again, "SELECT COUNT(*) FROM allforms"), 0);
}

}  // namespace
}  // namespace tesk
