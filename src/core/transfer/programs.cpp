/*
 * Binds program names to functions and offers two ways to reach one: a linear search by name, and
 * a direct index by ОШ-1 section number. The two tables are independent lists, so a change to the
 * set of ОШ-1 programs has to be made in both. Both lookups return nullptr when nothing fits, so a
 * caller tests the result before calling it.
 */
#include "transfer/programs.h"

namespace tesk::transfer {

// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid.
const std::vector<ProgramEntry>& transfer_programs() {
    static const std::vector<ProgramEntry> p{
        {"trans_do1pr_do1sv", &trans_do1pr_do1sv},   {"trans_od1pr_d13", &trans_od1pr_d13},
        {"trans_osh1_svod_01", &trans_osh1_svod_01}, {"trans_osh1_svod_02", &trans_osh1_svod_02},
        {"trans_osh1_svod_03", &trans_osh1_svod_03}, {"trans_osh1_svod_04", &trans_osh1_svod_04},
        {"trans_osh1_svod_05", &trans_osh1_svod_05}, {"trans_osh1_svod_06", &trans_osh1_svod_06},
        {"trans_osh1_svod_07", &trans_osh1_svod_07}, {"trans_osh1_svod_08", &trans_osh1_svod_08},
        {"trans_osh1_svod_09", &trans_osh1_svod_09}, {"trans_osh1_svod_10", &trans_osh1_svod_10},
        {"trans_osh1_svod_11", &trans_osh1_svod_11}, {"trans_osh1_svod_12", &trans_osh1_svod_12},
        {"trans_osh1_svod_13", &trans_osh1_svod_13}, {"trans_osh1_svod_14", &trans_osh1_svod_14},
        {"trans_osh1_svod_15", &trans_osh1_svod_15}, {"trans_osh1_svod_16", &trans_osh1_svod_16},
        {"trans_osh1_svod_17", &trans_osh1_svod_17}, {"trans_osh1_svod_18", &trans_osh1_svod_18},
        {"trans_osh1_svod_19", &trans_osh1_svod_19}, {"trans_osh1_svod_20", &trans_osh1_svod_20},
        {"trans_osh1_svod_21", &trans_osh1_svod_21}, {"trans_osh1_svod_22", &trans_osh1_svod_22},
        {"trans_osh5_sv_1", &trans_osh5_sv_1},       {"trans_osh9_d11", &trans_osh9_d11},
        {"trans_83rikp_83rik", &trans_83rikp_83rik}, {"trans_osh2_osh2sv", &trans_osh2_osh2sv},
        {"trans_d3p_d3", &trans_d3p_d3},
    };
    return p;
}

// The whole name has to match, case included; the scan stops at the first equal entry.
Program find_program(std::string_view name) {
    for (const ProgramEntry& e : transfer_programs())
        if (name == e.name) return e.program;
    return nullptr;
}

Program osh1_section_program(int n) {
    // Position carries the section number: n = 13 reads by_section[12], which is
    // trans_osh1_svod_13, so swapped entries would run the wrong program without an error.
    static const Program by_section[22] = {
        &trans_osh1_svod_01, &trans_osh1_svod_02, &trans_osh1_svod_03, &trans_osh1_svod_04, &trans_osh1_svod_05,
        &trans_osh1_svod_06, &trans_osh1_svod_07, &trans_osh1_svod_08, &trans_osh1_svod_09, &trans_osh1_svod_10,
        &trans_osh1_svod_11, &trans_osh1_svod_12, &trans_osh1_svod_13, &trans_osh1_svod_14, &trans_osh1_svod_15,
        &trans_osh1_svod_16, &trans_osh1_svod_17, &trans_osh1_svod_18, &trans_osh1_svod_19, &trans_osh1_svod_20,
        &trans_osh1_svod_21, &trans_osh1_svod_22,
    };
    return n >= 1 && n <= 22 ? by_section[n - 1] : nullptr;
}

}  // namespace tesk::transfer
