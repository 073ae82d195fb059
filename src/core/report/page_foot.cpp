/*
 * Works out the place name for the page feet and puts it into whichever document is open, workbook
 * or text.
 */
#include "report/page_foot.h"

#include "report/title.h"

namespace tesk {

std::string foot_place(const ReportJob& job, const std::string& cname) {
    if (job.total == ReportTotal::None) return cname;
    const std::string total = report_kind_text(job.total, true, job.ctx.current_reg);
    return cname.empty() ? total : total + ": " + cname;
}

void name_in_foot(ReportDocument& doc, const ReportJob& job, const std::string& cname) {
    const std::string place = foot_place(job, cname);
    const bool named = doc.book ? doc.book->replace_in_foot(foot_place_mark, place)
                                : doc.text && doc.text->replace_in_foot(foot_place_mark, place);
    // Without the mark, or with no document open, foot_middle becomes empty, so a name from an
    // earlier call does not linger.
    doc.foot_middle = named ? place : std::string();
}

}  // namespace tesk
