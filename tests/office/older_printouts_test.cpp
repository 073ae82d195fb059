// The older report window's printouts and the early printouts of 76-РИК through a real
// LibreOffice: every document made from its template, one read back at a few cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "proc/store.h"
#include "report/early76.h"
#include "report/map_documents.h"
#include "report/reg_rep.h"
#include "support/older_tables.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// One template with a single table of 30 rows and 26 columns, copied under every name.
void make_templates(const fs::path& folder, const std::vector<PlannedDocument>& docs) {
    const fs::path first = folder / "made.dot";
    test::in_office([&](office::Session& s) {
        auto doc = s.new_document();
        doc->add_table(30, 26);
        doc->write_cell(1, 11, 3, "из шаблона");
        doc->save(first, office::Format::Dot);
    });
    for (const PlannedDocument& d : docs)
        fs::copy_file(first, folder / d.template_name, fs::copy_options::overwrite_existing);
}

// The saved document made from the template, read at the cells.
std::vector<std::string> read_back(const MadeDocuments& made, const std::string& stem,
                                   const std::vector<std::pair<int, int>>& cells) {
    auto it = std::find_if(made.files.begin(), made.files.end(),
                           [&](const fs::path& f) { return f.filename().string().rfind(stem + "_", 0) == 0; });
    std::vector<std::string> texts;
    if (it == made.files.end()) return texts;
    test::in_office([&](office::Session& s) {
        auto doc = s.document_from(*it);
        for (auto [r, c] : cells) texts.push_back(doc->read_cell(1, r, c));
    });
    return texts;
}

std::string figure(int n, int r, int c) { return std::to_string(test::older_figure(n, r, c)); }

}  // namespace

TEST(OlderPrintoutsInTheOffice, TheSixDocumentsOf83RikWithTheirCrossMarks) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    test::fill_whole_form(db, "83rik", "001", test::rik83_rows, 0, "1");
    RegRepPrint p = plan_reg_rep(db, "rik_83_1", "001");
    ASSERT_EQ(p.plan.documents.size(), 6u);
    make_templates(f.templates, p.plan.documents);
    MadeDocuments made = make_documents(f.place(), p.plan.documents);
    ASSERT_TRUE(made.result) << made.result.message();
    EXPECT_EQ(made.files.size(), 6u);
    EXPECT_EQ(read_back(made, "83rik_12", {{5, 4}, {5, 14}, {6, 13}, {8, 15}}),
              (std::vector<std::string>{figure(1, 1, 13), "X", "X", figure(1, 4, 24)}));
    EXPECT_EQ(read_back(made, "83rik_21", {{12, 3}, {12, 23}, {11, 3}, {9, 18}}),
              (std::vector<std::string>{figure(2, 7, 2), "Х", "из шаблона", figure(2, 5, 16)}));
}

TEST(OlderPrintoutsInTheOffice, TheTwelveDocumentsOfTheEarly76RikPrintout) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    const std::vector<int> records{50, 1, 16, 14, 23, 16, 1, 3};
    {
        WriteTransaction tx(db);
        for (int n = 1; n <= 8; ++n) {
            const OlderTable& t = *older_table(early76_table(false, n));
            for (int r = 1; r <= records[static_cast<std::size_t>(n - 1)]; ++r) {
                std::string sql = "INSERT INTO " + t.name + " (num_of_row", values = "'" + Get_row_str(r) + "'";
                for (std::size_t c = 0; c < t.figures.size(); ++c) {
                    sql += ", " + t.figures[c];
                    values += ", " + std::to_string(test::older_figure(n, r, static_cast<int>(c) + 3) * 100 + 50);
                }
                db.exec(sql + ") VALUES (" + values + ")");
            }
        }
        tx.commit();
    }
    Early76Print print = plan_early76(db, false);
    ASSERT_TRUE(print.short_tables.empty());
    make_templates(f.templates, print.plan.documents);
    MadeDocuments made = make_documents(f.place(), print.plan.documents);
    ASSERT_TRUE(made.result) << made.result.message();
    EXPECT_EQ(made.files.size(), 12u);
    // Figures of n.50 are written as the next whole number; records 14 on in the even rows.
    auto up = [](int n, int r, int c) { return std::to_string(test::older_figure(n, r, c) + 1); };
    EXPECT_EQ(read_back(made, "ot76rik011", {{3, 3}, {27, 5}, {4, 3}, {28, 5}}),
              (std::vector<std::string>{up(1, 1, 3), up(1, 13, 5), up(1, 14, 3), up(1, 26, 5)}));
}
