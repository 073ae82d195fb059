// The writers of the statistics office's exchange files: what they share, and each layout.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "db/database.h"
#include "exchange/statistics/exchange_file.h"
#include "exchange/statistics/gather.h"

namespace tesk {

// The data of the export is wrong (a territory code that does not fit): the
// export stops and says why. Thrown by the writers, caught by the dispatch.
class ExportFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every writer works with: the database, the reporting year and region
// of the export, and the run that takes its files.
struct ExportContext {
    const Database& db;
    std::string year, region;
    ExportRun& run;

    // get_forms for this year and region; marks the run as having gathered
    // something when rows come back. Throws ExportFailure, DbError.
    Gathered gather(std::string_view form, std::string_view place, int institution_type) const;
    // Takes a finished file into the run. Throws ExportFailure for a name the run holds.
    void add(ExchangeFile file) const;
};

// The territory code of a gathered row, checked when gathered.
std::int64_t territory_of(const GatheredRow& r);

// Vocational forms, one kind of institutions (0 all kinds summed, else the
// place digit): the files of "pt1sv ", "pt2sv ", "pt3sv ", "pt5sv " from the
// cells gathered for that kind; false for a form without a layout (nothing written).
bool gos2007_pt(const ExportContext& x, std::string_view form, std::string_view place, int institution_type,
                const Gathered& rows);
// Vocational forms, the four kinds together in each file, gathered here;
// "osh2s " in its own layout. False for a form without a layout.
bool gos2007_pt_all(const ExportContext& x, std::string_view form);
// ОШ-2 (сводная): one file "11" + section per section, from the cells gathered for it.
void osh2s_files(const ExportContext& x, const Gathered& rows);

// 76-РИК: the files "13" + section from danmin as the dispatch left it, section
// 1 netted against the branch form "76rikf" gathered for the same place; rows
// 1–16 of section 1 of school type 1 give the first figure of each pair.
void gos20092010_76rik(const ExportContext& x, std::string_view form, std::string_view place);
// 76-РИК as exchanged for 2008–2009: the same files, section 1 giving zn1, zn2
// and zn3 of every danmin row.
void gos20082009_76rik(const ExportContext& x, std::string_view form, std::string_view place);
// Д-4: one record per cell, files "11" + section; with `add_d4i` the cells of
// "d4i   " of the same place follow with the form mark 2.
void gos20092010_d4(const ExportContext& x, std::string_view form, std::string_view place, int institution_type,
                    bool add_d4i, const Gathered& rows);
// Д-4 as exchanged for 2007–2008: the same files, the cells of "d4i   " added
// when the fourth argument is 1.
void gos20072008_d4(const ExportContext& x, std::string_view form, std::string_view place, int fourth,
                    const Gathered& rows);
// Every other summary form: one record per cell naming its column, files "11" + section.
void cell_files(const ExportContext& x, std::string_view form, const Gathered& rows);

}  // namespace tesk
