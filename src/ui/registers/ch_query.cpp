// The simple query window ch_query: one cell of a form over the districts or institutions of the region.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "registers/registers_windows.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/busy_windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Modal window around a SimpleQuery: the widgets show and collect choices, while query_ holds the
// chosen period, form, section, row and column and runs the query. A choice in a combo goes to
// query_ and all five lists are then read back from it; the order goes there on a click, the
// filter just before each run.
class ch_query : public QDialog {
public:
    // query_ is built before the body runs, from the database it is given; a DbError thrown during
    // construction is caught in open_ch_query().
    ch_query(QWidget* parent, application& app, const std::string& kind)
        : QDialog(parent), app_(app), query_(app.db(), kind, app.ctx.current_reg) {
        setObjectName("ch_query");
        setModal(true);
        setWindowTitle(qs(query_.caption()));
        auto* layout = new QVBoxLayout(this);
        auto* choices = new QFormLayout;
        const char* labels[] = {"Отчетный период:", "Форма:", "Раздел:", "Строка:", "Графа:"};
        for (int i = 0; i < 5; ++i) {
            combos_[i] = new QComboBox(this);
            combos_[i]->setObjectName(QString("Statcombo%1").arg(i + 1));
            choices->addRow(labels[i], combos_[i]);
            // activated comes only from the user's own choice, not from setCurrentIndex(), so
            // refilling the lists does not lead back to chosen().
            connect(combos_[i], &QComboBox::activated, this, [this, i](int at) { chosen(i, at); });
        }
        layout->addLayout(choices);

        auto* orders = new QGroupBox("Сортировать по:", this);
        orders->setObjectName("Optiongroup1");
        auto* order_lines = new QVBoxLayout(orders);
        order_ = new QButtonGroup(this);
        const char* options[] = {"коду", "наименованию", "значению показателя", "Федеральным округам",
                                 "Экономическим районам"};
        for (int i = 0; i < 5; ++i) {
            auto* o = new QRadioButton(options[i], orders);
            o->setObjectName(QString("Option%1").arg(i + 1));
            // The button id is later cast to QueryOrder, so the options must stay in the order of
            // that enum's values.
            order_->addButton(o, i);
            order_lines->addWidget(o);
            const bool federal = app_.ctx.version == 0;
            if (i >= 3) {
                o->setVisible(federal);
                o->setEnabled(federal);
            }
        }
        // idClicked reports clicks only, so this tick does not reach query_, which keeps its own
        // starting order until the user picks one.
        order_->button(0)->setChecked(true);
        connect(order_, &QButtonGroup::idClicked, this,
                [this](int id) { query_.set_order(static_cast<QueryOrder>(id)); });
        layout->addWidget(orders);

        filter_ = new QCheckBox("Фильтрация", this);
        filter_->setObjectName("Check1");
        layout->addWidget(filter_);
        auto* bounds = new QFormLayout;
        spinner1_ = spinner("Spinner1");
        spinner2_ = spinner("Spinner2");
        bounds->addRow("Максимальное значение:", spinner1_);
        bounds->addRow("Минимальное значение:", spinner2_);
        layout->addLayout(bounds);
        // The minimum never goes above the maximum.
        connect(spinner1_, &QDoubleSpinBox::valueChanged, this, [this](double v) { spinner2_->setMaximum(v); });
        connect(filter_, &QCheckBox::toggled, this, [this] { init_spinner(); });

        auto* commands = new QHBoxLayout;
        auto* export_button = new QPushButton("Экспорт", this);
        export_button->setObjectName("Export");
        auto* run_button = new QPushButton("Выполнить", this);
        run_button->setObjectName("Run");
        commands->addWidget(export_button);
        commands->addWidget(run_button);
        layout->addLayout(commands);
        connect(export_button, &QPushButton::clicked, this, [this] { run_query(true); });
        connect(run_button, &QPushButton::clicked, this, [this] { run_query(false); });

        grid_ = new QTableWidget(0, 2, this);
        grid_->setObjectName("Grid1");
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_->verticalHeader()->hide();
        grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        // The values and their total show whole, however long.
        grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        layout->addWidget(grid_, 1);
        set_total(Figure());

        if (query_.exist_data()) fill_lists();
        init_spinner();
    }

    bool exist_data() const { return query_.exist_data(); }

private:
    // A double box because the limit of 9999999999 is beyond a 32-bit int. With no decimals, the
    // values are whole numbers that a double holds exactly, so the cast in run_query() loses
    // nothing.
    QDoubleSpinBox* spinner(const char* name) {
        auto* s = new QDoubleSpinBox(this);
        s->setObjectName(name);
        s->setDecimals(0);
        s->setRange(0, 9999999999.0);
        return s;
    }

    void init_spinner() {
        const bool on = filter_->isChecked();
        spinner1_->setEnabled(on);
        spinner2_->setEnabled(on);
    }

    // Replaces the items of one combo without emitting its signals. The trimmed name is shown and
    // the item's number travels as its data. An empty list gets index -1, no selection, whatever
    // position was asked for.
    static void fill(QComboBox* c, const std::vector<ListItem>& items, int at) {
        QSignalBlocker quiet(c);
        c->clear();
        for (const ListItem& i : items) c->addItem(qs(trim(i.name_of_item)), qs(i.num_of_item));
        c->setCurrentIndex(items.empty() ? -1 : at);
    }

    // Reads all five afresh, so that whatever a choice changed in the other lists shows too; the
    // selected positions come from query_, not from the combos.
    void fill_lists() {
        fill(combos_[0], query_.periods(), query_.period());
        fill(combos_[1], query_.forms(), query_.form());
        fill(combos_[2], query_.sections(), query_.section());
        fill(combos_[3], query_.rows(), query_.row());
        fill(combos_[4], query_.cols(), query_.col());
    }

    // The position in the combo equals the position in the list of query_, because fill() adds the
    // items in order. Period, form and section are chosen with the database at hand; row and
    // column are not.
    void chosen(int list, int at) {
        try {
            switch (list) {
                case 0: query_.choose_period(app_.db(), at); break;
                case 1: query_.choose_form(app_.db(), at); break;
                case 2: query_.choose_section(app_.db(), at); break;
                case 3: query_.choose_row(at); break;
                default: query_.choose_col(at); break;
            }
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
        }
        // Runs after an error too, so that the combos show what query_ holds and not the click
        // that failed.
        fill_lists();
    }

    void set_total(Figure sum) {
        auto head = [&](int col, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setHorizontalHeaderItem(col, item);
        };
        head(0, "Итого по списку:");
        head(1, qs(sum.text2()));
    }

    // Runs the query into the grid and, with excel true, also exports that same run. The ways to
    // stop early are tested in order: a database error, then a failed result, then an empty list,
    // which closes the window.
    void run_query(bool excel) {
        // The minimum is passed before the maximum: with 10 in spinner2_, 500 in spinner1_ and the
        // box ticked, the filter is on with the bounds 10 and 500.
        query_.set_filter(filter_->isChecked(), Figure::from_whole(static_cast<std::int64_t>(spinner2_->value())),
                          Figure::from_whole(static_cast<std::int64_t>(spinner1_->value())));
        SimpleQuery::Run run;
        try {
            run = query_.run(app_.db());
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return;
        }
        if (!run.result) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(run.result.message()));
            return;
        }
        if (!run.listed) {
            message_box(this, Icon::Warning, "Сообщение", no_data_message);
            QDialog::reject();
            return;
        }
        grid_to_go(run);
        if (!excel) return;
        Shown shown;
        {
            // Ends with this block, so that the windows are released before a message is shown.
            BusyWindows busy;
            shown = registers_exports().query(app_, run, query_.heading());
        }
        if (!shown.result)
            message_box(this, Icon::Critical, qs(app_.caption()), qs(shown.result.message()));
        else if (!shown.note.empty())
            message_box(this, Icon::Information, qs(app_.caption()), qs(shown.note));
    }

    // setRowCount() drops rows left from a longer run: after 12 rows, a run of 5 keeps rows 0 to
    // 4, and setItem() replaces their cells.
    void grid_to_go(const SimpleQuery::Run& run) {
        grid_->setRowCount(static_cast<int>(run.total.size()));
        for (int r = 0; r < grid_->rowCount(); ++r) {
            const TotalRow& t = run.total[static_cast<std::size_t>(r)];
            grid_->setItem(r, 0, new QTableWidgetItem(qs(trim(t.item.names))));
            // A row without a value gets an empty cell, which keeps it apart from a zero.
            auto* value = new QTableWidgetItem(t.Val_01 ? qs(t.Val_01->text2()) : QString());
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, 1, value);
        }
        set_total(run.sum);
    }

    application& app_;
    SimpleQuery query_;
    QComboBox* combos_[5] = {};
    QButtonGroup* order_ = nullptr;
    QCheckBox* filter_ = nullptr;
    QDoubleSpinBox* spinner1_ = nullptr;
    QDoubleSpinBox* spinner2_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

}  // namespace

void open_ch_query(QWidget* parent, application& app, const std::string& kind, const std::string& /*prompt*/) {
    // Held by pointer so that construction can sit inside the try block while exec() runs after
    // it.
    std::unique_ptr<ch_query> w;
    try {
        w = std::make_unique<ch_query>(parent, app, kind);
    } catch (const DbError& e) {
        message_box(parent, Icon::Critical, qs(app.caption()), qs(e.what()));
        return;
    }
    if (!w->exist_data()) {
        message_box(parent, Icon::Warning, "Сообщение", no_data_message);
        return;
    }
    w->exec();
}

}  // namespace tesk::ui
