#include "office/current_office.h"

#include <memory>

#include "office/files.h"
#include "office/uno_office.h"
#include "util/settings.h"

namespace tesk::ui {

OfficePlace office_place(const std::filesystem::path& data_folder) {
    static const Settings settings = Settings::load();
    static const std::unique_ptr<office::UnoOffice> office =
        std::make_unique<office::UnoOffice>(office::OfficeOptions::from(settings));
    return OfficePlace{*office, settings, office::templates_folder(settings, data_folder)};
}

}  // namespace tesk::ui
