/*
 * Builds the form-level members and runs their checks across the sections of a document. A
 * definition's reads get their sizes from the catalogue, and the rules are compiled once against
 * those sizes, when the members are first asked for. For a run, read_sections gathers the grids
 * under the same keys, check_form_level evaluates the rules over them and adds the unnumbered
 * checks, and run_form_level also records the result. Correction_all calls check_form_level
 * directly and records the result with those of the sections.
 */
#include "control/form_level.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "editor/messages_cache.h"
#include "editor/section_editor.h"
#include "forms/catalog.h"
#include "forms/form_level_list.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

// The sizes of the sections a definition reads, the same for every form it serves.
check::SectionSizes sizes_of(const FormLevelDef& def) {
    // One set of rules serves all the forms of a member, so the sections read must have the same
    // size in each. If key 3 is 20 by 5 in the first form and 21 by 5 in the second, building the
    // member throws.
    if (def.forms.empty()) throw std::logic_error("a form-level member serves no form");
    check::SectionSizes sizes;
    for (const std::string& code : def.forms) {
        for (auto& [key, size] : read_sizes(def.reads, code, member_name(code))) {
            auto [it, added] = sizes.try_emplace(key, size);
            if (!added && it->second != size)
                throw std::logic_error(member_name(code) + ": section " + std::to_string(key) +
                                       " differs between the forms of one member");
        }
    }
    return sizes;
}

// Each member is sized and compiled as it is added, so a wrong definition throws from here. Where
// two members served one form, find_form_level_member would give the earlier one.
std::vector<std::unique_ptr<FormLevelMember>> gather_members() {
    std::vector<std::unique_ptr<FormLevelMember>> all;
    for (auto folder : {
             rik76_form_level,
             rik83_form_level,
             sv1_form_level,
             pt11_form_level,
             d11_form_level,
             pt2_form_level,
             pt3_form_level,
             pt5_form_level,
             nd1_form_level,
             kdn1_form_level,
             d13_form_level,
             rik103_form_level,
             d6_form_level,
             d4_form_level,
             pt1_form_level,
             d9_form_level,
             d3_form_level,
             do1sv_form_level,
             osh2s_form_level,
             road_form_level,
         }) {
        for (FormLevelDef& def : folder()) all.push_back(std::make_unique<FormLevelMember>(std::move(def)));
    }
    return all;
}

// The failures of a member's unnumbered checks join the protocol after its
// numbered formulas, and a run with any of them has no no-error row.
void add_unnumbered(FormLevelRun& out, std::vector<check::ProtocolRow> failures, std::size_t width) {
    if (failures.empty()) return;
    // This has to come before the flag is cleared: only while correction_ok is true is the last
    // row the no-error row and not a failure.
    if (out.correction_ok && !out.cRep_of_cor.empty()) out.cRep_of_cor.pop_back();  // the no-error row
    out.correction_ok = false;
    for (check::ProtocolRow& row : failures)
        out.cRep_of_cor.push_back({cut_chars(row.cmust, width), cut_chars(row.cis, width)});
}

}  // namespace

// sizes_ and rules_ are made from def_, not from the parameter, which has been moved from by then.
// The class must therefore declare def_ first and sizes_ before rules_.
FormLevelMember::FormLevelMember(FormLevelDef def)
    : def_(std::move(def)), sizes_(sizes_of(def_)), rules_(def_.table, 0, 0, sizes_) {}

// An empty form in a read means the form being checked. A read of the same section number in
// another form does not count, as its figures are not in the current document.
bool FormLevelMember::reads_section(int section) const {
    for (const FormLevelRead& r : def_.reads)
        if (r.form.empty() && r.section == section) return true;
    return false;
}

std::vector<CheckMessage> FormLevelMember::messages(const std::string& form) const {
    std::vector<CheckMessage> out;
    // The form and section a key of the stacked grid reads.
    struct Read {
        std::string of;
        int section;
        bool last_year;
    };
    // Turns a key of the rules back into what it reads, since a key need not be the section
    // number. A key that no read carries is taken as that section of the form itself.
    auto read_of = [&](int n) {
        Read got{form, n, false};
        for (const FormLevelRead& r : def_.reads)
            if (r.key() == n) {
                got.section = r.section;
                if (!r.form.empty()) got.of = r.form;
                got.last_year = r.last_year;
                break;
            }
        return got;
    };
    auto name = [&](int n) {
        const Read r = read_of(n);
        return Get_razdel_str_Exceptions(r.of, r.section) + (r.last_year ? " прошлого года" : "");
    };
    auto column = [&](int n, int col) {
        const Read r = read_of(n);
        return printed_col_number(r.of, Get_razdel_str(r.section), col);
    };
    for (auto& [n, text] : rules_.wordings("Межраздельный контроль: ", name, column))
        out.push_back({form, "00", n, text});
    return out;
}

// Sets only what the controls share; messages, document and place are left for the caller to fill
// in, as check_form_level does.
check::RunOptions control_run_options(std::size_t width) {
    check::RunOptions o;
    o.width = width;
    o.whole_digits = true;
    return o;
}

check::RunOptions FormLevelMember::options() const { return control_run_options(def_.width); }

// `form` stands in for the reads that name no form, and `who` only opens the error texts. The
// faults found here are those of a definition, so they are thrown as logic errors and not
// returned.
check::SectionSizes read_sizes(const std::vector<FormLevelRead>& reads, std::string_view form,
                               const std::string& who) {
    check::SectionSizes sizes;
    for (const FormLevelRead& r : reads) {
        const std::string code = r.form.empty() ? std::string(form) : r.form;
        const FormInfo* info = find_form(code);
        // The code must equal the catalogue's exactly, padding blanks included, even if find_form
        // accepts another spelling.
        if (!info || info->code_of_form != code)
            throw std::logic_error(who + ": the form \"" + code + "\" is not in the catalogue");
        if (r.section < 1 || r.section > static_cast<int>(info->sections.size()))
            throw std::logic_error(who + ": the form \"" + code + "\" has no section " + std::to_string(r.section));
        const SectionSize& s = info->sections[static_cast<std::size_t>(r.section - 1)];
        // The key is the name under which the rules find a section, so two reads of one section
        // need different keys.
        if (!sizes.try_emplace(r.key(), s.rows, s.cols).second)
            throw std::logic_error(who + ": section " + std::to_string(r.key()) + " is read twice");
    }
    return sizes;
}

// A section that is not stored gets no entry in the result. `sizes` must hold every key of
// `reads`, as it does when it comes from read_sizes; `at` throws otherwise.
check::Document read_sections(const Database& db, const Context& ctx, const std::vector<FormLevelRead>& reads,
                              const check::SectionSizes& sizes, const check::Document* loaded) {
    check::Document doc;
    for (const FormLevelRead& r : reads) {
        const std::string& form = r.form.empty() ? ctx.current_form : r.form;
        const std::string& place = r.place.empty() ? ctx.current_type_of_place : r.place;
        auto [nrows, ncols] = sizes.at(r.key());
        // `loaded` holds the context's own document, so it can serve only reads of the same form,
        // year and place. It is keyed by section number, the result by the read's key.
        if (loaded && r.form.empty() && !r.last_year && place == ctx.current_type_of_place) {
            auto it = loaded->find(r.section);
            if (it == loaded->end()) continue;  // not stored
            // A grid of another size is not used; the section is then read from the database and
            // laid out in the size the rules were compiled for.
            if (it->second.rows() == nrows && it->second.cols() == ncols) {
                // Copied: a member may read one section under two names.
                doc.emplace(r.key(), it->second);
                continue;
            }
        }
        // The year is changed in a copy, so the caller's context and the next reads keep the
        // current one.
        Context of = ctx;
        if (r.last_year) of.current_year = previous_year(ctx.current_year);
        auto rows = Load_razdel1(db, of, form, place, Get_razdel_str(r.section));
        if (rows.empty()) continue;
        doc.emplace(r.key(), grid_of(rows, nrows, ncols));
    }
    return doc;
}

// "76rik " gives "correct_76rik".
std::string member_name(std::string_view form) { return "correct_" + trim(form); }

// Built at the first call and kept until the program ends, so the pointers find_form_level_member
// hands out stay valid and are not the caller's to delete.
const std::vector<std::unique_ptr<FormLevelMember>>& form_level_members() {
    static const std::vector<std::unique_ptr<FormLevelMember>> all = gather_members();
    return all;
}

// The form is brought to the shape form_code gives before comparing, so the codes in a definition
// must be written in that shape. A null result means the form has no form-level step.
const FormLevelMember* find_form_level_member(std::string_view form) {
    const std::string code = form_code(form);
    for (const auto& m : form_level_members())
        for (const std::string& f : m->def().forms)
            if (f == code) return m.get();
    return nullptr;
}

const std::vector<std::string>& forms_without_form_level() {
    // "maps  " holds the external figures that ДК is compared with: its checks are those of ДК.
    static const std::vector<std::string> none{"76rikf", "d7    ", "d7s   ", "d8    ", "d12   ", "pt20s ", "maps  "};
    return none;
}

// The context must name a form the member serves: its reads without a form, and the messages, go
// by ctx.current_form. A failed check shows in correction_ok, and `status` tells only of the
// database.
FormLevelRun check_form_level(const Database& db, Context& ctx, const FormLevelMember& member,
                              check::Document* loaded, check::Texts texts) {
    FormLevelRun out;
    const FormLevelDef& def = member.def();
    if (!def.records) return out;  // an empty protocol, nothing recorded
    // Stays "00" on return, after a failure too; Correction_all labels the form-level rows with it
    // and sets "01" itself.
    ctx.current_raz = "00";
    try {
        check::Document doc = read_sections(db, ctx, def.reads, member.sizes(), loaded);
        check::RunOptions options = member.options();
        // Unlike the section checks in Correction_all, a failure to read the messages here ends
        // the run with a failed status.
        options.messages = &cached_messages(db, ctx.current_form, "00");
        options.others = &doc;
        options.texts = texts;
        options.place = ctx.current_type_of_place;
        // There is no main grid: the formulas find their figures in `others`, by key, so an empty
        // grid and mask are passed.
        check::CheckResult res = member.rules().run(Grid(), check::CellMask(), options);
        out.correction_ok = res.correction_ok;
        out.cRep_of_cor = std::move(res.protocol);
        out.formulas = std::move(res.formulas);
        if (def.unnumbered) {
            check::WholeDigits style;
            add_unnumbered(out, def.unnumbered(db, ctx), def.width);
        }
        // Done after the unnumbered checks, since they can still turn the result into a failure.
        // While it is a success the last row is the no-error row, and the member's own wording
        // replaces it.
        if (out.correction_ok && def.passed_row && !out.cRep_of_cor.empty()) out.cRep_of_cor.back() = *def.passed_row;
    } catch (const DbError& e) {
        out.status = Result::failure(e.what());
    }
    return out;
}

// With no grids at hand, every section is read from the database. The journal gets failed checks
// as well as passed ones, but nothing after a database failure or for a member that does not
// record; a failure to write it becomes the status.
FormLevelRun run_form_level(const Database& db, Context& ctx, const FormLevelMember& member, check::Texts texts) {
    FormLevelRun out = check_form_level(db, ctx, member, nullptr, texts);
    if (member.def().records && out.status) out.status = Write_jorncorr(db, ctx, out.correction_ok);
    return out;
}

}  // namespace tesk
