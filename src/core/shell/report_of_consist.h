// The report on summary forms: for each summary form, how many documents of a year were checked and passed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"

namespace tesk {

// One summary form of the report (cReport_of_consist).
struct ConsistRow {
    std::string name_of_form;  // cut to 50 characters
    int document = 0;          // documents with a journal row
    int document_ok = 0;       // of those, documents whose every recorded section passed
    int document_nok = 0;      // the others
};

// Adds `ninc_step` to nd and, when bf_ok, to nd_ok, otherwise to nd_nok.
void Increment_Doc(int& nd, int& nd_ok, int& nd_nok, bool bf_ok, int ninc_step);

// Adds to the counters the documents of form `cform` and place `cplace`
// (both compared exactly) that the control journal holds for the year: one
// per district, passed when the latest check of every recorded section
// passed. A database failure throws DbError.
void count_of_document(const Database& db, const std::string& year, const std::string& cform,
                       const std::string& cplace, int& ndoc, int& ndoc_ok, int& ndoc_nok);

// The form code and place whose documents count for a summary form of the
// directory: "83rik2" counts "83rik " in place "2".
std::pair<std::string, std::string> counted_form_and_place(std::string_view code_of_form);

// Every summary form of nameform (per exactly "0") in the order of
// num_of_bar, with its documents of the year. A database failure throws DbError.
std::vector<ConsistRow> Report_of_consist(const Database& db, const std::string& year);

// "Отчет по сводным формам ФГСН. Отчетный период 2013 - 2014": the report says which year it counts.
std::string report_of_consist_title(const std::string& year);

}  // namespace tesk
