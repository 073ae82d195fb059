// The statistics office's export of one form (export_to_goskomstat) and of every vocational form at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"

namespace tesk {

struct GoskomstatArgs {
    std::string year;   // the reporting year: only its documents are gathered
    std::string form;   // six characters
    std::string place;  // "1", "2" or "3"
    // 1: 76-РИК brings its boarding-school form "76rii " into danmin, and Д-4
    // adds the records of "d4i   " (form mark 2); no other form reads it.
    int boarding = 0;
    std::string region;
    int institution_type = 0;  // 0 … 3, read by the gathering of the vocational forms
};

// How an export went, as its closing message says it.
struct ExportOutcome {
    Result result;
    std::vector<std::string> files;  // written, in order
    // "Преобразование выполнено." or "Преобразование не выполнено. " + why.
    std::string text() const;
    int icon() const { return result ? 64 : 16; }
};

// Gathers the form's cells for the year, place, region and institution type,
// makes the form's files in its own layout and writes them into `folder`:
//   "76rik ": danmin emptied and filled (school types 1 and 2, with the
//     boarding flag 3), then the files "13NN.txt", section 1 netted against the
//     branch form "76rikf";
//   "d4    ", "d4i   ": one record per cell, "11NN.txt";
//   the vocational forms: one kind of institutions, "12NN.txt";
//   "osh2s ": "11NN.txt" in the ОШ-2 layout;
//   any other form ("76rii ", "76rikf" included): one record per cell naming
//     its column, "11NN.txt".
// Nothing is written when nothing was gathered, when the form has no layout,
// when a territory code does not fit or when no folder was chosen; danmin is
// left as it was unless every file was written.
ExportOutcome export_to_goskomstat(const Database& db, const GoskomstatArgs& args, const std::filesystem::path& folder);

// The vocational forms of the form directory: the first five characters of
// every code beginning with "pt", followed by a blank, each once, in table order.
std::vector<std::string> vocational_form_codes(const Database& db);

// "Экспорт для Росстата по НПО...": every vocational form with the four kinds
// of institutions in each file, in one run into `folder`.
ExportOutcome export_vocational_forms(const Database& db, const std::string& year, const std::string& region,
                                      const std::filesystem::path& folder);

}  // namespace tesk
