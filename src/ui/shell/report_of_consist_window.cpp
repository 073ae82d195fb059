// The preview of the report on summary forms.
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/report_of_consist.h"
#include "shell/services.h"
#include "shell/windows.h"

namespace tesk::ui {

// A form with no rows still gets its place in this flow: with an empty result the preview opens
// with the table header and the explanatory paragraph alone.
void show_report_of_consist(QWidget* parent, application& app) {
    const std::string year = app.ctx.current_year;
    std::vector<ConsistRow> rows;
    try {
        // The query runs before any markup is built, so a DbError ends in a message box and no
        // half-filled preview opens.
        rows = Report_of_consist(app.db(), year);
    } catch (const DbError& e) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(e.what()));
        return;
    }
    QString html = "<html><body><h3>" + qs(report_of_consist_title(year)).toHtmlEscaped() + "</h3>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Форма</th><th>Документов</th>"
            "<th>Прошли контроль</th><th>Не прошли контроль</th></tr>";
    // Form names are escaped because they come from the data and go straight into markup; the
    // three counts are numbers and need no escaping.
    for (const ConsistRow& r : rows)
        html += "<tr><td>" + qs(r.name_of_form).toHtmlEscaped() + "</td><td align=\"right\">" +
                QString::number(r.document) + "</td><td align=\"right\">" + QString::number(r.document_ok) +
                "</td><td align=\"right\">" + QString::number(r.document_nok) + "</td></tr>";
    html += "</table><p>Документ — данные района по форме, проверенные за отчетный период; документ прошел контроль, "
            "когда последняя проверка каждого его раздела прошла без ошибок.</p></body></html>";
    shell_services().preview_report(parent, "Отчет по сводным формам ФГСН", html);
}

}  // namespace tesk::ui
