// The two workbook readers over the same workbook written by LibreOffice in both formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "compound.h"
#include "exchange/workbook.h"
#include "exchange_support.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

using workbook::Cell;

// Reads workbooks through both the .xls and the .xlsx reader and checks that sheets, names, ranges
// and cells come back the same. The Readers tests use one pair of fixture files, compared with
// each other and with known values, including the long text built here. The HandWrittenBiff tests
// assemble a Workbook stream record by record, wrap it in a compound file and open that, to reach
// layouts the fixtures may not have. Such a stream has to be built in order: the global records,
// then the sheet, whose offset is written back into an earlier record.
std::string long_text() {
    std::string s = "Длинная строка для проверки продолжения записей: ";
    for (int i = 0; i < 90; ++i) s += "съешь же ещё этих мягких французских булок, да выпей чаю. ";
    return cut_chars(s, 5000);
}

// Both files are opened anew for each test, so nothing a reader remembers passes from one test to
// the next.
class Readers : public ::testing::Test {
protected:
    std::unique_ptr<workbook::Workbook> xls = workbook::open_xls(test::fixture("rik76_full.xls"));
    std::unique_ptr<workbook::Workbook> xlsx = workbook::open_xlsx(test::fixture("rik76_full.xlsx"));
};

TEST_F(Readers, BothFormatsGiveTheSameSheetsNamesAndCells) {
    // "S1" could be taken for a cell reference, and the third name has spaces and brackets.
    EXPECT_EQ(xls->sheets(), (std::vector<std::string>{"Раздел 1", "S1", "Лист №3 (два)", "Раздел 4", "Проверка"}));
    EXPECT_EQ(xls->sheets(), xlsx->sheets());
    int ranges = 0;
    for (const auto& n : xls->names()) {
        // Built-in names, such as a print area, have a test of their own.
        if (n.builtin) continue;
        SCOPED_TRACE(n.name);
        const workbook::DefinedName* m = xlsx->find_name(n.name);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(n.areas.size(), 1u);
        ASSERT_EQ(m->areas.size(), 1u);
        const auto &a = n.areas[0], &b = m->areas[0];
        // Both readers must agree on zero-based, inclusive bounds, or the cell comparison below
        // would be between different ranges.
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
    // Guards against a loop that compared little or nothing: 17 numbered sections, razdel_61,
    // checks and local_name make 20.
    EXPECT_EQ(ranges, 20);  // razdel_01 … razdel_17, razdel_61, checks, local_name
}

TEST_F(Readers, CellsOfEveryKindComeBackAsWritten) {
    for (auto* book : {xls.get(), xlsx.get()}) {
        SCOPED_TRACE(book->kind() == workbook::Kind::Xls ? "xls" : "xlsx");
        const workbook::DefinedName* n = book->find_name("CHECKS");  // names compare without case
        ASSERT_NE(n, nullptr);
        // Eight rows in one column, each holding a different kind of cell.
        auto v = book->read(n->areas.at(0));
        ASSERT_EQ(v.rows(), 8);
        ASSERT_EQ(v.cols(), 1);
        // A 5,000-character Cyrillic text runs over several records of the string table.
        EXPECT_EQ(v.at(0, 0).kind, Cell::Kind::Text);
        EXPECT_EQ(v.at(0, 0).text, long_text());
        // Formulas bring their cached results: text, boolean, error, number.
        EXPECT_EQ(v.at(1, 0).text, "Итого: раздел");
        EXPECT_EQ(v.at(2, 0).kind, Cell::Kind::Boolean);
        // A boolean carries its value in number, an error its code in text.
        EXPECT_EQ(v.at(2, 0).number, 1);
        EXPECT_EQ(v.at(3, 0).kind, Cell::Kind::Error);
        EXPECT_EQ(v.at(3, 0).text, "#DIV/0!");
        EXPECT_EQ(v.at(4, 0).kind, Cell::Kind::Number);
        EXPECT_EQ(v.at(4, 0).number, 42);
        EXPECT_EQ(v.at(5, 0).text, "текст");
        // An empty cell inside the range keeps its place, so the row after it is still index 7.
        EXPECT_EQ(v.at(6, 0).kind, Cell::Kind::Empty);
        EXPECT_EQ(v.at(7, 0).number, 7);
        // The decimals of section 01 as typed.
        auto s1 = book->read(book->find_name("razdel_01")->areas.at(0));
        // Exact equality is intended: the reader must give the double nearest to the typed
        // decimal, the same one the literal here stands for.
        EXPECT_EQ(s1.at(0, 0).number, 1.005);
        EXPECT_EQ(s1.at(1, 0).number, 1234567890.12);
        EXPECT_EQ(s1.at(1, 1).number, 12.5);
    }
}

TEST_F(Readers, SheetNamesAndBuiltInNamesAreKeptApart) {
    for (auto* book : {xls.get(), xlsx.get()}) {
        const workbook::DefinedName* local = book->find_name("local_name");
        ASSERT_NE(local, nullptr);
        // Scope is a zero-based sheet index, so the fifth sheet is 4 and the first sheet below is
        // 0.
        EXPECT_EQ(local->scope, 4);  // the sheet "Проверка"
        // The print area of the first sheet is there, but no import can name it.
        bool print_area = false;
        // Built-in names do appear in names(), but find_name must pass over them.
        for (const auto& n : book->names()) print_area = print_area || (n.builtin && n.scope == 0);
        EXPECT_TRUE(print_area);
        EXPECT_EQ(book->find_name("Print_Area"), nullptr);
        EXPECT_EQ(book->find_name("razdel_99"), nullptr);
    }
}

TEST_F(Readers, AnAreaTooLargeToReadIsRefused) {
    // The fields are sheet, first and last row, first and last column. This is 65,536 rows by 256
    // columns, or 16,777,216 cells.
    workbook::Area whole{0, 0, 65535, 0, 255};
    EXPECT_THROW(xls->read(whole), workbook::WorkbookError);
    // Only the sheet index is wrong here, as the book has five sheets; the area itself is one
    // cell.
    workbook::Area other_sheet{9, 0, 0, 0, 0};
    EXPECT_THROW(xlsx->read(other_sheet), workbook::WorkbookError);
}

// A Workbook stream written record by record, the way other writers may put it.
class Biff {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Appends a record as type, payload length and payload, and returns the offset of its header,
    // so the payload starts 4 bytes later. The length field has 16 bits, so longer data has to be
    // split by the caller into CONTINUE records.
    std::size_t record(std::uint16_t type, const Bytes& payload) {
        std::size_t at = s.size();
        u16(type);
        u16(static_cast<std::uint16_t>(payload.size()));
        s.insert(s.end(), payload.begin(), payload.end());
        return at;
    }
    // Low byte first, as in all numbers of the format. This one writes to the stream, while the
    // static helpers fill a payload before its length is known.
    void u16(std::uint16_t v) {
        s.push_back(static_cast<std::uint8_t>(v));
        s.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void add16(Bytes& b, std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void add32(Bytes& b, std::uint32_t v) {
        add16(b, static_cast<std::uint16_t>(v));
        add16(b, static_cast<std::uint16_t>(v >> 16));
    }
    static void add_utf16(Bytes& b, std::u16string_view t) {
        for (char16_t c : t) add16(b, static_cast<std::uint16_t>(c));
    }
    // Starts a substream: 0x0600 is the BIFF8 version, and kind is 0x0005 for the workbook
    // globals, 0x0010 for a worksheet or 0x0020 for a chart. The rest of the 16 bytes stays zero.
    static Bytes bof(std::uint16_t kind) {
        Bytes b;
        add16(b, 0x0600);
        add16(b, kind);
        b.resize(16, 0);
        return b;
    }
    // The six bytes that cell records begin with; the caller appends the value.
    static Bytes cell(std::uint16_t row, std::uint16_t col) {
        Bytes b;
        add16(b, row);
        add16(b, col);
        add16(b, 0x0F);  // XF
        return b;
    }
    // Public so that a test can fill in the sheet offset after the records have been written.
    Bytes s;
};

TEST(HandWrittenBiff, StringsAcrossRecordsAndEveryKindOfRk) {
    Biff w;
    using Bytes = Biff::Bytes;
    w.record(0x0809, Biff::bof(0x0005));
    Bytes sheet{0, 0, 0, 0, 0, 0, 2, 0, 'S', '1'};  // BOUNDSHEET: offset filled in below
    std::size_t boundsheet = w.record(0x0085, sheet);

    // The string table: "abc"; "LatКир", whose characters change from 8 to
    // 16 bits in the CONTINUE record; "Ж", which starts a CONTINUE record of its
    // own (no extra flags byte); "ok" with one formatting run.
    Bytes sst;
    // Two counts open the table: uses in the workbook and distinct strings.
    Biff::add32(sst, 4);
    Biff::add32(sst, 4);
    Biff::add16(sst, 3);
    sst.push_back(0x00);
    sst.insert(sst.end(), {'a', 'b', 'c'});
    // The length says six characters, but only three fit before this record ends; the reader must
    // carry the remaining three into the next one.
    Biff::add16(sst, 6);
    sst.push_back(0x00);
    sst.insert(sst.end(), {'L', 'a', 't'});
    w.record(0x00FC, sst);
    // A string broken in mid-text resumes with a fresh flags byte, where 1 means 16-bit
    // characters.
    Bytes cont1{0x01};
    Biff::add_utf16(cont1, u"Кир");
    w.record(0x003C, cont1);
    Bytes cont2;
    Biff::add16(cont2, 1);
    cont2.push_back(0x01);
    Biff::add_utf16(cont2, u"Ж");
    Biff::add16(cont2, 2);
    // Flag 8 announces formatting runs: their count comes before the characters, and four bytes
    // for each run follow them. A reader that does not skip those bytes would lose its place in
    // the table.
    cont2.push_back(0x08);
    Biff::add16(cont2, 1);  // one run
    cont2.insert(cont2.end(), {'o', 'k', 0, 0, 1, 0});
    w.record(0x003C, cont2);

    // SUPBOOK with 0x0401 refers to this workbook itself, and EXTERNSHEET entry 0 then maps to its
    // sheet 0. The name's formula reaches the sheet through that entry.
    Bytes supbook;
    Biff::add16(supbook, 1);
    Biff::add16(supbook, 0x0401);
    w.record(0x01AE, supbook);
    Bytes extern_sheet;
    Biff::add16(extern_sheet, 1);
    Biff::add16(extern_sheet, 0);
    Biff::add16(extern_sheet, 0);
    Biff::add16(extern_sheet, 0);
    w.record(0x0017, extern_sheet);
    // NAME "data" = S1!$A$1:$C$3 as a PtgArea3d.
    Bytes name{0, 0, 0, 4};
    // The formula takes 11 bytes: the token 0x3B, a 2-byte EXTERNSHEET index and four 2-byte
    // bounds. The bounds 0, 2, 0, 2 are first and last row, then first and last column.
    Biff::add16(name, 11);
    Biff::add16(name, 0);
    Biff::add16(name, 0);
    Biff::add32(name, 0);
    name.push_back(0x00);
    name.insert(name.end(), {'d', 'a', 't', 'a', 0x3B});
    for (std::uint16_t v : {0, 0, 2, 0, 2}) Biff::add16(name, v);
    w.record(0x0018, name);
    w.record(0x000A, {});

    std::size_t sheet_at = w.s.size();
    // The sheet's position is known only now. It goes into the first four payload bytes of
    // BOUNDSHEET, just past the 4-byte header, low byte first.
    for (int k = 0; k < 4; ++k) w.s[boundsheet + 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(sheet_at >> (8 * k));
    w.record(0x0809, Biff::bof(0x0010));
    // Index counts from 0 in the string table, so 1 is "LatКир" and 0 is "abc".
    auto labelsst = [&](std::uint16_t row, std::uint16_t col, std::uint32_t index) {
        Bytes b = Biff::cell(row, col);
        Biff::add32(b, index);
        w.record(0x00FD, b);
    };
    labelsst(0, 0, 1);
    labelsst(0, 1, 2);
    Bytes rk = Biff::cell(0, 2);
    // The two low bits of an RK say how to read the rest: 2 marks an integer, 1 a division by 100.
    // Here 7 is stored as 30.
    Biff::add32(rk, (7u << 2) | 2u);  // the integer 7
    w.record(0x027E, rk);
    Bytes mulrk;
    Biff::add16(mulrk, 1);
    Biff::add16(mulrk, 0);
    // One record fills three cells of row 1: 1234 with both bits set gives 12.34, no bits set
    // gives the upper half of the double 0.5, and the last is a signed integer, so the shift back
    // must keep its sign.
    for (std::uint32_t v : {(1234u << 2) | 3u, 0x3FE00000u, static_cast<std::uint32_t>(-5 * 4) | 2u}) {
        Biff::add16(mulrk, 0x0F);
        Biff::add32(mulrk, v);
    }
    // The last column closes the record, after the value pairs.
    Biff::add16(mulrk, 2);
    w.record(0x00BD, mulrk);
    // A chart's substream inside the sheet: its cells are not the sheet's.
    w.record(0x0809, Biff::bof(0x0020));
    // A zero aimed at row 1, column 0. If the chart's cells were taken for the sheet's, it would
    // replace 12.34 there.
    Bytes number = Biff::cell(1, 0);
    number.resize(14, 0);
    w.record(0x0203, number);
    // Ends the chart only. A reader that stopped the sheet here would miss row 2, which follows.
    w.record(0x000A, {});
    labelsst(2, 0, 3);
    labelsst(2, 1, 0);
    // An older kind of text cell that holds its characters itself, without the string table.
    Bytes label = Biff::cell(2, 2);
    Biff::add16(label, 3);
    label.push_back(0x01);
    Biff::add_utf16(label, u"Жук");
    w.record(0x0204, label);
    w.record(0x000A, {});

    test::TempFolder dir;
    test::write_compound(dir / "hand.xls", w.s);
    auto book = workbook::open_xls(dir / "hand.xls");
    const workbook::DefinedName* data = book->find_name("data");
    ASSERT_NE(data, nullptr);
    auto v = book->read(data->areas.at(0));
    ASSERT_EQ(v.rows(), 3);
    ASSERT_EQ(v.cols(), 3);
    EXPECT_EQ(v.at(0, 0).text, "LatКир");
    EXPECT_EQ(v.at(0, 1).text, "Ж");
    EXPECT_EQ(v.at(0, 2).number, 7);
    EXPECT_EQ(v.at(1, 0).number, 12.34);  // an integer in hundredths
    EXPECT_EQ(v.at(1, 1).number, 0.5);    // the top 30 bits of a double
    EXPECT_EQ(v.at(1, 2).number, -5);
    EXPECT_EQ(v.at(2, 0).text, "ok");
    EXPECT_EQ(v.at(2, 1).text, "abc");
    EXPECT_EQ(v.at(2, 2).text, "Жук");
}

// A string table of many CONTINUE records, one string each, as a hostile file
// may hold it: read in time that grows with its size, not with its square.
TEST(HandWrittenBiff, AStringTableOfManyRecordsIsReadInLinearTime) {
    constexpr std::uint32_t n = 250'000;
    Biff w;
    using Bytes = Biff::Bytes;
    w.record(0x0809, Biff::bof(0x0005));
    Bytes sheet{0, 0, 0, 0, 0, 0, 2, 0, 'S', '1'};
    std::size_t boundsheet = w.record(0x0085, sheet);
    // The strings are the decimal numbers 0 to 249,999 in 8-bit characters, so the expected text
    // follows from the index.
    auto string_of = [](std::uint32_t k) {
        Bytes b;
        std::string t = std::to_string(k);
        Biff::add16(b, static_cast<std::uint16_t>(t.size()));
        b.push_back(0x00);
        for (char ch : t) b.push_back(static_cast<std::uint8_t>(ch));
        return b;
    };
    Bytes sst;
    Biff::add32(sst, n);
    Biff::add32(sst, n);
    Bytes first = string_of(0);
    sst.insert(sst.end(), first.begin(), first.end());
    w.record(0x00FC, sst);
    // Each string begins with its record, so the first byte is part of the length and not a
    // repeated flags byte.
    for (std::uint32_t k = 1; k < n; ++k) w.record(0x003C, string_of(k));
    Bytes supbook;
    Biff::add16(supbook, 1);
    Biff::add16(supbook, 0x0401);
    w.record(0x01AE, supbook);
    Bytes extern_sheet;
    for (std::uint16_t v : {1, 0, 0, 0}) Biff::add16(extern_sheet, v);
    w.record(0x0017, extern_sheet);
    Bytes name{0, 0, 0, 4};  // NAME "last" = S1!$A$1 as a PtgRef3d
    // Seven bytes of formula: the token 0x3A, the EXTERNSHEET index, one row and one column.
    Biff::add16(name, 7);
    Biff::add16(name, 0);
    Biff::add16(name, 0);
    Biff::add32(name, 0);
    name.push_back(0x00);
    name.insert(name.end(), {'l', 'a', 's', 't', 0x3A});
    for (std::uint16_t v : {0, 0, 0}) Biff::add16(name, v);
    w.record(0x0018, name);
    w.record(0x000A, {});
    std::size_t sheet_at = w.s.size();
    for (int k = 0; k < 4; ++k) w.s[boundsheet + 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(sheet_at >> (8 * k));
    w.record(0x0809, Biff::bof(0x0010));
    Bytes cell = Biff::cell(0, 0);
    // The cell points to the last string, so the right answer needs the whole table to be walked
    // without losing its place.
    Biff::add32(cell, n - 1);
    w.record(0x00FD, cell);
    w.record(0x000A, {});

    test::TempFolder dir;
    test::write_compound(dir / "strings.xls", w.s);
    // The clock starts after the file is written, so only opening and reading are measured.
    const auto t0 = std::chrono::steady_clock::now();
    auto book = workbook::open_xls(dir / "strings.xls");
    auto v = book->read(book->find_name("last")->areas.at(0));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    EXPECT_EQ(v.at(0, 0).text, std::to_string(n - 1));
}

}  // namespace
}  // namespace tesk
