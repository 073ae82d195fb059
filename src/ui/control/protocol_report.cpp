/*
 * Turns report rows into one HTML table and shows it in a print preview dialog. The constructor
 * loads the table into document_ once, and both the preview and the "Печать" button draw that
 * document through paint, on the one printer_ they share. Each drawing lays the document out again
 * to the printer's current page.
 */
#include "control/protocol_report.h"

#include "control/printed_page.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk::ui {

namespace {

// Escaping comes first, or the added tags would be escaped too: "a<b", a line feed and "c" become
// "a&lt;b<br>c".
QString cell(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

bool sign(QChar c) { return QStringLiteral("+-=<>*/%").contains(c); }

// A values text ("12=5+7") with a place to break after each run of signs,
// so that a long sum wraps between its terms.
QString breakable(const QString& values) {
    QString out;
    out.reserve(values.size() + values.size() / 4);
    for (qsizetype i = 0; i < values.size(); ++i) {
        out += values[i];
        // The zero-width space lets a line wrap without showing anything. "12=5+7" gets one after
        // "=" and one after "+", "5+-7" only after "-", and a sign at the very end gets none.
        if (sign(values[i]) && i + 1 < values.size() && !sign(values[i + 1])) out += QChar(0x200B);
    }
    return out;
}

}  // namespace

QString protocol_html(const QString& title, const std::vector<ReportRow>& rows, bool with_sections) {
    // Keeps the section column, asked for at 1% of the width, from breaking its text.
    const QString whole = QStringLiteral(" style=\"white-space: nowrap\"");
    QString html = QStringLiteral("<h3 align=center>") + cell(title) + QStringLiteral("</h3>");
    html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=4 width=100%><tr>");
    if (with_sections) html += QStringLiteral("<th width=1%") + whole + QStringLiteral(">Раздел</th>");
    html += QStringLiteral("<th>Формула проверки</th><th width=30%>Результат проверки</th></tr>");
    for (const ReportRow& r : rows) {
        html += QStringLiteral("<tr>");
        if (with_sections) html += QStringLiteral("<td align=center") + whole + QStringLiteral(">") + cell(r.craz) + QStringLiteral("</td>");
        // breakable goes before cell: run after it, it would put breaks among the signs of "<br>"
        // and spoil the tag.
        html += QStringLiteral("<td>") + cell(r.cmust) + QStringLiteral("</td><td>") + cell(breakable(r.cis)) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

void fill_protocol_document(QTextDocument& document, const QString& title, const std::vector<ReportRow>& rows,
                            bool with_sections) {
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(protocol_html(title, rows, with_sections));
}

ProtocolPreview::ProtocolPreview(QWidget* parent, const QString& caption, const QString& title,
                                 const std::vector<ReportRow>& rows, bool with_sections)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(caption);
    // print_on_page takes the page size from the printer, so the page is set before anything is
    // painted.
    set_protocol_page(*printer_);
    fill_protocol_document(document_, title, rows, with_sections);

    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    // The widget asks for its pages through this signal and draws none itself.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ProtocolPreview::paint);
    // The page as large as it prints: readable without zooming.
    preview_->setZoomFactor(1.0);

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
    // Enter closes the window unless another button has the focus.
    add(QStringLiteral("Закрыть"), [this] { accept(); })->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(preview_, 1);
    // The size the window takes once it is no longer maximised.
    resize(900, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
ProtocolPreview::~ProtocolPreview() = default;

void ProtocolPreview::paint(QPrinter* printer) { print_on_page(document_, printer); }

// The dialog changes printer_ itself, so a paper size chosen there is used when paint lays the
// document out; cancelling prints nothing.
void ProtocolPreview::print() {
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() == QDialog::Accepted) paint(printer_.get());
}

}  // namespace tesk::ui
