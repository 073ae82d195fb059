// Import of a whole 76-РИК workbook in each format, and the warehouse upload of one document,
// each beside a hand-written baseline of the same work (see side_by_side.h for the ratio).
// The upload needs a warehouse: scripts/bench starts one (ODBCINI, TESK_TEST_WAREHOUSE_DSN).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "exchange/import.h"
#include "exchange/odbc.h"
#include "exchange/warehouse.h"
#include "exchange/workbook.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "raw_workbook.h"
#include "side_by_side.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;

fs::path fixtures() {
    if (const char* d = std::getenv("TESK_BENCH_FIXTURES"); d && *d) return d;
    return fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "exchange";
}

ImpExcelArgs batch_call(const fs::path& file) {
    ImpExcelArgs a;
    a.ccur_year = "2010";
    a.cccur_reg = "000";
    a.ccur_subreg = "000093";
    a.ccur_form = "76rik ";
    a.cplace = "1";
    a.cname_of_file = file;
    a.choice_form_type = true;
    return a;
}

// ---- the baseline import: the ranges read by libzip and pugixml, the rows written through one upsert

namespace raw {

// The figure of a cell in hundredths as it was typed: the shortest decimal of
// the double, rounded half away from zero; a text holds its number, a blank one 0.
std::int64_t hundredths_of(const workbook::Cell& c) {
    double v = c.number;
    if (c.kind == workbook::Cell::Kind::Text) {
        std::string_view t = c.text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        if (t.empty()) return 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
    }
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed).ptr;
    std::int64_t h = 0;
    const char* p = buf;
    for (; p != end && *p != '.'; ++p) h = h * 10 + (*p - '0');
    int digits[3] = {};
    if (p != end) ++p;
    for (int k = 0; k < 3 && p != end; ++k, ++p) digits[k] = *p - '0';
    h = h * 100 + digits[0] * 10 + digits[1] + (digits[2] >= 5 ? 1 : 0);
    return v < 0 ? -h : h;
}

// The ranges of the document in the order of its rows: section 01 … 17 of the fixture, 61 after 06.
std::vector<std::pair<std::string, std::string>> document_ranges() {
    std::vector<std::pair<std::string, std::string>> order;  // section, range name
    for (int s = 1; s <= 17; ++s) {
        order.emplace_back(Get_razdel_str(s), "razdel_" + Get_razdel_str(s));
        if (s == 6) order.emplace_back(Get_razdel_str(s), "razdel_61");
    }
    return order;
}

// The rows of the document; 38 figures each.
struct Row {
    std::string razdel, num_of_row;
    std::int64_t figures[38] = {};
};

std::vector<Row> rows_of(const fs::path& file) {
    const auto order = document_ranges();
    std::vector<std::string> names;
    for (const auto& range : order) names.push_back(range.second);
    const std::vector<workbook::RangeValues> ranges = bench::raw_xlsx::read(file, names);
    std::vector<Row> rows;
    int section_row = 0;
    std::string current;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::string& razdel = order[k].first;
        if (razdel != current) section_row = 0, current = razdel;
        const workbook::RangeValues& v = ranges[k];
        for (int r = 0; r < v.rows(); ++r) {
            Row& row = rows.emplace_back();
            row.razdel = razdel;
            row.num_of_row = Get_row_str(++section_row);
            for (int c = 0; c < v.cols(); ++c) row.figures[c] = hundredths_of(v.at(r, c));
        }
    }
    return rows;
}

// The same rows written over the stored ones in one transaction, one prepared
// upsert, values bound without copies.
class Writer {
public:
    explicit Writer(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        std::string sql = "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                          "num_of_row";
        for (int j = 1; j <= 38; ++j) sql += ", " + Get_name_of_col(j);
        sql += ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7";
        for (int j = 1; j <= 38; ++j) sql += ", ?" + std::to_string(7 + j);
        sql += ") ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row) "
               "DO UPDATE SET ";
        for (int j = 1; j <= 38; ++j) sql += (j > 1 ? ", " : "") + Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &st_, nullptr);
    }
    ~Writer() {
        sqlite3_finalize(st_);
        sqlite3_close(db_);
    }
    void write(const std::vector<Row>& rows) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Row& r : rows) {
            sqlite3_bind_text(st_, 1, "2010", 4, SQLITE_STATIC);
            sqlite3_bind_text(st_, 2, "000", 3, SQLITE_STATIC);
            sqlite3_bind_text(st_, 3, "000094", 6, SQLITE_STATIC);
            sqlite3_bind_text(st_, 4, "76rik ", 6, SQLITE_STATIC);
            sqlite3_bind_text(st_, 5, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(st_, 6, r.razdel.data(), 2, SQLITE_STATIC);
            sqlite3_bind_text(st_, 7, r.num_of_row.data(), 4, SQLITE_STATIC);
            for (int j = 0; j < 38; ++j) sqlite3_bind_int64(st_, 8 + j, r.figures[j]);
            sqlite3_step(st_);
            sqlite3_reset(st_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace raw


std::vector<std::string> section_names() {
    std::vector<std::string> names;
    for (int s = 1; s <= 17; ++s) names.push_back("razdel_" + Get_razdel_str(s));
    return names;
}

std::unique_ptr<workbook::Workbook> open_book(const fs::path& file) {
    return file.extension() == ".xls" ? workbook::open_xls(file) : workbook::open_xlsx(file);
}

// The product: the 17 section ranges of the workbook, without the database, all
// read at once as the import reads them.
std::vector<workbook::RangeValues> read_sections(const fs::path& file) {
    auto book = open_book(file);
    std::vector<workbook::Area> areas;
    for (const std::string& name : section_names()) areas.push_back(book->find_name(name)->areas.at(0));
    return book->read(areas);
}

// The product: the same ranges read one after another, each by its name.
std::vector<workbook::RangeValues> read_sections_one_by_one(const fs::path& file) {
    auto book = open_book(file);
    std::vector<workbook::RangeValues> out;
    for (const std::string& name : section_names()) out.push_back(book->read(book->find_name(name)->areas.at(0)));
    return out;
}

bool same_cells(const std::vector<workbook::RangeValues>& a, const std::vector<workbook::RangeValues>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].rows() != b[k].rows() || a[k].cols() != b[k].cols()) return false;
        for (int r = 0; r < a[k].rows(); ++r)
            for (int c = 0; c < a[k].cols(); ++c) {
                const workbook::Cell &x = a[k].at(r, c), &y = b[k].at(r, c);
                if (x.kind != y.kind || x.number != y.number || x.text != y.text) return false;
            }
    }
    return true;
}

// Reading every section range of the workbook, without the database.
void BM_ReadWorkbook(benchmark::State& state, const char* name) {
    const fs::path file = fixtures() / name;
    for (auto _ : state) benchmark::DoNotOptimize(read_sections(file));
}

// The 17 ranges of the .xlsx, read as `read` does it (Arg 0: all at once; Arg 1: one
// after another), beside libzip and pugixml reading the same ranges.
void BM_ReadXlsxBesidePugixml(benchmark::State& state) {
    const fs::path file = fixtures() / "rik76_full.xlsx";
    const std::vector<std::string> names = section_names();
    auto product = state.range(0) ? read_sections_one_by_one : read_sections;
    state.SetLabel(state.range(0) ? "one after another" : "at once");
    if (!same_cells(product(file), bench::raw_xlsx::read(file, names))) {
        state.SkipWithError("the reader and the baseline disagree");
        return;
    }
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(product(file)); },
        [&] { benchmark::DoNotOptimize(bench::raw_xlsx::read(file, names)); });
}

// The whole import as the batch run makes it: read, check and write the document over the stored one.
void BM_ImportWorkbook(benchmark::State& state, const char* name) {
    const fs::path folder = fresh_folder();
    {
        Database db = open_tesk(folder);
        const ImpExcelArgs call = batch_call(fixtures() / name);
        for (auto _ : state) {
            ImportOutcome out = Imp_excel(db, call, 1);
            if (!out.done()) {
                state.SkipWithError(out.text().c_str());
                break;
            }
        }
    }
    fs::remove_all(folder);
}

// The stored rows of district `subreg`'s document, as text.
std::string document_of(const Database& db, const std::string& subreg) {
    std::string sql = "SELECT razdel, num_of_row";
    for (int j = 1; j <= 38; ++j) sql += ", " + Get_name_of_col(j);
    sql += " FROM allforms WHERE num_of_subreg = ?1 ORDER BY razdel, num_of_row";
    Statement st = db.prepare(sql);
    st.bind(1, subreg);
    std::string out;
    while (st.step()) {
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + "|";
        out += "\n";
    }
    return out;
}

// The import of the .xlsx beside the raw parse and the raw write of the same rows.
void BM_ImportXlsxBesideRawParseAndWrite(benchmark::State& state) {
    const fs::path folder = fresh_folder();
    const fs::path file = fixtures() / "rik76_full.xlsx";
    {
        Database db = open_tesk(folder);
        raw::Writer writer(database_file(folder));
        const ImpExcelArgs call = batch_call(file);
        if (!Imp_excel(db, call, 1).done()) std::abort();
        writer.write(raw::rows_of(file));
        const bool agree = document_of(db, "000093") == document_of(db, "000094");
        if (!agree) state.SkipWithError("the import and the baseline store different rows");
        std::size_t rows = 0;
        if (agree)
            bench::side_by_side(
            state,
            [&] {
                if (!Imp_excel(db, call, 1).done()) std::abort();
            },
            [&] {
                auto r = raw::rows_of(file);
                writer.write(r);
                rows = r.size();
            });
        state.counters["rows"] = static_cast<double>(rows);
    }
    fs::remove_all(folder);
}

// ---- the upload

// The libpq connection string of the data source: its fields in the file ODBCINI names.
std::string conninfo_of(const std::string& dsn) {
    const char* ini = std::getenv("ODBCINI");
    std::ifstream in(ini ? ini : "");
    std::string line, section;
    std::map<std::string, std::string> f;
    while (std::getline(in, line)) {
        if (line.size() > 2 && line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        auto eq = line.find('=');
        if (section != dsn || eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        f[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return "host=" + f["Servername"] + " port=" + f["Port"] + " dbname=" + f["Database"] + " user=" + f["Username"];
}

struct WarehouseCall {
    std::vector<std::string> values;  // the arguments as text
};

// The calls of the last upload of region 93 as the warehouse recorded them.
std::vector<WarehouseCall> last_calls(PGconn* c, long long after_id) {
    std::string sql = "SELECT proc, period, region_id, form, section_no, line_no, column_no, data, is_denominator, "
                      "dimension_id FROM p_utils.calls WHERE region_id = 93 AND id > " +
                      std::to_string(after_id) + " ORDER BY id";
    PGresult* r = PQexec(c, sql.c_str());
    std::vector<WarehouseCall> out;
    for (int i = 0; i < PQntuples(r); ++i) {
        WarehouseCall call;
        bool del = std::string_view(PQgetvalue(r, i, 0)) == "delete";
        for (int k : del ? std::vector<int>{1, 2, 3, 9} : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})
            call.values.emplace_back(PQgetvalue(r, i, k));
        out.push_back(std::move(call));
    }
    PQclear(r);
    return out;
}

long long last_call_id(PGconn* c) {
    PGresult* r = PQexec(c, "SELECT COALESCE(MAX(id), 0) FROM p_utils.calls");
    long long id = std::atoll(PQgetvalue(r, 0, 0));
    PQclear(r);
    return id;
}

// The same calls through libpq in pipeline mode: connect, one transaction, every
// call sent before any answer is read.
void pipelined_upload(const std::string& conninfo, const std::vector<WarehouseCall>& calls) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    PQenterPipelineMode(c);
    PQsendQueryParams(c, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQsendPrepare(c, "del", "CALL p_utils.delete_data_from_form_reg($1, $2, $3, $4)", 4, nullptr);
    PQsendPrepare(c, "load", "CALL p_utils.LoadData($1, $2, $3, $4, $5, $6, $7, $8, $9)", 9, nullptr);
    int sent = 3;
    for (const WarehouseCall& call : calls) {
        const char* v[9];
        for (std::size_t k = 0; k < call.values.size(); ++k) v[k] = call.values[k].c_str();
        PQsendQueryPrepared(c, call.values.size() == 4 ? "del" : "load", static_cast<int>(call.values.size()), v,
                            nullptr, nullptr, 0);
        ++sent;
    }
    PQsendQueryParams(c, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
    ++sent;
    PQpipelineSync(c);
    for (int done = 0; done < sent;) {
        PGresult* r = PQgetResult(c);
        if (!r) {
            ++done;
            continue;
        }
        if (PQresultStatus(r) == PGRES_FATAL_ERROR) std::abort();
        PQclear(r);
    }
    while (PGresult* r = PQgetResult(c)) PQclear(r);  // the sync
    PQfinish(c);
}

void BM_UploadDocumentBesidePipelinedCalls(benchmark::State& state) {
    const char* dsn = std::getenv("TESK_TEST_WAREHOUSE_DSN");
    if (!dsn || !*dsn) {
        state.SkipWithError("no warehouse: scripts/bench starts one (ODBCINI, TESK_TEST_WAREHOUSE_DSN)");
        return;
    }
    const fs::path folder = fresh_folder();
    {
        Database db = open_tesk(folder);
        db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, dwh_id_region) "
                "VALUES ('000', '000093', 'Область 93', 93)");
        if (!Imp_excel(db, batch_call(fixtures() / "rik76_full.xlsx"), 1).done()) std::abort();
        Settings settings;
        settings.set(warehouse_dsn_key, dsn);
        settings.set(warehouse_login_key, "postgres");
        const std::string conninfo = conninfo_of(dsn);
        PGconn* peek = PQconnectdb(conninfo.c_str());
        const long long before = last_call_id(peek);
        UploadResult first = convert_data(db, settings, "2010", "000093", "76rik ", "1");
        if (!first.ok()) {
            state.SkipWithError(first.message.c_str());
            return;
        }
        const std::vector<WarehouseCall> calls = last_calls(peek, before);
        PQfinish(peek);
        bench::side_by_side(
            state,
            [&] {
                if (!convert_data(db, settings, "2010", "000093", "76rik ", "1").ok()) std::abort();
            },
            [&] { pipelined_upload(conninfo, calls); });
        state.counters["cells"] = static_cast<double>(first.sent);
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReadWorkbook, xls, "rik76_full.xls")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsxBesidePugixml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportWorkbook, xls, "rik76_full.xls")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsxBesideRawParseAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UploadDocumentBesidePipelinedCalls)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
