// What the feet of the pages of a printed report name in their middle: the
// district or institution the document prints, or the total and its
// territory. A template the program makes serves every district and total, so
// its feet hold a mark there that the printout replaces when it opens a
// document from it, a workbook's and a text document's alike; a template
// without the mark (the user's own) is left as it is.
#pragma once

#include <string>

#include "report/report.h"

namespace tesk {

inline constexpr const char* foot_place_mark = "<район или итог>";

// What the foot names: the district or institution the document prints
// (`cname`, the name its title takes), or for a total what it is and over
// which territory ("Итог по федеральному округу: Центральный").
std::string foot_place(const ReportJob& job, const std::string& cname);

// The mark in the feet of the document opened from a template, where they
// have it, replaced by foot_place; what they name then kept in
// doc.foot_middle for the pages laid out afterwards.
void name_in_foot(ReportDocument& doc, const ReportJob& job, const std::string& cname);

}  // namespace tesk
