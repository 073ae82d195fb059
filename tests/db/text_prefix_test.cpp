// A prefix of a code as a range of the field: the same rows as comparing the code's first
// characters, trailing blanks, whole codes and bytes above ASCII included, and the field's index used.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/text_prefix.h"
#include "support/temp_folder.h"
#include "util/text.h"

using namespace tesk;

namespace {

// Returns the selected codes joined by "|" in the order they were inserted. The inner ORDER BY
// keeps that order the same whether or not the index is used, so two conditions can be compared as
// strings. With no rows `group_concat` gives NULL, returned as an empty string.
std::string matches(const Database& db, const std::string& where, const std::vector<std::string>& values) {
    Statement st = db.prepare("SELECT group_concat(c, '|') FROM (SELECT c FROM t WHERE " + where + " ORDER BY rowid)");
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i) + 1, values[i]);
    st.step();
    return st.is_null(0) ? "" : st.text(0);
}

}  // namespace

TEST(TextPrefix, SelectsWhatTheFirstCharactersSelectAndUsesTheIndex) {
    test::TempFolder tmp;
    Database db = Database::open(tmp / "t.db");
    db.exec("CREATE TABLE t (c TEXT NOT NULL); CREATE INDEX t_c ON t (c);");
    // Includes near misses for the bounds: "d:" comes right after "d9" in byte order, "D9" differs
    // only in case, and the last codes contain bytes that are not valid UTF-8.
    const std::vector<std::string> codes{"d9    ", "d9s   ", "d9", "d91   ", "D9    ", "d8    ", "d:    ", "76rik ",
                                         "76riki", "76rikf", "76rik",  "sv_1  ", "sv_10 ", "sv_2  ", "sv_1",
                                         "\xD0\xB4\xD0\xB9", "\xD0\xB4\xFF", "\xFF\xFF", "\xFF\xFF\x01"};
    for (const std::string& c : codes) {
        Statement st = db.prepare("INSERT INTO t (c) VALUES (?1)");
        st.bind(1, c).run();
    }
    for (const std::string prefix : {"d9", "d9 ", "d9    ", "76rik", "76riki", "76rik ", "sv_1", "sv_1  ", "D",
                                     "\xD0\xB4", "\xD0\xB4\xFF", "\xFF", "\xFF\xFF", "~", ""}) {
        SCOPED_TRACE(prefix);
        std::vector<std::string> values;
        const std::string range = begins_with("c", prefix, values);
        const std::string got = matches(db, range, values);
        // Compares as blobs, so lengths are counted in bytes and a prefix that cuts a character or
        // is not UTF-8 still has a definite answer.
        EXPECT_EQ(got, matches(db, "substr(CAST(c AS BLOB), 1, length(CAST(?1 AS BLOB))) = CAST(?1 AS BLOB)", {prefix}));
        if (valid_utf8(prefix)) {
            EXPECT_EQ(got, matches(db, "substr(c, 1, length(?1)) = ?1", {prefix}));
        }
        // With no bounds to bind, there is no range for the index to serve.
        if (values.empty()) continue;
        Statement plan = db.prepare("EXPLAIN QUERY PLAN SELECT c FROM t WHERE " + range);
        for (std::size_t i = 0; i < values.size(); ++i) plan.bind(static_cast<int>(i) + 1, values[i]);
        ASSERT_TRUE(plan.step());
        // Column 3 of the query plan holds its description.
        EXPECT_NE(plan.text(3).find("USING COVERING INDEX t_c"), std::string::npos) << plan.text(3);
    }
    std::vector<std::string> values;
    // The upper bound is the prefix with its last byte raised by one: "sv_1" gives "sv_2", so
    // "sv_10 " falls inside the range and "sv_2  " outside.
    EXPECT_EQ(begins_with("c", "sv_1", values), "c >= ? COLLATE BINARY AND c < ? COLLATE BINARY");
    EXPECT_EQ(values, (std::vector<std::string>{"sv_1", "sv_2"}));
}
