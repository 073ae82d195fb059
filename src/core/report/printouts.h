// The printouts of the report output window, one per form (otchet_ + the form
// code): a fixed registry from the trimmed form code to its printout.
#pragma once

#include <string_view>

#include "report/report_window.h"
#include "report/title.h"

namespace tesk {

using Printout = void (*)(Printing&);

// The printout of a form (form_for_print, trailing blanks or not), or nullptr
// when the window has none for it.
Printout find_printout(std::string_view form);

// Whether the batch of this form is one file per institution (the primary
// forms, the form code compared whole).
bool batch_by_institution(std::string_view current_form);

// Every printout reads its document whole (report/title.h, the sections), its
// context at the form and at each section it prints, and then writes it,
// beginning with these steps: the program's offsets, the current form, and
// the document opened from the form's template with the print name in its
// title cell.
void open_report(Printing& p, const ReportOpening& read);
// The template the printout opens: the trimmed form code + ".dot" for the word
// processor, else + ".xlt".
std::string template_of(const Printing& p);

// A summary form's printout: every section of the selection (or the one
// section of a form printed in one), written whole at the section offsets,
// the sections with layouts of their own after the others, cell by cell.
void otchet_summary(Printing& p);
// A primary form's printout: the current institution's document from
// performs, whatever the selection; ОШ-1 and ОШ-5 with their languages. For an
// editor that shows the region's total (region_total) the sums over every
// institution of the region instead, without languages.
void otchet_institution(Printing& p);

}  // namespace tesk
