// The whole-document control written straight: each stored section read through a prepared statement, its
// formulas and the form-level ones checked plainly (plain_check.h), the journal rows in one transaction, for
// the baselines of the control's benchmarks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "control/correction_all.h"
#include "control/form_level.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "plain_check.h"
#include "raw_sections.h"

namespace tesk::bench {

// What the control of a 76-РИК document has to do, written straight.
class RawControl {
public:
    // Statements, messages and checks are prepared here once, so run() only binds, reads and
    // compares. The insert turns into an update when the six key columns match, so a repeated
    // control replaces the date and result of its earlier row.
    explicit RawControl(const Database& db)
        : db_(db),
          journal_(db, "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
                       "data_edit, correction_ok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (cur_year, "
                       "num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO UPDATE SET data_edit = "
                       "excluded.data_edit, correction_ok = excluded.correction_ok") {
        const std::string form = "76rik ";
        for (int s = 1; s <= Get_count_of_razdel(db, form); ++s) {
            std::string raz = Get_razdel_str(s);
            const SectionEditorDef* e = editor_for(db, form, raz);
            // The loader holds a statement that can be neither copied nor moved; behind a
            // unique_ptr it stays put while the vector grows and moves its sections. PlainCheck
            // refers to the editor's program, which must live as long.
            sections_.push_back({raz, s, e, load_messages(db, form, raz),
                                 std::make_unique<RawSectionLoad>(db, e->rows(), e->cols()),
                                 std::make_unique<PlainCheck>(e->rules().program())});
        }
        member_ = find_form_level_member(form);
        level_messages_ = load_messages(db, form, "00");
        level_ = std::make_unique<PlainCheck>(member_->rules().program());
    }

    // Sections are checked first and their grids collected for the form-level check, which reads
    // across sections. The journal is written last, and the returned rows start with the
    // form-level ones.
    std::vector<ControlRow> run(const Context& ctx, bool journal) {
        std::vector<std::pair<std::string, bool>> results;
        std::vector<ControlRow> all;
        check::Document doc;
        raw_exec(db_, "BEGIN");  // one read of the file for the whole document
        for (const Section& s : sections_) {
            Grid g;
            // A section with nothing stored gets no check and no journal row; the form-level
            // formulas read its figures as zeros.
            if (!s.load->load(ctx, s.raz, g)) continue;
            PlainRun res = s.check->run(g, s.editor->mask(), s.messages, 254);
            add_once(all, res.protocol, s.raz);
            results.emplace_back(s.raz, res.correction_ok);
            // Moved only after the section's own check has read it, and only if the form-level
            // member uses this section.
            if (member_->sizes().count(s.number)) doc.emplace(s.number, std::move(g));
        }
        // Operands address a figure by one flat index, so a grid of another shape could give a
        // different cell without any sign of it.
        for (const auto& [n, g] : doc)
            if (std::pair{g.rows(), g.cols()} != member_->sizes().at(n)) std::abort();  // read as the member reads it
        check::WholeDigits style(member_->options().whole_digits);
        // There is no own section here: the grid and mask are empty, so the program's operands
        // must come from other sections or constants.
        PlainRun level = level_->run(Grid(), check::CellMask(), level_messages_, member_->def().width, &doc);
        // Ends the read before write_journal() begins its own transaction, as SQLite does not nest
        // BEGIN.
        raw_exec(db_, "COMMIT");
        results.emplace_back("00", level.correction_ok);
        std::vector<ControlRow> out;
        add_once(out, level.protocol, "00");
        out.insert(out.end(), all.begin(), all.end());
        if (journal) write_journal(ctx, results);
        return out;
    }

private:
    struct Section {
        std::string raz;
        // The key of this section in the member's sizes and in the collected document; raz is the
        // same number as text.
        int number;
        const SectionEditorDef* editor;
        check::Messages messages;
        std::unique_ptr<RawSectionLoad> load;
        std::unique_ptr<PlainCheck> check;
    };

    // Rows equal in message and values text once per section.
    static void add_once(std::vector<ControlRow>& to, std::vector<check::ProtocolRow>& rows, const std::string& raz) {
        struct Hash {
            // The shift keeps a pair of equal texts from hashing to zero and makes the order of
            // the two count.
            std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
                return std::hash<std::string_view>()(p.first) ^ (std::hash<std::string_view>()(p.second) << 1);
            }
        };
        std::unordered_set<std::pair<std::string_view, std::string_view>, Hash> seen;
        // The first pass only marks rows, because `seen` holds views into their strings, and
        // moving a string out during that pass would spoil later comparisons. Rows A, B, A are
        // marked 1, 1, 0.
        std::vector<char> keep(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) keep[i] = seen.emplace(rows[i].cmust, rows[i].cis).second;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (keep[i]) to.push_back({std::move(rows[i].cmust), std::move(rows[i].cis), raz});
    }

    void write_journal(const Context& ctx, const std::vector<std::pair<std::string, bool>>& results) {
        // Kept in a local for the whole loop: the texts are bound without a copy and must stay
        // alive until the step.
        const std::string today = today_iso();
        // Takes SQLite's write lock at once, so a busy database shows here and not in the middle
        // of the rows.
        raw_exec(db_, "BEGIN IMMEDIATE");
        for (const auto& [raz, ok] : results) {
            journal_.text(1, ctx.current_year);
            journal_.text(2, ctx.current_reg);
            journal_.text(3, ctx.current_subreg);
            journal_.text(4, ctx.current_form);
            journal_.text(5, ctx.current_type_of_place);
            journal_.text(6, raz);
            journal_.text(7, today);
            sqlite3_bind_int(journal_.get(), 8, ok ? 1 : 0);
            if (sqlite3_step(journal_.get()) != SQLITE_DONE) std::abort();
            // The statement must be reset before its parameters can be bound for the next section.
            sqlite3_reset(journal_.get());
        }
        raw_exec(db_, "COMMIT");
    }

    const Database& db_;
    RawStatement journal_;
    std::vector<Section> sections_;
    const FormLevelMember* member_ = nullptr;
    check::Messages level_messages_;
    std::unique_ptr<PlainCheck> level_;
};

}  // namespace tesk::bench
