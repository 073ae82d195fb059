// The whole-document control of one stored 76-РИК document (17 sections and the form-level checks) beside a
// baseline that loads the same rows through prepared statements, runs the same check programs and, the first
// time, writes the 18 journal rows in one transaction.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench_support.h"
#include "control/correction_all.h"
#include "control/form_level.h"
#include "editor/section_editor.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "raw_sections.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::context_of;
using tesk::bench::fresh_folder;

constexpr int districts = 5;

// Every section of the district's document: district 1 with figures that
// differ from cell to cell (most formulas fail), the others all zeros (every formula holds).
void store_document(const Database& db, int district) {
    const FormInfo& form = *find_form("76rik ");
    Context c = context_of(district);
    Result r = in_transaction(db, [&] {
        for (std::size_t s = 0; s < form.sections.size(); ++s) {
            AllformsKey key{c.current_year, c.current_reg, c.current_subreg, c.current_form, c.current_type_of_place,
                            Get_razdel_str(static_cast<int>(s) + 1)};
            for (int row = 1; row <= form.sections[s].rows; ++row) {
                Astr a{Get_row_str(row), {}};
                for (int col = 1; col <= form.sections[s].cols; ++col)
                    a.figures.push_back(district == 1 ? Figure::from_whole((static_cast<int>(s) * 13 + row * 5 + col) % 50)
                                                      : Figure());
                write_allforms_row(db, key, a);
            }
        }
    });
    if (!r) std::abort();
}

struct Region {
    fs::path folder = fresh_folder();
    Database db = open_tesk(folder / "data");
    Region() {
        for (int d = 1; d <= districts; ++d) store_document(db, d);
    }
    ~Region() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Region& region() {
    static Region r;
    return r;
}

// The baseline: what the control has to do, written straight.
class Baseline {
public:
    explicit Baseline(const Database& db)
        : db_(db),
          journal_(db, "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
                       "data_edit, correction_ok) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (cur_year, "
                       "num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO UPDATE SET data_edit = "
                       "excluded.data_edit, correction_ok = excluded.correction_ok") {
        const std::string form = "76rik ";
        for (int s = 1; s <= Get_count_of_razdel(db, form); ++s) {
            std::string raz = Get_razdel_str(s);
            const SectionEditorDef* e = editor_for(db, form, raz);
            sections_.push_back({raz, s, e, load_messages(db, form, raz),
                                 std::make_unique<bench::RawSectionLoad>(db, e->rows(), e->cols())});
        }
        member_ = find_form_level_member(form);
        level_messages_ = load_messages(db, form, "00");
    }

    std::vector<ControlRow> run(const Context& ctx, bool journal) {
        std::vector<std::pair<std::string, bool>> results;
        std::vector<ControlRow> all;
        check::Document doc;
        bench::raw_exec(db_, "BEGIN");  // one read of the file for the whole document
        for (const Section& s : sections_) {
            Grid g;
            if (!s.load->load(ctx, s.raz, g)) continue;
            check::CheckResult res = s.editor->rules().run(g, s.editor->mask(), &s.messages);
            add_once(all, res.protocol, s.raz);
            results.emplace_back(s.raz, res.correction_ok);
            if (member_->sizes().count(s.number)) doc.emplace(s.number, std::move(g));
        }
        check::CheckResult level =
            member_->rules().run(Grid(), check::CellMask(), &level_messages_, member_->def().width, &doc);
        bench::raw_exec(db_, "COMMIT");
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
        int number;
        const SectionEditorDef* editor;
        check::Messages messages;
        std::unique_ptr<bench::RawSectionLoad> load;
    };

    // Rows equal in message and values text once per section.
    static void add_once(std::vector<ControlRow>& to, std::vector<check::ProtocolRow>& rows, const std::string& raz) {
        struct Hash {
            std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
                return std::hash<std::string_view>()(p.first) ^ (std::hash<std::string_view>()(p.second) << 1);
            }
        };
        std::unordered_set<std::pair<std::string_view, std::string_view>, Hash> seen;
        std::vector<char> keep(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) keep[i] = seen.emplace(rows[i].cmust, rows[i].cis).second;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (keep[i]) to.push_back({std::move(rows[i].cmust), std::move(rows[i].cis), raz});
    }

    void write_journal(const Context& ctx, const std::vector<std::pair<std::string, bool>>& results) {
        const std::string today = today_iso();
        bench::raw_exec(db_, "BEGIN IMMEDIATE");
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
            sqlite3_reset(journal_.get());
        }
        bench::raw_exec(db_, "COMMIT");
    }

    const Database& db_;
    bench::RawStatement journal_;
    std::vector<Section> sections_;
    const FormLevelMember* member_ = nullptr;
    check::Messages level_messages_;
};

void same_protocol(const std::vector<ControlRow>& a, const std::vector<ControlRow>& b) {
    if (a != b) {
        std::fprintf(stderr, "the baseline and the control disagree (%zu and %zu rows)\n", a.size(), b.size());
        std::abort();
    }
}

ControlRun control(const Database& db, int district) {
    Context c = context_of(district);
    ControlRun run = Correction_all(db, c, RunMode::Interactive);
    if (!run.status) std::abort();
    return run;
}

// The control run again over a document whose journal already holds the results.
// Arg 1: the faulty document, Arg 2: the clean one.
void BM_ControlOneDocument(benchmark::State& state) {
    Region& r = region();
    Baseline baseline(r.db);
    const int district = static_cast<int>(state.range(0));
    Context c = context_of(district);
    control(r.db, district);
    same_protocol(control(r.db, district).cRep_of_cor, baseline.run(c, false));
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(control(r.db, district)); },
        [&] { benchmark::DoNotOptimize(baseline.run(c, false)); });
    state.counters["protocol_rows"] = static_cast<double>(control(r.db, district).cRep_of_cor.size());
    state.SetLabel(district == 1 ? "faulty document" : "clean document");
}
BENCHMARK(BM_ControlOneDocument)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first control of a document: every journal row is new.
void BM_ControlOneDocumentFirst(benchmark::State& state) {
    Region& r = region();
    Baseline baseline(r.db);
    const int district = static_cast<int>(state.range(0));
    Context c = context_of(district);
    auto forget = [&] { r.db.exec("DELETE FROM jorncorr WHERE rowid > 0"); };
    bench::side_by_side_after(
        state, forget, [&] { benchmark::DoNotOptimize(control(r.db, district)); },
        [&] { benchmark::DoNotOptimize(baseline.run(c, true)); });
    state.SetLabel(district == 1 ? "faulty document" : "clean document");
}
BENCHMARK(BM_ControlOneDocumentFirst)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
