// What a value read from outside (another copy's database, a table file) may be: the codes, names and
// dates this program itself stores.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

// A field of one of this database's tables: its name and whether it holds
// text (TEXT) or a whole number (INTEGER); figures are the fields col_NN.
struct Column {
    std::string name;
    bool text = false;
    bool figure = false;
};

// A value read from outside, checked against its field: `text` for a TEXT
// field, `number` for an INTEGER field.
struct Value {
    std::string text;
    std::int64_t number = 0;
};
using SourceRow = std::vector<Value>;

// The forms and sections of the running database's directories (nameform,
// razdel), which are trusted, and the further form codes a caller stores
// documents under (each padded to six characters).
class KnownCodes {
public:
    explicit KnownCodes(const Database& running, std::initializer_list<std::string_view> more_forms = {});
    // A form code of the directory, or its first five characters and a blank
    // (the form of a directory entry whose sixth character names the place).
    bool form(std::string_view code) const { return forms_.count(code) != 0; }
    // A section of the form; any two digits for a form the directory lists no section of.
    bool section(std::string_view form, std::string_view razdel) const;

private:
    std::set<std::string, std::less<>> forms_;
    std::set<std::string, std::less<>> sections_;  // form code + section code
    std::set<std::string, std::less<>> with_sections_;
};

// What a check lets stand besides the codes of the program's own documents.
struct Allowances {
    // A district field holding its row's region code, blanks after it: the
    // district of a territory total ("000" or "000   " in region "000").
    bool total_district = false;
};

// Checks the text values of rows read from outside against their fields:
// every code as this program makes it (digits of its width, a district of
// its row's region, an institution of its row's district, a form and section
// of the directories, a place 1 to 3, a classifier code of two digits),
// dates as real days, and every other text well-formed UTF-8 without control
// characters other than tab and line ends, of at most max_text_chars characters.
class ValueCheck {
public:
    static constexpr std::size_t max_text_chars = 1000;

    ValueCheck(const std::vector<Column>& columns, const KnownCodes& known, Allowances allow = {});
    // What is wrong with the first value of the row that is not sound ("поле
    // F хранит "…", а не …"), or "" when every one is.
    std::string problem(const SourceRow& row) const;
    // Whether a field of that name holds a code (checked as one, never as free text).
    static bool names_code(std::string_view field);

private:
    enum class Kind { Text, Digits, Okpo, Form, Place, Section, JournalSection, Date };
    enum class Within { Nothing, Region, District };  // what the code's first digits must name
    // A field that holds a code: what it must be and how a message names it.
    struct Named {
        std::string_view field;
        Kind kind;
        std::size_t width;
        const char* what;
    };
    static const Named* named(std::string_view field);
    struct Rule {
        std::size_t column = 0;
        std::string field;
        Kind kind = Kind::Text;
        std::size_t width = 0;
        const char* what = "";
        Within within = Within::Nothing;
    };
    std::string problem_of(const Rule& r, const SourceRow& row) const;

    const KnownCodes* known_;
    Allowances allow_;
    std::vector<Rule> rules_;  // of the text columns
    int region_ = -1, subreg_ = -1, form_ = -1;
    mutable std::string last_form_, last_section_;  // of the last row, known to be sound (form + section)
};

}  // namespace tesk
