// ОШ-1, section 1: the captions of the institution's languages and the rows they switch off.
#include "editor/primary_document.h"
#include "forms/osh1/osh1.h"
#include "util/text.h"

namespace tesk::osh1 {

namespace {

// The screen rows of language i: 1–2, 3–4 and 5–6 for the first three, then one row each from 7.
std::vector<int> rows_of_language(int i) {
    if (i <= 3) return {2 * i - 1, 2 * i};
    return {i + 3};
}

// The language's caption is hidden and its rows closed; their cells stay shown.
void switch_off(PrimaryDocument& doc, int npage, int i) {
    doc.hide_label(i);
    for (int r : rows_of_language(i)) doc.switch_off_row(npage, r);
}

}  // namespace

void init_statlabel(PrimaryDocument& doc, int npage, int min_i, int max_i, const std::vector<std::string>& names) {
    auto name = [&](int i) {
        return i >= 1 && i <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i - 1)] : std::string();
    };
    for (int i = min_i; i <= max_i; ++i) {
        doc.set_label(i, name(i));
        if (i > 3 && starts_with(name(i), "Русский")) switch_off(doc, npage, i);
    }
    if (starts_with(name(1), name(2))) switch_off(doc, npage, 2);
    if (starts_with(name(1), name(3)) || starts_with(name(2), name(3))) switch_off(doc, npage, 3);
}

}  // namespace tesk::osh1
