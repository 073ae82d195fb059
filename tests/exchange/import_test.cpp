// The workbook import over real workbooks that LibreOffice wrote (tests/fixtures/exchange).
#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>

#include "exchange/import.h"
#include "exchange/procedures.h"
#include "exchange_support.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// The longer text is expected when there is no file, when the file is no workbook, and when a
// range is missing or has the wrong size. The shorter one goes with a container that cannot be
// read, a refused write and an overwrite without consent.
constexpr const char* failed_no_data = "Преобразование не выполнено! Файлов с данными не обнаруженно!";
constexpr const char* failed_alone = "Преобразование не выполнено!";

class Import : public ::testing::Test {
protected:
    // The folder is declared before the database that is opened in it. Each test gets a new pair,
    // so no stored rows carry over.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // The batch run's call: district 000093 of region "000", summary table.
    ImpExcelArgs args(const std::filesystem::path& file, const std::string& form = "76rik ") {
        ImpExcelArgs a;
        a.ccurrent_pr = 99;
        a.ccur_year = "2010";
        a.cccur_reg = "000";
        a.ccur_subreg = "000093";
        a.ccur_form = form;
        a.cplace = "1";
        a.ccur_name_of_subreg = "Район 93";
        a.ccur_name_of_form = "Форма № 76-рик";
        a.cname_of_file = file;
        // Selects the summary table allforms. With false the rows go to performs under an
        // institution's code.
        a.choice_form_type = true;
        return a;
    }

    // Builds the key under which args() imports. The two must name the same district, form, place
    // and year, or Load_razdel looks for another document.
    Context doc(const std::string& raz, const std::string& form = "76rik ") {
        Context c = test::context("000", "000093", form, "1", raz, "2010");
        return c;
    }

    // Counts by year and district only, so a row stored under a wrong form or section of this
    // document is counted too.
    long long document_rows(const std::string& table = "allforms") {
        return test::count_of(db, "SELECT COUNT(*) FROM " + table + " WHERE cur_year = '2010' AND num_of_subreg = '000093'");
    }

    // Every section of the document holds the fixture's figures, and zeros past the section's columns.
    void expect_fixture_document(const std::string& form = "76rik ") {
        // The number of sections and their sizes come from the directory in the database, so the
        // same check serves other forms.
        int nraz = Get_count_of_razdel(db, form);
        long long total = 0;
        for (int s = 1; s <= nraz; ++s) {
            std::string nn = Get_razdel_str(s);
            int rows = Get_count_of_str_on_razdel(db, form, nn), cols = Get_count_of_col_on_razdel(db, form, nn);
            auto stored = Load_razdel(db, doc(nn, form), nn);
            // Asserted before the rows are indexed below, since the loop runs up to the
            // directory's count and not the stored one.
            ASSERT_EQ(stored.size(), static_cast<std::size_t>(rows)) << "section " << nn;
            for (int r = 1; r <= rows; ++r) {
                const AllformsRow& row = stored[static_cast<std::size_t>(r - 1)];
                ASSERT_EQ(row.num_of_row, Get_row_str(r));
                // Runs over the full width of the table and not just the section's own columns, so
                // a figure written too far to the right is found.
                for (int c = 1; c <= allforms_figure_columns; ++c)
                    ASSERT_EQ(row.figure(c), c <= cols ? test::fixture_figure(s, r, c) : Figure())
                        << "section " << nn << " row " << r << " column " << c;
            }
            total += rows;
        }
        // The loop looks at the known sections one by one. The total also catches rows of the
        // document that belong to none of them.
        EXPECT_EQ(document_rows(), total);
    }
};

class GoodWorkbook : public Import, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoodWorkbook, EverySectionIsWrittenWithItsFiguresAndNoJournal) {
    ImportOutcome out = Imp_excel(db, args(test::fixture(GetParam())), 1);
    ASSERT_EQ(out.result, import_done) << out.text();
    EXPECT_EQ(out.message, "Преобразование выполнено!");
    EXPECT_EQ(out.icon, 64);
    EXPECT_FALSE(out.show);  // the batch run shows nothing
    // What was loaded follows the system's text: form, district, period, the sections as printed.
    const std::string loaded =
        "Загружено: Форма № 76-рик, Район 93, Отчетный период 2010 - 2011; разделы 1.1, 1.2, 1.3, 2, 3, 4, 5, 6, 7, "
        "8, 9, 10, 11, 12, 13, 14, 15.";
    EXPECT_EQ(out.loaded, loaded);
    EXPECT_EQ(out.text(), "Преобразование выполнено!\n" + loaded);
    expect_fixture_document();
    // Section 06 is razdel_06 (12 rows) followed by razdel_61: its rows 13 … 20 come from the second range.
    auto s6 = Load_razdel(db, doc("06"), "06");
    // 12 rows of the first range and 8 of the second. Index 12 counts from zero, so it is row
    // 0013, the first one taken from razdel_61.
    ASSERT_EQ(s6.size(), 20u);
    EXPECT_EQ(s6[12].num_of_row, "0013");
    EXPECT_EQ(s6[12].figure(13), Figure::from_whole(61313));
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM jornform"), 0);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM jorncorr"), 0);
}

// Runs the same expectations on both formats, so the .xls and .xlsx readers have to give identical
// documents.
INSTANTIATE_TEST_SUITE_P(BothFormats, GoodWorkbook, ::testing::Values("rik76_full.xls", "rik76_full.xlsx"));

TEST_F(Import, APrimaryTargetGetsTheInstitutionAndLeavesTheSummaryTableAlone) {
    ImpExcelArgs a = args(test::fixture("rik76_full.xlsx"));
    // Turns the target to the primary table, where the rows also carry the institution's code set
    // in the next line.
    a.choice_form_type = false;
    a.ccur_teachunit = "000093000001";
    ImportOutcome out = Imp_excel(db, a, 1);
    ASSERT_EQ(out.result, import_done);
    // The institution is named (by its code when the caller gave no name).
    EXPECT_EQ(out.loaded.rfind("Загружено: Форма № 76-рик, Район 93, 000093000001, Отчетный период 2010 - 2011; ", 0), 0u)
        << out.loaded;
    // Checked apart from the count in performs, because rows written to both tables would satisfy
    // that count.
    EXPECT_EQ(document_rows("allforms"), 0);
    long long expected = 0;
    for (int s = 1; s <= 17; ++s) expected += Get_count_of_str_on_razdel(db, "76rik ", Get_razdel_str(s));
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM performs WHERE num_of_unit = '000093000001'"), expected);
    // The stored number is compared in hundredths, the unit of the column. The expected figure is
    // that of column 1, which is stored in col_03.
    EXPECT_EQ(test::count_of(db, "SELECT col_03 FROM performs WHERE razdel = '07' AND num_of_row = '0002'"),
              test::fixture_figure(7, 2, 1).hundredths());
}

// Workbooks that are not there, not workbooks, damaged, or of the wrong shape:
// result 16, the outcome text, a reason in words, and not one row written.
struct BadCase {
    const char* label;
    // A function and not a path, because the files are made in the test's own folder, which does
    // not exist yet when the table is built.
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;
    const char* message;
    // A piece of the reason that tells this failure from the others. Several cases share one
    // message.
    const char* reason_part;
};

std::filesystem::path write(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
    test::write_file(dir / name, bytes);
    return dir / name;
}

std::filesystem::path zip_without_workbook(const std::filesystem::path& dir) {
    auto file = dir / "archive.xlsx";
    int err = 0;
    // Creates the archive if it is missing and empties it if it is there.
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    static const char text[] = "не книга";
    // The length leaves out the closing zero of the literal. The last argument 0 tells libzip not
    // to free the buffer, and the array is static so that it is still there when zip_close reads
    // it.
    zip_source_t* src = zip_source_buffer(z, text, sizeof text - 1, 0);
    zip_file_add(z, "readme.txt", src, ZIP_FL_ENC_UTF_8);
    zip_close(z);
    return file;
}

// The cases go from no file at all to a readable workbook of the wrong shape. An empty path, an
// absent file, wrong first bytes, a zip without a book and a compound document cut in half each
// stop the import at a different point. In the size case the workbook has 13 rows where the
// directory has 12.
const BadCase bad_cases[] = {
    {"no file chosen", [](const auto&) { return std::filesystem::path(); }, failed_no_data, "Файл не выбран"},
    {"missing file", [](const auto& d) { return d / "нет такого.xls"; }, failed_no_data, "не найден"},
    {"empty file", [](const auto& d) { return write(d, "empty.xls", ""); }, failed_no_data, "не является книгой"},
    {"text named .xls", [](const auto& d) { return write(d, "text.xls", "раздел;1;2\r\n3;4;5\r\n"); }, failed_no_data,
     "не является книгой"},
    {"zip that is no workbook", zip_without_workbook, failed_alone, "нет книги"},
    {"truncated compound document",
     [](const auto& d) {
         std::string bytes = test::read_file(test::fixture("rik76_full.xls"));
         return write(d, "cut.xls", bytes.substr(0, bytes.size() / 2));
     },
     failed_alone, "не читается"},
    {"range of the wrong size", [](const auto&) { return test::fixture("rik76_wrong_size.xls"); }, failed_no_data,
     "Раздел 03: размер диапазона razdel_03 (строк 13, граф 6) не совпадает с размером раздела (строк 12, граф 6)"},
    {"missing range", [](const auto&) { return test::fixture("rik76_missing.xlsx"); }, failed_no_data,
     "Раздел 05: в книге нет диапазона razdel_05"},
};

TEST_F(Import, ABadWorkbookWritesNothingAndSaysWhy) {
    // A stored document of the same key must come through untouched.
    ASSERT_EQ(Imp_excel(db, args(test::fixture("rik76_full.xlsx")), 1).result, import_done);
    // One stored figure is made to differ from the workbook's. Without it, an import that wrongly
    // rewrote the document with the fixture's figures would leave the same table and pass unseen.
    ASSERT_TRUE(update_allforms(db, "2010", "000", "000093", "76rik ", "1", "01", "0003", "05", Figure::from_whole(7)));
    const std::string before = test::snapshot(db, "allforms");
    for (const BadCase& c : bad_cases) {
        SCOPED_TRACE(c.label);
        // An interactive run over a stored document without an asker would fail for lack of
        // consent as well. The check of the reason shows that the workbook was what stopped it.
        ImportOutcome out = Imp_excel(db, args(c.make(dir.path())), 0);
        EXPECT_EQ(out.result, import_failed);
        EXPECT_EQ(out.icon, 16);
        EXPECT_TRUE(out.show);
        EXPECT_EQ(out.message, c.message);
        EXPECT_NE(out.reason.find(c.reason_part), std::string::npos) << out.reason;
        // Compared after each case, so the case that changed the table is the one named in the
        // trace.
        EXPECT_EQ(test::snapshot(db, "allforms"), before);
    }
}

// The trigger lets the earlier sections in and raises an error at the first row of section 10. The
// rows already inserted must be taken back, which calls for one transaction around the whole
// document.
TEST_F(Import, TheWriteIsAllOrNothing) {
    // The database refuses the rows of section 10, after sections 01 … 09 went in.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON allforms WHEN NEW.razdel = '10' "
            "BEGIN SELECT RAISE(ABORT, 'отказ записи'); END;");
    ImportOutcome out = Imp_excel(db, args(test::fixture("rik76_full.xls")), 1);
    EXPECT_EQ(out.result, import_failed);
    EXPECT_EQ(out.message, failed_alone);
    // The text raised in the trigger has to reach the user's reason and not be replaced by a
    // general one.
    EXPECT_NE(out.reason.find("отказ записи"), std::string::npos) << out.reason;
    EXPECT_EQ(document_rows(), 0);
}

// An existing document: overwritten row by row without a question in the
// batch run and at the single-chooser start, only after Yes in the interactive run.
struct OverwriteCase {
    const char* label;
    int status;
    bool has_asker;
    // What the asker would answer. Where no question is expected it is the opposite of the
    // outcome: No where the document must be written, Yes where it must not. A question asked or
    // an answer assumed by mistake then changes the result.
    Reply reply;
    bool asked;
    // Whether the stored document ends up with the workbook's figures.
    bool written;
};

TEST_F(Import, AnExistingDocumentIsOverwrittenOnlyWithConsentInTheInteractiveRun) {
    const OverwriteCase cases[] = {
        {"batch run", 1, true, Reply::No, false, true},
        {"single-chooser start", 9, true, Reply::No, false, true},
        {"no application", no_application, false, Reply::No, false, true},
        {"interactive, Yes", 0, true, Reply::Yes, true, true},
        {"interactive, No", 0, true, Reply::No, true, false},
        {"interactive, Cancel", 0, true, Reply::Cancel, true, false},
        {"interactive without an asker", 0, false, Reply::Yes, false, false},
    };
    for (const OverwriteCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new database for each case, as a document overwritten in one would be the starting
        // point of the next.
        test::TempFolder d;
        Database base = open_tesk(d.path());
        // The stored document: row 1 of section 01 with a figure past the
        // section's columns, and a row 0099 that the workbook does not name.
        AllformsKey key{"2010", "000", "000093", "76rik ", "1", "01"};
        // Fills the row to its full width with 5, so that both an overwritten figure and a zeroed
        // one can be told from the old value.
        std::vector<Figure> figures(allforms_figure_columns, Figure::from_whole(5));
        ASSERT_TRUE(Insert_Allforms_local(base, key, Astr{"0001", figures}));
        ASSERT_TRUE(Insert_Allforms_local(base, key, Astr{"0099", {Figure::from_whole(9)}}));

        int questions = 0;
        Question seen;
        // Counts the questions and keeps the last one, whose title and text are checked after the
        // import has returned.
        YesNoCancelAsker ask = [&](const Question& q) {
            ++questions;
            seen = q;
            return c.reply;
        };
        ImportOutcome out = Imp_excel(base, args(test::fixture("rik76_full.xlsx")), c.status,
                                      c.has_asker ? ask : YesNoCancelAsker{});
        EXPECT_EQ(questions, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(seen.title, "Внимание");
            EXPECT_EQ(seen.text, "По региону: Район 93  документ Форма № 76-рик существует! Продолжить?");
        }
        auto s1 = Load_razdel(base, doc("01"), "01");
        // Both ends of the vector are used below, and front() and back() need at least one row.
        ASSERT_FALSE(s1.empty());
        if (c.written) {
            EXPECT_EQ(out.result, import_done);
            EXPECT_EQ(s1.front().figure(1), test::fixture_figure(1, 1, 1));
            // Overwriting replaces the whole row: the old 5 past the section's last column must
            // not survive beside new figures.
            EXPECT_EQ(s1.front().figure(allforms_figure_columns), Figure());  // past the section: zero
        } else {
            EXPECT_EQ(out.result, import_failed);
            EXPECT_EQ(out.message, failed_alone);
            EXPECT_EQ(s1.front().figure(1), Figure::from_whole(5));
            EXPECT_EQ(s1.front().figure(allforms_figure_columns), Figure::from_whole(5));
        }
        // Rows come back in the order of their numbers, so 0099 is last, after the rows that the
        // workbook brought.
        EXPECT_EQ(s1.back().num_of_row, "0099");
        EXPECT_EQ(s1.back().figure(1), Figure::from_whole(9));  // a row the workbook does not name keeps its figures
    }
}

TEST_F(Import, TheQuestionIsNotAskedWhenNothingIsStored) {
    int questions = 0;
    // The asker answers No, so a question asked without need would also stop the import and show
    // in the result.
    ImportOutcome out = Imp_excel(db, args(test::fixture("rik76_full.xlsx")), 0, [&](const Question&) {
        ++questions;
        return Reply::No;
    });
    EXPECT_EQ(out.result, import_done);
    EXPECT_TRUE(out.show);
    EXPECT_EQ(questions, 0);
}

// Vocational form 1: a section 04 wider than 20 columns becomes its columns F1, F9 and F17.
struct WideCase {
    const char* file;
    // Written into the directory before the import. It is what the width of the workbook's range,
    // after any cut, is compared with.
    int section_cols;  // as the directory gives them
    int result;
    std::vector<int> columns;  // the workbook's columns stored, in order
};

TEST_F(Import, VocationalSection04WiderThanTwentyColumnsIsCutToThreeColumns) {
    // The cut depends on the range alone. The wide one becomes three columns and so matches 3 but
    // not 25, even though 25 is also more than twenty. A range of exactly twenty is not cut and
    // matches 20 but not 3.
    const WideCase cases[] = {
        {"pt1_wide.xlsx", 3, import_done, {1, 9, 17}},
        {"pt1_wide.xlsx", 25, import_failed, {}},
        {"pt1_twenty.xls", 20, import_done, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"pt1_twenty.xls", 3, import_failed, {}},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " against " + std::to_string(c.section_cols) + " columns");
        test::TempFolder d;
        Database base = open_tesk(d.path());
        // Changes the directory of this case's own database. The form code keeps its trailing
        // space, without which the condition would match no row.
        auto st = base.prepare("UPDATE razdel SET count_of_col = ?1 WHERE code_of_form = 'pt1sv ' AND razdel = '04'");
        st.bind(1, c.section_cols).run();
        ImpExcelArgs a = args(test::fixture(c.file), "pt1sv ");
        ImportOutcome out = Imp_excel(base, a, 1);
        ASSERT_EQ(out.result, c.result) << out.text();
        // A refused import has no section to compare.
        if (c.result != import_done) continue;
        auto s4 = Load_razdel(base, doc("04", "pt1sv "), "04");
        ASSERT_EQ(s4.size(), 18u);
        // The fixture's figures name their own place: 40000 plus 100 for each row plus the
        // workbook's column. Row 2 in the third stored column holds 40000 + 200 + 17 = 40217,
        // which shows that column 17 was taken.
        for (int r = 1; r <= 18; ++r)
            for (std::size_t k = 0; k < c.columns.size(); ++k)
                ASSERT_EQ(s4[static_cast<std::size_t>(r - 1)].figure(static_cast<int>(k) + 1),
                          Figure::from_whole(40000 + r * 100 + c.columns[k]));
    }
}

TEST_F(Import, AWrongDocumentKeyWritesNothing) {
    ImpExcelArgs a = args(test::fixture("rik76_full.xlsx"));
    // The district without its leading zeros. The other tests use the full six digits, "000093".
    a.ccur_subreg = "93";
    ImportOutcome out = Imp_excel(db, a, 1);
    EXPECT_EQ(out.result, import_failed);
    EXPECT_TRUE(out.loaded.empty());
    // Counts the whole table. document_rows() looks for district 000093 and would miss rows stored
    // under the short code.
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms"), 0);
}

// ---- the companions

TEST(FileTestExcel, TheKindComesFromTheFirstBytesUpToTheFirstLineEnd) {
    test::TempFolder d;
    struct Case {
        std::string bytes;
        int kind;
    };
    // The compound signature needs its eight bytes, so five of them give -1, while "PK" alone is
    // enough for 2007. A line end in front of "PK" leaves the first line empty, and what stands
    // after it does not count.
    const Case cases[] = {
        {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 14), 2003},
        {std::string("\xD0\xCF\x11\xE0\xA1", 5), -1},
        {"PK\x03\x04", 2007},
        {"PK", 2007},
        {"\nPK\x03\x04", -1},
        {"Раздел 1", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        test::write_file(d / "f.xls", c.bytes);
        EXPECT_EQ(File_test_excel(d / "f.xls"), c.kind) << c.bytes.size() << " bytes";
    }
    // Neither an absent file nor a folder is an error for the caller: both give -1, the same as a
    // file of another kind.
    EXPECT_EQ(File_test_excel(d / "missing.xls"), -1);
    EXPECT_EQ(File_test_excel(d.path()), -1);  // a folder
}

TEST(FigureOfCell, ExactToTwoDecimalsOrNothing) {
    using workbook::Cell;
    struct Case {
        Cell cell;
        // The expected figure times 100, or nothing when the cell must be refused.
        std::optional<std::int64_t> hundredths;
    };
    // In binary 2.675 and 1.005 lie a little below their decimal values, so rounding the raw
    // double would give 267 and 100. The expected 268 and 101 follow the decimal text, and halves
    // go away from zero on both sides. The largest number has 15 digits in hundredths, and 1e13
    // would need 16. Empty cells and empty text count as zero, whereas a boolean is refused
    // although it carries a 1.
    const Case cases[] = {
        {{Cell::Kind::Empty, 0, {}}, 0},
        {{Cell::Kind::Number, 2.675, {}}, 268},
        {{Cell::Kind::Number, -2.675, {}}, -268},
        {{Cell::Kind::Number, 1.005, {}}, 101},
        {{Cell::Kind::Number, -1.005, {}}, -101},
        {{Cell::Kind::Number, 1.004999, {}}, 100},
        {{Cell::Kind::Number, 0.1 + 0.2, {}}, 30},
        {{Cell::Kind::Number, 9999999999999.99, {}}, 999999999999999},
        {{Cell::Kind::Number, 1e13, {}}, std::nullopt},
        {{Cell::Kind::Number, std::nan(""), {}}, std::nullopt},
        {{Cell::Kind::Number, 1e-9, {}}, 0},
        {{Cell::Kind::Text, 0, " 15 "}, 1500},
        {{Cell::Kind::Text, 0, "1,5"}, 150},
        {{Cell::Kind::Text, 0, "2.675"}, 268},
        {{Cell::Kind::Text, 0, ""}, 0},
        {{Cell::Kind::Text, 0, "абв"}, std::nullopt},
        {{Cell::Kind::Text, 0, "1e5"}, std::nullopt},
        {{Cell::Kind::Boolean, 1, {}}, std::nullopt},
        {{Cell::Kind::Error, 0, "#DIV/0!"}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = figure_of_cell(c.cell);
        // Has to come first: past this point a value on one side means a value on the other, so
        // the expected one can be dereferenced.
        ASSERT_EQ(got.has_value(), c.hundredths.has_value()) << c.cell.number << " " << c.cell.text;
        if (got) {
            EXPECT_EQ(got->hundredths(), *c.hundredths) << c.cell.number << " " << c.cell.text;
        }
    }
}

TEST(AddToTempCursor, ACellWithoutANumberStopsTheSectionWithTheCellNamed) {
    ResultsCursor rc;
    rc.name = "razdel_06";
    rc.second_name = "razdel_61";
    // Rows of the joined values from index 2 on belong to the second range. The message must count
    // from there: index 2 is row 1 of razdel_61, and column index 1 is column 2.
    rc.second_from = 2;
    rc.values = workbook::RangeValues(3, 2);
    // The cells that are not set stay empty and count as zero, so the text is the one cell that
    // can stop the section.
    rc.values.at(0, 0) = {workbook::Cell::Kind::Number, 4, {}};
    rc.values.at(2, 1) = {workbook::Cell::Kind::Text, 0, "нет"};
    TempCursor cur;
    Result r = Add_To_cTempCursor(cur, rc, 2, "06");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Диапазон razdel_61, строка 1, графа 2: «нет» не является числом.");
    // The two good rows before the bad cell must not be left behind. The caller gets a whole
    // section or none of it.
    EXPECT_TRUE(cur.rows.empty());

    // Columns of the range past the section's count are not read.
    TempCursor narrow;
    // With one column the text in the second is not reached, and the same values that failed above
    // now pass.
    ASSERT_TRUE(Add_To_cTempCursor(narrow, rc, 1, "06"));
    ASSERT_EQ(narrow.rows.size(), 3u);
    EXPECT_EQ(narrow.rows[2].num_of_row, "0003");
    // The row has as many figures as the section has columns. It is not padded to the width of the
    // range.
    EXPECT_EQ(narrow.rows[0].figures, std::vector<Figure>{Figure::from_whole(4)});
}

}  // namespace
}  // namespace tesk
