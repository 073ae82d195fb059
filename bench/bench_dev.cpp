// The developer programs, each run as its command "tesk dev --yes PROGRAM" in this process, beside plain
// code doing the same work through SQLite's C API and plain file reads and writes, over 10, 100 and 1,000
// districts (regions for the older tables): rik10302add, the selection sv_10105 by a short form code,
// replace_sum and add_from over a table file, and the copy rik7601_to_all.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "db/older_tables.h"
#include "dev/command.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "side_by_side.h"
#include "util/settings.h"

namespace fs = std::filesystem;
using namespace tesk;

namespace {

using tesk::bench::fresh_folder;

// Ends the process through abort, so no destructor runs and the temporary folder stays on disk.
// Callers rely on it never returning and go straight on with a valid handle or value.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A data folder with its database and the developer programs' folders.
struct Place {
    // Must stay the first member: data and work are built from it in declaration order.
    fs::path folder = fresh_folder();
    fs::path data = folder / "data", work = folder / "work";
    Settings settings;
    Database db;

    Place() {
        db = open_tesk(data);
        fs::create_directories(work);
        // All three settings lead to one folder, so the programs' files and those of the plain
        // code have the same paths and can be compared.
        settings.set("dev_output_folder", work.string());
        settings.set("dev_totals_folder", work.string());
        settings.set("dev_work_folder", work.string());
    }
    ~Place() {
        // The handle is given up before the folder is deleted. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        db = Database();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path database() const { return database_file(data); }

    // "tesk dev --yes WORDS…"; what it tells on standard error is returned.
    std::string dev(const std::vector<std::string>& words) const {
        dev::DevCommandLine line;
        // Stands for the --yes of the command line.
        line.yes = true;
        line.words = words;
        // The input stream is empty, so a program that tried to read an answer would meet the end
        // of input at once.
        std::istringstream in;
        std::ostringstream out, err;
        // An exit code other than 0 stops the benchmark with the command's own error text, so
        // failed runs are never timed.
        if (dev::run_dev_command(line, data, settings, {in, false, out, err}) != 0) fail(err.str());
        return err.str();
    }
};

// ---- plain code: SQLite's C API and whole files

class Raw {
public:
    // Opens without SQLITE_OPEN_CREATE, so a wrong path fails here instead of making an empty
    // database.
    explicit Raw(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail("open");
        // The Place keeps its own connection to the same file. A lock held there is waited for up
        // to 30 seconds instead of failing at once.
        sqlite3_busy_timeout(db_, 30000);
    }
    ~Raw() { sqlite3_close_v2(db_); }
    // The destructor closes the handle, so a copy would close it a second time.
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    void exec(const std::string& sql) const {
        char* e = nullptr;
        // SQLite fills e only when it has a message; otherwise the statement itself is reported.
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &e) != SQLITE_OK) fail(e ? e : sql);
    }
    // The caller owns the statement and must finalize it.
    sqlite3_stmt* prepare(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db_));
        return st;
    }
    // Gives the first column of the first row as an integer. A query without a row is an error, so
    // it suits aggregates such as COUNT, which give a row even for an empty table.
    long long one(const std::string& sql) const {
        sqlite3_stmt* st = prepare(sql);
        if (sqlite3_step(st) != SQLITE_ROW) fail(sql);
        const long long n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return n;
    }
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

std::string slurp(const fs::path& file) {
    // The string gets the file's size first, and the single read must fill it completely; a
    // shorter read counts as a failure.
    std::string s(fs::file_size(file), '\0');
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size()) || ::close(fd) != 0)
        fail("read " + file.string());
    return s;
}

// The bytes written as the file through a temporary beside it, renamed over it.
void put_whole(const fs::path& file, const std::string& bytes) {
    const fs::path tmp = file.parent_path() / ("." + file.filename().string() + ".tmp");
    // O_EXCL makes this fail if a temporary of that name is still there. It lies in the target's
    // folder, so the rename stays within one file system and replaces the old file in one step.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // The conditions run in order, so the rename happens only after every byte was written and the
    // file closed without error.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::close(fd) != 0 ||
        ::rename(tmp.c_str(), file.c_str()) != 0)
        fail("write " + file.string());
}

// Writes hundredths as a decimal with two places, building the digits backwards from the end of
// the buffer: 12345 gives 123.45 and -5 gives -0.05.
void append_figure(std::string& out, long long h) {
    char buf[32];
    char* e = buf + sizeof buf;
    char* b = e;
    // The sign is removed in unsigned arithmetic, because negating the smallest long long as a
    // signed value would overflow.
    unsigned long long a = h < 0 ? 0ULL - static_cast<unsigned long long>(h) : static_cast<unsigned long long>(h);
    *--b = static_cast<char>('0' + a % 10);
    a /= 10;
    *--b = static_cast<char>('0' + a % 10);
    a /= 10;
    *--b = '.';
    // Runs at least once, so figures below one still get a digit before the point: 5 becomes 0.05.
    do {
        *--b = static_cast<char>('0' + a % 10);
        a /= 10;
    } while (a);
    if (h < 0) *--b = '-';
    out.append(b, static_cast<std::size_t>(e - b));
}

// Encloses a text in quotes and doubles the quotes inside it, the form that csv_record undoes.
void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A figure as the table files write it: an optional minus, digits, a point and at most two decimals.
bool figure_of(std::string_view s, long long& h) {
    // Gives the figure in hundredths: "-12.5" is read as whole 12 and cents 5, which becomes 50,
    // so h is -1250. h is written only when the text is accepted.
    std::size_t i = 0;
    const bool minus = !s.empty() && s[0] == '-';
    if (minus) ++i;
    long long whole = 0, cents = 0;
    std::size_t d = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++d) whole = whole * 10 + (s[i] - '0');
    // Needs 1 to 13 digits before the point, so ".5" is refused.
    if (d == 0 || d > 13) return false;
    if (i < s.size()) {
        if (s[i] != '.') return false;
        std::size_t k = 0;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9' && k < 2; ++i, ++k) cents = cents * 10 + (s[i] - '0');
        // Refuses a point with no digit after it, a third decimal and any trailing character.
        if (i != s.size() || k == 0) return false;
        // A single decimal means tenths: ".5" is 50 hundredths.
        if (k == 1) cents *= 10;
    }
    h = (whole * 100 + cents) * (minus ? -1 : 1);
    return true;
}

// One CSV record's fields from `pos` on, as the table files hold them; false at the end.
// A field is a view of the text, or of `own` when it had doubled quotes.
struct Field {
    std::string_view text;
    bool quoted = false;
    std::string own;
};
// Leaves pos at the start of the next record, so repeated calls walk through the text. The fields
// are views, so t must stay unchanged for as long as they are used.
bool csv_record(const std::string& t, std::size_t& pos, std::vector<Field>& f, std::size_t& n) {
    n = 0;
    if (pos >= t.size()) return false;
    while (true) {
        // The vector is kept from record to record and only grows. Only the first n entries belong
        // to this record; later ones may be left over from a longer one.
        if (f.size() <= n) f.emplace_back();
        Field& x = f[n++];
        x.quoted = false;
        // pos may equal the size after a comma that ends the text. A const std::string gives a
        // null character there, so the last field comes out empty.
        if (t[pos] == '"') {
            x.quoted = true;
            const std::size_t begin = ++pos;
            bool doubled = false;
            while (true) {
                if (pos >= t.size()) fail("unclosed quote");
                if (t[pos] == '"') {
                    // Two quotes in a row stand for one quote of the content and do not close the
                    // field. Commas and line ends inside the quotes are content too.
                    if (pos + 1 < t.size() && t[pos + 1] == '"') {
                        doubled = true;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                ++pos;
            }
            x.text = std::string_view(t).substr(begin, pos - begin);
            ++pos;
            // Only a field with doubled quotes is copied; the others stay views into the text. The
            // raw content a""b is copied to own as a"b.
            if (doubled) {
                x.own.clear();
                for (std::size_t i = 0; i < x.text.size(); ++i) {
                    x.own += x.text[i];
                    // Skips the second quote of the pair whose first was just copied.
                    if (x.text[i] == '"') ++i;
                }
                x.text = x.own;
            }
        } else {
            // An unquoted field runs to the next comma, line end or end of text.
            const std::size_t end = t.find_first_of(",\r\n", pos);
            const std::size_t stop = end == std::string::npos ? t.size() : end;
            x.text = std::string_view(t).substr(pos, stop - pos);
            pos = stop;
        }
        if (pos < t.size() && t[pos] == ',') {
            ++pos;
            continue;
        }
        // Accepts CR LF as well as a lone LF or CR as the end of the record.
        if (pos < t.size() && t[pos] == '\r') ++pos;
        if (pos < t.size() && t[pos] == '\n') ++pos;
        return true;
    }
}

// The length must match exactly, so codes that are too short, too long or padded with blanks fail.
bool digits(std::string_view s, std::size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// These three cut codes out of a four-digit row code: for 7, "0007" gives the section "07", the
// region "007" and the district "000007".
std::string two(int n) { return Get_row_str(n).substr(2); }
std::string region_code(int n) { return Get_row_str(n).substr(1); }
// The modulus keeps 1000 within three digits: it becomes "000000", so the codes for 1 to 1000 are
// all different.
std::string district_code(int n) { return "000" + region_code(n % 1000); }

// ---- rik10302add: three rows of zeros for every region of rik10302

struct Rik10302 : Place {
    explicit Rik10302(int regions) {
        Result r = in_transaction(db, [&] {
            Statement st = db.prepare(
                "INSERT INTO rik10302 (num_of_region, num_of_row, col_03, col_04, col_05, col_06, col_07) "
                "VALUES (?1, ?2, ?3, 1, 2, 3, 4)");
            // Regions count from 0, so 1,000 of them use exactly the codes 000 to 999.
            for (int g = 0; g < regions; ++g)
                for (int row = 1; row <= 16; ++row) {
                    // The first figure tells the rows apart in the comparison: region 2, row 5
                    // holds 205.
                    st.bind(1, region_code(g)).bind(2, Get_row_str(row)).bind(3, g * 100 + row).run();
                    st.reset();
                }
        });
        if (!r) fail(r.message());
    }
    // Removes just the rows that the program adds, so the next run has the full work to do again.
    void forget() const { db.exec("DELETE FROM rik10302 WHERE num_of_row IN ('0017', '0018', '0019')"); }
    std::string rows() const {
        // Ordering by rowid makes the comparison cover the order of insertion as well as the
        // contents.
        Statement st = db.prepare("SELECT num_of_region, num_of_row, col_03 FROM rik10302 ORDER BY rowid");
        std::string s;
        while (st.step()) s += st.text(0) + st.text(1) + st.text(2) + "\n";
        return s;
    }
};

// The plain work: the rows read counted, the regions listed with the rows 0017 … 0019 they
// have, the rows they lack appended region by region (one statement).
void raw_rik10302add(const Rik10302& p) {
    // Opened anew in each run, so the time of opening the database and preparing the statements
    // counts for the plain code.
    Raw raw(p.database());
    raw.exec("BEGIN IMMEDIATE");
    const long long read = raw.one("SELECT COUNT(*) FROM rik10302");
    const long long regions = raw.one("SELECT COUNT(DISTINCT num_of_region) FROM rik10302");
    // For each region the inner query sets a, b and c to 1 if row 0017, 0018 or 0019 exists. The
    // CASE picks the flag of the candidate row, so only absent rows are inserted: a region that
    // has just 0018 gets 0017 and 0019. Columns not listed take their defaults.
    raw.exec(
        "INSERT INTO rik10302 (num_of_region, num_of_row) SELECT g.r, w.column1 FROM (SELECT num_of_region AS r, "
        "MAX(num_of_row = '0017') AS a, MAX(num_of_row = '0018') AS b, MAX(num_of_row = '0019') AS c FROM rik10302 "
        "GROUP BY num_of_region) g, (VALUES ('0017'), ('0018'), ('0019')) w "
        "WHERE NOT CASE w.column1 WHEN '0017' THEN g.a WHEN '0018' THEN g.b ELSE g.c END ORDER BY g.r, w.column1");
    // Counts the rows of the latest INSERT, UPDATE or DELETE, so it is read before anything else
    // changes rows.
    const long long written = sqlite3_changes(raw.get());
    raw.exec("COMMIT");
    // Uses the three counts so that the compiler cannot drop them as unused.
    benchmark::DoNotOptimize(read + regions * 3 - written);
}

void BM_Rik10302AddBesideOneStatement(benchmark::State& state) {
    Rik10302 p(static_cast<int>(state.range(0)));
    p.dev({"rik10302add"});
    const std::string product = p.rows();
    // Returns the table to its first state, so the plain statement starts from the same rows as
    // the program did.
    p.forget();
    raw_rik10302add(p);
    if (p.rows() != product) fail("rik10302add: the baseline and the product disagree");
    // Both sides change the table, so forget is handed over as the step that brings back the
    // starting state.
    bench::side_by_side_after(
        state, [&] { p.forget(); }, [&] { p.dev({"rik10302add"}); }, [&] { raw_rik10302add(p); });
}
BENCHMARK(BM_Rik10302AddBesideOneStatement)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2);
// The largest size runs a fixed three iterations instead of a minimum time.
BENCHMARK(BM_Rik10302AddBesideOneStatement)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- sv_10105: two cells of СВ-1 ("sv_1", a short code) per district into two table files

struct Stored : Place {
    explicit Stored(int districts) {
        Result r = in_transaction(db, [&] {
            // Clears the directory of districts, so the join meets only those inserted below.
            db.exec("DELETE FROM subreg");
            Statement d = db.prepare(
                "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_area) VALUES ('000', ?1, ?2, '01')");
            std::string sql = "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                              "num_of_row, col_03, col_04, col_05, col_06) VALUES ('2001', '000', ?1, ?2, '1', ?3, ?4, ?5, ?6, 7, 8)";
            Statement a = db.prepare(sql);
            // The seed goes to col_03 and its negative to col_04, so the two selected cells cover
            // both signs.
            auto row = [&](const std::string& district, const char* form, int razdel, int r, int seed) {
                a.bind(1, district).bind(2, form).bind(3, two(razdel)).bind(4, Get_row_str(r)).bind(5, seed).bind(6, -seed);
                a.run();
                a.reset();
            };
            for (int n = 1; n <= districts; ++n) {
                const std::string code = district_code(n);
                // The name contains quotes, so the selection's files need the doubling done by
                // append_quoted.
                d.bind(1, code).bind(2, "Район \"" + std::to_string(n) + "\"").run();
                d.reset();
                // The first selected cell is row 18, col_04: for district 3 it holds -(300 + 18) =
                // -318, written as -3.18.
                for (int r = 1; r <= 20; ++r) row(code, "sv_1  ", 1, r, n * 100 + r);
                // The second selected cell is row 1, col_03: for district 3 it holds 150 + 1 =
                // 151, written as 1.51.
                for (int r = 1; r <= 5; ++r) row(code, "sv_1  ", 5, r, n * 50 + r);
                // This and the two forms below add 340, 170 and 160 rows per district that the
                // selection must pass over, against 25 rows of the selected form.
                for (int s = 1; s <= 17; ++s)
                    for (int r = 1; r <= 20; ++r) row(code, "76rik ", s, r, s * r);
                for (int s = 1; s <= 17; ++s)
                    for (int r = 1; r <= 10; ++r) row(code, "d13   ", s, r, s + r);
                for (int s = 1; s <= 8; ++s)
                    for (int r = 1; r <= 20; ++r) row(code, "d9    ", s, r, s - r);
            }
        });
        if (!r) fail(r.message());
    }
};

// One cell of "sv_1" per district, paired with its district, as the table file of the selection.
void raw_cell(const Raw& raw, const fs::path& file, const char* razdel, const char* row, const char* field) {
    // The range from sv_1 up to sv_2 finds the stored code with its padding blanks and compares
    // the bare column, so an index on it can be used. The field name is joined into the text
    // because a column name cannot be bound.
    sqlite3_stmt* st = raw.prepare(std::string("SELECT a.num_of_subreg, s.name_of_subreg, a.razdel, a.num_of_row, a.") +
                                   field +
                                   " FROM allforms a JOIN subreg s ON s.num_of_subreg = a.num_of_subreg AND s.deleted = 0 "
                                   "WHERE a.code_of_form >= 'sv_1' AND a.code_of_form < 'sv_2' AND a.razdel = ?1 AND "
                                   "a.num_of_row = ?2 ORDER BY a.num_of_subreg");
    // SQLITE_STATIC leaves the text with the caller, so razdel and row must last until the
    // statement is finalized; the callers pass literals.
    sqlite3_bind_text(st, 1, razdel, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, row, -1, SQLITE_STATIC);
    std::string out = std::string("num_of_subreg,name_of_subreg,razdel,num_of_row,") + field + "\r\n";
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The first four columns are codes and names and are quoted; the fifth is the figure in
        // hundredths and stays bare.
        for (int c = 0; c < 4; ++c) {
            if (c) out += ',';
            append_quoted(out, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                static_cast<std::size_t>(sqlite3_column_bytes(st, c))));
        }
        out += ',';
        append_figure(out, sqlite3_column_int64(st, 4));
        out += "\r\n";
    }
    sqlite3_finalize(st);
    put_whole(file, out);
}

void raw_sv_10105(const Stored& p) {
    Raw raw(p.database());
    // A read transaction around both selections, so the two files show the same state of the
    // database.
    raw.exec("BEGIN");
    raw_cell(raw, p.work / "tsv_11804.csv", "01", "0018", "col_04");
    raw_cell(raw, p.work / "tsv_50103.csv", "05", "0001", "col_03");
    raw.exec("COMMIT");
}

void BM_SelectionByAShortCodeBesideIndexedQueries(benchmark::State& state) {
    Stored p(static_cast<int>(state.range(0)));
    p.dev({"sv_10105"});
    // Read before the plain code runs, because it writes over the same two files.
    const std::string a = slurp(p.work / "tsv_11804.csv"), b = slurp(p.work / "tsv_50103.csv");
    raw_sv_10105(p);
    if (slurp(p.work / "tsv_11804.csv") != a || slurp(p.work / "tsv_50103.csv") != b)
        fail("sv_10105: the baseline and the product disagree");
    // Neither side needs a reset here: the runs only read the database and replace their output
    // files.
    bench::side_by_side(state, [&] { p.dev({"sv_10105"}); }, [&] { raw_sv_10105(p); });
}
BENCHMARK(BM_SelectionByAShortCodeBesideIndexedQueries)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

// ---- table files of allforms rows: replace_sum re-keys one, add_from stores one

// The rows of `documents` documents of Д-9 of region "000", ten rows of five sections each.
std::string allforms_table(int documents) {
    std::string s = "cur_year,num_of_region,num_of,code_of_form,place,razdel,num_of_row";
    // Fields 3 to 40 are 38 figures, which with the 7 keys make the 45 fields that the readers
    // demand.
    for (int j = 3; j <= 40; ++j) s += "," + numbered_field(j);
    s += "\r\n";
    for (int n = 1; n <= documents; ++n)
        for (int razdel = 1; razdel <= 5; ++razdel)
            for (int row = 1; row <= 10; ++row) {
                s += "\"2000\",\"000\",\"" + district_code(n) + "\",\"d9    \",\"1\",\"" + two(razdel) + "\",\"" +
                     Get_row_str(row) + "\"";
                for (int j = 3; j <= 40; ++j) {
                    s += ',';
                    // Taking off 500 makes part of the figures negative. Document 1, section 1,
                    // row 1, field 3 gives 7 + 11 + 13 + 3 - 500 = -466, written as -4.66.
                    append_figure(s, (n * 7 + razdel * 11 + row * 13 + j) % 100000 - 500);
                }
                s += "\r\n";
            }
    return s;
}

struct TableFile : Place {
    // The program and the plain code both work on this one path, so the original text is kept in
    // memory to put it back.
    fs::path file = work / "given.csv";
    std::string original;
    explicit TableFile(int documents) : original(allforms_table(documents)) { restore(); }
    void restore() const { put_whole(file, original); }
};

// Keys come first, so an index below key_fields is a quoted text and one from there on is a bare
// figure.
constexpr std::size_t key_fields = 7, allforms_fields = 45;

// The plain re-keying: the file read and parsed, every key a text and every figure a figure,
// region, district and form replaced, the file written back.
void raw_replace_sum(const TableFile& p) {
    const std::string text = slurp(p.file);
    std::size_t pos = 0, n = 0;
    std::vector<Field> f;
    // Reading the header moves pos to the first data row. Only the number of fields is tested, not
    // their names.
    if (!csv_record(text, pos, f, n) || n != allforms_fields) fail("header");
    std::string out;
    // Leaves an eighth more room than the input, since a rewritten row can be longer.
    out.reserve(text.size() + text.size() / 8);
    // The header is copied byte for byte with its line end.
    out.append(text, 0, pos);
    long long h = 0;
    while (csv_record(text, pos, f, n)) {
        if (n != allforms_fields) fail("fields");
        for (std::size_t i = 0; i < allforms_fields; ++i) {
            if (i) out += ',';
            if (i < key_fields) {
                if (!f[i].quoted) fail("key");
                // Only region, district and form change; year, place, section and row number are
                // kept. A key "000", "000007", "d9    " becomes "000", "000001", "pt1sv ".
                append_quoted(out, i == 1 ? std::string_view("000") : i == 2 ? std::string_view("000001")
                                                   : i == 3 ? std::string_view("pt1sv ") : f[i].text);
            } else if (!f[i].text.empty()) {
                // Parsing and writing again brings figures to two decimals, so 5 becomes 5.00. An
                // empty field skips this branch and stays empty between its commas.
                if (f[i].quoted || !figure_of(f[i].text, h)) fail("figure");
                append_figure(out, h);
            }
        }
        out += "\r\n";
    }
    put_whole(p.file, out);
}

void BM_ReplaceSumBesidePlainRewrite(benchmark::State& state) {
    TableFile p(static_cast<int>(state.range(0)));
    p.dev({"replace_sum", p.file.string()});
    const std::string product = slurp(p.file);
    p.restore();
    raw_replace_sum(p);
    if (slurp(p.file) != product) fail("replace_sum: the baseline and the product disagree");
    // Each run overwrites the file, so the original is restored to give both sides the same input.
    bench::side_by_side_after(
        state, [&] { p.restore(); }, [&] { p.dev({"replace_sum", p.file.string()}); }, [&] { raw_replace_sum(p); });
}
BENCHMARK(BM_ReplaceSumBesidePlainRewrite)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

std::string dump_allforms(const Database& db) {
    Statement st = db.prepare("SELECT * FROM allforms ORDER BY rowid");
    std::string out;
    while (st.step())
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + (c + 1 < st.column_count() ? "|" : "\n");
    return out;
}

// The plain store: the directories of forms and sections read, the file read and parsed, every
// key checked as a code of its width (the district of its region, or the region's own code;
// the form and section of the directories; the place 1 to 3), every figure of at most 13 digits;
// each document's stored rows removed when it is first met, every row inserted.
void raw_add_from(const TableFile& p) {
    Raw raw(p.database());
    raw.exec("BEGIN IMMEDIATE");
    // std::less<> allows a lookup by string_view, so testing a form code builds no string for each
    // row.
    std::set<std::string, std::less<>> forms, sections, with_sections;
    {
        sqlite3_stmt* st = raw.prepare("SELECT code_of_form FROM nameform");
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string c(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            c.resize(6, ' ');
            forms.insert(c);
            // The first five characters with a blank are accepted too, so a form listed with a
            // six-character code can also be given by its shortened one.
            forms.insert(c.substr(0, 5) + " ");
        }
        sqlite3_finalize(st);
        forms.insert("76riki");  // the older code the developer programs store 76-РИК (интернаты) under
        st = raw.prepare("SELECT code_of_form, razdel FROM razdel");
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string c(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            c.resize(6, ' ');
            with_sections.insert(c);
            // The padded form code and the section form one key, such as "d9    " followed by
            // "01".
            sections.insert(c + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
    }
    const std::string text = slurp(p.file);
    std::size_t pos = 0, n = 0;
    std::vector<Field> f;
    if (!csv_record(text, pos, f, n) || n != allforms_fields) fail("header");
    std::string ins = "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
    std::string values = "?1, ?2, ?3, ?4, ?5, ?6, ?7";
    for (int j = 3; j <= 40; ++j) {
        ins += ", " + numbered_field(j);
        // The seven keys take parameters 1 to 7, so field 3 is bound at 8 and field 40 at 45, the
        // field's index plus one.
        values += ", ?" + std::to_string(j + 5);
    }
    // A conflicting row is skipped by the statement and then caught by the count of changes after
    // the step, so a row given twice in the file ends the run.
    sqlite3_stmt* insert = raw.prepare(ins + ") VALUES (" + values + ") ON CONFLICT DO NOTHING");
    sqlite3_stmt* remove = raw.prepare(
        "DELETE FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND code_of_form = ?4 "
        "AND place = ?5");
    std::set<std::string, std::less<>> met;
    std::string last, document;
    long long read = 0, written = 0, replaced = 0, h = 0;
    while (csv_record(text, pos, f, n)) {
        ++read;
        if (n != allforms_fields) fail("fields");
        for (std::size_t i = 0; i < key_fields; ++i)
            if (!f[i].quoted) fail("key");
        std::string_view district = f[2].text;
        // True for the region's own code in place of a district: region "045" with "045", with or
        // without blanks after it.
        const bool total = district.substr(0, 3) == f[1].text && district.find_first_not_of(' ', 3) == std::string_view::npos;
        // A district must begin with its region's code: 045012 fits region 045 and 046012 does
        // not. Region 000 accepts any six digits.
        if (!digits(f[0].text, 4) || !digits(f[1].text, 3) || !(digits(district, 6) || total) ||
            (!total && f[1].text != "000" && district.substr(0, 3) != f[1].text) ||
            forms.find(f[3].text) == forms.end() ||
            !(f[4].text.size() == 1 && f[4].text[0] >= '1' && f[4].text[0] <= '3') || !digits(f[5].text, 2) ||
            !digits(f[6].text, 4))
            fail("a bad key");
        // Only forms that the directory of sections lists are tested; for the others any two
        // digits will do.
        if (with_sections.find(f[3].text) != with_sections.end()) {
            std::string key(f[3].text);
            key += f[5].text;
            if (!sections.count(key)) fail("a bad section");
        }
        // Declared outside the if below because district becomes a view of it and is bound without
        // a copy, so it must last until the insert has run.
        const std::string padded = total ? std::string(f[1].text) + "   " : std::string();
        if (total) district = padded;
        for (std::size_t i = 0; i < key_fields; ++i) {
            const std::string_view v = i == 2 ? district : f[i].text;
            // The views are not null-terminated, so their length is passed. SQLITE_STATIC holds
            // because the file's text outlives the step in this pass.
            sqlite3_bind_text(insert, static_cast<int>(i) + 1, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
        for (std::size_t i = key_fields; i < allforms_fields; ++i) {
            if (f[i].quoted || (!f[i].text.empty() && !figure_of(f[i].text, h))) fail("figure");
            // An empty figure is stored as 0; h would still hold the value of an earlier field.
            sqlite3_bind_int64(insert, static_cast<int>(i) + 1, f[i].text.empty() ? 0 : h);
        }
        document.clear();
        // Year, region, district, form and place name the document; section and row are left out.
        for (std::size_t i = 0; i < 5; ++i) (document += i == 2 ? district : f[i].text) += '|';
        // Comparing with the previous row first spares a set lookup for consecutive rows. The set
        // matters when a document returns later in the file: deleting again would remove the rows
        // just inserted.
        if (document != last && met.insert(document).second) {
            for (int i = 0; i < 5; ++i) {
                const std::string_view v = i == 2 ? district : f[static_cast<std::size_t>(i)].text;
                sqlite3_bind_text(remove, i + 1, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(remove) != SQLITE_DONE) fail("delete");
            replaced += sqlite3_changes(raw.get());
            sqlite3_reset(remove);
        }
        last = document;
        // Exactly one changed row is required, since a skipped conflict also ends in SQLITE_DONE.
        if (sqlite3_step(insert) != SQLITE_DONE || sqlite3_changes(raw.get()) != 1) fail("insert");
        sqlite3_reset(insert);
        ++written;
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(remove);
    raw.exec("COMMIT");
    benchmark::DoNotOptimize(read + written + replaced);
}

void BM_AddFromBesidePlainStore(benchmark::State& state) {
    TableFile p(static_cast<int>(state.range(0)));
    p.dev({"add_from", p.file.string()});
    const std::string product = dump_allforms(p.db);
    // Empties the table so that the plain code starts as the program did, with nothing to replace.
    p.db.exec("DELETE FROM allforms");
    raw_add_from(p);
    if (dump_allforms(p.db) != product) fail("add_from: the baseline and the product disagree");
    // No reset is needed: each run removes the documents' stored rows and inserts them again, so
    // repeated runs do equal work.
    bench::side_by_side(state, [&] { p.dev({"add_from", p.file.string()}); }, [&] { raw_add_from(p); });
}
BENCHMARK(BM_AddFromBesidePlainStore)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

// ---- rik7601_to_all: the eight older tables of 76-РИК into allforms as documents of 1999

struct Section {
    const char* table;
    const char* razdel;
    // Kept per table because the sixth table names its row column differently from the others.
    const char* row_field;
    // last_col is the number of the last figure column, counted from 3, so 5 means col_03 to
    // col_05.
    int rows, last_col;
};
const std::vector<Section>& rik76_sections() {
    static const std::vector<Section> s{
        {"rik_76_1", "01", "num_of_row", 50, 5},  {"rik_76_2", "02", "num_of_row", 1, 5},
        {"rik_76_3", "03", "num_of_row", 16, 5},  {"rik_76_4", "04", "num_of_row", 14, 5},
        {"rik_76_5", "05", "num_of_row", 23, 12}, {"rik_76_6", "06", "name_of_row", 16, 9},
        {"rik_76_7", "07", "num_of_row", 1, 3},   {"rik_76_8", "08", "num_of_row", 3, 3},
    };
    return s;
}

struct Older76 : Place {
    explicit Older76(int regions) {
        Result r = in_transaction(db, [&] {
            for (const Section& s : rik76_sections()) {
                std::string sql = std::string("INSERT INTO ") + s.table + " (num_of_region, " + s.row_field;
                std::string values = "?1, ?2";
                for (int c = 3; c <= s.last_col; ++c) {
                    sql += ", " + numbered_field(c);
                    values += ", ?" + std::to_string(c);
                }
                Statement st = db.prepare(sql + ") VALUES (" + values + ")");
                // Each region gets 124 rows over the eight tables, which is what one copy must
                // move.
                for (int g = 1; g <= regions; ++g)
                    for (int row = 1; row <= s.rows; ++row) {
                        st.bind(1, region_code(g)).bind(2, Get_row_str(row));
                        // Region 2, row 3, column 4 holds 2000 + 30 + 4 = 2034, so a figure copied
                        // to a wrong column shows up in the comparison.
                        for (int c = 3; c <= s.last_col; ++c) st.bind(c, g * 1000 + row * 10 + c);
                        st.run();
                        st.reset();
                    }
            }
        });
        if (!r) fail(r.message());
    }
    // The copy writes its documents under the year 1999, so this undoes it.
    void forget() const { db.exec("DELETE FROM allforms WHERE cur_year = '1999'"); }
};

// The plain copy: one INSERT … SELECT per table over the stored rows in their order, a row of
// an earlier copy replaced; the rows written and replaced told apart by the rowids given.
void raw_rik7601_to_all(const Older76& p) {
    Raw raw(p.database());
    raw.exec("BEGIN IMMEDIATE");
    // New rows get rowids above this one, while a row updated on conflict keeps its own. The rise
    // of the maximum is therefore the number of new rows.
    const long long last = raw.one("SELECT COALESCE(MAX(rowid), 0) FROM allforms");
    long long read = 0;
    std::string set;
    // All 38 figure columns are set, including those the older table lacks. For these, excluded
    // holds the column's default, so nothing of an earlier copy remains in them.
    for (int j = 3; j <= 40; ++j) set += std::string(j > 3 ? ", " : "") + numbered_field(j) + " = excluded." + numbered_field(j);
    for (const Section& s : rik76_sections()) {
        std::string sql =
            "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        // The older tables have no district or place, so these keys are filled with six blanks and
        // one blank.
        std::string select = std::string(" SELECT '1999', num_of_region, '      ', '76rik ', ' ', '") + s.razdel + "', " +
                             s.row_field;
        for (int c = 3; c <= s.last_col; ++c) {
            sql += ", " + numbered_field(c);
            select += ", " + numbered_field(c);
        }
        // SQLite needs the WHERE in an INSERT from a SELECT with an upsert; without it, ON could
        // be read as a join condition. The rowid order makes the new rows follow the stored ones,
        // which dump_allforms compares.
        raw.exec(sql + ")" + select + " FROM " + s.table +
                 " WHERE true ORDER BY rowid ON CONFLICT (cur_year, num_of_region, num_of_subreg, code_of_form, place, "
                 "razdel, num_of_row) DO UPDATE SET " + set);
        // Counts inserted and updated rows alike, so less the new rows it gives the number
        // replaced.
        read += sqlite3_changes(raw.get());
    }
    const long long written = raw.one("SELECT COALESCE(MAX(rowid), 0) FROM allforms") - last;
    raw.exec("COMMIT");
    benchmark::DoNotOptimize(read - written);
}

void BM_Rik7601ToAllBesideOneStatementATable(benchmark::State& state) {
    Older76 p(static_cast<int>(state.range(0)));
    p.dev({"rik7601_to_all"});
    const std::string product = dump_allforms(p.db);
    p.forget();
    raw_rik7601_to_all(p);
    if (dump_allforms(p.db) != product) fail("rik7601_to_all: the baseline and the product disagree");
    // The copies are deleted between runs, so both sides insert new rows instead of updating those
    // of the run before.
    bench::side_by_side_after(
        state, [&] { p.forget(); }, [&] { p.dev({"rik7601_to_all"}); }, [&] { raw_rik7601_to_all(p); });
}
BENCHMARK(BM_Rik7601ToAllBesideOneStatementATable)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
