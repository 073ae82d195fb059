#include "control/protocol_report.h"

#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk::ui {

namespace {

QString cell(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

}  // namespace

QString protocol_html(const QString& title, const std::vector<ReportRow>& rows, bool with_sections) {
    QString html = QStringLiteral("<h3 align=center>") + cell(title) + QStringLiteral("</h3>");
    html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=4 width=100%><tr>");
    if (with_sections) html += QStringLiteral("<th width=8%>Раздел</th>");
    html += QStringLiteral("<th>Формула проверки</th><th width=30%>Результат проверки</th></tr>");
    for (const ReportRow& r : rows) {
        html += QStringLiteral("<tr>");
        if (with_sections) html += QStringLiteral("<td align=center>") + cell(r.craz) + QStringLiteral("</td>");
        html += QStringLiteral("<td>") + cell(r.cmust) + QStringLiteral("</td><td>") + cell(r.cis) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

ProtocolPreview::ProtocolPreview(QWidget* parent, const QString& caption, const QString& title,
                                 const std::vector<ReportRow>& rows, bool with_sections)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(caption);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    document_.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document_.setHtml(protocol_html(title, rows, with_sections));

    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ProtocolPreview::paint);

    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add(QStringLiteral("Печать"), [this] { print(); });
    add(QStringLiteral("Крупнее"), [this] { preview_->zoomIn(); });
    add(QStringLiteral("Мельче"), [this] { preview_->zoomOut(); });
    buttons->addStretch();
    add(QStringLiteral("Закрыть"), [this] { accept(); })->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(preview_, 1);
}

ProtocolPreview::~ProtocolPreview() = default;

void ProtocolPreview::paint(QPrinter* printer) { document_.print(printer); }

void ProtocolPreview::print() {
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() == QDialog::Accepted) paint(printer_.get());
}

}  // namespace tesk::ui
