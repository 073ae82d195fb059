// ОШ-1, sections 01 to 06 and 08: the check formulas, as the form's control tables give them.
#include "forms/osh1/osh1.h"

namespace tesk::osh1 {

using namespace check;

namespace {
const char* const classes = " - обучающихся, классов - ";
}

// Section 01: the languages' figures. Column 8 is the total of columns 1–7:
// of rows 1+2, 3+4 and 5+6 for languages 1–3, of one row for languages 4–8.
Table checks_01() {
    return {
        shown_terms(sum("1-3", "(a,b) = (1,2),(3,4),(5,6)", "(a,8) = (a,1..7) + (b,1..7)")),
        shown_terms(sum("4-8", "r=7..11", "(r,8) = (r,1..7)")),
    };
}

Table checks_02() {
    return {
        cmp("1-7", "(a,b) = (20,21),(21,22),(21,24),(22,23),(24,25),(28,29),(30,31)", "(a,1) >= (b,1)"),
    };
}

// Section 03: row 4 is the total of rows 1–3.
Table checks_03() {
    return {
        shown_terms(sum("1-2", "c=1..2", "(4,c) = (1..3,c)")),
        cmp("3", "", "(4,1) >= (5,1)"),
    };
}

// Section 04: row 15 is the total of rows 1–14; column 1 counts classes and
// column 2 pupils, and so do the pairs of columns 6 and 7 … 20 and 21.
Table checks_04() {
    return {
        shown_terms(sum("1-21", "c=1..21", "(15,c) = (1..14,c)")),
        cmp("22-36", "r=1..15", "(r,2) >= (r,3)"),
        cmp("37-51", "r=1..15", "(r,2) >= (r,4)"),
        cmp("52-66", "r=1..15", "(r,2) >= (r,5)"),
        cmp("67-72", "x=17,18,26,27,28,29", "(15,2) >= (x,1)"),
        cmp("73-76", "(a,b) = (18,19),(20,21),(22,23),(24,25)", "(a,1) >= (b,1)"),
        both_or_none("77-92", "r=1..16", "(r,2) & (r,1)", classes),
        both_or_none("93-212", "q=1..8; r=1..15", "(r,2*q+5) & (r,2*q+4)", classes),
        sums_compared("213", "",
                      "(20,1) + (22,1) <= (15,2) + (15,7) + (15,9) + (15,11) + (15,13) + (15,15) + (15,17) + "
                      "(15,19) + (15,21)"),
        no_tip(sum("214", "", "(24,1) <= (20,1) + (22,1)")),
        no_tip(sum("215", "", "(25,1) <= (21,1) + (23,1)")),
    };
}

// Section 05: row 20 is the total of rows 1–19; column 1 bounds columns 2–6, column 6 column 7.
Table checks_05() {
    return {
        shown_terms(sum("1-7", "c=1..7", "(20,c) = (1..19,c)")),
        cmp("8-107", "k=2..6; i=1..20", "(i,1) >= (i,k)"),
        cmp("108-127", "i=1..20", "(i,6) >= (i,7)"),
    };
}

// Section 06: row 2 is the total of rows 3–10 (column 2 is hidden throughout).
Table checks_06() {
    return {
        shown_terms(sum("1-2", "c=1..2", "(2,c) = (3..10,c)")),
    };
}

Table checks_08() {
    return {
        cmp("1-2", "(a,b) = (1,2),(3,4)", "(a,1) >= (b,1)"),
    };
}

}  // namespace tesk::osh1
