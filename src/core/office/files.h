// Files around the office work: safe names, the private work folder, where
// templates and shown documents live, and showing a finished document.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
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

// The name of a document that says what it is: the parts (form, territory,
// year …) trimmed and joined by " - ", empty ones left out, made safe
// ("Форма № 76-рик - Первый район - 2010"). Where that is longer than a file
// name of the usual file systems holds, it is cut as numbered_name cuts it.
std::string document_stem(std::initializer_list<std::string_view> parts);

// The longest file name the folder's file system takes, in bytes (255 on the
// usual ones; the folder's nearest existing parent is asked when it is missing).
std::size_t name_bytes(const std::filesystem::path& folder);

// The file name "<stem><ext>", or "<stem> (k)<ext>" for a further copy (k > 1),
// within `max_bytes`, leaving room for a copy's number up to " (99)" and the
// lock file an office program makes beside a file it opens (".~lock.<name>#").
// A stem too long loses the end of its long official name: of document_stem's
// parts, the longest between the first and the last (the form and the year),
// of two the longer; on a whole letter, at a blank where one is near, marked
// "…". The other parts stay whole, and every copy of a document has the same
// stem.
std::string numbered_name(std::string_view stem, int k, std::string_view ext, std::size_t max_bytes);

// Where a shown document is saved in the folder: "<stem><ext>", or "<stem>
// (2)<ext>", " (3)" … when a file holds that name, unless that file is the
// one this run saved there under it, unchanged since and open in no office
// program: then the new document takes its place, so that making the same
// document again gives no second file. The names fit the folder's file
// system (numbered_name).
std::filesystem::path document_file(const std::filesystem::path& folder, std::string_view stem,
                                    std::string_view ext);
// Notes a shown document that was saved, for document_file.
void note_saved_document(const std::filesystem::path& file);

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

// The program's own folder for this user where it makes the templates that
// the templates folder lacks or holds of an older layout and cannot take
// (report/made_templates.h): "tesk/templates" in the user's data folder
// (user_data_folder), without a home folder in the private one of the
// temporary folder (see output_folder); made when missing and kept the
// user's alone (0700). Throws std::runtime_error when it is not the user's
// own folder or cannot be made.
std::filesystem::path own_templates_folder();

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
    std::string why;  // why the desktop could not open it, one line; empty when opened or headless
};

// Why a document was not opened when the desktop has no opener or its opener
// fails.
inline constexpr const char* no_program_to_open = "Не найдена программа, которой можно его открыть.";

// "Makes the window visible": opens the saved file with the desktop's handler
// (xdg-open), unless headless, waiting at most `wait` for the handler to
// fail (one that runs longer has started a viewer). The file stays where it
// is; what the handler writes is not shown.
inline constexpr std::chrono::milliseconds opener_wait{2000};
Showing show_document(const std::filesystem::path& file, const Settings& settings,
                      std::chrono::milliseconds wait = opener_wait);

// What the user is told of a saved document: nothing when it was opened,
// else where it was saved and why the desktop did not open it.
std::string saved_note(const std::filesystem::path& file, const Showing& showing);

}  // namespace tesk::office
