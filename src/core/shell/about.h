// The texts of the About window: the table about, refreshed from the files delivered beside the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "db/database.h"

namespace tesk {

struct AboutTexts {
    std::string url, history, readme, gratitude, essentiale;
    std::string logo;  // the picture's bytes, or empty
};
// The stored texts; a text the table leaves empty (a new database) is the
// program's own (program_about_texts).
AboutTexts about_texts(const Database& db);
// What the program says of itself: what it is and does, its version, the
// libraries it is built on. No link and no picture.
AboutTexts program_about_texts();

// "version.txt" replaces the stored history and "readme.txt" the stored brief
// information, each when the file exists in `folder`; the files are only read.
// Nothing is changed when a file cannot be read.
Result refresh_about(const Database& db, const std::filesystem::path& folder);

// Whether a link may be handed to the system's web handler: only http and https addresses.
bool web_link(std::string_view url);

// The fixed line of the build shown in the About window.
std::string build_line();

}  // namespace tesk
