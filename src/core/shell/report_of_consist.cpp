#include "shell/report_of_consist.h"

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

void Increment_Doc(int& nd, int& nd_ok, int& nd_nok, bool bf_ok, int ninc_step) {
    nd += ninc_step;
    (bf_ok ? nd_ok : nd_nok) += ninc_step;
}

void count_of_document(const Database& db, const std::string& year, const std::string& cform,
                       const std::string& cplace, int& ndoc, int& ndoc_ok, int& ndoc_nok) {
    auto st = db.prepare(
        "SELECT num_of_region, num_of_subreg, correction_ok FROM jorncorr WHERE cur_year = ?1 AND code_of_form = ?2 "
        "AND place = ?3 ORDER BY num_of_region, num_of_subreg, code_of_form, place, num_of_raz");
    st.bind(1, year).bind(2, cform).bind(3, cplace);
    // The rows of one district follow one another: each run is a document.
    bool any = false, ok = true;
    std::string region, district;
    while (st.step()) {
        std::string r = st.text(0), d = st.text(1);
        if (any && (r != region || d != district)) {
            Increment_Doc(ndoc, ndoc_ok, ndoc_nok, ok, 1);
            ok = true;
        }
        any = true;
        region = std::move(r);
        district = std::move(d);
        if (ok) ok = st.integer(2) != 0;
    }
    if (any) Increment_Doc(ndoc, ndoc_ok, ndoc_nok, ok, 1);
}

std::pair<std::string, std::string> counted_form_and_place(std::string_view code_of_form) {
    std::string code = form_code(code_of_form);
    for (std::string_view whole : {"nd1", "103rik", "d11", "d13"})
        if (starts_with(code, whole)) return {code, "1"};
    // A sixth character that is a place number names the place of a form
    // listed once per place; any other (the blank of most codes, the letter
    // of "76rikf") belongs to the code, whose documents are of place "1".
    const char sixth = code[5];
    if (sixth >= '1' && sixth <= '9') return {code.substr(0, 5) + " ", std::string(1, sixth)};
    return {code, "1"};
}

std::vector<ConsistRow> Report_of_consist(const Database& db, const std::string& year) {
    std::vector<std::pair<std::string, std::string>> forms;  // cList_of_Form: code, name
    {
        auto st = db.prepare("SELECT code_of_form, name_of_form FROM nameform WHERE per = '0' ORDER BY num_of_bar, rowid");
        while (st.step()) forms.emplace_back(st.text(0), st.text(1));
    }
    std::vector<ConsistRow> out;
    out.reserve(forms.size());
    for (const auto& [code, name] : forms) {
        ConsistRow row;
        row.name_of_form = cut_chars(name, 50);
        auto [cform, cplace] = counted_form_and_place(code);
        count_of_document(db, year, cform, cplace, row.document, row.document_ok, row.document_nok);
        out.push_back(std::move(row));
    }
    return out;
}

std::string report_of_consist_title(const std::string& year) {
    return "Отчет по сводным формам ФГСН. " + get_name_of_period(year);
}

}  // namespace tesk
