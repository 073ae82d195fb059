// The inter-form control's comparison of 76-РИК (интернаты) with 76-РИК, figure by figure.
#include "control/between_forms.h"

#include "control/section_reads.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

// "Форма № 76-рик (интернаты) (государственные) Раздел 1.1 строка 02 графа 05".
void append_cell(std::string& to, const std::string& form_words, const std::string& owner, const std::string& form,
                 const std::string& razdel, const std::string& num_of_row, const std::string& field) {
    to += form_words;
    to += "(" + owner + ")";
    to += " Раздел " + printed_section(form, Get_razdel_dig(razdel));
    to += " строка " + right_chars(num_of_row, 2);
    to += " графа " + field;
}

}  // namespace

std::vector<check::ProtocolRow> compare_76rii_with_76rik(const Database& db, const Context& ctx,
                                                         const std::string& place) {
    SectionReads sections(db, ctx);
    return compare_76rii_with_76rik(db, place, sections);
}

std::vector<check::ProtocolRow> compare_76rii_with_76rik(const Database& db, const std::string& place,
                                                         SectionReads& sections) {
    // Its figures are written as the groups write theirs: whole digits however long.
    check::WholeDigits style;
    std::vector<check::ProtocolRow> out;
    const std::string owner = Get_name_of_object(db, "list_pr_owner", "0" + place);
    const int count = Get_count_of_razdel(db, "76rik ");
    const std::string boarding_form = "76rii ", all_form = "76rik ";
    for (int s = 1; s <= count; ++s) {
        const std::string raz = Get_razdel_str(s);
        // The columns of the boarding schools' section; a section the directory
        // lacks is compared in every figure column a row holds.
        int cols = Get_count_of_col_on_razdel(db, boarding_form, raz);
        if (cols <= 0 || cols > allforms_figure_columns) cols = allforms_figure_columns;
        const SectionRows& boarding = sections.rows(boarding_form, place, s, cols);
        if (boarding.empty()) continue;
        const SectionRows& all = sections.rows(all_form, place, s, cols);
        if (all.empty()) continue;
        // Rows are paired by their row codes; a row that one of the forms lacks is not compared.
        std::size_t b = 0;
        for (std::size_t k = 0; k < all.codes.size(); ++k) {
            const std::string& code = all.codes[k];
            while (b < boarding.codes.size() && boarding.codes[b] < code) ++b;
            if (b == boarding.codes.size()) break;
            if (boarding.codes[b] != code) continue;
            for (int i = 1; i <= cols; ++i) {
                const Figure x = boarding.figure(b, i), y = all.figure(k, i);
                if (x <= y) continue;
                const std::string field = Get_col_str(i);
                std::string cmust;
                append_cell(cmust, "Форма № 76-рик (интернаты) ", owner, boarding_form, raz, code, field);
                cmust += '\n';
                cmust += " <= ";
                append_cell(cmust, "Форма № 76-рик ", owner, all_form, raz, code, field);
                std::string cis = check::value_text(x) + "<=" + check::value_text(y);
                out.push_back({cut_chars(cmust, between_forms_width), cut_chars(cis, between_forms_width)});
            }
        }
    }
    return out;
}

}  // namespace tesk
