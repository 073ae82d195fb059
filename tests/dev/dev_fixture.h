// What the tests of the developer programs share: a database in a temporary folder, the
// programs' folders, the command run as from a terminal or a script, and small row writers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dev/command.h"
#include "dev/result_set.h"
#include "proc/store.h"
#include "support/count.h"
#include "support/temp_folder.h"
#include "util/settings.h"

namespace tesk::test {

namespace fs = std::filesystem;

// Field and figure as text: {"col_03", "1.5"}.
using Figures = std::vector<std::pair<std::string, std::string>>;

struct DevFixture : ::testing::Test {
    TempFolder tmp;
    fs::path data = tmp / "data";
    Database db = open_tesk(data);
    fs::path output = tmp / "output", totals = tmp / "totals", work = tmp / "work";
    Settings settings;
    std::string out, err;

    DevFixture() {
        settings.set("dev_output_folder", output.string());
        settings.set("dev_totals_folder", totals.string());
        settings.set("dev_work_folder", work.string());
        db.exec("DELETE FROM region; DELETE FROM subreg;");
    }

    // "tesk dev WORDS…": with --yes, or answering `input` on a terminal (or on no terminal).
    int run(const std::vector<std::string>& words, bool yes = true, bool terminal = false, const std::string& input = "") {
        dev::DevCommandLine line;
        line.yes = yes;
        line.words = words;
        std::istringstream in(input);
        std::ostringstream o, e;
        const int status = dev::run_dev_command(line, data, settings, {in, terminal, o, e});
        out = o.str();
        err = e.str();
        return status;
    }
    void ok(const std::vector<std::string>& words) { ASSERT_EQ(run(words), 0) << err; }

    // A table file the programs wrote.
    dev::ResultSet table(const fs::path& folder, const std::string& name) {
        std::string why;
        auto set = dev::read_table_file(dev::table_file(folder, name), why);
        if (!set) {
            ADD_FAILURE() << why;
            return {};
        }
        return *set;
    }

    // One row of a table: its text fields, then its figures.
    void insert(const std::string& table, const std::vector<std::pair<std::string, std::string>>& texts,
                const Figures& figures = {}) {
        std::string sql = "INSERT INTO \"" + table + "\" (", values;
        for (const auto& [f, v] : texts) {
            sql += (values.empty() ? "" : ", ") + f;
            values += std::string(values.empty() ? "" : ", ") + "?";
        }
        for (const auto& [f, v] : figures) {
            sql += ", " + f;
            values += ", ?";
        }
        Statement st = db.prepare(sql + ") VALUES (" + values + ")");
        int i = 1;
        for (const auto& [f, v] : texts) st.bind(i++, v);
        for (const auto& [f, v] : figures) st.bind(i++, *Figure::parse(v));
        st.run();
    }
    // A row of an older table of one section: region, row code and figures.
    void older(const std::string& table, const std::string& region, const std::string& row, const Figures& figures,
               const std::string& region_field = "num_of_region", const std::string& row_field = "num_of_row") {
        insert(table, {{region_field, region}, {row_field, row}}, figures);
    }
    // A row of allforms.
    void stored(const std::string& year, const std::string& region, const std::string& subreg, const std::string& form,
                const std::string& place, const std::string& razdel, const std::string& row, const Figures& figures) {
        insert("allforms",
               {{"cur_year", year}, {"num_of_region", region}, {"num_of_subreg", subreg}, {"code_of_form", form},
                {"place", place}, {"razdel", razdel}, {"num_of_row", row}},
               figures);
    }
    void district(const std::string& region, const std::string& code, const std::string& name, const std::string& area) {
        insert("subreg", {{"num_of_region", region}, {"num_of_subreg", code}, {"name_of_subreg", name}, {"num_of_area", area}});
    }
    void region(const std::string& code, const std::string& name, const std::string& area) {
        insert("region", {{"num_of_region", code}, {"name_of_region", name}, {"num_of_area", area}});
    }
    long long rows(const std::string& sql, std::initializer_list<std::string> params = {}) { return count(db, sql, params); }
};

// A value of a result row as text: a figure with two decimals, "∅" when empty.
inline std::string text_of(const dev::Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* f = std::get_if<Figure>(&v)) return f->text2();
    return "∅";
}
inline std::vector<std::vector<std::string>> texts_of(const dev::ResultSet& set) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : set.rows) {
        out.emplace_back();
        for (const auto& v : row) out.back().push_back(text_of(v));
    }
    return out;
}

}  // namespace tesk::test
