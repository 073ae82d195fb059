// The report output window's printouts through a real LibreOffice into the
// templates the program makes: a summary form and a primary form filled, saved
// and read back; the key pictures decoded from the printed title page; the Д-9
// group printout and a zone report in the word processor.
#include <gtest/gtest.h>

#include <cstdio>

#include "fixture.h"
#include "forms/catalog.h"
#include "office/files.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/group.h"
#include "report/report_run.h"
#include "report/title.h"
#include "report/zone.h"
#include "support/context.h"
#include "util/text.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

Figure figure_of(int n, int r, int c) { return Figure::from_hundredths((n * 10000 + r * 100 + c) * 100 + (c == 1 ? 50 : 0)); }

void store_document(const Database& db, Context ctx, bool performs) {
    const int count = Get_count_of_razdel(db, ctx.current_form);
    for (int n = 1; n <= count; ++n) {
        ctx.current_raz = Get_razdel_str(n);
        Grid g(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
               Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz));
        for (int r = 1; r <= g.rows(); ++r)
            for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = figure_of(n, r, c);
        Result done = performs ? Store_Performs_section(db, ctx, g) : Store_Allforms_section(db, ctx, g);
        ASSERT_TRUE(done) << done.message();
    }
}

// What zbarimg reads from the first page of a PDF printed at 300 dpi, one symbol a line.
std::vector<std::string> decode_printed_page(const fs::path& pdf, const fs::path& folder) {
    const fs::path png = folder / "page";
    std::string cmd = "pdftoppm -r 300 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png.string() +
                      "' 2>/dev/null && zbarimg --raw -q '" + png.string() + ".png' 2>/dev/null";
    std::vector<std::string> found;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string line = buf;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (!line.empty()) found.push_back(line);
        }
        ::pclose(p);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

TEST(Printouts, SummaryReportFilledSavedAndReadBack) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("zbarimg");
    REQUIRE_PROGRAM("pdftoppm");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "01", "2010");
    store_document(db, ctx, false);
    for (int program : {program_calc, program_excel}) {
        SCOPED_TRACE(program);
        Context cx = ctx;
        ReportWindow w = ReportWindow::opened_with({"Terr", "76rik ", "Отчет", "", "Первый район", 0});
        Shown shown = make_report(f.place(), db, cx, w, program);
        ASSERT_TRUE(shown.result) << shown.result.message();
        EXPECT_EQ(shown.file.extension(), ".xls");
        const std::string key = document_key_code(cx, today_iso(), true);
        const fs::path pdf = f.tmp / "title.pdf";
        test::in_office([&](office::Session& s) {
            auto wb = s.workbook_from(shown.file);
            EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Первый район"));
            EXPECT_EQ(wb->read(1, 27, 24, 1, 1).at(1, 1), Cell::of("2010"));
            EXPECT_EQ(wb->sheet_name(2), "Раздел 1.1");
            // Figures at the offsets, exact.
            EXPECT_EQ(wb->read(2, 21, 16, 1, 1).at(1, 1), Cell::of(figure_of(1, 1, 1)));
            EXPECT_EQ(wb->read(2, 40, 24, 1, 1).at(1, 1), Cell::of(figure_of(1, 20, 9)));
            EXPECT_EQ(wb->read(18, 28, 18, 1, 1).at(1, 1), Cell::of(figure_of(17, 8, 3)));
            office::Block s06 = wb->read(7, 39, 16, 13, 6);
            EXPECT_EQ(s06.at(1, 1), Cell::of(figure_of(6, 19, 1)));
            EXPECT_EQ(s06.at(1, 2), Cell::of("X"));
            EXPECT_EQ(s06.at(2, 1), Cell::empty());
            for (int c = 1; c <= 6; ++c) EXPECT_EQ(s06.at(13, c), Cell::of(figure_of(6, 20, c))) << c;
            // The pictures at the printed form's sizes (the workbook keeps anchors to
            // about a millimetre), each decoding to the key.
            auto pics = wb->pictures(1);
            ASSERT_EQ(pics.size(), 2u);
            const double pt = office::hmm_per_point;
            for (const auto& p : pics) {
                EXPECT_EQ(test::decode_picture(p.png, f.tmp.path()), key);
                const bool qr = p.rect.width < 200 * pt;
                EXPECT_NEAR(p.rect.width, (qr ? 66 : 378) * pt, 100);
                EXPECT_NEAR(p.rect.height, (qr ? 66 : 26) * pt, 100);
            }
            wb->save(pdf, office::Format::Pdf);
        });
        // Printed, the title page carries both symbols, readable.
        EXPECT_EQ(decode_printed_page(pdf, f.tmp.path()), (std::vector<std::string>{key, key}));
    }
}

TEST(Printouts, PrimaryReportFilledSavedAndReadBack) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    db.exec("INSERT OR REPLACE INTO list_lang (pr_lang, name_of_pr_lang) VALUES ('02', 'Татарский')");
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, pr_lang, pr_lang_2, "
            "pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, pr_lang_8) VALUES ('001', '001001', "
            "'001001000007', 'Школа № 7', '01', '02', '47', '47', '47', '47', '47', '47')");
    Context ctx = test::context("001", "001001", "osh1  ", "1", "01", "2010");
    ctx.current_teachunit = "001001000007";
    store_document(db, ctx, true);
    ReportWindow w = ReportWindow::opened_with({"Terr", "osh1  ", "Форма № Ош-1", "", "Школа № 7", 0});
    Shown shown = make_report(f.place(), db, ctx, w, program_calc);
    ASSERT_TRUE(shown.result) << shown.result.message();
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(shown.file);
        EXPECT_EQ(wb->read(1, 29, 24, 1, 1).at(1, 1), Cell::of("Школа № 7"));
        EXPECT_EQ(wb->pictures(1).size(), 2u);
        EXPECT_EQ(wb->read(2, 21, 12, 1, 1).at(1, 1), Cell::of("Русский"));
        EXPECT_EQ(wb->read(2, 23, 12, 1, 1).at(1, 1), Cell::of("Татарский"));
        EXPECT_EQ(wb->read(2, 21, 16, 1, 1).at(1, 1), Cell::of(figure_of(1, 1, 1)));
        EXPECT_EQ(wb->read(5, 51, 36, 1, 1).at(1, 1), Cell::of(figure_of(4, 31, 21)));
        EXPECT_EQ(wb->read(23, 26, 18, 1, 1).at(1, 1), Cell::of(figure_of(22, 6, 3)));
    });
}
