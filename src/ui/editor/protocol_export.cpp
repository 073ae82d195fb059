/*
 * Runs the export of a check protocol and turns its outcome into at most one message to the user.
 */
#include "editor/protocol_export.h"

#include "editor/messages.h"
#include "office/current_office.h"
#include "office/files.h"
#include "report/exports.h"
#include "util/busy_windows.h"

namespace tesk::ui {

void export_protocol(QWidget* parent, const std::vector<check::ProtocolRow>& rows,
                     const std::filesystem::path& data_folder, const std::string& checked, const std::string& year) {
    Shown shown;
    {
        // The busy state ends with this block, before a message box can open; `shown` is declared
        // outside to outlive it.
        BusyWindows busy;
        shown = tesk::export_protocol(office_place(data_folder), rows,
                                      office::document_stem({"Результат проверки", checked, year}));
    }
    if (!shown.result)
        critical(parent, QString::fromStdString(shown.result.message()));
    else if (!shown.note.empty())
        information(parent, QString::fromStdString(shown.note));  // made, but not opened
}

}  // namespace tesk::ui
