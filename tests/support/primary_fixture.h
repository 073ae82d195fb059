// What the tests of a primary form's document share: a database in a temporary folder, the form's
// editor, and the figures stored for a document.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/primary_def.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/count.h"
#include "support/temp_folder.h"

namespace tesk::test {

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
    // Every section of the document at 0.
    std::vector<Grid> empty_document() const {
        std::vector<Grid> doc;
        for (int n = 1; n <= editor.section_count(); ++n) doc.emplace_back(editor.rows(n), editor.cols(n));
        return doc;
    }
    // Cell (r, c) of section n holds base + 10000·n + 100·r + c, every yes/no
    // cell 1 ("Да") so that no dependency rule changes a figure.
    std::vector<Grid> numbered(long long base = 0) const {
        std::vector<Grid> doc;
        for (int n = 1; n <= editor.section_count(); ++n) {
            Grid g(editor.rows(n), editor.cols(n));
            for (int r = 1; r <= g.rows(); ++r)
                for (int c = 1; c <= g.cols(); ++c)
                    g.at(r, c) = editor.kind(n, r, c) == CellKind::YesNo
                                     ? Figure::from_whole(1)
                                     : Figure::from_whole(base + 10000 * n + 100 * r + c);
            doc.push_back(std::move(g));
        }
        return doc;
    }
};

}  // namespace tesk::test
