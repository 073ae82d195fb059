// The report `correct`: the protocol of a check run printed as two columns,
// the message of each failed formula and its values text.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "check/engine.h"

class QTextDocument;
class QWidget;

namespace tesk::ui {

// The report as a document: the heading, then a table headed "Формула
// проверки" / "Результат проверки" with one line per protocol row.
std::unique_ptr<QTextDocument> correct_document(const QString& heading, const std::vector<check::ProtocolRow>& rows);
// The print preview of the report, opened as every protocol's, in a window
// captioned `caption` (the heading when empty); returns when the user closes it.
void preview_correct(QWidget* parent, const QString& heading, const std::vector<check::ProtocolRow>& rows,
                     const QString& caption = {});

}  // namespace tesk::ui
