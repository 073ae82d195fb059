// What the tests of a primary form's document share: a database in a temporary folder, the form's
// editor, the documents stored, and the region's total over them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/primary_def.h"
#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/count.h"
#include "support/temp_folder.h"

namespace tesk::test {

// Every section of a document of the editor's form at 0.
inline std::vector<Grid> zero_document(const PrimaryEditor& e) {
    std::vector<Grid> doc;
    for (int n = 1; n <= e.section_count(); ++n) doc.emplace_back(e.rows(n), e.cols(n));
    return doc;
}

// Cell (r, c) of section n holds base + 10000·n + 100·r + c, every yes/no
// cell 1 ("Да") so that no dependency rule changes a figure, every spinner
// its lowest code.
inline std::vector<Grid> numbered_document(const PrimaryEditor& e, long long base = 0) {
    std::vector<Grid> doc;
    for (int n = 1; n <= e.section_count(); ++n) {
        Grid g(e.rows(n), e.cols(n));
        for (int r = 1; r <= g.rows(); ++r)
            for (int c = 1; c <= g.cols(); ++c) {
                const CellKind k = e.kind(n, r, c);
                g.at(r, c) = k == CellKind::YesNo     ? Figure::from_whole(1)
                             : k == CellKind::Spinner ? Figure::from_whole(e.spinner(n, r, c)->low)
                                                      : Figure::from_whole(base + 10000 * n + 100 * r + c);
            }
        doc.push_back(std::move(g));
    }
    return doc;
}

// The region's total of the region of an institution's context: the
// district is the region, named `name`, and no institution is named.
inline Context region_total(Context unit, const std::string& name) {
    unit.current_subreg = unit.current_reg;
    unit.current_name_of_subreg = name;
    unit.current_name_of_teachunit.clear();
    return unit;
}

class PrimaryFixture : public ::testing::Test {
protected:
    explicit PrimaryFixture(std::string_view editor_name) : editor(*find_primary_editor(editor_name)) {}

    TempFolder dir;
    Database db = open_tesk(dir.path());
    const PrimaryEditor& editor;

    long long count(const std::string& sql) const { return test::count(db, sql); }
    // The stored figure of (r, c) of section n of the document of `ctx`.
    Figure stored(const Context& ctx, int n, int r, int c) const { return stored(editor, ctx, n, r, c); }
    // The same of a document of another editor's form.
    Figure stored(const PrimaryEditor& e, const Context& ctx, int n, int r, int c) const {
        Context k = ctx;
        k.current_raz = Get_razdel_str(n);
        return grid_of(Load_Performs1(db, k, 0), e.rows(n), e.cols(n)).at(r, c);
    }
    void store(const Context& ctx, const std::vector<Grid>& doc) const {
        ASSERT_TRUE(Store_Performs_document(db, ctx, doc).ok());
    }
    // `doc` stored for the institution of `a`, for one of the region's second
    // district (001002) and for one of another region (002); the context of
    // the region's total of a's region, named `name`.
    Context store_over_the_region(const Context& a, const std::vector<Grid>& doc, const std::string& name) const {
        Context b = a, elsewhere = a;
        b.current_subreg = "001002";
        b.current_teachunit = "001002000001";
        elsewhere.current_reg = "002";
        elsewhere.current_subreg = "002001";
        elsewhere.current_teachunit = "001001000002";
        store(a, doc);
        store(b, doc);
        store(elsewhere, doc);
        return region_total(a, name);
    }
    std::vector<Grid> empty_document() const { return zero_document(editor); }
    // The document opened on `doc` shows it section by section and asks for
    // nothing to be stored; stored again, every section reloads as `doc`.
    void expect_shown_and_stored_unchanged(PrimaryDocument& d, const PrimaryEditor& e, const Context& ctx,
                                           const std::vector<Grid>& doc) const {
        for (int n = 1; n <= e.section_count(); ++n) EXPECT_EQ(d.section(n), doc[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_FALSE(d.dirty());
        ASSERT_TRUE(d.safe().ok());
        for (int n = 1; n <= e.section_count(); ++n) {
            Context k = ctx;
            k.current_raz = Get_razdel_str(n);
            EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), e.rows(n), e.cols(n)), doc[static_cast<std::size_t>(n - 1)])
                << n;
        }
    }
    // The directory of sections holds the size of every section of the editor's form.
    void expect_the_directory_sizes(const PrimaryEditor& e) const {
        for (int n = 1; n <= e.section_count(); ++n) {
            EXPECT_EQ(Get_count_of_str_on_razdel(db, e.form(), Get_razdel_str(n)), e.rows(n)) << n;
            EXPECT_EQ(Get_count_of_col_on_razdel(db, e.form(), Get_razdel_str(n)), e.cols(n)) << n;
        }
    }
    // Every numbered formula of the editor's checks has its message in the
    // directory, numbered from 1 in each section: `formulas` of them in all.
    void expect_a_message_for_every_formula(const PrimaryEditor& e, int formulas) const {
        int all = 0;
        for (const auto& [raz, wordings] : e.wordings()) {
            auto st = db.prepare("SELECT COUNT(*), MIN(num_of_formula), MAX(num_of_formula) FROM correct "
                                 "WHERE code_of_form = ?1 AND razdel = ?2");
            st.bind(1, e.form()).bind(2, raz);
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.integer(0), static_cast<long long>(wordings.size())) << raz;
            EXPECT_EQ(st.integer(1), 1) << raz;
            EXPECT_EQ(st.integer(2), static_cast<long long>(wordings.size())) << raz;
            all += static_cast<int>(wordings.size());
        }
        EXPECT_EQ(all, formulas);
    }
    std::vector<Grid> numbered(long long base = 0) const { return numbered_document(editor, base); }
};

}  // namespace tesk::test
