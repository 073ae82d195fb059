// The window of a long load: the district at hand, how far it is, and a Cancel that takes the whole load back.
#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QString>

#include "exchange/progress.h"

class QProgressDialog;
class QWidget;

namespace tesk::ui {

// The window shows itself when the load first tells of its progress (after
// its questions) and goes with the object.
class LoadProgressWindow {
public:
    LoadProgressWindow(QWidget* parent, const QString& caption);
    ~LoadProgressWindow();
    LoadProgressWindow(const LoadProgressWindow&) = delete;
    LoadProgressWindow& operator=(const LoadProgressWindow&) = delete;

    // What the load tells: shown, the windows kept painting, the Cancel read.
    ProgressReport report();

private:
    bool told(const LoadProgress& p);

    QWidget* parent_;
    QString caption_;
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer since_;
};

}  // namespace tesk::ui
