/*
 * Turns a form's declarative definition into per-section lookup tables, cell masks and compiled
 * formulas, and keeps one registry of the resulting editors. Construction does the validation: a
 * definition that contradicts itself throws std::logic_error naming the form, so the accessors can
 * index without checking. The constructor handles the sections first, then the rules, labels and
 * unpaged sections that refer to them, and places the tool tips last, because that needs the
 * compiled formulas. Lookups by form or name go through the registry, which is built on first use.
 */
#include "editor/primary_def.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "check/program.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// Sections are numbered from 1 while the vector starts at 0, so sections[0] goes in under key 1.
check::SectionSizes sizes_of(const PrimaryEditorDef& def) {
    check::SectionSizes s;
    for (std::size_t i = 0; i < def.sections.size(); ++i)
        s.emplace(static_cast<int>(i + 1), std::pair{def.sections[i].rows, def.sections[i].cols});
    return s;
}

// Uses the same numbering as sizes_of, so that the stack matches a mask to its section by key.
std::map<int, check::CellMask> masks_by_section(const std::vector<check::CellMask>& masks) {
    std::map<int, check::CellMask> m;
    for (std::size_t i = 0; i < masks.size(); ++i) m.emplace(static_cast<int>(i + 1), masks[i]);
    return m;
}

// Writes one value over a rectangle of a row-by-row table: in a section of 5 columns, row 2 column
// 3 is index (2 - 1) * 5 + 3 - 1 = 7. The bounds are tested before each write, since column 6 of
// row 1 would otherwise land silently on row 2. A span whose end precedes its start writes
// nothing, and a later call overwrites an earlier one.
template <class T>
void put(std::vector<T>& cells, int cols, const CellSpan& s, T value, int rows) {
    for (int r = s.r1; r <= s.r2; ++r)
        for (int c = s.c1; c <= s.c2; ++c) {
            if (r < 1 || r > rows || c < 1 || c > cols) throw std::logic_error("a cell outside its section");
            cells[static_cast<std::size_t>((r - 1) * cols + c - 1)] = value;
        }
}

// A function of its own because cross_ is built in the constructor's initializer list; catching
// here lets the error carry the form's name.
check::Rules cross_rules(const PrimaryEditorDef& def, const check::Stack& stack) {
    try {
        return check::Rules(def.cross, stack);
    } catch (const std::exception& e) {
        throw std::logic_error(def.name + ", section 00: " + e.what());
    }
}

}  // namespace

// The members are initialized in the order the class declares them: def_, then stack_, then
// cross_. Each reads the ones before it, so moving those declarations would have them read unbuilt
// members.
PrimaryEditor::PrimaryEditor(PrimaryEditorDef def)
    : def_(std::move(def)), stack_(sizes_of(def_)), cross_(cross_rules(def_, stack_)) {
    for (std::size_t i = 0; i < def_.sections.size(); ++i) {
        // The table is replaced before the formulas are compiled further down, as that step reads
        // s.table.
        if (def_.section_editor_checks)
            if (const SectionEditorDef* e = find_section_editor(editor_name(def_.form, Get_razdel_str(static_cast<int>(i + 1)))))
                def_.sections[i].table = e->def().table;
        const PrimarySectionDef& s = def_.sections[i];
        const std::string where = def_.name + ", section " + Get_razdel_str(static_cast<int>(i + 1));
        check::CellMask mask(s.rows, s.cols);
        for (const CellSpan& h : s.hidden)
            for (int r = h.r1; r <= h.r2; ++r)
                for (int c = h.c1; c <= h.c2; ++c) mask.hide(r, c);
        masks_.push_back(std::move(mask));
        const std::size_t size = static_cast<std::size_t>(s.rows * s.cols);
        // Cells no span mentions stay plain numbers of 13 digits that start empty. Spinners are
        // put after the yes/no cells, so a cell listed as both ends up a spinner.
        std::vector<CellKind> kinds(size, CellKind::Number);
        std::vector<unsigned char> digits(size, 13), zero_start(size, 0);
        try {
            for (const CellSpan& y : s.yes_no) put(kinds, s.cols, y, CellKind::YesNo, s.rows);
            for (const SpinnerCell& sp : s.spinners)
                put(kinds, s.cols, {sp.row, sp.row, sp.col, sp.col}, CellKind::Spinner, s.rows);
            for (const CellSpan& z : s.start_at_zero) put(zero_start, s.cols, z, static_cast<unsigned char>(1), s.rows);
            for (const CellDigits& d : s.digits) {
                if (d.digits < 1 || d.digits > 13) throw std::logic_error("a cell of 1 to 13 digits");
                put(digits, s.cols, d.cells, static_cast<unsigned char>(d.digits), s.rows);
            }
            // A section without formulas still gets an entry, a null one, so that rules_ stays
            // indexed by section number.
            rules_.push_back(s.table.empty() ? nullptr : std::make_unique<check::Rules>(s.table, s.rows, s.cols));
        } catch (const std::exception& e) {
            throw std::logic_error(where + ": " + e.what());
        }
        kinds_.push_back(std::move(kinds));
        digits_.push_back(std::move(digits));
        zero_start_.push_back(std::move(zero_start));
    }
    // Runs after the section loop because kind() reads the finished tables. has() comes first in
    // the condition and keeps kind() from indexing outside them.
    for (const DependencyRule& rule : def_.rules) {
        if (!has(rule.section, rule.row, rule.col) || kind(rule.section, rule.row, rule.col) != CellKind::YesNo)
            throw std::logic_error(def_.name + ": a dependency rule is governed by no yes/no cell");
        // Testing two opposite corners is enough: a section is a full rectangle, so what lies
        // between them is inside too.
        for (const CellSpan& d : rule.dependents)
            if (!has(rule.section, d.r1, d.c1) || !has(rule.section, d.r2, d.c2))
                throw std::logic_error(def_.name + ": a dependent cell outside its section");
    }
    for (const PageLabel& l : def_.labels)
        if (!has(l.section, l.row, 1)) throw std::logic_error(def_.name + ": a label beside no row");
    for (const PrimarySectionDef& s : def_.sections)
        if (s.layout_only && !def_.store) throw std::logic_error(def_.name + ": a layout page in a form without a store");
    // One number past the sections is accepted: with 3 sections, 1 to 4 pass.
    if (def_.first_page < 1 || def_.first_page > section_count() + 1)
        throw std::logic_error(def_.name + ": the first page is no page of the window");
    for (const UnpagedSection& u : def_.unpaged) {
        if (u.section >= 1 && u.section <= section_count())
            throw std::logic_error(def_.name + ": section " + Get_razdel_str(u.section) + " has a page");
        try {
            // Compiled with no rows and no columns, as the section has no cells in the window.
            unpaged_.emplace_back(u.table, 0, 0);
        } catch (const std::exception& e) {
            throw std::logic_error(def_.name + ", section " + Get_razdel_str(u.section) + ": " + e.what());
        }
    }
    // Needs the masks of all sections, so it waits for the loop above to finish.
    stacked_mask_ = stack_.mask(masks_by_section(masks_));
    place_tips();
}

// Merges the tip cells of a section's own formulas with those the cross-section group puts there,
// then records where each tip landed. Own tips (5,1), (2,1) and group tips (2,1), (3,4) give the
// list (2,1), (3,4), (5,1); the own slots become 2, 0 and the group's 0, 1.
void PrimaryEditor::place_tips() {
    using Cells = std::vector<std::pair<int, int>>;
    auto cells_of = [](const check::Rules* rules) -> const Cells& {
        static const Cells none;
        return rules && rules->program().tip_cells ? *rules->program().tip_cells : none;
    };
    std::vector<Cells> all(static_cast<std::size_t>(section_count()));
    for (int n = 1; n <= section_count(); ++n) all[static_cast<std::size_t>(n - 1)] = cells_of(rules(n));
    std::vector<check::Program::Place> crossing;
    for (auto [row, col] : cells_of(&cross_)) {
        // Translates a stacked row and column back to a section and its cell. The order of the
        // group's tips is kept, since cross_tips_ is read by that slot.
        crossing.push_back(stack_.place(row, col));
        const check::Program::Place& at = crossing.back();
        if (at.section >= 1 && at.section <= section_count())
            all[static_cast<std::size_t>(at.section - 1)].emplace_back(at.row, at.col);
    }
    // The binary search relies on the list being sorted and on the cell being in it; both hold
    // once the merge below is done.
    auto slot_of = [](const Cells& cells, std::pair<int, int> cell) {
        return static_cast<std::uint32_t>(std::lower_bound(cells.begin(), cells.end(), cell) - cells.begin());
    };
    for (int n = 1; n <= section_count(); ++n) {
        Cells& cells = all[static_cast<std::size_t>(n - 1)];
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        SectionTips t;
        // Has to precede the next statement, which moves the list away.
        for (const auto& cell : cells_of(rules(n))) t.own.push_back(slot_of(cells, cell));
        t.cells = std::make_shared<const Cells>(std::move(cells));
        tips_.push_back(std::move(t));
    }
    for (const check::Program::Place& at : crossing) {
        if (at.section < 1 || at.section > section_count()) {
            // A placeholder with section 0 keeps the later tips at their own slots.
            cross_tips_.push_back({});
            continue;
        }
        cross_tips_.push_back({at.section, slot_of(*tips(at.section).cells, {at.row, at.col})});
    }
}

// Does no range check: a caller unsure of the position asks has() first. The same goes for
// digits() and starts_at_zero().
CellKind PrimaryEditor::kind(int n, int r, int c) const {
    return kinds_[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>((r - 1) * cols(n) + c - 1)];
}

// Null when the cell is no spinner.
const SpinnerCell* PrimaryEditor::spinner(int n, int r, int c) const {
    for (const SpinnerCell& s : section(n).spinners)
        if (s.row == r && s.col == c) return &s;
    return nullptr;
}

int PrimaryEditor::digits(int n, int r, int c) const {
    return digits_[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>((r - 1) * cols(n) + c - 1)];
}

bool PrimaryEditor::starts_at_zero(int n, int r, int c) const {
    return zero_start_[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>((r - 1) * cols(n) + c - 1)] != 0;
}

check::SectionSizes PrimaryEditor::sizes() const { return sizes_of(def_); }

// Sections without formulas add no entry, so a caller can't take the position in the result for a
// section number; the code in each pair tells.
std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> PrimaryEditor::wordings() const {
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> out;
    // A prototype shows the messages its form has; those it words itself are
    // of its formulas as one section's, the cells named without their pages.
    if (def_.prototype) {
        if (const PrototypeWordings* w = def_.prototype_wordings.get()) {
            const std::string label = printed_section(form(), Get_razdel_dig(w->razdel));
            out.emplace_back(w->razdel,
                             cross_.wordings("Раздел " + label + ": ", [](int) { return std::string(); }, w->column));
        }
        return out;
    }
    // The section editors' formulas have their messages from those editors.
    for (int n = 1; n <= section_count() && !def_.section_editor_checks; ++n)
        if (const check::Rules* r = rules(n)) out.emplace_back(Get_razdel_str(n), r->wordings(std::to_string(n)));
    for (int i = 0; i < unpaged_count(); ++i)
        out.emplace_back(Get_razdel_str(unpaged_section(i)),
                         unpaged_rules(i).wordings(std::to_string(unpaged_section(i))));
    if (cross_.formula_count() > 0)
        out.emplace_back("00", cross_.wordings("Межраздельный контроль: ",
                                               [](int section) { return std::to_string(section); }));
    return out;
}

// Built once, on the first call, and kept until the program ends. Holding the editors by pointer
// keeps their addresses fixed while the vector grows, so callers may keep what find_primary_editor
// returns. If a definition throws, nothing is kept and the next call builds again.
const std::vector<std::unique_ptr<PrimaryEditor>>& primary_editors() {
    static const std::vector<std::unique_ptr<PrimaryEditor>> all = [] {
        std::vector<std::unique_ptr<PrimaryEditor>> v;
        // The prototypes and sample windows after the forms' own editors.
        for (auto folder : {osh1_primary_editor, osh5_primary_editor, osh9_primary_editor, do1pr_primary_editor,
                            od1pr_primary_editor, rik83p_primary_editor, osh2_primary_editor, info1_primary_editor,
                            nd1_primary_editor, osh1_statform_editor, osh5_performs_editor, do1sv_statform_editor,
                            do1sv_sv_st_form_editor})
            v.push_back(std::make_unique<PrimaryEditor>(folder()));
        // Names must be unique because the search by name stops at the first match.
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (v[i]->name() == v[j]->name()) throw std::logic_error(v[i]->name() + ": registered twice");
        return v;
    }();
    return all;
}

// The first match in registry order wins, by form code or by exact name. A prototype is skipped on
// its form code, so it can't stand in for the form's own editor; null means nothing matched.
const PrimaryEditor* find_primary_editor(std::string_view form_or_name) {
    const std::string code = form_code(form_or_name);
    for (const auto& e : primary_editors())
        if ((e->form() == code && !e->def().prototype) || e->name() == form_or_name) return e.get();
    return nullptr;
}

}  // namespace tesk
