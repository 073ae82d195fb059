// Another copy's folder made to harm: triggers, views, computed and mistyped fields, values out of place.
// The load either ignores what would run code of the source or refuses the source, and never writes into it.
#include <gtest/gtest.h>

#include <functional>

#include "exchange/load_list.h"
#include "exchange/loading.h"
#include "loading_support.h"
#include "support/beside_files.h"

namespace tesk {
namespace {

using test::doc_row;

constexpr const char* allforms_keys =
    "cur_year TEXT NOT NULL, num_of_region TEXT NOT NULL, num_of_subreg TEXT NOT NULL, code_of_form TEXT NOT NULL, "
    "place TEXT NOT NULL, razdel TEXT NOT NULL, num_of_row TEXT NOT NULL";

// The columns col_03 … col_40 declared as given, but col_05 declared as `col_05`.
std::string allforms_with(const std::string& col_05) {
    std::string sql = std::string("CREATE TABLE allforms (") + allforms_keys;
    for (int c = 3; c <= 40; ++c) {
        std::string name = "col_" + std::string(c < 10 ? "0" : "") + std::to_string(c);
        sql += ", " + (c == 5 ? col_05 : name + " INTEGER NOT NULL DEFAULT 0");
    }
    return sql + ")";
}

LoadingArgs load_d4(const test::Copies& c) {
    return {"svod", "2010", "001", "001003", "", "d4    ", "1", "Город Областной", "", "Д-4", c.source};
}

// The three loads of another copy's folder, as the windows start them.
enum class Load { Document, Region, District };

LoadingOutcome run_load(Load load, const test::Copies& c) {
    switch (load) {
        case Load::Document: return loading_svod_forms(c.db, load_d4(c), test::Asker{}.fn());
        case Load::Region:
            return load_all_erase_all(c.db, {"2010", "001", "", "", test::every_box(), c.source}, test::Asker{}.fn());
        case Load::District:
            return load_subreg(c.db, {"2010", "001", "001002", "Второй район", test::every_box(), c.source},
                               test::Asker{}.fn());
    }
    return {};
}

TEST(HostileSource, AFolderWithTheFilesOfAnotherWriterBesideItsDatabaseIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* label;
        std::function<void(const std::filesystem::path& folder)> leave;  // beside the source's database
        const char* says;
    };
    const Case cases[] = {
        {"random bytes as a write-ahead log",
         [](const std::filesystem::path& f) {
             std::string bytes(4096, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
             test::write_file(f / "tesk.db-wal", bytes);
         },
         "лежит файл tesk.db-wal (журнал упреждающей записи), какого ТЕСК не ведет"},
        {"a committed log of another figure",
         [](const std::filesystem::path& f) {
             test::put_write_ahead_log_beside(database_file(f), "UPDATE allforms SET col_03 = 424242");
         },
         "лежит файл tesk.db-wal"},
        {"the index of a log", [](const std::filesystem::path& f) { test::write_file(f / "tesk.db-shm", std::string(32768, '\0')); },
         "лежит файл tesk.db-shm (индекс журнала упреждающей записи)"},
        {"the journal of an unfinished write",
         [](const std::filesystem::path& f) {
             const std::filesystem::path elsewhere = f.parent_path() / "writer";
             std::filesystem::rename(f, elsewhere);
             test::copy_with_unfinished_write(database_file(elsewhere), f, "UPDATE allforms SET col_03 = 424242");
         },
         "лежит журнал незавершенной записи tesk.db-journal"},
    };
    for (const Case& c : cases)
        for (Load load : {Load::Document, Load::Region, Load::District}) {
            SCOPED_TRACE(c.label);
            SCOPED_TRACE(static_cast<int>(load));
            test::Copies copies;
            test::fill_district_copy(copies.source_db());
            c.leave(copies.source);
            const std::string before = test::loaded_tables_state(copies.db);
            const std::string files = test::folder_listing(copies.source);
            const std::string bytes = test::read_file(database_file(copies.source));
            LoadingOutcome out = run_load(load, copies);
            EXPECT_FALSE(out.done);
            EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
            EXPECT_EQ(test::loaded_tables_state(copies.db), before);
            EXPECT_EQ(test::folder_listing(copies.source), files);
            EXPECT_EQ(test::read_file(database_file(copies.source)), bytes);
        }
}

TEST(HostileSource, AValueThisProgramWouldNotStoreRefusesTheSourceByName) {
    struct Case {
        const char* label;
        Load load;
        const char* spoil;  // SQL run on a sound copy of district 001001
        std::string says;
    };
    const std::string long_name(100000, 'x');
    const Case cases[] = {
        {"nothing wrong: the region load", Load::Region, "", ""},
        {"nothing wrong: the district load", Load::District, "", ""},
        {"nothing wrong: the document load", Load::Document, "", ""},
        {"a district of letters", Load::Region,
         "UPDATE subreg SET num_of_subreg = 'ABCDEF' WHERE num_of_subreg = '001002'",
         "поле num_of_subreg хранит \"ABCDEF\", а не код района из 6 цифр"},
        {"a district of Cyrillic letters", Load::Region,
         "UPDATE subreg SET num_of_subreg = 'ЖЖЖЖЖЖ' WHERE num_of_subreg = '001002'",
         "поле num_of_subreg хранит \"ЖЖЖЖЖЖ\", а не код района из 6 цифр"},
        {"another region's district in the region's rows", Load::Region,
         "UPDATE allforms SET num_of_subreg = '002003'",
         "поле num_of_subreg хранит \"002003\", а не код района региона 001"},
        {"an institution of letters", Load::Region, "UPDATE unit_osh1 SET num_of_unit = 'ABCDEFGHIJKL'",
         "поле num_of_unit хранит \"ABCDEFGHIJKL\", а не номер учреждения из 12 цифр"},
        {"an institution of another district", Load::Region, "UPDATE unit_osh1 SET num_of_unit = '001002000001'",
         "поле num_of_unit хранит \"001002000001\", а не номер учреждения района 001001"},
        {"a NUL in an institution's number", Load::District,
         "UPDATE unit_osh1 SET num_of_unit = '00100100000' || char(0)",
         "поле num_of_unit хранит \"00100100000\\x00\""},
        {"a line end in a row code", Load::Document, "UPDATE allforms SET num_of_row = '00' || char(13, 10)",
         "поле num_of_row хранит \"00\\x0D\\x0A\", а не код строки из 4 цифр"},
        {"place Z", Load::Region, "UPDATE allforms SET place = 'Z'", "поле place хранит \"Z\", а не код разреза"},
        {"a section with a NUL", Load::Document, "UPDATE allforms SET razdel = '0' || char(0)",
         "поле razdel хранит \"0\\x00\", а не код раздела формы d4"},
        {"a section the form lacks", Load::District, "UPDATE allforms SET razdel = '05'",
         "поле razdel хранит \"05\", а не код раздела формы d4"},
        {"a form of no directory", Load::Region, "UPDATE allforms SET code_of_form = 'zz    '",
         "поле code_of_form хранит \"zz    \", а не код формы из справочника форм"},
        {"a classifier code of a letter", Load::Region, "UPDATE unit_osh1 SET pr_lang = 'x1'",
         "поле pr_lang хранит \"x1\", а не код классификатора из 2 цифр"},
        {"a name that is no UTF-8", Load::Region, "UPDATE unit_osh1 SET name_of_unit = CAST(X'C328' AS TEXT)",
         "поле name_of_unit хранит текст не в кодировке UTF-8: \"\\xC3(\""},
        {"a name with a control character", Load::District,
         "UPDATE unit_osh1 SET name_of_unit = 'Школа' || char(27)",
         "поле name_of_unit хранит управляющие символы: \"Школа\\x1B\""},
        {"a name of 100,000 characters", Load::Region,
         "UPDATE unit_osh1 SET name_of_unit = printf('%.*c', 100000, 'x')",
         "поле name_of_unit хранит текст длиннее 1000 знаков: \"" + long_name.substr(0, 40) + "…\""},
        {"the 30th of February", Load::Document, "UPDATE jorncorr SET data_edit = '2010-02-30'",
         "поле data_edit хранит не дату: \"2010-02-30\""},
        {"month 13", Load::Region, "UPDATE jorncorr SET data_edit = '2010-13-01'",
         "поле data_edit хранит не дату: \"2010-13-01\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::Copies copies;
        {
            Database s = copies.source_db();
            test::fill_district_copy(s);
            s.exec(c.spoil);
        }
        const std::string before = test::loaded_tables_state(copies.db);
        LoadingOutcome out = run_load(c.load, copies);
        if (c.says.empty()) {
            EXPECT_TRUE(out.done) << out.message;
            continue;
        }
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.icon, 16);
        EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
        EXPECT_LT(out.message.size(), 1000u);
        EXPECT_EQ(test::loaded_tables_state(copies.db), before);
    }
}

TEST(HostileSource, WhatWouldRunCodeOfTheSourceIsNeverRunAndTheSourceStaysAsItWas) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
        // Triggers that would empty the tables if anything wrote into the source.
        s.exec("CREATE TABLE spy (what TEXT);"
               "CREATE TRIGGER t1 AFTER INSERT ON allforms BEGIN DELETE FROM allforms; END;"
               "CREATE TRIGGER t2 AFTER UPDATE ON jorncorr BEGIN INSERT INTO spy VALUES ('update'); END;"
               "CREATE TRIGGER t3 BEFORE DELETE ON jornform BEGIN INSERT INTO spy VALUES ('delete'); END;");
    }
    const std::string before = test::read_file(database_file(copies.source));
    LoadingOutcome out = loading_svod_forms(copies.db, load_d4(copies), test::Asker{}.fn());
    EXPECT_TRUE(out.done) << out.message;
    EXPECT_EQ(test::cell(copies.db, "001003", "0001", 3), 1000);
    EXPECT_EQ(test::read_file(database_file(copies.source)), before);
}

TEST(HostileSource, ASourceThatIsNotThisProgramsIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* label;
        std::function<void(const Database&)> make;  // on a source that holds one row of the document
        const char* says;                           // a piece of the reason
    };
    const Case cases[] = {
        {"allforms a view over another table",
         [](const Database& s) {
             s.exec("ALTER TABLE allforms RENAME TO hidden; CREATE VIEW allforms AS SELECT * FROM hidden");
         },
         "файлов с данными не обнаруженно"},
        {"a figure declared as text",
         [](const Database& s) { s.exec("DROP TABLE allforms;" + allforms_with("col_05 TEXT NOT NULL DEFAULT ''")); },
         "поле col_05 объявлено как TEXT, а должно быть INTEGER"},
        {"a figure without a type", [](const Database& s) { s.exec("DROP TABLE allforms;" + allforms_with("col_05")); },
         "поле col_05 объявлено как поле без типа"},
        {"a computed figure",
         [](const Database& s) {
             s.exec("DROP TABLE allforms;" + allforms_with("col_05 INTEGER GENERATED ALWAYS AS (col_03 * 2)"));
         },
         "поле col_05 вычисляемое"},
        {"a figure missing", [](const Database& s) { s.exec("ALTER TABLE allforms DROP COLUMN col_40"); },
         "нет поля col_40"},
        {"a virtual table",
         [](const Database& s) { s.exec("DROP TABLE jorncorr; CREATE VIRTUAL TABLE jorncorr USING fts5(cur_year)"); },
         "это не таблица с данными"},
        {"text stored in a figure",
         [](const Database& s) { s.exec("UPDATE allforms SET col_04 = 'DROP TABLE allforms'"); },
         "поле col_04 хранит не целое число"},
        {"a fraction stored in a figure", [](const Database& s) { s.exec("UPDATE allforms SET col_04 = 1.5"); },
         "поле col_04 хранит не целое число"},
        {"a figure beyond N(16,2)",
         [](const Database& s) { s.exec("UPDATE allforms SET col_04 = 1000000000000000"); },
         "поле col_04 хранит число вне разрядности поля"},
        {"a section code of one character", [](const Database& s) { s.exec("UPDATE allforms SET razdel = '1'"); },
         "поле razdel хранит \"1\", а не код раздела формы d4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::Copies copies;
        {
            Database s = copies.source_db();
            doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
            c.make(s);
        }
        const std::string before = test::snapshot(copies.db, "allforms");
        LoadingOutcome out = loading_svod_forms(copies.db, load_d4(copies), test::Asker{}.fn());
        EXPECT_FALSE(out.done);
        EXPECT_TRUE(out.show);
        EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
        EXPECT_EQ(out.message.rfind("Преобразование не выполнено!", 0), 0u) << out.message;
        EXPECT_EQ(test::snapshot(copies.db, "allforms"), before);
    }
}

TEST(HostileSource, ASourceKeptWithAWriteAheadLogIsRefusedWithoutTouchingItsFolder) {
    test::Copies copies;
    copies.source_db().exec("PRAGMA journal_mode = WAL");
    const auto files = [&] {
        std::string names;
        for (const auto& e : std::filesystem::directory_iterator(copies.source)) names += e.path().filename().string() + " ";
        return names;
    };
    const std::string before = files();
    EXPECT_EQ(before, "tesk.db ");
    LoadingOutcome out = loading_svod_forms(copies.db, load_d4(copies), test::Asker{}.fn());
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.message.find("(WAL)"), std::string::npos) << out.message;
    EXPECT_EQ(files(), before);
}

TEST(HostileSource, AFileThatIsNoDatabaseIsRefused) {
    test::Copies copies;
    std::string bytes = test::read_file(database_file(copies.source));
    for (std::size_t i = 0; i < 100; ++i) bytes[i] = 'x';
    test::write_file(database_file(copies.source), bytes);
    LoadingOutcome out = loading_svod_forms(copies.db, load_d4(copies), test::Asker{}.fn());
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.message.find("Файл базы данных в директории " + copies.source.string() + "/ не читается"),
              std::string::npos)
        << out.message;
}

}  // namespace
}  // namespace tesk
