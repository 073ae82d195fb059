// The whole-document control: gathered section checks, the form-level rows, journals and the protocol file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "control/correction_all.h"
#include "control/document.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {

void PrintTo(const ControlRow& r, std::ostream* os) { *os << "{" << r.craz << " | " << r.cmust << " | " << r.cis << "}"; }

namespace {

namespace fs = std::filesystem;
using test::store_section;

class WholeDocument : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path() / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");

    std::string m(const std::string& raz, int n) { return test::message_of(db, ctx.current_form, raz, n); }
    static ControlRow clean(const std::string& raz) { return {"По всем формулам коррекции", "Ошибок нет", raz}; }
    std::vector<std::string> files(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Every section stored: faults inside sections 1.1, 1.2, 1.3 and 2 and between them.
TEST_F(WholeDocument, ProtocolOfAFullyStoredDocument) {
    store_section(db, ctx, 1, {{1, 3, "2"}, {1, 4, "3"}, {1, 5, "5"}, {2, 3, "2"}, {2, 4, "3"}, {2, 5, "5"},
                               {20, 3, "7"}});
    store_section(db, ctx, 2, {{32, 3, "1"}});
    store_section(db, ctx, 3, {{1, 3, "2"}});
    store_section(db, ctx, 4, {{2, 3, "1"}});
    store_section(db, ctx, 5, {{20, 5, "1"}});  // one ЕГЭ subject: section 3 needs at least one
    for (int s = 6; s <= 17; ++s) store_section(db, ctx, s);

    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(ctx.current_raz, "01");
    EXPECT_TRUE(run.form_level);
    EXPECT_TRUE(run.file.empty());

    std::vector<ControlRow> expected{
        {m("00", 4), "0>=1", "00"},           // s06 r13 c03 >= s04 r02 c03
        {m("00", 25), "0=2", "00"},           // s06 r18 c05 = s03 r01 c03
        {m("00", 43), "1=0+0+0+0=0", "00"},   // s02 r32 c03 = rows 2, 3, 11, 12 of s16 c05
        {m("00", 61), "2<=0", "00"},          // s03 r01 c03 <= s02 r01 c03
        {m("00", 337), "0=5+0=5", "00"},      // s14 r01 c03 = s01 r01 c05 + c08
        {m("00", 338), "0=5+0=5", "00"},
        {m("00", 353), "0=3+0=3", "00"},      // s14 r01 c04 = s01 r01 c04 + c07
        {m("00", 354), "0=3+0=3", "00"},
        {m("01", 29), "0=7+0=7", "01"},
        {m("01", 106), "2>=7", "01"},
        {m("02", 7), "1<=0+0+0+0=0", "02"},
        {m("03", 1), "2=0+0+0+0=0", "03"},
        {m("03", 13), "0=2+0=2", "03"},
        {m("04", 1), "0=0+1+0=1", "04"},
        {m("04", 5), "0=1+0=1", "04"},
    };
    for (int s = 5; s <= 17; ++s) expected.push_back(clean(Get_razdel_str(s)));
    EXPECT_EQ(run.cRep_of_cor, expected);
    EXPECT_EQ(run.cRep_of_cor_all.size(), expected.size() - 8);

    std::vector<std::string> journal{"00:failed", "01:failed", "02:failed", "03:failed", "04:failed"};
    for (int s = 5; s <= 17; ++s) journal.push_back(Get_razdel_str(s) + ":ok");
    EXPECT_EQ(test::journal_of(db, ctx), journal);
}

// Sections that are not stored are neither checked nor recorded, and read as zeros.
TEST_F(WholeDocument, OnlySomeSectionsStored) {
    // Section 1.2 alone, consistent in itself; rows 13 of 1.2 and of 13 must be equal.
    store_section(db, ctx, 2, {{1, 3, "4"}, {1, 5, "4"}, {13, 3, "4"}, {13, 5, "4"}});
    store_section(db, ctx, 5, {{20, 5, "1"}});
    db.exec("INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
            "data_edit, correction_ok) VALUES ('2010', '001', '001001', '76rik ', '1', '03', '2000-01-01', 1)");
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(run.sections, (std::vector<std::string>{"02", "05"}));
    EXPECT_EQ(run.cRep_of_cor, (std::vector<ControlRow>{
                                   {m("00", 223), "0=4", "00"},  // s15 r13 c03 = s02 r13 c03
                                   {m("00", 225), "0=4", "00"},  // s15 r13 c05 = s02 r13 c05
                                   clean("02"),
                                   clean("05"),
                               }));
    // The record of section 03 stays as it was.
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed", "02:ok", "03:ok", "05:ok"}));
}

TEST_F(WholeDocument, NothingStored) {
    struct Case { const char* form; std::vector<ControlRow> rows; std::vector<std::string> journal; bool level; } cases[] = {
        {"76rik ", {clean("00")}, {"00:ok"}, true},  // the form-level formulas hold between zeros
        {"nd1   ", {clean("00")}, {"00:ok"}, true},
        {"d7    ", {}, {}, false},                   // no form-level step
        {"pt3sv ", {}, {}, false},                   // a member that records nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Context doc = test::context("001", "001002", c.form, "1", "01", "2010");
        ControlRun run = Correction_all(db, doc, RunMode::Interactive);
        ASSERT_TRUE(run.status.ok()) << run.status.message();
        EXPECT_TRUE(run.sections.empty());
        EXPECT_EQ(run.cRep_of_cor, c.rows);
        EXPECT_EQ(test::journal_of(db, doc), c.journal);
        EXPECT_EQ(run.form_level, c.level);
        EXPECT_EQ(doc.current_raz, "01");
    }
}

TEST_F(WholeDocument, FormsWithoutARowOfTheirOwnForSection00) {
    struct Case { const char* form; std::vector<ControlRow> rows; std::vector<std::string> journal; } cases[] = {
        {"d7    ", {clean("01")}, {"01:ok"}},
        {"pt3sv ", {clean("01")}, {"01:ok"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Context doc = test::context("001", "001003", c.form, "1", "01", "2010");
        store_section(db, doc, 1);
        ControlRun run = Correction_all(db, doc, RunMode::Interactive);
        ASSERT_TRUE(run.status.ok()) << run.status.message();
        EXPECT_EQ(run.cRep_of_cor, c.rows);
        EXPECT_EQ(test::journal_of(db, doc), c.journal);
    }
}

// Rows equal in message, values text and section appear once; the same failure
// in two sections stands twice.
TEST_F(WholeDocument, EqualRowsAppearOncePerSection) {
    const std::string rows = "Строка 1 не равна сумме строк", cols = "Графа 3 не равна сумме граф 1 и 2";
    test::set_message(db, "76rik ", "01", 1, rows);
    test::set_message(db, "76rik ", "01", 2, rows);
    test::set_message(db, "76rik ", "01", 10, cols);
    test::set_message(db, "76rik ", "03", 13, cols);
    store_section(db, ctx, 1, {{1, 3, "5"}, {1, 4, "5"}});  // formulas 1 and 2 alike, and 10
    store_section(db, ctx, 3, {{1, 3, "5"}, {1, 4, "5"}});  // formula 13 as formula 10 of 1.1
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    std::vector<ControlRow> section_1, twice;
    for (const ControlRow& r : run.cRep_of_cor) {
        if (r.craz == "01") section_1.push_back(r);
        if (r.cmust == cols) twice.push_back(r);
    }
    EXPECT_EQ(section_1, (std::vector<ControlRow>{{rows, "5=0+0+0+0+0+0+0+0=0", "01"}, {cols, "0=5+5=10", "01"}}));
    EXPECT_EQ(twice, (std::vector<ControlRow>{{cols, "0=5+5=10", "01"}, {cols, "0=5+5=10", "03"}}));
}

// The results of one control go into the journal together: with the database
// held by another copy, none of them; a control run again leaves the rows as they are.
TEST_F(WholeDocument, TheJournalOfAControlIsWrittenWholeOrNotAtAll) {
    store_section(db, ctx, 1, {{1, 3, "2"}});
    store_section(db, ctx, 4);
    {
        Database copy = Database::open(database_file(dir.path() / "data"));
        WriteTransaction held(copy);
        db.set_lock_wait(std::chrono::milliseconds(200));
        ControlRun busy = Correction_all(db, ctx, RunMode::Interactive);
        EXPECT_FALSE(busy.status.ok());
        EXPECT_NE(busy.status.message().find("занята"), std::string::npos) << busy.status.message();
        EXPECT_EQ(ctx.current_raz, "01");
    }
    EXPECT_TRUE(test::journal_of(db, ctx).empty());
    auto rows = [&] {
        std::vector<std::string> out;
        auto st = db.prepare("SELECT rowid || num_of_raz || data_edit || correction_ok FROM jorncorr ORDER BY rowid");
        while (st.step()) out.push_back(st.text(0));
        return out;
    };
    ASSERT_TRUE(Correction_all(db, ctx, RunMode::Interactive).status.ok());
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:ok", "01:failed", "04:ok"}));
    const auto first = rows();
    ASSERT_TRUE(Correction_all(db, ctx, RunMode::Interactive).status.ok());
    EXPECT_EQ(rows(), first);
}

TEST(ControlProtocol, FileNamesComeFromTheFormAndDistrictOnly) {
    struct Case { const char* form; const char* district; const char* name; } cases[] = {
        {"76rik ", "001017", "76rik_017.txt"}, {"d13   ", "000045", "d13_045.txt"},
        {"sv_1  ", "001002", "sv_1_002.txt"},  {"76rik ", "017", "76rik_017.txt"},
        {"../x  ", "001001", ""},              {"76rik/", "001001", ""},
        {"76rik ", "0010a1", ""},              {"      ", "001001", ""},
        {"76rik ", "01", ""},                  {"D13   ", "000045", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(control_protocol_file_name(c.form, c.district), c.name) << c.form << c.district;
}

TEST(ControlProtocol, TheBatchRunAlwaysWritesTheFile) {
    struct Case { int status, visible; RunMode mode; } cases[] = {
        {0, 1, RunMode::Interactive}, {0, 9, RunMode::Interactive}, {1, 1, RunMode::Batch},
        {1, 9, RunMode::Batch},       {9, 9, RunMode::Interactive}, {9, 1, RunMode::Batch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control_run_mode(c.status, c.visible), c.mode) << c.status << " " << c.visible;
}

TEST(ControlProtocol, TextLayout) {
    EXPECT_EQ(control_protocol_text({}), "");
    EXPECT_EQ(control_protocol_text({{"  Сообщение ", " 1<=0 ", "00"}, {"a\nb", "c", "01"}}),
              "\r\n  Сообщение\r\n  1<=0\r\n  \n\r\n  a\nb\r\n  c\r\n  \n");
}

// The batch run controls the document once a year, each run replacing the file.
TEST_F(WholeDocument, BatchRunOfThreeYears) {
    const fs::path out = dir / "work";
    fs::create_directory(out);
    struct Fault { const char* year; int row; const char* value; } faults[] = {
        {"2008", 2, "1"}, {"2009", 3, "2"}, {"2010", 1, "3"},  // s04 rNN c03
    };
    for (const Fault& f : faults)
        store_section(db, test::context("001", "001001", "76rik ", "1", "01", f.year), 4, {{f.row, 3, f.value}});
    std::string last;
    for (const char* year : {"2008", "2009", "2010"}) {
        Context doc = test::context("001", "001001", "76rik ", "1", "01", year);
        doc.current_status = 1;
        ControlRun run = Correction_all(db, doc, control_run_mode(doc.current_status, 9), out);
        ASSERT_TRUE(run.status.ok()) << run.status.message();
        EXPECT_EQ(run.file, out / "76rik_001.txt");
        EXPECT_EQ(files(out), std::vector<std::string>{"76rik_001.txt"});
        last = year;
    }
    EXPECT_EQ(last, "2010");
    const std::string m00 = m("00", 1), m1 = m("04", 1), m4 = m("04", 4);
    EXPECT_EQ(read(out / "76rik_001.txt"), "\r\n  " + m00 + "\r\n  0>=3\r\n  \n" +  // s06 r07 c03 >= s04 r01 c03
                                               "\r\n  " + m1 + "\r\n  0=3+0+0=3\r\n  \n" +
                                               "\r\n  " + m4 + "\r\n  0=3+0=3\r\n  \n");
}

TEST_F(WholeDocument, TheProtocolFileIsWrittenWholeOrNotAtAll) {
    store_section(db, ctx, 4, {{1, 3, "3"}});
    // The folder does not exist.
    ControlRun missing = Correction_all(db, ctx, RunMode::Batch, dir / "nowhere");
    EXPECT_FALSE(missing.status.ok());
    EXPECT_NE(missing.status.message().find("76rik_001.txt"), std::string::npos) << missing.status.message();
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    // The final name is taken by a folder: the temporary file goes away again.
    const fs::path out = dir / "work";
    fs::create_directories(out / "76rik_001.txt");
    ControlRun blocked = Correction_all(db, ctx, RunMode::Batch, out);
    EXPECT_FALSE(blocked.status.ok());
    EXPECT_EQ(files(out), std::vector<std::string>{"76rik_001.txt"});
    EXPECT_TRUE(fs::is_directory(out / "76rik_001.txt"));
    // A document of a form whose code cannot name a file writes nothing.
    Context odd = ctx;
    odd.current_subreg = "0010x1";
    ControlRun bad = Correction_all(db, odd, RunMode::Batch, dir.path());
    EXPECT_FALSE(bad.status.ok());
    EXPECT_EQ(odd.current_raz, "01");
    // The interactive run writes no file.
    fs::remove(out / "76rik_001.txt");
    ControlRun shown = Correction_all(db, ctx, RunMode::Interactive, out);
    ASSERT_TRUE(shown.status.ok());
    EXPECT_TRUE(files(out).empty());
}

}  // namespace
}  // namespace tesk
