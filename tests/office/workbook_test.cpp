// The office layer over a real LibreOffice: cells, locked cells, protection,
// pictures and saving, each read back from the saved file.
#include <gtest/gtest.h>

#include <fstream>

#include "office/office.h"
#include "office_env.h"
#include "support/temp_folder.h"

using namespace tesk;
using namespace tesk::office;
namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> tiny_png() {
    // A 2 x 2 red PNG.
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00,
        0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0c, 0x20,
        0x0a, 0x00, 0x5c, 0x86, 0x07, 0xf9, 0x46, 0x3c, 0x6c, 0x2f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    // The elements are single bytes, so sizeof gives their count and png + sizeof(png) is one past
    // the last.
    return {png, png + sizeof(png)};
}

}  // namespace

TEST(Workbook, CellsLocksProtectionAndPicturesSurviveSaving) {
    REQUIRE_OFFICE();
    test::TempFolder tmp;
    for (const char* name : {"book.xls", "book.xlsx"}) {
        SCOPED_TRACE(name);
        fs::path file = tmp / name;
        // Writing and reading are separate runs with a workbook each, so the second one checks
        // what reached the file, not what was still in memory.
        Result made = test::shared_office()->run([&](Session& s) {
            auto wb = s.new_workbook();
            wb->set_sheet_count(2);
            // The later call wins where the two overlap: the whole 3 x 3 block is unlocked, then
            // its middle cell is locked again.
            wb->set_locked(2, 1, 1, 3, 3, false);
            wb->set_locked(2, 2, 2, 1, 1, true);
            // Every cell gets a text before the sheet is protected, so that reading back can tell
            // a cell that was skipped from one that was cleared.
            Block old(3, 3);
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) old.at(r, c) = Cell::of("было");
            wb->write(2, 1, 1, old);
            wb->protect(2, "секрет");
            Block b(3, 3);
            b.at(1, 1) = Cell::of(Figure::from_hundredths(1250));
            b.at(1, 2) = Cell::of(*Figure::parse("-9999999999999.99"));
            b.at(2, 1) = Cell::of("Ёлка «тест»");
            b.at(2, 2) = Cell::of(Figure::from_whole(7));  // locked: stays "было"
            wb->write_unlocked(2, 1, 1, b);
            // The picture hangs from row 3, column 2 of sheet 1, 0 across and 35 down from the
            // cell's corner, 2000 wide and 1000 high.
            wb->insert_picture(1, Picture{tiny_png(), 3, 2, 0, 35, 2000, 1000});
            wb->save(file, format_of(file));
        });
        // Ends the whole test, so if book.xls fails here, book.xlsx is not tried.
        ASSERT_TRUE(made) << made.message();

        Result read = test::shared_office()->run([&](Session& s) {
            auto wb = s.workbook_from(file);
            // A failed ASSERT leaves only this lambda. The failure is recorded, but the code after
            // run still goes on.
            ASSERT_EQ(wb->sheet_count(), 2);
            Block b = wb->read(2, 1, 1, 3, 3);
            EXPECT_EQ(b.at(1, 1), Cell::of(Figure::from_hundredths(1250)));
            EXPECT_EQ(b.at(1, 2), Cell::of(*Figure::parse("-9999999999999.99")));
            EXPECT_EQ(b.at(1, 3), Cell::empty());  // an empty cell of the block clears the cell
            EXPECT_EQ(b.at(2, 1), Cell::of("Ёлка «тест»"));
            EXPECT_EQ(b.at(2, 2), Cell::of("было"));
            EXPECT_TRUE(wb->is_locked(2, 2, 2));
            EXPECT_FALSE(wb->is_locked(2, 1, 1));
            EXPECT_TRUE(wb->is_protected(2));
            // A wrong password must throw and also leave the sheet protected, hence the second
            // look before the right one is tried.
            EXPECT_THROW(wb->unprotect(2, "не тот"), WrongPassword);
            EXPECT_TRUE(wb->is_protected(2));
            wb->unprotect(2, "секрет");
            EXPECT_FALSE(wb->is_protected(2));
            auto pics = wb->pictures(1);
            ASSERT_EQ(pics.size(), 1u);
            // The expected place is worked out from the cell's rectangle in the reopened book, not
            // from fixed numbers. The tolerance of 2 units leaves room for rounding in the saved
            // file.
            Rect cell = wb->cell_rect(1, 3, 2);
            EXPECT_NEAR(pics[0].rect.x, cell.x, 2);
            EXPECT_NEAR(pics[0].rect.y, cell.y + 35, 2);
            EXPECT_NEAR(pics[0].rect.width, 2000, 2);
            EXPECT_NEAR(pics[0].rect.height, 1000, 2);
            EXPECT_FALSE(pics[0].png.empty());
        });
        ASSERT_TRUE(read) << read.message();
    }
}
