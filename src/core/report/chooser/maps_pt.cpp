// The chooser's printouts of the vocational forms 1, 2, 3, 5, 11 and 20 and of
// the one-section form "pt1svn".
#include "report/chooser/maps.h"

namespace tesk {

namespace {

// ПТ-1, section 01, in the number form. The map was drawn for a section of
// 12 rows and 20 columns; today's section has 11 rows and 18 columns, so the
// cells both hold are printed. Sections 02–04 whole.
std::vector<MapLine> pt1() {
    return {
        rows(1, 7, 1, 12, 4, {{1, 20, 6}})
            .as(CellText::Number)
            .skipping({5, 8, 9, 10, 11, 12}, {5})
            .skipping({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}, {20})
            .skipping({11, 12}, {19})
            .within_today_section(),
        whole_section(2, 8, 4, 5),
        whole_section(3, 9, 4, 5),
        whole_section(4, 10, 4, 5),
    };
}

// ПТ-2, section 01: 47 rows of 5 columns, from row 42 on only column 2. The
// map was drawn for a longer section than today's of 6 rows and 6 columns:
// the cells both hold are printed.
std::vector<MapLine> pt2() {
    return {
        rows(1, 7, 1, 41, 4, {{1, 5, 6}}).within_today_section(),
        rows(1, 7, 42, 47, 4, {{2, 2, 7}}).within_today_section(),
    };
}

// ПТ-3, section 01: 22 rows of 5 columns. Today's section (35 rows, 31
// columns) is wider and longer than the map: the cells both hold are printed.
std::vector<MapLine> pt3() {
    return {
        rows(1, 7, 1, 22, 4, {{1, 5, 6}})
            .skipping({4, 5}, {3})
            .skipping({7}, {2, 4})
            .skipping({16, 17, 18}, {2})
            .skipping({21}, {2, 3, 4, 5})
            .within_today_section(),
    };
}

// ПТ-11: no title; section 01's one row in row 7 of table 1, its column 18
// in cell (1, 2).
std::vector<MapLine> pt11() {
    return {
        rows(1, 1, 1, 1, 6, {{1, 17, 2}}),
        rows(1, 1, 1, 1, 0, {{18, 18, 2}}),
        whole_section(2, 2, 4, 2),
        rows(3, 3, 1, 10, 4, {{1, 5, 3}}),
        rows(4, 4, 1, 20, 2, {{1, 2, 3}}),
    };
}

std::vector<MapLine> pt20() {
    return {
        rows(1, 1, 1, 16, 5, {{1, 12, 3}}),
        rows(1, 1, 17, 18, 5, {{1, 1, 3}}),
    };
}

ChooserPrintout untitled(std::string name, std::string form, const std::string& printed, std::vector<MapLine> lines) {
    ChooserPrintout p;
    p.name = std::move(name);
    p.form = std::move(form);
    p.documents = {document_of(printed, p.form, std::nullopt)};
    p.lines = std::move(lines);
    return p;
}

}  // namespace

std::vector<ChooserPrintout> pt_printouts() {
    // ПТ-5 in the spreadsheet program: the title on sheet 1 in cell (29, 1),
    // the section whole on sheet 2 from (5, 6).
    ChooserPrintout pt5;
    pt5.name = "otchet_pt5sv";
    pt5.form = "pt5sv ";
    pt5.program = OfficeProgram::Spreadsheet;
    pt5.documents = {{"pt5sv.xlt", TitleCell{1, 29, 1}}};
    pt5.lines = {whole_section(1, 2, 4, 5)};

    // "pt1svn": a title document, then section 01 in table 1 of a second one.
    ChooserPrintout pt1svn;
    pt1svn.name = "otchet_pt1svn";
    pt1svn.form = "pt1svn";
    pt1svn.documents = {{"otpt1svn_tl.dot", TitleCell{}}, {"otpt1svn01.dot", std::nullopt}};
    pt1svn.lines = {rows(1, 1, 1, 29, 3, {{1, 3, 4}}).into_document(2)};

    return {
        word_printout("otchet_pt1sv", "pt1sv ", pt1()),
        word_printout("otchet_pt2sv", "pt2sv ", pt2()),
        word_printout("otchet_pt3sv", "pt3sv ", pt3()),
        pt5,
        untitled("otchet_pt11sv", "pt11s ", "pt11sv", pt11()),
        untitled("otchet_pt20sv", "pt20s ", "pt20sv", pt20()),
        pt1svn,
    };
}

}  // namespace tesk
