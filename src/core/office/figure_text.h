// Which texts of a text document's table cells are figures: the texts the
// word processor must never break over lines.
#pragma once

#include <string_view>

namespace tesk::office {

// Whether the text (UTF-8) is one figure: a sign or none ("-", "+", "−"),
// digits, which blanks (plain, no-break or thin) may part into groups, and a
// decimal part after a point or a comma: "284915307", "-12345678901.23",
// "1 234 567,5". Anything else, an empty text among it, is not.
bool is_figure_text(std::string_view text);

}  // namespace tesk::office
