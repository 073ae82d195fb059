// The merges of another copy's database folder beside one raw statement each through SQLite's C API:
// the federal merge of every summary form of the general merge over 10, 50 and 200 regions, and a
// region loading the sum of its 50 districts (mode "svod", journals included).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "exchange/federal_merge.h"
#include "exchange/loading.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "raw_sections.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;

const std::string year = "2010";

// Every section of the form's document under (region, district), figures
// that differ from cell to cell and from document to document.
void store_document(const Database& db, const std::string& region, const std::string& district,
                    const std::string& form, const std::string& place, int seed) {
    bench::store_form_document(db, {year, region, district, form, place, ""}, [&](int s, int row, int col) {
        return Figure::from_hundredths((seed * 31 + s * 7 + row * 5 + col) % 997);
    });
}

std::string district_code(const std::string& region, int n) { return region + Get_row_str(n).substr(1); }

// The figure columns "col_03, …, col_40".
const std::string& figure_list() {
    static const std::string s = bench::columns(allforms_figure_columns);
    return s;
}

std::string adding_updates() {
    std::string s;
    for (int j = 1; j <= allforms_figure_columns; ++j) {
        const std::string c = Get_name_of_col(j);
        s += (j > 1 ? ", " : "") + c + " = " + c + " + excluded." + c;
    }
    return s;
}

std::string replacing_updates() {
    std::string s;
    for (int j = 1; j <= allforms_figure_columns; ++j) {
        const std::string c = Get_name_of_col(j);
        s += (j > 1 ? ", " : "") + c + " = excluded." + c;
    }
    return s;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The target's rows, all of them, as text: the product and the baseline must leave the same.
std::string dump(const Database& db, const char* table = "allforms") {
    auto st = db.prepare(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2, 3, 4, 5, 6, 7");
    std::string out;
    while (st.step()) {
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + (c + 1 < st.column_count() ? "|" : "\n");
    }
    return out;
}

void same_rows(const std::string& what, const std::string& a, const std::string& b) {
    if (a != b) {
        std::fprintf(stderr, "the baseline and the product disagree on %s (%zu and %zu bytes)\n", what.c_str(),
                     a.size(), b.size());
        std::abort();
    }
}

// ---- the federal merge

// A federal copy whose directory lists `regions` regions as districts of
// region "000", and another copy's folder holding every summary form of the
// general merge for each of them.
struct Federal {
    fs::path folder = fresh_folder();
    fs::path source = folder / "source";
    Database db;
    std::vector<MergeForm> forms;
    std::vector<MergeDistrict> districts;
    long long source_rows = 0;

    explicit Federal(int regions) {
        fs::create_directories(source);
        db = open_tesk(folder / "data");
        db.exec("DELETE FROM subreg WHERE num_of_region = '000'");
        for (int r = 1; r <= regions; ++r) {
            auto st = db.prepare("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('000', ?1, ?2)");
            st.bind(1, district_code("000", r)).bind(2, "Регион " + std::to_string(r)).run();
        }
        forms = merge_forms(db, 5);
        districts = federal_districts(db);
        Database src = open_tesk(source);
        Result filled = in_transaction(src, [&] {
            // The merge also asks for places no document is stored under
            // ("76rikf" gives "76rik " of place "f"): the copy holds none.
            for (const MergeDistrict& d : districts)
                for (std::size_t f = 0; f < forms.size(); ++f)
                    if (forms[f].place == "1" || forms[f].place == "2" || forms[f].place == "3")
                        store_document(src, "000", d.code, forms[f].form, forms[f].place,
                                       static_cast<int>(f) + std::atoi(d.code.c_str() + 3));
        });
        if (!filled) std::abort();
        auto count = src.prepare("SELECT COUNT(*) FROM allforms");
        count.step();
        source_rows = count.integer(0);
    }
    ~Federal() {
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// The baseline: the source attached and, in one transaction, one INSERT …
// SELECT … ON CONFLICT DO UPDATE adding to the stored figures the source's
// rows of the year and region "000" whose district is listed and whose
// (form, place) is one of the merge's, read in the source's index order (the
// lists looked up as SQLite does an IN list: time linear in the rows). It
// checks none of the values it reads and none of the sums (the product
// refuses a value that is not its field's and a sum beyond N(16,2)): the
// ratio errs against the product.
class RawFederalMerge {
public:
    RawFederalMerge(const Database& db, const Federal& f) : db_(db) {
        attach_ = "ATTACH DATABASE " + quoted((f.source / "tesk.db").string()) + " AS src";
        std::string forms, districts;
        for (const MergeForm& m : f.forms)
            forms += std::string(forms.empty() ? "" : ", ") + "(" + quoted(m.form) + ", " + quoted(m.place) + ")";
        for (const MergeDistrict& d : f.districts) districts += std::string(districts.empty() ? "" : ", ") + quoted(d.code);
        std::string select;
        for (int j = 1; j <= allforms_figure_columns; ++j) select += ", s." + Get_name_of_col(j);
        sql_ = "INSERT INTO main.allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
               "num_of_row, " + figure_list() + ") SELECT s.cur_year, s.num_of_region, s.num_of_subreg, " +
               "s.code_of_form, s.place, s.razdel, s.num_of_row" + select +
               " FROM src.allforms s WHERE s.cur_year = '" + year + "' AND s.num_of_region = '000' AND "
               "s.num_of_subreg IN (" + districts + ") AND (s.code_of_form, s.place) IN (VALUES " + forms +
               ") ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
               "num_of_row) DO UPDATE SET " + adding_updates();
    }

    void run() const {
        bench::raw_exec(db_, attach_.c_str());
        bench::raw_exec(db_, "BEGIN IMMEDIATE");
        bench::raw_exec(db_, sql_.c_str());
        bench::raw_exec(db_, "COMMIT");
        bench::raw_exec(db_, "DETACH DATABASE src");
    }

private:
    const Database& db_;
    std::string attach_, sql_;
};

// A merge that does not complete ends the benchmark with its message.
void must_be_done(const LoadingOutcome& o) {
    if (o.done) return;
    std::fprintf(stderr, "%s\n", o.message.c_str());
    std::abort();
}

LoadingOutcome merge(const Federal& f) { return merge_regions(f.db, year, f.forms, f.districts, f.source); }

void BM_FederalMergeBesideOneStatement(benchmark::State& state) {
    Federal f(static_cast<int>(state.range(0)));
    RawFederalMerge raw(f.db, f);
    // Once each from an empty target, then once more each: both must leave the same rows.
    auto forget = [&] { f.db.exec("DELETE FROM allforms"); };
    forget();
    must_be_done(merge(f));
    must_be_done(merge(f));
    const std::string product = dump(f.db);
    forget();
    raw.run();
    raw.run();
    same_rows("the merged documents", product, dump(f.db));
    bench::side_by_side(
        state, [&] {
            must_be_done(merge(f));
        },
        [&] { raw.run(); });
    state.counters["source_rows"] = static_cast<double>(f.source_rows);
    state.counters["forms"] = static_cast<double>(f.forms.size());
}
// A round takes seconds at 50 and 200 regions: three rounds there, the median of them.
BENCHMARK(BM_FederalMergeBesideOneStatement)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(5);
BENCHMARK(BM_FederalMergeBesideOneStatement)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- a region loading the sum of its districts

constexpr int region_districts = 50;

// A region's copy, and another copy's folder holding the 76-РИК documents
// and journal rows of the region's 50 districts.
struct RegionLoad {
    fs::path folder = fresh_folder();
    fs::path source = folder / "source";
    Database db;
    LoadingArgs args;
    long long source_rows = 0;

    RegionLoad() {
        fs::create_directories(source);
        db = open_tesk(folder / "data");
        Database src = open_tesk(source);
        const FormInfo& form = *find_form("76rik ");
        Result filled = in_transaction(src, [&] {
            for (int d = 1; d <= region_districts; ++d) {
                const std::string district = district_code("001", d);
                store_document(src, "001", district, "76rik ", "1", d);
                for (std::size_t s = 0; s <= form.sections.size(); ++s) {
                    auto journal = [&](const char* table, const char* date, const char* flag) {
                        auto st = src.prepare(std::string("INSERT INTO ") + table +
                                              " (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, " +
                                              date + ", " + flag + ") VALUES (?1, '001', ?2, '76rik ', '1', ?3, ?4, ?5)");
                        st.bind(1, year).bind(2, district).bind(3, Get_razdel_str(static_cast<int>(s)));
                        st.bind(4, "2010-10-" + Get_row_str(d % 28 + 1).substr(2)).bind(5, d % 2).run();
                    };
                    journal("jornform", "date_in", "priz");
                    journal("jorncorr", "data_edit", "correction_ok");
                }
            }
        });
        if (!filled) std::abort();
        auto count = src.prepare("SELECT COUNT(*) FROM allforms");
        count.step();
        source_rows = count.integer(0);
        args.mode = "svod";
        args.year = year;
        args.region = "001";
        args.district = "001900";
        args.form = "76rik ";
        args.place = "1";
        args.folder = source;
    }
    ~RegionLoad() {
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// The baseline: the source attached; the districts' rows summed by section
// and row and upserted over the target's (nothing read or summed is checked); the journal rows
// of the form and place, in (region, district, place, section) order, the
// last one of a key prevailing; one transaction.
class RawRegionLoad {
public:
    RawRegionLoad(const Database& db, const RegionLoad& r) : db_(db) {
        attach_ = "ATTACH DATABASE " + quoted((r.source / "tesk.db").string()) + " AS src";
        std::string sums;
        for (int j = 1; j <= allforms_figure_columns; ++j) sums += ", SUM(s." + Get_name_of_col(j) + ")";
        const std::string& a = r.args.district;
        sum_ = "INSERT INTO main.allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
               "num_of_row, " + figure_list() + ") SELECT '" + year + "', '001', '" + a + "', s.code_of_form, s.place, " +
               "s.razdel, s.num_of_row" + sums +
               " FROM src.allforms s WHERE s.cur_year = '" + year +
               "' AND s.num_of_region = '001' AND s.num_of_subreg BETWEEN '001000' AND '001999' AND "
               "s.code_of_form = '76rik ' AND s.place = '1' GROUP BY s.razdel, s.num_of_row ORDER BY s.razdel, "
               "s.num_of_row ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
               "num_of_row) DO UPDATE SET " + replacing_updates();
        auto journal = [&](const char* table, const char* date, const char* flag) {
            return std::string("INSERT INTO main.") + table +
                   " (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, " + date + ", " + flag +
                   ") SELECT '" + year + "', '001', '" + a + "', s.code_of_form, s.place, s.num_of_raz, s." + date + ", s." +
                   flag + " FROM src." + table +
                   " s WHERE s.cur_year = '" + year + "' AND s.code_of_form = '76rik ' AND s.place = '1' ORDER BY s.num_of_region, s.num_of_subreg, "
                   "s.place, s.num_of_raz ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, "
                   "num_of_raz) DO UPDATE SET " + date + " = excluded." + date + ", " +
                   flag + " = excluded." + flag;
        };
        jornform_ = journal("jornform", "date_in", "priz");
        jorncorr_ = journal("jorncorr", "data_edit", "correction_ok");
    }

    void run() const {
        bench::raw_exec(db_, attach_.c_str());
        bench::raw_exec(db_, "BEGIN IMMEDIATE");
        bench::raw_exec(db_, sum_.c_str());
        bench::raw_exec(db_, jornform_.c_str());
        bench::raw_exec(db_, jorncorr_.c_str());
        bench::raw_exec(db_, "COMMIT");
        bench::raw_exec(db_, "DETACH DATABASE src");
    }

private:
    const Database& db_;
    std::string attach_, sum_, jornform_, jorncorr_;
};

void BM_RegionLoadBesideOneStatement(benchmark::State& state) {
    RegionLoad r;
    RawRegionLoad raw(r.db, r);
    auto yes = [](const Question&) { return Reply::Yes; };
    auto load = [&] {
        must_be_done(loading_svod_forms(r.db, r.args, yes));
    };
    load();
    const std::string product = dump(r.db) + dump(r.db, "jornform") + dump(r.db, "jorncorr");
    r.db.exec("DELETE FROM allforms; DELETE FROM jornform; DELETE FROM jorncorr");
    raw.run();
    same_rows("the loaded document", product, dump(r.db) + dump(r.db, "jornform") + dump(r.db, "jorncorr"));
    bench::side_by_side(state, load, [&] { raw.run(); });
    state.counters["source_rows"] = static_cast<double>(r.source_rows);
}
BENCHMARK(BM_RegionLoadBesideOneStatement)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
