// A text document printed on the printer's page: laid out to the page within
// the printer's margins, with no second margin of its own, words kept whole.
#pragma once

class QPrinter;
class QTextDocument;

namespace tesk::ui {

// The printer's page: A4 upright, margins of 15 mm.
void set_protocol_page(QPrinter& printer);

// Lays the document out to the printer's page and prints it there.
void print_on_page(QTextDocument& document, QPrinter* printer);

}  // namespace tesk::ui
