/*
 * Turns the rows of a check run into two-column report rows and either fills a document with them
 * or opens a modal preview; both ways go through report_rows, so they hold the same lines.
 */
#include "editor/correct_report.h"

#include <QTextDocument>

#include "control/control_windows.h"
#include "control/protocol_report.h"

namespace tesk::ui {

std::unique_ptr<QTextDocument> correct_document(const QString& heading, const std::vector<check::ProtocolRow>& rows) {
    auto doc = std::make_unique<QTextDocument>();
    fill_protocol_document(*doc, heading, report_rows(rows), false);
    return doc;
}

void preview_correct(QWidget* parent, const QString& heading, const std::vector<check::ProtocolRow>& rows,
                     const QString& caption) {
    ProtocolPreview window(parent, caption.isEmpty() ? heading : caption, heading, report_rows(rows), false);
    window.setObjectName("correct");
    window.exec();
}

}  // namespace tesk::ui
