#include "editor/correct_report.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace tesk::ui {

namespace {

QString cell(const std::string& text) { return "<td>" + QString::fromStdString(text).toHtmlEscaped() + "</td>"; }

}  // namespace

std::unique_ptr<QTextDocument> correct_document(const QString& heading, const std::vector<check::ProtocolRow>& rows) {
    QString html = "<h3 align=center>" + heading.toHtmlEscaped() + "</h3>"
                   "<table border=1 cellspacing=0 cellpadding=4 width=100%>"
                   "<tr><th width=50%>Формула проверки</th><th width=50%>Результат проверки</th></tr>";
    for (const auto& r : rows) html += "<tr>" + cell(r.cmust) + cell(r.cis) + "</tr>";
    html += "</table>";
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont("DejaVu Sans", 10));
    doc->setHtml(html);
    return doc;
}

void print_correct(QPrinter* printer, const QString& heading, const std::vector<check::ProtocolRow>& rows) {
    correct_document(heading, rows)->print(printer);
}

void preview_correct(QWidget* parent, const QString& heading, const std::vector<check::ProtocolRow>& rows) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName("correct");
    dlg.setWindowTitle(heading);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                     [&](QPrinter* p) { print_correct(p, heading, rows); });
    dlg.exec();
}

}  // namespace tesk::ui
