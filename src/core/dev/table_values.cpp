#include "dev/table_values.h"

#include <algorithm>

#include "db/older_tables.h"
#include "util/text.h"

namespace tesk::dev {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t key_fields = 7;
constexpr std::size_t allforms_fields = key_fields + allforms_figure_columns;

// The keys of allforms in the order of its fields: what the checks name them.
const std::vector<Column>& key_columns() {
    static const std::vector<Column> c{{"cur_year", true, false}, {"num_of_region", true, false},
                                       {"num_of_subreg", true, false}, {"code_of_form", true, false},
                                       {"place", true, false},    {"razdel", true, false},
                                       {"num_of_row", true, false}};
    return c;
}

std::string field_name(std::size_t i) {
    return i < key_fields ? key_columns()[i].name : numbered_field(static_cast<int>(i - key_fields) + 3);
}

}  // namespace

KnownCodes known_codes(const Database& db) { return KnownCodes(db, {"76riki"}); }

std::optional<AllformsTable> AllformsTable::open(const fs::path& file, const KnownCodes* known, std::string& why) {
    auto reader = TableReader::open(file, why);
    if (!reader) return std::nullopt;
    if (reader->columns().size() != allforms_fields) {
        why = "в таблице " + file.string() + " не " + std::to_string(allforms_fields) + " полей allforms";
        return std::nullopt;
    }
    return AllformsTable(std::move(*reader), known);
}

AllformsTable::AllformsTable(TableReader reader, const KnownCodes* known) : reader_(std::move(reader)) {
    if (known) check_.emplace(key_columns(), *known, Allowances{true});
    keys_.resize(key_fields);
}

bool AllformsTable::refuse(const std::string& problem) {
    why_ = "в строке " + std::to_string(reader_.line()) + " таблицы " + file().string() + " " + problem;
    return false;
}

bool AllformsTable::next() {
    if (!why_.empty()) return false;
    if (!reader_.next(fields_)) {
        why_ = reader_.why();
        return false;
    }
    if (fields_.size() != allforms_fields) return refuse("не " + std::to_string(allforms_fields) + " полей");
    std::string* keys[] = {&row_.cur_year, &row_.num_of_region, &row_.num_of_subreg, &row_.code_of_form,
                           &row_.place,    &row_.razdel,        &row_.num_of_row};
    for (std::size_t i = 0; i < key_fields; ++i) {
        const TableField& f = fields_[i];
        if (!f.quoted) return refuse("поле " + field_name(i) + " хранит не текст: " + excerpt(f.text));
        keys_[i].text.assign(f.text);
    }
    if (check_) {
        if (std::string p = check_->problem(keys_); !p.empty()) return refuse(p);
    } else if (keys_[0].text.empty() || keys_[1].text.empty() || keys_[5].text.empty() || keys_[6].text.empty()) {
        return refuse("нет года, региона, раздела или строки");
    }
    for (std::size_t i = 0; i < key_fields; ++i) keys[i]->assign(keys_[i].text);
    if (check_) row_.num_of_subreg = pad_right(row_.num_of_subreg, 6);
    for (std::size_t j = 0; j < static_cast<std::size_t>(allforms_figure_columns); ++j) {
        const TableField& f = fields_[key_fields + j];
        if (f.quoted) return refuse("поле " + field_name(key_fields + j) + " хранит текст, а не число: \"" + excerpt(f.text) + "\"");
        if (f.text.empty()) {
            row_.col[j] = Figure();
            continue;
        }
        auto x = Figure::parse(f.text);
        if (!x) return refuse("поле " + field_name(key_fields + j) + " хранит не число: " + excerpt(f.text));
        row_.col[j] = *x;
    }
    return true;
}

Result check_values(const ResultSet& set, const fs::path& file, const KnownCodes& known,
                    const std::vector<std::string>& figures) {
    std::vector<Column> columns;
    for (const std::string& c : set.columns) columns.push_back({c, true, false});
    const ValueCheck check(columns, known);
    SourceRow texts(set.columns.size());
    for (std::size_t r = 0; r < set.rows.size(); ++r) {
        const auto& row = set.rows[r];
        const auto refuse = [&](const std::string& problem) {
            return Result::failure("В строке " + std::to_string(r + 2) + " таблицы " + file.string() + " " + problem + ".");
        };
        for (std::size_t c = 0; c < set.columns.size(); ++c) {
            const std::string& name = set.columns[c];
            const auto* text = std::get_if<std::string>(&row[c]);
            const bool figure = std::find(figures.begin(), figures.end(), name) != figures.end();
            if (figure && text) return refuse("поле " + name + " хранит текст, а не число: \"" + excerpt(*text) + "\"");
            if (!text && ValueCheck::names_code(name)) return refuse("поле " + name + " хранит не текст");
            texts[c].text = text ? *text : std::string();
        }
        if (std::string p = check.problem(texts); !p.empty()) return refuse(p);
    }
    return {};
}

}  // namespace tesk::dev
