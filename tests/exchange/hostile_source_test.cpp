// Another copy's folder made to harm: triggers, views, computed and mistyped fields, values out of place.
// The load either ignores what would run code of the source or refuses the source, and never writes into it.
#include <gtest/gtest.h>

#include <functional>

#include "exchange/loading.h"
#include "loading_support.h"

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
         "поле razdel хранит \"1\", а не код из 2 знаков"},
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
