// The report "correct": the protocol of a check run as a printable document and its preview windows.
#pragma once

#include <QDialog>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

class QPrinter;
class QPrintPreviewWidget;

namespace tesk::ui {

// One row of the report: message, values text and, for the whole-document
// control, the section. Line feeds inside the texts start new lines.
struct ReportRow {
    QString cmust;
    QString cis;
    QString craz;
};

// The report as HTML: a heading and a table of the rows, the section column
// only when `with_sections`. The values texts may break between their terms,
// never inside a number.
QString protocol_html(const QString& title, const std::vector<ReportRow>& rows, bool with_sections);
// The document of the report, in the report's font.
void fill_protocol_document(QTextDocument& document, const QString& title, const std::vector<ReportRow>& rows,
                            bool with_sections);

// A window that previews the report on its printed pages, with buttons to
// print, zoom and close. Every protocol opens the same way: maximised, the
// page at its actual size.
class ProtocolPreview : public QDialog {
    Q_OBJECT
public:
    ProtocolPreview(QWidget* parent, const QString& caption, const QString& title, const std::vector<ReportRow>& rows,
                    bool with_sections);
    ~ProtocolPreview() override;
    QPrintPreviewWidget* preview() const { return preview_; }
    const QTextDocument& document() const { return document_; }

private:
    void paint(QPrinter* printer);
    void print();

    std::unique_ptr<QPrinter> printer_;
    QTextDocument document_;
    QPrintPreviewWidget* preview_ = nullptr;
};

}  // namespace tesk::ui
