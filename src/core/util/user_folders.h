// The user's own folders as the desktop names them.
#pragma once

#include <filesystem>

namespace tesk {

// The user's documents folder: XDG_DOCUMENTS_DIR of the desktop's user-dirs.dirs
// (in $XDG_CONFIG_HOME, else ~/.config), else ~/Documents; empty without a home folder.
std::filesystem::path documents_folder();

}  // namespace tesk
