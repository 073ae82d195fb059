/*
 * Creates the folder with mkdtemp, which replaces the X's to make the name unique, and deletes it
 * in the destructor.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace tesk::test {

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tesk-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace tesk::test
