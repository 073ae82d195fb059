// The foot of every page of the text templates the program makes: the form's
// heading at the left, what the printed document stands for in the middle
// and "Стр. N из M" at the right. A template serves every district and total,
// so its foot holds a mark in the middle that the printout replaces when it
// opens a document from it; a template without the mark is left as it is.
#pragma once

#include <string>

#include "office/office.h"
#include "report/form_directory.h"
#include "report/report.h"

namespace tesk {

inline constexpr const char* foot_place_mark = "<район или итог>";

// The foot of a made template of the form, with the mark.
void add_made_foot(office::TextDocument& doc, const FormDirectory& form);

// What the foot names: the district or institution the document prints
// (`cname`, the name its title takes), or for a total what it is and over
// which territory ("Итог по федеральному округу: Центральный").
std::string foot_place(const ReportJob& job, const std::string& cname);

// The mark in the document's foot, where it has one, replaced by foot_place.
void name_in_foot(office::TextDocument& doc, const ReportJob& job, const std::string& cname);

}  // namespace tesk
