#include "report/text_foot.h"

#include "report/section_sheets.h"
#include "report/title.h"

namespace tesk {

void add_made_foot(office::TextDocument& doc, const FormDirectory& form) {
    doc.set_foot(made_form_heading(form), foot_place_mark);
}

std::string foot_place(const ReportJob& job, const std::string& cname) {
    if (job.total == ReportTotal::None) return cname;
    const std::string total = report_kind_text(job.total, true, job.ctx.current_reg);
    return cname.empty() ? total : total + ": " + cname;
}

void name_in_foot(office::TextDocument& doc, const ReportJob& job, const std::string& cname) {
    doc.replace_in_foot(foot_place_mark, foot_place(job, cname));
}

}  // namespace tesk
