// The seventeen-page ОШ-1 prototype: the page frame `statpageframe` (pages, cells, labels and the
// command page) and the window `statform` built on it.
#include "editor/primary_layout.h"
#include "forms/osh1/statform.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

namespace osh1 {

PrimaryEditorDef statpageframe() {
    using layout::page;
    using layout::row;
    using layout::rows;
    PrimaryEditorDef d;
    d.form = "osh1  ";
    d.sections = {
        // 01: rows 2 and 4 show columns 2–4, rows 7 and 8 column 8 alone.
        page(8, 8, {}, {{2, 2, 1, 1}, {2, 2, 5, 8}, {4, 4, 1, 1}, {4, 4, 5, 8}, {7, 8, 1, 7}}),
        page(22, 1),
        page(2, 1),
        // 04: rows 1–18 of six columns (no (1,4) and (4,4)), rows 19–25 of one.
        page(25, 6, {}, {{1, 1, 4, 4}, {4, 4, 4, 4}, {19, 25, 2, 6}}),
        page(16, 3, {}, {{1, 8, 3, 3}, {16, 16, 2, 3}}),
        page(6, 2, {}, {{1, 4, 2, 2}}),
        page(1, 4),
        page(6, 1),
        page(1, 1),
        page(3, 1, {}, {}, {row(1)}),
        page(1, 1, {}, {}, {row(1)}),
        page(2, 1, {}, {}, {row(1)}),
        page(24, 1, {}, {}, {row(4), rows(11, 12), row(14), rows(19, 23)}),
        page(6, 4),
        page(15, 3, {}, {{3, 3, 3, 3}, {5, 5, 1, 1}, {8, 8, 1, 1}}),
        page(6, 8, {}, {{5, 6, 2, 8}}),
        page(10, 8),
    };
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        d.sections[i].tab = "Стр." + std::to_string(i + 1);
        d.sections[i].picture = "osh1" + Get_razdel_str(static_cast<int>(i + 1)) + ".bmp";
        d.sections[i].caption = PageCaption::WithSection;
    }
    // Three labels on page 13, each reading "0".
    for (int i = 1; i <= 3; ++i) d.labels.push_back({13, i, false, "0", "Label" + std::to_string(i)});

    // Page 18: storing enables "Коррекция" and does no more; "Отмена" closes;
    // "Отчет" prints the stored document in every mode.
    d.command_tab = "Сохр.";
    d.command_caption = PageCaption::WithoutSection;
    d.cancel_caption = "Отмена";
    d.save_checks = false;
    d.report_at_start = true;
    d.report_kind = PrimaryReport::StoredDocument;
    return d;
}

}  // namespace osh1

PrimaryEditorDef osh1_statform_editor() {
    using namespace osh1;
    PrimaryEditorDef d = statpageframe();
    d.name = "stat.statform";
    d.prototype = true;
    d.sections[3].table = statform_checks_04();
    d.sections[13].table = statform_checks_14();
    d.sections[14].table = statform_checks_15();
    d.sections[15].table = statform_checks_16();
    d.sections[16].table = statform_checks_17();
    d.cross = statform_cross_checks();
    // Empty cells count as 0 and stay empty.
    d.blanks_to_zero = false;
    d.cmust_width = 130;
    d.cis_width = 100;
    return d;
}

}  // namespace tesk
