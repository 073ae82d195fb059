/*
 * Opens another copy's database read-only, decides whether it can be used, and reads its rows
 * while checking their values. Opening goes from file checks to a first query and leaves its
 * outcome in a state with a refusal text. The format check leans on the layout check, whose
 * answers are kept per table. A reader borrows the source, so the source must outlive it, and
 * hands out one checked row at a time; the separate code check tests widths and dates of rows
 * about to be written. Failed reads raise a type derived from the one for bad content, so a
 * handler that tells them apart must name the derived type first.
 */
#include "exchange/source.h"

#include <algorithm>
#include <fstream>

#include "db/figure.h"
#include "db/schema.h"
#include "proc/store.h"
#include "util/text.h"

namespace fs = std::filesystem;

namespace tesk {

namespace {

std::string upper(std::string s) {
    // Only the Latin letters a to z change, whatever the locale, which matches how SQLite folds
    // case in names and in NOCASE.
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return s;
}

std::string with_separator(const fs::path& folder) {
    std::string s = folder.string();
    if (s.empty() || s.back() != fs::path::preferred_separator) s += fs::path::preferred_separator;
    return s;
}

// Whether the file's header says it is kept in write-ahead-log mode (file
// format versions at offsets 18 and 19 of an SQLite header).
bool keeps_write_ahead_log(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    // A file shorter than 20 bytes fails the read and counts as not being in this mode; opening it
    // is left to SQLite.
    if (!in.read(header, sizeof header)) return false;
    // The length 16 is given explicitly because the signature is 15 characters and a closing zero
    // byte, which a plain string conversion would drop.
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           (header[18] == 2 || header[19] == 2);
}

// The files SQLite would take beside a database file as part of it: a
// write-ahead log and its index, which this program never keeps.
struct Beside {
    const char* suffix;
    const char* what;
};
constexpr Beside write_ahead_files[] = {{"-wal", "журнал упреждающей записи"},
                                        {"-shm", "индекс журнала упреждающей записи"}};

}  // namespace

std::string source_table_problem(std::string_view table, const std::string& folder, const std::string& detail) {
    return "Таблица " + std::string(table) + " в директории " + folder + " не соответствует формату ТЕСК: " + detail +
           ".";
}

std::vector<Column> layout_of(const Database& running, std::string_view table) {
    std::vector<Column> out;
    // An unknown table gives an empty layout, not an error.
    if (!is_known_table(table)) return out;
    // Ordering by cid keeps the fields in the order of their declaration.
    auto st = running.prepare("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
    st.bind(1, table);
    while (st.step()) {
        std::string type = upper(st.text(1));
        // Fields of another declared type are left out, so a position in the result can be lower
        // than the field's cid.
        if (type != "TEXT" && type != "INTEGER") continue;
        std::string name = st.text(0);
        // Worked out before the name is moved away in the next statement.
        bool figure = type == "INTEGER" && starts_with(name, "col_");
        out.push_back({std::move(name), type == "TEXT", figure});
    }
    return out;
}

std::string field_list(const std::vector<Column>& columns) {
    std::string s;
    for (const Column& c : columns) s += (s.empty() ? "" : ", ") + c.name;
    return s;
}

// Problems with the source end in the state and its refusal text, not in an exception. The folder
// text is set first because the refusals quote it, and running_ stays null until the file checks
// are passed.
SourceDatabase SourceDatabase::open(const fs::path& folder, const Database& running) {
    SourceDatabase s;
    s.folder_text_ = with_separator(folder);
    const fs::path file = database_file(folder);
    std::error_code ec;
    // An error while looking, such as a folder that may not be entered, also gives false and so
    // ends as NoDatabase.
    if (!fs::is_regular_file(file, ec)) {
        s.state_ = State::NoDatabase;
        return s;
    }
    // Compares the files themselves, not the spelling of their paths, so the running database is
    // recognised through a link or another route too.
    if (fs::equivalent(file, running.file(), ec)) {
        s.state_ = State::Refused;
        s.refusal_ = "Директория " + s.folder_text_ +
                     " содержит базу данных, с которой работает программа: загрузка из нее в нее же невозможна.";
        return s;
    }
    if (keeps_write_ahead_log(file)) {
        // Reading such a file makes SQLite create its -wal and -shm files in
        // the source folder; this program never keeps its databases so.
        s.state_ = State::Refused;
        s.refusal_ = "База данных в директории " + s.folder_text_ +
                     " ведется с журналом упреждающей записи (WAL), чего ТЕСК не делает: загрузка невозможна.";
        return s;
    }
    // SQLite reads such a file as part of the database, whatever the file's
    // header says, and would make the index beside it.
    for (const Beside& b : write_ahead_files) {
        const fs::path beside = file.string() + b.suffix;
        // The link itself is examined, not its target, so even a dangling link with such a name
        // leads to a refusal.
        if (fs::exists(fs::symlink_status(beside, ec))) {
            s.state_ = State::Refused;
            s.refusal_ = "В директории " + s.folder_text_ + " рядом с базой данных лежит файл " +
                         beside.filename().string() + " (" + b.what +
                         "), какого ТЕСК не ведет: загрузка невозможна.";
            return s;
        }
    }
    s.running_ = &running;
    try {
        s.db_ = open_foreign(folder);
        // The first read parses the source's schema: a damaged one is refused
        // here, and so is a file beside which a write was left unfinished.
        auto st = s.db_.prepare("SELECT COUNT(*) FROM sqlite_master");
        st.step();
        s.state_ = State::Ready;
    } catch (const DbError& e) {
        // A refused source is left with an empty Database, so db() does not hand out the one that
        // failed.
        s.db_ = Database();
        s.state_ = State::Refused;
        s.refusal_ = s.unreadable_text(e);
    }
    return s;
}

std::string SourceDatabase::unreadable_text(const DbError& e) const {
    if (e.damaged())
        return "База данных в директории " + folder_text_ + " повреждена: загрузка невозможна (" + e.what() + ").";
    // SQLite names its rollback journal after the database file with -journal added, which is how
    // the message builds the name.
    if (e.unfinished_write())
        return "В директории " + folder_text_ + " рядом с базой данных лежит журнал незавершенной записи " +
               database_file(folder_text_).filename().string() +
               "-journal: загрузка невозможна, пока эту базу данных не откроет ее собственная копия программы.";
    return "Файл базы данных в директории " + folder_text_ + " не читается: " + e.what();
}

// Being declared noreturn, it lets has_table() and other callers end a catch block with this call
// and no return value.
void SourceDatabase::unreadable(const DbError& e) const { throw SourceUnreadable(unreadable_text(e)); }

// The SourceReader constructor calls this while setting up its members, so a reader on a source
// that never got past the file checks throws here, before any SELECT is prepared. The codes come
// from the running database and are built once per source.
const KnownCodes& SourceDatabase::known() const {
    if (!running_) throw SourceUnreadable("Файл базы данных в директории " + folder_text_ + " не открыт.");
    if (!known_) known_ = std::make_unique<KnownCodes>(*running_);
    return *known_;
}

bool SourceDatabase::has_table(std::string_view table) const {
    // A source that is not ready answers false instead of throwing; only a failed query throws.
    if (!ready()) return false;
    try {
        // Table names in SQLite ignore case, hence NOCASE for the lookup.
        auto st = db_.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        st.bind(1, table);
        return st.step();
    } catch (const DbError& e) {
        unreadable(e);
    }
}

void SourceDatabase::check_layout(const Database& running, std::string_view table) const {
    // An entry with empty text means the table passed; any other text is the reason, thrown again
    // without a new read. The key is the table name alone, so calls on one source are expected to
    // pass the same running database.
    if (auto it = layout_checked_.find(table); it != layout_checked_.end()) {
        if (!it->second.empty()) throw SourceError(it->second);
        return;
    }
    std::string problem;
    // Read outside the try block, so a failure of the running database leaves as DbError and is
    // not blamed on the source.
    const std::vector<Column> ours_layout = layout_of(running, table);
    try {
        // Virtual tables are also listed under type 'table', so the stored CREATE text is fetched
        // to tell them apart.
        auto master = db_.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        master.bind(1, table);
        if (!master.step()) {
            problem = source_table_problem(table, folder_text_, "такой таблицы нет");
        } else if (starts_with(upper(ltrim(master.text(0))), "CREATE VIRTUAL")) {
            problem = source_table_problem(table, folder_text_, "это не таблица с данными");
        } else {
            struct Declared {
                std::string type;
                bool computed;
            };
            std::map<std::string, Declared> declared;
            // Unlike table_info, table_xinfo also lists generated columns and marks them with a
            // nonzero hidden value, so a computed field is reported as such and not as absent.
            auto info = db_.prepare("SELECT name, type, hidden FROM pragma_table_xinfo(?1)");
            info.bind(1, table);
            while (info.step()) declared[upper(info.text(0))] = {upper(trim(info.text(1))), info.integer(2) != 0};
            // The loop goes over our fields only, so extra fields of the source do no harm. Types
            // are compared trimmed and in upper case but otherwise literally: "integer" passes for
            // INTEGER, "INT" does not.
            for (const Column& c : ours_layout) {
                auto d = declared.find(upper(c.name));
                const char* ours = c.text ? "TEXT" : "INTEGER";
                if (d == declared.end())
                    problem = source_table_problem(table, folder_text_, "нет поля " + c.name);
                else if (d->second.computed)
                    problem = source_table_problem(table, folder_text_, "поле " + c.name + " вычисляемое");
                else if (d->second.type != ours)
                    problem = source_table_problem(table, folder_text_,
                                            "поле " + c.name + " объявлено как " +
                                                (d->second.type.empty() ? std::string("поле без типа") : d->second.type) +
                                                ", а должно быть " + ours);
                // The first fault found is the one reported; without the break a later field could
                // overwrite it.
                if (!problem.empty()) break;
            }
        }
    } catch (const DbError& e) {
        unreadable(e);
    }
    // A failed read has already thrown by now, so only a real answer about the layout is kept and
    // a later call can try the read again.
    layout_checked_.emplace(std::string(table), problem);
    if (!problem.empty()) throw SourceError(problem);
}

void SourceDatabase::check_format(const Database& running) const {
    const std::string no_format =
        "В директории " + folder_text_ + " нет сведений о формате базы данных (таблицы about): загрузка невозможна.";
    // Tested ahead of check_layout() so that a missing table gives the message about the format,
    // the same one as an empty table below.
    if (!has_table("about")) throw SourceError(no_format);
    check_layout(running, "about");
    SourceReader about(*this, "about", {{"ver", true, false}}, " LIMIT 1");
    SourceRow row;
    if (!about.next(row)) throw SourceError(no_format);
    // Both versions are trimmed, so padding around the text does not make two formats differ.
    const std::string theirs = trim(row[0].text), ours = trim(read_about_ver(running));
    if (theirs != ours)
        throw SourceError("База данных в директории " + folder_text_ + " другого формата (" + excerpt(theirs) +
                          "), чем текущая (" + ours + "): загрузка невозможна.");
}

std::string SourceDatabase::name_of_subreg(std::string_view code) const {
    if (!has_table("subreg")) return {};
    // BINARY makes the code match exactly, whatever collation the source declared for its field.
    SourceReader r(*this, "subreg", {{"name_of_subreg", true, false}, {"num_of_subreg", true, false}},
                   " WHERE num_of_subreg = ?1 COLLATE BINARY LIMIT 1");
    r.statement().bind(1, code);
    SourceRow row;
    try {
        return r.next(row) ? trim(row[0].text) : std::string();
    } catch (const SourceUnreadable&) {
        // This handler has to stand before the SourceError one. Otherwise a damaged source would
        // pass for one that merely has no usable name for the district.
        throw;
    } catch (const SourceError&) {
        return {};
    }
}

// check_ is built from the member columns_, not from the parameter, which has been moved from;
// this depends on columns_ being declared before check_ in the class.
SourceReader::SourceReader(const SourceDatabase& src, std::string_view table, std::vector<Column> columns,
                           const std::string& rest, const std::vector<std::string_view>& fixed)
    : src_(src), table_(table), columns_(std::move(columns)), check_(columns_, src.known()) {
    // The name is placed in the SQL text, where it cannot be a bound parameter, so only names of
    // known tables get through.
    if (!is_known_table(table_)) throw SourceError("Таблица " + table_ + " не из базы данных ТЕСК.");
    fixed_of_.assign(columns_.size(), -1);
    fixed_text_.resize(fixed.size());
    std::vector<Column> read;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // Only a TEXT field can be fixed. For columns a, b, c with b fixed, fixed_of_ becomes -1,
        // 0, -1 and the statement selects just a and c.
        for (std::size_t k = 0; k < fixed.size(); ++k)
            if (columns_[i].text && columns_[i].name == fixed[k]) fixed_of_[i] = static_cast<int>(k);
        if (fixed_of_[i] < 0) read.push_back(columns_[i]);
    }
    try {
        // With all columns fixed the list is empty, and selecting the constant 1 still gives one
        // step per matching row.
        st_ = src_.db().prepare("SELECT " + (read.empty() ? std::string("1") : field_list(read)) + " FROM \"" +
                                table_ + "\"" + rest);
    } catch (const DbError& e) {
        src_.unreadable(e);
    }
}

bool SourceReader::next(SourceRow& row) {
    try {
        if (!st_.step()) return false;
    } catch (const DbError& e) {
        src_.unreadable(e);
    }
    // The caller may reuse one row. Only the member of a cell that suits its column, text or
    // number, is written; the other can still hold an older value.
    row.resize(columns_.size());
    // Advances only past columns that were really selected: with b of a, b, c fixed, c is cell 2
    // of the row but column 1 of the statement.
    int k = 0;  // the column of the statement
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        if (fixed_of_[i] >= 0) {
            row[i].text = fixed_text_[static_cast<std::size_t>(fixed_of_[i])];
            continue;
        }
        const char* wrong = nullptr;
        if (c.text) {
            if (st_.is_text(k))
                row[i].text.assign(st_.text_view(k));
            else
                wrong = "хранит не текст";
        } else if (!st_.is_integer(k)) {
            wrong = "хранит не целое число";
        } else {
            row[i].number = st_.integer(k);
            // Figures are stored as whole hundredths, so 12345 stands for 123.45; the range test
            // is made on that form.
            if (c.figure && !Figure::from_hundredths(row[i].number).fits()) wrong = "хранит число вне разрядности поля";
        }
        ++k;
        if (wrong) throw SourceError(source_table_problem(table_, src_.folder_text(), "поле " + c.name + " " + wrong));
    }
    // Runs once all cells are filled, the fixed ones included, since the check takes the whole
    // row. After a throw the row holds partial or rejected data and must not be used.
    if (std::string p = check_.problem(row); !p.empty()) throw SourceError(source_table_problem(table_, src_.folder_text(), p));
    return true;
}

// Keeps a reference to the columns, so the caller's vector must outlive the check and stay
// unchanged.
CodeCheck::CodeCheck(const std::vector<Column>& columns) : columns_(columns) {
    static const std::map<std::string, std::size_t, std::less<>> widths{
        {"cur_year", 4}, {"num_of_region", 3}, {"num_of_subreg", 6}, {"num_of_unit", 12}, {"code_of_form", 6},
        {"place", 1},    {"razdel", 2},        {"num_of_row", 4},    {"num_of_raz", 2}};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (!c.text) continue;
        // Fields without a known width that are not dates get no entry, and check() passes over
        // them.
        if (auto w = widths.find(c.name); w != widths.end()) fields_.push_back({i, w->second});
        if (c.name == "date_in" || c.name == "data_edit") fields_.push_back({i, 0});
    }
}

void CodeCheck::check(std::string_view table, const SourceRow& row, const std::string& folder_text) const {
    for (const Field& f : fields_) {
        if (f.at >= row.size()) continue;
        const std::string& v = row[f.at].text;
        const std::string& name = columns_[f.at].name;
        if (f.width && char_count(v) != f.width)
            throw SourceError(source_table_problem(table, folder_text,
                                                   "поле " + name + " хранит \"" + v + "\", а не код из " +
                                                       std::to_string(f.width) + (f.width == 1 ? " знака" : " знаков")));
        // The length is tested first, which keeps the substr and index calls in range.
        // "2008-09-01" passes; "2008-9-1" fails with its 8 bytes.
        if (!f.width && !(v.size() == 10 && all_digits(v.substr(0, 4)) && v[4] == '-' && all_digits(v.substr(5, 2)) &&
                          v[7] == '-' && all_digits(v.substr(8, 2))))
            throw SourceError(source_table_problem(table, folder_text, "поле " + name + " хранит не дату: \"" + v + "\""));
    }
}

// Names are compared with case, and the first match wins.
int position_of(const std::vector<Column>& columns, std::string_view field) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == field) return static_cast<int>(i);
    return -1;
}

}  // namespace tesk
