// The locale the office is started in: its characters UTF-8, as the names of
// the files the program hands it are, whatever the program's own locale.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tesk::office {

// The locale of the characters that a program started with the environment
// `env` ("NAME=value" entries) takes: LC_ALL, else LC_CTYPE, else LANG, the
// first that is set and not empty; "C" when none is.
std::string character_locale(const std::vector<std::string>& env);

// Whether the machine has the locale `name` and its characters are UTF-8.
bool utf8_locale_exists(const std::string& name);

struct OfficeLocale {
    std::vector<std::string> env;  // the environment the office is started with
    std::string locale;            // the locale of its characters there
    bool utf8 = false;             // false where the machine has no UTF-8 locale to give it
};

// The environment `env` for the office: as it is where its characters' locale
// is UTF-8 and the machine has it; otherwise with the UTF-8 locale of the same
// language ("ru_RU.KOI8-R", "ru_RU" -> "ru_RU.UTF-8"), or C.UTF-8 where the
// machine has none of that language. Only the characters' locale changes
// (LC_CTYPE; LC_ALL where that is set, since it stands for every category), so
// the office keeps the language and notation of the user's locale.
OfficeLocale office_locale(std::vector<std::string> env,
                           const std::function<bool(const std::string&)>& exists = utf8_locale_exists);

}  // namespace tesk::office
