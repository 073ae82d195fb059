// The texts of figures in a text document's table cells: which texts are
// figures (the texts the word processor must never break over lines), and
// how a figure handed over as a number is written in an office's notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/figure.h"

namespace tesk::office {

// Whether the text (UTF-8) is one figure: a sign or none ("-", "+", "−"),
// digits, which blanks (plain, no-break or thin) may part into groups, and a
// decimal part after a point or a comma: "284915307", "-12345678901.23",
// "1 234 567,5". Anything else, an empty text among it, is not.
bool is_figure_text(std::string_view text);

// How an office writes a number with decimals: what stands before a number
// below zero, what parts the decimals from the whole, and what parts the
// digit groups of the whole, counted from the decimals: the first group, then
// every further one. Without a group separator the whole has no groups; the
// plain notation is the program's own: "-46637.81".
struct Notation {
    std::string minus = "-", decimal = ".", group{};
    int first_group = 3, next_group = 3;
    friend bool operator==(const Notation&, const Notation&) = default;
};

// The number an office is asked to write to show its notation, and the
// notation its text shows ("-1 234 567 890,25" in Russian, "-1.234.567.890,25"
// in German), a plain blank between its groups taken as a no-break one; none
// for a text that is not that number.
inline constexpr double notation_probe = -1234567890.25;
std::optional<Notation> notation_of(std::string_view probe_text);

// A figure as the word processor writes a number handed to it: a whole one
// as its digits ("46637", "-3"), one with hundredths in the notation, its
// decimals without trailing zeros ("46 637,81", "-0,5" in Russian).
std::string figure_text(Figure f, const Notation& notation = {});

}  // namespace tesk::office
