#include "office/current_office.h"

#include <QCoreApplication>

#include <memory>

#include "office/files.h"
#include "office/office_wait.h"
#include "office/uno_office.h"
#include "util/settings.h"

namespace tesk::ui {

namespace {

std::unique_ptr<office::UnoOffice>& the_office() {
    static std::unique_ptr<office::UnoOffice> office;
    return office;
}

// The wait state of the run's jobs; it cancels the office's job in progress.
OfficeWait& the_wait() {
    static OfficeWait wait([] {
        if (auto& o = the_office()) o->cancel();
    });
    return wait;
}

}  // namespace

OfficePlace office_place(const std::filesystem::path& data_folder) {
    static const Settings settings = Settings::load();
    auto& office = the_office();
    if (!office) {
        office = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(settings));
        office->set_waiter(&the_wait());
        // The office ends with the application, while the office libraries'
        // own statics still stand.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [] { the_office().reset(); });
    }
    return OfficePlace{*office, settings, office::templates_folder(settings, data_folder)};
}

}  // namespace tesk::ui
