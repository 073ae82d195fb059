// The chooser's printout of Д-9: section 01 over tables 7–9 in an order of its
// own, with crosses "X" (Latin) and rows of two layouts; sections 02 and 03
// whole into tables 11 and 12. Every figure in the number form.
#include "report/chooser/maps.h"

namespace tesk {

namespace {

const std::string x = "X";

// Table 7, source columns 1–7: layout A writes columns 3 and 4 into document
// columns 5 and 6, layout B columns 1–7 into 3–9.
MapLine a(int first, int last, int row_shift) { return rows(1, 7, first, last, row_shift, {{3, 4, 5}}); }
MapLine b(int first, int last, int row_shift) { return rows(1, 7, first, last, row_shift, {{1, 7, 3}}); }

std::vector<MapLine> table7() {
    return {
        a(1, 1, 4),
        b(2, 2, 4),
        a(5, 23, 2).every_second(),
        b(6, 24, 2).every_second(),
        a(25, 27, 2).every_second(),
        rows(1, 7, 26, 28, 2, {{2, 5, 4}}).every_second().marking({}, {3, 8, 9}, x),
        a(3, 3, 28),
        b(4, 4, 28),
        rows(1, 7, 29, 30, 4, {{2, 2, 4}, {5, 5, 7}}).marking({}, {3, 5, 6, 8, 9}, x),
        rows(1, 7, 31, 32, 4, {{2, 2, 5}, {5, 5, 8}}).marking({}, {4, 6, 7, 9, 10}, x),
        rows(1, 7, 68, 68, -31, {{2, 2, 5}, {5, 5, 8}}).marking({}, {4, 6, 7, 9, 10}, x),
        a(33, 41, 5).every_second(),
        rows(1, 7, 34, 42, 5, {{1, 5, 3}, {7, 7, 9}}).every_second().marking({}, {8}, x),
        rows(1, 7, 69, 70, -21, {{1, 2, 3}, {5, 5, 7}}).marking({}, {5, 6, 8, 9}, x),
    };
}

// Table 8, source columns 8–27 into document columns 3–22 (c − 5); row 17 takes nothing.
std::vector<MapLine> table8() {
    const ColumnRun all{8, 27, 3};
    return {
        rows(1, 8, 43, 43, -38, {all}),
        rows(1, 8, 44, 44, -26, {all}).marking({}, {4}, x),
        rows(1, 8, 45, 51, -39, {all}),
        rows(1, 8, 52, 52, -39, {all}).marking({}, {20, 21, 22}, x),
        rows(1, 8, 53, 53, -39, {{8, 8, 3}}),
        rows(1, 8, 54, 55, -39, {all}),
    };
}

// Table 9, source columns 8–27 into c − 5 (3–22) or, where said, c − 4 (4–23);
// crosses in place of the columns they stand for.
std::vector<MapLine> table9() {
    const ColumnRun at5{8, 27, 3}, at4{8, 27, 4};
    return {
        rows(1, 9, 56, 56, -51, {at5}).marking({}, {18, 19, 20, 21, 22}, x),
        rows(1, 9, 57, 58, -51, {at5}).marking({}, {4, 20, 21, 22}, x),
        rows(1, 9, 59, 59, -51, {at4}).marking({}, {5, 21, 22, 23}, x),
        rows(1, 9, 71, 71, -62, {at4}).marking({}, {5, 21, 22, 23}, x),
        rows(1, 9, 60, 60, -50, {at4}).marking({}, {5, 21, 22, 23}, x),
        rows(1, 9, 61, 62, -50, {at5}).marking({}, {4, 18, 19, 20, 21, 22}, x),
        rows(1, 9, 63, 65, -50, {at5}).marking({}, {4, 20, 21, 22}, x),
        rows(1, 9, 72, 73, -56, {at5}).marking({}, {4, 19, 20, 21, 22}, x),
        rows(1, 9, 66, 66, -48, {{8, 8, 3}}),
        rows(1, 9, 67, 67, -49, {{8, 8, 8}}),
        rows(1, 9, 74, 76, -55, {{8, 8, 3}}),
    };
}

std::vector<MapLine> d9() {
    std::vector<MapLine> l = table7();
    for (auto part : {table8(), table9()}) l.insert(l.end(), part.begin(), part.end());
    l.push_back(whole_section(2, 11, 3, 3));
    l.push_back(whole_section(3, 12, 3, 3));
    for (MapLine& line : l) line.as(CellText::Number);
    return l;
}

}  // namespace

std::vector<ChooserPrintout> d9_printouts() { return {word_printout("otchet_d9", "d9    ", d9())}; }

}  // namespace tesk
