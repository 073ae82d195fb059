// The seventeen-page prototype of the ОШ-1 editor (`statform` of the class library `stat`): its
// page frame `statpageframe` and its check formulas.
#pragma once

#include "check/rules.h"
#include "editor/primary_def.h"

namespace tesk::osh1 {

// The page frame shared by the prototype window and the page-frame class:
// pages 1–17 of the sections with their hidden and yes/no cells and the labels
// of page 13, page 18 the commands "Сохранить", "Отмена", "Коррекция" and
// "Отчет", acting on the window that holds the frame.
PrimaryEditorDef statpageframe();

// The prototype's check formulas of sections 04, 14, 15, 16 and 17, and across sections.
check::Table statform_checks_04();
check::Table statform_checks_14();
check::Table statform_checks_15();
check::Table statform_checks_16();
check::Table statform_checks_17();
check::Table statform_cross_checks();

// A comparison a >= b written with the smaller side first and "<": "7<5".
// The formula is given as "b <= a".
inline check::Block below(std::string numbers, std::string loop, std::string formula) {
    check::Block b = check::cmp(std::move(numbers), std::move(loop), std::move(formula));
    b.written_relation = "<";
    return b;
}

}  // namespace tesk::osh1
