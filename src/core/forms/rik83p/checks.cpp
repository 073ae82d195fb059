// 83-РИК первичная, section 01: the check formulas in the 29 families of the form's control table.
#include "forms/rik83p/rik83p.h"

namespace tesk::rik83p {

using namespace check;

// Rows 1–40 take every column; rows 41–48 show column 1 alone. The column
// totals of families 1–6 count, colour and list only the shown cells.
Table checks_01() {
    return {
        // Families 1–6: a row of totals against rows of the same column.
        visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (7,c) + (38,c) + (40,c)")),
        visible_only(sum("29-56", "c=1..28", "(2,c) = (3..6,c)")),
        visible_only(sum("57-84", "c=1..28", "(7,c) = (8,c) + (29..35,c)")),
        visible_only(sum("85-112", "c=1..28", "(8,c) = (9..28,c)")),
        visible_only(sum("113-140", "c=1..28", "(39,c) <= (7,c) + (38,c)")),
        visible_only(sum("141", "", "(41,1) = (43,1) + (44,1)")),
        // Families 7–11: column 1 of rows 1–40 against columns of the same row.
        sum("142-181", "r=1..40", "(r,1) = (r,4..5)"),
        sum("182-221", "r=1..40", "(r,1) = (r,7..10)"),
        sum("222-261", "r=1..40", "(r,1) = (r,19..23)"),
        sum("262-301", "r=1..40", "(r,1) = (r,24..26)"),
        sum("302-341", "r=1..40", "(r,1) >= (r,13) + (r,15) + (r,17) + (r,18)"),
        // Families 12–21: one cell at least another.
        cmp("342-369", "c=1..28", "(7,c) >= (36,c)"),
        cmp("370-397", "c=1..28", "(7,c) >= (37,c)"),
        cmp("398", "", "(41,1) >= (42,1)"),
        cmp("399-438", "r=1..40", "(r,1) >= (r,3)"),
        cmp("439-478", "r=1..40", "(r,1) >= (r,6)"),
        cmp("479-518", "r=1..40", "(r,11) >= (r,12)"),
        cmp("519-558", "r=1..40", "(r,13) >= (r,14)"),
        cmp("559-598", "r=1..40", "(r,15) >= (r,16)"),
        cmp("599-638", "r=1..40", "(r,26) >= (r,27)"),
        cmp("639-678", "r=1..40", "(r,27) >= (r,28)"),
        // Families 22 and 23: rows 3 and 5 alone.
        sum("679", "", "(3,1) = (3,13) + (3,15)"),
        sum("680", "", "(5,1) = (5,13) + (5,15) + (5,17) + (5,18)"),
        // Families 24–29: rows 45–48 of column 1.
        cmp("681", "", "(1,1) >= (45,1)"),
        cmp("682", "", "(1,11) >= (46,1)"),
        cmp("683", "", "(8,1) >= (47,1)"),
        cmp("684", "", "(2,1) >= (48,1)"),
        cmp("685", "", "(47,1) <= (8,24) + (8,25)"),
        cmp("686", "", "(47,1) >= (8,24)"),
    };
}

}  // namespace tesk::rik83p
