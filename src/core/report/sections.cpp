/*
 * Loads the figures of a form's sections from the tables performs and allforms, as stored or
 * summed, and writes them into a report document at the offsets of its program. The loaders all
 * give ReportRows, which ReadSections pairs with the section numbers. The whole-form printouts
 * first read every section and only then write them one after another, fitting each made sheet
 * once its figures are in. The two that open a spreadsheet document also read the title data and
 * language names before the document is created. The caller's context is not changed by the
 * reading, which works on a copy.
 */
#include "report/sections.h"

#include <functional>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "report/section_sheets.h"
#include "report/title.h"
#include "util/text.h"

namespace tesk {

namespace {

// The list begins with a comma so that it can follow "SELECT num_of_row" directly: for n = 2 it is
// ", SUM(first), SUM(second)". Sums and plain columns keep the same order, which lets collect()
// read both alike.
std::string sums(int n) {
    std::string s;
    for (int j = 1; j <= n; ++j) s += ", SUM(" + Get_name_of_col(j) + ")";
    return s;
}

std::string columns(int n) {
    std::string s;
    for (int j = 1; j <= n; ++j) s += ", " + Get_name_of_col(j);
    return s;
}

// Expects num_of_row as the statement's first column and at least ncols figures after it; figure
// column 1 is thus the statement's column 1, counted from 0. The rows keep the order of the query,
// and no match gives an empty list.
ReportRows collect(Statement& st, int ncols) {
    ReportRows rows;
    while (st.step()) {
        ReportRow r;
        r.num_of_row = st.text(0);
        r.figures.reserve(static_cast<std::size_t>(ncols));
        for (int j = 0; j < ncols; ++j) r.figures.push_back(st.figure(1 + j));
        rows.push_back(std::move(r));
    }
    return rows;
}

// The first `nrows` rows' figures of columns 1 … `cols`, as numbers.
office::Block figures_of(const ReportRows& rows, int nrows, int cols) {
    // nrows must not exceed rows.size(), since the rows are indexed without a check;
    // Print_report_razdel_PerForm cuts it down beforehand.
    office::Block block(nrows, cols);
    for (int j = 1; j <= nrows; ++j)
        for (int i = 1; i <= cols; ++i) block.at(j, i) = office::Cell::of(rows[static_cast<std::size_t>(j - 1)].figure(i));
    return block;
}

// Ends with a blank because the callers append their WHERE directly.
const std::string& allforms_sum_select() {
    static const std::string s = "SELECT num_of_row" + sums(allforms_figure_columns) + " FROM allforms ";
    return s;
}

}  // namespace

std::string exact_text(Figure f) { return office::figure_text(f); }

// "summary" adds up all units of the territory csubreg and ignores cunit; any other csum reads the
// rows of the single unit cunit and ignores csubreg. "region" has no branch of its own here, so
// read_all_sections must send it elsewhere before calling.
ReportRows Load_Report_PerForm(const Database& db, const std::string& csum, const std::string& cyear,
                               const std::string& creg, const std::string& csubreg, const std::string& cunit,
                               const std::string& cform, const std::string& cplace, const std::string& crazdel, int,
                               int, int) {
    const int n = performs_figure_columns;
    if (csum == "summary") {
        auto st = db.prepare("SELECT num_of_row" + sums(n) +
                             " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 "
                             "AND code_of_form = ?4 AND place = ?5 AND razdel = ?6 "
                             "GROUP BY num_of_row ORDER BY num_of_row");
        st.bind(1, cyear).bind(2, creg).bind(3, csubreg).bind(4, cform).bind(5, cplace).bind(6, crazdel);
        return collect(st, n);
    }
    auto st = db.prepare("SELECT num_of_row" + columns(n) +
                         " FROM performs WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_unit = ?3 "
                         "AND code_of_form = ?4 AND place = ?5 AND razdel = ?6 ORDER BY num_of_row");
    st.bind(1, cyear).bind(2, creg).bind(3, cunit).bind(4, cform).bind(5, cplace).bind(6, crazdel);
    return collect(st, n);
}

// Converts the rows to the shape the other loaders give, so that the printing code need not know
// where a total came from.
ReportRows region_total_of_institutions(const Database& db, const Context& ctx) {
    ReportRows out;
    for (const PerformsRow& row : Load_Performs1(db, ctx, 1))
        out.push_back({row.num_of_row, std::vector<Figure>(row.col.begin(), row.col.end())});
    return out;
}

// Mode 0 reads one territory's stored rows; 1 sums the territories of the region that belong to
// the federal district `group`; -1 sums over all regions; 2 and 3 sum one territory over its kinds
// of place. Modes 0, 1 and -1 take the context's place, while 2 and 3 ignore it. Another mode
// gives no value, which differs from an empty list for a query without matches.
std::optional<ReportRows> Load_Report_terr(const Database& db, const Context& ctx, const std::string& group,
                                           int mode) {
    const int n = allforms_figure_columns;
    const std::string tail = " GROUP BY num_of_row ORDER BY num_of_row";
    const std::string key = "WHERE cur_year = ?1 AND code_of_form = ?2 AND razdel = ?3 ";
    Statement st;
    switch (mode) {
        case 0:
            st = db.prepare("SELECT num_of_row" + columns(n) + " FROM allforms " + key +
                            "AND num_of_region = ?4 AND num_of_subreg = ?5 AND place = ?6 ORDER BY num_of_row");
            st.bind(4, ctx.current_reg).bind(5, ctx.current_subreg).bind(6, ctx.current_type_of_place);
            break;
        case 1:
            // ?4 stands twice in this text, in the outer condition and in the subquery, and one
            // bind serves both.
            st = db.prepare(allforms_sum_select() + key +
                            "AND num_of_region = ?4 AND place = ?5 AND num_of_subreg IN (SELECT num_of_subreg FROM "
                            "subreg WHERE num_of_region = ?4 AND num_of_fd = ?6)" + tail);
            st.bind(4, ctx.current_reg).bind(5, ctx.current_type_of_place).bind(6, group);
            break;
        case -1:
            st = db.prepare(allforms_sum_select() + key + "AND place = ?4" + tail);
            st.bind(4, ctx.current_type_of_place);
            break;
        case 2:
        case 3:
            // The limit is exclusive: mode 2 takes the places below "3", and mode 3 those below
            // "4", so it adds place "3" to what mode 2 sums.
            st = db.prepare(allforms_sum_select() + key +
                            "AND num_of_region = ?4 AND num_of_subreg = ?5 AND place < ?6" + tail);
            st.bind(4, ctx.current_reg).bind(5, ctx.current_subreg).bind(6, mode == 2 ? "3" : "4");
            break;
        default:
            // Leaves before the common binds below, as no statement has been prepared.
            return std::nullopt;
    }
    // Parameters 1 to 3 come from `key`, which every mode shares; the modes number their own from
    // 4 on. A change to `key` has to keep that numbering.
    st.bind(1, ctx.current_year).bind(2, ctx.current_form).bind(3, ctx.current_raz);
    return collect(st, n);
}

// Sums the whole region. The place is compared as text: "4" is above "3" and drops the condition
// on place, while "3" itself still selects only that place.
ReportRows Load_Report(const Database& db, const Context& ctx) {
    const bool every_place = ctx.current_type_of_place > "3";
    auto st = db.prepare(allforms_sum_select() +
                         "WHERE cur_year = ?1 AND code_of_form = ?2 AND razdel = ?3 AND num_of_region = ?4" +
                         (every_place ? "" : " AND place = ?5") + " GROUP BY num_of_row ORDER BY num_of_row");
    st.bind(1, ctx.current_year).bind(2, ctx.current_form).bind(3, ctx.current_raz).bind(4, ctx.current_reg);
    // ?5 is in the statement only when the place is filtered, so the bind has to follow the same
    // condition as the text.
    if (!every_place) st.bind(5, ctx.current_type_of_place);
    return collect(st, allforms_figure_columns);
}

// With the spreadsheet offsets 1, 20 and 15, section 2 goes to sheet 3 and its first figure to row
// 21, column 16. Rows are placed by their position in the list, so the order the loader gave is
// the order on the sheet.
void Print_report_razdel_PerForm(ReportDocument& doc, const ReportRows& rows, int id_raz, int count_of_str,
                                 int count_of_col, int shift_of_raz, int shift_of_str, int shift_of_col) {
    // Rows beyond the form's count are not written, and when fewer were loaded the remaining lines
    // of the template are not touched.
    const int nrows = std::min<int>(count_of_str, static_cast<int>(rows.size()));
    if (nrows <= 0 || count_of_col <= 0) return;
    write_report_cells(doc, id_raz + shift_of_raz, 1 + shift_of_str, 1 + shift_of_col,
                       figures_of(rows, nrows, count_of_col));
}

// Has to come after the section's figures are written, because the columns are measured by their
// content. Documents without a workbook, or whose sheets were not made by the program, are left as
// they are.
void fit_written_section(ReportDocument& doc, const FormDirectory& form, int n) {
    if (doc.book && doc.made_sheets) fit_section_sheet(*doc.book, form, n, doc.foot_middle);
}

// Gives one name per slot, eight for osh1 and two for any other form, with an empty string for a
// slot to be left blank, so that a name's index still tells its slot. No value means that the
// institution has no undeleted record.
std::optional<LanguageNames> read_language_names(const Database& db, const Context& ctx, const std::string& cform,
                                                 OfficeProgram program) {
    const bool osh1 = trim(cform) == "osh1";
    const int slots = osh1 ? 8 : 2;
    auto st = db.prepare(osh1 ? "SELECT pr_lang, pr_lang_2, pr_lang_3, pr_lang_4, pr_lang_5, pr_lang_6, pr_lang_7, "
                                "pr_lang_8 FROM unit_osh1 WHERE num_of_unit = ?1 AND deleted = 0"
                              : "SELECT pr_lang, pr_lang_2 FROM unit_osh5 WHERE num_of_unit = ?1 AND deleted = 0");
    st.bind(1, ctx.current_teachunit);
    if (!st.step()) return std::nullopt;
    // One element more than there are slots: element 0 stays unused, and c(1) is the first
    // language.
    std::vector<std::string> code(static_cast<std::size_t>(slots) + 1);
    for (int j = 1; j <= slots; ++j) code[static_cast<std::size_t>(j)] = trim(st.text(j - 1));
    st.reset();
    auto c = [&](int j) -> const std::string& { return code[static_cast<std::size_t>(j)]; };

    const bool word = program == OfficeProgram::WordProcessor;
    LanguageNames read{osh1, {}};
    for (int j = 1; j <= slots; ++j) {
        bool empty = j >= 4 && c(j) == "47";
        if (word) {
            // In the word processor a repeated code blanks only its own slot. With the codes 10,
            // 10, 12 the first and third names are printed.
            empty = empty || (j == 2 && c(2) == c(1)) || (j == 3 && (c(3) == c(1) || c(3) == c(2)));
        } else {
            // In the spreadsheet programs a repeat also blanks all slots after it. The codes 10,
            // 10, 12 leave only the first name, and 10, 12, 10 leave the first two.
            empty = empty || (j >= 2 && slots >= 2 && c(2) == c(1)) ||
                    (j >= 3 && slots >= 3 && (c(3) == c(1) || c(3) == c(2)));
        }
        read.names.push_back(empty ? std::string() : Get_name_language(db, c(j)));
    }
    return read;
}

// The names go into one column, shift_of_col itself, without the added 1 that the figures' offsets
// get.
void Print_language(ReportDocument& doc, const LanguageNames& languages, int id_razdel, int shift_of_raz,
                    int shift_of_str, int shift_of_col) {
    const int target = id_razdel + shift_of_raz;
    for (int j = 1; j <= static_cast<int>(languages.names.size()); ++j) {
        const int offset = j >= 4 ? j + 3 : (languages.osh1 ? 2 * j - 1 : j);
        const std::string& name = languages.names[static_cast<std::size_t>(j - 1)];
        if (doc.program == OfficeProgram::WordProcessor) {
            doc.text->write_cell(target, offset + shift_of_str, shift_of_col, name);
            continue;
        }
        office::Block cell(1, 1);
        // A blank slot is still written, as an empty cell and not as empty text.
        cell.at(1, 1) = name.empty() ? office::Cell::empty() : office::Cell::of(name);
        if (doc.program == OfficeProgram::Spreadsheet)
            doc.book->write_unlocked(target, offset + shift_of_str, shift_of_col, cell);
        else
            doc.book->write(target, offset + shift_of_str, shift_of_col, cell);
    }
}

namespace {

// Every section of the form with the rows `load` gives for it (the context at
// that form and section); the sections without rows are left out.
ReadSections read_loaded_sections(const FormDirectory& form, const Context& ctx,
                                  const std::function<ReportRows(const Context&)>& load) {
    // A copy, so that going through the sections does not move the caller's context off its own
    // form and section.
    Context c = ctx;
    c.current_form = form.form;
    ReadSections read;
    for (int i = 1; i <= form.count_of_razdel; ++i) {
        c.current_raz = Get_razdel_str(i);
        ReportRows rows = load(c);
        // The section's number is stored with its rows because skipped sections make the position
        // in the list useless for finding the sheet.
        if (!rows.empty()) read.emplace_back(i, std::move(rows));
    }
    return read;
}

}  // namespace

ReadSections read_all_sections(const Database& db, const FormDirectory& form, const Context& ctx,
                               const std::string& csum) {
    // Held until the function returns, so one transaction covers the reading of all sections.
    ReadTransaction reading(db);
    return read_loaded_sections(form, ctx, [&](const Context& c) {
        // "region" is the only value handled here; "summary" and the single institution are told
        // apart in Load_Report_PerForm.
        if (csum == "region") return region_total_of_institutions(db, c);
        return Load_Report_PerForm(db, csum, c.current_year, c.current_reg, c.current_subreg, c.current_teachunit,
                                   c.current_form, c.current_type_of_place, c.current_raz);
    });
}

void print_read_sections(ReportDocument& doc, const FormDirectory& form, const ReadSections& sections,
                         int shift_of_raz, int shift_of_str, int shift_of_col) {
    // Each section is fitted right after its own figures, before the next one is written.
    for (const auto& [i, rows] : sections) {
        const std::string raz = Get_razdel_str(i);
        Print_report_razdel_PerForm(doc, rows, i, form.count_of_str(raz), form.count_of_col(raz), shift_of_raz,
                                    shift_of_str, shift_of_col);
        fit_written_section(doc, form, i);
    }
}

void print_all_sections(ReportDocument& doc, const Database& db, const Context& ctx, const std::string& csum,
                        const std::string& cform, int shift_of_raz, int shift_of_str, int shift_of_col) {
    const FormDirectory form = FormDirectory::read(db, cform);
    // The arguments are evaluated first, so every section has been read before the first is
    // written.
    print_read_sections(doc, form, read_all_sections(db, form, ctx, csum), shift_of_raz, shift_of_str, shift_of_col);
}

// For "summary" and "region" the title names the territory and job.total is set; any other csum
// makes the document of the current institution, titled with its name, and leaves job.total alone.
Shown Print_All_PerForms(const OfficePlace& place, const Database& db, const Context& ctx, const std::string& csum,
                         const std::string& cform) {
    return make_and_show(place, &db, ctx, report_lead, [&](ReportJob& job, ReportDocument& doc) {
        const bool total = csum == "summary" || csum == "region";
        const std::string title = total ? job.ctx.current_name_of_subreg : job.ctx.current_name_of_teachunit;
        if (csum == "summary") job.total = ReportTotal::District;
        if (csum == "region") job.total = ReportTotal::Region;
        const std::string form = trim(cform), name = form + ".xlt";
        // The document whole, before the office is asked anything.
        const ReportOpening opening = read_report_opening(job.database(), name);
        std::optional<LanguageNames> languages;
        // The languages belong to one institution's record, so totals have none to show.
        if (!total && (form == "osh1" || form == "osh5"))
            languages = read_language_names(job.database(), job.ctx, cform, OfficeProgram::Spreadsheet);
        const ReadSections sections = read_all_sections(job.database(), opening.form, job.ctx, csum);

        doc = Init_Titul_Report(job, opening, OfficeProgram::Spreadsheet, title, name, 1, 1, 29, 24, 0);
        // Section 1 with a sheet shift of 1 is sheet 2; the names start at row 21 in column 12,
        // left of the figures, which start in column 16.
        if (languages) Print_language(doc, *languages, 1, 1, 20, 12);
        // 1, 20 and 15 are the same offsets init_report_razdel sets for the spreadsheet programs;
        // both places have to agree with the templates.
        print_read_sections(doc, opening.form, sections, 1, 20, 15);
    });
}

Shown Print_All_AllForms(const OfficePlace& place, const Database& db, const Context& ctx, const std::string& csum,
                         const std::string& cform) {
    return make_and_show(place, &db, ctx, report_lead, [&](ReportJob& job, ReportDocument& doc) {
        if (csum == "summary") job.total = ReportTotal::Region;
        const std::string name = trim(cform) + ".xlt";
        // The document whole, before the office is asked anything.
        const Database& read = job.database();
        const ReportOpening opening = read_report_opening(read, name);
        const ReadSections sections = read_loaded_sections(opening.form, job.ctx, [&](const Context& c) {
            // Mode 0 always returns a value, possibly an empty list, so the fallback only unwraps
            // the optional.
            return csum == "summary" ? Load_Report(read, c) : Load_Report_terr(read, c, "", 0).value_or(ReportRows{});
        });

        doc = Init_Titul_Report(job, opening, OfficeProgram::Spreadsheet, job.ctx.current_name_of_subreg, name, 1, 1,
                                29, 24, 0);
        print_read_sections(doc, opening.form, sections, 1, 20, 15);
    });
}

// Uses the word processor's general offsets: section 1 goes to table 7, its first figure to row 5,
// column 6.
void Print_All_Forms(ReportDocument& doc, const Database& db, const Context& ctx, const std::string& csum,
                     const std::string& cform) {
    print_all_sections(doc, db, ctx, csum, cform, 6, 4, 5);
}

// Writes to table 1 of a newly opened document. The document is returned even when there is
// nothing to write, so the caller gets the opened template as it stands.
ReportDocument Print_report_razdel(ReportJob& job, const std::string& name_of_file_report, const ReportRows& rows,
                                   int count_of_str, int count_of_col, int shift_of_str, int shift_of_col) {
    // A further document of the report, named by its template: it reads nothing.
    ReportDocument doc =
        open_report_document(job, ReportOpening{}, OfficeProgram::WordProcessor, "", name_of_file_report,
                             job.templates / name_of_file_report);
    const int nrows = std::min<int>(count_of_str, static_cast<int>(rows.size()));
    if (nrows <= 0 || count_of_col <= 0) return doc;
    // Column c = 3 … count_of_col + 2 takes the field sum_col_ + the two digits
    // of c (figure column c - 2) as its nearest whole number.
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(nrows));
    for (int j = 1; j <= nrows; ++j)
        for (int c = 3; c <= count_of_col + 2; ++c)
            texts[static_cast<std::size_t>(j - 1)].push_back(
                rows[static_cast<std::size_t>(j - 1)].figure(c - 2).whole_text());
    // The texts begin with figure 1, which belongs to column 3; that is why the block starts at 3
    // + shift_of_col.
    doc.text->write_block(1, 1 + shift_of_str, 3 + shift_of_col, texts);
    return doc;
}

namespace {

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. `from` must not be empty, as an empty pattern is found at every position.
std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

// Puts a district's name into the genitive: "Приволжский федеральный округ" becomes "Приволжского
// федерального округа". Every "ый" and "ий" is replaced, wherever it stands, and the closing "а"
// suits a name whose last word is like "округ". Trimming comes first so that no blank stands
// before that letter.
std::string Get_RodPad_FD(const std::string& name) {
    return trim(replace_all(replace_all(name, "ый", "ого"), "ий", "ого")) + "а";
}

}  // namespace tesk
