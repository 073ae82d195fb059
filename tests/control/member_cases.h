// Cases of a form-level member: documents stored from a few cells, one formula's outcome read back.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "control/document.h"
#include "control/form_level.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk::test {

// Section `section` stored with these cells; by default in the document of
// the case, otherwise of another form, place or year of the same district.
struct Stored {
    int section;
    std::vector<Cell> cells;
    std::string form{}, place{}, year{};
};

// A formula of the member of `form`, checked for the document of `place`:
// with the sections stored, formula `number` holds or fails with this values text.
struct FormulaCase {
    const char* name;
    const char* form;
    std::vector<Stored> sections;
    int number;
    bool passed;
    std::string text;
    std::string place = "1";
};

class MemberTest : public ::testing::Test {
protected:
    TempFolder dir;
    Database db = open_tesk(dir.path());

    static Context document(const std::string& form, const std::string& place = "1", const std::string& year = "2013") {
        return context("001", "001001", form, place, "01", year);
    }
    void store(const Context& ctx, const std::vector<Stored>& sections) {
        for (const Stored& s : sections) {
            Context c = ctx;
            if (!s.form.empty()) c.current_form = s.form;
            if (!s.place.empty()) c.current_type_of_place = s.place;
            if (!s.year.empty()) c.current_year = s.year;
            store_section(db, c, s.section, s.cells);
        }
    }
    // Every formula's values text is kept, those that hold too.
    FormLevelRun run(Context& ctx) {
        const FormLevelMember* m = find_form_level_member(ctx.current_form);
        EXPECT_NE(m, nullptr) << ctx.current_form;
        return run_form_level(db, ctx, *m, check::Texts::All);
    }
    void clear() { db.exec("DELETE FROM allforms"); }

    void check(const std::vector<FormulaCase>& cases) {
        for (const FormulaCase& k : cases) {
            SCOPED_TRACE(k.name);
            clear();
            Context ctx = document(k.form, k.place);
            store(ctx, k.sections);
            FormLevelRun r = run(ctx);
            ASSERT_TRUE(r.status.ok()) << r.status.message();
            expect_outcome(r, k.number, k.passed, k.text);
        }
    }

    static std::vector<int> failed(const FormLevelRun& r) {
        std::vector<int> out;
        for (const auto& f : r.formulas)
            if (!f.passed) out.push_back(f.number);
        return out;
    }
    // The worded message of every number of a member, as the default database holds it.
    static std::map<int, std::string> wordings(const std::string& form) {
        std::map<int, std::string> out;
        for (const CheckMessage& m : find_form_level_member(form)->messages(form)) out[m.num_of_formula] = m.comment;
        return out;
    }
};

}  // namespace tesk::test
