// Stored documents for the control tests: sections from a few cells, messages and journal rows read back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "control/form_level.h"
#include "db/database.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "support/context.h"

namespace tesk::test {

// A cell of a section in the field notation of the forms: row, field number (3 is col_03), value.
struct Cell {
    int row;
    int field;
    const char* value;
};

// Stores section `section` of the context's document whole: zeros except the cells given.
inline void store_section(const Database& db, Context ctx, int section, const std::vector<Cell>& cells) {
    const FormInfo* form = find_form(ctx.current_form);
    ASSERT_NE(form, nullptr) << ctx.current_form;
    ASSERT_LE(section, static_cast<int>(form->sections.size()));
    const SectionSize& size = form->sections[static_cast<std::size_t>(section - 1)];
    Grid g(size.rows, size.cols);
    for (const Cell& c : cells) {
        ASSERT_TRUE(g.contains(c.row, c.field - 2)) << "section " << section << " r" << c.row << " c" << c.field;
        g.at(c.row, c.field - 2) = *Figure::parse(c.value);
    }
    ctx.current_raz = Get_razdel_str(section);
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
}
inline void store_section(const Database& db, const Context& ctx, int section, std::initializer_list<Cell> cells = {}) {
    store_section(db, ctx, section, std::vector<Cell>(cells));
}

// The message of a formula in table correct (the one the checks look up).
inline std::string message_of(const Database& db, const std::string& form, const std::string& razdel, int n) {
    auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = ?1 AND razdel = ?2 AND num_of_formula = ?3 "
                         "ORDER BY rowid LIMIT 1");
    st.bind(1, form).bind(2, razdel).bind(3, n);
    EXPECT_TRUE(st.step()) << "no message " << form << razdel << n;
    return st.text(0);
}

// The numbers of the form-level messages of a form in table correct, in order.
inline std::vector<int> worded_numbers(const Database& db, const std::string& form) {
    auto st = db.prepare("SELECT num_of_formula FROM correct WHERE code_of_form = ?1 AND razdel = '00' "
                         "ORDER BY num_of_formula");
    st.bind(1, form);
    std::vector<int> worded;
    while (st.step()) worded.push_back(static_cast<int>(st.integer(0)));
    return worded;
}

inline void set_message(const Database& db, const std::string& form, const std::string& razdel, int n,
                        const std::string& text) {
    auto st = db.prepare("UPDATE correct SET comment = ?4 WHERE code_of_form = ?1 AND razdel = ?2 AND num_of_formula = ?3");
    st.bind(1, form).bind(2, razdel).bind(3, n).bind(4, text);
    st.run();
}

// The jorncorr rows of a document as "section:result", in section order.
inline std::vector<std::string> journal_of(const Database& db, const Context& ctx) {
    auto st = db.prepare(
        "SELECT num_of_raz, correction_ok FROM jorncorr WHERE cur_year = ?1 AND num_of_region = ?2 AND "
        "num_of_subreg = ?3 AND code_of_form = ?4 AND place = ?5 ORDER BY num_of_raz");
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_subreg);
    st.bind(4, ctx.current_form).bind(5, ctx.current_type_of_place);
    std::vector<std::string> out;
    while (st.step()) out.push_back(st.text(0) + ":" + (st.integer(1) ? "ok" : "failed"));
    return out;
}

// Formula n of a form-level run was evaluated, with this outcome and values text.
inline void expect_outcome(const FormLevelRun& r, int n, bool passed, const std::string& text) {
    for (const auto& o : r.formulas)
        if (o.number == n) {
            EXPECT_EQ(o.passed, passed) << "formula " << n;
            EXPECT_EQ(o.values_text, text) << "formula " << n;
            return;
        }
    ADD_FAILURE() << "formula " << n << " was not evaluated";
}

}  // namespace tesk::test
