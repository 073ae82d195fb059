// How wide a line of text prints, estimated without the office: the advance
// widths of DejaVu Serif and DejaVu Sans, the wider of the two, which the
// office prints a text document's and a sheet's default fonts in where those
// fonts are missing, and which are wider than them.
#pragma once

#include <string_view>

namespace tesk::office {

// The width of the text (UTF-8) in ems of its font, regular or bold.
double text_ems(std::string_view text, bool bold = false);

// The width of the text at `points`, in hundredths of a millimetre.
long text_width(std::string_view text, double points, bool bold = false);

}  // namespace tesk::office
