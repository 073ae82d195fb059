#include "report/reg_rep_maps.h"

namespace tesk {

namespace {

// Source rows r1 … r2 of section n, fields c1 … c2, into the first table from (row, col) on.
MapLine S(int n, int r1, int r2, int row, int c1, int c2, int col, const char* mark = nullptr) {
    return first_table(n, r1, r2, row, c1, c2, col, mark);
}

constexpr const char* latin_x = "X";     // U+0058
constexpr const char* cyrillic_x = "Х";  // U+0425

}  // namespace

const ChooserPrintout& rik83_map() {
    const char* X = latin_x;
    static const ChooserPrintout m = first_table_printout(
        "83rik", CellText::Number,
        {
            {1, 1,
             {
                 // Rows 1–11 → 5–15; columns 1–12 → 4–15 in rows 1, 4 and 7, → 3–14 in the others.
                 {"83rik_11.dot",
                  {S(1, 1, 1, 5, 1, 12, 4), S(1, 2, 3, 6, 1, 12, 3), S(1, 4, 4, 8, 1, 12, 4), S(1, 5, 6, 9, 1, 12, 3),
                   S(1, 7, 7, 11, 1, 12, 4), S(1, 8, 11, 12, 1, 12, 3)}},
                 // Columns 13–24 of the same rows; columns 23 and 24 of rows 1–3 crossed.
                 {"83rik_12.dot",
                  {S(1, 1, 1, 5, 13, 22, 4), S(1, 1, 1, 5, 23, 24, 14, X), S(1, 2, 3, 6, 13, 22, 3),
                   S(1, 2, 3, 6, 23, 24, 13, X), S(1, 4, 4, 8, 13, 24, 4), S(1, 5, 6, 9, 13, 24, 3),
                   S(1, 7, 7, 11, 13, 24, 4), S(1, 8, 11, 12, 13, 24, 3)}},
                 // Rows 12–18 → 5–11, columns 1–12 (→ 4 in row 12, → 3 below), column 3 crossed,
                 // and columns 7–12 of row 18; rows 19–21 → 12–14, columns 1–2 only.
                 {"83rik_13.dot",
                  {S(1, 12, 12, 5, 1, 2, 4), S(1, 12, 12, 5, 3, 3, 6, X), S(1, 12, 12, 5, 4, 12, 7),
                   S(1, 13, 17, 6, 1, 2, 3), S(1, 13, 17, 6, 3, 3, 5, X), S(1, 13, 17, 6, 4, 12, 6),
                   S(1, 18, 18, 11, 1, 2, 3), S(1, 18, 18, 11, 3, 3, 5, X), S(1, 18, 18, 11, 4, 6, 6),
                   S(1, 18, 18, 11, 7, 12, 9, X), S(1, 19, 19, 12, 1, 2, 4), S(1, 20, 21, 13, 1, 2, 3)}},
                 // Columns 13–22 of rows 12–18.
                 {"83rik_14.dot", {S(1, 12, 12, 5, 13, 22, 4), S(1, 13, 18, 6, 13, 22, 3)}},
             }},
            {2, 1,
             {
                 // Rows 1–4 and 6 → row + 4, every column → column + 2; row 5 columns 16–19
                 // only; row 7 → 12, columns 2–21 → column + 1, then table columns 23–26 crossed.
                 {"83rik_21.dot",
                  {S(2, 1, 4, 5, 1, 24, 3), S(2, 5, 5, 9, 16, 19, 18), S(2, 6, 6, 10, 1, 24, 3),
                   S(2, 7, 7, 12, 2, 21, 3), S(2, 7, 7, 12, 22, 25, 23, cyrillic_x)}},
                 // Rows 8–14 → 1–7, column 1 only.
                 {"83rik_22.dot", {S(2, 8, 14, 1, 1, 1, 3)}},
             }},
        });
    return m;
}

const ChooserPrintout& d13_map() {
    const char* X = cyrillic_x;
    static const ChooserPrintout m = first_table_printout(
        "d13", CellText::Whole,
        {
            {1, 1, {{"d13r11.dot", {S(1, 1, 7, 4, 1, 9, 3)}}}},
            {1, 8, {{"d13r12.dot", {S(1, 8, 22, 4, 1, 7, 3)}}}},
            {2, 1, {{"d13r2.dot", {S(2, 1, 3, 4, 1, 14, 3)}}}},
            {3, 1, {{"d13r3.dot", {S(3, 1, 3, 5, 1, 14, 3)}}}},
            {4, 1, {{"d13r4.dot", {S(4, 1, 7, 5, 1, 4, 3)}}}},
            {5, 1, {{"d13r5.dot", {S(5, 1, 2, 4, 1, 3, 3)}}}},
            // Section 06: rows 1, 8 and 15 one column further right; columns 4 and 5 of rows
            // 5, 12 and 19 crossed.
            {6, 1,
             {{"d13r6.dot",
               {S(6, 1, 1, 5, 1, 5, 4), S(6, 2, 4, 6, 1, 5, 3), S(6, 5, 5, 9, 1, 3, 3), S(6, 5, 5, 9, 4, 5, 6, X),
                S(6, 6, 7, 10, 1, 5, 3), S(6, 8, 8, 12, 1, 5, 4), S(6, 9, 11, 13, 1, 5, 3), S(6, 12, 12, 16, 1, 3, 3),
                S(6, 12, 12, 16, 4, 5, 6, X), S(6, 13, 14, 17, 1, 5, 3)}},
              {"d13r6-2.dot",
               {S(6, 15, 15, 5, 1, 5, 4), S(6, 16, 18, 6, 1, 5, 3), S(6, 19, 19, 9, 1, 3, 3),
                S(6, 19, 19, 9, 4, 5, 6, X), S(6, 20, 21, 10, 1, 5, 3)}}}},
            {7, 1, {{"d13r7.dot", {S(7, 1, 14, 3, 1, 3, 3)}}}},
            {8, 1, {{"d13r8.dot", {S(8, 1, 2, 3, 1, 3, 3)}}}},
            {9, 1, {{"d13r9.dot", {S(9, 1, 2, 3, 1, 3, 3)}}}},
        });
    return m;
}

const ChooserPrintout& pt1sv_map() {
    const char* X = latin_x;
    static const ChooserPrintout m = first_table_printout(
        "pt1sv", CellText::Number,
        {
            // Section 01: rows 1–13 → row + 5, columns → column + 2; row 8 only its column 18;
            // column 5 of rows 9–13 and column 18 of rows 12–13 crossed; row 14 is not printed.
            {1, 1,
             {{"pt1sv.doc",
               {S(1, 1, 7, 6, 1, 18, 3), S(1, 8, 8, 13, 18, 18, 20), S(1, 9, 11, 14, 1, 4, 3),
                S(1, 9, 11, 14, 5, 5, 7, X), S(1, 9, 11, 14, 6, 18, 8), S(1, 12, 13, 17, 1, 4, 3),
                S(1, 12, 13, 17, 5, 5, 7, X), S(1, 12, 13, 17, 6, 17, 8), S(1, 12, 13, 17, 18, 18, 20, X)}}}},
            {2, 1, {{"pt1sv1.doc", {S(2, 1, 14, 4, 1, 4, 3)}}}},
            {3, 1, {{"pt1sv2.doc", {S(3, 1, 13, 4, 1, 4, 3)}}}},
            {4, 1, {{"pt1sv3.doc", {S(4, 1, 4, 4, 1, 3, 3)}}}},
        });
    return m;
}

const ChooserPrintout& pt5sv_map() {
    // Rows of section 01 → table rows from 3 on (pt5sv_05 from 4), columns 1–3 → 4–6;
    // pt5sv_06 is made as its template stands.
    static const ChooserPrintout m = first_table_printout(
        "pt5sv", CellText::Number,
        {{1, 1,
          {{"pt5sv_02.dot", {S(1, 1, 22, 3, 1, 3, 4)}},     {"pt5sv_03.dot", {S(1, 23, 47, 3, 1, 3, 4)}},
           {"pt5sv_04.dot", {S(1, 48, 64, 3, 1, 3, 4)}},    {"pt5sv_05.dot", {S(1, 65, 70, 4, 1, 3, 4)}},
           {"pt5sv_06.dot", {}},                            {"pt5sv_07.dot", {S(1, 71, 90, 3, 1, 3, 4)}},
           {"pt5sv_08.dot", {S(1, 91, 114, 3, 1, 3, 4)}},   {"pt5sv_09.dot", {S(1, 115, 140, 3, 1, 3, 4)}},
           {"pt5sv_10.dot", {S(1, 141, 161, 3, 1, 3, 4)}},  {"pt5sv_11.dot", {S(1, 162, 181, 3, 1, 3, 4)}},
           {"pt5sv_12.dot", {S(1, 182, 205, 3, 1, 3, 4)}},  {"pt5sv_13.dot", {S(1, 206, 229, 3, 1, 3, 4)}},
           {"pt5sv_14.dot", {S(1, 230, 253, 3, 1, 3, 4)}},  {"pt5sv_15.dot", {S(1, 254, 277, 3, 1, 3, 4)}},
           {"pt5sv_16.dot", {S(1, 278, 300, 3, 1, 3, 4)}},  {"pt5sv_17.dot", {S(1, 301, 322, 3, 1, 3, 4)}},
           {"pt5sv_18.dot", {S(1, 323, 345, 3, 1, 3, 4)}},  {"pt5sv_19.dot", {S(1, 346, 358, 3, 1, 3, 4)}}}}});
    return m;
}

}  // namespace tesk
