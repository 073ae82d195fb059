// The transfer programs: one institution's primary rows added into the district's summary documents, found by name in a fixed registry.
#pragma once

#include <string_view>
#include <vector>

#include "transfer/district.h"

namespace tesk::transfer {

// Every program takes the call (the institution, its rows of one query, the
// district's rebuild) and returns nothing; its effect is its postings.
using Program = void (*)(const Call&);

void trans_do1pr_do1sv(const Call& c);   // 1-ДО into 1-ДО (сводная)
void trans_od1pr_d13(const Call& c);     // 1-ОД into Д-13
void trans_osh1_svod_01(const Call& c);  // ОШ-1 s01 into 76-РИК, Д-7, Д-9
void trans_osh1_svod_02(const Call& c);  // ОШ-1 s02 into 76-РИК, Д-9
void trans_osh1_svod_03(const Call& c);  // ОШ-1 s03 into Д-9, 76-РИК, Д-6
void trans_osh1_svod_04(const Call& c);  // ОШ-1 s04 into 76-РИК, Д-6, Д-9
void trans_osh1_svod_05(const Call& c);
void trans_osh1_svod_06(const Call& c);
void trans_osh1_svod_07(const Call& c);
void trans_osh1_svod_08(const Call& c);
void trans_osh1_svod_09(const Call& c);
void trans_osh1_svod_10(const Call& c);
void trans_osh1_svod_11(const Call& c);
void trans_osh1_svod_12(const Call& c);
void trans_osh1_svod_13(const Call& c);  // the premises section of ОШ-1, ОШ-5, 1-ДО and 1-ОД
void trans_osh1_svod_14(const Call& c);
void trans_osh1_svod_15(const Call& c);
void trans_osh1_svod_16(const Call& c);
void trans_osh1_svod_17(const Call& c);
void trans_osh1_svod_18(const Call& c);
void trans_osh1_svod_19(const Call& c);  // sections 19 to 22 reach no summary form
void trans_osh1_svod_20(const Call& c);
void trans_osh1_svod_21(const Call& c);
void trans_osh1_svod_22(const Call& c);
void trans_osh5_sv_1(const Call& c);     // ОШ-5 into СВ-1
void trans_osh9_d11(const Call& c);      // ОШ-9 into Д-11
void trans_83rikp_83rik(const Call& c);  // 83-рик первичная into 83-РИК
void trans_osh2_osh2sv(const Call& c);   // ОШ-2 into ОШ-2 (сводная)
void trans_d3p_d3(const Call& c);        // "Данные" into Д-3

struct ProgramEntry {
    const char* name;
    Program program;
};
// Every transfer program, by its name.
const std::vector<ProgramEntry>& transfer_programs();
// The program of that name; nullptr for a name the registry lacks.
Program find_program(std::string_view name);

// The ОШ-1 program of section n (1 … 22), in its fixed table; nullptr outside it.
Program osh1_section_program(int n);

}  // namespace tesk::transfer
