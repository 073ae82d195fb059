// Start-up of the program: the start parameters, the settings read at start and the database format check.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/schema.h"
#include "proc/context.h"

namespace tesk {

// The five positional start parameters as given on the command line.
struct StartParameters {
    std::string cpath;           // workbook to import; empty: the interactive run
    std::string cyear;           // first reporting year of the batch run
    std::string cnum_of_subreg;  // district code
    std::string cform;           // form code
    std::string cplace;          // place code
};
StartParameters start_parameters(int argc, const char* const* argv);
// Status of the run the parameters ask for: 0 interactive, 1 batch.
int start_status(const StartParameters& p);

// "76rik" -> "76rik ": four blanks appended, cut to six characters.
std::string adjusted_form(std::string_view cform);
// A place beginning with "9" is read as "3".
std::string adjusted_place(std::string_view cplace);
// The place a batch run works on: the vocational forms ("pt…") carry the
// place plus 4, "kdn1" always has place "1", any other form the place given.
std::string place_for_form(std::string_view form, std::string_view place);

// The batch run's document after every adjustment and check.
struct BatchParameters {
    std::string path, year, subreg, form, place;
};
// The syntax checks that need no database: a workbook file that exists,
// a year of four digits, a district of six digits, a form code of letters,
// digits and "_" and a place digit that gives a place "1", "2" or "3".
// On failure the message says which parameter is wrong.
struct BatchCheck {
    Result result;
    BatchParameters parameters;
};
BatchCheck check_batch_parameters(const StartParameters& p);
// Whether the form code is one of the form directory's.
bool form_in_directory(const Database& db, std::string_view form);

inline constexpr const char* format_refused_message = "Неверный формат БД ПК \"ТЕСК\"!";

// The database of the data folder for a command run without a window. When it
// cannot be used nothing comes back, `err` has been told why, and
// `refused_format` says whether it was refused as of another format (or as no
// database at all) rather than not opened.
std::optional<Database> open_for_command(const std::filesystem::path& data_folder, std::ostream& err,
                                         bool& refused_format);

// The one row of the settings table.
struct Setup {
    std::string cur_year = "2000";
    std::string num_of_sf = "000";
    std::string name_of_sf;
    int level = 1;
    int type_2011 = 69;
    int visible = 1;
};
// Throws DbError; a table without its row gives the defaults.
Setup read_setup(const Database& db);

// The main window's caption: " "Программный комплекс ТЕСК" - " + version.
std::string main_caption(std::string_view version);

// The context of an interactive run: year, region, level and type from the settings.
void init_interactive(Context& ctx, const Setup& setup, const std::string& about_ver);
// The context of a batch run: region "000", the given district, form and
// place, the district's name and the form name "Форма"; settings are not read.
void init_batch(Context& ctx, const Database& db, const BatchParameters& p, const std::string& about_ver);

}  // namespace tesk
