#include "office/current_office.h"

#include <QCoreApplication>

#include <memory>

#include "office/files.h"
#include "office/uno_office.h"
#include "util/settings.h"

namespace tesk::ui {

namespace {

std::unique_ptr<office::UnoOffice>& the_office() {
    static std::unique_ptr<office::UnoOffice> office;
    return office;
}

}  // namespace

OfficePlace office_place(const std::filesystem::path& data_folder) {
    static const Settings settings = Settings::load();
    auto& office = the_office();
    if (!office) {
        office = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(settings));
        // The office ends with the application, while the office libraries'
        // own statics still stand.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [] { the_office().reset(); });
    }
    return OfficePlace{*office, settings, office::templates_folder(settings, data_folder)};
}

}  // namespace tesk::ui
