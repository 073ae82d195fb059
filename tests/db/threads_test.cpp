// A connection and its statements belong to the thread that opened the connection: any use of
// them from another thread is refused and leaves them as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "db/database.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

TEST(Threads, AConnectionAndItsStatementsAreRefusedOnAnotherThread) {
    test::TempFolder dir;
    Database db = Database::open(dir / "t.db");
    db.exec("CREATE TABLE t (x INTEGER, s TEXT); INSERT INTO t VALUES (1, 'один'), (2, 'два');");
    Statement rows = db.prepare("SELECT x, s FROM t ORDER BY x");
    Statement& cached = db.cached("SELECT COUNT(*) FROM t WHERE x > ?1");
    ASSERT_TRUE(rows.step());  // on its first row
    struct Use {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Use> uses{
        {"step", [&] { rows.step(); }},
        {"reset", [&] { rows.reset(); }},
        {"integer", [&] { rows.integer(0); }},
        {"text", [&] { rows.text(1); }},
        {"text_view", [&] { rows.text_view(1); }},
        {"is_null", [&] { rows.is_null(0); }},
        {"column_count", [&] { rows.column_count(); }},
        {"bind", [&] { cached.bind(1, 0); }},
        {"bind text", [&] { cached.bind(1, "0"); }},
        {"run", [&] { cached.run(); }},
        {"prepare", [&] { db.prepare("SELECT 1"); }},
        {"cached", [&] { db.cached("SELECT 2"); }},
        {"exec", [&] { db.exec("DELETE FROM t"); }},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.what);
        std::string refused;
        int code = 0;
        std::thread other([&] {
            try {
                u.run();
            } catch (const DbError& e) {
                refused = e.what();
                code = e.code();
            }
        });
        other.join();
        EXPECT_NE(refused.find("в другом потоке программы"), std::string::npos) << refused;
        EXPECT_NE(refused.find(db.file().string()), std::string::npos) << refused;
        EXPECT_NE(code, 0);
    }
    // Nothing of it was done: the statement stands on its first row, the table is whole.
    EXPECT_EQ(rows.integer(0), 1);
    EXPECT_EQ(rows.text(1), "один");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), 2);
    EXPECT_FALSE(rows.step());
    rows.reset();
    cached.bind(1, 0);
    ASSERT_TRUE(cached.step());
    EXPECT_EQ(cached.integer(0), 2);
    cached.reset();
    // A connection of the other thread's own serves it.
    long long seen = 0;
    std::thread own([&, file = db.file()] {
        Database mine = Database::open(file);
        Statement st = mine.prepare("SELECT SUM(x) FROM t");
        if (st.step()) seen = st.integer(0);
    });
    own.join();
    EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace tesk
