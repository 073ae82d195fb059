// The previews of the input and control status reports.
#include <QStringList>

#include "proc/codes.h"
#include "proc/journals.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/status_reports.h"
#include "shell/windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

QString esc(const std::string& s) { return qs(s).toHtmlEscaped(); }

QString entry_mark(int m) { return m == 1 ? "+" : ""; }
// Values other than 1 and 2 give an empty mark, which callers show as a blank cell or treat as no
// control done.
QString control_mark(int m) { return m == 1 ? "+" : m == 2 ? "−" : ""; }

// The three parts are inserted as markup without escaping, so callers must escape any data text in
// them beforehand.
QString page(const QString& heading, const QString& body, const QString& legend) {
    return "<html><body><h3>" + heading + "</h3>" + body + "<p>" + legend + "</p></body></html>";
}

QString table_head(const QStringList& columns) {
    QString h = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>";
    for (const QString& c : columns) h += "<th>" + c + "</th>";
    return h + "</tr>";
}

// One line per district: its number, code and name and the mark of each section.
void preview_districts(QWidget* parent, application& app, bool control) {
    Context& ctx = app.ctx;
    std::vector<DistrictStatus> rows;
    try {
        // Both queries return the same row type, which lets one table builder serve the two
        // reports; a failure is reported before any markup exists.
        rows = control ? give_report_corr(app.db(), ctx) : give_report1(app.db(), ctx);
    } catch (const DbError& e) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(e.what()));
        return;
    }
    // The sections as the form prints them (1.1, 1.2 …); the form-level control as "Форма".
    QStringList columns{"№", "Код", "Район"};
    // Index 0 stands for the form-level control and appears only in the control report. With
    // count_of_raz equal to 3 that report gets four mark columns, 0 to 3, and the entry report
    // three, 1 to 3.
    for (int i = control ? 0 : 1; i <= ctx.count_of_raz; ++i)
        columns << (i == 0 ? QString("Форма") : qs(printed_section(ctx.current_form, i)));
    QString body = table_head(columns);
    for (const DistrictStatus& r : rows) {
        body += "<tr><td>" + QString::number(r.nnum) + "</td><td>" + esc(r.creg) + "</td><td>" + esc(r.cname) + "</td>";
        // The bounds must match those of the header loop above, otherwise marks land under the
        // wrong section.
        for (int i = control ? 0 : 1; i <= ctx.count_of_raz; ++i) {
            // The marks are indexed by section number itself, so nraz has to reach index
            // count_of_raz; in the entry report element 0 is simply not read.
            int m = r.nraz[static_cast<std::size_t>(i)];
            body += "<td align=\"center\">" + (control ? control_mark(m) : entry_mark(m)) + "</td>";
        }
        body += "</tr>";
    }
    body += "</table>";
    QString title = control ? "Отчет о коррекции" : "Отчет о входимости";
    QString heading = title + ": " + esc(ctx.current_name_of_form) + ". " + esc(ctx.current_name_of_reg) + ". " +
                      esc(get_name_of_period(ctx.current_year));
    QString legend = control ? "+ — контроль раздела пройден, − — при контроле раздела найдены ошибки; «Форма» — "
                               "межраздельный контроль формы."
                             : "+ — раздел введен.";
    shell_services().preview_report(parent, title, page(heading, body, legend));
}

// Without a mark the date is dropped too, so an empty result reliably means nothing to show, which
// the caller tests for.
QString with_day(const QString& mark, const std::string& iso) {
    if (mark.isEmpty()) return "";
    return mark + " " + qs(shown_date(iso));
}

}  // namespace

void show_give_report1(QWidget* parent, application& app) { preview_districts(parent, app, false); }

void show_give_report_corr(QWidget* parent, application& app) { preview_districts(parent, app, true); }

// Unlike the district tables, this one has a line per form and folds the sections into one cell,
// listing only those with something to report.
void show_give_report_terr(QWidget* parent, application& app) {
    const Context& ctx = app.ctx;
    std::vector<FormStatus> forms;
    try {
        forms = give_report_terr(app.db(), ctx);
    } catch (const DbError& e) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(e.what()));
        return;
    }
    QString body = table_head({"Код", "Форма", "Разделы: ввод / контроль"});
    for (const FormStatus& f : forms) {
        QStringList sections;
        // The length of control drives the loop, and entry, stored and checked are read at the
        // same index, so all four must run in parallel.
        for (std::size_t i = 0; i < f.control.size(); ++i) {
            QString entry = with_day(entry_mark(f.entry[i]), f.stored[i]);
            QString check = with_day(control_mark(f.control[i]), f.checked[i]);
            // A section neither entered nor checked is left out; if that holds for all of them,
            // the cell says that there is no data.
            if (entry.isEmpty() && check.isEmpty()) continue;
            // Entry stands before the slash and control after it, with a dash for the missing
            // half: a section entered but not yet checked shows "+" with its date, then "/ —".
            sections << qs(Get_razdel_str(static_cast<int>(i))) + ": " + (entry.isEmpty() ? "—" : entry) + " / " +
                            (check.isEmpty() ? "—" : check);
        }
        // The joined section text is escaped once as a whole, so its pieces are kept as plain text
        // until here; escaping them earlier would show entities to the user.
        body += "<tr><td>" + esc(f.ccode) + "</td><td>" + esc(f.cname) + "</td><td>" +
                (sections.isEmpty() ? QString("нет данных") : sections.join("; ").toHtmlEscaped()) + "</td></tr>";
    }
    body += "</table>";
    QString title = "Отчет по территории";
    QString heading = title + ": " + esc(ctx.current_name_of_subreg) + ". " + esc(get_name_of_period(ctx.current_year));
    shell_services().preview_report(parent, title,
                                    page(heading, body,
                                         "Ввод: + и дата первого сохранения раздела. Контроль: + пройден, − найдены "
                                         "ошибки, и дата последнего контроля."));
}

}  // namespace tesk::ui
