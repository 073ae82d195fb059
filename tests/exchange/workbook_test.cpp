// The two workbook readers over the same workbook written by LibreOffice in both formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exchange/workbook.h"
#include "exchange_support.h"
#include "util/text.h"

namespace tesk {
namespace {

using workbook::Cell;

std::string long_text() {
    std::string s = "Длинная строка для проверки продолжения записей: ";
    for (int i = 0; i < 90; ++i) s += "съешь же ещё этих мягких французских булок, да выпей чаю. ";
    return cut_chars(s, 5000);
}

class Readers : public ::testing::Test {
protected:
    std::unique_ptr<workbook::Workbook> xls = workbook::open_xls(test::fixture("rik76_full.xls"));
    std::unique_ptr<workbook::Workbook> xlsx = workbook::open_xlsx(test::fixture("rik76_full.xlsx"));
};

TEST_F(Readers, BothFormatsGiveTheSameSheetsNamesAndCells) {
    EXPECT_EQ(xls->sheets(), (std::vector<std::string>{"Раздел 1", "S1", "Лист №3 (два)", "Раздел 4", "Проверка"}));
    EXPECT_EQ(xls->sheets(), xlsx->sheets());
    int ranges = 0;
    for (const auto& n : xls->names()) {
        if (n.builtin) continue;
        SCOPED_TRACE(n.name);
        const workbook::DefinedName* m = xlsx->find_name(n.name);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(n.areas.size(), 1u);
        ASSERT_EQ(m->areas.size(), 1u);
        const auto &a = n.areas[0], &b = m->areas[0];
        EXPECT_EQ(std::tie(a.sheet, a.first_row, a.last_row, a.first_col, a.last_col),
                  std::tie(b.sheet, b.first_row, b.last_row, b.first_col, b.last_col));
        auto va = xls->read(a), vb = xlsx->read(b);
        for (int r = 0; r < va.rows(); ++r)
            for (int c = 0; c < va.cols(); ++c) {
                const Cell &x = va.at(r, c), &y = vb.at(r, c);
                ASSERT_EQ(x.kind, y.kind) << r << "," << c;
                // .xlsx keeps a formula's result as text of 15 digits, .xls the double itself.
                ASSERT_NEAR(x.number, y.number, 1e-12 * std::max(1.0, std::abs(x.number))) << r << "," << c;
                ASSERT_EQ(x.text, y.text) << r << "," << c;
            }
        ++ranges;
    }
    EXPECT_EQ(ranges, 20);  // razdel_01 … razdel_17, razdel_61, checks, local_name
}

TEST_F(Readers, CellsOfEveryKindComeBackAsWritten) {
    for (auto* book : {xls.get(), xlsx.get()}) {
        SCOPED_TRACE(book->kind() == workbook::Kind::Xls ? "xls" : "xlsx");
        const workbook::DefinedName* n = book->find_name("CHECKS");  // names compare without case
        ASSERT_NE(n, nullptr);
        auto v = book->read(n->areas.at(0));
        ASSERT_EQ(v.rows(), 8);
        ASSERT_EQ(v.cols(), 1);
        // A 5,000-character Cyrillic text runs over several records of the string table.
        EXPECT_EQ(v.at(0, 0).kind, Cell::Kind::Text);
        EXPECT_EQ(v.at(0, 0).text, long_text());
        // Formulas bring their cached results: text, boolean, error, number.
        EXPECT_EQ(v.at(1, 0).text, "Итого: раздел");
        EXPECT_EQ(v.at(2, 0).kind, Cell::Kind::Boolean);
        EXPECT_EQ(v.at(2, 0).number, 1);
        EXPECT_EQ(v.at(3, 0).kind, Cell::Kind::Error);
        EXPECT_EQ(v.at(3, 0).text, "#DIV/0!");
        EXPECT_EQ(v.at(4, 0).kind, Cell::Kind::Number);
        EXPECT_EQ(v.at(4, 0).number, 42);
        EXPECT_EQ(v.at(5, 0).text, "текст");
        EXPECT_EQ(v.at(6, 0).kind, Cell::Kind::Empty);
        EXPECT_EQ(v.at(7, 0).number, 7);
        // The decimals of section 01 as typed.
        auto s1 = book->read(book->find_name("razdel_01")->areas.at(0));
        EXPECT_EQ(s1.at(0, 0).number, 2.675);
        EXPECT_EQ(s1.at(1, 0).number, 1234567890.12);
        EXPECT_EQ(s1.at(1, 1).number, 12.5);
    }
}

TEST_F(Readers, SheetNamesAndBuiltInNamesAreKeptApart) {
    for (auto* book : {xls.get(), xlsx.get()}) {
        const workbook::DefinedName* local = book->find_name("local_name");
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->scope, 4);  // the sheet "Проверка"
        // The print area of the first sheet is there, but no import can name it.
        bool print_area = false;
        for (const auto& n : book->names()) print_area = print_area || (n.builtin && n.scope == 0);
        EXPECT_TRUE(print_area);
        EXPECT_EQ(book->find_name("Print_Area"), nullptr);
        EXPECT_EQ(book->find_name("razdel_99"), nullptr);
    }
}

TEST_F(Readers, AnAreaTooLargeToReadIsRefused) {
    workbook::Area whole{0, 0, 65535, 0, 255};
    EXPECT_THROW(xls->read(whole), workbook::WorkbookError);
    workbook::Area other_sheet{9, 0, 0, 0, 0};
    EXPECT_THROW(xlsx->read(other_sheet), workbook::WorkbookError);
}

}  // namespace
}  // namespace tesk
