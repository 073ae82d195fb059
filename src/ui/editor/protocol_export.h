// "Экспорт": the protocol of a check run into a workbook made from the template "result.xlt".
#pragma once

#include <vector>

#include "check/engine.h"

class QWidget;

namespace tesk::ui {

// Until workbooks can be written this tells the user so and does nothing else.
void export_protocol(QWidget* parent, const std::vector<check::ProtocolRow>& rows);

}  // namespace tesk::ui
