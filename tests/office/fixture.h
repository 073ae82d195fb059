// What the office tests share: a folder with templates and an output folder,
// settings pointing at them, and the templates the tests make through the office.
#pragma once

#include <functional>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/grid.h"
#include "forms/form.h"
#include "office/office.h"
#include "office_env.h"
#include "proc/context.h"
#include "report/report.h"
#include "support/temp_folder.h"
#include "util/settings.h"

namespace tesk::test {

namespace fs = std::filesystem;

inline constexpr const char* summary_password = "секрет-1";
inline constexpr const char* primary_password = "школа-2";

struct OfficeFolders {
    TempFolder tmp;
    fs::path templates = tmp / "templates";
    fs::path out = tmp / "out";
    Settings settings;

    OfficeFolders();
    OfficePlace place() { return {*shared_office(), settings, templates}; }
    // The documents saved into the output folder.
    std::vector<fs::path> outputs() const;
};

// A report template as the forms' templates are laid out: sheet 1 the title
// sheet, protected with the password, its cells locked; sheet n + 1 for
// section n, its figure area from (21, 16) unlocked except the cell (21, 17),
// which is locked and holds "X", and on sheet 2 the language cells (21 … 31, 12)
// unlocked; the section sheets protected with the password when asked.
void make_report_template(office::Session& s, const fs::path& file, const std::vector<SectionSize>& sections,
                          const std::string& password, bool protect_sections = false);

// A word-processor template with 6 + n tables of rows x cols each.
void make_text_template(office::Session& s, const fs::path& file, int n, int rows, int cols);

// The figure stored in section n, row r, column c of a test's document:
// "nrrcc", with a half in column 1 (section 6, row 19, column 1 is 61901.5).
Figure document_figure(int n, int r, int c);
// Stores every section of ctx's form whole with those figures (performs for a
// primary form's institution, else allforms); `change` may alter a section's
// figures before they are stored.
void store_document(const Database& db, Context ctx, bool performs,
                    const std::function<void(int section, Grid&)>& change = {});

// Runs a job in the shared office and fails the test when it fails.
void in_office(const office::Job& job);
// The same for a job that reads the database: through a connection of the
// job's own thread, as the program's jobs read it.
void in_office(const Database& db, const std::function<void(office::Session&, const Database&)>& job);

// What zbarimg reads from a picture ("" when nothing).
std::string decode_picture(const std::vector<unsigned char>& png, const fs::path& folder);

}  // namespace tesk::test
