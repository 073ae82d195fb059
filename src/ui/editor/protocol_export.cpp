#include "editor/protocol_export.h"

#include "editor/messages.h"

namespace tesk::ui {

void export_protocol(QWidget* parent, const std::vector<check::ProtocolRow>&) {
    information(parent, "Экспорт протокола в рабочую книгу по шаблону \"result.xlt\" пока недоступен.");
}

}  // namespace tesk::ui
