// 1-ДО (сводная), section 1 in the earlier prototype window `statform` (class library `statform`):
// two pages of cells over the pictures of ОШ-1, fifteen pages of pictures alone, a command page,
// the older table do1sv_01 as its store.
#include <memory>

#include "editor/primary_layout.h"
#include "forms/do1sv/statform.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

void do1sv::earlier_window(PrimaryEditorDef& d, DocumentStore store) {
    d.cancel_caption = "Отмена";
    d.report = false;
    d.correction_at_start = true;
    d.save_checks = false;
    d.blanks_to_zero = false;
    d.cmust_width = 100;
    d.cis_width = 100;
    d.store = std::make_shared<const DocumentStore>(std::move(store));
}

PrimaryEditorDef do1sv_statform_editor() {
    using namespace do1sv;
    using layout::page;
    PrimaryEditorDef d;
    d.name = "statform.statform";
    d.form = "1dosv ";
    d.prototype = true;
    d.caption = "Форма № 1- до сводная 1-й раздел ";
    // Figures 1–21 of each row on page 1, figures 22–27 on page 2; the other pages hold no cell.
    d.sections.push_back(page(12, 21));
    d.sections.push_back(page(12, 6));
    for (int n = 3; n <= 17; ++n) d.sections.push_back(page(0, 0));
    d.sections[0].digits = {{{1, 12, 1, 21}, 10}};
    d.sections[1].digits = {{{1, 12, 1, 6}, 10}};
    // The tabs of pages 9–12 run one ahead of the page, page 13 repeats page 12's, pages 14–17 bear their names.
    const char* const tabs[] = {"Стр.1",  "Стр.2",  "Стр.3",  "Стр.4",  "Стр.5",  "Стр.6",
                                "Стр.7",  "Стр.8",  "Стр.10", "Стр.11", "Стр.12", "Стр.13",
                                "Стр.13", "Page14", "Page15", "Page16", "Page17"};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        d.sections[i].tab = tabs[i];
        d.sections[i].picture = "osh1" + Get_razdel_str(static_cast<int>(i + 1)) + ".bmp";
        d.sections[i].caption = PageCaption::None;
    }
    // One numbering over both pages, under the section the opener sets. The
    // directory words them as section 1's, each figure under its графа in the
    // section: page 1 column c is figure c, графа c + 2 (3 … 23); page 2
    // column c is figure 21 + c, графа c + 23 (24 … 29). The older table
    // do1sv_01 keeps page 2 in fields col_26 … col_31, which does not change
    // the section's numbering.
    d.cross = statform_checks();
    d.cross_code = "";
    d.prototype_wordings = std::make_shared<const PrototypeWordings>(
        PrototypeWordings{"01", [](int page, int col) { return std::to_string(col + (page == 2 ? 23 : 2)); }});

    d.command_tab = "Page18";
    earlier_window(d, {load_do1sv_01, store_do1sv_01});
    return d;
}

}  // namespace tesk
