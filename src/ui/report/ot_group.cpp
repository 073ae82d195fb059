/*
 * Lists the federal districts and makes a report for the current one, staying open for further
 * choices. The kind given at the opening decides the path in choose(): a zone kind goes to
 * zone_report, and "district" goes by the form in the shared context to the report output window,
 * to otchet_d9 or to a message that there is no such report. The constructor fills content_ once,
 * and a table row is used as its index.
 */
#include "report/ot_group.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "proc/lookups.h"
#include "report/ch_report.h"
#include "report/group.h"
#include "report/sections.h"
#include "report/zone.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/busy_windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

class ot_group : public QDialog {
public:
    ot_group(QWidget* parent, application& app, const std::string& kind) : QDialog(parent), app_(app) {
        setObjectName("ot_group");
        setModal(true);
        // The customised title bar has a caption but no close button, in keeping with the empty
        // reject() below.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        type_for_print_ = kind;
        zone_ = zone_kind(kind);
        // A zone report belongs to no single form. The clearing acts on the application's own
        // context, so it lasts after this window closes, and it comes before the title, which is
        // built from the form name.
        if (zone_) {
            app_.ctx.current_form.clear();
            app_.ctx.current_name_of_form.clear();
        }
        setWindowTitle(qs(std::string(group_caption) + " - " + app_.ctx.current_name_of_form));
        content_ = federal_district_list(app_.db());

        auto* layout = new QVBoxLayout(this);
        list_ = new QTableWidget(static_cast<int>(content_.size()), 2, this);
        list_->setObjectName("List_of_content");
        list_->setHorizontalHeaderLabels({"Федеральный округ", "Код"});
        list_->verticalHeader()->hide();
        list_->setShowGrid(true);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Row r shows content_[r] and choose() relies on it, so the table must not be sorted or
        // filtered by itself.
        for (int r = 0; r < list_->rowCount(); ++r) {
            const FederalDistrict& d = content_[static_cast<std::size_t>(r)];
            list_->setItem(r, 0, new QTableWidgetItem(qs(trim(d.name_of_fd))));
            list_->setItem(r, 1, new QTableWidgetItem(qs(d.num_of_fd)));
        }
        list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        // Wide enough for the window title with 80 pixels to spare, and at least 360.
        list_->setMinimumWidth(std::max(360, fontMetrics().horizontalAdvance(windowTitle()) + 80));
        // Nothing is selected at the opening, but the first row is current, so
        // that Enter and "Выбрать" choose it; a click makes another row current.
        list_->clearSelection();
        // NoUpdate moves the current index without touching the selection; setCurrentCell would
        // select the row as well.
        if (list_->rowCount() > 0)
            list_->selectionModel()->setCurrentIndex(list_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
        layout->addWidget(list_);

        auto* bar = new QHBoxLayout;
        auto* pick = new QPushButton("Выбрать", this);
        pick->setObjectName("choose");
        pick->setDefault(true);
        auto* exit = new QPushButton("Выход", this);
        exit->setObjectName("exit");
        bar->addWidget(pick);
        bar->addWidget(exit);
        layout->addLayout(bar);
        connect(pick, &QPushButton::clicked, this, [this] { choose(); });
        // The qualified call gets past the empty override, through which Escape does nothing.
        connect(exit, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    }

    // Only "Выход" closes the window.
    void reject() override {}

private:
    // On the current row.
    void choose() {
        const int row = list_->currentRow();
        // currentRow() is -1 when the table is empty.
        if (row < 0 || row >= static_cast<int>(content_.size())) return;
        const FederalDistrict& d = content_[static_cast<std::size_t>(row)];
        current_name_ = trim(d.name_of_fd);
        current_num_ = d.num_of_fd;
        Context& ctx = app_.ctx;
        // Zone kinds are dealt with first, because the form was cleared for them and the tests on
        // it below would not fit.
        if (zone_) {
            ZoneRequest r{ctx.current_reg, zone_->prevyear, zone_->dofd, current_num_, Get_RodPad_FD(current_name_),
                          zone_->addstring};
            Shown shown;
            {
                // The busy state ends with this block, before the outcome is shown.
                BusyWindows busy;
                shown = zone_report(report_window_hooks().place(app_), app_.db(), app_.data_folder(), ctx,
                                    zone_->selo, r);
            }
            show_outcome(this, app_, shown);
            return;
        }
        // Past the zone branch only "district" has reports; any other kind is named in the
        // message.
        if (type_for_print_ != "district") {
            message_box(this, Icon::Warning, qs(app_.caption()),
                        qs("Отчет по группе территорий \"" + type_for_print_ + "\" не предусмотрен."));
            return;
        }
        // These forms are left to the output window, which opens modally over this one and gets
        // its title and the district's code and name.
        if (handed_on_to_report(ctx.current_form)) {
            open_ch_report(this, app_,
                           {type_for_print_, ctx.current_form, ss(windowTitle()), current_num_, current_name_, 0});
            return;
        }
        // The code is compared with its padding, "d9" and four spaces, six characters in all; a
        // trimmed "d9" would not match.
        if (ctx.current_form == "d9    ") {
            Shown shown;
            {
                BusyWindows busy;
                shown = otchet_d9(report_window_hooks().place(app_), app_.db(), ctx, current_name_, current_num_);
            }
            show_outcome(this, app_, shown);
            return;
        }
        std::string name = name_of_form(app_.db(), ctx.current_form);
        // A form without a name in the database is shown by its trimmed code, so that the message
        // does not quote an empty name.
        if (name.empty()) name = trim(ctx.current_form);
        message_box(this, Icon::Warning, qs(app_.caption()),
                    qs("Отчет по федеральному округу по форме \"" + name + "\" не предусмотрен."));
    }

    application& app_;
    std::string type_for_print_;
    const ZoneKind* zone_ = nullptr;
    std::vector<FederalDistrict> content_;
    QTableWidget* list_ = nullptr;
    std::string current_name_, current_num_;
};

}  // namespace

void open_ot_group(QWidget* parent, application& app, const std::string& kind) {
    // The window lives on the stack for as long as exec() runs, and it holds app by reference.
    ot_group w(parent, app, kind);
    w.exec();
}

}  // namespace tesk::ui
