// 1-ДО (сводная), the sample window `sv_st_form` of one section of a district's document: the
// section grid of 11 rows and 7 columns stored in allforms, its 40 check formulas, and seventeen
// layout pages over the pictures of ОШ-1 whose cells nothing reads, colours, stores or checks.
#include <memory>

#include "editor/primary_layout.h"
#include "forms/do1sv/statform.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/rows.h"

namespace tesk {

namespace do1sv {

namespace {

constexpr int grid_page = 18;  // the section grid stands after the seventeen layout pages
constexpr int grid_rows = 11, grid_cols = 7;

Result load_section(const Database& db, const Context& ctx, bool region_total, std::vector<Grid>& pages) {
    try {
        auto rows = region_total ? Load_Summary_Allforms(db, ctx, grid_cols) : Load_Allforms(db, ctx);
        pages[grid_page - 1] = grid_of(rows, grid_rows, grid_cols);
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    return {};
}

// The section's rows 1 … 11 (their columns past the seventh kept) and the
// entry journal, in one transaction.
Result store_section(const Database& db, const Context& ctx, const std::vector<Grid>& pages) {
    const AllformsKey key{ctx.current_year,           ctx.current_reg,          ctx.current_subreg,
                          ctx.current_form,           ctx.current_type_of_place, ctx.current_raz};
    if (Result r = check_allforms_key(key); !r) return r;
    const Grid& g = pages[grid_page - 1];
    return in_transaction(db, [&] {
        for (int r = 1; r <= grid_rows; ++r) {
            Astr row{Get_row_str(r), {}};
            for (int c = 1; c <= grid_cols; ++c) row.figures.push_back(g.at(r, c));
            write_allforms_row(db, key, row);
        }
        write_jornform_row(db, ctx);
    });
}

}  // namespace

check::Table sv_st_form_checks() {
    using namespace check;
    return {
        // Row 1 is the total of rows 2–11.
        sum("1-7", "c=1..7", "s18:(1,c) = s18:(2..11,c)"),
        // Column 3 at most columns 1 and 2, at least columns 4–7.
        cmp("8-18", "r=1..11", "s18:(r,3) <= s18:(r,1)"),
        cmp("19-29", "r=1..11", "s18:(r,3) <= s18:(r,2)"),
        cmp("30-40", "r=1..11", "s18:(r,3) >= s18:(r,4..7)"),
    };
}

}  // namespace do1sv

PrimaryEditorDef do1sv_sv_st_form_editor() {
    using namespace do1sv;
    using layout::page;
    PrimaryEditorDef d;
    d.name = "sv_st_form";
    d.form = "1dosv ";
    d.prototype = true;
    // The layout pages: where a page's row has fewer cells than its widest, the rest stays hidden.
    d.sections = {
        page(8, 8),
        page(22, 1),
        page(2, 1),
        page(25, 6, {}, {{19, 25, 2, 6}}),
        page(16, 3, {}, {{16, 16, 2, 3}}),
        page(6, 1),
        page(1, 4),
        page(6, 1),
        page(1, 1),
        page(3, 1),
        page(1, 1),
        page(2, 1),
        page(24, 1),
        page(6, 4),
        page(15, 3),
        page(6, 8, {}, {{5, 6, 2, 8}}),
        page(10, 8),
        page(grid_rows, grid_cols),
    };
    const char* const tabs[] = {"Стр.1",  "Стр.2",  "Стр.3",  "Стр.4",  "Стр.5",  "Стр.6",
                                "Стр.7",  "Стр.8",  "Стр.10", "Стр.11", "Стр.12", "Стр.13",
                                "Стр.13", "Стр.14", "Стр.15", "Стр.16", "Стр.17"};
    for (int n = 1; n < grid_page; ++n) {
        PrimarySectionDef& s = d.sections[static_cast<std::size_t>(n - 1)];
        s.tab = tabs[n - 1];
        s.picture = "osh1" + Get_razdel_str(n) + ".bmp";
        s.layout_only = true;
    }
    PrimarySectionDef& grid = d.sections[grid_page - 1];
    grid.tab = "Раздел 6";
    grid.caption = PageCaption::None;
    d.first_page = grid_page;
    // Numbered and looked up under the section the opener sets; the directory
    // words them as section 6's.
    d.cross = sv_st_form_checks();
    d.cross_code = "";
    d.prototype_wordings = std::make_shared<const PrototypeWordings>(PrototypeWordings{"06"});

    d.command_tab = "Сохр.";
    d.command_caption = PageCaption::WithoutSection;
    // Besides "Отмена", its close box closes it.
    d.close_box = true;
    earlier_window(d, {load_section, store_section});
    return d;
}

}  // namespace tesk
