// The data folder and the database tesk.db in it: finding, opening and creating it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "db/database.h"

namespace tesk {

// The data folder: $TESK_DATA, else the folder "data" beside the program's folder.
std::filesystem::path default_data_folder(const std::filesystem::path& program_dir);
std::filesystem::path database_file(const std::filesystem::path& data_folder);
// The previous year's database: prev_data/tesk.db beside the data folder.
std::filesystem::path prev_database_file(const std::filesystem::path& data_folder);

// Opens tesk.db of the data folder for reading and writing. A folder without a
// database gets a new one with its directories; two copies starting together
// on an empty folder end up on the same database. A new data folder and a new
// database are private to their owner (see private_file_mode). What runs that
// died while creating a database left in the folder is removed first. A
// database of another format is opened as it is, unchanged. Throws DbError.
// This and the two below wait for another copy as long as the setting
// lock_wait_seconds says, from the first read of the file on.
Database open_tesk(const std::filesystem::path& data_folder);
// Opens the previous year's database read-only, or nothing when there is none.
std::optional<Database> open_prev_data(const std::filesystem::path& data_folder);
// Opens another copy's database read-only (triggers and views not trusted), so that
// nothing is made, changed or removed in its folder. Throws DbError.
Database open_foreign(const std::filesystem::path& folder);

// The reporting year that starts in the school year of `iso_date` (yyyy-mm-dd):
// from September on the date's own year, before it the year before.
std::string reporting_year_of(const std::string& iso_date);

// The first reporting year of a new database's period directory.
inline constexpr int first_archive_year = 2000;

// Fills a new database with its directories: forms, sections, check messages,
// classifiers, one region with a few districts, settings, periods and about.
void fill_default_database(const Database& db, const std::string& today_iso);

}  // namespace tesk
