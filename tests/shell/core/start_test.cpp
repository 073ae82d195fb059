/*
 * Covers the way from the command line to a filled Context. start_parameters() splits the
 * arguments and start_status() picks interactive (0) or batch (1). For a batch run
 * check_batch_parameters() validates the values and brings form and place into their stored shape,
 * which init_batch() then takes over. The database side is tested as well: the form directory, the
 * format version and the settings an interactive start reads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "db/schema.h"
#include "proc/store.h"
#include "shell/start.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Form codes are padded with spaces to six characters, so "d4" gains four and "103rik" none. Code
// that compares them with stored codes depends on this width.
TEST(StartParameters, FormAndPlaceAdjustments) {
    EXPECT_EQ(adjusted_form("d4"), "d4    ");
    EXPECT_EQ(adjusted_form("76rik"), "76rik ");
    EXPECT_EQ(adjusted_form("103rik"), "103rik");
    EXPECT_EQ(adjusted_place("9"), "3");
    EXPECT_EQ(adjusted_place("95"), "3");
    EXPECT_EQ(adjusted_place("2"), "2");
}

TEST(StartParameters, PositionalAndStatus) {
    // The first element is the program's own name and is not a parameter, so an argument count of
    // 1 means that nothing was given.
    const char* none[] = {"tesk"};
    EXPECT_EQ(start_status(start_parameters(1, none)), 0);
    const char* some[] = {"tesk", "book.xls", "2010", "001001"};
    StartParameters p = start_parameters(4, some);
    EXPECT_EQ(p.cpath, "book.xls");
    EXPECT_EQ(p.cnum_of_subreg, "001001");
    // Parameters left out at the end become empty strings and do not stop the run from counting as
    // batch, because the path alone decides the status.
    EXPECT_EQ(p.cform, "");
    EXPECT_EQ(start_status(p), 1);
    // An argument that is present but empty counts as no path, which gives an interactive start.
    const char* empty_path[] = {"tesk", ""};
    EXPECT_EQ(start_status(start_parameters(2, empty_path)), 0);
}

// The accepted rows show how a place is converted: 76rik turns 9 into 3, pt1sv takes off 4 so that
// 6 becomes 2, and kdn1 ends at 1 for both 3 and 9. Each refused row spoils a single parameter, so
// a failure points at one check.
TEST(StartParameters, BatchChecksAndAdjustments) {
    test::TempFolder dir;
    const std::string book = (dir / "book.xlsx").string();
    // Two bytes are enough, since the parameter check wants an existing file and does not load it
    // as a workbook.
    std::ofstream(book) << "PK";
    struct Case {
        std::string path, year, subreg, form, place;
        bool ok;
        const char* form_after;
        const char* place_after;
    } cases[] = {
        {book, "2010", "001001", "d4", "1", true, "d4    ", "1"},
        {book, "2010", "001001", "76rik", "9", true, "76rik ", "3"},
        {book, "2010", "001001", "pt1sv", "6", true, "pt1sv ", "2"},
        {book, "2010", "001001", "pt1sv", "5", true, "pt1sv ", "1"},
        {book, "2010", "001001", "kdn1", "3", true, "kdn1  ", "1"},
        {book, "2010", "001001", "kdn1", "9", true, "kdn1  ", "1"},
        {book, "2010", "001001", "103rik", "1", true, "103rik", "1"},
        // bad parameters
        {book, "2010", "001001", "pt1sv", "2", false, "", ""},   // a vocational form carries place + 4
        {book, "2010", "001001", "76rik", "4", false, "", ""},
        {book, "2010", "001001", "76rik", "", false, "", ""},
        {book, "2010", "001001", "76rik", "x", false, "", ""},
        {book, "2010", "001001", "76rik", "12", false, "", ""},
        {book, "10", "001001", "76rik", "1", false, "", ""},
        {book, "20a0", "001001", "76rik", "1", false, "", ""},
        {book, "2010", "1001", "76rik", "1", false, "", ""},
        {book, "2010", "00100'", "76rik", "1", false, "", ""},
        {book, "2010", "001001", "", "1", false, "", ""},
        {book, "2010", "001001", "d4';--", "1", false, "", ""},
        {book, "2010", "001001", "../x", "1", false, "", ""},
        {book, "2010", "001001", "76rikff", "1", false, "", ""},
        {(dir / "missing.xls").string(), "2010", "001001", "76rik", "1", false, "", ""},
        {dir.path().string(), "2010", "001001", "76rik", "1", false, "", ""},  // a folder, not a file
    };
    for (const Case& c : cases) {
        // The order is path, year, district, form, place. All five are strings, so a swapped pair
        // would still compile.
        BatchCheck r = check_batch_parameters({c.path, c.year, c.subreg, c.form, c.place});
        SCOPED_TRACE(c.path + " " + c.year + " " + c.subreg + " [" + c.form + "] [" + c.place + "]");
        ASSERT_EQ(r.result.ok(), c.ok) << r.result.message();
        // A refusal must explain itself. Its adjusted values are not compared, which is why those
        // columns are empty in the table.
        if (!c.ok) {
            EXPECT_FALSE(r.result.message().empty());
            continue;
        }
        EXPECT_EQ(r.parameters.form, c.form_after);
        EXPECT_EQ(r.parameters.place, c.place_after);
        EXPECT_EQ(r.parameters.year, c.year);
        EXPECT_EQ(r.parameters.subreg, c.subreg);
    }
}

TEST(StartParameters, FormMustBeInTheDirectory) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    EXPECT_TRUE(form_in_directory(db, "76rik "));
    // The caller may pass the code unpadded; "d4" is found just as the padded "76rik " is.
    EXPECT_TRUE(form_in_directory(db, "d4"));
    EXPECT_FALSE(form_in_directory(db, "zz9   "));
}

// The first number weighs more than the second: 11.99 is refused against 12.01 although 99 exceeds
// 01. The product's last two parts play no role, so 11.03 satisfies 11.03.0.5. Outer spaces are
// ignored, while empty or non-numeric text is refused.
TEST(FormatCheck, ComparesOneVersionNumber) {
    struct Case {
        const char* ver;
        const char* product;
        bool accepted;
    } cases[] = {
        {"12.01", "11.03.0.5", true},  // newer database: accepted although 01 < 03
        {"11.03", "11.03.0.5", true},
        {"11.02", "11.03.0.5", false},
        {"10.09", "11.03.0.5", false},
        {"12.01", "12.01.0.1", true},
        {" 12.01 ", "12.01.0.1", true},
        {"11.99", "12.01.0.1", false},
        {"", "12.01.0.1", false},
        {"ab.cd", "12.01.0.1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(format_accepted(c.ver, c.product), c.accepted) << c.ver << " / " << c.product;
}

// Ties the version written into a new database to the program's own. If the product's first two
// numbers are raised and the stored one is not, a fresh database would be refused.
TEST(FormatCheck, ANewDatabaseMatchesTheProgram) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    EXPECT_TRUE(format_accepted(read_about_ver(db), product_version()));
}

TEST(StartContext, InteractiveReadsTheSettingsAndBatchDoesNot) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // These settings differ from the batch parameters below, so any value that leaked from setup
    // into the batch context would show: 2011 instead of 2009, or "001" instead of "000".
    db.exec("UPDATE setup SET cur_year = '2011', num_of_sf = '001', name_of_sf = ' Учебная область ', level = 0, "
            "type_2011 = 70");
    Context interactive;
    init_interactive(interactive, read_setup(db), "12.01");
    EXPECT_EQ(interactive.current_year, "2011");
    EXPECT_EQ(interactive.current_reg, "001");
    EXPECT_EQ(interactive.current_name_of_reg, "Учебная область");
    // The level column of setup becomes version in the context, the same number is_enabled() is
    // given for the menu.
    EXPECT_EQ(interactive.version, 0);
    EXPECT_EQ(interactive.tipushr, 70);
    EXPECT_EQ(interactive.current_status, 0);

    Context batch;
    // Form and place are passed already adjusted, padded to six characters and with the 4 taken
    // off, and must arrive unchanged.
    init_batch(batch, db, {"book.xls", "2009", "001002", "pt1sv ", "2"}, "12.01");
    EXPECT_EQ(batch.current_status, 1);
    EXPECT_EQ(batch.current_year, "2009");
    EXPECT_EQ(batch.current_reg, "000");
    EXPECT_EQ(batch.current_subreg, "001002");
    // The parameters hold only the district's number; its name is looked up in the database.
    EXPECT_EQ(batch.current_name_of_subreg, "Второй район");
    EXPECT_EQ(batch.current_form, "pt1sv ");
    EXPECT_EQ(batch.current_type_of_place, "2");
    EXPECT_EQ(batch.current_name_of_form, "Форма");
    EXPECT_EQ(batch.current_path, "book.xls");
}

}  // namespace
}  // namespace tesk
