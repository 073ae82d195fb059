// The conversion commands of the menu: the question, the progress window of the run with its Cancel, the closing message.
#pragma once

#include <memory>

#include "shell/menu.h"
#include "transfer/conversion.h"

class QProgressDialog;
class QWidget;

namespace tesk::ui {

class application;

// The progress window of a conversion: the district in the caption, the
// institution with its "N из M" on the line, the share done, and Cancel.
class ConversionProgress {
public:
    explicit ConversionProgress(QWidget* parent);
    ~ConversionProgress();
    // Shows the step; false once Cancel has been pressed.
    bool step(const transfer::RunProgress& p);
    QProgressDialog& dialog() { return *dialog_; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Runs the conversion entry of the last menu choice.
void run_conversion_command(QWidget* parent, application& app, const MenuChoice& choice);

}  // namespace tesk::ui
