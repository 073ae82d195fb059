// Loading one document from another copy's folder: the checks of the folder, the question, the outcome texts.
#include <gtest/gtest.h>

#include <functional>

#include "exchange/loading.h"
#include "loading_support.h"

namespace tesk {
namespace {

using test::cell;
using test::doc_row;

// The arguments are filled by position, so their order must match LoadingArgs. The target is
// district 001003, which fill_source leaves out, so a total found there must come from the other
// districts. The form code keeps its trailing blanks because it is matched as stored, and the
// empty strings are the institution's code and name, which a summary document lacks.
LoadingArgs svod_args(const test::Copies& c, const std::string& mode) {
    return {mode, "2010", "001", "001003", "", "d4    ", "1", "Город Областной", "", "Д-4", c.source};
}

// Two districts share row 0001, so a summary load has to add them: 1000 + 2000 = 3000 in column 3.
// Each journal gets a single row, under 001001, so a loaded journal counts exactly 1.
void fill_source(const Database& s) {
    doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
    doc_row(s, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 2000}});
    test::journal_row(s, "jornform", "2010", "001001", "d4    ", "1", "01", "2010-10-01", 1);
    test::journal_row(s, "jorncorr", "2010", "001001", "d4    ", "1", "01", "2010-10-02", 1);
}

// The outcome texts show the folder with a closing slash, which the path itself does not carry.
std::string folder_text(const test::Copies& c) { return c.source.string() + "/"; }

TEST(LoadingDocuments, ASummaryDocumentLoadsWithItsJournalsOnlyInModeSvod) {
    for (const char* mode : {"svod", "add_svod", "summa_svod"}) {
        SCOPED_TRACE(mode);
        test::Copies copies;
        fill_source(copies.source_db());
        test::Asker ask;
        LoadingOutcome out = loading_svod_forms(copies.db, svod_args(copies, mode), ask.fn());
        EXPECT_TRUE(out.done);
        EXPECT_EQ(out.message, "Преобразование выполнено!");
        EXPECT_EQ(out.icon, 64);
        EXPECT_TRUE(out.show);
        EXPECT_TRUE(ask.asked.empty());  // no stored document: no question
        EXPECT_EQ(cell(copies.db, "001003", "0001", 3), 3000);
        // The journal rows belong to 001001 in the source but are counted under 001003, so the 1
        // expected for svod also proves that they were rewritten to the target district.
        const long long journals = std::string(mode) == "svod" ? 1 : 0;
        EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM jornform WHERE num_of_subreg = '001003'"), journals);
        EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM jorncorr WHERE num_of_subreg = '001003'"), journals);
    }
}

TEST(LoadingDocuments, AStoredDocumentIsOverwrittenOnlyAfterYes) {
    for (Reply reply : {Reply::Yes, Reply::No, Reply::Cancel}) {
        test::Copies copies;
        fill_source(copies.source_db());
        // The stored 5 tells the results apart: add_svod after Yes gives 5 + 3000 = 3005, while No
        // and Cancel must leave 5.
        doc_row(copies.db, "2010", "001003", "d4    ", "1", "01", "0001", {{3, 5}});
        test::Asker ask{reply, {}};
        LoadingOutcome out = loading_svod_forms(copies.db, svod_args(copies, "add_svod"), ask.fn());
        ASSERT_EQ(ask.asked.size(), 1u);
        EXPECT_EQ(ask.asked[0].title, "Внимание");
        // The institution's name is empty here, and the text must not keep a double blank in its
        // place.
        EXPECT_EQ(ask.asked[0].text, "По региону: Город Областной документ Д-4 существует! Продолжить?");
        if (reply == Reply::Yes) {
            EXPECT_EQ(out.message, "Преобразование выполнено!");
            EXPECT_EQ(cell(copies.db, "001003", "0001", 3), 3005);
        } else {
            EXPECT_EQ(out.message, "Преобразование не выполнено!");
            EXPECT_EQ(out.icon, 16);
            EXPECT_EQ(cell(copies.db, "001003", "0001", 3), 5);
        }
    }
}

TEST(LoadingDocuments, ThePrimaryDocumentAsksWithTheInstitutionAndNeverLoadsJournals) {
    test::Copies copies;
    {
        // The inner block closes the source connection before the load opens that database itself.
        Database s = copies.source_db();
        doc_row(s, "2010", "001001", "osh1  ", "1", "01", "0001", {{3, 100}, {52, 5}}, "001001000001");
        test::journal_row(s, "jorncorr", "2010", "001001", "osh1  ", "1", "01", "2010-10-02", 1);
    }
    // The stored row is 0002 while the source brings 0001, so the question depends on the document
    // being present, not on the same row being there.
    doc_row(copies.db, "2010", "001002", "osh1  ", "1", "01", "0002", {{3, 1}}, "001002000004");
    test::Asker ask;
    LoadingArgs a{"per", "2010", "001", "001002", "001002000004", "osh1  ", "1", "Второй район", "Школа № 4", "ОШ-1",
                  copies.source};
    LoadingOutcome out = loading_per_forms(copies.db, a, ask.fn());
    EXPECT_EQ(out.message, "Преобразование выполнено!");
    ASSERT_EQ(ask.asked.size(), 1u);
    EXPECT_EQ(ask.asked[0].text, "По региону: Второй район Школа № 4 документ ОШ-1 существует! Продолжить?");
    // The 5 was stored under institution 001001000001 and must turn up under the target's
    // 001002000004.
    EXPECT_EQ(test::count_of(copies.db, "SELECT col_52 FROM performs WHERE num_of_unit = '001002000004' AND "
                                        "num_of_row = '0001'"),
              5);
    // The source does hold a jorncorr row for this very form, so a zero means that mode per
    // skipped it, not that there was nothing to take.
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST(LoadingDocuments, TheOutcomeSaysWhyNothingWasLoaded) {
    // Each case damages a good source in one way through change. The expected message is a
    // function because most texts name the folder, which is known only once the copies exist.
    struct Case {
        const char* label;
        std::function<void(const Database& source)> change;
        std::string mode;
        std::function<std::string(const test::Copies&)> message;
    };
    auto folder_message = [](const test::Copies& c) {
        return "Преобразование не выполнено! В директории " + folder_text(c) + " файлов с данными не обнаруженно!";
    };
    // A missing journal table refuses the folder even in modes that load no journals, such as
    // summa_svod. A missing allforms gives the same folder text, but an allforms without rows
    // gives the text about the document instead.
    const Case cases[] = {
        {"no jorncorr, svod", [](const Database& s) { s.exec("DROP TABLE jorncorr"); }, "svod", folder_message},
        {"no jorncorr, summa_svod", [](const Database& s) { s.exec("DROP TABLE jorncorr"); }, "summa_svod",
         folder_message},
        {"no jornform, simple_add_svod", [](const Database& s) { s.exec("DROP TABLE jornform"); }, "simple_add_svod",
         folder_message},
        {"no allforms, add_svod", [](const Database& s) { s.exec("DROP TABLE allforms"); }, "add_svod", folder_message},
        {"no rows of the year", [](const Database& s) { s.exec("DELETE FROM allforms"); }, "summa_svod",
         [](const test::Copies&) { return std::string("Преобразование не выполнено! Данных по документу: Д-4 нет!"); }},
        {"no about", [](const Database& s) { s.exec("DROP TABLE about"); }, "svod",
         [](const test::Copies& c) {
             return "Преобразование не выполнено! В директории " + folder_text(c) +
                    " нет сведений о формате базы данных (таблицы about): загрузка невозможна.";
         }},
        {"another format", [](const Database& s) { s.exec("UPDATE about SET ver = '11.07'"); }, "svod",
         [](const test::Copies& c) {
             return "Преобразование не выполнено! База данных в директории " + folder_text(c) +
                    " другого формата (11.07), чем текущая (12.01): загрузка невозможна.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::Copies copies;
        {
            Database s = copies.source_db();
            fill_source(s);
            c.change(s);
        }
        // A stored document with a row the source lacks makes any write or deletion by a refused
        // load visible in the snapshot.
        doc_row(copies.db, "2010", "001003", "d4    ", "1", "01", "0002", {{3, 5}});
        const std::string before = test::snapshot(copies.db, "allforms");
        // The temporary Asker lives until the end of this full expression, so the function taken
        // from it stays usable for the whole call.
        LoadingOutcome out = loading_svod_forms(copies.db, svod_args(copies, c.mode), test::Asker{}.fn());
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.message, c.message(copies));
        EXPECT_EQ(out.icon, 16);
        EXPECT_EQ(test::snapshot(copies.db, "allforms"), before);
    }
}

TEST(LoadingDocuments, AFolderWithoutADatabaseOrTheRunningDatabaseItselfIsRefused) {
    test::Copies copies;
    LoadingArgs a = svod_args(copies, "svod");
    // The folder exists but holds no database, which must read the same to the user as a database
    // without the needed tables.
    a.folder = copies.dir / "empty";
    std::filesystem::create_directories(a.folder);
    EXPECT_EQ(loading_svod_forms(copies.db, a, {}).message,
              "Преобразование не выполнено! В директории " + a.folder.string() + "/ файлов с данными не обнаруженно!");

    // With this row the running database would be a usable source for 001003, so a missed refusal
    // would add rows and change the snapshot.
    doc_row(copies.db, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
    const std::string before = test::snapshot(copies.db, "allforms");
    // The second spelling leads to the same folder through "." and a trailing separator, so
    // comparing the paths as text would not recognise it.
    for (const std::filesystem::path& own : {copies.target, copies.target / "." / ""}) {
        a.folder = own;
        LoadingOutcome out = loading_svod_forms(copies.db, a, test::Asker{}.fn());
        EXPECT_FALSE(out.done);
        EXPECT_NE(out.message.find("содержит базу данных, с которой работает программа"), std::string::npos)
            << out.message;
    }
    // Nor through a link to it.
    std::filesystem::create_directories(copies.dir / "link");
    // Only the database file is linked and the folder is a real, different one, so the check has
    // to follow the file and not just compare folders.
    std::filesystem::create_symlink(database_file(copies.target), database_file(copies.dir / "link"));
    a.folder = copies.dir / "link";
    EXPECT_NE(loading_svod_forms(copies.db, a, test::Asker{}.fn()).message.find("с которой работает программа"),
              std::string::npos);
    EXPECT_EQ(test::snapshot(copies.db, "allforms"), before);
}

TEST(LoadingDocuments, ModeAddAllAsksAndShowsNothingUnlessTheSourceIsRefused) {
    test::Copies copies;
    fill_source(copies.source_db());
    // A stored document would raise the question in add_svod. Here the figures are added without
    // it, 5 + 3000 = 3005.
    doc_row(copies.db, "2010", "001003", "d4    ", "1", "01", "0001", {{3, 5}});
    test::Asker ask;
    LoadingOutcome out = loading_svod_forms(copies.db, svod_args(copies, "add_all"), ask.fn());
    EXPECT_TRUE(out.done);
    EXPECT_FALSE(out.show);
    EXPECT_TRUE(ask.asked.empty());
    EXPECT_EQ(cell(copies.db, "001003", "0001", 3), 3005);
    LoadingArgs none = svod_args(copies, "add_all");
    // The source has no rows of this form, and even that stays silent in add_all.
    none.form = "d6    ";
    EXPECT_FALSE(loading_svod_forms(copies.db, none, ask.fn()).show);
    // This change comes last because every later load from this source is refused. The refusal is
    // shown even in add_all.
    copies.source_db().exec("UPDATE about SET ver = '13.01'");
    out = loading_svod_forms(copies.db, svod_args(copies, "add_all"), ask.fn());
    EXPECT_FALSE(out.done);
    EXPECT_TRUE(out.show);
}

TEST(LoadingDocuments, AJournalThatCannotBeLoadedTakesTheDocumentBackWithIt) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        fill_source(s);
        // Only the jorncorr date is spoiled, as day.month.year instead of the 2010-10-02 form. The
        // allforms and jornform rows could load by themselves, so the zero counts below show that
        // the load is all or nothing.
        s.exec("UPDATE jorncorr SET data_edit = '02.10.2010'");
    }
    LoadingOutcome out = loading_svod_forms(copies.db, svod_args(copies, "svod"), test::Asker{}.fn());
    EXPECT_FALSE(out.done);
    EXPECT_TRUE(out.show);
    EXPECT_NE(out.message.find("поле data_edit хранит не дату"), std::string::npos) << out.message;
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM allforms"), 0);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM jornform"), 0);
}

}  // namespace
}  // namespace tesk
