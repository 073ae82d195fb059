// The cell looks and single writes the program's own workbook templates are made with.
#pragma once

#include <string>

#include "office/office.h"

namespace tesk::made {

// Lengths in hundredths of a millimetre.
inline constexpr long mm = 100;

inline office::CellStyle font(double size, bool bold = false) {
    office::CellStyle s;
    s.font_size = size;
    s.bold = bold;
    return s;
}

inline office::CellStyle with(office::CellStyle s, office::CellStyle::Align align, bool wrap = false,
                              bool borders = false) {
    s.align = align;
    s.wrap = wrap;
    s.borders = borders;
    s.vcenter = true;
    return s;
}

inline void put(office::Workbook& wb, int sheet, int row, int col, const std::string& text) {
    office::Block b(1, 1);
    b.at(1, 1) = office::Cell::of(text);
    wb.write(sheet, row, col, b);
}

}  // namespace tesk::made
