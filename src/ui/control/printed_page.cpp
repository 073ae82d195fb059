#include "control/printed_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

namespace tesk::ui {

void set_protocol_page(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void print_on_page(QTextDocument& document, QPrinter* printer) {
    // A document without a page size is given 2 cm of margin inside the
    // printer's own; laid out to the printable area it takes the whole page.
    // Its units are those of the screen, which the print scales to the printer.
    document.setPageSize(printer->pageLayout().paintRectPixels(96).size());
    document.setDocumentMargin(0);
    // A line breaks between words (and where the text allows it), never inside a number.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.print(printer);
}

}  // namespace tesk::ui
