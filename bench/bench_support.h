// What the benchmarks share: a fresh temporary folder, a district's document context and a stored document.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/context.h"
#include "proc/rows.h"

namespace tesk::bench {

inline std::filesystem::path fresh_folder() {
    std::string t = (std::filesystem::temp_directory_path() / "tesk-bench-XXXXXX").string();
    if (!mkdtemp(t.data())) std::abort();
    return t;
}

// Section 01 of 76-РИК, place 1, year 2010, of district `district` of region 001.
inline Context context_of(int district) {
    Context c;
    c.current_year = "2010";
    c.current_reg = "001";
    c.current_subreg = "001" + Get_row_str(district).substr(1);
    c.current_form = "76rik ";
    c.current_type_of_place = "1";
    c.current_raz = "01";
    return c;
}

// Every section of the catalogue's form key.code_of_form stored under `key`
// (its section set to each in turn), cell (row, col) of the section with
// index s (from 0) holding figure(s, row, col). The caller holds the transaction.
template <class Figures>
void store_form_document(const Database& db, AllformsKey key, Figures&& figure) {
    const FormInfo* form = find_form(key.code_of_form);
    if (!form) std::abort();
    for (std::size_t s = 0; s < form->sections.size(); ++s) {
        key.razdel = Get_razdel_str(static_cast<int>(s) + 1);
        for (int row = 1; row <= form->sections[s].rows; ++row) {
            Astr a{Get_row_str(row), {}};
            for (int col = 1; col <= form->sections[s].cols; ++col)
                a.figures.push_back(figure(static_cast<int>(s), row, col));
            write_allforms_row(db, key, a);
        }
    }
}

}  // namespace tesk::bench
