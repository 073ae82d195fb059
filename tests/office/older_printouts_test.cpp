// The older report window's printouts and the early printouts of 76-РИК through a real
// LibreOffice: every document made from its template, one read back at a few cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "fixture.h"
#include "notation.h"
#include "office/figure_text.h"
#include "pdf.h"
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

// The saved document made from the template, printed to a PDF: its words.
std::vector<test::PdfWord> printed_words(const MadeDocuments& made, const std::string& stem, const fs::path& pdf) {
    auto it = std::find_if(made.files.begin(), made.files.end(),
                           [&](const fs::path& f) { return f.filename().string().rfind(stem + "_", 0) == 0; });
    if (it == made.files.end()) return {};
    test::in_office([&](office::Session& s) { s.document_from(*it)->save(pdf, office::Format::Pdf); });
    return test::pdf_words(pdf);
}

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

// 83-РИК, ПТ-1 and ПТ-5 hand their figures over as numbers: those with
// hundredths print in the office's notation (its decimals and digit groups),
// whole on one line, as the workbooks show them. Д-13 prints the nearest
// whole number.
TEST(OlderPrintoutsInTheOffice, FiguresWithHundredthsPrintAsTheOfficeWritesNumbers) {
    REQUIRE_OFFICE();
    struct Case {
        const char* table;
        std::vector<int> rows;  // of the sections filled
        const char* place;
        const char* method;
        const char* document;
        bool whole;
    };
    const std::vector<Case> cases{
        {"83rik", {0, 14}, "1", "rik_83_1", "83rik_21", false},
        {"pt1sv", {0, 14}, "", "pt1sv", "pt1sv1", false},
        {"pt5sv", test::pt5sv_rows, "", "pt5sv_sum", "pt5sv_02", false},
        {"d13", {22}, "", "d13", "d13r11", true},
    };
    const test::Notation notation = test::office_notation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        test::OfficeFolders f;
        Database db = open_tesk(f.tmp / "data");
        test::fill_whole_form(db, c.table, "001", c.rows, 0, c.place);
        // Hundredths in the first two figure columns: millions in the first, below zero in the second.
        db.exec("UPDATE " + sql_name(c.table) + " SET col_01 = col_01 * 100 + 81, col_02 = -(col_02 + 5)");
        RegRepPrint p = plan_reg_rep(db, c.method, "001");
        ASSERT_FALSE(p.plan.documents.empty());
        const PlannedDocument& d = *std::find_if(p.plan.documents.begin(), p.plan.documents.end(),
                                                 [&](const PlannedDocument& e) { return e.template_name.rfind(c.document, 0) == 0; });
        // What a reader finds printed: the figures with hundredths as the office writes
        // them, the whole numbers of Д-13 as they stand.
        std::map<std::string, int> expected;
        for (const auto& [at, cell] : d.cells) {
            const std::optional<Figure> f =
                cell.kind == office::Cell::Kind::Number ? cell.number : Figure::parse(cell.text);
            if (c.whole && cell.kind == office::Cell::Kind::Text && f)
                ++expected[cell.text];
            else if (!c.whole && f && f->hundredths() % 100 != 0)
                ++expected[test::written(*f, notation, true)];
        }
        ASSERT_GT(expected.size(), 5u);
        make_templates(f.templates, p.plan.documents);
        MadeDocuments made = make_documents(f.place(), p.plan.documents);
        ASSERT_TRUE(made.result) << made.result.message();
        std::set<std::string> texts;
        for (const auto& [text, count] : expected) texts.insert(text);
        const auto on_page = test::printed_texts(printed_words(made, c.document, f.tmp / "printed.pdf"), texts);
        for (const auto& [text, count] : expected) {
            auto it = on_page.find(text);
            EXPECT_GE(it == on_page.end() ? 0 : static_cast<int>(it->second.size()), count) << text;
        }
    }
}
