// The earlier windows of 1-ДО (сводная): the section-1 prototype `statform` over the older table
// do1sv_01, and the sample window `sv_st_form` of one section of a district's document.
#pragma once

#include <vector>

#include "check/rules.h"
#include "editor/primary_def.h"
#include "db/database.h"
#include "db/grid.h"
#include "proc/context.h"

namespace tesk::do1sv {

// The section-1 prototype's 150 formulas over its two pages ("s01:" figures
// 1–21, "s02:" figures 22–27 of each row), under the context's current section.
check::Table statform_checks();

// The region's section 1 in do1sv_01: row code r fills row r of page 1
// (figures 1–21, col_03 … col_23) and page 2 (figures 22–27, col_26 … col_31);
// rows not stored show 0. There is no region's total of it.
Result load_do1sv_01(const Database& db, const Context& ctx, bool region_total, std::vector<Grid>& pages);
// Rows 0001 … 0012 of the region overwritten, or appended when missing, and
// the section recorded in the entry journal, all in one transaction; the
// region's other rows stay as they are.
Result store_do1sv_01(const Database& db, const Context& ctx, const std::vector<Grid>& pages);

// The sample window's 40 formulas over its section grid (section 18 of the window).
check::Table sv_st_form_checks();

// What both windows share: "Отмена" and "Коррекция" beside "Сохранить",
// which only stores; "Коррекция" enabled from the start; no "Отчет"; empty
// cells stay empty; the protocol at 100 characters; the document in `store`.
void earlier_window(PrimaryEditorDef& d, DocumentStore store);

}  // namespace tesk::do1sv
