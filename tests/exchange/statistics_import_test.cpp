// The import of the statistics office's vocational files: strict reading, territory codes, replacing
// what an earlier import stored, and the round trip of an exported file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "exchange/statistics/dispatch.h"
#include "exchange/statistics/import_vocational.h"
#include "statistics_support.h"
#include "support/sanitizers.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// A test writes office files into `in`, runs import_vocational on that folder and reads the
// outcome back from allforms. Figures are stored in hundredths, so 12.50 in a file is 1250 in the
// table. The database and the folders are built anew for each test.
class StatisticsImport : public test::FederalDb {
protected:
    // The last two numbers are kobl and kawt, against which a record's okato is matched:
    // 45263000000 finds 45 and 263, 45000000000 finds 45 and 0. The pair 0 and 0 receives the
    // whole country's record, 643.
    StatisticsImport() {
        district("000001", "Россия", 0, 0);
        district("000002", "Край", 45, 263);
        district("000003", "Область", 45, 0);
        fs::create_directories(in);
    }
    // Built from the base class's `dir`, which is initialised first, and kept apart from `out`, so
    // exported files are not picked up by an import.
    fs::path in = dir / "in";

    void file(int number, const std::string& text) { test::write_file(in / office_file_name(number), text); }
    // Looks in region 000 and place 1 only. A result of -1 means that the row is not there; a
    // stored figure of -0.01 would read the same, so tests that use this helper need other values.
    std::int64_t cell(const std::string& year, const std::string& subreg, const std::string& form,
                      const std::string& razdel, const std::string& row, int nn) {
        // A column name cannot be a bound parameter, so it is joined into the text; the values are
        // bound.
        auto st = db.prepare("SELECT col_" + Get_razdel_str(nn) +
                             " FROM allforms WHERE cur_year = ?1 AND num_of_region = '000' AND num_of_subreg = ?2 AND "
                             "code_of_form = ?3 AND place = '1' AND razdel = ?4 AND num_of_row = ?5");
        st.bind(1, year).bind(2, subreg).bind(3, form).bind(4, razdel).bind(5, row);
        return st.step() ? st.integer(0) : -1;
    }
    // priz # okato # typ_uch # knp # zn3 … zn22 with zn3 given and the others 0, zn22 empty.
    static std::string record(const std::string& okato, int typ, int knp, const std::string& zn3) {
        // Makes 24 fields: four keys, zn3, eighteen zeros for zn4 to zn21, and an empty zn22 after
        // the last separator. zn3 goes in as text so that malformed figures can be written too.
        std::string r = "0#" + okato + "#" + std::to_string(typ) + "#" + std::to_string(knp) + "#" + zn3;
        for (int k = 4; k <= 21; ++k) r += "#0";
        return r + "#\r\n";
    }
};

TEST_F(StatisticsImport, TerritoriesRecordsOfTypeZeroGoToTheirDistricts) {
    // Two of these four records count for 2007: the second is of type 1 and the third is the whole
    // country's. With one record from each of files 6, 9 and 10 that makes the five rows expected
    // below.
    file(1, record("45263000000", 0, 3, "12.50") + record("45263000000", 1, 3, "99") + record("643", 0, 3, "7") +
                record("45000000000", 0, 1, "-1.5"));
    file(6, "0#45263000000#0#2#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20\n");  // zn22 given, LF alone
    file(9, record("45263000000", 0, 1, "9"));
    file(10, record("45263000000", 0, 2, "10"));
    VocationalImport done = import_vocational(db, "2007", in);
    ASSERT_TRUE(done.result) << done.result.message();
    EXPECT_EQ(done.rows, 5);
    EXPECT_EQ(done.files, 4);
    // Absent files are reported by name but do not fail the import, as long as some file is there.
    EXPECT_EQ(done.missing, (std::vector<std::string>{"643_1102.txt", "643_1103.txt", "643_1104.txt", "643_1105.txt",
                                                      "643_1107.txt", "643_1108.txt"}));
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "01", "0003", 3), 1250);
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "01", "0003", 22), 0);  // an empty zn22
    EXPECT_EQ(cell("2007", "000003", "pt1sv ", "01", "0001", 3), -150);
    EXPECT_EQ(cell("2007", "000002", "pt2sv ", "01", "0002", 3), 100);
    // The record in file 6 has the values 1 to 20 in zn3 to zn22, so the last column holds 20.00.
    EXPECT_EQ(cell("2007", "000002", "pt2sv ", "01", "0002", 22), 2000);
    // Files 09 and 10 both fill section 06 of ПТ-1.
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "06", "0001", 3), 900);
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "06", "0002", 3), 1000);
    // Types other than 0 and the whole country's record are not loaded in 2007.
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '000001'"), 0);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danminpt"), 0);

    // 2006 takes the whole country's records, on the district whose codes are both 0.
    VocationalImport country = import_vocational(db, "2006", in);
    ASSERT_TRUE(country.result) << country.result.message();
    // The files are unchanged; of their records only the one for 643 is taken for this year, and
    // the territories' records are passed over.
    EXPECT_EQ(country.rows, 1);
    EXPECT_EQ(cell("2006", "000001", "pt1sv ", "01", "0003", 3), 700);
}

TEST_F(StatisticsImport, TheWholeCountryWithoutADistrictOfItsOwnGoesToDistrictZero) {
    // Removes the only district whose kobl and kawt are both 0, so the lookup for 643 finds
    // nothing and falls back to 000000, a code that has no row in subreg.
    db.exec("DELETE FROM subreg WHERE num_of_subreg = '000001'");
    file(1, record("643", 0, 3, "7") + record("45263000000", 0, 3, "1"));
    VocationalImport country = import_vocational(db, "2006", in);
    ASSERT_TRUE(country.result) << country.result.message();
    EXPECT_EQ(country.rows, 1);
    EXPECT_EQ(cell("2006", "000000", "pt1sv ", "01", "0003", 3), 700);
    // A territory's record that names no district still stops the import of 2007.
    file(1, record("46000000000", 0, 3, "1"));
    // The fallback to district zero is for the country's record alone. Code 46 matches no kobl
    // here, and a figure stored under 000000 would hide that.
    EXPECT_FALSE(import_vocational(db, "2007", in).result);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms WHERE cur_year = '2007'"), 0);
}

TEST_F(StatisticsImport, ASecondImportReplacesTheSectionsItFills) {
    file(1, record("45263000000", 0, 1, "1") + record("45263000000", 0, 2, "2"));
    ASSERT_TRUE(import_vocational(db, "2007", in).result);
    // The snapshot compares the table's content, so a repeated import must neither add rows nor
    // change figures.
    const std::string first = test::snapshot(db, "allforms");
    ASSERT_TRUE(import_vocational(db, "2007", in).result);
    EXPECT_EQ(test::snapshot(db, "allforms"), first);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms"), 2);

    // The office's corrected file: the section holds what the file holds, other sections stay.
    cells("2007", "000002", "pt1sv ", "1", "02", "0001", {{3, 500}});
    file(1, record("45263000000", 0, 1, "3"));
    ASSERT_TRUE(import_vocational(db, "2007", in).result);
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "01", "0001", 3), 300);
    // Row 0002 came from the first file and is absent from the corrected one. Replacement works by
    // section, not by row; updating only the rows present would leave the old figure behind.
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "01", "0002", 3), -1);
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "02", "0001", 3), 500);
}

TEST_F(StatisticsImport, ABadFileIsRefusedAtItsFirstBadLineWithNothingChanged) {
    // This is the very cell that the good record would set to 100. If the lines before the bad one
    // were stored, or the old section deleted early, the snapshot would differ.
    cells("2007", "000002", "pt1sv ", "1", "01", "0001", {{3, 4200}});
    const std::string before = test::snapshot(db, "allforms");
    const std::string good = record("45263000000", 0, 1, "1");
    // `says` is a fragment of the expected message, not the whole of it. The counts in it follow
    // from `good`, which has 24 fields: dropping its CRLF and adding two more gives 26. Records of
    // five fields are accepted as a width, but only if the whole file keeps to it.
    struct Case {
        const char* label;
        int number;
        std::string text;
        const char* says;
    } cases[] = {
        {"too few fields", 1, good + "0#45263000000#0#2\r\n", "строка 2: полей 4"},
        {"too many fields", 1, good + good.substr(0, good.size() - 2) + "#0#0\r\n", "строка 2: полей 26"},
        {"another field count", 1, good + "0#45263000000#0#2#5\r\n", "строка 2: полей 5, а в первой записи файла 24"},
        {"a decimal comma", 1, record("45263000000", 0, 1, "1,5"), "строка 1: поле 5 (zn3) «1,5» не число"},
        {"three decimals", 1, good + record("45263000000", 0, 2, "1.005"), "строка 2: поле 5 (zn3)"},
        {"a blank in a figure", 2, record("45263000000", 0, 1, " 1"), "строка 1: поле 5"},
        {"an empty figure", 1, record("45263000000", 0, 1, ""), "поле 5 (zn3) «»"},
        {"a signed row", 1, "0#45263000000#0#+1#1\r\n", "поле 4 (knp)"},
        {"row 0", 1, "0#45263000000#0#0#1\r\n", "knp"},
        {"a code of twelve digits", 1, "0#452630000000#0#1#1\r\n", "поле 2 (okato)"},
        {"an empty line between", 1, good + "\r\n" + good, "строка 2: пустая строка"},
        {"a territory without a district", 3, record("46000000000", 0, 1, "1"), "46000000000"},
        {"a row filled twice", 9, good, "уже взята"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the previous case left, since a leftover bad file would be reported in place
        // of the one under test.
        for (int n = 1; n <= 10; ++n) fs::remove(in / office_file_name(n));
        file(1, good);
        // For the doubled row both files hold row 1 of section 06. File 9 is read first and takes
        // it, so the complaint names file 10.
        if (c.number == 9) file(10, c.text);
        file(c.number, c.text);
        VocationalImport done = import_vocational(db, "2007", in);
        EXPECT_FALSE(done.result);
        EXPECT_NE(done.result.message().find(office_file_name(c.number == 9 ? 10 : c.number)), std::string::npos)
            << done.result.message();
        EXPECT_NE(done.result.message().find(c.says), std::string::npos) << done.result.message();
        EXPECT_EQ(test::snapshot(db, "allforms"), before);
        EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM danminpt"), 0);
    }
}

TEST_F(StatisticsImport, WhatIsTooLargeIsRefusedAndABadFieldIsQuotedShortly) {
    const std::string good = record("45263000000", 0, 1, "1");
    struct Case {
        const char* label;
        // A function rather than a text, because the last case enlarges the file on disk instead
        // of writing 64 MB.
        std::function<void(const fs::path&)> make;  // file 643_1101.txt
        std::string says;
    } cases[] = {
        {"a field of 3000 letters",
         [&](const fs::path& p) { test::write_file(p, good + record("45263000000", 0, 2, std::string(3000, 'x'))); },
         "строка 2: поле 5 (zn3) «" + std::string(40, 'x') + "…» не число"},
        {"a line longer than a record can be",
         [&](const fs::path& p) { test::write_file(p, good + std::string(5000, '0') + "\r\n"); },
         "строка 2: длиннее 4096 знаков"},
        {"a file above 64 MB",
         [&](const fs::path& p) {
             test::write_file(p, good);
             fs::resize_file(p, max_office_file_bytes + 1);  // sparse: nothing is written
         },
         "больше 64 МБ"},
    };
    const std::string before = test::snapshot(db, "allforms");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.make(in / office_file_name(1));
        VocationalImport done = import_vocational(db, "2007", in);
        EXPECT_FALSE(done.result);
        EXPECT_NE(done.result.message().find(c.says), std::string::npos) << done.result.message();
        // The size is in bytes, and a Cyrillic letter takes two in UTF-8. The bound shows that a
        // field of 3000 letters is cut, here to 40 and an ellipsis, before it is quoted.
        EXPECT_LT(done.result.message().size(), 400u);
        EXPECT_EQ(test::snapshot(db, "allforms"), before);
    }
}

// Under AddressSanitizer freed memory stays resident for a while (its
// quarantine) and every block carries guard zones: the peak says nothing there.
constexpr bool memory_peak_tells = !test::address_sanitizer;

// The peak of resident memory since `reset_peak_memory`, less what was resident then.
struct MemoryPeak {
    // Takes the first line that starts with `field`; stoull skips the blanks before the number and
    // stops at the unit. The result is 0 if the field or the file is not there.
    static std::size_t kb(const char* field) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(field, 0) == 0) return std::stoull(line.substr(std::strlen(field)));
        return 0;
    }
    std::size_t resident = 0;
    MemoryPeak() {
        // The temporary stream is closed at the end of this statement, so the reset takes effect
        // before VmRSS is read. Without it VmHWM would still include the 40 MB text built earlier
        // in the test.
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is resident now
        resident = kb("VmRSS:");
    }
    // The subtraction is unsigned; taking the smaller value gives 0 instead of a huge number when
    // the peak reads below the starting figure.
    std::size_t grown_kb() const { return kb("VmHWM:") - std::min(resident, kb("VmHWM:")); }
};

TEST_F(StatisticsImport, AFileIsReadLineByLineNotHeldInMemory) {
    // 40 MB of records of another institution type and one of type 0 at the end.
    std::string skipped = record("45263000000", 1, 1, "1");
    std::string text;
    text.reserve(40u << 20);
    while (text.size() < (40u << 20)) text += skipped;
    // The only record that loads stands last, so a row count of 1 proves that the file was read to
    // its end.
    text += record("45263000000", 0, 7, "12.5");
    file(1, text);
    text.clear();
    // clear() alone keeps the capacity. The buffer has to go before the baseline is taken, or its
    // 40 MB would count as already resident.
    text.shrink_to_fit();
    MemoryPeak peak;
    VocationalImport done = import_vocational(db, "2007", in);
    // Read before the assertions and the query, so that their memory is not counted as the
    // import's.
    const std::size_t grown = peak.grown_kb();
    ASSERT_TRUE(done.result) << done.result.message();
    EXPECT_EQ(done.rows, 1);
    EXPECT_EQ(cell("2007", "000002", "pt1sv ", "01", "0007", 3), 1250);
    if (memory_peak_tells) {
        // The limit of 16 MB lies well below the file's 40 MB, so holding the whole file would
        // exceed it.
        EXPECT_LT(grown, 16u * 1024) << "KB";
    }
}

TEST_F(StatisticsImport, AFolderWithoutTheFilesOrAYearWithoutThemLoadsNothing) {
    VocationalImport none = import_vocational(db, "2007", in);
    EXPECT_FALSE(none.result);
    EXPECT_TRUE(none.no_files);
    file(1, record("45263000000", 0, 1, "1"));
    // The file is in place, so it is the year that is refused.
    EXPECT_FALSE(import_vocational(db, "2008", in).result);
    file(3, "");  // an empty file holds no records
    // A folder under the file's name exists but cannot be read as a file. That must stop the
    // import and not pass as a missing file.
    fs::create_directories(in / office_file_name(2));  // there, but no file to read
    VocationalImport unread = import_vocational(db, "2007", in);
    EXPECT_FALSE(unread.result);
    EXPECT_NE(unread.result.message().find("Не удалось прочитать файл"), std::string::npos);
    fs::remove(in / office_file_name(2));
    EXPECT_TRUE(import_vocational(db, "2007", in).result);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms"), 1);
    db.exec("DELETE FROM allforms");
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms"), 0);
}

TEST_F(StatisticsImport, AFileOfTheExportComesBackAsItWent) {
    // Twenty calls fill one row, as the helper inserts it once and then updates one column per
    // call. The figures run from 1.05 in col_03 to 20.05 in col_22, all different, so a shifted
    // column would show.
    for (int c = 1; c <= 20; ++c) cells("2007", "000002", "pt1sv ", "1", "01", "0004", {{2 + c, 100 * c + 5}});
    // A figure of -0.01 has a whole part of 0, so its sign is easily lost when it is written out
    // and read back.
    cells("2007", "000003", "pt1sv ", "1", "01", "0001", {{3, -1}});
    const std::string exported = test::snapshot(db, "allforms");
    ASSERT_TRUE(export_to_goskomstat(db, {"2007", "pt1sv ", "1", 0, "000", 0}, out).result);
    // The export and the import name the same section's file differently, so the copy also renames
    // it.
    fs::copy_file(out / "1201.txt", in / office_file_name(1));
    // With the table emptied, an equal snapshot can come only from the imported file.
    db.exec("DELETE FROM allforms");
    ASSERT_TRUE(import_vocational(db, "2007", in).result);
    EXPECT_EQ(test::snapshot(db, "allforms"), exported);
}

TEST(OfficeTerritory, TheCodeNamesKoblAndKawt) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    db.exec("DELETE FROM subreg;"
            "INSERT INTO subreg (num_of_region, num_of_subreg, kobl, kawt) VALUES ('000', '000045', 45, 0),"
            "('000', '000263', 45, 263), ('000', '000007', 7, 0), ('000', '000100', 45, 263)");
    // The code splits from the right: six digits that do not matter here, three for kawt, the rest
    // for kobl. Districts 000263 and 000100 both fit, and the one inserted first wins, not the
    // lower code.
    EXPECT_EQ(get_okladr_via_okato(db, 45263000000), "000263");  // the first of the two in stored order
    EXPECT_EQ(get_okladr_via_okato(db, 45000000000), "000045");
    EXPECT_EQ(get_okladr_via_okato(db, 45263999999), "000263");
    // The leading zero of 07 is lost in a number, so ten digits still have to give kobl 7 and kawt
    // 0.
    EXPECT_EQ(get_okladr_via_okato(db, 7000000000), "000007");
    // No district with both codes 0 exists in this table, which gives the fallback code.
    EXPECT_EQ(get_okladr_via_okato(db, 643), "000000");
}

}  // namespace
}  // namespace tesk
