// The check run of a primary form's document: every section's formulas, then the cross-section group.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/engine.h"
#include "db/database.h"
#include "db/grid.h"
#include "editor/primary_def.h"

namespace tesk {

// What a run leaves on the cells of one section.
struct SectionMarks {
    std::vector<int> colours;                            // per cell, row by row: blue, or red for a failed formula's
    // "Ожидается " + the sum, on the totals checked, by cell; the texts are made when read.
    check::ToolTips tooltips;

    int colour(int r, int c, int cols) const { return colours[static_cast<std::size_t>((r - 1) * cols + c - 1)]; }
};

// One formula as a run evaluated it, under its section code ("00" for the cross-section group).
struct DocumentOutcome {
    std::string razdel;
    check::Outcome outcome;
};

struct DocumentCheck {
    bool correction_ok = true;
    std::vector<SectionMarks> sections;       // section N at N - 1
    std::vector<DocumentOutcome> formulas;    // in evaluation order
    std::vector<check::ProtocolRow> protocol;  // printed runs only: the failed formulas with a message, or the no-error row
    // The sections' figures stacked as the cross-section group reads them,
    // kept from run to run: a run writes only the cells that changed.
    Grid stacked;
};

// The messages of a document's formulas by section code, those of the
// cross-section group under its code ("00" unless the form says otherwise).
using DocumentMessages = std::map<std::string, check::Messages>;
// `form` is the form whose messages are read; empty: the editor's.
DocumentMessages load_document_messages(const Database& db, const PrimaryEditor& editor,
                                        const std::string& cross_code = "00", const std::string& form = "");

// Checks the figures of a document (section N at N - 1): every cell blue,
// then each section with formulas in order, then the group "00"; the cells
// of a failed formula turn red, the totals get their tool tips. With
// `messages` the run is a printed one: the protocol lists each failed formula
// that has a message (cmust and cis cut at the editor's widths) and, when
// none failed, the row "По всем формулам коррекции" / "Ошибок нет". `place`
// is the document's place, for the formulas that hold only in some places;
// `cross_code` the section code the cross-section group runs under.
void run_document_check(const PrimaryEditor& editor, const std::vector<Grid>& figures,
                        const DocumentMessages* messages, DocumentCheck& into,
                        check::Texts texts = check::Texts::Failed, const std::string& place = "",
                        const std::string& cross_code = "00");

}  // namespace tesk
