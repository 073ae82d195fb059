/*
 * Drives section editors against an SQLite database created in a temporary folder and compares
 * their state with the rows that reach three tables: allforms for figures, jornform for the entry
 * journal and jorncorr for check results. The usual path opens an editor on a context, keys in
 * figures, then saves or asks for the protocol. Figures are stored in hundredths, so 3 on screen
 * is 300 in col_03. Some tests put a trigger or a second connection in the way of a write to see
 * which of the three tables still change and what the outcome's message says.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "editor/section_editor.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/database_hooks.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Fixture giving each test its own folder and database. The fields depend on their declaration
// order: the database is opened inside the folder and the definition is looked up through the
// database. Destruction runs the other way, so the connection goes before its folder.
class Editor : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // Form codes are padded with spaces to six characters, here one trailing space. The SQL
    // conditions in the tests spell the same padding out.
    Context c = test::context("001", "001001", "76rik ", "1", "04");
    // The lookup returns a pointer that is null when a form has no such section, so the
    // dereference relies on this form and section having an editor.
    const SectionEditorDef& def = *editor_for(db, "76rik ", "04");

    // Gives the first column of the first row. The query must yield a row, as COUNT(*) does even
    // over an empty table; a query for a single figure needs that figure to be stored.
    long long count(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    long long jorncorr_rows() { return count("SELECT COUNT(*) FROM jorncorr"); }
    void forget_journals() { db.exec("DELETE FROM jorncorr; DELETE FROM jornform;"); }
    // Stores a section that balances: row 4 is the total of rows 1 to 3, so with v = 2 column 1
    // reads 2=2+0+0. Tests that need a failing check change a cell afterwards or build their own
    // grid. A failed ASSERT here leaves only this helper, not the calling test.
    void store(const Context& ctx, long long v) {
        Grid g(4, 3);
        g.at(1, 1) = Figure::from_whole(v);
        g.at(1, 3) = Figure::from_whole(v);
        g.at(4, 1) = Figure::from_whole(v);
        g.at(4, 3) = Figure::from_whole(v);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    }
};

TEST_F(Editor, WhichActionsRecordTheCheck) {
    struct Step { const char* what; EditMode mode; bool records; } steps[] = {
        {"open new", EditMode::New, false},
        {"open edit", EditMode::Edit, true},
        {"open summary", EditMode::Summary, false},
        {"open hide", EditMode::Hide, true},
    };
    store(c, 2);
    for (const auto& s : steps) {
        // Each step starts with empty journals, so a row counted below can only come from this
        // step's opening. The stored figures stay.
        forget_journals();
        SectionEditor e(db, c, def, s.mode);
        ASSERT_TRUE(e.open().ok()) << s.what;
        EXPECT_EQ(jorncorr_rows(), s.records ? 1 : 0) << s.what;
        e.set_figure(2, 2, Figure::from_whole(1));
        e.correction();  // re-checks while keying in record nothing
        EXPECT_EQ(jorncorr_rows(), s.records ? 1 : 0) << s.what;
    }
}

// The sample editor of СВ-1 section 03 stores and checks through the frame, yet records no check.
TEST_F(Editor, TheSampleEditorRecordsNoCheck) {
    // The code is padded with two spaces to six characters.
    Context sv = test::context("001", "001001", "sv_1  ", "1", "03");
    const SectionEditorDef& sample = *find_section_editor("sv_1_03class");
    for (EditMode mode : {EditMode::New, EditMode::Edit, EditMode::Hide}) {
        // Only the journals are cleared between modes, so the second and third passes save over
        // figures the first one stored.
        forget_journals();
        SectionEditor e(db, sv, sample, mode, {"", true});
        ASSERT_TRUE(e.open().ok()) << edit_mode_name(mode);
        ASSERT_TRUE(e.set_figure(16, 1, Figure::from_whole(5)));
        ASSERT_TRUE(e.save_clicked().ok());
        ASSERT_TRUE(e.protocol_prelude().ok());
        EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE code_of_form = 'sv_1  ' AND num_of_row = '0016'"), 500);
        // One entry-journal row is expected after both the save and the protocol call, so the two
        // together must not leave a second one.
        EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '03'"), 1) << edit_mode_name(mode);
        EXPECT_EQ(jorncorr_rows(), 0) << edit_mode_name(mode);
    }
}

TEST_F(Editor, SavingANewSectionTurnsItIntoEdit) {
    SectionEditor e(db, c, def, EditMode::New);
    ASSERT_TRUE(e.open().ok());
    EXPECT_FALSE(e.protocol_enabled());
    EXPECT_FALSE(e.visible_correction());
    ASSERT_TRUE(e.set_figure(1, 1, Figure::from_whole(3)));
    EXPECT_TRUE(e.dirty());
    ASSERT_TRUE(e.save_clicked().ok());
    EXPECT_EQ(e.mode(), EditMode::Edit);
    EXPECT_TRUE(e.protocol_enabled());
    EXPECT_TRUE(e.visible_correction());
    EXPECT_FALSE(e.dirty());
    // The save also checks what it stored, and the check fails because total row 4 is still 0
    // while rows 1 to 3 add up to 3.
    EXPECT_FALSE(e.correction_ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr WHERE correction_ok = 0 AND num_of_raz = '04'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '04'"), 1);
    // All four rows of the grid are stored, although only row 1 was filled.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '04'"), 4);
    // The grid shows the protocol of what was stored.
    ASSERT_FALSE(e.cRep_of_cor().empty());
    // Reads as the total in row 4, then rows 1, 2 and 3 of column 1, then their computed sum: 0
    // against 3+0+0, which is 3.
    EXPECT_EQ(e.cRep_of_cor()[0].cis, "0=3+0+0=3");
}

// The figures of a section and its row of the entry journal are one write: a
// save killed, or refused, as it writes the journal leaves neither stored.
TEST_F(Editor, TheFiguresAndTheirEntryJournalRowAreStoredBothOrNeither) {
    // Takes the connection as a parameter so that the same save can run on the child's connection
    // and on the fixture's. It uses EXPECT because a GoogleTest ASSERT cannot be used in a
    // function that returns a value.
    const auto save = [&](const Database& on) {
        SectionEditor e(on, c, def, EditMode::New);
        EXPECT_TRUE(e.open().ok());
        EXPECT_TRUE(e.set_figure(1, 1, Figure::from_whole(3)));
        return e.save_clicked();
    };
    EXPECT_TRUE(test::killed_in_child([&] {
        // The child opens its own connection to the same file, since an SQLite connection must not
        // be carried from one process into another.
        Database mine = Database::open(db.file());
        test::kill_when_inserting(mine, "jornform");
        save(mine);
    }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);

    // RAISE(ABORT) undoes only the failing INSERT and leaves an open transaction with its earlier
    // changes. Finding no figures afterwards therefore shows that the save itself rolled back.
    // Being TEMP, the trigger exists only on this connection.
    db.exec("CREATE TEMP TRIGGER no_journal BEFORE INSERT ON main.jornform BEGIN SELECT RAISE(ABORT, 'журнал закрыт'); END");
    const SaveOutcome refused = save(db);
    EXPECT_FALSE(refused.stored.ok());
    EXPECT_NE(refused.message().find("журнал закрыт"), std::string::npos) << refused.message();
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);
    EXPECT_EQ(jorncorr_rows(), 0);

    db.exec("DROP TRIGGER no_journal");
    // The same save now succeeds on the same connection, so the refused one left no transaction
    // open behind it.
    ASSERT_TRUE(save(db).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '04'"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '04'"), 1);
}

// Another copy holds the database: from the start, nothing is stored and the
// save says so; from the moment the stored section is read back to be checked,
// the figures and their entry-journal row are stored and the save says that
// only the check is not recorded.
TEST_F(Editor, AnotherCopyHoldingTheDatabaseAfterTheStoreLeavesOnlyTheCheckUnrecorded) {
    // The lock is held by this same thread and cannot be released during the wait, so each blocked
    // write runs its full course; a short wait keeps the test quick.
    db.set_lock_wait(std::chrono::milliseconds(100));
    {
        Database other = Database::open(db.file());
        // BEGIN IMMEDIATE takes the write lock but still lets others read, so the opening succeeds
        // and the save is what fails.
        other.exec("BEGIN IMMEDIATE");
        SectionEditor e(db, c, def, EditMode::New);
        ASSERT_TRUE(e.open().ok());
        ASSERT_TRUE(e.set_figure(1, 1, Figure::from_whole(3)));
        const SaveOutcome r = e.save_clicked();
        EXPECT_FALSE(r.stored.ok());
        EXPECT_NE(r.message().find("занята другой копией"), std::string::npos) << r.message();
        // After a failed store the editor stays new and unsaved, so the keyed figures are still
        // there to be saved again.
        EXPECT_EQ(e.mode(), EditMode::New);
        EXPECT_TRUE(e.dirty());
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);

    // Both ways of storing go through the same conditions: the save itself, and the protocol call,
    // which stores pending figures before it checks.
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Сохранить" : "Коррекция");
        forget_journals();
        SectionEditor e(db, c, def, EditMode::New);
        ASSERT_TRUE(e.open().ok());
        // The figures differ because the first pass leaves 300 in the table: only a real store in
        // the second pass can turn it into 400.
        ASSERT_TRUE(e.set_figure(1, 1, Figure::from_whole(save ? 3 : 4)));
        // Set up after the opening, so that a read made while opening cannot trigger it. The lock
        // is to be taken when the section is read back, after the figures were stored.
        test::HoldWhenRun other(db, "SELECT num_of_row", "FROM allforms");
        const SaveOutcome r = save ? e.save_clicked() : e.protocol_prelude();
        // Confirms that the awaited statement was really run. If the text of that query changes,
        // the test stops here instead of failing on the outcomes below.
        ASSERT_TRUE(other.held());
        other.release();
        EXPECT_TRUE(r.stored.ok()) << r.stored.message();
        EXPECT_FALSE(r.recorded.ok());
        EXPECT_NE(r.message().find("Данные раздела сохранены"), std::string::npos) << r.message();
        EXPECT_NE(r.message().find("не записан в журнал контроля"), std::string::npos) << r.message();
        EXPECT_NE(r.message().find("занята другой копией"), std::string::npos) << r.message();
        // The general words for a failed write must be absent, because the figures were in fact
        // written.
        EXPECT_EQ(r.message().find("запись не выполнена"), std::string::npos) << r.message();
        EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE razdel = '04' AND num_of_row = '0001'"), save ? 300 : 400);
        EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '04'"), 1);
        EXPECT_EQ(jorncorr_rows(), 0);
        EXPECT_FALSE(e.dirty());
        // The stored figures are checked all the same.
        ASSERT_FALSE(e.cRep_of_cor().empty());
        EXPECT_EQ(e.cRep_of_cor()[0].cis, save ? "0=3+0+0=3" : "0=4+0+0=4");
        if (save) {
            EXPECT_EQ(e.mode(), EditMode::Edit);
            EXPECT_TRUE(e.protocol_enabled());
        }
    }
}

// Another copy holds the database as a stored section opens (for editing, or
// hidden for the whole-document control): the figures are read and checked all
// the same and only their check is not recorded, the control journal keeping
// what it held; the next opening, or a store, records it. A copy that holds the
// database against readers too leaves nothing to open, and that is said.
TEST_F(Editor, AStoredSectionOpensWhileAnotherCopyHoldsTheDatabase) {
    store(c, 2);
    db.set_lock_wait(std::chrono::milliseconds(100));
    // Learns the result of the check with nothing in the way, so that the expectations below
    // follow from it. The row this opening records is deleted before each case.
    SectionEditor probe(db, c, def, EditMode::Edit);
    ASSERT_TRUE(probe.open().ok());
    const bool passes = probe.correction_ok();
    // A row of an earlier day with the other result: what was there before.
    const auto journal_of_old = [&] {
        db.exec("DELETE FROM jorncorr");
        auto st = db.prepare(
            "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, data_edit, "
            "correction_ok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, '2001-02-03', ?7)");
        st.bind(1, c.current_year).bind(2, c.current_reg).bind(3, c.current_subreg).bind(4, c.current_form);
        st.bind(5, c.current_type_of_place).bind(6, c.current_raz).bind(7, passes ? 0 : 1);
        st.run();
    };
    const auto journal = [&] {
        auto st = db.prepare("SELECT data_edit || ' ' || correction_ok FROM jorncorr WHERE num_of_raz = '04'");
        return st.step() ? st.text(0) : std::string("none");
    };
    const std::string old = std::string("2001-02-03 ") + (passes ? "0" : "1");
    const std::string today = today_iso() + (passes ? " 1" : " 0");

    for (const EditMode mode : {EditMode::Edit, EditMode::Hide}) {
        SCOPED_TRACE(edit_mode_name(mode));
        for (const bool then_store : {false, true}) {
            // Leaves three cases: edit opened again, edit then saved, and hidden opened again.
            if (mode == EditMode::Hide && then_store) continue;
            SCOPED_TRACE(then_store ? "then Сохранить" : "then opened again");
            journal_of_old();
            SectionEditor e(db, c, def, mode);
            Database other = Database::open(db.file());
            // The lock covers only the opening: it is taken after the editor is built and dropped
            // right after, before the journal is read.
            other.exec("BEGIN IMMEDIATE");
            const OpenOutcome r = e.open();
            other.exec("ROLLBACK");
            EXPECT_TRUE(r.loaded.ok()) << r.loaded.message();
            EXPECT_FALSE(r.recorded.ok());
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with this line and the reason follows it.
            EXPECT_EQ(r.message().rfind("Результат проверки раздела не записан в журнал контроля.\n", 0), 0)
                << r.message();
            EXPECT_NE(r.message().find("занята другой копией"), std::string::npos) << r.message();
            EXPECT_EQ(r.message().find("запись не выполнена"), std::string::npos) << r.message();
            EXPECT_EQ(journal(), old);
            // Read and checked as when nothing holds the database.
            EXPECT_EQ(e.figure(1, 1), Figure::from_whole(2));
            EXPECT_EQ(e.figure(4, 3), Figure::from_whole(2));
            EXPECT_TRUE(e.visible_correction());
            EXPECT_EQ(e.correction_ok(), passes);
            EXPECT_FALSE(e.dirty());
            // Opening for edit leaves the protocol empty, while a hidden opening builds it at
            // once, even for a section that passes.
            EXPECT_EQ(e.cRep_of_cor().empty(), mode != EditMode::Hide);

            if (then_store) {
                // Nothing was changed since the opening, yet this save must still record the check
                // that could not be written before.
                ASSERT_TRUE(e.save_clicked().ok());
            } else {
                SectionEditor again(db, c, def, mode);
                ASSERT_TRUE(again.open().ok());
            }
            EXPECT_EQ(journal(), today);
        }
    }

    // The whole-document control's hidden run tells the same.
    journal_of_old();
    {
        Database other = Database::open(db.file());
        other.exec("BEGIN IMMEDIATE");
        Result recorded;
        // The outcome of recording comes back through the last argument, separately from the run,
        // so a journal that cannot be written does not hide the result of the check.
        const HiddenRun run = run_hidden(db, c, def, &recorded);
        other.exec("ROLLBACK");
        EXPECT_EQ(run.correction_ok, passes);
        EXPECT_FALSE(run.protocol.empty());
        EXPECT_EQ(recorded.message().rfind("Результат проверки раздела не записан в журнал контроля.", 0), 0)
            << recorded.message();
        EXPECT_EQ(journal(), old);
    }

    {
        Database other = Database::open(db.file());
        // Unlike the immediate lock above, an exclusive one also keeps readers out when the
        // database is not in WAL mode, so the figures cannot even be loaded.
        other.exec("BEGIN EXCLUSIVE");
        SectionEditor e(db, c, def, EditMode::Edit);
        const OpenOutcome r = e.open();
        other.exec("ROLLBACK");
        EXPECT_FALSE(r.loaded.ok());
        EXPECT_NE(r.message().find("занята другой копией"), std::string::npos) << r.message();
        EXPECT_EQ(r.message().find("запись не выполнена"), std::string::npos) << r.message();
        EXPECT_FALSE(e.visible_correction());
        EXPECT_EQ(journal(), old);
    }
}

TEST_F(Editor, TheRegionTotalIsShownAndNeverStored) {
    store(c, 5);
    Context other = c;
    other.current_subreg = "001002";
    store(other, 7);
    Context region = c;
    // The shortened code stands for the whole region, whose figures are the sums over its
    // subregions: 5 from 001001 and 7 from 001002 give 12.
    region.current_subreg = "001";
    // Cleared after the two stores, so the zero counts at the end speak only for the summary
    // editor.
    forget_journals();
    long long rows_before = count("SELECT COUNT(*) FROM allforms");
    SectionEditor e(db, region, def, EditMode::Summary, {"summary", true});
    ASSERT_TRUE(e.open().ok());
    EXPECT_EQ(e.figure(1, 1), Figure::from_whole(12));
    EXPECT_FALSE(e.safe_enabled());
    EXPECT_FALSE(e.save_clicked().ok());
    // The protocol can still be asked for where saving is refused, but here it must store no
    // figures and leave both journals empty.
    ASSERT_TRUE(e.protocol_prelude().ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), rows_before);
    EXPECT_EQ(jorncorr_rows(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);
}

TEST_F(Editor, TheProtocolIsBuiltFromTheFiguresOnScreen) {
    store(c, 2);
    SectionEditor e(db, c, def, EditMode::Edit, {"", true});
    ASSERT_TRUE(e.open().ok());
    EXPECT_TRUE(e.correction_ok());
    // Breaks the balance on screen only: row 4 holds 2 while rows 1 to 3 now give 2+9+0=11. The
    // protocol call has to store this 9, seen below as 900, before the check can fail on it.
    e.set_figure(2, 1, Figure::from_whole(9));
    ASSERT_TRUE(e.protocol_prelude().ok());
    EXPECT_FALSE(e.correction_ok());
    EXPECT_FALSE(e.dirty());
    EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE razdel = '04' AND num_of_row = '0002'"), 900);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr WHERE correction_ok = 0"), 1);
}

TEST_F(Editor, AHiddenRunWithoutMessagesRecordsAFailureAndAnEmptyProtocol) {
    Grid g(4, 3);
    g.at(2, 1) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    // Removes the message texts but not the formulas. The check still fails, 0 against 0+1+0, but
    // has no text to show, so an empty protocol must not be read as a pass.
    db.exec("DELETE FROM correct WHERE code_of_form = '76rik ' AND razdel = '04'");
    Result journal;
    HiddenRun run = run_hidden(db, c, def, &journal);
    EXPECT_TRUE(journal.ok());
    EXPECT_FALSE(run.correction_ok);
    EXPECT_TRUE(run.protocol.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr WHERE correction_ok = 0"), 1);
}

TEST_F(Editor, MessagesComeFromTheFormsOwnRows) {
    db.exec("UPDATE correct SET comment = 'для интернатов' WHERE code_of_form = '76rii ' AND razdel = '04' "
            "AND num_of_formula = 1");
    Context rii = c;
    rii.current_form = "76rii ";
    Grid g(4, 3);
    g.at(2, 1) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Allforms_section(db, rii, g).ok());
    // Runs the definition looked up for the other form with this form's context, so the texts must
    // be chosen by the form code in the context. The journal argument is left out here.
    HiddenRun run = run_hidden(db, rii, def);
    ASSERT_EQ(run.protocol.size(), 2u);
    EXPECT_EQ(run.protocol[0].cmust, "для интернатов");
    // The 1 keyed in row 2 appears as the second term of the sum.
    EXPECT_EQ(run.protocol[0].cis, "0=0+1+0=1");
    // Only the text of formula 1 was changed, so the second message must carry a different one.
    EXPECT_NE(run.protocol[1].cmust, "для интернатов");
}

TEST_F(Editor, NegativeFiguresAreRefused) {
    SectionEditor e(db, c, def, EditMode::New);
    // A refused figure is reported by the return value and does not mark the section as changed.
    EXPECT_FALSE(e.set_figure(1, 1, Figure::from_whole(-1)));
    EXPECT_FALSE(e.dirty());
    EXPECT_TRUE(e.set_figure(1, 1, *Figure::parse("9999999999999")));
}

TEST_F(Editor, CaptionsAndEditorsOfTheCommonPattern) {
    c.current_name_of_form = "Форма № 76-рик ";
    c.current_name_of_subreg = "Первый район";
    SectionEditor e(db, c, def, EditMode::New);
    // The trailing space of the form name is dropped before the full stop. The number shown is 2
    // although the section code is 04, so captions cannot be derived from the code.
    EXPECT_EQ(e.caption(), "Форма № 76-рик. Раздел 2 - Первый район");
    EXPECT_EQ(e.page_caption(), "Раздел 2");
    const SectionEditorDef* plain = editor_for(db, "76rikf", "01");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->rows(), 44);
    // An editor may have no formulas at all; a form without the section gives a null pointer
    // instead.
    EXPECT_EQ(plain->rules().formula_count(), 0);
    EXPECT_EQ(editor_for(db, "76rik ", "99"), nullptr);
}

TEST_F(Editor, TheTextFileReplacesTheEarlierOne) {
    std::vector<check::ProtocolRow> first{{"первая", "1>=2"}}, second{check::no_error_row()};
    ASSERT_TRUE(write_protocol_file(dir.path(), first).ok());
    ASSERT_TRUE(write_protocol_file(dir.path(), second).ok());
    std::ifstream in(dir / "MyFile.txt");
    std::stringstream text;
    text << in.rdbuf();
    // Looks for fragments rather than the whole text, so the layout may change; what matters is
    // that the second protocol is there and nothing of the first remains.
    EXPECT_NE(text.str().find("Ошибок нет"), std::string::npos);
    EXPECT_EQ(text.str().find("первая"), std::string::npos);
    // A folder that does not exist makes the write report failure.
    EXPECT_FALSE(write_protocol_file(dir / "missing", first).ok());
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// Entry is closed cell by cell, not by row: in row 24 column 2 refuses a figure while column 1
// takes it. The refusal applies even before the section is opened.
TEST(EditorCells, ClosedCellsAreClosedToEntry) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = test::context("001", "001001", "76rik ", "1", "02");
    SectionEditor e(db, c, *editor_for(db, "76rik ", "02"), EditMode::New);
    EXPECT_FALSE(e.set_figure(24, 2, Figure::from_whole(1)));
    EXPECT_TRUE(e.set_figure(24, 1, Figure::from_whole(1)));
}

}  // namespace
}  // namespace tesk
