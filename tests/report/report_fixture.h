// What the report tests share: a database in a temporary folder, the recording
// office, settings that only save, and documents stored with figures that tell
// their section, row and column.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/grid.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/report.h"
#include "support/context.h"
#include "support/recording_office.h"
#include "support/temp_folder.h"
#include "util/settings.h"

namespace tesk::test {

namespace fs = std::filesystem;

// The figure of section n, row r, column c of the stored documents: "nrrcc"
// (section 6, row 19, column 1 is 61901), plus `plus` to tell documents apart.
inline Figure figure_of(int n, int r, int c, int plus = 0) {
    return Figure::from_whole(n * 10000 + r * 100 + c + plus);
}
inline std::string text_of(int n, int r, int c, int plus = 0) { return std::to_string(n * 10000 + r * 100 + c + plus); }

struct ReportFixture : ::testing::Test {
    TempFolder tmp;
    Database db = open_tesk(tmp / "data");
    RecordingOffice office;
    Settings settings;
    fs::path templates = tmp / "templates";
    fs::path out = tmp / "out";

    ReportFixture() {
        fs::create_directories(templates);
        fs::create_directories(out);
        settings.set("office_headless", "1");
        settings.set("office_output_folder", out.string());
    }
    OfficePlace place() { return {office, settings, templates}; }

    // Stores section n of ctx's form (allforms, or performs for the institution) whole.
    void store(Context ctx, int n, int plus = 0, bool performs = false) {
        ctx.current_raz = Get_razdel_str(n);
        const int rows = Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz);
        const int cols = Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz);
        Grid g(rows, cols);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) g.at(r, c) = figure_of(n, r, c, plus);
        Result done = performs ? Store_Performs_section(db, ctx, g) : Store_Allforms_section(db, ctx, g);
        ASSERT_TRUE(done) << done.message();
    }
    void store_all(const Context& ctx, int plus = 0, bool performs = false) {
        const int count = Get_count_of_razdel(db, ctx.current_form);
        for (int n = 1; n <= count; ++n) store(ctx, n, plus, performs);
    }
    // An empty file standing for a template the program does not make.
    void template_file(const std::string& name) { std::ofstream(templates / name) << "template"; }

    // The last document opened from a file (the report, not a template being made).
    std::shared_ptr<Recorded> report() const {
        for (auto it = office.documents.rbegin(); it != office.documents.rend(); ++it)
            if (!(*it)->from.empty()) return *it;
        return nullptr;
    }
};

}  // namespace tesk::test
