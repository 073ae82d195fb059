/*
 * Checks a document section by section, then across its sections, and makes one protocol of the
 * failures. Correction_all loads each stored grid, runs the section's rules on it and keeps the
 * grids the form-level member reads, so that check_form_level need not load them again. The
 * verdicts go to the journal once reading is over, and a batch run then writes the rows to a file.
 * The section code in the context is shared state: the steps set it, and rows and results are
 * labelled with it.
 */
#include "control/correction_all.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "control/form_level.h"
#include "editor/messages_cache.h"
#include "editor/section_editor.h"
#include "proc/journals.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/files.h"
#include "util/text.h"

namespace fs = std::filesystem;

namespace tesk {

// Status 1 is tested first, so a `visible` of 9 cannot turn that run into a preview. Status 2
// gives Batch with `visible` 1 and Interactive with 9; status 0 is Interactive with either.
RunMode control_run_mode(int current_status, int visible) {
    if (current_status == 1) return RunMode::Batch;
    return current_status != 0 && visible != 9 ? RunMode::Batch : RunMode::Interactive;
}

int setup_visible(const Database& db) {
    auto st = db.prepare("SELECT visible FROM setup LIMIT 1");
    return st.step() ? static_cast<int>(st.integer(0)) : 1;
}

namespace {

// Only blanks are taken off: line feeds inside a text stay as they stand.
std::string without_blanks_around(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    // A text of blanks only has no first character to cut from; substr would throw on npos.
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The rows of one section's protocol, each (message, values text) once, in order.
void add_section_rows(std::vector<ControlRow>& to, std::vector<check::ProtocolRow>&& rows, const std::string& raz) {
    struct Hash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
            return std::hash<std::string_view>()(p.first) * 31 + std::hash<std::string_view>()(p.second);
        }
    };
    if (rows.empty()) return;
    // The set holds views into the texts of `rows`, so nothing may be moved out until every row
    // has been looked up; hence the two loops. A row is a repeat only if both texts are equal: the
    // same message with other figures stays.
    std::unordered_set<std::pair<std::string_view, std::string_view>, Hash> seen;
    std::vector<bool> keep(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keep[i] = seen.emplace(rows[i].cmust, rows[i].cis).second;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (keep[i]) to.push_back({std::move(rows[i].cmust), std::move(rows[i].cis), raz});
}

}  // namespace

ControlRun Correction_all(const Database& db, Context& ctx, RunMode mode, const fs::path& protocol_folder) {
    ControlRun run;
    // Every failure leaves through here, so the context is back at "01" whatever section was
    // current. The rows gathered so far stay in the run beside the failed status.
    auto fail = [&](Result r) {
        run.status = std::move(r);
        ctx.current_raz = "01";
        return run;
    };
    const FormLevelMember* member = find_form_level_member(ctx.current_form);
    std::vector<std::pair<std::string, bool>> results;  // for the journal
    check::Document loaded;                              // what the form-level member reads
    // The document is read in one state, and the file locked once.
    std::optional<ReadTransaction> reading;
    try {
        // Opened inside the try, so that a database that cannot be read gives a status and not an
        // exception.
        reading.emplace(db);
        check::CheckResult res;
        const int count = Get_count_of_razdel(db, ctx.current_form);
        for (int i = 1; i <= count; ++i) {
            ctx.current_raz = Get_razdel_str(i);
            const SectionEditorDef* editor = editor_for(db, ctx.current_form, ctx.current_raz);
            if (!editor) {
                // A section without an editor is passed over while nothing is stored for it. With
                // figures stored the run stops, since they would otherwise go unchecked without a
                // word.
                if (!section_stored(db, ctx)) continue;
                return fail(Result::failure("Раздел " + ctx.current_raz + " формы " + trim(ctx.current_form) +
                                            " отсутствует в справочнике разделов."));
            }
            std::optional<Grid> figures =
                load_section_grid(db, ctx, ctx.current_raz, editor->rows(), editor->cols());
            if (!figures) continue;  // not stored
            // The checks run even when the section's messages cannot be read: `none` then takes
            // their place. It is declared outside the inner try because the pointer is used after
            // it.
            const check::Messages* messages = nullptr;
            check::Messages none;
            try {
                messages = &cached_messages(db, ctx.current_form, ctx.current_raz);
            } catch (const DbError&) {
                messages = &none;
            }
            check::RunOptions printed;
            printed.messages = messages;
            printed.place = ctx.current_type_of_place;
            editor->rules().run(*figures, editor->mask(), printed, res);
            results.emplace_back(ctx.current_raz, res.correction_ok);
            run.sections.push_back(ctx.current_raz);
            add_section_rows(run.cRep_of_cor_all, std::move(res.protocol), ctx.current_raz);
            // The grid is moved away only after the rules have run on it. A section missing from
            // `loaded` counts as not stored in read_sections, so each one the member reads has to
            // be put in here.
            if (member && member->reads_section(i)) loaded.emplace(i, std::move(*figures));
        }
    } catch (const DbError& e) {
        return fail(Result::failure(e.what()));
    }

    std::vector<ControlRow> rows;
    if (member) {
        // For a member that records, this sets the current section to "00", the code under which
        // its result and rows are then filed. For one that does not, the code is left alone and
        // the protocol comes back empty, so no row gets a wrong section.
        FormLevelRun level = check_form_level(db, ctx, *member, &loaded);
        if (!level.status) return fail(level.status);
        run.form_level = member->def().records;
        if (run.form_level) results.emplace_back(ctx.current_raz, level.correction_ok);
        add_section_rows(rows, std::move(level.cRep_of_cor), ctx.current_raz);
    }
    // The read transaction ends before the journal is written, so the write does not run inside
    // it.
    reading.reset();
    if (Result journal = Write_jorncorr(db, ctx, results); !journal) return fail(journal);

    // The form-level rows first, then the sections' in the order of their codes.
    run.cRep_of_cor = std::move(rows);
    // Copied, not moved, because the caller also gets cRep_of_cor_all.
    run.cRep_of_cor.insert(run.cRep_of_cor.end(), run.cRep_of_cor_all.begin(), run.cRep_of_cor_all.end());
    // The codes are compared as text, which puts "00" before "01". The sort is stable, so the rows
    // of one section keep the order in which its checks gave them.
    auto by_section = [](const ControlRow& a, const ControlRow& b) { return a.craz < b.craz; };
    if (!std::is_sorted(run.cRep_of_cor.begin(), run.cRep_of_cor.end(), by_section))
        std::stable_sort(run.cRep_of_cor.begin(), run.cRep_of_cor.end(), by_section);

    if (mode == RunMode::Batch) {
        if (auto r = write_control_protocol(protocol_folder, ctx.current_form, ctx.current_subreg, run.cRep_of_cor,
                                            &run.file);
            !r)
            return fail(r);
    }
    ctx.current_raz = "01";
    return run;
}

// The district must have at least three characters: "17" gives no name. The letters allowed in the
// code leave no room for a dot or a path separator, so the name cannot lead out of the folder.
std::string control_protocol_file_name(std::string_view form, std::string_view district) {
    std::string code = trim(form);
    std::string tail = right_chars(trim(district), 3);
    if (code.empty() || tail.size() != 3 || !all_digits(tail)) return {};
    for (char ch : code)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return {};
    return code + "_" + tail + ".txt";
}

// No rows give an empty text, which write_control_protocol still passes on to be written.
std::string control_protocol_text(const std::vector<ControlRow>& rows) {
    std::string s;
    for (const ControlRow& r : rows) {
        s += "\r\n  " + without_blanks_around(r.cmust);
        s += "\r\n  " + without_blanks_around(r.cis);
        s += "\r\n  \n";
    }
    return s;
}

Result write_control_protocol(const fs::path& folder, std::string_view form, std::string_view district,
                              const std::vector<ControlRow>& rows, fs::path* written) {
    const std::string name = control_protocol_file_name(form, district);
    if (name.empty())
        return Result::failure("Недопустимое имя файла протокола: форма \"" + trim(form) + "\", район \"" +
                               trim(district) + "\".");
    // Without a folder the file goes to the current directory.
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const fs::path file = dir / name;
    if (Result r = write_file_whole(file, control_protocol_text(rows), 0666, "файл протокола"); !r) return r;
    // Set only after the write succeeded, so on failure the caller's path keeps its old value.
    if (written) *written = file;
    return {};
}

}  // namespace tesk
