// The formula list window nameform_spr: the form directory one form at a time, and the preview
// of the check messages of the form shown.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "registers/registers_windows.h"
#include "shell/application.h"
#include "shell/choosers.h"
#include "shell/escape_closes.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Names and messages from the database may contain < or &, which would otherwise be read as markup
// in the report.
QString esc(const std::string& s) { return qs(s).toHtmlEscaped(); }

// The report correct_dd: the messages in the cursor's order.
QString correct_dd(const DirectoryForm& form, const std::vector<CorrectRow>& rows) {
    // Builds the page as one HTML string. With no rows the table still has its heading line, so a
    // form without formulas gives a valid, empty report.
    QString html = "<html><body><h3>Формулы логического контроля: " + esc(trim(form.name_of_form)) + "</h3>"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Код формы</th><th>Раздел</th>"
                   "<th>№ формулы</th><th>Сообщение</th></tr>";
    for (const CorrectRow& r : rows)
        html += "<tr><td>" + esc(trim(r.code_of_form)) + "</td><td align=\"center\">" + esc(r.razdel) +
                "</td><td align=\"right\">" + QString::number(r.num_of_formula) + "</td><td>" + esc(trim(r.comment)) +
                "</td></tr>";
    return html + "</table></body></html>";
}

// The form directory is read once, in the constructor, and row_ is the index of the form shown.
// The buttons move row_ through go(), and the report uses whatever form it points to. Changes to
// the directory appear when the window is opened again.
class nameform_spr : public QWidget {
public:
    nameform_spr(QWidget* parent, application& app) : QWidget(parent, Qt::Window | Qt::WindowTitleHint |
                                                                          Qt::WindowCloseButtonHint |
                                                                          Qt::CustomizeWindowHint),
                                                      app_(app) {
        setObjectName("nameform_spr");
        // The window frees itself on closing, so it must be created with new and not as a local
        // object.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle("Формирование отчета по формулам логического контроля");
        close_on_escape(this);
        // May throw DbError out of the constructor. The language then destroys the parts already
        // built and frees the memory, and open_nameform_spr() shows the message.
        forms_ = directory_forms(app_.db(), FormFilter::All, FormOrder::AsStored);
        auto* layout = new QVBoxLayout(this);
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel("Название формы", this));
        name_ = new QLineEdit(this);
        name_->setObjectName("name_of_bar");
        name_->setReadOnly(true);
        name_->setMaxLength(30);
        line->addWidget(name_, 1);
        layout->addLayout(line);
        auto* bar = new QHBoxLayout;
        auto button = [&](const QString& caption, const char* name) {
            auto* b = new QPushButton(caption, this);
            b->setObjectName(name);
            b->setAutoDefault(false);
            bar->addWidget(b);
            return b;
        };
        // This is -1 for an empty directory, which go() turns away before using it. Capturing the
        // value is enough, since forms_ does not change after the constructor.
        const int last = static_cast<int>(forms_.size()) - 1;
        connect(button("|<", "first"), &QPushButton::clicked, this, [this] { go(0); });
        // May ask for a line outside the directory; go() brings it back into range.
        connect(button("<", "previous"), &QPushButton::clicked, this, [this] { go(row_ - 1); });
        connect(button(">", "next"), &QPushButton::clicked, this, [this] { go(row_ + 1); });
        connect(button(">|", "last"), &QPushButton::clicked, this, [this, last] { go(last); });
        connect(button("Закрыть", "close"), &QPushButton::clicked, this, [this] { close(); });
        layout->addLayout(bar);
        auto* report = new QPushButton("Отчет", this);
        report->setObjectName("report");
        layout->addWidget(report);
        connect(report, &QPushButton::clicked, this, [this] { report_click(); });
        // Comes last because it needs both forms_ and name_ to be ready.
        go(0);
    }

private:
    // Stays on the first or the last row at the ends.
    void go(int row) {
        // Needed before the clamp: with no forms the upper bound would be -1, below the lower
        // bound, which std::clamp does not allow.
        if (forms_.empty()) return;
        // With three forms, ">" on index 2 asks for 3 and stays on 2, and "<" on index 0 asks for
        // -1 and stays on 0.
        row_ = std::clamp(row, 0, static_cast<int>(forms_.size()) - 1);
        name_->setText(qs(trim(forms_[static_cast<std::size_t>(row_)].name_of_bar)));
    }

    void report_click() {
        // With an empty directory row_ is still 0, which is no valid index, so the click does
        // nothing.
        if (forms_.empty()) return;
        const DirectoryForm& f = forms_[static_cast<std::size_t>(row_)];
        std::vector<CorrectRow> rows;
        try {
            // Read at each click, so the report follows the database and not the state at opening.
            // An error ends the click without a preview.
            rows = correct_of_form(app_.db(), f.code_of_form);
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return;
        }
        shell_services().preview_report(this, "Формулы логического контроля", correct_dd(f, rows));
    }

    application& app_;
    std::vector<DirectoryForm> forms_;
    int row_ = 0;
    QLineEdit* name_ = nullptr;
};

}  // namespace

// Returns null when the directory could not be read. Otherwise the window is shown and the call
// returns at once; the pointer is good until the user closes the window, which then deletes
// itself.
QWidget* open_nameform_spr(QWidget* parent, application& app) {
    nameform_spr* w = nullptr;
    try {
        w = new nameform_spr(parent, app);
    } catch (const DbError& e) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(e.what()));
        return nullptr;
    }
    w->show();
    return w;
}

}  // namespace tesk::ui
