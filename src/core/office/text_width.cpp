#include "office/text_width.h"

#include <cmath>
#include <iterator>

#include "office/office.h"

namespace tesk::office {

namespace {

// The advance width of a character in ems, regular and bold. The characters
// of figures are exact; the letters, punctuation and signs of Latin and
// Cyrillic text take the wider of DejaVu Serif's and DejaVu Sans's (the
// fonts the office prints a text document's and a sheet's default fonts in
// where those are missing; every usual font of either kind is narrower),
// bold 1.26 times as wide, the most any of them grows; any other character
// takes the width of a wide Cyrillic capital, so that a text is never thought
// narrower than it prints.
struct Ems {
    double regular, bold;
};

// In thousandths of an em: the printable ASCII characters from the blank, and
// the Cyrillic letters from "А" to "я".
constexpr unsigned short ascii_ems[] = {
    318, 402, 460, 838, 637, 951, 891, 275, 391, 391, 500, 838, 318, 361, 318, 337, 637, 637, 637,  637,
    637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 537, 1000, 723, 735, 766, 802, 730, 694, 799,
    873, 396, 401, 748, 665, 1024, 875, 820, 673, 820, 753, 686, 667, 843, 723, 1028, 712, 661, 695, 391,
    337, 391, 838, 500, 500, 613, 641, 561, 641, 616, 371, 641, 645, 320, 311, 606, 320, 975, 645, 612,
    641, 641, 479, 521, 402, 645, 592, 856, 592, 592, 527, 637, 337, 637, 838};
constexpr unsigned short cyrillic_ems[] = {
    758, 735, 735, 663, 813, 730, 1124, 642, 873, 873, 774, 835, 1024, 873, 820, 873, 673, 766, 667, 723, 861, 712,
    873, 773, 1142, 1142, 833, 984, 687, 766, 1194, 808, 613, 617, 590, 526, 692, 616, 920, 546, 667, 667, 625, 640,
    778, 667, 612, 667, 641, 561, 583, 592, 855, 592, 681, 662, 930, 942, 707, 796, 590, 561, 871, 631};
static_assert(std::size(ascii_ems) == 0x7f - 0x20 && std::size(cyrillic_ems) == 0x450 - 0x410);

Ems text_character(unsigned short thousandths) {
    const double regular = thousandths / 1000.0;
    return {regular, 1.26 * regular};
}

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
        case U'\u0401':  // Ё, ё
            return text_character(730);
        case U'\u0451':
            return text_character(616);
        case U'\u00ab':  // « »
        case U'\u00bb':
            return text_character(612);
        case U'\u2013':  // –
            return text_character(500);
        case U'\u2014':  // —
            return text_character(1000);
        case U'\u2116':  // №
            return text_character(1041);
        default:
            break;
    }
    if (c > U' ' && c < 0x7f) return text_character(ascii_ems[c - 0x20]);
    if (c >= 0x410 && c < 0x450) return text_character(cyrillic_ems[c - 0x410]);
    return {0.9, 1.0};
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
