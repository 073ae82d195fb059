/*
 * Opens a report document from its template and fills in the title. read_report_opening collects
 * what the title needs from the database; opening and writing then work from that ReportOpening
 * and the job alone. Init_Titul_Report runs the whole sequence: it ensures the template, passes on
 * its note, opens the document and writes the title. The helpers before it derive the document
 * key, the kind of document, the password setting and the title prefix from the context or the
 * template's name.
 */
#include "report/title.h"

#include <cmath>

#include "office/barcode.h"
#include "office/files.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "report/made_templates.h"
#include "report/templates.h"
#include "report/page_foot.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

// Exactly n characters: cut, or padded with `fill` on the right.
std::string fixed(std::string_view s, std::size_t n, char fill = ' ') {
    // Lengths are counted in characters, as a Cyrillic letter takes two bytes in UTF-8. The fill
    // is a single byte, so each turn adds one character: "59" at length 3 becomes "59 ".
    std::string t = cut_chars(s, n);
    while (char_count(t) < n) t += fill;
    return t;
}

bool begins_with_any(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (starts_with(name, p)) return true;
    return false;
}

}  // namespace

// The key has fixed positions, 40 characters in all: year 4, form 6, place 1, region 3, district
// 6, institution 12, date 8. Short parts are padded, so a form "osh1" takes up "osh1" and two
// spaces and the parts after it do not move.
std::string document_key_code(const Context& ctx, std::string_view today_iso, bool summary_form, ReportTotal total) {
    std::string date;
    // Only the digits are kept: "2024-03-05" becomes "20240305".
    for (char ch : today_iso)
        if (ch >= '0' && ch <= '9') date += ch;
    // These totals span several districts, so the district part is zeros. A district total keeps
    // its district and zeroes only the institution, as a summary form's own document does.
    const bool over_districts = total == ReportTotal::Region || total == ReportTotal::FederalDistrict ||
                                total == ReportTotal::Everything;
    return fixed(ctx.current_year, 4) + fixed(ctx.current_form, 6) + fixed(ctx.current_type_of_place, 1) +
           fixed(ctx.current_reg, 3) + (over_districts ? std::string(6, '0') : fixed(ctx.current_subreg, 6)) +
           (summary_form || total != ReportTotal::None ? std::string(12, '0') : fixed(ctx.current_teachunit, 12)) +
           fixed(date, 8, '0');
}

std::string report_kind_text(ReportTotal total, bool summary_form, std::string_view region) {
    // At the federal level the districts are the regions and the region is the country.
    const bool federal = region == "000";
    switch (total) {
        case ReportTotal::None:
            // Only a document that is no total depends on the kind of form; the wording of a total
            // is the same for primary and summary forms.
            if (!summary_form) return "Документ учреждения";
            return federal ? "Документ субъекта Российской Федерации" : "Документ района (городского округа)";
        case ReportTotal::District:
            return federal ? "Итог по субъекту Российской Федерации" : "Итог по району (городскому округу)";
        case ReportTotal::Region: return federal ? "Итог по Российской Федерации" : "Итог по региону";
        case ReportTotal::FederalDistrict: return "Итог по федеральному округу";
        case ReportTotal::Everything: return "Итог по всем объектам наблюдения";
    }
    // Reached only by a value outside the cases above, which gives an empty text.
    return {};
}

std::string template_password_key(std::string_view name) {
    if (starts_with(name, "pt")) return "template_password_vocational";
    // This test must stay ahead of the list below, where "osh2" would also match "osh2s" names and
    // select the primary password.
    if (starts_with(name, "osh2s")) return "template_password_summary";
    if (starts_with(name, "oo1")) return "template_password_oo1";
    if (begins_with_any(name, {"osh1", "osh2", "osh5", "osh9", "od1pr", "83rikp", "do1pr"}))
        return "template_password_primary";
    return "template_password_summary";
}

// Returns true for names that begin with none of these. An entry also covers longer names, so
// "osh" takes in "osh1" and "osh2s" alike, and the order of the entries does not matter.
bool title_has_prefix(std::string_view name) {
    return !begins_with_any(name, {"od1pr", "pt", "83rikp", "osh2s", "sv_1", "103rik", "d4", "d7", "d8", "d11",
                                   "d12", "nd1", "76rik", "76rii", "d6", "osh", "83rik", "d13", "1dosv", "do1pr",
                                   "d3", "d9"});
}

// "osh1.xlt" gives "osh1". Without a point, find returns npos and the whole name is kept.
std::string template_form(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

ReportOpening read_report_opening(const Database& db, const FormDirectory& form,
                                  const std::string& name_of_file_report) {
    const std::string stem = template_form(name_of_file_report);
    ReportOpening read;
    read.form = form;
    // The title sheet tells what the template's form is, which may be another than the document's.
    const bool own = form_code(stem) == form.form;
    // The database is asked again only when the template belongs to another form. The result is a
    // named local because `title` below may refer to it.
    const FormDirectory of_template = own ? FormDirectory{} : FormDirectory::read_entry(db, stem);
    const FormDirectory& title = own ? form : of_template;
    read.department = title.pr_department == "0";
    read.summary = title.summary;
    return read;
}

ReportOpening read_report_opening(const Database& db, const std::string& name_of_file_report) {
    // One transaction spans both directory reads, so they see the same state of the database.
    ReadTransaction reading(db);
    return read_report_opening(db, FormDirectory::read(db, template_form(name_of_file_report)), name_of_file_report);
}

ReportDocument open_report_document(ReportJob& job, const ReportOpening& read, OfficeProgram program,
                                    const std::string& cname, const std::string& name_of_file_report,
                                    const fs::path& file) {
    // With an error code the check does not throw: a path that cannot be examined counts as
    // missing and gives the message below.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw office::Error("Не найден шаблон отчета " + file.string() + ".");
    const std::string stem = template_form(name_of_file_report);
    ReportDocument doc;
    doc.program = program;
    doc.from = file;
    const bool word = program == OfficeProgram::WordProcessor;
    const std::string& form_name = read.form.name;
    // The file name is made of the form's name, the territory or institution, and the year; a form
    // without a name is represented by the template's stem.
    doc.file_name = office::document_stem({form_name.empty() ? stem : form_name, cname, job.ctx.current_year}) +
                    (word ? ".doc" : ".xls");
    // Exactly one of doc.text and doc.book is set, and write_report_title relies on it matching
    // doc.program.
    if (word) {
        doc.text = job.session.document_from(file);
        unlabel(*doc.text);
    } else {
        doc.book = job.session.workbook_from(file);
        unlabel(*doc.book);
    }
    name_in_foot(doc, job, cname);
    return doc;
}

ReportDocument Init_Titul_Report(ReportJob& job, const ReportOpening& read, OfficeProgram program,
                                 const std::string& cname, const std::string& name_of_file_report, int nreserve1,
                                 int nreserve2, int nreserve3, int nreserve4, int /*nreserve5*/) {
    UsedTemplate used = ensure_report_template(job.session, read.form, job.templates, name_of_file_report);
    // The note is passed on before the document is opened, so the user gets it even if opening
    // throws. Only the note is moved from; used.file is still needed.
    job.tell(std::move(used.note));
    ReportDocument doc = open_report_document(job, read, program, cname, name_of_file_report, used.file);
    write_report_title(job, doc, read, cname, name_of_file_report, nreserve1, nreserve2, nreserve3, nreserve4);
    return doc;
}

void write_report_title(ReportJob& job, ReportDocument& doc, const ReportOpening& read, const std::string& cname,
                        const std::string& name_of_file_report, int nreserve1, int nreserve2, int nreserve3,
                        int nreserve4) {
    const OfficeProgram program = doc.program;
    // A text document takes its cell from nreserve2 to nreserve4 and needs nothing more. In a
    // workbook nreserve1 is the sheet, nreserve3 the row and nreserve4 the column.
    if (program == OfficeProgram::WordProcessor) {
        doc.text->write_cell(nreserve2, nreserve3, nreserve4, cname);
        return;
    }
    const fs::path& file = doc.from;
    office::Workbook& book = *doc.book;
    const int sheet = nreserve1;
    const bool department = read.department;
    const bool suite = program == OfficeProgram::Suite;
    const std::string key_setting = template_password_key(name_of_file_report);
    const std::string password = job.settings.get(key_setting);

    // The state is remembered because the sheet must be open for the writes below and locked again
    // at the end.
    const bool was_protected = book.is_protected(sheet);
    if (was_protected) {
        try {
            book.unprotect(sheet, password);
        } catch (const office::WrongPassword&) {
            // The message names the setting to correct, not the password itself.
            throw office::Error("Лист " + std::to_string(sheet) + " шаблона " + file.string() +
                                " не снимается с защиты паролем настройки " + key_setting + ".");
        }
    }

    office::Block title(1, 1);
    title.at(1, 1) = office::Cell::of(suite && title_has_prefix(name_of_file_report) ? title_prefix + cname : cname);
    book.write(sheet, nreserve3, nreserve4, title);

    const bool summary = read.summary;
    // Column 1 from the first label of a made title sheet to the cell under the barcode.
    const office::Block column = book.read(sheet, kind_row, 1, key_row - kind_row + 1, 1);
    // Takes a sheet row and turns it into a row of the block read above: row 27 is block row 3.
    // Only rows 25 to 41 are in the block.
    auto at = [&](int row) -> const office::Cell& { return column.at(row - kind_row + 1, 1); };
    auto beside = [&](int row, const char* label, std::string text) {
        // The label must match exactly; on a template without it the row is left untouched.
        if (at(row) != office::Cell::of(label)) return;
        office::Block one(1, 1);
        one.at(1, 1) = office::Cell::of(std::move(text));
        book.write(sheet, row, year_col, one);
    };
    doc.made_sheets = at(kind_row) == office::Cell::of(kind_label);
    beside(kind_row, kind_label, report_kind_text(job.total, summary, job.ctx.current_reg));
    beside(year_row, year_label, job.ctx.current_year);
    beside(made_row, made_label, shown_date(job.today_iso));

    if (suite || department) {
        // The same key goes into the QR code, the barcode and the text line, so all three must
        // come from this one string.
        std::string key = document_key_code(job.ctx, job.today_iso, summary, job.total);
        office::Png qr = office::qr_png(key, job.work);
        office::Png bars = office::code128_png(key, job.work);
        // The pictures keep the printed form's sizes in every program: the QR
        // code 66 x 66 points, the barcode 378 x 26 points.
        constexpr double pt = office::hmm_per_point;
        const long qr_side = std::lround(66 * pt);
        book.insert_picture(sheet, {qr.bytes, 32, 70, 0, suite ? 0 : -std::lround(pt), qr_side, qr_side});
        book.insert_picture(sheet, {bars.bytes, 39, 1, 0, suite ? std::lround(26.58) : std::lround(pt),
                                    std::lround(378 * pt), std::lround(26 * pt)});
        // The key as text under the codes, unless the template has something there.
        if (at(key_row).kind == office::Cell::Kind::Empty) {
            office::Block text(1, 1);
            text.at(1, 1) = office::Cell::of(key);
            book.write(sheet, key_row, 1, text);
        }
    }
    // Comes last, after all writes to the sheet. Outside the suite a department form's title sheet
    // is locked even if the template left it open.
    if (was_protected || (!suite && department)) book.protect(sheet, password);
}

}  // namespace tesk
