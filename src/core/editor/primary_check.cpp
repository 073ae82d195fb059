/*
 * Checks a whole document by running each section's rules, then the sections without a page, then
 * the formulas that cross sections. The cross formulas read one tall grid in which the sections
 * are stacked, and their red cells and tooltips are mapped back to the section they came from. The
 * caller's result object is meant to be passed in again: its outcomes, stacked figures and section
 * marks are reused from run to run. The order matters, because cross marks are laid over colours
 * the section runs have set.
 */
#include "editor/primary_check.h"

#include <algorithm>

#include "check/stack.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

// An empty form means the editor's own. Paged sections without rules get no entry; unpaged ones
// and the cross code are loaded unconditionally.
DocumentMessages load_document_messages(const Database& db, const PrimaryEditor& editor,
                                        const std::string& cross_code, const std::string& form) {
    const std::string& code = form.empty() ? editor.form() : form;
    DocumentMessages m;
    for (int n = 1; n <= editor.section_count(); ++n)
        if (editor.rules(n)) m.emplace(Get_razdel_str(n), load_messages(db, code, Get_razdel_str(n)));
    for (int i = 0; i < editor.unpaged_count(); ++i) {
        const std::string razdel = Get_razdel_str(editor.unpaged_section(i));
        m.emplace(razdel, load_messages(db, code, razdel));
    }
    m.emplace(cross_code, load_messages(db, code, cross_code));
    return m;
}

namespace {

// Takes one table's run into the document's: outcomes, protocol rows (the
// no-error row of a table is not the document's). The outcomes go into the
// room of the run before, `taken` of them so far.
void take(const std::string& razdel, check::CheckResult& res, const PrimaryEditor& editor, bool printed,
          DocumentCheck& into, std::size_t& taken) {
    if (!res.correction_ok) into.correction_ok = false;
    for (check::Outcome& o : res.formulas) {
        // The list grows only when this run has more outcomes than there is room for; otherwise
        // old entries are overwritten in place.
        if (taken == into.formulas.size()) into.formulas.emplace_back();
        DocumentOutcome& d = into.formulas[taken++];
        if (d.razdel != razdel) d.razdel = razdel;
        d.outcome.number = o.number;
        d.outcome.passed = o.passed;
        // Swapping instead of copying hands the old text buffer back to res, which the next
        // table's run uses again.
        d.outcome.values_text.swap(o.values_text);
    }
    res.texts_written = true;  // it holds the texts of the outcomes taken over
    // A table that passed adds nothing to the protocol, so its no-error row cannot appear in the
    // middle of the document's failures.
    if (printed && !res.correction_ok)
        for (check::ProtocolRow& row : res.protocol)
            into.protocol.push_back({std::move(row.cmust), cut_chars(row.cis, editor.def().cis_width)});
}

// Brings the stacked figures up to the sections' (section N at N - 1), row
// by row, writing only the rows that differ; made anew for another stack.
void update_stacked(const check::Stack& stack, const std::vector<Grid>& figures, Grid& stacked) {
    if (stacked.rows() != stack.rows() || stacked.cols() != stack.cols()) stacked = Grid(stack.rows(), stack.cols());
    for (const check::StackedSection& s : stack.sections()) {
        const std::size_t n = static_cast<std::size_t>(s.section - 1);
        // A section with no grid in the figures gives a null pointer and is filled with default
        // figures below.
        const Grid* from = n < figures.size() ? &figures[n] : nullptr;
        const bool same_shape = from && from->rows() == s.rows && from->cols() == s.cols;
        for (int r = 1; r <= s.rows; ++r) {
            Figure* to = &stacked.at(s.first_row + r, 1);
            if (same_shape) {
                // Rows lie one after another in the section's grid: with 5 columns, row 3 starts
                // at offset 10. This shortcut holds only when both shapes agree, hence the test
                // above.
                const Figure* row = from->data() + static_cast<std::size_t>((r - 1) * s.cols);
                if (!std::equal(row, row + s.cols, to)) std::copy(row, row + s.cols, to);
                continue;
            }
            // Only the section's own columns are written; in a wider stack the columns to the
            // right are left as they are.
            for (int c = 1; c <= s.cols; ++c) to[c - 1] = from ? from->get(r, c) : Figure();
        }
    }
}

}  // namespace

// The figures must hold a grid at N - 1 for each paged section N that has rules. Null messages
// mean that only outcomes and marks are wanted, and the protocol stays empty.
void run_document_check(const PrimaryEditor& editor, const std::vector<Grid>& figures,
                        const DocumentMessages* messages, DocumentCheck& into, check::Texts texts,
                        const std::string& place, const std::string& cross_code) {
    const int count = editor.section_count();
    into.correction_ok = true;
    // Counts the outcomes written in this run. The old entries are not cleared here, so that
    // take() can reuse them.
    std::size_t taken = 0;
    into.protocol.clear();
    into.sections.resize(static_cast<std::size_t>(count));

    check::RunOptions options;
    options.width = editor.def().cmust_width;
    options.texts = texts;
    options.place = place;
    // Static because the options keep a pointer to it. A section absent from the map gets this
    // empty set and not null, which would mean that no messages were asked for.
    static const check::Messages none;
    auto messages_of = [&](const std::string& razdel) -> const check::Messages* {
        if (!messages) return nullptr;
        auto it = messages->find(razdel);
        return it == messages->end() ? &none : &it->second;
    };

    // One result object serves all the runs, so what is needed from a run has to be taken out
    // before the next one starts.
    check::CheckResult res;
    for (int n = 1; n <= count; ++n) {
        SectionMarks& marks = into.sections[static_cast<std::size_t>(n - 1)];
        const PrimaryEditor::SectionTips& tips = editor.tips(n);
        marks.tooltips.reset(tips.cells);
        const check::Rules* rules = editor.rules(n);
        if (!rules) {
            // Without rules nothing is judged: every cell is blue, and the section adds no
            // outcome.
            marks.colours.assign(static_cast<std::size_t>(editor.rows(n) * editor.cols(n)), check::colour_blue);
            continue;
        }
        const std::string razdel = Get_razdel_str(n);
        options.messages = messages_of(razdel);
        rules->run(figures[static_cast<std::size_t>(n - 1)], editor.mask(n), options, res);
        marks.colours = res.colours;
        // The i-th expected value of the run belongs to the slot named by tips.own[i]; the two
        // lists go in step.
        for (std::size_t i = 0; i < tips.own.size(); ++i) marks.tooltips.set(tips.own[i], res.tooltips.expected_at(i));
        take(razdel, res, editor, messages != nullptr, into, taken);
    }

    // The sections without a page: nothing to read, nothing to paint.
    for (int i = 0; i < editor.unpaged_count(); ++i) {
        const std::string razdel = Get_razdel_str(editor.unpaged_section(i));
        options.messages = messages_of(razdel);
        // These formulas run over an empty grid and mask, but their outcomes count towards the
        // document like any other.
        editor.unpaged_rules(i).run(Grid(0, 0), check::CellMask(0, 0), options, res);
        take(razdel, res, editor, messages != nullptr, into, taken);
    }

    if (editor.cross().formula_count() > 0) {
        const check::Stack& stack = editor.stack();
        update_stacked(stack, figures, into.stacked);
        options.messages = messages_of(cross_code);
        editor.cross().run(into.stacked, editor.stacked_mask(), options, res);
        // A run without failures painted nothing.
        if (!res.correction_ok)
            for (const check::StackedSection& s : stack.sections()) {
                SectionMarks& marks = into.sections[static_cast<std::size_t>(s.section - 1)];
                const int cols = editor.cols(s.section);
                // first_row is the number of stacked rows before the section: with first_row 10,
                // its row 2 is stacked row 12. In a section of 5 columns, row 2, column 3 has
                // colour index 7. Only red is carried over, so a cell already red from its own
                // section stays red.
                for (int r = 1; r <= s.rows; ++r)
                    for (int c = 1; c <= s.cols; ++c)
                        if (res.colour(s.first_row + r, c, stack.cols()) == check::colour_red)
                            marks.colours[static_cast<std::size_t>((r - 1) * cols + c - 1)] = check::colour_red;
            }
        const std::vector<PrimaryEditor::CrossTip>& crossing = editor.cross_tips();
        // A crossing with section 0 has no page to show its tooltip on and is skipped, but k still
        // advances so that later ones keep their places.
        for (std::size_t k = 0; k < crossing.size(); ++k)
            if (crossing[k].section != 0)
                into.sections[static_cast<std::size_t>(crossing[k].section - 1)].tooltips.set(
                    crossing[k].slot, res.tooltips.expected_at(k));
        take(cross_code, res, editor, messages != nullptr, into, taken);
    }
    // Cuts off what a longer earlier run left behind: after 40 outcomes then and 35 now, the last
    // 5 go.
    into.formulas.resize(taken);
    // The no-error row is added once, for the whole document, and only after the cross formulas
    // have had their say.
    if (messages && into.correction_ok) into.protocol.push_back(check::no_error_row());
}

}  // namespace tesk
