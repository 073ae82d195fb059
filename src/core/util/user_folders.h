// The user's own folders as the desktop names them.
#pragma once

#include <filesystem>

namespace tesk {

// The user's documents folder: XDG_DOCUMENTS_DIR of the desktop's user-dirs.dirs
// (in $XDG_CONFIG_HOME, else ~/.config), else ~/Documents; empty without a home folder.
std::filesystem::path documents_folder();

// The user's folder for programs' own files: $XDG_DATA_HOME where it is an
// absolute path, else ~/.local/share; empty without a home folder.
std::filesystem::path user_data_folder();

}  // namespace tesk
