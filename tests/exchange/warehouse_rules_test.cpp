// The rule tables of the warehouse upload: where each stored cell goes, which are left out, where rows end.
#include <gtest/gtest.h>

#include "exchange/warehouse_rules.h"

namespace tesk::warehouse {
namespace {

// Checks the warehouse upload rules as pure lookups, with no database or connection. A cell is
// described by form code, year, section, row, field and last field; placing it yields a line, a
// column and a fraction flag. Two further rules take the cell together with the column already
// worked out for it, and say whether it is left out and whether its row stops there. The tables
// mostly pair a cell that a rule catches with a neighbour in row, field, year or form that it must
// not catch.
struct PlaceCase {
    const char* code;
    // Fields are numbered from 3, the first figure of a row, which is why an unshifted first cell
    // lands in column "03".
    int year, section, row, field, last_field;
    const char* line;
    const char* column;
    // 0 marks a numerator, 1 a denominator, and -1 a cell that is not part of a fraction.
    int flag;
};

// When no special rule applies, the row becomes the line and the field the column, padded to two
// digits: row 12, field 7 gives "12" and "07". Special rules depend on the year as well as the
// form. For "d7    " in 2005, rows 1 and 2 both go to line "01" as numerator and denominator, and
// rows 49 and 50 to line "48", while row 90 keeps its number. A new rule needs a case inside its
// range and one just outside it.
TEST(WarehouseRules, EachCellGoesToTheLineColumnAndFlagOfTheFirstRuleItMeets) {
    const PlaceCase cases[] = {
        // 76-РИК 1999, section 01: pairs of fields to one column, numerator and denominator by parity.
        {"76rik ", 1999, 1, 5, 3, 11, "05", "03", 0},
        {"76rik ", 1999, 1, 5, 4, 11, "05", "03", 1},
        {"76rik ", 1999, 1, 5, 7, 11, "05", "05", 0},
        {"76rik ", 1999, 1, 5, 9, 11, "05", "09", 0},
        {"76rik ", 1999, 1, 22, 6, 11, "22", "04", 1},
        {"76rik ", 1999, 1, 14, 6, 11, "14", "04", -1},
        {"76riki", 1999, 1, 15, 5, 11, "15", "04", 0},
        {"76riki", 1999, 1, 18, 5, 11, "18", "04", -1},
        {"76riki", 2005, 2, 17, 4, 8, "17", "04", 0},
        {"76riki", 2005, 2, 17, 6, 8, "17", "06", -1},
        {"76riki", 2005, 2, 19, 4, 8, "19", "04", -1},
        {"76rii ", 2010, 6, 18, 13, 15, "18", "10", 1},
        {"76rii ", 2010, 6, 18, 12, 15, "18", "10", 0},
        {"76rii ", 2010, 6, 18, 6, 15, "18", "05", -1},
        {"76rii ", 2010, 6, 19, 13, 15, "19", "13", -1},
        {"76rik ", 2010, 1, 150, 3, 11, "150", "03", -1},
        // Д-7: lines moved up, fractions in column 04.
        {"d7    ", 2005, 1, 2, 4, 10, "01", "04", 1},
        {"d7    ", 2005, 1, 1, 4, 10, "01", "04", 0},
        {"d7s   ", 2005, 1, 50, 4, 10, "48", "04", 1},
        {"d7    ", 2005, 1, 49, 4, 10, "48", "04", 0},
        {"d7    ", 2005, 1, 90, 3, 10, "90", "03", -1},
        {"d7s   ", 2008, 1, 55, 4, 10, "53", "04", -1},
        // Д-9 before 2008: Table 1a.
        {"d9    ", 2005, 1, 1, 5, 29, "01", "05", 0},
        {"d9    ", 2005, 1, 2, 5, 29, "01", "05", 1},
        {"d9    ", 2005, 1, 2, 6, 29, "01", "06", 1},
        {"d9    ", 2005, 1, 2, 7, 29, "01", "07", -1},
        {"d9    ", 2005, 1, 68, 3, 29, "19", "03", -1},
        {"d9    ", 2005, 1, 42, 5, 29, "24", "05", 1},
        {"d9    ", 2005, 1, 53, 10, 29, "37", "10", 0},
        {"d9    ", 2005, 1, 54, 10, 29, "37", "10", 1},
        {"d9    ", 2005, 1, 66, 10, 29, "52", "03", -1},
        {"d9    ", 2005, 1, 73, 4, 29, "51", "04", -1},
        {"d9    ", 2008, 1, 2, 5, 29, "02", "05", -1},
        // Three-digit lines, shifted columns.
        {"d11   ", 2005, 2, 7, 3, 10, "007", "03", -1},
        {"d11   ", 2004, 2, 7, 3, 10, "07", "03", -1},
        {"d13   ", 2004, 1, 8, 3, 29, "08", "14", -1},
        {"d13   ", 2004, 1, 8, 9, 29, "08", "20", -1},
        {"d13   ", 2004, 1, 7, 3, 29, "07", "03", -1},
        {"d13   ", 2006, 1, 8, 3, 29, "08", "03", -1},
        {"d13   ", 2006, 1, 9, 3, 29, "09", "14", -1},
        // Vocational forms.
        {"pt1sv ", 2003, 1, 8, 11, 12, "08", "11", 0},
        {"pt1sv ", 2003, 1, 8, 12, 12, "08", "11", 1},
        {"pt1sv ", 2003, 1, 8, 10, 12, "08", "10", -1},
        {"pt1sv ", 2000, 1, 8, 5, 20, "08", "05", 1},
        {"pt1sv ", 2000, 1, 9, 20, 20, "08", "20", 0},
        {"pt1sv ", 2000, 1, 10, 20, 20, "09", "20", -1},
        {"pt3sv ", 2009, 1, 22, 5, 10, "22", "06", -1},
        {"pt3sv ", 2008, 1, 22, 5, 10, "22", "05", -1},
        {"pt5sv ", 2010, 1, 3, 3, 10, "003", "03", -1},
        {"pt11sv", 2000, 1, 101, 10, 10, "00", "03", -1},
        {"pt11sv", 2000, 1, 101, 9, 10, "01", "09", -1},
        {"pt11sv", 2000, 2, 205, 4, 10, "05", "04", -1},
        {"pt11s ", 2010, 1, 1, 10, 10, "00", "03", -1},
        {"pt11s ", 2000, 1, 1, 10, 10, "01", "10", -1},
        {"pt20s ", 2010, 1, 150, 3, 10, "50", "03", -1},
        // Summary ОШ-2.
        {"osh2sv", 2010, 10, 7, 3, 10, "06", "03", -1},
        {"osh2sv", 2009, 10, 7, 3, 10, "07", "03", -1},
        {"osh2s ", 2010, 5, 3, 3, 10, "25", "03", -1},
        {"osh2sv", 2010, 5, 3, 3, 10, "25", "03", -1},
        // Any other cell.
        {"d4    ", 2010, 3, 12, 7, 10, "12", "07", -1},
    };
    for (const PlaceCase& c : cases) {
        // The braces fill the cell by position, so the order must stay code, year, section, row,
        // field, last field; swapping two of the numbers would still compile.
        Placement p = place_cell({c.code, c.year, c.section, c.row, c.field, c.last_field});
        EXPECT_EQ(p.line, c.line) << c.code << c.year << " s" << c.section << " r" << c.row << " f" << c.field;
        EXPECT_EQ(p.column, c.column) << c.code << c.year << " s" << c.section << " r" << c.row << " f" << c.field;
        EXPECT_EQ(p.flag, c.flag) << c.code << c.year << " s" << c.section << " r" << c.row << " f" << c.field;
    }
}

// Shared by the two tests below. The column is given apart from the field because the two can
// differ: field 9 of row 8 in the 2004 "d13   " case has been moved to column "20".
struct CellCase {
    const char* code;
    int year, section, row, field;
    const char* column;  // as worked out
    bool yes;
};

// The false cases mark the edges of a rule. For "76rik " in 2010 only field 4 of row 177 is
// dropped, not field 5 beside it nor field 4 of row 176; for "osh2sv" the same cell is dropped in
// 2010 but kept in 2009.
TEST(WarehouseRules, CellsLeftOut) {
    const CellCase cases[] = {
        {"76rik ", 2010, 1, 177, 4, "04", true},
        {"76rik ", 2010, 1, 177, 5, "05", false},
        {"76rik ", 2010, 1, 176, 4, "04", false},
        {"76rikf", 2010, 1, 16, 6, "06", true},
        {"76rikf", 2010, 1, 17, 6, "06", false},
        {"d7    ", 2009, 1, 2, 3, "03", true},
        {"d7s   ", 2005, 1, 55, 3, "03", true},
        {"d7    ", 2005, 1, 2, 4, "04", false},
        {"83rik ", 2010, 99, 5, 17, "17", true},
        {"83rik ", 2010, 99, 5, 18, "18", false},
        {"83rik ", 2010, 98, 5, 17, "17", false},
        {"osh2sv", 2010, 9, 6, 3, "03", true},
        {"osh2sv", 2009, 9, 6, 3, "03", false},
    };
    // Last field is 40 throughout, beyond the fields used in either table, so these cases never
    // sit at the end of a row.
    for (const CellCase& c : cases)
        EXPECT_EQ(left_out({c.code, c.year, c.section, c.row, c.field, 40}, c.column), c.yes)
            << c.code << c.year << " s" << c.section << " r" << c.row << " f" << c.field;
}

// A yes belongs to the last column that is still sent. The answer is for that column alone: row 21
// of section 7 says yes at "03" and no again at "04", so a caller has to stop at the first yes and
// not ask about later columns.
TEST(WarehouseRules, RowsCutAfterAColumn) {
    const CellCase cases[] = {
        {"76rik ", 2015, 7, 21, 3, "03", true},
        {"76rik ", 2015, 7, 21, 4, "04", false},
        {"76rii ", 2015, 6, 20, 8, "08", true},
        {"76riki", 2010, 7, 16, 3, "03", true},
        {"76riki", 2011, 7, 16, 3, "03", false},
        {"76rik ", 2015, 2, 24, 3, "03", true},
        {"76rik ", 2015, 2, 23, 3, "03", false},
        {"d13   ", 2004, 1, 8, 9, "20", true},
        {"d13   ", 2009, 8, 16, 3, "03", true},
        {"pt1sv ", 2003, 1, 9, 21, "21", true},
        {"pt1sv ", 2003, 1, 8, 21, "21", false},
        {"pt1sv ", 2007, 1, 9, 21, "21", false},
        {"83rik ", 2010, 21, 7, 3, "03", true},
        {"sv_1  ", 2010, 6, 4, 3, "03", true},
        {"1do_sv", 2010, 7, 17, 3, "03", true},
        {"d4    ", 2010, 7, 17, 3, "03", false},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(row_ends_after({c.code, c.year, c.section, c.row, c.field, 40}, c.column), c.yes)
            << c.code << c.year << " s" << c.section << " r" << c.row << " f" << c.field;
}

// The place alone does not decide: place "2" gives 6 for "pt1sv " but 2 for "76rik ", and place
// "3" gives 7 for "pt3sv " but 9 for "76rik ".
TEST(WarehouseRules, TheDimensionComesFromTheFormAndThePlace) {
    EXPECT_EQ(dimension_of("pt1sv ", "2"), 6);
    EXPECT_EQ(dimension_of("pt3sv ", "3"), 7);
    EXPECT_EQ(dimension_of("kdn1  ", "1"), 15);
    EXPECT_EQ(dimension_of("76rik ", "3"), 9);
    EXPECT_EQ(dimension_of("76rik ", "2"), 2);
    EXPECT_EQ(dimension_of("d4    ", "1"), 1);
}

}  // namespace
}  // namespace tesk::warehouse
