// The wordings of a table's numbered formulas, for the directory of messages.
#include "check/engine.h"
#include "check/kinds.h"

namespace tesk::check {

std::vector<std::pair<int, std::string>> Rules::wordings(const std::string& section_label,
                                                         const ColumnName& column_name) const {
    return wordings("Раздел " + section_label + ": ", {}, column_name);
}

std::vector<std::pair<int, std::string>> Rules::wordings(const std::string& prefix,
                                                         const std::function<std::string(int)>& name,
                                                         const ColumnName& column_name) const {
    std::vector<std::pair<int, std::string>> out;
    const Words words{*p_, name, &column_name};
    for (const Segment& s : p_->segments) {
        if (s.kind->message) continue;  // unnumbered formulas have messages of their own
        if (s.block->again) continue;   // a shared number is worded by the first formula that takes it
        each_formula(s, *p_, [&](const Formula& f) {
            std::string w = prefix;
            s.kind->wording(s, f, words, w);
            for (std::size_t k = 0; k < s.block->places.size(); ++k)
                w += (k == 0 ? " (только для места " : ", ") + s.block->places[k] + (k + 1 == s.block->places.size() ? ")" : "");
            out.emplace_back(f.number, std::move(w));
        });
    }
    return out;
}

}  // namespace tesk::check
