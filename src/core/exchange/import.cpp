/*
 * Turns a workbook into the rows of one stored document. Imp_excel drives the run: it checks the
 * key, recognises and opens the file, reads the ranges ahead, and takes section after section
 * through reading, size check and conversion into a TempCursor in memory. Once every section has
 * passed, it asks about an existing document where needed and hands the cursor to
 * Load_Doc_From_Excel for writing. The directory look-ups share one read transaction. The steps
 * report expected failures as error texts or codes, which Imp_excel gathers into one outcome.
 */
#include "exchange/import.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "exchange/procedures.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

constexpr const char* done_text = "Преобразование выполнено!";
constexpr const char* failed_text = "Преобразование не выполнено!";
constexpr const char* no_data_text = " Файлов с данными не обнаруженно!";

// Renders a cell for the message that rejects it. Text is cut to 40 characters so that a long cell
// does not swamp the message.
std::string cell_shown(const workbook::Cell& c) {
    switch (c.kind) {
        case workbook::Cell::Kind::Text: return "«" + cut_chars(c.text, 40) + "»";
        case workbook::Cell::Kind::Boolean: return c.number != 0 ? "ИСТИНА" : "ЛОЖЬ";
        case workbook::Cell::Kind::Error: return c.text;
        case workbook::Cell::Kind::Number: {
            char buf[64];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, c.number);
            return ec == std::errc() ? std::string(buf, p) : std::string("?");
        }
        case workbook::Cell::Kind::Empty: break;
    }
    return "";
}

// Hundredths of a decimal text such as "-12.345" (digits, one point), rounded
// half away from zero; nothing beyond N(16,2).
std::optional<Figure> figure_of_decimal(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::int64_t whole = 0;
    std::size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        whole = whole * 10 + (s[i] - '0');
        // Testing after every digit keeps the value within the limit before the next
        // multiplication by ten, so a very long run of digits is refused instead of overflowing.
        if (whole > Figure::max_hundredths / 100) return std::nullopt;
    }
    int frac[3] = {0, 0, 0};
    if (i < s.size() && s[i] == '.') {
        ++i;
        // Digits past the third are consumed but not kept. The third alone decides the rounding,
        // because it tells whether the remainder reaches half a hundredth.
        for (int k = 0; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++k)
            if (k < 3) frac[k] = s[i] - '0';
    }
    // Whatever is left over, such as an exponent, a letter or a second point, refuses the whole
    // text.
    if (i != s.size()) return std::nullopt;
    // For "-12.345" this gives 1200 + 30 + 4 + 1 = 1235, and the sign applied afterwards makes it
    // -1235. Rounding the magnitude first is what carries halves away from zero on both sides.
    std::int64_t h = whole * 100 + frac[0] * 10 + frac[1] + (frac[2] >= 5 ? 1 : 0);
    // The second test is needed because the decimals and the rounding can carry a whole part that
    // passed the first one over the limit.
    if (h > Figure::max_hundredths) return std::nullopt;
    return Figure::from_hundredths(negative ? -h : h);
}

// "2", "2.", "2,5": an exact text of a number as Figure::parse reads it, or a longer decimal.
std::optional<Figure> figure_of_text(const std::string& text) {
    std::string t = trim(text);
    // A text of blanks counts as 0, like an empty cell.
    if (t.empty()) return Figure();
    if (auto f = Figure::parse(t)) return f;
    // Every comma becomes a point, so if "1,234.5" gets this far it is refused at its second point
    // and not read as a thousand.
    for (char& c : t)
        if (c == ',') c = '.';
    return figure_of_decimal(t);
}

}  // namespace

std::optional<Figure> figure_of_cell(const workbook::Cell& cell) {
    switch (cell.kind) {
        case workbook::Cell::Kind::Empty:
            return Figure();
        case workbook::Cell::Kind::Number: {
            double v = cell.number;
            // NaN and the infinities have no decimal text that could be parsed, and the magnitude
            // bound limits the whole part to 13 digits.
            if (!std::isfinite(v) || std::fabs(v) >= 1e13) return std::nullopt;
            // The shortest text that reads back as this double is the number as it was typed.
            char buf[64];
            // Fixed notation is required because figure_of_decimal refuses an exponent. The way
            // through text also settles the rounding: 1.005 is held as a slightly smaller double,
            // yet its text "1.005" gives 101 hundredths, where rounding the double times 100 would
            // give 100.
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
            if (ec != std::errc()) return std::nullopt;
            return figure_of_decimal(std::string_view(buf, static_cast<std::size_t>(p - buf)));
        }
        case workbook::Cell::Kind::Text:
            return figure_of_text(cell.text);
        // A logical value is refused like an error value; TRUE is not taken as 1.
        case workbook::Cell::Kind::Boolean:
        case workbook::Cell::Kind::Error:
            break;
    }
    return std::nullopt;
}

int File_test_excel(const std::filesystem::path& cname_of_file, const std::string&) {
    std::error_code ec;
    // The overload with an error code reports an unreachable path as "not a regular file" instead
    // of throwing.
    if (cname_of_file.empty() || !std::filesystem::is_regular_file(cname_of_file, ec)) return -1;
    std::ifstream in(cname_of_file, std::ios::binary);
    if (!in) return -1;
    unsigned char head[9];
    std::size_t n = 0;
    while (n < sizeof head) {
        // The byte is kept as an int until it has been compared with EOF, so that a byte 0xFF is
        // not mistaken for the end of the file.
        int c = in.get();
        if (c == EOF) break;
        head[n++] = static_cast<unsigned char>(c);
        // Stopping at a line end cannot cut a signature short, since none of the bytes compared
        // below is a line end.
        if (c == '\n') break;
    }
    static constexpr unsigned char compound[6] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1};
    // The tests of n keep the comparisons to bytes that were really read; the rest of head is
    // uninitialised.
    if (n >= 6 && std::equal(compound, compound + 6, head)) return 2003;
    if (n >= 2 && head[0] == 'P' && head[1] == 'K') return 2007;
    return -1;
}

ExcelConnection open_excel(const std::filesystem::path& file, int kind) {
    ExcelConnection c;
    // On every failing path caught here book stays null and error says why, which is what the
    // connection's bool conversion tells the caller.
    try {
        if (kind == 2003)
            c.book = workbook::open_xls(file);
        else if (kind == 2007)
            c.book = workbook::open_xlsx(file);
        else
            c.error = "файл не является книгой электронной таблицы";
    } catch (const workbook::WorkbookError& e) {
        c.error = e.what();
    } catch (const std::bad_alloc&) {
        c.error = "книга слишком велика для чтения";
    }
    return c;
}

void read_ahead(ExcelConnection& lnh, const std::vector<std::string>& names) {
    if (!lnh) return;
    std::vector<std::string> found;
    std::vector<workbook::Area> areas;
    for (const std::string& name : names) {
        const workbook::DefinedName* n = lnh.book->find_name(name);
        // Undefined names and names of several areas are passed over without an error, because
        // Imp_excel_razdel looks the name up again and words the error itself.
        if (!n || n->areas.size() != 1) continue;
        found.push_back(name);
        areas.push_back(n->areas.front());
    }
    try {
        // found and areas grow in step, so the i-th range read belongs to the i-th name.
        std::vector<workbook::RangeValues> values = lnh.book->read(areas);
        for (std::size_t i = 0; i < found.size(); ++i) lnh.ready[found[i]] = std::move(values[i]);
    } catch (const workbook::WorkbookError&) {
        lnh.ready.clear();
    } catch (const std::bad_alloc&) {
        lnh.ready.clear();
    }
}

// The tests run from the workbook to the name to its areas, so the error names the first obstacle.
// On each of those paths nc stays -1 and the values stay empty; 1 is set only once the cells are
// in hand.
void Imp_excel_razdel(ExcelConnection& lnh, const std::string& crazdel, ResultsCursor& results, int& nc) {
    results = ResultsCursor{};
    results.name = "razdel_" + crazdel;
    nc = -1;
    if (!lnh) {
        results.error = "книга не открыта";
    } else if (const workbook::DefinedName* n = lnh.book->find_name(results.name); !n) {
        results.error = "в книге нет диапазона " + results.name;
    } else if (n->areas.empty()) {
        results.error = "имя " + results.name + " не указывает на ячейки этой книги";
    } else if (n->areas.size() > 1) {
        results.error = "диапазон " + results.name + " состоит из нескольких областей";
    } else if (auto ready = lnh.ready.find(results.name); ready != lnh.ready.end()) {
        // The range is moved out and its entry erased, so its cells are not held twice. A second
        // request for the same name would read the workbook again.
        results.values = std::move(ready->second);
        lnh.ready.erase(ready);
        nc = 1;
    } else {
        try {
            results.values = lnh.book->read(n->areas.front());
            nc = 1;
        } catch (const workbook::WorkbookError& e) {
            results.error = "диапазон " + results.name + " не читается: " + e.what();
        } catch (const std::bad_alloc&) {
            results.error = "диапазон " + results.name + " слишком велик";
        }
    }
    results.nc = nc;
}

namespace {

// Valid_ResultsCursor for a section of `rows` by `cols`.
int range_fits(const ResultsCursor& cn, int nc, int rows, int cols) {
    // Without a read the dimensions mean nothing, so this test comes first. Rows are compared
    // before columns, which is why 3 wins when both differ.
    if (nc < 1) return 0;
    if (cn.values.rows() != rows) return 3;
    if (cn.values.cols() != cols) return 2;
    return 1;
}

}  // namespace

int Valid_ResultsCursor(const Database& db, const ResultsCursor& cn, int nc, const std::string& cf,
                        const std::string& cr) {
    if (nc < 1) return 0;
    return range_fits(cn, nc, Get_count_of_str_on_razdel(db, cf, cr), Get_count_of_col_on_razdel(db, cf, cr));
}

Result Add_To_cTempCursor(TempCursor& to, const ResultsCursor& from, int count_of_col, const std::string& crazdel) {
    const auto& v = from.values;
    // The rows are collected apart and joined to the cursor after the last cell has converted, so
    // a refused cell leaves `to` as it was.
    std::vector<TempRow> rows;
    rows.reserve(static_cast<std::size_t>(v.rows()));
    for (int r = 0; r < v.rows(); ++r) {
        // The row number is the position in the joined range. With razdel_61 stacked under
        // razdel_06 the numbering simply runs on.
        TempRow row{crazdel, Get_row_str(r + 1), {}};
        row.figures.reserve(static_cast<std::size_t>(count_of_col));
        for (int c = 0; c < count_of_col; ++c) {
            Figure f;
            // Columns that the section has but the range lacks stay at the default figure, 0.
            if (c < v.cols()) {
                auto got = figure_of_cell(v.at(r, c));
                if (!got) {
                    // For a stacked section the message counts within the range the cell came
                    // from: with second_from 10, index 12 is reported as row 3 of the second
                    // range.
                    bool second = from.second_from >= 0 && r >= from.second_from;
                    return Result::failure("Диапазон " + (second ? from.second_name : from.name) + ", строка " +
                                           std::to_string(second ? r - from.second_from + 1 : r + 1) + ", графа " +
                                           std::to_string(c + 1) + ": " + cell_shown(v.at(r, c)) +
                                           " не является числом.");
                }
                f = *got;
            }
            row.figures.push_back(f);
        }
        rows.push_back(std::move(row));
    }
    for (auto& r : rows) to.rows.push_back(std::move(r));
    return {};
}

namespace {

// The upsert of a whole row: its key fields, then every figure column of the table.
std::string row_upsert(const std::string& table, const std::string& keys, int nkeys, int width) {
    std::string sql = "INSERT INTO " + table + " (" + keys;
    for (int j = 1; j <= width; ++j) sql += ", " + Get_name_of_col(j);
    sql += ") VALUES (";
    // The parameters are numbered with the keys first and the figures after them, which is the
    // order Load_Doc_From_Excel binds them in. With 7 keys the first figure is ?8.
    for (int i = 1; i <= nkeys + width; ++i) sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
    // SQLite accepts this clause only if the table has a primary key or unique index on exactly
    // these key columns.
    sql += ") ON CONFLICT (" + keys + ") DO UPDATE SET ";
    for (int j = 1; j <= width; ++j)
        sql += (j > 1 ? ", " : "") + Get_name_of_col(j) + " = excluded." + Get_name_of_col(j);
    return sql;
}

}  // namespace

Result Load_Doc_From_Excel(const Database& db, const TempCursor& cur, bool allforms) {
    int width = allforms ? allforms_figure_columns : performs_figure_columns;
    // Checked before anything is written, because the binding loop below stops at the table's
    // width and would drop the surplus figures silently.
    for (const TempRow& r : cur.rows)
        if (static_cast<int>(r.figures.size()) > width)
            return Result::failure("В разделе " + r.razdel + " больше граф, чем в таблице документов.");
    // Every figure of a row is overwritten: those past the section's columns become 0.
    static const std::string allforms_sql = row_upsert(
        "allforms", "cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row", 7,
        allforms_figure_columns);
    static const std::string performs_sql = row_upsert(
        "performs", "cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel, num_of_row", 8,
        performs_figure_columns);
    return in_transaction(db, [&] {
        // The two SQL texts depend on constants alone, so they are built once and the prepared
        // statement can be reused from call to call.
        Statement& st = db.cached(allforms ? allforms_sql : performs_sql);
        for (const TempRow& r : cur.rows) {
            const std::string* keys[] = {&cur.cur_year, &cur.num_of_region, &cur.num_of_subreg, &cur.num_of_unit,
                                         &cur.code_of_form, &cur.place, &r.razdel, &r.num_of_row};
            int i = 1;
            for (const std::string* k : keys)
                if (allforms ? k != &cur.num_of_unit : true) st.bind(i++, *k);
            for (int j = 0; j < width; ++j)
                st.bind(i + j, j < static_cast<int>(r.figures.size()) ? r.figures[static_cast<std::size_t>(j)] : Figure());
            st.run();
        }
    });
}

int Valid_Document() { return 1; }

namespace {

std::string size_text(int rows, int cols) {
    return "строк " + std::to_string(rows) + ", граф " + std::to_string(cols);
}

// Appends the rows of `second` to those of `first` (the same columns).
workbook::RangeValues stacked(const workbook::RangeValues& a, const workbook::RangeValues& b) {
    // The width comes from `a` alone, so a wider `b` would be written past the last column.
    // Imp_excel compares the widths before it calls this.
    workbook::RangeValues out(a.rows() + b.rows(), a.cols());
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c) out.at(r, c) = a.at(r, c);
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.cols(); ++c) out.at(a.rows() + r, c) = b.at(r, c);
    return out;
}

// The look-ups of the import in one read transaction: the database is locked
// and checked once, not for every look-up. It ends before anything is asked or written.
class Reading {
public:
    explicit Reading(const Database& db) : db_(db) { db_.exec("BEGIN DEFERRED"); }
    // The destructor covers the many early returns of Imp_excel; after an explicit end() it does
    // nothing.
    ~Reading() { end(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    void end() {
        if (!open_) return;
        // Cleared before the COMMIT, so that a failed one is not tried again by the destructor.
        open_ = false;
        try {
            db_.exec("COMMIT");
        } catch (const DbError&) {
            // Nothing was written: the transaction ends with the connection's next statement all the same.
        }
    }

private:
    const Database& db_;
    bool open_ = true;
};

// Only columns F1, F9 and F17 of the range.
workbook::RangeValues columns_1_9_17(const workbook::RangeValues& a) {
    workbook::RangeValues out(a.rows(), 3);
    // Zero-based positions of the three columns. The range must have at least 17 columns, which
    // the caller's test for more than 20 ensures.
    const int keep[3] = {0, 8, 16};
    for (int r = 0; r < a.rows(); ++r)
        for (int k = 0; k < 3; ++k) out.at(r, k) = a.at(r, keep[k]);
    return out;
}

// "Загружено: Форма № 76-рик, Первый район, Отчетный период 2010 - 2011;
// разделы 1.1, 1.2, …, 15." The sections as the form prints them.
std::string loaded_text(const ImpExcelArgs& a, const std::string& form, const TempCursor& cur) {
    // A blank name gives way to its code, so the sentence has no gaps when the caller passes no
    // names.
    auto name_or = [](const std::string& name, const std::string& code) {
        return trim(name).empty() ? trim(code) : trim(name);
    };
    std::string text =
        "Загружено: " + name_or(a.ccur_name_of_form, form) + ", " + name_or(a.ccur_name_of_subreg, a.ccur_subreg);
    if (!cur.num_of_unit.empty()) text += ", " + name_or(a.ccur_name_of_teachunit, cur.num_of_unit);
    text += ", " + get_name_of_period(a.ccur_year) + "; разделы ";
    std::string last;
    for (const TempRow& row : cur.rows) {
        // A section is named when it differs from the row before, which relies on the rows of a
        // section standing together, as Imp_excel appends them. A section without rows is not
        // named.
        if (row.razdel == last) continue;
        if (!last.empty()) text += ", ";
        last = row.razdel;
        text += printed_section(form, Get_razdel_dig(row.razdel));
    }
    return text + ".";
}

}  // namespace

ImportOutcome Imp_excel(const Database& db, const ImpExcelArgs& a, int current_status, const YesNoCancelAsker& ask) {
    const bool interactive = current_status == 0;
    ImportOutcome out;
    out.show = interactive;
    // Fills the shared outcome and returns a copy of it, so that `return fail(...)` ends the
    // import at any point. no_data adds the remark that no data files were found.
    auto fail = [&](bool no_data, std::string reason) {
        out.result = import_failed;
        out.icon = 16;
        out.message = std::string(failed_text) + (no_data ? no_data_text : "");
        out.reason = std::move(reason);
        return out;
    };

    const bool to_allforms = a.choice_form_type;
    const std::string form = form_code(a.ccur_form);
    // For allforms the institution is left empty whatever the caller passed; loaded_text relies on
    // that to leave it out of its sentence.
    TempCursor cur{a.ccur_year, a.cccur_reg, a.ccur_subreg, to_allforms ? "" : a.ccur_teachunit, form, a.cplace, {}};
    // The sections are not known yet, so "01" merely completes the key for the check. The result
    // converts to true when the key is good, hence the negation.
    if (auto bad = check_allforms_key({a.ccur_year, a.cccur_reg, a.ccur_subreg, form, a.cplace, "01"}); !bad)
        return fail(false, bad.message());
    if (!to_allforms && char_count(a.ccur_teachunit) != 12)
        return fail(false, "Неверный код учреждения \"" + a.ccur_teachunit + "\".");

    try {
        const std::string file = a.cname_of_file.string();
        int kind = File_test_excel(a.cname_of_file);
        // The file test has one answer for all failures, so the cause is worked out again here to
        // give the user a precise reason.
        if (kind < 0) {
            std::error_code ec;
            if (a.cname_of_file.empty()) return fail(true, "Файл не выбран.");
            if (!std::filesystem::is_regular_file(a.cname_of_file, ec))
                return fail(true, "Файл " + file + " не найден или не читается.");
            return fail(true, "Файл " + file + " не является книгой Excel (.xls или .xlsx).");
        }
        ExcelConnection conn = open_excel(a.cname_of_file, kind);
        if (!conn) return fail(false, "Книга " + file + " не читается: " + conn.error + ".");

        Valid_Document();
        Reading reading(db);
        const int nraz = Get_count_of_razdel(db, form);
        // A count of zero means the directory does not know the form. Without this stop the loop
        // would run no section and an empty document would pass as imported.
        if (nraz <= 0) return fail(false, "Формы \"" + trim(form) + "\" нет в справочнике форм.");
        const bool with_61 = starts_with(form, "76rik") || starts_with(form, "76rii");
        std::vector<std::string> names;
        for (int i = 1; i <= nraz; ++i) names.push_back("razdel_" + Get_razdel_str(i));
        // Asked for by name because the loop above builds the names from the directory's section
        // numbers, while this range is the second part of section 06.
        if (with_61) names.push_back("razdel_61");
        read_ahead(conn, names);
        for (int i = 1; i <= nraz; ++i) {
            const std::string nn = Get_razdel_str(i);
            ResultsCursor results;
            int nc = -1;
            Imp_excel_razdel(conn, nn, results, nc);
            // For these forms section 06 is spread over two ranges. They are joined before the
            // size check, since the directory's row count is compared with both together.
            if (with_61 && i == 6 && nc == 1) {
                ResultsCursor second;
                int nc61 = -1;
                Imp_excel_razdel(conn, "61", second, nc61);
                if (nc61 != 1) return fail(true, "Раздел " + nn + ": " + second.error + ".");
                if (second.values.cols() != results.values.cols())
                    return fail(true, "Диапазоны " + results.name + " и " + second.name +
                                          " различаются числом граф: " + std::to_string(results.values.cols()) +
                                          " и " + std::to_string(second.values.cols()) + ".");
                results.second_name = second.name;
                // Must be taken before the values are replaced by the stacked ones: it is the row
                // count of the first range alone.
                results.second_from = results.values.rows();
                results.values = stacked(results.values, second.values);
            }
            // A wide range for this section is reduced to three columns before the size check,
            // which would otherwise compare the full width with the directory's.
            if (nc == 1 && form == "pt1sv " && nn == "04" && results.values.cols() > 20)
                results.values = columns_1_9_17(results.values);

            // The counts are fetched here and passed to range_fits, not left to
            // Valid_ResultsCursor, because the error text and the conversion need them too.
            const int rows = Get_count_of_str_on_razdel(db, form, nn);
            const int cols = Get_count_of_col_on_razdel(db, form, nn);
            switch (range_fits(results, nc, rows, cols)) {
                case 1: break;
                case 0: return fail(true, "Раздел " + nn + ": " + results.error + ".");
                default:
                    return fail(true, "Раздел " + nn + ": размер диапазона " + results.name +
                                          (results.second_from >= 0 ? " вместе с " + results.second_name : "") +
                                          " (" + size_text(results.values.rows(), results.values.cols()) +
                                          ") не совпадает с размером раздела (" + size_text(rows, cols) + ").");
            }
            if (auto added = Add_To_cTempCursor(cur, results, cols, nn); !added)
                return fail(true, "Раздел " + nn + ": " + added.message());
        }
        // The workbook is closed here: nothing of it is needed any more.
        conn.book.reset();

        const std::string table = to_allforms ? "allforms" : "performs";
        // This look-up still belongs to the read transaction, so it sees the same state of the
        // database as the section counts.
        const bool exists = Exist_Document_on_Form(db, table, cur.cur_year, cur.num_of_region, cur.num_of_subreg,
                                                   cur.num_of_unit, form, cur.place) > 0;
        // Left open, the read transaction would last as long as the user ponders the question.
        reading.end();
        // A run that is not interactive overwrites an existing document without asking.
        if (exists && interactive) {
            Question q{"Внимание", "По региону: " + a.ccur_name_of_subreg + " " + a.ccur_name_of_teachunit +
                                       " документ " + a.ccur_name_of_form + " существует! Продолжить?"};
            Reply reply = ask ? ask(q) : Reply::No;
            // Cancel counts the same as No. The empty reason leaves the plain outcome text, since
            // the user needs no explanation of his own answer.
            if (reply != Reply::Yes) return fail(false, "");
        }
        if (auto written = Load_Doc_From_Excel(db, cur, to_allforms); !written)
            return fail(false, "Документ не записан: " + written.message());
    } catch (const DbError& e) {
        return fail(false, std::string("Ошибка базы данных: ") + e.what());
    } catch (const std::bad_alloc&) {
        return fail(false, "Недостаточно памяти для чтения книги.");
    }
    // The outcome starts as failed and turns to done at this point alone, after the write has
    // succeeded.
    out.result = import_done;
    out.icon = 64;
    out.message = done_text;
    out.reason.clear();
    out.loaded = loaded_text(a, form, cur);
    return out;
}

}  // namespace tesk
