// Keeping the texts of a text table's cells on one line: the cells' widths
// read once per table, their fonts in as few reads as they allow, and a
// smaller character height set only on a cell whose text would wrap. Seen
// only by the UNO driver.
#pragma once

#include <string>
#include <vector>

#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/text/XTextTable.hpp>

#include "office/office.h"

namespace tesk::office::uno {

namespace css = com::sun::star;
using css::uno::Reference;

// The text of a cell of a table, its row and column from 1.
struct TableText {
    int row = 0, col = 0;
    std::string text;
};

void fit_cells_on_one_line(const Reference<css::lang::XComponent>& doc, const Reference<css::text::XTextTable>& table,
                           const std::vector<TableText>& cells);

// The character height of a rectangle of a table's cells (1-based) in
// points; 0 where its cells' heights differ.
double cells_char_height(const Reference<css::text::XTextTable>& table, int row, int col, int rows, int cols);

}  // namespace tesk::office::uno
