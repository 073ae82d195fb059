// What a form's folder says of a plain grid window (rows named from a directory, no picture, no
// colours), and the registry of those windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

enum class GridWindowKind {
    Entry,   // keys a section in from its directory's rows; stores on closing, records jornform
    Editor,  // edits a stored section or shows the region's total; checks; stores on closing, records jorncorr
};

// A heading drawn above the grid over grid columns first … last (1 is the
// row name, 2 the row code, 3 … the figures); level 0 is the top line.
struct GridHeading {
    std::string text;
    int first = 1, last = 1;
    int level = 0;
};

struct GridWindowDef {
    std::string name;    // "ed_8_2", the registry's name
    std::string object;  // "form_ed8_2", the window object
    GridWindowKind kind = GridWindowKind::Editor;
    std::string form;     // "d8    "
    std::string section;  // "02"
    std::string caption;  // the caption before the first activation
    // Entry windows: the row-name directory table the rows come from
    // ("sl_d8_2"); editors name their rows from the directory `row`.
    std::string directory;
    int figures = 9;  // figure columns col_03 … col_(figures + 2)
    std::vector<GridHeading> headings;
    // Whether the user can drag the heights of the grid's header and rows.
    bool resizable = false;
    // Editors: the section editor whose formulas "Коррекция" runs ("d802").
    std::string checks;
    std::size_t width = 100;  // characters of cmust and cis
};

// The window registered under this name, or nullptr.
const GridWindowDef* find_grid_window(std::string_view name);
// Every registered grid window.
const std::vector<GridWindowDef>& grid_windows();

}  // namespace tesk
