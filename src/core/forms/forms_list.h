// The form folders' directory rows, one function per folder, gathered by the catalogue.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"

namespace tesk {

// A summary form: num_of_bar is its bar in "Редактирование форм".
inline FormInfo summary_form(std::string code, std::string name, int bar, std::vector<SectionSize> sections) {
    return FormInfo{std::move(code), name, name, "0", bar, "0", std::move(sections)};
}

// A primary form: num_of_bar is 80 + its bar in "Первичные формы".
inline FormInfo primary_form(std::string code, std::string name, int bar, std::vector<SectionSize> sections) {
    return FormInfo{std::move(code), name, name, "1", 80 + bar, "0", std::move(sections)};
}

// Summary forms.
std::vector<FormInfo> rik76_forms();   // "76rik ", "76rii ", "76rikf"
std::vector<FormInfo> rik83_forms();   // "83rik "
std::vector<FormInfo> rik103_forms();  // "103rik"
std::vector<FormInfo> do1sv_forms();   // "1dosv "
std::vector<FormInfo> sv1_forms();     // "sv_1  "
std::vector<FormInfo> d3_forms();      // "d3    "
std::vector<FormInfo> d4_forms();      // "d4    ", "d4i   "
std::vector<FormInfo> d6_forms();      // "d6    "
std::vector<FormInfo> d7_forms();      // "d7    ", "d7s   "
std::vector<FormInfo> d8_forms();      // "d8    "
std::vector<FormInfo> d9_forms();      // "d9    "
std::vector<FormInfo> d11_forms();     // "d11   "
std::vector<FormInfo> d12_forms();     // "d12   "
std::vector<FormInfo> d13_forms();     // "d13   "
std::vector<FormInfo> pt1_forms();     // "pt1sv "
std::vector<FormInfo> pt2_forms();     // "pt2sv "
std::vector<FormInfo> pt3_forms();     // "pt3sv "
std::vector<FormInfo> pt5_forms();     // "pt5sv "
std::vector<FormInfo> pt11_forms();    // "pt11s "
std::vector<FormInfo> pt20_forms();    // "pt20s "
std::vector<FormInfo> road_forms();    // "road  ", "maps  "
std::vector<FormInfo> nd1_forms();     // "nd1   ", "nd2   "
std::vector<FormInfo> osh2s_forms();   // "osh2s "
std::vector<FormInfo> kdn1_forms();    // "kdn1  "

// Primary forms.
std::vector<FormInfo> osh1_forms();    // "osh1  "
std::vector<FormInfo> osh5_forms();    // "osh5  "
std::vector<FormInfo> osh9_forms();    // "osh9  "
std::vector<FormInfo> do1pr_forms();   // "do1pr "
std::vector<FormInfo> od1pr_forms();   // "od1pr "
std::vector<FormInfo> rik83p_forms();  // "83rikp"
std::vector<FormInfo> info1_forms();   // "info1 "
std::vector<FormInfo> osh2_forms();    // "osh2  "
std::vector<FormInfo> d3p_forms();     // "d3p   "

}  // namespace tesk
