#include "dev/result_set.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "util/files.h"
#include "util/text.h"

namespace tesk::dev {

namespace fs = std::filesystem;

int ResultSet::column(std::string_view n) const {
    auto it = std::find(columns.begin(), columns.end(), n);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

const Value& ResultSet::at(const std::vector<Value>& row, std::string_view n) const {
    const int c = column(n);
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

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string shown(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* f = std::get_if<Figure>(&v)) return f->text2();
    return {};
}

// The fields of one CSV record from `pos` on; false at the end of the text.
bool next_record(const std::string& text, std::size_t& pos, std::vector<std::pair<std::string, bool>>& fields,
                 std::string& why) {
    fields.clear();
    if (pos >= text.size()) return false;
    while (true) {
        std::string field;
        bool quoted = false;
        if (pos < text.size() && text[pos] == '"') {
            quoted = true;
            ++pos;
            while (true) {
                if (pos >= text.size()) {
                    why = "незакрытые кавычки";
                    return false;
                }
                if (text[pos] == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += text[pos++];
            }
        } else {
            while (pos < text.size() && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') field += text[pos++];
        }
        fields.emplace_back(std::move(field), quoted);
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        return true;
    }
}

}  // namespace

std::string csv_text(const ResultSet& set) {
    std::string out;
    for (std::size_t c = 0; c < set.columns.size(); ++c) out += (c ? "," : "") + set.columns[c];
    out += "\r\n";
    for (const auto& row : set.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) out += ',';
            if (const auto* s = std::get_if<std::string>(&row[c]))
                out += quote(*s);
            else if (const auto* f = std::get_if<Figure>(&row[c]))
                out += f->text2();
        }
        out += "\r\n";
    }
    return out;
}

Result write_table_file(const ResultSet& set, const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    return write_file_whole(file, csv_text(set), 0666, "таблицу");
}

std::optional<ResultSet> read_table_file(const fs::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "нет файла " + file.string();
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    ResultSet set{file.stem().string(), {}, {}};
    std::size_t pos = 0;
    std::vector<std::pair<std::string, bool>> fields;
    if (!next_record(text, pos, fields, why)) {
        why = "файл " + file.string() + " не таблица" + (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    for (auto& [name, quoted] : fields) set.columns.push_back(name);
    int line = 1;
    while (next_record(text, pos, fields, why)) {
        ++line;
        if (fields.size() != set.columns.size()) {
            why = "в строке " + std::to_string(line) + " файла " + file.string() + " не " +
                  std::to_string(set.columns.size()) + " полей";
            return std::nullopt;
        }
        std::vector<Value> row;
        for (auto& [field, quoted] : fields) {
            if (quoted) {
                row.emplace_back(std::move(field));
            } else if (field.empty()) {
                row.emplace_back();
            } else if (auto f = Figure::parse(field)) {
                row.emplace_back(*f);
            } else {
                why = "в строке " + std::to_string(line) + " файла " + file.string() + " не число: " + field;
                return std::nullopt;
            }
        }
        set.rows.push_back(std::move(row));
    }
    if (!why.empty()) {
        why = "файл " + file.string() + ": " + why;
        return std::nullopt;
    }
    return set;
}

void show_list(const ResultSet& set, std::ostream& out) {
    std::vector<std::size_t> width(set.columns.size());
    for (std::size_t c = 0; c < set.columns.size(); ++c) width[c] = char_count(set.columns[c]);
    for (const auto& row : set.rows)
        for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], char_count(shown(row[c])));
    auto line = [&](const std::vector<std::string>& texts, const std::vector<bool>& right) {
        std::string s;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (c) s += "  ";
            s += right[c] ? pad_left(texts[c], width[c]) : pad_right(texts[c], width[c]);
        }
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
