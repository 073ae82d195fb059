#include "report/printouts.h"

#include <algorithm>
#include <functional>
#include <map>

#include "proc/codes.h"
#include "report/layouts.h"
#include "report/title.h"
#include "util/text.h"

namespace tesk {

namespace {

// otchet_ + the form code: the forms that hand over to the generic printout and
// those with layouts of their own print alike from their layout; the primary
// forms print one institution.
const std::map<std::string, Printout, std::less<>>& printouts() {
    static const std::map<std::string, Printout, std::less<>> table = [] {
        std::map<std::string, Printout, std::less<>> t;
        for (const char* f : {"pt3sv", "pt1sv", "pt2sv", "pt5sv", "d3",    "d4",    "d7",    "d9",     "d13",
                              "sv_1",  "1dosv", "nd1",   "nd2",   "kdn1",  "d4i",   "d7s",   "d8",     "d11",
                              "83rik", "103rik", "osh2s", "76rik", "76rii", "76rikf", "d6",  "d12",    "pt11s",
                              "pt20s", "pt1svn"})
            t.emplace(f, otchet_summary);
        for (const char* f : {"osh1", "osh5", "osh9", "do1pr", "od1pr", "83rikp", "osh2"}) t.emplace(f, otchet_institution);
        return t;
    }();
    return table;
}

// The rows of one section, loaded for the printout.
using Loader = std::function<std::optional<ReportRows>(Printing&)>;

// A section as the printout reads it: its number and what the loader found.
struct ReadSection {
    int n = 0;
    std::optional<ReportRows> rows;
};

// The document as the printout reads it, whole, before it writes anything:
// what opening it reads, the languages (ОШ-1, ОШ-5 institutions) and every
// section in the order it is printed.
struct ReadReport {
    ReportOpening opening;
    std::optional<LanguageNames> languages;
    std::vector<ReadSection> sections;
};

// The sections of the form in the order they are printed: those the rule
// writes whole, then those of its own layout.
std::vector<int> printed_sections(const std::string& form, const FormDirectory& dir) {
    const FormLayout* layout = form_layout(form);
    std::vector<int> sections;
    if (layout && layout->only_section) {
        sections.push_back(layout->only_section);
    } else {
        const int count = dir.count_of_razdel;
        for (int n = 1; n <= count; ++n)
            if (!section_place(form, n)) sections.push_back(n);
        if (layout)
            for (const SectionLayout& s : layout->own)
                if (s.section <= count) sections.push_back(s.section);
    }
    return sections;
}

// Reads the document: the context at the printout's form and, section by
// section, at each section it prints (where the printout leaves it).
ReadReport read_report(Printing& p, const Loader& load, bool languages) {
    ReadReport read;
    p.ctx.current_form = p.w.form_for_print;
    read.opening = read_report_opening(p.db(), template_of(p));
    if (languages)
        read.languages = read_language_names(p.db(), p.ctx, p.w.form_for_print, office_program_of(p.program));
    for (int n : printed_sections(p.w.form_for_print, read.opening.form)) {
        p.ctx.current_raz = Get_razdel_str(n);
        read.sections.push_back({n, load(p)});
    }
    return read;
}

// Writes section n: whole by the rule, or cell by cell where its layout places
// the cells. A section without rows is left as the template has it.
void print_section(Printing& p, const FormDirectory& dir, const ReadSection& section) {
    const int n = section.n;
    const std::string raz = Get_razdel_str(n);
    const auto& rows = section.rows;
    init_report_razdel(p.w, p.program, raz);
    if (!check_data(rows, raz)) return;
    const std::string& form = p.w.form_for_print;
    const int count_of_str = dir.count_of_str(raz);
    const int count_of_col = dir.count_of_col(raz);
    CellPlace place = section_place(form, n);
    if (!place) {
        Print_report_razdel_PerForm(p.doc, *rows, p.w.shift_table, count_of_str, count_of_col, p.w.shift_raz,
                                    p.w.shift_str, p.w.shift_col);
    } else {
        const int nrows = std::min<int>(count_of_str, static_cast<int>(rows->size()));
        for (int r = 1; r <= nrows; ++r)
            for (int c = 1; c <= count_of_col; ++c)
                if (auto t = place(p.w, p.word(), count_of_str, r, c))
                    p.singles.add(p.w.shift_table + p.w.shift_raz + t->table, t->row, t->col,
                                  (*rows)[static_cast<std::size_t>(r - 1)].figure(c));
        p.flush_figures();
    }
    fit_written_section(p.doc, dir, n);
}

// Writes the document read: the title, the languages, then every section.
void write_report(Printing& p, const ReadReport& read) {
    open_report(p, read.opening);
    if (read.languages) Print_language(p.doc, *read.languages, 1, p.w.shift_raz, p.w.shift_str, p.w.shift_col - 3);
    for (const ReadSection& section : read.sections) print_section(p, read.opening.form, section);
}

}  // namespace

Printout find_printout(std::string_view form) {
    auto it = printouts().find(rtrim(form));
    return it == printouts().end() ? nullptr : it->second;
}

bool batch_by_institution(std::string_view current_form) {
    static const std::vector<std::string> primary{"osh1  ", "osh5  ", "osh9  ", "do1pr ", "od1pr ", "83rikp", "osh2  "};
    return std::find(primary.begin(), primary.end(), current_form) != primary.end();
}

std::string template_of(const Printing& p) { return trim(p.w.form_for_print) + (p.word() ? ".dot" : ".xlt"); }

void open_report(Printing& p, const ReportOpening& read) {
    init_report(p.w, p.program);
    p.ctx.current_form = p.w.form_for_print;
    p.doc = Init_Titul_Report(p.job, read, office_program_of(p.program), p.w.print_name_for_titul, template_of(p), 1,
                              p.word() ? 6 : 1, p.w.shift_str_titul, p.w.shift_col_titul, 0);
}

void otchet_summary(Printing& p) {
    write_report(p, read_report(p, [](Printing& q) { return load_data_for_report(q.db(), q.ctx, q.w); }, false));
}

void otchet_institution(Printing& p) {
    if (p.w.region_total) {
        write_report(p, read_report(p, [](Printing& q) { return region_total_of_institutions(q.db(), q.ctx); }, false));
        return;
    }
    const std::string form = trim(p.w.form_for_print);
    const Loader institution = [](Printing& q) -> std::optional<ReportRows> {
        const Context& c = q.ctx;
        return Load_Report_PerForm(q.db(), "unit", c.current_year, c.current_reg, c.current_subreg,
                                   c.current_teachunit, q.w.form_for_print, c.current_type_of_place, c.current_raz);
    };
    write_report(p, read_report(p, institution, form == "osh1" || form == "osh5"));
}

}  // namespace tesk
