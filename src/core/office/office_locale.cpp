/*
 * Works out which locale a list of environment entries gives to characters and, when the caller's
 * check rejects it, tries UTF-8 replacements and changes one entry to match. The process's own
 * environment and current locale stay untouched.
 */
#include "office/office_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <optional>

namespace tesk::office {

namespace {

std::optional<std::string> value_of(const std::vector<std::string>& env, const std::string& name) {
    const std::string lead = name + "=";
    for (const std::string& e : env)
        if (e.compare(0, lead.size(), lead) == 0) return e.substr(lead.size());
    return std::nullopt;
}

// Rewrites the first match, the same entry value_of reads, and appends when there is none.
void set(std::vector<std::string>& env, const std::string& name, const std::string& value) {
    const std::string lead = name + "=";
    for (std::string& e : env)
        if (e.compare(0, lead.size(), lead) == 0) {
            e = lead + value;
            return;
        }
    env.push_back(lead + value);
}

// The UTF-8 locale of a locale's language: "ru_RU.KOI8-R" and "ru_RU" give
// "ru_RU.UTF-8", "sr_RS@latin" "sr_RS.UTF-8@latin"; C and POSIX give C.UTF-8.
std::string utf8_of_language(const std::string& locale) {
    const std::size_t at = locale.find('@');
    const std::string modifier = at == std::string::npos ? "" : locale.substr(at);
    // npos is the largest size, so the minimum is whichever mark comes first, or the whole name
    // when neither occurs: "sr_RS@latin" has no dot and is cut at 5.
    const std::string language = locale.substr(0, std::min(locale.find('.'), at));
    if (language.empty() || language == "C" || language == "POSIX") return "C.UTF-8";
    return language + ".UTF-8" + modifier;
}

}  // namespace

std::string character_locale(const std::vector<std::string>& env) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (auto v = value_of(env, name); v && !v->empty()) return *v;
    return "C";
}

bool utf8_locale_exists(const std::string& name) {
    locale_t l = ::newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr)) return false;
    // The codeset string belongs to the locale object, so it is compared before that is freed.
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, l), "UTF-8") == 0;
    ::freelocale(l);
    return utf8;
}

OfficeLocale office_locale(std::vector<std::string> env, const std::function<bool(const std::string&)>& exists) {
    OfficeLocale o;
    o.locale = character_locale(env);
    o.utf8 = exists(o.locale);
    if (!o.utf8) {
        for (const std::string& candidate : {utf8_of_language(o.locale), std::string("C.UTF-8")})
            if (exists(candidate)) {
                o.locale = candidate;
                o.utf8 = true;
                break;
            }
        // A non-empty LC_ALL overrides LC_CTYPE, so it must be the one changed; an empty one
        // counts as unset. With LANG=ru_RU.KOI8-R alone, LC_CTYPE=ru_RU.UTF-8 is added and LANG
        // stays.
        if (o.utf8) set(env, value_of(env, "LC_ALL").value_or("").empty() ? "LC_CTYPE" : "LC_ALL", o.locale);
    }
    o.env = std::move(env);
    return o;
}

}  // namespace tesk::office
