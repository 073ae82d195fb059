/*
 * Compares widths estimated in ems, multiplied by a character height, with the room in points: one
 * line is tried first, then lines are filled greedily word by word.
 */
#include "office/foot_fit.h"

#include <algorithm>

#include "office/office.h"
#include "office/text_width.h"

namespace tesk::office {

FootMiddle fit_foot_middle(std::string_view text, double tail_ems, double left_ems, double right_ems, long width) {
    // The middle is centred, so the wider side counts twice: width 19000 with sides of 10 and 6
    // ems gives 538.6 - 2 * 11 * 8, about 362.6 points.
    const double room = static_cast<double>(width) / hmm_per_point - 2 * (std::max(left_ems, right_ems) + 1) * foot_points;
    const double whole = text_ems(text) + tail_ems;
    if (whole * foot_points <= room) return {foot_points};
    // Without any room no height could fit, so the text stays unbroken.
    if (whole * foot_least_points <= room || room <= 0) return {foot_least_points};

    // The words between the blanks, the last with the tail.
    struct Word {
        std::size_t blank;  // the blank before it (none before the first)
        double ems;
    };
    std::vector<Word> words;
    const double blank = text_ems(" ");
    // Even an empty text yields one word, which back() and front() below rely on.
    for (std::size_t at = 0, end = 0;; at = end + 1) {
        end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // No line begins with a dash, nor with the tail alone.
        const bool glued = !words.empty() && (word == "—" || word == "–" || (word.empty() && end == text.size()));
        if (glued)
            words.back().ems += blank + text_ems(word);
        else
            words.push_back({at == 0 ? 0 : at - 1, text_ems(word)});
        if (end == text.size()) break;
    }
    words.back().ems += tail_ems;
    double widest = 0;
    for (const Word& w : words) widest = std::max(widest, w.ems);
    // The height stops at 1 point, even if the widest word still overflows.
    FootMiddle m{foot_least_points};
    while (m.points > 1 && widest * m.points > room) m.points -= 1;

    double line = words.front().ems;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if ((line + blank + words[i].ems) * m.points <= room) {
            line += blank + words[i].ems;
            continue;
        }
        // For "ab cd" broken before "cd", this is offset 2.
        m.breaks.push_back(words[i].blank);
        line = words[i].ems;
    }
    return m;
}

}  // namespace tesk::office
