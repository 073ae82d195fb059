/*
 * Builds the spreadsheet templates that reports and exports print from, and settles which file a
 * job should open. The two ensure functions return the path in the folder unchanged for a name
 * they do not make. For the others they hand a TemplateRenewal a callback that builds the workbook
 * in the office session, labels it and saves it where the renewal says. The layout constant and
 * subject given to the renewal are also the ones written into the label, so the two must be
 * changed together.
 */
#include "report/templates.h"

#include <algorithm>
#include <map>
#include <set>

#include "proc/codes.h"
#include "report/d9_template.h"
#include "report/made_styles.h"
#include "report/made_templates.h"
#include "report/section_sheets.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;
using office::Block;
using office::Cell;
using office::CellStyle;
using namespace made;

namespace {

// ------------------------------------------------------------------ a form's spreadsheet template

void title_sheet(office::Workbook& wb, const std::string& form_name, office::PageSetup page) {
    // 80 columns of 3.4 mm come to 272 mm. The width is multiplied before it is divided by 10 so
    // that integer arithmetic keeps the tenths.
    constexpr int cols = 80;
    wb.set_sheet_name(1, "Титульный лист");
    // Narrow columns bring the places of the pictures (row 32, column 70 and
    // row 39, column 1) and the title (row 29, column 24) onto one page.
    wb.set_column_width(1, 1, cols, 34 * mm / 10);
    // This base font covers the whole used area, so it has to come before the styles of the single
    // rows, which replace it in their own ranges.
    wb.style(1, 1, 1, 45, cols, font(10));
    wb.merge(1, 6, 1, 1, cols);
    put(wb, 1, 6, 1, form_name);
    wb.style(1, 6, 1, 1, cols, with(font(18, true), CellStyle::Align::Center));
    wb.merge(1, 8, 1, 1, cols);
    put(wb, 1, 8, 1, "Отчет");
    wb.style(1, 8, 1, 1, cols, with(font(12), CellStyle::Align::Center));
    wb.set_row_height(1, 6, 1, 12 * mm);

    // The labels, the title writer's values beside them.
    for (auto [row, label] : {std::pair{kind_row, kind_label}, {year_row, year_label}, {made_row, made_label}}) {
        // The label takes columns 1 to 23 and its value columns 24 to 63. write_report_title fills
        // a value only where column 1 holds exactly this label, so both sides must use the same
        // constants.
        wb.merge(1, row, 1, 1, year_col - 1);
        put(wb, 1, row, 1, label);
        wb.merge(1, row, year_col, 1, 40);
        wb.style(1, row, 1, 1, year_col - 1, with(font(12, true), CellStyle::Align::Right));
        wb.style(1, row, year_col, 1, 40, with(font(12, true), CellStyle::Align::Left));
    }

    wb.merge(1, 29, 1, 1, 23);
    put(wb, 1, 29, 1, "Территория (учреждение):");
    wb.style(1, 29, 1, 1, 23, with(font(12, true), CellStyle::Align::Right));
    wb.merge(1, 29, 24, 1, cols - 23);
    wb.style(1, 29, 24, 1, cols - 23, with(font(12, true), CellStyle::Align::Left, true));
    wb.set_row_height(1, 29, 1, 14 * mm);
    // `page` is a copy, so the landscape setting and the one-page height stay with the title
    // sheet.
    page.landscape = true;
    page.pages_tall = 1;
    wb.set_page(1, page);
}

// ------------------------------------------------------------------ the export workbooks

void system_template(office::Workbook& wb, const std::string& name) {
    wb.set_sheet_count(1);
    office::PageSetup page;
    if (name == "result.xlt") {
        // The title in row 1, column 2; from row 2 the item's text (a check's
        // wording, a district's name) and its values, wrapped to show whole.
        wb.set_sheet_name(1, "Результат");
        wb.set_column_width(1, 1, 1, 115 * mm);
        wb.set_column_width(1, 2, 1, 60 * mm);
        wb.set_column_width(1, 3, 18, 25 * mm);
        wb.style(1, 1, 2, 1, 1, font(12, true));
        CellStyle rows = with(font(10), CellStyle::Align::Keep, true);
        rows.vcenter = false;
        wb.style(1, 2, 1, 5000, 20, rows);
        // The format starts at column 2, leaving the item's text in column 1 alone; a value of 3.5
        // shows as 3.50.
        wb.set_number_format(1, 2, 2, 5000, 20, "0.00");
        page.title_row_first = page.title_row_last = 1;
        wb.set_page(1, page);
        return;
    }
    // Every name other than the two compared here gets the institutions layout, so
    // is_system_template must admit only names this function can lay out.
    const bool districts = name == "osh2_pril1.xlt";
    wb.set_sheet_name(1, districts ? "Районы" : "Учреждения");
    const std::vector<std::string> heads =
        districts ? std::vector<std::string>{"№ п/п", "Наименование района"}
                  : std::vector<std::string>{"№ п/п", "Наименование учреждения", "Район", "Код ОКПО"};
    const std::vector<long> widths = districts ? std::vector<long>{15 * mm, 150 * mm}
                                               : std::vector<long>{15 * mm, 90 * mm, 55 * mm, 25 * mm};
    // The count comes from the headings but also indexes the widths, so both lists need the same
    // length: 2 for districts, 4 for institutions.
    const int cols = static_cast<int>(heads.size());
    for (int c = 1; c <= cols; ++c) wb.set_column_width(1, c, 1, widths[static_cast<std::size_t>(c - 1)]);
    put(wb, 1, 2, 1, districts ? "Перечень районов" : "Перечень общеобразовательных учреждений");
    wb.style(1, 2, 1, 1, 1, font(14, true));
    wb.style(1, 5, 1, 1, 1, font(12, true));  // the region's name
    Block head(1, cols);
    for (int c = 1; c <= cols; ++c) head.at(1, c) = Cell::of(heads[static_cast<std::size_t>(c - 1)]);
    wb.write(1, 9, 1, head);
    wb.style(1, 9, 1, 1, cols, with(font(10, true), CellStyle::Align::Center, true, true));
    wb.style(1, 10, 1, 5000, cols, with(font(10), CellStyle::Align::Keep, true));
    wb.style(1, 10, 1, 5000, 1, with(CellStyle{}, CellStyle::Align::Center));
    // The heading row 9 is repeated on each printed page, since the list below it may run over
    // many.
    page.title_row_first = page.title_row_last = 9;
    wb.set_page(1, page);
}

}  // namespace

// The workbook gets count + 1 sheets: the title on sheet 1, then the sections, so that printing
// with a sheet shift of 1 finds section n on sheet n + 1.
void make_form_template(office::Session& s, const FormDirectory& form, const fs::path& file) {
    const std::string& code = form.form;
    const int count = form.count_of_razdel;
    auto wb = s.new_workbook();
    wb->set_sheet_count(count + 1);
    const std::string heading = made_form_heading(form);
    title_sheet(*wb, heading, made_page(heading));
    // The title sheet's name is entered first so that no section can take it.
    std::set<std::string> names{"Титульный лист"};
    for (int n = 1; n <= count; ++n) {
        std::string sheet = "Раздел " + printed_section(code, n);
        // Two sections can have the same printed number. The later one then falls back to its
        // position and a counter: if section 3 prints as an already used "2", it is tried as
        // "Раздел 3 (2)", then "Раздел 3 (3)", until a name is free.
        for (int k = 2; names.count(sheet); ++k) sheet = "Раздел " + std::to_string(n) + " (" + std::to_string(k) + ")";
        names.insert(sheet);
        // Excel allows at most 31 characters in a sheet name.
        make_section_sheet(*wb, form, n, cut_chars(sheet, 31));
    }
    // The label must be in the workbook before saving, because the saved file is what a later
    // renewal examines.
    label_made(*wb, form_workbook_layout, trim(code));
    wb->save(file, office::Format::Xlt);
}

UsedTemplate ensure_report_template(office::Session& s, const FormDirectory& form, const fs::path& folder,
                                    const std::string& name) {
    const bool d9 = name == "d9.dot";
    // "d9.dot" is tested first because its extension would otherwise send it down the pass-through
    // path. A form with no sections has nothing to build sheets from, so its name is passed
    // through too, with an empty note.
    if (!d9 && (fs::path(name).extension() != ".xlt" || form.count_of_razdel <= 0)) return {folder / name, {}};
    TemplateRenewal renewal(folder / name, d9 ? text_template_layout : form_workbook_layout,
                            d9 ? "d9" : trim(form.form));
    // The builders write to the path the renewal passes in, which need not be the file in the
    // templates folder.
    std::string note = renewal.renew([&](const fs::path& file) {
        if (d9)
            make_d9_template(s, form, file);
        else
            make_form_template(s, form, file);
    });
    // The path is asked for only after renew has run, since the template may have been made in the
    // program's own folder instead.
    return {renewal.file(), std::move(note)};
}

bool is_system_template(const std::string& name) {
    return name == "result.xlt" || name == "osh2_pril1.xlt" || name == "osh2_pril2.xlt";
}

UsedTemplate ensure_system_template(office::Session& s, const fs::path& folder, const std::string& name) {
    if (!is_system_template(name)) return {folder / name, {}};
    // The subject is the name without its extension: "result.xlt" gives "result".
    const std::string subject = fs::path(name).stem().string();
    TemplateRenewal renewal(folder / name, export_workbook_layout, subject);
    std::string note = renewal.renew([&](const fs::path& file) {
        auto book = s.new_workbook();
        system_template(*book, name);
        label_made(*book, export_workbook_layout, subject);
        book->save(file, office::Format::Xlt);
    });
    return {renewal.file(), std::move(note)};
}

}  // namespace tesk
