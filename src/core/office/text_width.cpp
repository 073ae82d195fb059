#include "office/text_width.h"

#include <cmath>

#include "office/office.h"

namespace tesk::office {

namespace {

// The advance width of a character in ems, regular and bold. The characters
// of figures are exact; any other takes the width of a wide Cyrillic capital,
// so that a text is never thought narrower than it prints.
struct Ems {
    double regular, bold;
};

Ems ems_of(char32_t c) {
    if (c >= U'0' && c <= U'9') return {0.636, 0.696};
    switch (c) {
        case U' ':
        case U'\u00a0':
        case U',':
        case U'.':
            return {0.318, 0.348};
        case U'\u2009':  // thin spaces
        case U'\u202f':
            return {0.2, 0.22};
        case U'-':
            return {0.338, 0.415};
        case U'\u2212':  // the minus sign
            return {0.838, 0.838};
        case U'X':
            return {0.712, 0.776};
        default:
            return {0.9, 1.0};
    }
}

}  // namespace

double text_ems(std::string_view text, bool bold) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t extra = b < 0xc0 ? 0 : b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : 1;
        char32_t c = extra == 0 ? b : b & (0x3fu >> extra);
        for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3fu);
        const Ems e = ems_of(c);
        ems += bold ? e.bold : e.regular;
        i += extra + 1;
    }
    return ems;
}

long text_width(std::string_view text, double points, bool bold) {
    return std::lround(std::ceil(text_ems(text, bold) * points * hmm_per_point));
}

}  // namespace tesk::office
