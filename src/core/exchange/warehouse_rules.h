// How a stored cell goes to the data warehouse: its line, column and fraction flag, the cells left out, the rows cut short.
#pragma once

#include <string>
#include <string_view>

namespace tesk::warehouse {

// One stored cell: the row's form code (six characters), year, section and
// row numbers, the figure field f (col_03 is 3) and the section's last field.
struct CellAt {
    std::string_view code;
    int year = 0;
    int section = 0;
    int row = 0;
    int field = 3;
    int last_field = 3;
};

// Where the cell goes: line and column as sent, and the flag: -1 an ordinary
// cell, 0 the numerator and 1 the denominator of a fraction.
struct Placement {
    std::string line;
    std::string column;
    int flag = -1;
};

// The line, column and flag by the first rule that the cell meets.
Placement place_cell(const CellAt& cell);
// Whether the cell is left out (neither sent nor counted); `column` is its worked-out column.
bool left_out(const CellAt& cell, std::string_view column);
// Whether the rest of the row is skipped after this cell, whose worked-out column is `column`.
bool row_ends_after(const CellAt& cell, std::string_view column);

// The dimension of an upload: 4 + place for the vocational forms ("pt…"),
// 15 for "kdn1", 9 for place "3", else the place number.
int dimension_of(std::string_view form, std::string_view place);

// n in two digits (a leading zero below 10, every digit from 100 on) and in three.
std::string two_digits(int n);
std::string three_digits(int n);

}  // namespace tesk::warehouse
