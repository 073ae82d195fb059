// The nine-page ОШ-5 prototype `performs`: its pages, their hidden and narrow cells, the two
// language labels of page 1, the command page and the check formulas.
#include "editor/primary_document.h"
#include "editor/primary_layout.h"
#include "forms/osh5/performs.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

PrimaryEditorDef osh5_performs_editor() {
    using namespace osh5;
    using layout::page;
    PrimaryEditorDef d;
    d.name = "stat.performs";
    d.form = "osh5  ";
    d.prototype = true;
    d.sections = {
        page(2, 1),
        page(2, 1),
        // 03: rows 1–7 of eight columns (row 6 without column 5), rows 8–15 of one.
        page(15, 8, performs_checks_03(), {{6, 6, 5, 5}, {8, 15, 2, 8}}),
        // 04: row 1 of twelve columns, rows 2–8 of one.
        page(8, 12, performs_checks_04(), {{2, 8, 2, 12}}),
        page(4, 5, performs_checks_05(), {{4, 4, 2, 5}}),
        page(4, 1, performs_checks_06()),
        page(2, 1, performs_checks_07()),
        page(8, 2, performs_checks_08()),
        page(3, 2),
    };
    // Section 07 takes ten digits and two decimals and starts at 0; column 2 of
    // rows 1–3 of sections 08 and 09 takes ten digits, in section 08 from 0.
    d.sections[6].digits = {{{1, 2, 1, 1}, 10}};
    d.sections[6].start_at_zero = {{1, 2, 1, 1}};
    d.sections[7].digits = {{{1, 3, 2, 2}, 10}};
    d.sections[7].start_at_zero = {{1, 3, 2, 2}};
    d.sections[8].digits = {{{1, 3, 2, 2}, 10}};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        d.sections[i].tab = "Стр." + std::to_string(n);
        d.sections[i].picture = "osh5" + Get_razdel_str(n) + ".bmp";
        // The pages have no handlers: choosing one leaves the caption.
        d.sections[i].caption = PageCaption::None;
    }
    d.cross = performs_cross_checks();

    // The first and the second language of instruction beside the rows of page 1.
    d.labels = {{1, 1, true, "Русский", ""}, {1, 2, true, "", ""}};
    // A second language that repeats the first as far as it reaches (or any,
    // when the first is empty) is not shown. Without names the labels keep theirs.
    d.init = [](PrimaryDocument& doc, const std::vector<std::string>& names) {
        if (names.empty()) return;
        const std::string& first = names[0];
        const std::string second = names.size() < 2 ? std::string() : names[1];
        doc.set_label(1, first);
        doc.set_label(2, starts_with(second, first) ? std::string() : second);
    };

    d.command_tab = "Сохранить";
    d.cancel_caption = "Отмена";
    d.report_at_start = true;
    d.report_kind = PrimaryReport::StoredDocument;
    d.cmust_width = 100;
    d.cis_width = 100;
    return d;
}

}  // namespace tesk
