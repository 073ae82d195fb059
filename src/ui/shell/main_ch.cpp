// The region chooser main_ch and the period chooser ch_period.
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "proc/codes.h"
#include "proc/journals.h"
#include "shell/application.h"
#include "shell/chooser_dialog.h"
#include "shell/choosers.h"
#include "shell/messages.h"
#include "shell/region_period.h"
#include "shell/windows.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Picking a region changes the context at once, since the district list is read by the context's
// region, but the database is written only after a Yes in choose(). leaving() puts the context
// back to what the setup holds.
class main_ch : public ChooserDialog {
public:
    main_ch(QWidget* parent, application& app) : ChooserDialog(parent, "main_ch"), app_(app) {
        setWindowTitle("Выбор субъекта Российской Федерации");
        regions_ = new QComboBox(this);
        regions_->setObjectName("regions");
        layout_->addWidget(regions_);
        add_list("districts");
        add_buttons();
        // The region's code travels as item data beside the visible name; picked() reads both back
        // from the item.
        for (const RegionRow& r : regions(app_.db())) regions_->addItem(qs(r.name_of_region), qs(r.num_of_region));

        Setup s = app_.setup();
        // findData gives -1 for a stored code that is not among the regions. The box then has no
        // current item and shows the placeholder, the stored name, instead.
        regions_->setCurrentIndex(regions_->findData(qs(s.num_of_sf)));
        regions_->setPlaceholderText(qs(trim(s.name_of_sf)));
        // Lists the districts of the context's region, not of the item selected in the box.
        fill_districts();
        // activated is sent for a choice by the user and not for setCurrentIndex, so opening the
        // window leaves the context as it was.
        connect(regions_, &QComboBox::activated, this, [this](int i) { picked(i); });
    }

private:
    void picked(int i) {
        app_.ctx.current_reg = ss(regions_->itemData(i).toString());
        app_.ctx.current_name_of_reg = trim(ss(regions_->itemText(i)));
        fill_districts();
        list_->setFocus();
    }

    // Clears first, because it runs again after each pick and would otherwise append to the
    // previous region's districts.
    void fill_districts() {
        list_->clear();
        for (const District& d : districts_of(app_.db(), app_.ctx.current_reg)) list_->addItem(qs(d.name_of_subreg));
    }

    void choose() override {
        // After a No the window stays open with the picked region still in the context, so the
        // user can pick again or confirm later.
        if (!ask_yes_no(this, qs(region_question(app_.ctx.current_name_of_reg)))) return;
        Result r = store_region(app_.db(), app_.ctx.current_reg, app_.ctx.current_name_of_reg);
        // A failed store reports its message and keeps the window open; the level is not taken and
        // the dialog is not accepted.
        if (!r) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(r.message()));
            return;
        }
        app_.take_stored_level();
        accept();
    }

    // Reads the setup afresh rather than a copy kept from the start, and so undoes what picked()
    // wrote without a store.
    void leaving() override {
        Setup s = app_.setup();
        app_.ctx.current_reg = s.num_of_sf;
        app_.ctx.current_name_of_reg = trim(s.name_of_sf);
    }

    application& app_;
    QComboBox* regions_ = nullptr;
};

// Unlike the region chooser it leaves the context alone until the store has succeeded, so it needs
// no leaving() of its own.
class ch_period : public ChooserDialog {
public:
    ch_period(QWidget* parent, application& app) : ChooserDialog(parent, "ch_period"), app_(app) {
        setWindowTitle("Смена отчетного периода");
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Изменение отчетного периода:", this));
        year_ = new QSpinBox(this);
        year_->setObjectName("year");
        // The range must be set before the value: a spin box clamps to its range, which is 0 to 99
        // by default, so a four-digit year set earlier would become 99.
        year_->setRange(first_reporting_year, last_reporting_year(today_iso()));
        year_->setSingleStep(1);
        row->addWidget(year_);
        row->addWidget(new QLabel("год", this));
        layout_->addLayout(row);
        current_ = new QLabel(this);
        current_->setObjectName("current_period");
        layout_->addWidget(current_);
        add_buttons();

        Setup s = app_.setup();
        year_->setValue(Get_row_dig(s.cur_year));
        current_->setText(qs(current_period_label(s.cur_year)));
    }

private:
    void choose() override {
        int year = year_->value();
        if (!ask_yes_no(this, qs(period_question(year)))) return;
        // The same text goes to the database and, once that has worked, to the context, so the two
        // hold the year in one form.
        std::string text = Get_row_str(year);
        Result r = store_period(app_.db(), text);
        if (!r) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(r.message()));
            return;
        }
        // Follows the check of the result, so a failed store leaves the old year in use.
        app_.ctx.current_year = text;
        app_.take_stored_level();
        accept();
    }

    application& app_;
    QSpinBox* year_ = nullptr;
    QLabel* current_ = nullptr;
};

}  // namespace

void open_main_ch(QWidget* parent, application& app) {
    main_ch w(parent, app);
    w.exec();
}

void open_ch_period(QWidget* parent, application& app) {
    ch_period w(parent, app);
    w.exec();
}

}  // namespace tesk::ui
