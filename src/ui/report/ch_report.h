// The report output window ch_report, and what the report windows ask of the outside world.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QMessageBox>
#include <QString>

#include "report/report.h"
#include "report/report_window.h"

class QWidget;

namespace tesk::ui {

class application;

// What the report windows ask of the outside world, replaceable in tests.
struct ReportWindowHooks {
    // The run's office, its settings and the templates folder.
    std::function<OfficePlace(application&)> place;
    // The folder of a batch ("" when the dialog is cancelled).
    std::function<std::filesystem::path(QWidget*)> choose_folder;
    // Whether files of the batch that are in the folder already are replaced
    // (Yes), kept with their documents left out (No), or the batch given up (Cancel).
    std::function<QMessageBox::StandardButton(QWidget*, const QString& text)> ask_replace;
};
ReportWindowHooks& report_window_hooks();
void reset_report_window_hooks();

// ch_report, modal, with its six parameters; the caller has set the context.
void open_ch_report(QWidget* parent, application& app, const ReportArgs& args);
// Shows how a report ended: a failure (critical), or where the document was
// saved when the desktop did not open it (information).
void show_outcome(QWidget* parent, application& app, const Shown& shown);
// Makes a document in the run's office (the hooks' place) while the windows
// are busy (BusyWindows), then shows how it ended as show_outcome does.
void print_waiting(QWidget* parent, application& app, const std::function<Shown(const OfficePlace&)>& make);

}  // namespace tesk::ui
