/*
 * Gathers rows for the writers and passes their finished files to the run, turning a failed Result
 * into an ExportFailure so that layout code needs no error checks.
 */
#include "exchange/statistics/writers.h"

namespace tesk {

Gathered ExportContext::gather(std::string_view form, std::string_view place, int institution_type) const {
    Gathered rows = get_forms(db, {year, std::string(form), std::string(place), region, institution_type});
    if (Result r = check_territory_codes(rows); !r) throw ExportFailure(r.message());
    // The check comes first, so a wrong territory code leaves the run unmarked.
    if (!rows.empty()) run.gathered = true;
    return rows;
}

void ExportContext::add(ExchangeFile file) const {
    if (Result r = run.add(std::move(file)); !r) throw ExportFailure(r.message());
}

std::int64_t territory_of(const GatheredRow& r) { return territory_number(r.kobl, r.kawt).value; }

}  // namespace tesk
