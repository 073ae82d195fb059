/*
 * Plans the documents from the sum tables, then has the office make them, and lists the files
 * made. Both programs share print_early76 and differ only in the flag for boarding schools; tables
 * with too few records end the run before any document is made.
 */
#include "dev/printouts.h"

#include <ostream>

#include "report/early76.h"
#include "report/map_documents.h"

namespace tesk::dev {

namespace {

// Reads the sum tables (and nothing more) before the office is asked anything.
Result print_early76(Run& run, bool boarding_schools) {
    Early76Print print;
    {
        // The inner block ends the read transaction before the documents are made, so it is not
        // held open meanwhile.
        ReadTransaction read(run.db);
        print = plan_early76(run.db, boarding_schools);
    }
    if (!print.short_tables.empty()) {
        std::string m = "Печать не выполнена: в таблицах меньше записей, чем читает печать:";
        for (const std::string& s : print.short_tables) m += " " + s + ";";
        // Turns the last semicolon into a full stop.
        m.back() = '.';
        return Result::failure(m);
    }
    run.report.read += print.records;
    MadeDocuments made = make_documents(*run.office, print.plan.documents);
    if (!made.result) return made.result;
    for (const auto& f : made.files) {
        run.out << f.string() << "\n";
        // A document has no table rows to count, hence 0.
        run.report.files.emplace_back(f, 0);
    }
    run.report.notes.insert(run.report.notes.end(), made.notes.begin(), made.notes.end());
    return {};
}

}  // namespace

std::vector<Program> printout_programs() {
    return {
        {"76rikmenu", Family::Printouts, "76-РИК из таблиц sumrik7601 … sumrik7608: двенадцать документов по шаблонам ot76rik*.dot",
         "", "", 0, 0, [](Run& run) { return print_early76(run, false); }},
        {"76rikimenu", Family::Printouts,
         "76-РИК (интернаты) из таблиц sumrik76i01 … sumrik76i08: двенадцать документов по шаблонам ot76riki*.dot", "", "",
         0, 0, [](Run& run) { return print_early76(run, true); }},
    };
}

}  // namespace tesk::dev
