/*
 * Checks values from table files before they are used as rows. AllformsTable takes records from
 * TableReader and tests the number of fields, then the keys, then the figures, filling a single
 * row that is reused for each record. RowCheck does similar work for rows that are already Values.
 * Both stop at the first problem and word it with the name of the field where one is at fault.
 */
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
    // The order must match both the fields of the file and the array of pointers in
    // AllformsTable::next(), as all three are paired by index.
    static const std::vector<Column> c{{"cur_year", true, false}, {"num_of_region", true, false},
                                       {"num_of_subreg", true, false}, {"code_of_form", true, false},
                                       {"place", true, false},    {"razdel", true, false},
                                       {"num_of_row", true, false}};
    return c;
}

// Fields count from 0 and the figures begin at column 3, so field 7 is numbered 3 and field 10 is
// numbered 6.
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
    // Sized once, so that next() can assign the keys by index.
    keys_.resize(key_fields);
}

bool AllformsTable::refuse(const std::string& problem) {
    why_ = "в строке " + std::to_string(reader_.line()) + " таблицы " + file().string() + " " + problem;
    return false;
}

// Once why_ is set, each later call returns false at once; a plain end of file leaves it empty.
// row() holds a whole row only after a call that returned true, since a bad figure is found when
// the keys are already replaced.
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
        // Quotes are what mark a text: a year written "2020" is accepted, a bare 2020 is refused.
        if (!f.quoted) return refuse("поле " + field_name(i) + " хранит не текст: " + excerpt(f.text));
        keys_[i].text.assign(f.text);
    }
    if (check_) {
        if (std::string p = check_->problem(keys_); !p.empty()) return refuse(p);
    } else if (keys_[0].text.empty() || keys_[1].text.empty() || keys_[5].text.empty() || keys_[6].text.empty()) {
        // Without known codes only the year, region, section and row number are required;
        // district, form and place may be empty.
        return refuse("нет года, региона, раздела или строки");
    }
    for (std::size_t i = 0; i < key_fields; ++i) keys[i]->assign(keys_[i].text);
    // Padding comes after the check, which therefore sees the district as the file has it. A
    // district of two characters gains four.
    if (check_) row_.num_of_subreg = pad_right(row_.num_of_subreg, 6);
    for (std::size_t j = 0; j < static_cast<std::size_t>(allforms_figure_columns); ++j) {
        const TableField& f = fields_[key_fields + j];
        // Even an empty pair of quotes is refused here; only a bare empty field counts as no
        // figure.
        if (f.quoted) return refuse("поле " + field_name(key_fields + j) + " хранит текст, а не число: \"" + excerpt(f.text) + "\"");
        if (f.text.empty()) {
            // The row is reused, so without this the figure of the previous record would stay in
            // the column.
            row_.col[j] = Figure();
            continue;
        }
        auto x = Figure::parse(f.text);
        if (!x) return refuse("поле " + field_name(key_fields + j) + " хранит не число: " + excerpt(f.text));
        row_.col[j] = *x;
    }
    return true;
}

std::vector<Column> RowCheck::texts(const std::vector<std::string>& columns) {
    std::vector<Column> c;
    for (const std::string& name : columns) c.push_back({name, true, false});
    return c;
}

RowCheck::RowCheck(const std::vector<std::string>& columns, const KnownCodes& known,
                   const std::vector<std::string>& figures)
    : columns_(columns), check_(texts(columns), known), texts_(columns.size()) {
    for (const std::string& c : columns) {
        // Both flags are worked out once per column, in the order of columns, so problem() needs
        // no search by name for each row.
        figure_.push_back(std::find(figures.begin(), figures.end(), c) != figures.end());
        code_.push_back(ValueCheck::names_code(c));
    }
}

// The row must hold a value for each column, in the order given to the constructor, because values
// are taken by position.
std::string RowCheck::problem(const std::vector<Value>& row) {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const std::string& name = columns_[c];
        const auto* text = std::get_if<std::string>(&row[c]);
        if (figure_[c] && text) return "поле " + name + " хранит текст, а не число: \"" + excerpt(*text) + "\"";
        if (!text && code_[c]) return "поле " + name + " хранит не текст";
        // A figure or an empty value goes on as an empty text. The assignment also clears what the
        // previous row left in this slot.
        texts_[c].text = text ? *text : std::string();
    }
    return check_.problem(texts_);
}

}  // namespace tesk::dev
