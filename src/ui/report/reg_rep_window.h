// The older report window reg_rep and its twin otchet, which print 83-РИК, Д-13, ПТ-1 and
// ПТ-5 by region from the per-form tables, and the empty window for_rep; each opened by its name.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "db/database.h"
#include "proc/context.h"
#include "report/reg_rep.h"
#include "report/report.h"
#include "shell/messages.h"

class QListWidget;
class QPushButton;

namespace tesk::ui {

// What the window asks of the outside world, replaceable in tests.
struct RegRepHooks {
    // The office, its settings and the templates folder, for the data folder.
    std::function<OfficePlace(const std::filesystem::path& data_folder)> place;
    // A message box titled "Сообщение".
    std::function<void(QWidget*, Icon, const QString& text)> message;
};
RegRepHooks& reg_rep_hooks();
void reset_reg_rep_hooks();

// reg_rep (first button "Выбрать") or otchet ("Отчет"): the regions of the
// database in a list; a double click or the first button prints the picked
// region, "По всем регионам" the total. The form and place are those of the
// context, which the window keeps as it was given: a region it prints is its own.
class RegRepWindow : public QWidget {
public:
    RegRepWindow(const Database& db, Context ctx, std::filesystem::path data_folder, bool otchet,
                 QWidget* parent = nullptr);

    QListWidget* regions() const { return list_; }
    QPushButton* choose() const { return choose_; }
    QPushButton* all_regions() const { return all_; }
    QPushButton* cancel() const { return cancel_; }
    // The context as the window holds it (the caller's, unchanged).
    const Context& context() const { return ctx_; }

    // The region choice and the all-regions choice.
    void print_region();
    void print_all_regions();

private:
    void print(const std::string& method, const std::string& region);

    const Database& db_;
    Context ctx_;
    std::filesystem::path data_folder_;
    std::vector<std::pair<std::string, std::string>> region_rows_;
    QListWidget* list_ = nullptr;
    QPushButton *choose_ = nullptr, *cancel_ = nullptr, *all_ = nullptr;
};

// for_rep: an empty window captioned "Form1".
QWidget* make_for_rep(QWidget* parent = nullptr);

// "tesk dev reg_rep|otchet FORM [PLACE]" and "tesk dev for_rep": opens the
// window on the database of the data folder and runs until it is closed.
int run_named_window(const std::vector<std::string>& words, const std::filesystem::path& program_dir,
                     const std::filesystem::path& data_folder);

}  // namespace tesk::ui
