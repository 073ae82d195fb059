/*
 * Turns text columns into rules and tests rows read from outside against them, giving a Russian
 * message for the first value that fails. KnownCodes is filled once from the nameform and razdel
 * tables. A ValueCheck matches column names to the table in named() and remembers where region,
 * district and form stand. problem() walks the rules in column order, and problem_of() judges one
 * value, looking at its neighbours in the row when a code must agree with them.
 */
#include "proc/value_check.h"

#include "util/text.h"

namespace tesk {

KnownCodes::KnownCodes(const Database& running, std::initializer_list<std::string_view> more_forms) {
    for (std::string_view code : more_forms) forms_.insert(form_code(code));
    auto forms = running.prepare("SELECT code_of_form FROM nameform");
    while (forms.step()) {
        const std::string code = form_code(forms.text(0));
        forms_.insert(code);
        // A directory code "83rik2" is thus also known as "83rik "; a six-character code that
        // already ends in a blank adds nothing new to the set.
        forms_.insert(cut_chars(code, 5) + " ");
    }
    auto sections = running.prepare("SELECT code_of_form, razdel FROM razdel");
    while (sections.step()) {
        const std::string form = form_code(sections.text(0));
        sections_.insert(form + sections.text(1));
        with_sections_.insert(form);
    }
}

bool KnownCodes::section(std::string_view form, std::string_view razdel) const {
    if (razdel.size() != 2 || !all_digits(razdel)) return false;
    // The form must come padded as the constructor stores it: an unpadded one is not found here
    // and would pass with any two digits.
    if (with_sections_.count(form) == 0) return true;
    std::string key(form);
    key += razdel;
    return sections_.count(key) != 0;
}

namespace {

bool real_date(std::string_view v) {
    if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !all_digits(v.substr(0, 4)) || !all_digits(v.substr(5, 2)) ||
        !all_digits(v.substr(8, 2)))
        return false;
    // The digit tests above keep stoi from throwing, and four digits cannot overflow an int.
    const int year = std::stoi(std::string(v.substr(0, 4))), month = std::stoi(std::string(v.substr(5, 2))),
              day = std::stoi(std::string(v.substr(8, 2)));
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 2008-02-29 passes with 28 + 1 days, while 1900-02-29 fails, since 1900 divides by 100 but
    // not by 400.
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Tab, line ends and printable text; no other control character.
bool plain_text(std::string_view v) {
    for (char ch : v) {
        // Where char is signed, the bytes of Cyrillic letters in UTF-8 are negative and would
        // count as control characters without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

const ValueCheck::Named* ValueCheck::named(std::string_view field) {
    static constexpr Named fields[] = {
        {"cur_year", Kind::Digits, 4, "год из 4 цифр"},
        {"num_of_region", Kind::Digits, 3, "код региона из 3 цифр"},
        {"num_of_subreg", Kind::Digits, 6, "код района из 6 цифр"},
        {"num_of_unit", Kind::Digits, 12, "номер учреждения из 12 цифр"},
        {"code_of_form", Kind::Form, 6, "код формы из справочника форм"},
        {"place", Kind::Place, 1, "код разреза 1, 2 или 3"},
        {"razdel", Kind::Section, 2, "код раздела формы"},
        {"num_of_raz", Kind::JournalSection, 2, "код раздела формы или 00"},
        {"num_of_row", Kind::Digits, 4, "код строки из 4 цифр"},
        {"okpo", Kind::Okpo, 8, "код ОКПО из 8 цифр"},
        {"type_of_unit", Kind::Digits, 2, "код классификатора из 2 цифр"},
        {"date_in", Kind::Date, 10, "дату"},
        {"data_edit", Kind::Date, 10, "дату"},
        // The classifier codes of the registers (pr_place, pr_lang, pr_owner …).
        {"pr_", Kind::Digits, 2, "код классификатора из 2 цифр"},
    };
    // Names match whole, except that the "pr_" entry matches by prefix, so pr_lang gets two
    // digits. The pointer leads into a static table and stays valid for the whole run.
    for (const Named& n : fields)
        if (n.field == field || (n.field == "pr_" && starts_with(field, n.field))) return &n;
    return nullptr;
}

bool ValueCheck::names_code(std::string_view field) { return named(field) != nullptr; }

// Only the address of `known` is kept, so it must outlive this object. Rules hold column
// positions, so rows passed later must have their values in the order of `columns`.
ValueCheck::ValueCheck(const std::vector<Column>& columns, const KnownCodes& known, Allowances allow)
    : known_(&known), allow_(allow) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (!c.text) continue;
        Rule r{i, c.name, Kind::Text, 0, "", Within::Nothing};
        if (const Named* n = named(c.name)) {
            r.kind = n->kind;
            r.width = n->width;
            r.what = n->what;
        }
        if (c.name == "num_of_subreg") r.within = Within::Region;
        if (c.name == "num_of_unit") r.within = Within::District;
        if (c.name == "num_of_region") region_ = static_cast<int>(i);
        if (c.name == "num_of_subreg") subreg_ = static_cast<int>(i);
        if (c.name == "code_of_form") form_ = static_cast<int>(i);
        rules_.push_back(std::move(r));
    }
}

std::string ValueCheck::problem(const SourceRow& row) const {
    // A row shorter than the columns is not refused: rules beyond its end are skipped.
    for (const Rule& r : rules_)
        if (r.column < row.size()) {
            std::string p = problem_of(r, row);
            if (!p.empty()) return p;
        }
    return {};
}

std::string ValueCheck::problem_of(const Rule& r, const SourceRow& row) const {
    const std::string& v = row[r.column].text;
    const auto holds = [&](const std::string& instead) {
        return "поле " + r.field + " хранит \"" + excerpt(v) + "\", а не " + instead;
    };
    // Gives null when the columns lack the neighbour or the row is too short; the comparisons that
    // need it are then left out.
    const auto at = [&](int position) -> const std::string* {
        return position >= 0 && static_cast<std::size_t>(position) < row.size() ? &row[static_cast<std::size_t>(position)].text
                                                                                : nullptr;
    };
    switch (r.kind) {
        case Kind::Text:
            if (!valid_utf8(v)) return "поле " + r.field + " хранит текст не в кодировке UTF-8: \"" + excerpt(v) + "\"";
            if (!plain_text(v)) return "поле " + r.field + " хранит управляющие символы: \"" + excerpt(v) + "\"";
            // Bytes are compared first because characters cannot outnumber them: 900 Cyrillic
            // letters take 1800 bytes, go on to char_count and pass.
            if (v.size() > max_text_chars && char_count(v) > max_text_chars)
                return "поле " + r.field + " хранит текст длиннее " + std::to_string(max_text_chars) + " знаков: \"" +
                       excerpt(v) + "\"";
            return {};
        case Kind::Okpo:
            if (v.empty()) return {};
            [[fallthrough]];
        case Kind::Digits:
            if (r.within == Within::Region && allow_.total_district) {
                // The district of a total: its region's code, blanks after it.
                const std::string* region = at(region_);
                // With region "045" both "045" and "045   " pass here, while "045 12" goes on to
                // the digit test and is refused. The prefix comparison also guarantees three
                // characters, so the search from position 3 starts within the value.
                if (region && region->size() == 3 && all_digits(*region) && v.size() <= r.width &&
                    v.compare(0, 3, *region) == 0 && v.find_first_not_of(' ', 3) == std::string::npos)
                    return {};
            }
            if (v.size() != r.width || !all_digits(v)) return holds(r.what);
            if (r.within == Within::Region) {
                // A district's code begins with its region's, but in the rows of
                // region 000 (the federal level), which may name any district.
                const std::string* region = at(region_);
                if (region && *region != "000" && v.compare(0, 3, *region) != 0)
                    return holds("код района региона " + excerpt(*region));
            } else if (r.within == Within::District) {
                // An institution's number: its region and the last three digits of its district, then a serial.
                const std::string* region = at(region_);
                const std::string* subreg = at(subreg_);
                if (region && subreg && subreg->size() == 6) {
                    // Region "045" and district "045012" give the prefix "045012", so
                    // "045012000007" passes and "045013000007" is refused.
                    const std::string prefix = *region + subreg->substr(3);
                    if (v.compare(0, prefix.size(), prefix) != 0)
                        return holds("номер учреждения района " + excerpt(*subreg) + ", начинающийся с " +
                                     excerpt(prefix));
                }
            }
            return {};
        case Kind::Form:
            if (v == last_form_) return {};
            if (!known_->form(v)) return holds(r.what);
            // Stored only after a successful lookup, so a refused code is not remembered, and
            // following rows of the same form cost one comparison. This writes in a const method,
            // so threads must not share one ValueCheck without a lock.
            last_form_ = v;
            return {};
        case Kind::Place:
            return v.size() == 1 && v[0] >= '1' && v[0] <= '3' ? std::string() : holds(r.what);
        case Kind::Section:
        case Kind::JournalSection: {
            if (r.kind == Kind::JournalSection && v == "00") return {};
            const std::string* form = at(form_);
            std::string key = form ? *form + v : v;  // short: no allocation
            if (key == last_section_) return {};
            // Without a form column there is nothing to look the section up under, so two digits
            // are enough.
            if (form ? !known_->section(*form, v) : !(v.size() == 2 && all_digits(v)))
                return holds(form ? std::string(r.what) + " " + excerpt(trim(*form)) : std::string("код раздела из 2 цифр"));
            last_section_ = std::move(key);
            return {};
        }
        case Kind::Date:
            return real_date(v) ? std::string() : "поле " + r.field + " хранит не дату: \"" + excerpt(v) + "\"";
    }
    return {};
}

}  // namespace tesk
