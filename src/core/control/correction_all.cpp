#include "control/correction_all.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "control/form_level.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/files.h"
#include "util/text.h"

namespace fs = std::filesystem;

namespace tesk {

RunMode control_run_mode(int current_status, int visible) {
    if (current_status == 1) return RunMode::Batch;
    return current_status != 0 && visible != 9 ? RunMode::Batch : RunMode::Interactive;
}

int setup_visible(const Database& db) {
    auto st = db.prepare("SELECT visible FROM setup LIMIT 1");
    return st.step() ? static_cast<int>(st.integer(0)) : 1;
}

namespace {

// Appends the rows that are not there yet (equal in all three fields).
void add_unique(std::vector<ControlRow>& to, std::set<std::tuple<std::string, std::string, std::string>>& seen,
                const ControlRow& row) {
    if (seen.emplace(row.cmust, row.cis, row.craz).second) to.push_back(row);
}

// Only blanks are taken off: line feeds inside a text stay as they stand.
std::string without_blanks_around(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

ControlRun Correction_all(const Database& db, Context& ctx, RunMode mode, const fs::path& protocol_folder) {
    ControlRun run;
    auto fail = [&](Result r) {
        run.status = std::move(r);
        ctx.current_raz = "01";
        return run;
    };
    try {
        const int count = Get_count_of_razdel(db, ctx.current_form);
        for (int i = 1; i <= count; ++i) {
            ctx.current_raz = Get_razdel_str(i);
            if (!section_stored(db, ctx)) continue;
            const SectionEditorDef* editor = editor_for(db, ctx.current_form, ctx.current_raz);
            if (!editor)
                return fail(Result::failure("Раздел " + ctx.current_raz + " формы " + trim(ctx.current_form) +
                                            " отсутствует в справочнике разделов."));
            Result journal;
            HiddenRun hidden = run_hidden(db, ctx, *editor, &journal);
            if (!journal) return fail(journal);
            run.sections.push_back(ctx.current_raz);
            std::set<std::tuple<std::string, std::string, std::string>> seen;
            for (const auto& row : hidden.protocol)
                add_unique(run.cRep_of_cor_all, seen, {row.cmust, row.cis, ctx.current_raz});
        }
    } catch (const DbError& e) {
        return fail(Result::failure(e.what()));
    }

    std::vector<ControlRow> rows;
    if (const FormLevelMember* member = find_form_level_member(ctx.current_form)) {
        FormLevelRun level = run_form_level(db, ctx, *member);
        if (!level.status) return fail(level.status);
        run.form_level = member->def().records;
        for (const auto& row : level.cRep_of_cor) rows.push_back({row.cmust, row.cis, ctx.current_raz});
    }
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const ControlRow& row : rows) add_unique(run.cRep_of_cor, seen, row);
    for (const ControlRow& row : run.cRep_of_cor_all) add_unique(run.cRep_of_cor, seen, row);
    std::stable_sort(run.cRep_of_cor.begin(), run.cRep_of_cor.end(),
                     [](const ControlRow& a, const ControlRow& b) { return a.craz < b.craz; });

    if (mode == RunMode::Batch) {
        if (auto r = write_control_protocol(protocol_folder, ctx.current_form, ctx.current_subreg, run.cRep_of_cor,
                                            &run.file);
            !r)
            return fail(r);
    }
    ctx.current_raz = "01";
    return run;
}

std::string control_protocol_file_name(std::string_view form, std::string_view district) {
    std::string code = trim(form);
    std::string tail = right_chars(trim(district), 3);
    if (code.empty() || tail.size() != 3 || !all_digits(tail)) return {};
    for (char ch : code)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return {};
    return code + "_" + tail + ".txt";
}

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
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const fs::path file = dir / name;
    if (Result r = write_file_whole(file, control_protocol_text(rows), 0666, "файл протокола"); !r) return r;
    if (written) *written = file;
    return {};
}

}  // namespace tesk
