// The statistics office's export: the gathering of the cells, each form's files, and what an export
// that cannot be done leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "exchange/statistics/dispatch.h"
#include "exchange/statistics/exchange_file.h"
#include "exchange/statistics/fillers.h"
#include "exchange/statistics/gather.h"
#include "statistics_support.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class StatisticsExport : public test::FederalDb {
protected:
    StatisticsExport() {
        district("000001", "Область Семь", 7, 0);
        district("000002", "Край", 45, 263);
        district("000004", "Город", 45, 0);
        district("000005", "Город-двойник", 45, 0);  // the same territory codes as 000004
    }

    ExportOutcome run(const std::string& form, const std::string& place, int boarding = 0, int type = 0,
                      const fs::path& folder = {}) {
        return export_to_goskomstat(db, {"2010", form, place, boarding, "000", type}, folder.empty() ? out : folder);
    }
};

// ---- the gathering

TEST_F(StatisticsExport, TheGatheringSumsOrPicksPlacesOfTheYearAskedFor) {
    cells("2010", "000001", "83rik ", "1", "01", "0001", {{3, 100}, {4, 7}});
    cells("2010", "000001", "83rik ", "2", "01", "0001", {{3, 20}});
    cells("2010", "000001", "83rik ", "3", "01", "0001", {{3, 3}});
    cells("2009", "000001", "83rik ", "1", "01", "0001", {{3, 100000}});   // another year
    cells("2010", "000009", "83rik ", "1", "01", "0001", {{3, 100000}});   // a district the directory lacks
    cells("2010", "000001", "pt1sv ", "1", "01", "0001", {{3, 100}});
    cells("2010", "000001", "pt1sv ", "2", "01", "0001", {{3, 20}});
    cells("2010", "000001", "pt1sv ", "3", "01", "0001", {{3, 3}});
    struct Case {
        const char* form;
        const char* place;
        int type;
        std::int64_t col_03;
    } cases[] = {
        {"83rik", "1", 0, 120}, {"83rik ", "2", 3, 120}, {"83rik ", "3", 0, 3},
        {"pt1sv ", "1", 0, 123}, {"pt1sv ", "3", 0, 123},  // all kinds: every place, whatever the entry's
        {"pt1sv ", "1", 2, 100}, {"pt1sv ", "3", 1, 3},    // one kind: the rows of the place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.place + " " + std::to_string(c.type));
        Gathered g = get_forms(db, {"2010", c.form, c.place, "000", c.type});
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].num_of_subreg, "000001");
        EXPECT_EQ(g[0].kobl, 7);
        EXPECT_EQ(g[0].col_nn(3).hundredths(), c.col_03);
    }
    EXPECT_EQ(get_forms(db, {"2010", "83rik ", "1", "000", 0})[0].col_nn(4).hundredths(), 7);
    EXPECT_TRUE(get_forms(db, {"2008", "83rik ", "1", "000", 0}).empty());
}

TEST_F(StatisticsExport, TerritoryCodesAreNumbersOfElevenDigitsOrFewer) {
    EXPECT_EQ(territory_number(7, 0).value, 7'000'000'000);
    EXPECT_EQ(territory_number(7, 5).value, 7'005'000'000);
    EXPECT_EQ(territory_number(0, 0).value, 0);
    EXPECT_EQ(territory_number(45, 263).value, 45'263'000'000);
    EXPECT_FALSE(territory_number(100, 0).result);
    EXPECT_FALSE(territory_number(7, 1000).result);
}

// ---- each form in its own layout, byte for byte

TEST_F(StatisticsExport, Rik76SectionOneNetsTheBranchesColumnByColumn) {
    // 76-РИК: the pairs of row 5 (col_03/col_04, col_05/col_06, col_07/col_08),
    // row 17 of both places (not of place 3), sections 2, 5 and 7.
    cells("2010", "000001", "76rik ", "1", "01", "0005", {{3, 1000}, {4, 600}, {5, 400}, {6, 300}, {7, 200}, {8, 100}});
    cells("2010", "000001", "76rik ", "1", "01", "0017", {{3, 500}});
    cells("2010", "000001", "76rik ", "2", "01", "0017", {{3, 250}});
    cells("2010", "000001", "76rik ", "3", "01", "0017", {{3, 10000}});
    cells("2009", "000001", "76rik ", "1", "01", "0005", {{3, 100000}});
    cells("2010", "000001", "76rik ", "1", "02", "0001", {{3, 100}, {4, 200}, {5, 300}});
    cells("2010", "000001", "76rik ", "1", "05", "0001",
          {{3, 100}, {4, 200}, {5, 300}, {6, 400}, {7, 500}, {8, 600}, {9, 700}, {10, 800}, {11, 900}, {12, 1000}, {13, 9900}});
    cells("2010", "000001", "76rik ", "1", "07", "0001", {{3, 700}});
    // The branches: row 5 is netted, row 17 is not; a territory with branches alone.
    cells("2010", "000001", "76rikf", "1", "01", "0005", {{3, 300}, {4, 200}, {5, 100}, {6, 100}, {7, 100}});
    cells("2010", "000001", "76rikf", "1", "01", "0017", {{3, 900}});
    cells("2010", "000002", "76rikf", "1", "01", "0001", {{3, 200}, {4, 100}});
    // The boarding schools, brought in by the flag.
    cells("2010", "000001", "76rii ", "1", "01", "0001", {{3, 400}, {4, 500}, {5, 600}});
    cells("2010", "000001", "76rii ", "1", "05", "0002", {{3, 800}});

    ExportOutcome done = run("76rik ", "1", 1);
    ASSERT_TRUE(done.result) << done.result.message();
    EXPECT_EQ(done.text(), "Преобразование выполнено.");
    EXPECT_EQ(done.icon(), 64);
    test::expect_golden(out, "rik76");
    // 10 − 3, 4 − 1, 2 − 1 under school type 1 of row 5:
    EXPECT_NE(test::read_file(out / "1301.txt").find("0#7000000000#13240#12#1#5#7.00#3.00#1.00\r\n"), std::string::npos);
    // danmin stays as the export left it: school types 1, 2 (row 5 of section 1) and 3.
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danmin"), 8);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danmin WHERE shk = 2"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danmin WHERE shk = 3"), 2);

    // The exchange of 2008–2009 reads that danmin as it stands: section 1 takes
    // zn1, zn2, zn3 of every row, so school type 1 of row 5 nets col_03, col_04,
    // col_05 against the branches' col_03, col_05, col_07; the other files are the same.
    const fs::path older = dir / "older";
    fs::create_directories(older);
    ExportOutcome kept = run_kept_writer(db, KeptWriter::gos20082009_76rik, {"2010", "76rik", "1", "000", 0}, older);
    ASSERT_TRUE(kept.result) << kept.result.message();
    test::expect_golden(older, "rik76_2008");
    EXPECT_NE(test::read_file(older / "1301.txt").find("0#7000000000#13240#12#1#5#7.00#5.00#3.00\r\n"),
              std::string::npos);
}

TEST_F(StatisticsExport, D4WritesACellARecordAndAddsItsVariantOnlyWhenAsked) {
    for (int j = 1; j <= 11; ++j) cells("2010", "000001", "d4    ", "1", "01", "0001", {{2 + j, 100 * j}});
    cells("2010", "000001", "d4i   ", "1", "01", "0001", {{3, 500}});
    // Two districts of one territory with equal figures give one record.
    cells("2010", "000004", "d4    ", "1", "03", "0002", {{3, 100}});
    cells("2010", "000005", "d4    ", "1", "03", "0002", {{3, 100}});
    ASSERT_TRUE(run("d4    ", "1", 1).result);
    test::expect_golden(out, "d4");

    // Without the switch, and whatever the institution type, only the form mark 0.
    fs::remove_all(out);
    fs::create_directories(out);
    ASSERT_TRUE(run("d4    ", "1", 0, 1).result);
    std::istringstream s1(test::read_file(out / "1101.txt"));
    int records = 0;
    for (std::string line; std::getline(s1, line); ++records) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string x; std::getline(fields, x, '#');) f.push_back(x);
        ASSERT_EQ(f.size(), 9u) << line;
        EXPECT_EQ(f[6], "0") << line;
    }
    EXPECT_EQ(records, 11);

    // The exchange of 2007–2008 adds "d4i   " when its fourth argument is 1, not for any other.
    struct Kept {
        int fourth;
        const char* golden;
    } kept[] = {{1, "d4"}, {0, "d4_alone"}, {2, "d4_alone"}};
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.fourth);
        fs::remove_all(out);
        fs::create_directories(out);
        ASSERT_TRUE(run_kept_writer(db, KeptWriter::gos20072008_d4, {"2010", "d4", "1", "000", k.fourth}, out).result);
        test::expect_golden(out, k.golden);
    }
}

TEST_F(StatisticsExport, OtherSummaryFormsNameTheColumnOfEachCell) {
    // 76-РИК (интернаты) by itself is a form like the others, and so is the branch form.
    cells("2010", "000001", "76rii ", "1", "01", "0001", {{3, 400}, {4, 500}, {5, 600}});
    cells("2010", "000001", "76rii ", "1", "05", "0002", {{3, 800}});
    ASSERT_TRUE(run("76rii", "1").result);
    test::expect_golden(out, "rik76i");
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danmin"), 0);

    fs::remove_all(out);
    fs::create_directories(out);
    cells("2010", "000001", "76rikf", "1", "01", "0005", {{3, 300}});
    ASSERT_TRUE(run("76rikf", "1").result);
    EXPECT_EQ(written(), std::set<std::string>{"1101.txt"});
    EXPECT_NE(test::read_file(out / "1101.txt").find("0#7000000000#13240#2010#1#5#3.00\r\n"), std::string::npos);
}

TEST_F(StatisticsExport, Osh2sDropsRowSixOfItsLaterSections) {
    for (int c = 1; c <= 10; ++c) cells("2010", "000001", "osh2s ", "1", "01", "0001", {{2 + c, 100 * c}});
    for (int r = 1; r <= 10; ++r) cells("2010", "000002", "osh2s ", "2", "09", Get_row_str(r), {{3, 100 * r}});
    ASSERT_TRUE(run("osh2s ", "1").result);
    test::expect_golden(out, "osh2s");
}

TEST_F(StatisticsExport, VocationalFormOfOneKindWritesThePlaceAsItsType) {
    for (int c = 1; c <= 20; ++c) cells("2010", "000001", "pt1sv ", "1", "01", "0001", {{2 + c, c}});
    cells("2010", "000001", "pt1sv ", "2", "01", "0001", {{3, 99999}});
    cells("2010", "000001", "pt1sv ", "1", "06", "0002", {{3, 600}, {7, 700}, {8, 800}});
    cells("2010", "000001", "pt1sv ", "1", "09", "0003", {{5, 900}});
    // "ОУ СПО (код 2)" for the entry of place 1: type 1 and the rows of place 1.
    ASSERT_TRUE(run("pt1sv ", "1", 0, 2).result);
    test::expect_golden(out, "pt1_kind");

    fs::remove_all(out);
    fs::create_directories(out);
    cells("2010", "000002", "pt3sv ", "1", "01", "0001", {{3, 100}});
    cells("2010", "000002", "pt3sv ", "3", "01", "0030", {{3, 200}});
    ASSERT_TRUE(run("pt3sv ", "1").result);
    EXPECT_EQ(test::read_file(out / "1207.txt"),
              "0#45263000000#0#1#1.00#0.00#0.00#0.00#0.00\r\n0#45263000000#0#30#2.00#0.00#0.00#0.00#0.00\r\n");

    ExportOutcome none = run("pt11s ", "1");
    EXPECT_FALSE(none.result);
    EXPECT_EQ(none.icon(), 16);
}

TEST_F(StatisticsExport, VocationalFormsOfAllKindsInOneRunEachFileOnce) {
    // Every place of ПТ-1 section 1, and two districts of one territory with the same row.
    cells("2010", "000001", "pt1sv ", "1", "01", "0001", {{3, 100}, {21, 2100}, {22, 2200}});
    cells("2010", "000001", "pt1sv ", "2", "01", "0001", {{3, 200}});
    cells("2010", "000004", "pt1sv ", "3", "07", "0001", {{3, 300}});
    cells("2010", "000005", "pt1sv ", "3", "07", "0001", {{3, 300}});
    cells("2010", "000001", "pt2sv ", "1", "07", "0001", {{3, 100}, {4, 200}});
    cells("2010", "000001", "pt3sv ", "1", "01", "0021", {{3, 100}, {30, 3000}});
    cells("2010", "000001", "pt3sv ", "2", "01", "0022", {{3, 200}});
    cells("2010", "000002", "pt5sv ", "1", "01", "0358", {{11, 1100}, {12, 1200}});
    ExportOutcome done = export_vocational_forms(db, "2010", "000", out);
    ASSERT_TRUE(done.result) << done.result.message();
    test::expect_golden(out, "vocational_all");
    EXPECT_EQ(vocational_form_codes(db),
              (std::vector<std::string>{"pt1sv ", "pt2sv ", "pt3sv ", "pt5sv ", "pt11s ", "pt20s "}));
}

TEST_F(StatisticsExport, TheFillersRunOnTheirOwnTakeTheirRowsAndFields) {
    for (int r : {1, 16, 17, 19, 27}) cells("2010", "000001", "76rii ", "1", "01", Get_row_str(r), {{4, 400}, {6, 600}, {8, 800}});
    for (int r : {21, 22}) cells("2010", "000001", "76rii ", "1", "05", Get_row_str(r), {{5, 500}, {9, 900}, {13, 1300}});
    cells("2010", "000002", "d4    ", "1", "02", "0007", {{3, 300}, {10, 1000}, {11, 1100}});
    {
        WriteTransaction tx(db);
        gos2000_76i_add(db, get_forms(db, {"2010", "76rii", "1", "000", 0}));
        const Gathered d4 = get_forms(db, {"2010", "d4", "1", "000", 0});
        gos2000_d4(db, d4);
        gos2000_d4i(db, d4);
        tx.commit();
    }
    // Section 01 rows 17 and 27, section 05 row 21; the figures they name, the others empty.
    EXPECT_EQ(test::snapshot(db, "danmin"),
              "7|0|13240|5|1|17|400|600|800||||||||||||||||\n"
              "7|0|13240|5|1|27|400|600|800||||||||||||||||\n"
              "7|0|13240|5|5|21||500|||900|||1300|||||||||||\n");
    EXPECT_EQ(test::snapshot(db, "danmind4"),
              "45|263|1|13240|7|300|0|0|0|0|0|0|1000|\n"
              "45|263|2|13143|7|300|0|0|0|0|0|0|1000|\n");
}

// ---- exports that cannot be done

TEST_F(StatisticsExport, AnExportThatCannotBeDoneWritesNothingAndSaysSo) {
    cells("2010", "000001", "76rik ", "1", "02", "0001", {{3, 100}});
    {
        WriteTransaction tx(db);
        gos2000_76(db, get_forms(db, {"2010", "76rik ", "1", "000", 0}));
        tx.commit();
    }
    const std::string danmin = test::snapshot(db, "danmin");
    const fs::path not_a_folder = dir / "file";
    test::write_file(not_a_folder, "x");
    struct Case {
        const char* label;
        const char* form;
        const char* year;
        fs::path folder;
        const char* says;
    } cases[] = {
        {"a cancelled folder choice", "76rik ", "2010", fs::path(), "Каталог для экспорта не выбран"},
        {"nothing of the year", "76rik ", "2011", out, "за 2011 год не найдено"},
        {"a primary form", "osh1  ", "2010", out, "не найдено"},
        {"a folder that is none", "76rik ", "2010", not_a_folder, "Не удалось записать файл выгрузки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExportOutcome o = export_to_goskomstat(db, {c.year, c.form, "1", 0, "000", 0}, c.folder);
        EXPECT_FALSE(o.result);
        EXPECT_EQ(o.text().rfind("Преобразование не выполнено. ", 0), 0u) << o.text();
        EXPECT_NE(o.text().find(c.says), std::string::npos) << o.text();
        EXPECT_EQ(o.icon(), 16);
        EXPECT_TRUE(written().empty());
        EXPECT_EQ(test::snapshot(db, "danmin"), danmin);  // the table of the last export that was done
    }
    ExportOutcome empty = export_vocational_forms(db, "2010", "000", out);
    EXPECT_FALSE(empty.result);
    EXPECT_TRUE(written().empty());
}

TEST_F(StatisticsExport, TheKeptWritersAreFoundByNameAndRefuseWhatTheyCannotDo) {
    EXPECT_EQ(kept_writer_by_name("gos20082009_76rik"), KeptWriter::gos20082009_76rik);
    EXPECT_EQ(kept_writer_by_name("gos20072008_d4"), KeptWriter::gos20072008_d4);
    EXPECT_EQ(kept_writer_by_name("gos20092010_d4"), std::nullopt);
    ExportOutcome unknown = run_kept_writer(db, KeptWriter::gos20072008_d4, {"2010", "zz", "1", "000", 0}, out);
    EXPECT_NE(unknown.text().find("Формы «zz» нет в справочнике форм."), std::string::npos) << unknown.text();
    // An empty danmin and no branches: nothing to write.
    ExportOutcome empty = run_kept_writer(db, KeptWriter::gos20082009_76rik, {"2010", "76rik ", "1", "000", 0}, out);
    EXPECT_FALSE(empty.result);
    EXPECT_TRUE(empty.nothing_found);
    EXPECT_TRUE(written().empty());
}

TEST_F(StatisticsExport, ATerritoryCodeThatDoesNotFitStopsTheExport) {
    district("000006", "Ошибка", 123, 0);
    cells("2010", "000006", "d4    ", "1", "01", "0001", {{3, 100}});
    ExportOutcome o = run("d4    ", "1");
    EXPECT_FALSE(o.result);
    EXPECT_NE(o.text().find("000006"), std::string::npos) << o.text();
    EXPECT_TRUE(written().empty());
}

TEST(ExportRun, NoFileOfARunReplacesAnother) {
    test::TempFolder dir;
    ExportRun run(dir.path());
    ExchangeFile a("1207.txt");
    a.add(ExchangeRecord().whole(0).whole(7000000000).figure(Figure::from_hundredths(-5)));
    ASSERT_TRUE(run.add(a));
    ExchangeFile b("1207.txt");
    EXPECT_FALSE(run.add(b));
    ASSERT_TRUE(run.write());
    EXPECT_EQ(test::read_file(dir / "1207.txt"), "0#7000000000#-0.05\r\n");
    // A file left by an earlier run is replaced.
    ExportRun later(dir.path());
    ASSERT_TRUE(later.add(b));
    ASSERT_TRUE(later.write());
    EXPECT_EQ(test::read_file(dir / "1207.txt"), "");
}

}  // namespace
}  // namespace tesk
