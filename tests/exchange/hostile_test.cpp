// Damaged and hostile workbooks: truncations, flipped bits, records and parts that lie about their sizes.
// Every one must end in result 16 with a reason (or, when the damage missed
// everything the import reads, in the whole document), never in a crash or a hang.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "compound.h"
#include "exchange/import.h"
#include "exchange/workbook.h"
#include "exchange_support.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using Bytes = std::vector<std::uint8_t>;

using test::workbook_stream;
using test::write_compound;

// Offsets in a Rec are taken from the intact stream and stay right for a damaged copy as long as
// the damage overwrites bytes in place. A header is four bytes, so at + 2 is the length field and
// at + 4 is the first byte of the payload.
struct Rec {
    std::size_t at;  // offset of the record's header
    std::uint16_t type, len;
};

// Walks the stream header by header. Bytes 85 00 10 00 give type 0x0085 and length 16, so the next
// header lies 20 bytes further on. Fewer than four bytes left at the end are ignored.
std::vector<Rec> records(const Bytes& s) {
    std::vector<Rec> out;
    for (std::size_t o = 0; o + 4 <= s.size();) {
        Rec r{o, static_cast<std::uint16_t>(s[o] | s[o + 1] << 8), static_cast<std::uint16_t>(s[o + 2] | s[o + 3] << 8)};
        out.push_back(r);
        // The step is at least 4 even for a record without payload, so the walk comes to an end on
        // whatever bytes it is given.
        o += 4 + r.len;
    }
    return out;
}

// The reference points into the caller's vector and is good only while that vector lives
// unchanged.
const Rec& first(const std::vector<Rec>& rs, std::uint16_t type) {
    for (const Rec& r : rs)
        if (r.type == type) return r;
    // Throwing makes the test fail when the fixture has no such record. A quiet return would leave
    // the case with nothing damaged.
    throw std::runtime_error("no such record");
}

// Writes low byte first, the order records() reads: 0x0500 becomes 00 05. The two bytes must
// already exist, since the stream is not extended here.
void put16(Bytes& s, std::size_t at, std::uint16_t v) {
    s[at] = static_cast<std::uint8_t>(v);
    s[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& s, std::size_t at, std::uint32_t v) {
    // The low half goes first, so 0xFFFFFF00 lands as 00 FF FF FF.
    put16(s, at, static_cast<std::uint16_t>(v));
    put16(s, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// ---- zip packages: the fixture with one part replaced

std::string part_of(const std::filesystem::path& file, const char* name) {
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
    zip_stat_t st;
    zip_stat(z, name, 0, &st);
    // The size from zip_stat is the unpacked one, so a single zip_fread can fill the string with
    // the whole part.
    std::string data(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen(z, name, 0);
    zip_fread(f, data.data(), data.size());
    zip_fclose(f);
    // The archive was opened for reading, so it is discarded: the handle is released and nothing
    // is written back.
    zip_discard(z);
    return data;
}

// Swaps one entry and lets libzip write the archive anew on closing, so the directory and
// checksums agree with the new data. The lie is then inside the part and not in the zip around it.
void replace_part(const std::filesystem::path& file, const char* name, const std::string& data) {
    int err = 0;
    zip_t* z = zip_open(file.c_str(), 0, &err);
    // libzip reads the buffer as late as zip_close and, with the last argument of
    // zip_source_buffer at 1, releases it with free(). The copy must therefore come from malloc
    // and not from the caller's string.
    void* copy = std::malloc(data.size());
    std::memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
    // Without ZIP_FL_OVERWRITE, adding a name that is already in the archive is an error.
    zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
    zip_close(z);
}

// Changes the first occurrence only, in a copy of the text. A missing text throws, because a
// silent miss would leave the fixture undamaged and the test would check nothing.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return s.replace(at, from.size(), to);
}

// The import of the workbook as the document of region 93 that the batch run makes.
ImpExcelArgs document_93(const std::filesystem::path& file) {
    ImpExcelArgs a;
    a.ccur_year = "2010";
    a.cccur_reg = "000";
    a.ccur_subreg = "000093";
    a.ccur_form = "76rik ";
    a.cplace = "1";
    a.cname_of_file = file;
    // With true the rows go to allforms, the table that rows() counts and import() empties.
    a.choice_form_type = true;
    return a;
}

class Hostile : public ::testing::Test {
protected:
    // The order of these members matters. The database is opened in the folder, and full_rows is
    // computed by queries on the open database, so each one needs those above it.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // The number of rows a complete import writes, summed from the section directory of the new
    // database. Taking it from there and not from a constant keeps it in step with the directory.
    long long full_rows = [this] {
        long long n = 0;
        for (int s = 1; s <= Get_count_of_razdel(db, "76rik "); ++s)
            n += Get_count_of_str_on_razdel(db, "76rik ", Get_razdel_str(s));
        return n;
    }();

    // Runs one import into an emptied table, so that rows() afterwards counts what this import
    // wrote and nothing from an earlier round. The status 1 is the batch run, which asks no
    // question. The table is emptied before the clock starts, so the five seconds cover the import
    // alone.
    ImportOutcome import(const std::filesystem::path& file) {
        db.exec("DELETE FROM allforms");
        auto t0 = std::chrono::steady_clock::now();
        ImportOutcome out = Imp_excel(db, document_93(file), 1);
        auto spent = std::chrono::steady_clock::now() - t0;
        EXPECT_LT(spent, std::chrono::seconds(5)) << "an import that hangs";
        return out;
    }

    long long rows() { return test::count_of(db, "SELECT COUNT(*) FROM allforms"); }

    // Failed with a reason and nothing written, or (when the damage missed what
    // the import reads) the whole document.
    void expect_clean(const ImportOutcome& out, const std::string& what) {
        // A successful result is accepted only with the full number of rows. A part of the
        // document reported as done would fail here.
        if (out.result == import_done) {
            EXPECT_EQ(rows(), full_rows) << what;
        } else {
            EXPECT_EQ(out.result, import_failed) << what;
            EXPECT_FALSE(out.reason.empty()) << what;
            EXPECT_EQ(rows(), 0) << what;
        }
    }
};

TEST_F(Hostile, TruncatedWorkbooksFail) {
    for (const char* name : {"rik76_full.xls", "rik76_full.xlsx"}) {
        std::string bytes = test::read_file(test::fixture(name));
        // The fixed cuts sit around sizes where a reader changes its step: 7, 8 and 9 bytes around
        // the eight-byte signature of a compound document, 511 to 513 around its 512-byte header,
        // and one byte short of the end.
        std::vector<std::size_t> cuts{1, 2, 7, 8, 9, 100, 511, 512, 513, bytes.size() - 1};
        // Adds 39 evenly spaced cuts. For a file of 40000 bytes they fall at 1000, 2000 and so on
        // up to 39000.
        for (std::size_t k = 1; k < 40; ++k) cuts.push_back(bytes.size() * k / 40);
        for (std::size_t n : cuts) {
            auto file = dir / (std::string("cut-") + name);
            test::write_file(file, bytes.substr(0, n));
            ImportOutcome out = import(file);
            // A compound document may lose its last, unused sectors and still hold the workbook whole.
            if (std::string_view(name).ends_with(".xlsx") || n < bytes.size() - 512) {
                EXPECT_EQ(out.result, import_failed) << name << " cut to " << n << " bytes";
            }
            // This also covers the cuts in the last 512 bytes of the .xls, where either outcome is
            // allowed but a partial document is not.
            expect_clean(out, std::string(name) + " cut to " + std::to_string(n));
        }
    }
}

TEST_F(Hostile, FlippedBitsAnywhereInTheFileEndCleanly) {
    // The seed is fixed and the generator's raw output is used without a distribution, so a round
    // named in a failure message damages the same bits when it is run again.
    std::mt19937 rng(20100901);
    for (const char* name : {"rik76_full.xls", "rik76_full.xlsx"}) {
        std::string good = test::read_file(test::fixture(name));
        for (int round = 0; round < 150; ++round) {
            std::string bytes = good;
            int flips = 1 + static_cast<int>(rng() % 4);
            // Flips one bit and leaves the other seven of the byte alone. Two flips may hit the
            // same bit and undo each other; the round then imports an intact file, which
            // expect_clean accepts.
            for (int f = 0; f < flips; ++f) bytes[rng() % bytes.size()] ^= static_cast<char>(1u << (rng() % 8));
            auto file = dir / (std::string("flip-") + name);
            test::write_file(file, bytes);
            expect_clean(import(file), std::string(name) + " round " + std::to_string(round));
        }
    }
}

TEST_F(Hostile, DamagedRecordsOfTheWorkbookStreamEndCleanly) {
    const Bytes good = workbook_stream(test::fixture("rik76_full.xls"));
    const auto rs = records(good);
    auto file = dir / "records.xls";

    // Targeted lies, each with the reason it must give.
    struct Lie {
        const char* label;
        // Gets a fresh copy of the stream and damages it in place, at offsets found in the intact
        // one.
        std::function<void(Bytes&)> apply;
        int result;
        // A piece of the expected reason. An empty piece is found in any string, so a case that
        // ends in import_done passes this check without a reason.
        const char* reason_part;
    };
    // Offsets count from the header, so at + 4 is the start of the payload and at + 8 is four
    // bytes into it. The false count of strings must still import: the number is not to be
    // believed, nor to stop a table that is otherwise whole. The two resize cases cut the stream,
    // one four bytes into a cell's payload and one just before the first 0x000A record. For
    // "encrypted" the second record merely changes its type.
    const Lie lies[] = {
        {"sheet offset past the end", [&](Bytes& s) { put32(s, first(rs, 0x0085).at + 4, 0xFFFFFF00u); },
         import_failed, "не найден по своему смещению"},
        {"string table claims four billion strings",
         [&](Bytes& s) { put32(s, first(rs, 0x00FC).at + 8, 0xFFFFFFFFu); }, import_done, ""},
        {"first string longer than the table",
         [&](Bytes& s) { put16(s, first(rs, 0x00FC).at + 12, 0xFFFF); }, import_failed, "книга повреждена"},
        {"name formula longer than its record", [&](Bytes& s) { put16(s, first(rs, 0x0018).at + 8, 0xFFFF); },
         import_failed, "формула имени"},
        {"cell naming a string that does not exist",
         [&](Bytes& s) { put32(s, first(rs, 0x00FD).at + 10, 0x7FFFFFFFu); }, import_failed, "несуществующую строку"},
        {"stream ending inside a cell record", [&](Bytes& s) { s.resize(first(rs, 0x00BD).at + 8); },
         import_failed, "обрывается"},
        {"no end of the globals", [&](Bytes& s) { s.resize(first(rs, 0x000A).at); }, import_failed, "обрывается"},
        {"encrypted", [&](Bytes& s) { put16(s, rs[1].at, 0x002F); }, import_failed, "зашифрована"},
        {"older format", [&](Bytes& s) { put16(s, 4, 0x0500); }, import_failed, "BIFF8"},
    };
    for (const Lie& lie : lies) {
        SCOPED_TRACE(lie.label);
        Bytes s = good;
        lie.apply(s);
        // The damaged stream is packed into a new compound document, so the container is sound and
        // the import gets as far as the records.
        write_compound(file, s);
        ImportOutcome out = import(file);
        EXPECT_EQ(out.result, lie.result) << out.text();
        EXPECT_NE(out.reason.find(lie.reason_part), std::string::npos) << out.reason;
    }

    // Every record in turn claims the longest length a record may not have,
    // and random bytes of the payloads change.
    for (const Rec& r : rs) {
        Bytes s = good;
        // Only the length field changes. The payload keeps its real size, so a reader that
        // believes the length runs over the records that follow or past the end of the stream.
        put16(s, r.at + 2, 0xFFFF);
        write_compound(file, s);
        expect_clean(import(file), "record at " + std::to_string(r.at) + " of length 0xFFFF");
    }
    std::mt19937 rng(76);
    for (int round = 0; round < 300; ++round) {
        Bytes s = good;
        for (int f = 0; f < 3; ++f) {
            const Rec& r = rs[rng() % rs.size()];
            // A record without payload is passed over, since a remainder by zero is undefined and
            // there is no byte to change. The others get a random byte somewhere between at + 4
            // and their end.
            if (r.len) s[r.at + 4 + rng() % r.len] = static_cast<std::uint8_t>(rng());
        }
        write_compound(file, s);
        expect_clean(import(file), "payload round " + std::to_string(round));
    }
}

TEST_F(Hostile, PartsOfAPackageThatLieEndCleanly) {
    const auto good = test::fixture("rik76_full.xlsx");
    const std::string sheet = part_of(good, "xl/worksheets/sheet1.xml");
    const std::string book = part_of(good, "xl/workbook.xml");
    struct Lie {
        const char* label;
        const char* part;
        // The whole replacement part, built before the loop from the text of the good one.
        std::string data;
        const char* reason_part;
    };
    // Cell C3 of the first range as a shared string of that index.
    auto shared_index = [&](const std::string& index) {
        // The cell's type changes from a number to a shared string. What follows the matched text
        // in the sheet stays in place and closes the cell.
        return replaced(sheet, "<c r=\"C3\" s=\"0\" t=\"n\"><v>1.005", "<c r=\"C3\" s=\"0\" t=\"s\"><v>" + index);
    };
    // Most of these parts remain well-formed XML and are wrong in one value. The 20 MB case adds
    // spaces after the end of the sheet, which XML permits, so that size is its one oddity. The
    // range $A$1:$XFD$1048576 has 16384 columns by 1048576 rows, about 17 thousand million cells,
    // and has to be refused by its dimensions.
    const Lie lies[] = {
        {"a sheet of 20 MB", "xl/worksheets/sheet1.xml", sheet + std::string(20u << 20, ' '), "слишком велика"},
        {"a row numbered past the sheet", "xl/worksheets/sheet1.xml", replaced(sheet, "<row r=\"3\"", "<row r=\"99999999\""),
         "неверный номер строки"},
        {"a shared string that does not exist", "xl/worksheets/sheet1.xml", shared_index("4000000"), "несуществующую строку"},
        {"a shared string index that is no number", "xl/worksheets/sheet1.xml", shared_index("nan"), "несуществующую строку"},
        {"a shared string index that is infinite", "xl/worksheets/sheet1.xml", shared_index("-inf"), "несуществующую строку"},
        {"a shared string index with a fraction", "xl/worksheets/sheet1.xml", shared_index("0.5"), "несуществующую строку"},
        {"a workbook that is no XML", "xl/workbook.xml", book.substr(0, book.size() / 2), "не является исправным XML"},
        {"a range of the whole sheet", "xl/workbook.xml",
         replaced(book, "$C$3:$K$22", "$A$1:$XFD$1048576"), "слишком велик"},
    };
    for (const Lie& lie : lies) {
        SCOPED_TRACE(lie.label);
        auto file = dir / "lie.xlsx";
        std::filesystem::copy_file(good, file, std::filesystem::copy_options::overwrite_existing);
        replace_part(file, lie.part, lie.data);
        ImportOutcome out = import(file);
        EXPECT_EQ(out.result, import_failed);
        EXPECT_NE(out.reason.find(lie.reason_part), std::string::npos) << out.reason;
        EXPECT_EQ(rows(), 0);
    }
}

// The cells of a range, or the reason it cannot be read, as text.
std::string outcome_of(workbook::Workbook& book, const workbook::Area& area) {
    // A refusal becomes text like the cells do, so one string comparison covers both outcomes, the
    // wording of the reason included. Exceptions of other types pass through and fail the test.
    try {
        workbook::RangeValues v = book.read(area);
        std::string out;
        for (int r = 0; r < v.rows(); ++r)
            for (int c = 0; c < v.cols(); ++c)
                out += std::to_string(int(v.at(r, c).kind)) + ":" + std::to_string(v.at(r, c).number) + ":" +
                       v.at(r, c).text + "|";
        return out;
    } catch (const workbook::WorkbookError& e) {
        return std::string("refused: ") + e.what();
    }
}

TEST_F(Hostile, ARangeReadAfterAnotherOfItsSheetComesOutAsReadFirst) {
    const auto good = test::fixture("rik76_full.xlsx");
    const std::string sheet = part_of(good, "xl/worksheets/sheet1.xml");
    // C26 is the first cell of the first area below: row 25 and column 2, counted from zero. It
    // lies outside the first range, which ends at row 22.
    const std::string c26 = "<c r=\"C26\" s=\"0\" t=\"n\"><v>50101</v></c>";
    // The damage touches C26 alone, so the first range stays readable in each case. In the last
    // case &#48; is the character 0, which makes the cell's text " +501 " with its spaces and
    // sign.
    struct Case {
        const char* label;
        std::string sheet;
    } cases[] = {
        {"undamaged", sheet},
        {"a shared string that does not exist", replaced(sheet, c26, "<c r=\"C26\" s=\"0\" t=\"s\"><v>4000000</v></c>")},
        {"a cell reference that is none", replaced(sheet, c26, "<c r=\"C2Z\" s=\"0\" t=\"n\"><v>50101</v></c>")},
        {"an unknown entity", replaced(sheet, c26, "<c r=\"C26\" s=\"0\" t=\"n\"><v>&bogus;</v></c>")},
        {"a number as text", replaced(sheet, c26, "<c r=\"C26\" s=\"0\" t=\"n\"><v> +5&#48;1 </v></c>")},
    };
    // razdel_05, a part of it, an area beside the names' rows, the rows between two ranges.
    const workbook::Area areas[] = {{0, 25, 46, 2, 4}, {0, 25, 25, 3, 3}, {0, 0, 99, 0, 11}, {0, 22, 24, 0, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto file = dir / "after.xlsx";
        std::filesystem::copy_file(good, file, std::filesystem::copy_options::overwrite_existing);
        replace_part(file, "xl/worksheets/sheet1.xml", c.sheet);
        for (const workbook::Area& area : areas) {
            SCOPED_TRACE(area.first_row);
            // Both books are opened anew for each area, so what one area left in a book cannot
            // help or spoil the next.
            auto first = workbook::open_xlsx(file);
            const std::string alone = outcome_of(*first, area);
            auto after = workbook::open_xlsx(file);
            EXPECT_EQ(outcome_of(*after, after->find_name("razdel_01")->areas.at(0)),
                      outcome_of(*first, first->find_name("razdel_01")->areas.at(0)));
            // The same area is read twice after the first range, and both times it must match the
            // reading from a book that had read nothing before. This holds for refusals too.
            EXPECT_EQ(outcome_of(*after, area), alone);
            EXPECT_EQ(outcome_of(*after, area), alone);
        }
    }
}

TEST_F(Hostile, TheRangesOfALargeWorkbookReadOneAfterAnotherAreAllThere) {
    // Each sheet of ranges 8 MB long: seventeen reads of a whole sheet would unpack more than a book may.
    auto file = dir / "large.xlsx";
    std::filesystem::copy_file(test::fixture("rik76_full.xlsx"), file, std::filesystem::copy_options::overwrite_existing);
    // The spaces go inside sheetData ahead of the first row, so a reader must pass 8 MB of each
    // sheet before it meets a cell. The cells themselves are unchanged.
    for (int k = 1; k <= 4; ++k) {
        const std::string part = "xl/worksheets/sheet" + std::to_string(k) + ".xml";
        replace_part(file, part.c_str(),
                     replaced(part_of(file, part.c_str()), "<sheetData>", "<sheetData>" + std::string(8u << 20, ' ')));
    }
    // Two separate books: one gets the 17 areas in a single call, the other in 17 calls, and
    // neither profits from what the other has unpacked.
    auto at_once = workbook::open_xlsx(file);
    auto one_by_one = workbook::open_xlsx(file);
    std::vector<workbook::Area> areas;
    for (int s = 1; s <= 17; ++s) areas.push_back(at_once->find_name("razdel_" + Get_razdel_str(s))->areas.at(0));
    const std::vector<workbook::RangeValues> all = at_once->read(areas);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        SCOPED_TRACE(k + 1);
        workbook::RangeValues v;
        // A refusal because too much was unpacked would come as an exception. It is caught here so
        // that the failure carries the number of the range.
        ASSERT_NO_THROW(v = one_by_one->read(areas[k]));
        // The sizes are asserted before the cells are compared, because the loops index both
        // results by the size of one.
        ASSERT_EQ(v.rows(), all[k].rows());
        ASSERT_EQ(v.cols(), all[k].cols());
        for (int r = 0; r < v.rows(); ++r)
            for (int c = 0; c < v.cols(); ++c) {
                EXPECT_EQ(v.at(r, c).kind, all[k].at(r, c).kind);
                EXPECT_EQ(v.at(r, c).number, all[k].at(r, c).number);
            }
    }
}

// An import of a workbook in a fresh process of this test program, whose
// address space may grow by a given number of bytes at most: nothing that
// earlier tests left free is there for it to use. The child is this program
// started again with the request in its environment; it does the import before
// any test runs and ends with 0 (done), 1 (failed, "too large" said) or 2
// (failed otherwise), its reasons on standard error.
class LimitedImportChild : public ::testing::Environment {
public:
    void SetUp() override {
        const char* file = std::getenv("TESK_LIMITED_IMPORT");
        // In an ordinary run the variable is not set and the tests follow as usual.
        if (!file) return;
        std::ifstream status("/proc/self/status");
        std::string line;
        std::size_t vm = 0;
        // The kernel gives VmSize in kB. The text after the seven characters "VmSize:" is read as
        // a number, with leading blanks skipped and the unit left over: 1000 kB gives 1024000
        // bytes.
        while (std::getline(status, line))
            if (line.rfind("VmSize:", 0) == 0) vm = std::stoull(line.substr(7)) * 1024;
        const std::size_t extra = std::stoull(std::getenv("TESK_LIMITED_EXTRA"));
        // The limit is what the process occupies already plus the extra, so the size of the test
        // program itself does not count against the import.
        rlimit limit{vm + extra, vm + extra};
        ::setrlimit(RLIMIT_AS, &limit);
        // Stands for an exception as well: when one leaves the block below, the code is still 2.
        int code = 2;
        try {
            Database db = open_tesk(std::getenv("TESK_LIMITED_DATA"));
            ImportOutcome out = Imp_excel(db, document_93(file), 1);
            std::fprintf(stderr, "%s\n", out.text().c_str());
            // The stem "слишком вели" matches both "слишком велик" and "слишком велика", the forms
            // the reasons use for a range and for a sheet.
            code = out.done() ? 0 : out.reason.find("слишком вели") != std::string::npos ? 1 : 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        ::_exit(code);
    }
};
// Registered during static initialisation, before the tests are started. GoogleTest owns the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const limited_import_child =
    ::testing::AddGlobalTestEnvironment(new LimitedImportChild);

int import_in_limited_memory(const std::filesystem::path& file, const std::filesystem::path& data, std::size_t extra) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TESK_LIMITED_IMPORT", file.c_str(), 1);
        ::setenv("TESK_LIMITED_DATA", data.c_str(), 1);
        ::setenv("TESK_LIMITED_EXTRA", std::to_string(extra).c_str(), 1);
        ::execl(self.c_str(), self.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit code is returned as it is, 127 meaning that the program could not be started. Death
    // by a signal gives 100 plus its number, for instance 111 for SIGSEGV, so a crash is not
    // mistaken for the codes 0 to 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// The fixture with each of its range sheets holding a flood of small elements before its rows.
std::filesystem::path flooded(const test::TempFolder& dir, std::size_t sheets, std::size_t elements) {
    // The name carries the number of sheets only, so a second call with the same number overwrites
    // the first file.
    const auto file = dir / ("flood" + std::to_string(sheets) + ".xlsx");
    std::filesystem::copy_file(test::fixture("rik76_full.xlsx"), file, std::filesystem::copy_options::overwrite_existing);
    std::string flood;
    // Four bytes for each "<x/>".
    flood.reserve(elements * 4);
    for (std::size_t i = 0; i < elements; ++i) flood += "<x/>";
    for (std::size_t k = 1; k <= sheets; ++k) {
        const std::string part = "xl/worksheets/sheet" + std::to_string(k) + ".xml";
        replace_part(file, part.c_str(), replaced(part_of(file, part.c_str()), "<sheetData>", "<sheetData>" + flood));
    }
    return file;
}

TEST_F(Hostile, AFloodOfSmallElementsIsReadWithinAModestMemoryAndTooLargeIsSaidSo) {
    // 4 sheets of 8 MB of elements: a tree of them all would take about a gigabyte.
    const auto flood = flooded(dir, 4, 2'000'000);
    // Equal elements compress to almost nothing, so the size on disk gives no warning of the 32
    // million bytes inside.
    EXPECT_LT(std::filesystem::file_size(flood), 200'000u);
    // The child works in a data folder of its own, apart from the database this fixture holds
    // open.
    EXPECT_EQ(import_in_limited_memory(flood, dir / "child", 300u << 20), 0);
    // Opened after the child has ended. Exit code 0 alone would not show that the rows were
    // stored.
    EXPECT_EQ(test::count_of(Database::open(database_file(dir / "child")), "SELECT COUNT(*) FROM allforms"), full_rows);
    // Where even one sheet does not fit, the import says the book is too large, not that it is damaged.
    EXPECT_EQ(import_in_limited_memory(flooded(dir, 1, 3'500'000), dir / "child", 8u << 20), 1);
}

}  // namespace
}  // namespace tesk
