// The statistics office's export of one form (export_to_goskomstat), of every vocational form at once,
// and by the writers of earlier exchanges kept as programs of their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
    bool nothing_found = false;      // failed because nothing was gathered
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

// The writers of the earlier exchanges, kept as programs of their own and run
// by name with the writers' arguments:
//   gos20082009_76rik: the files "13NN.txt" of the form from danmin as the last
//     76-РИК export left it, section 1 giving zn1, zn2 and zn3 of every row,
//     netted against "76rikf"; the fourth argument (the boarding flag) is not read;
//   gos20072008_d4: the files "11NN.txt" of the form's cells, one record per
//     cell; the fourth argument 1 adds the cells of "d4i   " with the form mark 2.
enum class KeptWriter { gos20082009_76rik, gos20072008_d4 };
std::optional<KeptWriter> kept_writer_by_name(std::string_view name);
const char* kept_writer_name(KeptWriter w);

struct KeptWriterArgs {
    std::string year;   // the reporting year: only its documents are gathered
    std::string form;   // six characters, or fewer for a prefix
    std::string place;  // "1", "2" or "3"
    std::string region;
    int fourth = 0;
};
// Nothing is written when the form is not in the form directory, when nothing
// was gathered (danmin empty and no branches, or no cells of the form), when a
// territory code does not fit or when no folder was chosen.
ExportOutcome run_kept_writer(const Database& db, KeptWriter w, const KeptWriterArgs& args,
                              const std::filesystem::path& folder);

}  // namespace tesk
