// Making the documents of a cell-map printout in the office: each from its template of the
// templates folder, saved into the output folder and shown, all of them or none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "report/first_table_maps.h"
#include "report/report.h"

namespace tesk {

struct MadeDocuments {
    Result result;
    std::vector<std::filesystem::path> files;  // the saved documents, in the order made
    std::vector<std::string> notes;            // where a document was saved and why it was not opened
};

inline constexpr const char* not_made = "Отчет не сформирован: ";

// Makes the documents in the order given: a new document from each template
// of place.templates, its first table's cells written (a figure handed over
// as a number in the office's own notation, as write_cells writes it), saved
// as a ".doc" of the template's name in the output folder and then shown. A missing template
// is named before the office is asked anything; the office missing gives
// start_office(place, report_lead)'s message; a failure while the documents are made
// (a cell the template's table lacks, a template without a table for its cells)
// leaves no document saved. A document with no cells needs no table. Failures
// other than the office's start and a cancel begin with not_made.
MadeDocuments make_documents(const OfficePlace& place, const std::vector<PlannedDocument>& documents);

}  // namespace tesk
