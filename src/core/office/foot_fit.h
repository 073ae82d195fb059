// How the middle of a page's foot stands whole between its left and right
// parts, worked out without the office from the widths text_width estimates.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tesk::office {

// The character height of a foot, and the least its middle is set in on one
// line before it is broken over lines; whole points, as a workbook keeps them.
inline constexpr double foot_points = 8, foot_least_points = 7;
// The height of a line of a foot in ems of its characters, with room to spare.
inline constexpr double foot_line_ems = 1.25;

// The middle's look: its character height, and the blanks of its text (their
// offsets in bytes) that end its lines.
struct FootMiddle {
    double points = foot_points;
    std::vector<std::size_t> breaks{};
};

// The middle of a foot `width` wide (in hundredths of a millimetre) whose
// left and right parts are `left_ems` and `right_ems` wide in ems of
// foot_points, centred between them and kept an em away from either: `text`
// followed by `tail_ems` ems (a field the office fills in). At foot_points on
// one line where it fits there, else at foot_least_points on one line, else
// at foot_least_points over lines broken at its blanks, each as long as fits,
// none beginning with a dash or with the tail alone; smaller, in whole
// points, where a word alone would not fit.
FootMiddle fit_foot_middle(std::string_view text, double tail_ems, double left_ems, double right_ems, long width);

}  // namespace tesk::office
