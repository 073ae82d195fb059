// How an office shows figures in the notation of its locale: the made
// templates' figures ("#,##0.##") as the office prints them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/figure.h"
#include "office/uno_office.h"

namespace tesk::test {

struct Notation {
    std::string language;       // "ru", "de", "en"
    std::string decimal, group;  // as pdftotext reads them off the printed page
    std::string cell_group;      // the office's own: a no-break space in Russian
};

// The notation of an office started with the environment `env`: that of its
// characters' locale (the office layer's choice), for the languages the tests
// know ("ru", "de"; "en", whose notation C and POSIX have); a test fails on another.
Notation office_notation(const std::vector<std::string>& env);
// The same for an office started now (the shared office's, unless a test
// changes the environment).
Notation office_notation();
// The notation of an office started with LC_ALL=`locale`.
Notation notation_with(const std::string& locale);

// `f` as the office shows it: digit groups, and its decimals where it has them.
std::string shown(Figure f, const Notation& n);
// `f` as the word processor writes a number into a text document's cell: a
// whole figure as its digits, one with hundredths as shown() has it, its
// groups parted by the office's own character, or as pdftotext reads it
// off the printed page.
std::string written(Figure f, const Notation& n, bool printed = false);
// `text` with every figure in English notation that has digit groups
// ("-1,234,567.5", "12,001") written in notation `n` instead.
std::string in_notation(const std::string& text, const Notation& n);

// An office of its own started with LC_ALL=`locale` (with the settings the
// shared office has); the test fails where it does not start.
std::unique_ptr<office::UnoOffice> office_with(const std::string& locale);

}  // namespace tesk::test
