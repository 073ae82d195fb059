/*
 * Gathers the printouts of all form families into one list, finds one by name and turns the stored
 * figures of its form into filled office documents. A run loads the sections the printout's map
 * needs, maps them to cells, and gives up early when no cell results. Inside the job the sections
 * are read again together with the titles, and only then are the documents opened and filled. The
 * printouts in the list are shared and constant, so whatever has to differ for one run is changed
 * in a copy.
 */
#include "report/chooser/printouts.h"

#include "proc/codes.h"
#include "proc/lookups.h"
#include "report/chooser/maps.h"
#include "report/chooser/text_templates.h"
#include "report/report_window.h"
#include "report/sections.h"
#include "report/templates.h"
#include "report/title.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

// The last field keeps the stored code's template name only where it differs from the printout's
// own. With form "1dosv " and printed "1do_sv" the document gets "1do_sv.dot" and "1dosv.dot";
// with printed empty it gets the trimmed form's name and an empty string.
PrintoutDocument document_of(const std::string& printed, const std::string& form, std::optional<TitleCell> title) {
    const std::string stored = trim(form) + ".dot";
    const std::string own = printed.empty() ? stored : printed + ".dot";
    return {own, title, {}, own == stored ? std::string() : stored};
}

ChooserPrintout word_printout(std::string name, std::string form, std::vector<MapLine> lines,
                              const std::string& printed) {
    ChooserPrintout p;
    p.name = std::move(name);
    p.form = std::move(form);
    // Reads p.form, because the parameter form has already been moved from here.
    p.documents = {document_of(printed, p.form, TitleCell{})};
    p.lines = std::move(lines);
    return p;
}

const std::vector<ChooserPrintout>& chooser_printouts() {
    // Built once, on the first call, and unchanged afterwards, so pointers into it stay valid
    // until the program ends.
    static const std::vector<ChooserPrintout> all = [] {
        std::vector<ChooserPrintout> v;
        for (auto family : {rik_printouts, do_sv1_printouts, d4_d6_printouts, d7_d13_printouts, d9_printouts,
                            pt_printouts})
            for (ChooserPrintout& p : family()) v.push_back(std::move(p));
        return v;
    }();
    return all;
}

// The name must match exactly; the first match wins, and an unknown name gives null, which the
// caller has to check.
const ChooserPrintout* find_chooser_printout(std::string_view name) {
    for (const ChooserPrintout& p : chooser_printouts())
        if (p.name == name) return &p;
    return nullptr;
}

Context printout_context(const ChooserPrintout& p, const Context& ctx, int last_bar) {
    Context c = ctx;
    c.current_form = form_code(p.form);
    // A last_bar of 4 becomes the place "4", while 0 or 10 leaves it empty, and then no rows are
    // loaded. Other printouts keep the place of the given context.
    if (p.place_of_last_bar) c.current_type_of_place = last_bar >= 1 && last_bar <= 9 ? std::to_string(last_bar) : "";
    return c;
}

// Each section gets an entry with its row and column counts even when no rows are read. Both
// counts and rows depend on c.current_raz, so it is set first in each round.
LoadedSections load_printout_sections(const Database& db, const ChooserPrintout& p, const Context& printed) {
    LoadedSections out;
    Context c = printed;
    // Held until the function returns, so one transaction covers all the sections.
    ReadTransaction read(db);
    for (int n : p.sections()) {
        c.current_raz = Get_razdel_str(n);
        LoadedSection& s = out[n];
        s.count_of_str = Get_count_of_str_on_razdel(db, c.current_form, c.current_raz);
        s.count_of_col = Get_count_of_col_on_razdel(db, c.current_form, c.current_raz);
        if (c.current_type_of_place.empty()) continue;
        if (auto rows = Load_Report_terr(db, c, "", 0))
            for (ReportRow& row : *rows) {
                const std::string code = trim(row.num_of_row);
                // Rows whose code is empty or not purely digits are left out. If two rows give the
                // same number, the later one replaces the earlier.
                if (all_digits(code) && !code.empty()) s.rows[Get_row_dig(code)] = std::move(row.figures);
            }
    }
    return out;
}

namespace {

// The program's own spreadsheet template places section n on sheet n + 1 with
// cell (r, c) at (r + 20, c + 15) and the title at (29, 24): a printout into it
// writes there.
ChooserPrintout on_made_workbook(const ChooserPrintout& p) {
    ChooserPrintout q = p;
    // Only the targets change; the source rows and columns of each line stay. A run {1, 12, 3}
    // gets its target 16, so row 1, column 1 of section 2 lands on sheet 3 in cell (21, 16).
    for (MapLine& l : q.lines) {
        l.table = l.section + 1;
        l.row_shift = 20;
        for (ColumnRun& run : l.columns) run.to = run.first + 15;
    }
    for (PrintoutDocument& d : q.documents)
        if (d.title) d.title = TitleCell{1, 29, 24};
    return q;
}

// Whether a workbook opened from a template is from the program's own (made
// now or earlier): its title sheet carries the label of the reporting year.
bool made_by_program(office::Workbook& book) {
    return book.read(1, year_row, 1, 1, 1).at(1, 1) == office::Cell::of(year_label);
}

// What the documents print besides the sections, read with them: what
// opening each document reads (the directory of the printout's form makes
// the templates the folder lacks).
std::vector<ReportOpening> read_openings(const Database& db, const ChooserPrintout& p) {
    // One directory serves all documents, and the openings come out in the order of p.documents,
    // since fill_documents pairs them by index.
    const FormDirectory form = FormDirectory::read(db, p.form);
    std::vector<ReportOpening> read;
    for (const PrintoutDocument& d : p.documents) read.push_back(read_report_opening(db, form, d.template_name));
    return read;
}

void fill_documents(ReportJob& job, const ChooserPrintout& p, const LoadedSections& sections,
                    const std::vector<ReportOpening>& openings, std::vector<ReportDocument>& docs) {
    const bool word = p.program == OfficeProgram::WordProcessor;
    const std::string& district = job.ctx.current_name_of_subreg;
    for (std::size_t i = 0; i < p.documents.size(); ++i) {
        // The map numbers documents from 1, the vector from 0.
        const int n = static_cast<int>(i + 1);
        const ReportOpening& opening = openings[i];
        UsedTemplate from = word ? ensure_chooser_template(job.session, opening.form, job.templates, p, n)
                                 : ensure_report_template(job.session, opening.form, job.templates,
                                                          p.documents[i].template_name);
        job.tell(std::move(from.note));
        const std::string name = from.file.filename().string();
        // Maps the whole printout and keeps the cells of document n. It takes the printout as a
        // parameter because the map may have to be swapped once the workbook is open.
        auto cells_of = [&](const ChooserPrintout& used) {
            SingleFigures cells;
            for (auto& [at, cell] : map_cells(used, sections)) {
                auto [document, table, row, col] = at;
                if (document != n) continue;
                if (cell.kind == office::Cell::Kind::Number)
                    cells.add(table, row, col, cell.number);
                else
                    cells.add_text(table, row, col, cell.text);
            }
            return cells;
        };
        SingleFigures cells = cells_of(p);
        // A document with neither title nor cells is not opened at all; one with a title is made
        // even if no figure falls into it.
        if (!p.documents[i].title && cells.empty()) continue;
        ReportDocument doc = open_report_document(job, opening, p.program, district, name, from.file);
        // The program's own workbook places the sections and the title otherwise.
        const ChooserPrintout* used = &p;
        ChooserPrintout made;
        // This can be told only from the opened workbook, so the cells collected above are
        // replaced here, before anything is written.
        if (!word && made_by_program(*doc.book)) {
            made = on_made_workbook(p);
            used = &made;
            cells = cells_of(made);
        }
        // The number in TitleCell means a table in the word processor and a sheet in the
        // spreadsheet program, so the two arguments trade places and the other one is 1.
        if (const auto& t = used->documents[i].title)
            write_report_title(job, doc, opening, district, name, word ? 1 : t->table, word ? t->table : 1, t->row,
                               t->col);
        cells.flush(doc);
        docs.push_back(std::move(doc));
    }
}

}  // namespace

Shown run_chooser_printout(const OfficePlace& place, const Database& db, const Context& ctx, const ChooserPrintout& p,
                           int last_bar) {
    const Context c = printout_context(p, ctx, last_bar);
    LoadedSections sections;
    try {
        sections = load_printout_sections(db, p, c);
    } catch (const DbError& e) {
        return {Result::failure(e.what()), {}, {}};
    }
    // Ends the run before a job is started when the map yields no cell.
    if (map_cells(p, sections).empty()) return {Result::failure(empty_document_message), {}, {}};
    return make_and_show_all(place, &db, c, report_lead, [&](ReportJob& job, std::vector<ReportDocument>& docs) {
        // What the documents print is read again with their titles, in the
        // job's one read, before the office is asked anything.
        const LoadedSections printed = load_printout_sections(job.database(), p, c);
        // The figures may have changed since the first read, so the check is repeated on those
        // that will be printed.
        if (map_cells(p, printed).empty()) throw office::Error(empty_document_message);
        const std::vector<ReportOpening> openings = read_openings(job.database(), p);
        fill_documents(job, p, printed, openings, docs);
    });
}

// The lookup comes first, so an unknown name ends in a failure quoting it before the database is
// read.
Shown call_chooser_printout(const OfficePlace& place, const Database& db, const Context& ctx, std::string_view name,
                            int last_bar) {
    const ChooserPrintout* p = find_chooser_printout(name);
    if (!p) return {Result::failure("Печатной формы \"" + std::string(name) + "\" нет."), {}, {}};
    return run_chooser_printout(place, db, ctx, *p, last_bar);
}

}  // namespace tesk
