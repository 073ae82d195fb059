// The import of the statistics office's files of the vocational forms ("643_11NN.txt") into allforms.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "util/input_file.h"

namespace tesk {

// The district of an eleven-digit territory code: the first district of the
// directory, in its stored order, whose kobl is code div 10^9 and whose kawt is (code mod 10^9) div
// 10^6; "000000" when none is.
std::string get_okladr_via_okato(const Database& db, std::int64_t code);

// One record of an office file: priz # okato # typ_uch # knp # zn3 … zn22,
// from 5 to 24 fields, every field a number; zn22 may be empty, missing
// trailing figures are 0.
struct OfficeRecord {
    int line = 0;
    std::int64_t priz = 0, okato = 0, typ_uch = 0, knp = 0;
    std::array<Figure, 20> zn{};  // zn3 … zn22
};
// An office file is outside input: it is read one line at a time, and these
// bound it (at the size of every file of outside input).
inline constexpr std::uintmax_t max_office_file_bytes = max_input_file_bytes;
inline constexpr std::size_t max_office_line_bytes = 4096;  // a record of 24 fields is far shorter
// Reads a file strictly, one line at a time, handing each record to `each`:
// every record with the field count of the first, whole numbers of digits
// only (knp 1 … 9999, okato at most eleven digits), figures of an optional
// minus, digits and at most two decimals after a point. Lines end in LF or
// CR LF; empty lines stand only at the end. The failure names the first bad
// line and quotes at most a few dozen characters of a bad field.
Result read_office_file(std::istream& in, const std::function<void(const OfficeRecord&)>& each);

// The office's files of a reporting year and where each goes: "2006" files
// 01–08 (the whole country's records, okato 643), "2007" files 01–10 (the
// territories' records, okato above 643). Empty for any other year.
struct OfficeFile {
    int number;
    const char* form;
    const char* razdel;
};
const std::vector<OfficeFile>& office_files(std::string_view year);
std::string office_file_name(int number);  // "643_1105.txt"

struct VocationalImport {
    Result result;
    int files = 0;              // files read
    long long rows = 0;         // rows stored
    std::vector<std::string> missing;  // files the folder lacks
    bool no_files = false;      // the folder holds none of them
};
// Loads the files of the folder, each through the staging table danminpt,
// into allforms for the year, region "000" and place "1", records of
// institution type 0 only; "2006" puts the whole country's records on the
// district whose codes are both 0, or on "000000" when there is none. Every
// file is checked before anything is written and read again as it is
// loaded, all in one transaction: a section a district already holds is
// replaced as a whole, so a second import of the same files leaves what the
// first left; a bad file (or one above max_office_file_bytes), a territory's
// code without a district or a row that two records fill stops it with
// nothing changed.
VocationalImport import_vocational(const Database& db, const std::string& year, const std::filesystem::path& folder);

}  // namespace tesk
