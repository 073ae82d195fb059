// The early word-processor printouts of 76-РИК (76rikmenu) and of 76-РИК (интернаты)
// (76rikimenu): a title document and eleven section documents filled, record by record,
// from the row-sum tables sumrik7601 … sumrik7608 and sumrik76i01 … sumrik76i08.
#pragma once

#include <string>

#include "db/database.h"
#include "report/first_table_maps.h"

namespace tesk {

// The twelve documents of the printout; its section n is the sum table of
// section n, its rows the table's records in stored order (record 1 first).
const ChooserPrintout& early76_map(bool boarding_schools);
// The sum table of section n (1 … 8).
std::string early76_table(bool boarding_schools, int section);

// What the printout makes of the sum tables. A table that holds fewer records
// than the printout reads is named in `short_tables` ("sumrik7605: 20 из 23"),
// and then nothing is to be made.
struct Early76Print {
    PrintPlan plan;
    std::vector<std::string> short_tables;
    int records = 0;  // the records read
};
Early76Print plan_early76(const Database& db, bool boarding_schools);

}  // namespace tesk
