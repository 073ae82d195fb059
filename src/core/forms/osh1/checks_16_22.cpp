// ОШ-1, sections 16 to 22: the check formulas, as the form's control tables give them.
#include "forms/osh1/osh1.h"

namespace tesk::osh1 {

using namespace check;

namespace {
const char* const classes = " - обучающихся, классов - ";
}

// Section 16: eight pairs of classes (odd column) and pupils (even column);
// row 4 is the total of rows 1–3, row 5 part of row 4.
Table checks_16() {
    return {
        shown_terms(sum("1-16", "k=1..16", "(4,k) = (1..3,k)")),
        cmp("17-32", "k=1..16", "(4,k) >= (5,k)"),
        bound_pair("33-72", "p=1..8; r=1..5", "(r,2*p) >= (r,2*p-1)", classes),
    };
}

// Section 17: classes in columns 1–3 with their total in 4, their pupils in 5–7 with the total in 8.
Table checks_17() {
    return {
        no_tip(sum("1-8", "k=1..8", "(1,k) >= (2..6,k)")),
        sum("9-18", "r=1..10", "(r,4) = (r,1..3)"),
        sum("19-28", "r=1..10", "(r,8) = (r,5..7)"),
        bound_pair("29-68", "k=1..4; r=1..10", "(r,k+4) >= (r,k)", classes),
    };
}

// Section 18: classes (column 1) and pupils (column 2); row 1 is row 2 with
// rows 7–16, row 2 the total of rows 3–6.
Table checks_18() {
    return {
        shown_terms(sum("1-2", "k=1..2", "(1,k) = (2,k) + (7..16,k)")),
        shown_terms(sum("3-4", "k=1..2", "(2,k) = (3..6,k)")),
        bound_pair("5-21", "r=1..17", "(r,2) >= (r,1)", classes),
    };
}

// Section 19: row 1 is the total of rows 2–9.
Table checks_19() {
    return {
        shown_terms(sum("1-4", "k=1..4", "(1,k) = (2..9,k)")),
    };
}

// Section 20: row 15 is the total of rows 1–14, column 2 of columns 3–10;
// column 1 equals column 2 and bounds column 11.
Table checks_20() {
    return {
        shown_terms(sum("1-11", "k=1..11", "(15,k) = (1..14,k)")),
        sum("12-26", "r=1..15", "(r,2) = (r,3..10)"),
        cmp("27-41", "r=1..15", "(r,1) = (r,2)"),
        cmp("42-56", "r=1..15", "(r,1) >= (r,11)"),
    };
}

// Section 21: as section 20, column 1 bounding column 2.
Table checks_21() {
    return {
        shown_terms(sum("1-11", "c=1..11", "(15,c) = (1..14,c)")),
        sum("12-26", "r=1..15", "(r,2) = (r,3..10)"),
        cmp("27-41", "r=1..15", "(r,1) >= (r,2)"),
        cmp("42-56", "r=1..15", "(r,1) >= (r,11)"),
    };
}

// Section 22: three pairs of rows, the first of each bounding the second;
// row 5 at most rows 1 + 3, row 6 at most rows 2 + 4; column 1 bounds column 2.
Table checks_22() {
    return {
        cmp("1-3", "c=1..3", "(1,c) >= (2,c)"),
        cmp("4-6", "c=1..3", "(3,c) >= (4,c)"),
        cmp("7-9", "c=1..3", "(5,c) >= (6,c)"),
        cmp("10-12", "c=1..3", "(5,c) <= (1,c) + (3,c)"),
        cmp("13-15", "c=1..3", "(6,c) <= (2,c) + (4,c)"),
        cmp("16-21", "r=1..6", "(r,1) >= (r,2)"),
    };
}

}  // namespace tesk::osh1
