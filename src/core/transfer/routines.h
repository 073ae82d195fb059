// The posting routines that several transfer programs share: institution counts, kind rows and one-value postings.
#pragma once

#include <string_view>

#include "transfer/district.h"

namespace tesk::transfer {

// The institution itself ("Unit", 1), its pupils ("Pupil"), the pupils of a
// boarding school ("Pupil_i"), or the s04 rows 27 and 28 ("OVZ", "Invalid"),
// into 76-РИК or 76-РИК (интернаты), in the rows of the institution's kind.
void pass_osh1_2009(const Call& c, std::string_view form, std::string_view kind, Figure v);

// A Д-9 count: the value into section 01, row 0001 of Д-9 at the given field.
void pass_osh1_d9_2011(const Call& c, std::string_view place, int field, Figure v);

// One grade row (s04 r01 … r14) of ОШ-1 into 76-РИК s06 (target row t,
// subtotal row u) and, for an institution that is not a general school, Д-9
// s03 (column d).
void trans_osh1_svod_04_row(const Call& c, const SourceRow& row, int t, int d, int u);

// The Д-9 s03 rows of an institution (by type and by the host test) that receive v in column `field`.
void post_d9_kind_rows(const Call& c, int field, Figure v);

// One value of the premises section into Д-4 (and Д-4 (филиалы)), СВ-1, Д-13
// or 1-ДО (сводная), at target row `row`.
void pass_osh1_d4_2009(const Call& c, std::string_view form, int row, Figure v);

// Counts one 1-ДО institution in sections 01 and 19 of 1-ДО (сводная), in row 0001 and its kind row.
void pass_do1pr_1do_sv(const Call& c, int kind_row, Figure v);

// Counts one 1-ОД institution in Д-13 section 01, in row 0001 and the rows of its type.
void pass_od1pr_d13(const Call& c, Figure v);

}  // namespace tesk::transfer
