/*
 * Works out how an office started under a given environment writes figures, and builds the texts
 * the tests expect from it. The language of the locale picks the separators; shown() groups digits
 * with them, written() goes through shown() for figures with hundredths, and in_notation()
 * rewrites figures inside a longer text.
 */
#include "notation.h"

#include <gtest/gtest.h>

#include <regex>

#include "office/office_locale.h"
#include "support/scoped_env.h"

extern char** environ;

namespace tesk::test {

namespace {

std::vector<std::string> environment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}

}  // namespace

Notation office_notation(const std::vector<std::string>& env) {
    const std::string locale = office::office_locale(env).locale;
    // "ru_RU.UTF-8" gives "ru"; a name without any of these marks, such as "C", stays whole.
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") language = "en";
    if (language == "ru") return {"ru", ",", " ", "\u00a0"};
    if (language == "de") return {"de", ",", ".", "."};
    if (language != "en") ADD_FAILURE() << "The tests know no notation of the office's locale " << locale;
    return {"en", ".", ",", ","};
}

Notation office_notation() { return office_notation(environment()); }

Notation notation_with(const std::string& locale) {
    std::vector<std::string> env;
    // An inherited LC_ALL is dropped, so the list holds just the one added below.
    for (const std::string& e : environment())
        if (e.rfind("LC_ALL=", 0) != 0) env.push_back(e);
    env.push_back("LC_ALL=" + locale);
    return office_notation(env);
}

std::string shown(Figure f, const Notation& n) {
    std::string digits = f.text2();  // "-1234.50"
    std::string cents = digits.substr(digits.find('.') + 1);
    digits.erase(digits.find('.'));
    // The sign comes off before grouping, or "-123" would turn into "-,123".
    const std::string sign = digits[0] == '-' ? "-" : "";
    digits.erase(0, sign.size());
    std::string text = sign;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // With 1234567 the separator falls before i = 1 (6 digits left) and i = 4 (3 left):
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += n.group;
        text += digits[i];
    }
    while (!cents.empty() && cents.back() == '0') cents.pop_back();
    return cents.empty() ? text : text + n.decimal + cents;
}

std::string written(Figure f, const Notation& n, bool printed) {
    if (f.hundredths() % 100 == 0) return f.whole_text();
    Notation own = n;
    if (!printed) own.group = n.cell_group;
    return shown(f, own);
}

std::string in_notation(const std::string& text, const Notation& n) {
    // Needs at least one digit group, so "12001" stays as it is, as does "1,234." with a full stop
    // right after it.
    static const std::regex figure(R"((^|[^\d,.])(-?\d{1,3}(?:,\d{3})+(?:\.\d{1,2})?)(?![\d,.]))");
    std::string out;
    auto at = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), figure), end; it != end; ++it) {
        const std::smatch& m = *it;
        // The match also takes the character before the figure; copying up to group 2 keeps it.
        out.append(at, m[2].first);
        for (char ch : std::string(m[2])) out += ch == ',' ? n.group : ch == '.' ? n.decimal : std::string(1, ch);
        at = m[2].second;
    }
    out.append(at, text.cend());
    return out;
}

std::unique_ptr<office::UnoOffice> office_with(const std::string& locale) {
    // Must be set before start() and stay in scope through it.
    ScopedEnv all("LC_ALL", locale);
    auto o = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(Settings::load()));
    const office::Started r = o->start();
    EXPECT_TRUE(r) << "An office in " << locale << ": " << r.message();
    return o;
}

}  // namespace tesk::test
