// The inter-form control of one district (its groups for the three places, the comparison of 76-РИК
// (интернаты) with 76-РИК, the journal row) beside a baseline that reads each (form, section, place) once
// through a prepared statement, runs the same compiled groups, compares the boarding schools by hand and
// writes the same journal row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench_support.h"
#include "control/between_forms.h"
#include "editor/section_editor.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "raw_sections.h"
#include "side_by_side.h"
#include "util/text.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::context_of;
using tesk::bench::fresh_folder;

// The position in this array is the place's offset in the groups' numbering: run() uses places[p]
// for the query and p for the formula and message numbers.
const char* const places[] = {"1", "2", "3"};

// Every form the groups and the comparison read.
std::set<std::string> forms_read() {
    // These two are named outright because compare() reads them apart from the groups' read lists.
    // The set drops duplicates, so store_documents stores each form once per place. Codes are
    // padded with blanks to six characters.
    std::set<std::string> forms{"76rii ", "76rik "};
    for (const auto& g : between_forms_groups())
        for (const GroupRead& r : g->def().reads) forms.insert(r.form);
    return forms;
}

// The district's documents of every form read, at the three places: figures
// that differ from cell to cell (many formulas fail), or all zeros.
void store_documents(const Database& db, const Context& c, bool faulty) {
    // One transaction holds all forms and places, so a failure part way leaves no half-filled
    // district to measure.
    Result r = in_transaction(db, [&] {
        for (const std::string& code : forms_read())
            for (const char* place : places)
                bench::store_form_document(
                    db, {c.current_year, c.current_reg, c.current_subreg, code, place, ""}, [&](int s, int row, int col) {
                        // Forms whose code starts with 7 are shifted by 40 before the modulus, so
                        // they differ from the others in the same cell. Section 1, row 1, column 1
                        // gives 7 + 3 + 1 + 40 = 51 for such a form and 11 for another.
                        return faulty ? Figure::from_whole((s * 7 + row * 3 + col + (code[0] == '7' ? 40 : 0)) % 60)
                                      : Figure();
                    });
    });
    if (!r) std::abort();
}

// Owns a temporary data folder and its open database. The folder is declared first because the
// database is opened inside it.
struct District {
    fs::path folder = fresh_folder();
    Database db = open_tesk(folder / "data");
    District() {
        // The district numbers double as the benchmark's arguments: 1 fails many formulas, 2 holds
        // zeros only.
        store_documents(db, context_of(1), true);
        store_documents(db, context_of(2), false);
    }
    ~District() {
        // The handle is replaced by an empty one first, so the database files are let go before
        // their folder is deleted.
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

District& district() {
    // Built on first use and shared by both benchmark arguments, so the documents are stored once
    // for the process.
    static District d;
    return d;
}

// ---- the baseline

// One stored section as read, in the columns its readers need: its row
// codes in the stored order (the comparison pairs them so) and their figures,
// `width` a row; a group places them on a grid of its size.
struct RawSection {
    // Set even when the query gives no rows, so an empty section is not queried again.
    bool read = false;
    int width = 0;
    std::vector<std::string> codes;
    std::vector<Figure> figures;

    // Rows count from 0 and columns from 1, without a bounds check. With a width of 5, row 2 and
    // column 3 lie at 2 * 5 + 3 - 1 = 12.
    Figure at(std::size_t row, int col) const { return figures[row * static_cast<std::size_t>(width) + col - 1]; }
    // Places each row by the number in its code, not by its position, so a gap in the stored rows
    // leaves that grid row as the Grid was built.
    Grid grid(int nrows, int ncols) const {
        Grid g(nrows, ncols);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const int r = std::atoi(codes[k].c_str());
            // Codes outside the grid are passed over, and so are codes that are not numbers, for
            // which atoi gives 0.
            if (r < 1 || r > nrows) continue;
            for (int c = 1; c <= ncols && c <= width; ++c) g.at(r, c) = at(k, c);
        }
        return g;
    }
};

// Prepares its statements and messages once and reuses them in each run. It keeps a reference to
// the database, which must outlive it.
class RawBetweenForms {
public:
    explicit RawBetweenForms(const Database& db)
        : db_(db),
          cols_(db, "SELECT count_of_col FROM razdel WHERE code_of_form = ?1 AND razdel = ?2"),
          journal_(db, "INSERT INTO jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, "
                       "data_edit, correction_ok) VALUES (?1, ?2, ?3, '000000', '1', '00', ?4, ?5) ON CONFLICT "
                       "(cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz) DO UPDATE SET "
                       "data_edit = excluded.data_edit, correction_ok = excluded.correction_ok") {
        for (const auto& g : between_forms_groups()) {
            // A group's messages are numbered straight through the three places, while its rules
            // number formulas from 1 for each place. The loop below splits them: with 10 formulas,
            // message 23 goes to p = 22 / 10 = 2 as number 23 - 20 = 3.
            const check::Messages all = load_messages(db, between_forms_code, g->def().code);
            std::array<check::Messages, 3> shifted;
            for (const auto& [n, text] : all) {
                const int p = (n - 1) / g->count();
                if (p >= 0 && p < 3) shifted[static_cast<std::size_t>(p)].emplace(n - p * g->count(), text);
            }
            messages_.push_back(shifted);
        }
        sections_ = Get_count_of_razdel(db, "76rik ");
        // One statement for each possible width, kept at index width - 1, because the column list
        // of a prepared statement cannot change.
        for (int w = 1; w <= allforms_figure_columns; ++w)
            read_.push_back(std::make_unique<bench::RawStatement>(
                db, "SELECT num_of_row, " + bench::columns(w) +
                        " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
                        "code_of_form = ?4 AND place = ?5 AND razdel = ?6 ORDER BY num_of_row"));
    }

    BetweenFormsRun run(const Context& ctx) {
        BetweenFormsRun out;
        // Lives for one run only, so each run reads the database again. References into a std::map
        // stay valid while entries are added, which compare() needs as it holds two sections at
        // once.
        std::map<std::tuple<std::string, int, std::string>, RawSection> read;
        // Each section once, as wide as its widest reader needs (the sizes of the groups'
        // reads, and for the comparison the boarding schools' section in the directory).
        auto section = [&](const std::string& form, int s, const std::string& place, int width) -> const RawSection& {
            RawSection& got = read[{form, s, place}];
            if (got.read) return got;
            got.read = true;
            got.width = std::clamp(width, 1, allforms_figure_columns);
            const std::string raz = Get_razdel_str(s);
            bench::RawStatement& q = *read_[static_cast<std::size_t>(got.width - 1)];
            q.text(1, ctx.current_year);
            q.text(2, ctx.current_reg);
            q.text(3, ctx.current_subreg);
            q.text(4, form);
            q.text(5, place);
            q.text(6, raz);
            sqlite3_stmt* st = q.get();
            while (sqlite3_step(st) == SQLITE_ROW) {
                got.codes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                // Result column 0 is the row code, so the figures start at 1, the same base that
                // RawSection::at uses.
                for (int j = 1; j <= got.width; ++j) got.figures.push_back(Figure::from_hundredths(sqlite3_column_int64(st, j)));
            }
            // The statement serves many sections and must be reset before it can be bound again.
            sqlite3_reset(st);
            return got;
        };
        // A single read transaction gives the groups and the comparison the same state of the
        // database and saves a lock for each query.
        bench::raw_exec(db_, "BEGIN");
        check::CheckResult res;
        std::size_t gi = 0;
        for (const auto& g : between_forms_groups()) {
            for (int p = 0; p < 3; ++p) {
                check::Document doc;
                for (const FormLevelRead& r : g->reads()) {
                    auto [rows, cols] = g->sizes().at(r.key());
                    const RawSection& s = section(r.form, r.section, places[p], width(r.form, r.section));
                    // A section without stored rows is left out of the document instead of being
                    // passed as a grid of zeros.
                    if (!s.codes.empty()) doc.emplace(r.key(), s.grid(rows, cols));
                }
                check::RunOptions options;
                // gi follows the order of between_forms_groups(), the order in which the
                // constructor filled messages_.
                options.messages = &messages_[gi][static_cast<std::size_t>(p)];
                options.width = between_forms_width;
                options.others = &doc;
                // The grid and mask are empty because the figures of a group come through
                // options.others.
                g->rules().run(Grid(), check::CellMask(), options, res);
                // A printed run that holds yields a "no error" row of its own. Copying only from
                // failed runs keeps those out, and one such row is added at the end if the whole
                // control holds.
                if (!res.correction_ok) {
                    out.correction_ok = false;
                    for (check::ProtocolRow& row : res.protocol) out.cRep_of_cor.push_back(std::move(row));
                }
                // Turns the number within the place back into the running one: formula 3 of 10 at
                // the third place becomes 2 * 10 + 3 = 23.
                for (check::Outcome& o : res.formulas)
                    out.formulas.push_back({g->def().code, places[p], p * g->count() + o.number, o.passed,
                                            std::move(o.values_text)});
            }
            ++gi;
            // The comparison's rows belong right after those of group 10; same_run() compares the
            // protocols position by position.
            if (g->def().code == "10")
                for (const char* p : places) compare(ctx, p, out, section);
        }
        bench::raw_exec(db_, "COMMIT");
        // Reading is finished, so the write lock is taken only for the journal row. The upsert
        // lets a repeated run update that row.
        bench::raw_exec(db_, "BEGIN IMMEDIATE");
        const std::string today = today_iso();
        journal_.text(1, ctx.current_year);
        journal_.text(2, ctx.current_reg);
        journal_.text(3, ctx.current_subreg);
        journal_.text(4, today);
        sqlite3_bind_int(journal_.get(), 5, out.correction_ok ? 1 : 0);
        if (sqlite3_step(journal_.get()) != SQLITE_DONE) std::abort();
        sqlite3_reset(journal_.get());
        bench::raw_exec(db_, "COMMIT");
        if (out.correction_ok) out.cRep_of_cor.push_back(check::no_error_row());
        return out;
    }

private:
    // Each figure of the boarding schools' section above the same of 76-РИК, row codes paired.
    template <class Section>
    void compare(const Context&, const std::string& place, BetweenFormsRun& out, Section& section) {
        // The directory's codes have two digits, so place "1" is looked up as "01".
        const std::string owner = Get_name_of_object(db_, "list_pr_owner", "0" + place);
        for (int s = 1; s <= sections_; ++s) {
            const std::string raz = Get_razdel_str(s);
            cols_.text(1, "76rii ");
            cols_.text(2, raz);
            int cols = sqlite3_step(cols_.get()) == SQLITE_ROW ? sqlite3_column_int(cols_.get(), 0) : 0;
            sqlite3_reset(cols_.get());
            // With no directory entry, or a count out of range, all figure columns are compared.
            if (cols <= 0 || cols > allforms_figure_columns) cols = allforms_figure_columns;
            // The sections are shared with the groups through the cache, so the request covers the
            // catalogue's width as well as the comparison's.
            const int w = std::max(cols, width("76rik ", s));
            const RawSection& boarding = section("76rii ", s, place, w);
            if (boarding.codes.empty()) continue;
            const RawSection& all = section("76rik ", s, place, w);
            if (all.codes.empty()) continue;
            const std::string printed = Get_razdel_str_Exceptions("76rik ", s, raz);
            // Both code lists come sorted from the query, so one forward pass pairs them. With
            // boarding rows 0002 and 0005 against 0001, 0002 and 0003, only 0002 is compared; b
            // never moves back.
            std::size_t b = 0;
            for (std::size_t k = 0; k < all.codes.size(); ++k) {
                const std::string& code = all.codes[k];
                while (b < boarding.codes.size() && boarding.codes[b] < code) ++b;
                // No boarding row is left, so the remaining rows of the other form have nothing to
                // exceed them.
                if (b == boarding.codes.size()) break;
                if (boarding.codes[b] != code) continue;
                for (int i = 1; i <= cols; ++i) {
                    const Figure x = boarding.at(b, i), y = all.at(k, i);
                    if (x <= y) continue;
                    const std::string field = Get_col_str(i);
                    // Drops the first two characters of the row code: "0007" is printed as "07".
                    const std::string at = "(" + owner + ") Раздел " + printed + " строка " + code.substr(2) + " графа " + field;
                    std::string cmust = "Форма № 76-рик (интернаты) " + at + "\n <= Форма № 76-рик " + at;
                    std::string cis = check::value_text(x) + "<=" + check::value_text(y);
                    out.correction_ok = false;
                    out.cRep_of_cor.push_back({cut_chars(cmust, between_forms_width), cut_chars(cis, between_forms_width)});
                }
            }
        }
    }

    // The columns of a section in the catalogue.
    static int width(const std::string& form, int s) {
        // Sections count from 1. The form must be in the catalogue, since the result of the lookup
        // is used without a test.
        return find_form(form)->sections[static_cast<std::size_t>(s - 1)].cols;
    }

    const Database& db_;
    std::vector<std::unique_ptr<bench::RawStatement>> read_;  // by the number of columns read
    bench::RawStatement cols_, journal_;
    std::vector<std::array<check::Messages, 3>> messages_;
    int sections_ = 0;
};

// Stops the program when the two sides differ in result, protocol or formula outcomes, since times
// for different work cannot be compared. Sizes are compared first, so the loops index only lists
// of equal length.
void same_run(const BetweenFormsRun& a, const BetweenFormsRun& b) {
    bool same = a.correction_ok == b.correction_ok && a.cRep_of_cor.size() == b.cRep_of_cor.size() &&
                a.formulas.size() == b.formulas.size();
    for (std::size_t i = 0; same && i < a.cRep_of_cor.size(); ++i)
        same = a.cRep_of_cor[i].cmust == b.cRep_of_cor[i].cmust && a.cRep_of_cor[i].cis == b.cRep_of_cor[i].cis;
    for (std::size_t i = 0; same && i < a.formulas.size(); ++i)
        same = a.formulas[i].group == b.formulas[i].group && a.formulas[i].place == b.formulas[i].place &&
               a.formulas[i].number == b.formulas[i].number && a.formulas[i].passed == b.formulas[i].passed &&
               a.formulas[i].values_text == b.formulas[i].values_text;
    if (!same) {
        std::fprintf(stderr, "the baseline and the inter-form control disagree (%zu and %zu rows)\n",
                     a.cRep_of_cor.size(), b.cRep_of_cor.size());
        std::abort();
    }
}

// Arg 1: the district whose documents break many formulas; Arg 2: the clean one.
void BM_BetweenFormsBesideRawReads(benchmark::State& state) {
    District& d = district();
    // Built outside the timed part, so preparing statements and loading messages do not count in
    // the baseline's time.
    RawBetweenForms baseline(d.db);
    const Context c = context_of(static_cast<int>(state.range(0)));
    auto product = [&] {
        BetweenFormsRun run = between_form_correction(d.db, c);
        if (!run.status) std::abort();
        return run;
    };
    const BetweenFormsRun first = product();
    // Both sides run once here, so their results are compared before anything is timed.
    same_run(first, baseline.run(c));
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(product()); }, [&] { benchmark::DoNotOptimize(baseline.run(c)); });
    std::size_t failed = 0;
    for (const GroupOutcome& o : first.formulas) failed += !o.passed;
    state.counters["formulas"] = static_cast<double>(first.formulas.size());
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["protocol_rows"] = static_cast<double>(first.cRep_of_cor.size());
    state.SetLabel(state.range(0) == 1 ? "with faults" : "clean");
}
BENCHMARK(BM_BetweenFormsBesideRawReads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
