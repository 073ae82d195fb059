/*
 * Sets a text document's foot from its form's heading and the place mark.
 */
#include "report/text_foot.h"

#include "report/page_foot.h"
#include "report/section_sheets.h"

namespace tesk {

void add_made_foot(office::TextDocument& doc, const FormDirectory& form) {
    doc.set_foot(made_form_heading(form), foot_place_mark);
}

}  // namespace tesk
