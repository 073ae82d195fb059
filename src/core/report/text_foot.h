// The foot of every page of the text templates the program makes: the form's
// heading at the left, the mark of what the printed document stands for in
// the middle (report/page_foot.h) and "Стр. N из M" at the right.
#pragma once

#include "office/office.h"
#include "report/form_directory.h"

namespace tesk {

// The foot of a made template of the form, with the mark.
void add_made_foot(office::TextDocument& doc, const FormDirectory& form);

}  // namespace tesk
