/*
 * Turns the rows of a statement into a named set, writes such rows as CSV, reads the CSV back and
 * prints a set as an aligned list. Writing goes through append_csv_value() and reading through
 * table_value(), which mirror each other: quotes mark a text, a bare field is a figure, and a bare
 * empty field is an empty value. Sets held in memory use the same row-by-row writer and reader as
 * large files, so a change to the format has to be made on both sides.
 */
#include "dev/result_set.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "dev/table_reader.h"
#include "util/files.h"
#include "util/text.h"

namespace tesk::dev {

namespace fs = std::filesystem;

namespace {

// Compares names exactly, letter case included; where two columns share a name, the first one is
// found.
int column_of(const std::vector<std::string>& columns, std::string_view n) {
    auto it = std::find(columns.begin(), columns.end(), n);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

}  // namespace

int ResultSet::column(std::string_view n) const { return column_of(columns, n); }

const Value& ResultSet::at(const std::vector<Value>& row, std::string_view n) const {
    const int c = column(n);
    // Without this check the -1 would turn into a huge index below.
    if (c < 0) throw std::logic_error("no column " + std::string(n) + " in " + name);
    return row[static_cast<std::size_t>(c)];
}

ResultSet read_set(std::string name, std::vector<std::string> columns, Statement& st) {
    ResultSet set{std::move(name), std::move(columns), {}};
    const int n = static_cast<int>(set.columns.size());
    while (st.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            // NULL is tested first, so that it becomes an empty value and not an empty text; what
            // is neither NULL nor an integer is kept as text.
            if (st.is_null(c))
                row.emplace_back();
            else if (st.is_integer(c))
                row.emplace_back(st.figure(c));
            else
                row.emplace_back(st.text(c));
        }
        set.rows.push_back(std::move(row));
    }
    return set;
}

fs::path table_file(const fs::path& folder, std::string_view name) { return folder / (std::string(name) + ".csv"); }

namespace {

std::string shown(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* f = std::get_if<Figure>(&v)) return f->text2();
    return {};
}

}  // namespace

void append_csv_text(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0;;) {
        const std::size_t q = s.find('"', i);
        // Each quote inside the text is doubled. For a"b the quote is found at 1, so a" is copied,
        // a second quote added and the search goes on from 2; b and the closing quote follow,
        // giving "a""b". A text that ends with a quote leaves an empty remainder, which is
        // harmless.
        if (q == std::string_view::npos) {
            out.append(s.substr(i));
            break;
        }
        out.append(s.substr(i, q + 1 - i));
        out += '"';
        i = q + 1;
    }
    out += '"';
}

// An empty value adds nothing, while an empty text adds a pair of quotes; this is how the two stay
// distinct when read back.
void append_csv_value(std::string& out, const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        append_csv_text(out, *s);
    else if (const auto* f = std::get_if<Figure>(&v))
        f->append_text2(out);
}

std::string csv_header(const std::vector<std::string>& columns) {
    std::string out;
    // Names go out as they stand, without quotes, so a column name must not contain a comma, a
    // quote or a line break.
    for (std::size_t c = 0; c < columns.size(); ++c) (out += c ? "," : "") += columns[c];
    return out + "\r\n";
}

void append_csv_row(std::string& out, const std::vector<Value>& row) {
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c) out += ',';
        append_csv_value(out, row[c]);
    }
    out += "\r\n";
}

std::string csv_text(const ResultSet& set) {
    std::string out = csv_header(set.columns);
    for (const auto& row : set.rows) append_csv_row(out, row);
    return out;
}

Result write_table_file(const fs::path& file, const std::vector<std::string>& columns,
                        const std::function<void(const PutRow& put)>& rows, std::int64_t& written) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    written = 0;
    return write_file_whole(
        file,
        [&](const PutBytes& put) {
            // One buffer serves each row in turn, so memory depends on the longest line and not on
            // the number of rows.
            std::string line;
            if (!put(csv_header(columns))) return Result();
            rows([&](const std::vector<Value>& row) {
                line.clear();
                append_csv_row(line, row);
                if (!put(line)) return false;
                // Counted after the line was accepted, so a refused row is not included; the false
                // above tells the row source to stop.
                ++written;
                return true;
            });
            return Result();
        },
        0666, "таблицу");
}

std::function<void(const PutRow& put)> rows_of(const ResultSet& set) {
    return [&set](const PutRow& put) {
        for (const auto& row : set.rows)
            if (!put(row)) return;
    };
}

Result write_table_file(const ResultSet& set, const fs::path& file) {
    std::int64_t written = 0;
    return write_table_file(file, set.columns, rows_of(set), written);
}

std::optional<Value> table_value(const TableField& f) {
    // The quotes decide before the content does: a quoted 12.50 stays a text, a bare 12.50 becomes
    // a figure.
    if (f.quoted) return Value(std::string(f.text));
    if (f.text.empty()) return Value();
    if (auto x = Figure::parse(f.text)) return Value(*x);
    return std::nullopt;
}

std::optional<TableRows> TableRows::open(const fs::path& file, std::string& why) {
    auto reader = TableReader::open(file, why);
    if (!reader) return std::nullopt;
    return TableRows(std::move(*reader));
}

int TableRows::column(std::string_view n) const { return column_of(columns(), n); }

bool TableRows::next(std::vector<Value>& row) {
    row.clear();
    // After a failure the reason stays and each further call gives false, so reading cannot resume
    // behind a bad row.
    if (!why_.empty()) return false;
    if (!reader_.next(fields_)) {
        why_ = reader_.why();
        return false;
    }
    const auto where = [&] { return "в строке " + std::to_string(line()) + " файла " + reader_.file().string(); };
    // Callers index a row by positions taken from the header, so a row shorter or longer than the
    // header is refused.
    if (fields_.size() != columns().size()) {
        why_ = where() + " не " + std::to_string(columns().size()) + " полей";
        return false;
    }
    row.reserve(fields_.size());
    for (const TableField& f : fields_) {
        auto v = table_value(f);
        if (!v) {
            why_ = where() + " не число: " + excerpt(f.text);
            // The row may already hold the fields before the bad one; callers must go by the
            // result and not by its content.
            return false;
        }
        row.push_back(std::move(*v));
    }
    return true;
}

std::optional<ResultSet> read_table_file(const fs::path& file, std::string& why) {
    auto rows = TableRows::open(file, why);
    if (!rows) return std::nullopt;
    ResultSet set{file.stem().string(), rows->columns(), {}};
    // The row is moved away and used again, which works because next() clears it first.
    for (std::vector<Value> row; rows->next(row);) set.rows.push_back(std::move(row));
    // The loop ends in the same way at the end of the file and at a bad row; only the reason tells
    // them apart. The rows read before a bad one are dropped with the set.
    if (!rows->why().empty()) {
        why = rows->why();
        return std::nullopt;
    }
    return set;
}

void show_list(const ResultSet& set, std::ostream& out) {
    std::vector<std::size_t> width(set.columns.size());
    for (std::size_t c = 0; c < set.columns.size(); ++c) width[c] = char_count(set.columns[c]);
    // Widths come from the same shown() text that is printed later. A row must not have more
    // values than the set has columns, as width has one entry per column.
    for (const auto& row : set.rows)
        for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], char_count(shown(row[c])));
    auto line = [&](const std::vector<std::string>& texts, const std::vector<bool>& right) {
        std::string s;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (c) s += "  ";
            s += right[c] ? pad_left(texts[c], width[c]) : pad_right(texts[c], width[c]);
        }
        // Trimming removes the padding of the last column, and also that of empty values at the
        // end of a line.
        out << rtrim(s) << "\n";
    };
    line(set.columns, std::vector<bool>(set.columns.size(), false));
    for (const auto& row : set.rows) {
        std::vector<std::string> texts;
        std::vector<bool> right;
        for (const Value& v : row) {
            texts.push_back(shown(v));
            right.push_back(std::holds_alternative<Figure>(v));
        }
        line(texts, right);
    }
}

}  // namespace tesk::dev
