// The plain grid windows of Д-8 sections 2–5 without a window: the registry, the rows per mode,
// storing on closing, the journals and the checks, and the sections in the whole-document control.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "check/section.h"
#include "control/correction_all.h"
#include "editor/grid_window.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/database_hooks.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

class D8Grid : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = test::context("001", "001001", "d8    ", "1", "03");

    const GridWindowDef& window(const char* name) {
        const GridWindowDef* w = find_grid_window(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    // Section 03 stored whole: row r has r·100 + j in figure column j (col_03 … col_11), and 77 in col_12.
    void store_section(Context c) {
        Grid g(11, 10);
        for (int r = 1; r <= 11; ++r) {
            for (int j = 1; j <= 9; ++j) g.at(r, j) = Figure::from_whole(r * 100 + j);
            g.at(r, 10) = Figure::from_whole(77);
        }
        ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    }
    // Every stored figure of the document's sections: (district, section, row, field) → value.
    std::map<std::tuple<std::string, std::string, std::string, int>, long long> stored() {
        std::map<std::tuple<std::string, std::string, std::string, int>, long long> out;
        std::string cols;
        for (int f = 3; f <= 40; ++f)
            cols += std::string(f > 3 ? ", " : "") + "col_" + (f < 10 ? "0" : "") + std::to_string(f);
        auto st = db.prepare("SELECT num_of_subreg, razdel, num_of_row, " + cols + " FROM allforms");
        while (st.step())
            for (int f = 3; f <= 40; ++f) out[{st.text(0), st.text(1), st.text(2), f}] = st.integer(f);
        return out;
    }
    long long count(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    std::vector<std::string> journal(const char* table) {
        auto st = db.prepare(std::string("SELECT num_of_subreg || ':' || num_of_raz") +
                             (std::string(table) == "jorncorr" ? " || ':' || correction_ok" : "") + " FROM " + table +
                             " ORDER BY 1");
        std::vector<std::string> out;
        while (st.step()) out.push_back(st.text(0));
        return out;
    }
};

TEST_F(D8Grid, TheChooserReachesTheGridEditors) {
    const std::map<std::string, std::string> by_section{
        {"02", "ed_8_2"}, {"03", "ed_8_3"}, {"04", "ed_8_4"}, {"05", "ed_8_5"}};
    for (const auto& [raz, name] : by_section) {
        EXPECT_EQ(editor_name("d8    ", raz), "d802");
        const SectionEditorDef* d802 = editor_for(db, "d8    ", raz);
        ASSERT_EQ(d802, find_section_editor("d802"));
        EXPECT_EQ(d802->def().grid_windows.at(raz), name);
        const GridWindowDef& ed = window(name.c_str());
        EXPECT_EQ(ed.kind, GridWindowKind::Editor);
        EXPECT_EQ(ed.section, raz);
        EXPECT_EQ(ed.caption, "форма №Д-8  раздел " + raz.substr(1));
        const GridWindowDef& entry = window(("d_8_" + raz.substr(1)).c_str());
        EXPECT_EQ(entry.kind, GridWindowKind::Entry);
        EXPECT_EQ(entry.directory, "sl_d8_" + raz.substr(1));
    }
    EXPECT_EQ(editor_name("d8    ", "06"), "d806");
    EXPECT_EQ(editor_for(db, "d8    ", "06"), find_section_editor("d806"));
    EXPECT_EQ(find_grid_window("ed_8_6"), nullptr);
    // The directories arrive filled: eleven rows in each.
    for (const char* t : {"sl_d8_2", "sl_d8_3", "sl_d8_4", "sl_d8_5"})
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + t), 11) << t;
}

// A stored section: open, change one figure, close with Yes — only that figure changes.
TEST_F(D8Grid, YesStoresTheOneFigureChanged) {
    for (const char* name : {"ed_8_3", "d_8_3"}) {
        SCOPED_TRACE(name);
        {
            WriteTransaction tx(db);
            db.exec("DELETE FROM allforms; DELETE FROM jorncorr; DELETE FROM jornform;");
            tx.commit();
        }
        store_section(ctx);
        Context other = ctx;
        other.current_subreg = "001002";
        store_section(other);
        // A row the directory does not name.
        ASSERT_TRUE(Insert_Allforms(db, ctx, {"0012", {Figure::from_whole(5)}}).ok());
        auto before = stored();

        GridWindowModel w(db, ctx, window(name), "edit");
        ASSERT_TRUE(w.open().ok());
        ASSERT_EQ(w.rows().size(), 11u);
        EXPECT_EQ(w.rows()[2].num_of_row, "0003");
        EXPECT_EQ(w.rows()[2].name_of_row, "Строка 03");
        EXPECT_EQ(w.rows()[2].figures[1], Figure::from_whole(302));  // the stored figures, not zeros
        ASSERT_TRUE(w.set_figure(3, 2, Figure::from_whole(-4)));     // any figure, a negative one too
        w.set_name(3, "не хранится");
        EXPECT_TRUE(w.dirty());
        ASSERT_TRUE(w.release(true).ok());

        auto after = stored();
        before[{"001001", "03", "0003", 4}] = -400;
        EXPECT_EQ(after, before);
        EXPECT_EQ(count("SELECT COUNT(*) FROM \"row\" WHERE name_of_row = 'не хранится'"), 0);
        if (std::string(name) == "d_8_3") {
            EXPECT_EQ(journal("jornform"), std::vector<std::string>{"001001:03"});
            EXPECT_TRUE(journal("jorncorr").empty());
        } else {
            EXPECT_TRUE(journal("jornform").empty());
            EXPECT_EQ(journal("jorncorr"), std::vector<std::string>{"001001:03:0"});  // the stored figures fail
        }
    }
}

TEST_F(D8Grid, EditorRowsAreTheStoredRowsThatHaveNames) {
    store_section(ctx);
    {
        WriteTransaction tx(db);
        db.exec("DELETE FROM \"row\" WHERE code_of_form = 'd8    ' AND razdel = '03' AND num_of_row = '0005'");
        tx.commit();
    }
    ASSERT_TRUE(Insert_Allforms(db, ctx, {"0012", {Figure::from_whole(5)}}).ok());
    {
        WriteTransaction tx(db);
        db.exec("DELETE FROM allforms WHERE razdel = '03' AND num_of_row = '0009'");
        tx.commit();
    }
    auto before = stored();
    GridWindowModel w(db, ctx, window("ed_8_3"), "edit");
    ASSERT_TRUE(w.open().ok());
    std::vector<std::string> codes;
    for (const GridRow& r : w.rows()) codes.push_back(r.num_of_row);
    EXPECT_EQ(codes, (std::vector<std::string>{"0001", "0002", "0003", "0004", "0006", "0007", "0008", "0010",
                                               "0011"}));
    ASSERT_TRUE(w.release(true).ok());
    EXPECT_EQ(stored(), before);  // the unnamed row 0005 and row 0012 keep their figures; 0009 is not made
}

// The window keeps the document it was opened for.
TEST_F(D8Grid, TheKeyIsTheDocumentAtOpening) {
    for (const char* name : {"ed_8_3", "d_8_3"}) {
        SCOPED_TRACE(name);
        Context c = ctx;
        store_section(c);
        GridWindowModel w(db, c, window(name), "edit");
        ASSERT_TRUE(w.open().ok());
        ASSERT_TRUE(w.set_figure(1, 1, Figure::from_whole(1)));
        c.current_subreg = "001003";
        c.current_raz = "05";
        c.current_year = "2011";
        ASSERT_TRUE(w.release(true).ok());
        EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '001003' OR razdel = '05' OR "
                        "cur_year = '2011'"),
                  0);
        EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE num_of_subreg = '001001' AND razdel = '03' AND "
                        "num_of_row = '0001'"),
                  100);
    }
}

// Closing in mode "edit" records the check of the figures stored then.
TEST_F(D8Grid, ClosingRecordsTheCheckOfTheStoredFigures) {
    const GridWindowDef& ed = window("ed_8_3");
    auto result = [&] { return count("SELECT correction_ok FROM jorncorr WHERE num_of_raz = '03'"); };
    // An empty stored section passes; nothing was checked before Yes.
    ASSERT_TRUE(Store_Allforms_section(db, ctx, Grid(11, 9)).ok());
    {
        GridWindowModel w(db, ctx, ed, "edit");
        ASSERT_TRUE(w.open().ok());
        EXPECT_FALSE(w.correction_ok());
        ASSERT_TRUE(w.release(true).ok());
        EXPECT_EQ(result(), 1);
    }
    // A failing figure keyed in and checked, then No: the stored figures still pass.
    {
        GridWindowModel w(db, ctx, ed, "edit");
        ASSERT_TRUE(w.open().ok());
        ASSERT_TRUE(w.set_figure(4, 9, Figure::from_whole(7)));  // row 4's pupils above their total
        w.correction();
        EXPECT_FALSE(w.correction_ok());
        ASSERT_TRUE(w.release(false).ok());
        EXPECT_EQ(result(), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE col_11 <> 0"), 0);
    }
    // The same with Yes: it is stored, and its check fails.
    {
        GridWindowModel w(db, ctx, ed, "edit");
        ASSERT_TRUE(w.open().ok());
        ASSERT_TRUE(w.set_figure(4, 9, Figure::from_whole(7)));
        ASSERT_TRUE(w.release(true).ok());
        EXPECT_EQ(result(), 0);
    }
}

TEST_F(D8Grid, RegionTotalsAndOtherModesStoreNothing) {
    store_section(ctx);
    Context other = ctx;
    other.current_subreg = "001002";
    store_section(other);
    auto before = stored();
    Context region = ctx;
    region.current_subreg = "001";
    GridWindowModel total(db, region, window("ed_8_3"), "summary");
    ASSERT_TRUE(total.open().ok());
    ASSERT_EQ(total.rows().size(), 11u);
    EXPECT_EQ(total.rows()[10].figures[8], Figure::from_whole(2 * 1109));
    EXPECT_FALSE(total.stores());
    ASSERT_TRUE(total.set_figure(1, 1, Figure::from_whole(1)));
    ASSERT_TRUE(total.release(true).ok());
    GridWindowModel odd(db, ctx, window("ed_8_3"), "hide");
    ASSERT_TRUE(odd.open().ok());
    EXPECT_TRUE(odd.rows().empty());
    ASSERT_TRUE(odd.release(true).ok());
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(journal("jorncorr").empty());
    EXPECT_TRUE(journal("jornform").empty());
}

// Mode "new", from the section chooser: the directory's rows to key in.
TEST_F(D8Grid, ANewSectionIsKeyedInFromTheDirectory) {
    GridWindowModel w(db, ctx, window("ed_8_3"), "new");
    ASSERT_TRUE(w.open().ok());
    ASSERT_EQ(w.rows().size(), 11u);
    for (const GridRow& r : w.rows())
        for (Figure f : r.figures) EXPECT_TRUE(f.is_zero());
    ASSERT_TRUE(w.set_figure(2, 1, Figure::from_whole(3)));
    GridWindowModel no(db, ctx, window("ed_8_3"), "new");
    ASSERT_TRUE(no.open().ok());
    ASSERT_TRUE(no.release(false).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
    ASSERT_TRUE(w.release(true).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '03'"), 11);
    EXPECT_EQ(journal("jornform"), std::vector<std::string>{"001001:03"});
    EXPECT_EQ(journal("jorncorr"), std::vector<std::string>{"001001:03:1"});
}

// Yes stores the rows and their entry-journal row as one write: killed, or
// refused, as it writes the journal, it leaves neither. The check of what was
// stored is recorded after them: another copy holding the database then
// leaves the rows stored, and that is what the window is told.
TEST_F(D8Grid, TheRowsAndTheirEntryJournalRowAreStoredBothOrNeither) {
    db.set_lock_wait(std::chrono::milliseconds(100));
    for (const auto& [name, mode] : {std::pair{"d_8_3", ""}, std::pair{"ed_8_3", "new"}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM allforms; DELETE FROM jornform; DELETE FROM jorncorr;");
        const auto keyed = [&, name = name, mode = mode](const Database& on) {
            GridWindowModel w(on, ctx, window(name), mode);
            EXPECT_TRUE(w.open().ok());
            EXPECT_TRUE(w.set_figure(2, 1, Figure::from_whole(3)));
            return w;
        };
        EXPECT_TRUE(test::killed_in_child([&] {
            Database mine = Database::open(db.file());
            test::kill_when_inserting(mine, "jornform");
            keyed(mine).release(true);
        }));
        EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);

        db.exec("CREATE TEMP TRIGGER no_journal BEFORE INSERT ON main.jornform BEGIN SELECT RAISE(ABORT, 'журнал закрыт'); END");
        const SaveOutcome refused = keyed(db).release(true);
        db.exec("DROP TRIGGER no_journal");
        EXPECT_FALSE(refused.stored.ok());
        EXPECT_NE(refused.message().find("журнал закрыт"), std::string::npos) << refused.message();
        EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 0);

        GridWindowModel w = keyed(db);
        test::HoldWhenRun other(db, "SELECT cur_year", "FROM allforms");
        const SaveOutcome r = w.release(true);
        other.release();
        EXPECT_TRUE(r.stored.ok()) << r.stored.message();
        EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE razdel = '03' AND num_of_row = '0002'"), 300);
        EXPECT_EQ(journal("jornform"), std::vector<std::string>{"001001:03"});
        EXPECT_TRUE(journal("jorncorr").empty());
        if (std::string_view(name) == "d_8_3") {
            EXPECT_TRUE(r.ok());  // an entry window checks nothing
            continue;
        }
        EXPECT_FALSE(r.recorded.ok());
        EXPECT_NE(r.message().find("Данные раздела сохранены"), std::string::npos) << r.message();
        EXPECT_EQ(r.message().find("запись не выполнена"), std::string::npos) << r.message();
    }
}

TEST_F(D8Grid, AnEntryWindowRecordsTheSectionOnce) {
    GridWindowModel first(db, ctx, window("d_8_3"), "");
    ASSERT_TRUE(first.open().ok());
    ASSERT_EQ(first.rows().size(), 11u);
    EXPECT_EQ(first.rows()[0].name_of_row, "Строка 01");
    EXPECT_FALSE(first.checks());
    ASSERT_TRUE(first.release(true).ok());
    {
        WriteTransaction tx(db);
        db.exec("UPDATE jornform SET date_in = '2001-01-01'");
        tx.commit();
    }
    GridWindowModel second(db, ctx, window("d_8_3"), "");
    ASSERT_TRUE(second.open().ok());
    ASSERT_TRUE(second.release(true).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE date_in = '2001-01-01'"), 1);
    GridWindowModel no(db, ctx, window("d_8_3"), "");
    ASSERT_TRUE(no.open().ok());
    ASSERT_TRUE(no.set_figure(1, 1, Figure::from_whole(9)));
    ASSERT_TRUE(no.release(false).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE col_03 <> 0"), 0);
    // An empty directory gives no rows: Yes records no section that holds nothing.
    {
        WriteTransaction tx(db);
        db.exec("DELETE FROM sl_d8_2");
        tx.commit();
    }
    Context two = ctx;
    two.current_raz = "02";
    GridWindowModel empty(db, two, window("d_8_2"), "");
    ASSERT_TRUE(empty.open().ok());
    EXPECT_TRUE(empty.rows().empty());
    ASSERT_TRUE(empty.release(true).ok());
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '02'"), 0);
}

TEST_F(D8Grid, TheProtocolOfACheckRun) {
    auto set_message = [&](int n, const std::string& text) {
        auto st = db.prepare("UPDATE correct SET comment = ?2 WHERE code_of_form = 'd8    ' AND razdel = '03' AND "
                             "num_of_formula = ?1");
        st.bind(1, n).bind(2, text);
        st.run();
    };
    ASSERT_TRUE(Store_Allforms_section(db, ctx, Grid(11, 9)).ok());
    GridWindowModel w(db, ctx, window("ed_8_3"), "edit");
    ASSERT_TRUE(w.open().ok());
    auto clean = w.correction();
    ASSERT_EQ(clean.size(), 1u);
    EXPECT_EQ(clean[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(clean[0].cis, "Ошибок нет");
    EXPECT_TRUE(w.correction_ok());

    // Row 6's classes and row 7's pupils above their totals; formula 35's message is cut at 100 characters.
    std::string longer, cut;
    for (int i = 0; i < 15; ++i) longer += "десять бук";
    for (int i = 0; i < 10; ++i) cut += "десять бук";
    set_message(23, "формула 23");
    set_message(35, longer);
    {
        WriteTransaction tx(db);
        db.exec("DELETE FROM correct WHERE code_of_form = 'd8    ' AND razdel = '03' AND num_of_formula = 29");
        tx.commit();
    }
    ASSERT_TRUE(w.set_figure(6, 2, Figure::from_whole(1)));  // col_04 of row 6
    ASSERT_TRUE(w.set_figure(7, 6, Figure::from_whole(2)));  // col_08 of row 7
    ASSERT_TRUE(w.set_figure(1, 6, Figure::from_whole(2)));  // col_08 of row 1, which has no message now
    auto rows = w.correction();
    EXPECT_FALSE(w.correction_ok());
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& r : rows) got.emplace_back(r.cmust, r.cis);
    // Besides 23 and 35: row 1 against rows 2 and 8 to 11 in col_08 (5) and row 2 against rows
    // 3 to 7 in col_04 and col_08 (10, 14), with the new database's messages; 29 has none.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3], (std::pair<std::string, std::string>{"формула 23", "0=1+0+0=1"}));
    EXPECT_EQ(got[4].first, cut);
    EXPECT_EQ(got[4].second, "0=2+0+0=2");
}

// The whole-document control of a Д-8 document checks sections 02–05 as the
// grid editors do, section 06 by its editor; Д-8 has no form-level step.
TEST_F(D8Grid, AWholeDocumentCheckedHidden) {
    Context c = ctx;
    c.current_raz = "02";
    Grid g(11, 9);
    g.at(3, 5) = Figure::from_whole(1);  // row 3's classes above their total: formula 20
    g.at(2, 5) = Figure::from_whole(1);  // row 2 likewise (19); it is not below rows 3 to 7
    g.at(1, 5) = Figure::from_whole(1);  // row 1 likewise (18); it is row 2 and rows 8 to 11
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    c.current_raz = "06";
    Grid s6(17, 3);
    s6.at(4, 2) = Figure::from_whole(1);  // formula 3
    ASSERT_TRUE(Store_Allforms_section(db, c, s6).ok());
    ControlRun run = Correction_all(db, c, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(run.sections, (std::vector<std::string>{"02", "06"}));
    EXPECT_FALSE(run.form_level);
    std::vector<std::string> got;
    for (const ControlRow& r : run.cRep_of_cor) got.push_back(r.craz + " " + r.cis);
    EXPECT_EQ(got, (std::vector<std::string>{"02 1=0+0+0=0", "02 1=0+0+0=0", "02 1=0+0+0=0", "06 0=0+1+0+0=1"}));
    EXPECT_EQ(journal("jorncorr"), (std::vector<std::string>{"001001:02:0", "001001:06:0"}));
}

}  // namespace
}  // namespace tesk
