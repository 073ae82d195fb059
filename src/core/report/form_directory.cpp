#include "report/form_directory.h"

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

FormDirectory FormDirectory::read_entry(const Database& db, std::string_view form) {
    FormDirectory d;
    d.form = form_code(rtrim(form));
    auto st = db.prepare("SELECT name_of_form, count_raz, pr_department, per FROM nameform WHERE code_of_form = ?1");
    st.bind(1, d.form);
    if (st.step()) {
        d.name = trim(st.text(0));
        d.count_of_razdel = Get_row_dig(st.text(1));
        d.pr_department = st.text(2);
        d.summary = trim(st.text(3)) != "1";
    }
    return d;
}

FormDirectory FormDirectory::read(const Database& db, std::string_view form) {
    ReadTransaction reading(db);
    FormDirectory d = read_entry(db, form);
    {
        auto st = db.prepare("SELECT razdel, count_of_row, count_of_col FROM razdel WHERE code_of_form = ?1");
        st.bind(1, d.form);
        while (st.step()) {
            Section& s = d.sections[st.text(0)];
            s.count_of_row = st.text(1);
            s.count_of_col = st.text(2);
        }
    }
    auto st = db.prepare(
        "SELECT razdel, num_of_row, name_of_row FROM \"row\" WHERE code_of_form = ?1 ORDER BY razdel, num_of_row");
    st.bind(1, d.form);
    while (st.step()) d.sections[st.text(0)].rows.emplace_back(st.text(1), st.text(2));
    return d;
}

int FormDirectory::count_of_str(std::string_view raz) const {
    auto it = sections.find(raz);
    return it == sections.end() ? 0 : Get_row_dig(it->second.count_of_row);
}

int FormDirectory::count_of_col(std::string_view raz) const {
    auto it = sections.find(raz);
    return it == sections.end() ? 0 : Get_row_dig(it->second.count_of_col);
}

const std::vector<FormDirectory::NamedRow>& FormDirectory::named_rows(std::string_view raz) const {
    static const std::vector<NamedRow> none;
    auto it = sections.find(raz);
    return it == sections.end() ? none : it->second.rows;
}

}  // namespace tesk
