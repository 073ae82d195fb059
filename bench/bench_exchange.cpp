// Import of a whole 76-РИК workbook in each format, and the warehouse upload of one document,
// each beside a hand-written baseline of the same work (see side_by_side.h for the ratio).
// The upload needs a warehouse: scripts/bench starts one (ODBCINI, TESK_TEST_WAREHOUSE_DSN).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <zip.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench_support.h"
#include "exchange/import.h"
#include "exchange/odbc.h"
#include "exchange/warehouse.h"
#include "exchange/workbook.h"
#include "proc/codes.h"
#include "proc/store.h"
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

// The product: every section range of the workbook, without the database, all
// read at once as the import reads them.
std::size_t read_sections(const fs::path& file) {
    auto book = file.extension() == ".xls" ? workbook::open_xls(file) : workbook::open_xlsx(file);
    std::vector<workbook::Area> areas;
    for (int s = 1; s <= 17; ++s) areas.push_back(book->find_name("razdel_" + Get_razdel_str(s))->areas.at(0));
    std::size_t cells = 0;
    for (const auto& v : book->read(areas)) cells += std::size_t(v.rows()) * std::size_t(v.cols());
    return cells;
}

// ---- the baseline reader: unzip the parts and parse every cell, nothing checked

namespace raw {

std::string unzip(zip_t* z, const std::string& name) {
    zip_stat_t st;
    if (zip_stat(z, name.c_str(), 0, &st) != 0) return {};
    std::string data(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen(z, name.c_str(), 0);
    zip_fread(f, data.data(), data.size());
    zip_fclose(f);
    return data;
}

struct CellValue {
    std::uint32_t row = 0, col = 0;
    double number = 0;
};

struct Book {
    std::vector<std::string> sheet_names;
    std::vector<std::vector<CellValue>> sheets;
    std::vector<std::string> shared;
    std::map<std::string, std::string> names;  // defined name -> its reference text
};

void cell_ref(const char* s, std::uint32_t& row, std::uint32_t& col) {
    col = 0;
    for (; *s >= 'A' && *s <= 'Z'; ++s) col = col * 26 + std::uint32_t(*s - 'A' + 1);
    row = 0;
    for (; *s >= '0' && *s <= '9'; ++s) row = row * 10 + std::uint32_t(*s - '0');
    --row;
    --col;
}

// Unzips the package and workbook relationships, the workbook, the shared
// strings and every sheet, and parses every cell of every sheet.
Book read(const fs::path& file) {
    Book book;
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
    pugi::xml_document rels, wb, wbrels, sst;
    std::string r1 = unzip(z, "_rels/.rels"), w = unzip(z, "xl/workbook.xml"),
                r2 = unzip(z, "xl/_rels/workbook.xml.rels"), s = unzip(z, "xl/sharedStrings.xml");
    rels.load_buffer(r1.data(), r1.size());
    wb.load_buffer(w.data(), w.size());
    wbrels.load_buffer(r2.data(), r2.size());
    sst.load_buffer(s.data(), s.size());
    std::map<std::string, std::string> targets;
    for (auto r : wbrels.child("Relationships").children("Relationship"))
        targets[r.attribute("Id").value()] = std::string("xl/") + r.attribute("Target").value();
    for (auto si : sst.child("sst").children("si")) book.shared.emplace_back(si.child("t").text().get());
    for (auto d : wb.child("workbook").child("definedNames").children("definedName"))
        book.names[d.attribute("name").value()] = d.text().get();
    for (auto sh : wb.child("workbook").child("sheets").children("sheet")) {
        book.sheet_names.emplace_back(sh.attribute("name").value());
        std::string part = unzip(z, targets[sh.attribute("r:id").value()]);
        pugi::xml_document doc;
        doc.load_buffer(part.data(), part.size());
        std::vector<CellValue> cells;
        for (auto row : doc.child("worksheet").child("sheetData").children("row"))
            for (auto c : row.children("c")) {
                CellValue v;
                cell_ref(c.attribute("r").value(), v.row, v.col);
                const char* text = c.child("v").text().get();
                if (std::string_view(c.attribute("t").value()) == "s") {
                    std::size_t k = 0;
                    std::from_chars(text, text + std::strlen(text), k);
                    std::from_chars(book.shared[k].data(), book.shared[k].data() + book.shared[k].size(), v.number);
                } else {
                    std::from_chars(text, text + std::strlen(text), v.number);
                }
                cells.push_back(v);
            }
        book.sheets.push_back(std::move(cells));
    }
    zip_discard(z);
    return book;
}

struct Range {
    int sheet = 0;
    std::uint32_t r0 = 0, c0 = 0, r1 = 0, c1 = 0;
};

// "'Раздел 1'!$C$3:$K$22" of the fixture's names.
Range range_of(const Book& b, const std::string& ref) {
    auto bang = ref.rfind('!');
    std::string sheet = ref.substr(0, bang);
    if (sheet.front() == '\'') sheet = sheet.substr(1, sheet.size() - 2);
    Range r;
    for (std::size_t k = 0; k < b.sheet_names.size(); ++k)
        if (b.sheet_names[k] == sheet) r.sheet = static_cast<int>(k);
    std::string cells = ref.substr(bang + 1), plain;
    for (char c : cells)
        if (c != '$') plain += c;
    auto colon = plain.find(':');
    cell_ref(plain.substr(0, colon).c_str(), r.r0, r.c0);
    cell_ref(plain.substr(colon + 1).c_str(), r.r1, r.c1);
    return r;
}

// The rows of the document: section 01 … 17 of the fixture, 61 after 06; 38 figures each.
struct Row {
    std::string razdel, num_of_row;
    std::int64_t figures[38] = {};
};

std::vector<Row> rows_of(const Book& b) {
    std::vector<Row> rows;
    std::vector<std::pair<std::string, std::string>> order;
    for (int s = 1; s <= 17; ++s) {
        order.emplace_back(Get_razdel_str(s), "razdel_" + Get_razdel_str(s));
        if (s == 6) order.emplace_back(Get_razdel_str(s), "razdel_61");
    }
    int section_row = 0;
    std::string current;
    for (const auto& [razdel, name] : order) {
        if (razdel != current) section_row = 0, current = razdel;
        Range r = range_of(b, b.names.at(name));
        std::size_t first = rows.size();
        rows.resize(first + (r.r1 - r.r0 + 1));
        for (std::size_t k = first; k < rows.size(); ++k) {
            rows[k].razdel = razdel;
            rows[k].num_of_row = Get_row_str(++section_row);
        }
        for (const CellValue& c : b.sheets[std::size_t(r.sheet)])
            if (c.row >= r.r0 && c.row <= r.r1 && c.col >= r.c0 && c.col <= r.c1)
                rows[first + (c.row - r.r0)].figures[c.col - r.c0] = std::llround(c.number * 100);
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

// Reading every section range of the workbook, without the database.
void BM_ReadWorkbook(benchmark::State& state, const char* name) {
    const fs::path file = fixtures() / name;
    for (auto _ : state) benchmark::DoNotOptimize(read_sections(file));
}

// The 17 ranges of the .xlsx beside unzipping its parts and parsing every cell.
void BM_ReadXlsxBesideRawParse(benchmark::State& state) {
    const fs::path file = fixtures() / "rik76_full.xlsx";
    bench::side_by_side(
        state, [&] { benchmark::DoNotOptimize(read_sections(file)); },
        [&] { benchmark::DoNotOptimize(raw::read(file).sheets.size()); });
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

// The import of the .xlsx beside the raw parse and the raw write of the same rows.
void BM_ImportXlsxBesideRawParseAndWrite(benchmark::State& state) {
    const fs::path folder = fresh_folder();
    const fs::path file = fixtures() / "rik76_full.xlsx";
    {
        Database db = open_tesk(folder);
        raw::Writer writer(database_file(folder));
        const ImpExcelArgs call = batch_call(file);
        std::size_t rows = 0;
        bench::side_by_side(
            state,
            [&] {
                if (!Imp_excel(db, call, 1).done()) std::abort();
            },
            [&] {
                auto r = raw::rows_of(raw::read(file));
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
BENCHMARK(BM_ReadXlsxBesideRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportWorkbook, xls, "rik76_full.xls")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsxBesideRawParseAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UploadDocumentBesidePipelinedCalls)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
