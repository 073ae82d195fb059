// The inter-form control's comparison of 76-РИК (интернаты) with 76-РИК, figure by figure.
#include "control/between_forms.h"

#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

// "Форма № 76-рик (интернаты) (государственные) Раздел 1.1 строка 02 графа 05".
void append_cell(std::string& to, const std::string& form_words, const std::string& owner, const AllformsRow& row,
                 const std::string& field) {
    to += form_words;
    to += "(" + owner + ")";
    to += " Раздел " + Get_razdel_str_Exceptions(row.code_of_form, Get_razdel_dig(row.razdel), row.razdel);
    to += " строка " + right_chars(row.num_of_row, 2);
    to += " графа " + field;
}

}  // namespace

std::vector<check::ProtocolRow> compare_76rii_with_76rik(const Database& db, const Context& ctx,
                                                         const std::string& place) {
    std::vector<check::ProtocolRow> out;
    const std::string owner = Get_name_of_object(db, "list_pr_owner", "0" + place);
    const int sections = Get_count_of_razdel(db, "76rik ");
    for (int s = 1; s <= sections; ++s) {
        const std::string raz = Get_razdel_str(s);
        const std::vector<AllformsRow> boarding = Load_razdel1(db, ctx, "76rii ", place, raz);
        if (boarding.empty()) continue;
        const std::vector<AllformsRow> all = Load_razdel1(db, ctx, "76rik ", place, raz);
        if (all.empty()) continue;
        // The columns of the boarding schools' section; a section the directory
        // lacks is compared in every figure column a row holds.
        int cols = Get_count_of_col_on_razdel(db, "76rii ", raz);
        if (cols <= 0 || cols > allforms_figure_columns) cols = allforms_figure_columns;
        // Rows are paired by their row codes; a row that one of the forms lacks is not compared.
        std::size_t b = 0;
        for (const AllformsRow& row : all) {
            while (b < boarding.size() && boarding[b].num_of_row < row.num_of_row) ++b;
            if (b == boarding.size()) break;
            const AllformsRow& bs = boarding[b];
            if (bs.num_of_row != row.num_of_row) continue;
            for (int i = 1; i <= cols; ++i) {
                if (bs.figure(i) <= row.figure(i)) continue;
                const std::string field = Get_col_str(i);
                std::string cmust;
                append_cell(cmust, "Форма № 76-рик (интернаты) ", owner, bs, field);
                cmust += '\n';
                cmust += " <= ";
                append_cell(cmust, "Форма № 76-рик ", owner, row, field);
                std::string cis = check::value_text(bs.figure(i)) + "<=" + check::value_text(row.figure(i));
                out.push_back({cut_chars(cmust, between_forms_width), cut_chars(cis, between_forms_width)});
            }
        }
    }
    return out;
}

}  // namespace tesk
