// Files around the office work: safe names, the private work folder, where
// templates and shown documents live, and showing a finished document.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "db/database.h"
#include "util/settings.h"

namespace tesk::office {

// A file name made from a name of the database (a district, an institution, a
// title): no folder separators or other characters a file system refuses, no
// "..", no leading or trailing blanks and dots, at most max_chars characters.
std::string safe_file_name(std::string_view name, std::size_t max_chars = 100);

// "_" and nine letters or digits.
std::string unique_suffix();

// A folder of the program's own in the temporary folder, readable by its owner
// only, removed with everything in it when the object goes.
class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Whether the file starts like a workbook: the compound-document signature of
// the older kind or "PK" of the newer.
bool is_workbook_file(const std::filesystem::path& file);

// The report templates: the setting "templates_folder", else the folder
// "templates" beside the data folder.
std::filesystem::path templates_folder(const Settings& settings, const std::filesystem::path& data_folder);

// Where shown documents are saved: the setting "office_output_folder", else
// the user's documents folder, else (no home folder) "tesk-<user id>" in the
// temporary folder, used only while it is the user's own and private (0700),
// otherwise a new private folder of the run; made when missing. On first use
// in a run, what killed offices left there is removed (remove_office_leftovers).
std::filesystem::path output_folder(const Settings& settings);

// Whether documents are only saved, never opened for the user: no display, or
// the setting "office_headless" is "1".
bool headless(const Settings& settings);

// What became of showing a saved document.
struct Showing {
    bool opened = false;
    std::string why;  // why the desktop could not open it; empty when opened or headless
};

// "Makes the window visible": opens the saved file with the desktop's handler
// (xdg-open), unless headless. The file stays where it is.
Showing show_document(const std::filesystem::path& file, const Settings& settings);

// What the user is told of a saved document: nothing when it was opened,
// else where it was saved and why the desktop did not open it.
std::string saved_note(const std::filesystem::path& file, const Showing& showing);

}  // namespace tesk::office
