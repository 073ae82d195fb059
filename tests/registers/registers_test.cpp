// The institution and district registers: numbering, the visibility rules, the checks of an
// entry, what is stored, the deletion guard, and two copies adding at the same moment.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "registers/document_guard.h"
#include "registers/subreg_store.h"
#include "registers/unit_register.h"
#include "registers/unit_store.h"
#include "support/context.h"
#include "support/count.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// An entry with the window's defaults of the register, as the visibility rules show them.
UnitEntry entry_of(const UnitRegisterDef& def, const std::string& name, const std::string& okpo = "12345678") {
    // Codes are indexed by the list's own number, not by its position in def.lists, so a register
    // with lists 1 to 5 and 20 fills slot 20 and leaves the slots between untouched. The shown
    // flags are worked out last because they depend on the finished codes.
    UnitEntry e;
    e.name_of_unit = name;
    e.okpo = okpo;
    for (const UnitList& l : def.lists) e.codes[static_cast<std::size_t>(l.number)] = Get_razdel_str(l.default_entry);
    e.shown = shown_lists(def, e.codes);
    return e;
}

// Choosing a code in a list, and the rules applied as the window applies them.
void choose(const UnitRegisterDef& def, UnitEntry& e, int list, const std::string& code) {
    // The shown flags are derived from the codes, so they have to be worked out again after a
    // change. A test that writes e.codes directly keeps the old flags until the next call of this
    // helper.
    e.codes[static_cast<std::size_t>(list)] = code;
    e.shown = shown_lists(def, e.codes);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// database, and serials start again from 000001.
class Registers : public ::testing::Test {
protected:
    // Must stay declared before db: the database is opened inside this folder, and members are
    // destroyed in reverse order, so db goes before the folder does.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // The region is the first three characters of the district code: "001001" gives "001". The
    // outcome is checked with EXPECT because ASSERT can't be used in a function that returns a
    // value; after a failed add the test therefore goes on with whatever code came back.
    std::string add(const char* form, const std::string& subreg, const std::string& name) {
        const UnitRegisterDef& def = unit_register_of(form);
        WriteOutcome out = add_unit(db, def, subreg.substr(0, 3), subreg, entry_of(def, name));
        EXPECT_EQ(out.kind, Written::Stored) << out.message;
        return out.code;
    }
    // Stores a document of one institution, the kind of row that blocks its deletion. A failed
    // ASSERT in here leaves just this helper, and the calling test carries on.
    void store_performs(const std::string& year, const std::string& subreg, const std::string& unit,
                        const std::string& form) {
        Context ctx = test::context("001", subreg, form, "1", "01", year);
        ctx.current_teachunit = unit;
        ASSERT_TRUE(Insert_Performs1(db, ctx, Astr{"0001", {Figure::from_whole(1)}}));
    }
    // Stores a document of a whole district: the key carries no institution, so it can hold back
    // the deletion of the district alone.
    void store_allforms(const std::string& year, const std::string& subreg, const std::string& form,
                        const std::string& place = "1") {
        ASSERT_TRUE(Insert_Allforms_local(db, {year, "001", subreg, form, place, "01"}, Astr{"0001", {Figure::from_whole(1)}}));
    }
    long long count(const std::string& sql) { return test::count(db, sql); }
};

TEST_F(Registers, NumbersCountEveryRegisterOfTheDistrictAndItsDeletedRows) {
    // A number is the six-digit district code followed by a six-digit serial. The serial is shared
    // by the registers, so the next adds get 2, 3 and 4 although each goes to a different form,
    // and district 001002 starts again at 1.
    EXPECT_EQ(add("osh1", "001001", "Школа 1"), "001001000001");
    EXPECT_EQ(add("do1pr", "001001", "Дом творчества"), "001001000002");
    EXPECT_EQ(add("osh9", "001001", "Ош-9"), "001001000003");
    EXPECT_EQ(add("nd1", "001001", "Прочее"), "001001000004");  // teachuni
    EXPECT_EQ(add("osh1", "001002", "Школа другого района"), "001002000001");
    // The largest serial deleted: not given again.
    const UnitRegisterDef& osh5 = unit_register_of("osh5");
    // The row deleted here holds the largest serial, the one case where taking the maximum over
    // live rows alone would hand out 5 a second time. Deletion marks the row and keeps it, so the
    // next add gets 6.
    std::string last = add("osh5", "001001", "Вечерняя школа");
    EXPECT_EQ(last, "001001000005");
    ASSERT_EQ(delete_unit(db, osh5, "001", last, "Вечерняя школа").kind, Written::Stored);
    EXPECT_EQ(add("od1pr", "001001", "Детский дом"), "001001000006");
    // A larger serial of another district or region does not count.
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit) VALUES "
            "('001', '001003', '001003000090'), ('002', '002001', '002001000091')");
    // Serials 90 and 91 now exist under 001003 and 002001. A maximum taken without regard to the
    // district would give 92 here instead of 7.
    EXPECT_EQ(add("osh1", "001001", "Школа 2"), "001001000007");
    EXPECT_EQ(count("SELECT COUNT(*) FROM unit_osh5 WHERE deleted = 1"), 1);

    // Districts: the serial after the largest ever stored, deleted ones included.
    ASSERT_EQ(delete_subreg(db, "001", "001003", "Город Областной").kind, Written::Refused);  // it has a school
    // The blanks around the name are trimmed before it is stored and quoted in the message. Region
    // 001 starts with districts 001001 to 001003, so the new one is 001004.
    WriteOutcome d = add_subreg_named(db, "001", "  Новый район ");
    ASSERT_EQ(d.kind, Written::Stored) << d.message;
    EXPECT_EQ(d.code, "001004");
    EXPECT_EQ(d.message, "Добавлен новый район, город или организация - Новый район. ");
    ASSERT_EQ(delete_subreg(db, "001", "001004", "Новый район").kind, Written::Stored);
    // District 001004 was deleted just above and its code stays used up, so this one gets 001005.
    // A region with no district yet, like 005 below, starts at 001.
    EXPECT_EQ(add_subreg_named(db, "001", "Ещё район").code, "001005");
    EXPECT_EQ(add_subreg_named(db, "005", "Первый район края").code, "005001");
    EXPECT_EQ(add_subreg_named(db, "001", "   ").kind, Written::Refused);
}

TEST_F(Registers, TwoCopiesAddingAtTheSameMomentNeverShareANumber) {
    // Three processes with eight adds each must give 24 distinct serials, ending at 000024.
    constexpr int copies = 3, each = 8;
    // Each process writes to a different register, so no single table could reveal a clash. The
    // serial has to be chosen and stored as one step against all the tables together.
    const char* forms[copies] = {"osh1", "osh5", "do1pr"};
    int go[2];
    // The pipe is the starting gate: the children block in read until the parent has forked all of
    // them and writes. Without it the first child could finish before the last one starts, and
    // nothing would compete.
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> pids;
    for (int i = 0; i < copies; ++i) {
        pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            // With its own copy of the write end closed, a child sees end of file if the parent
            // goes away, and exits with 3 instead of waiting forever.
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(3);  // all start together
            try {
                // Each child opens its own database after the fork and leaves alone the db it
                // inherited, which belongs to the parent.
                Database own = open_tesk(dir.path());
                const UnitRegisterDef& def = unit_register_of(forms[i]);
                for (int k = 0; k < each; ++k)
                    if (add_unit(own, def, "001", "001002", entry_of(def, "Копия " + std::to_string(i))).kind !=
                        Written::Stored)
                        _exit(2);
            } catch (...) {
                // The children leave by _exit, which skips destructors and exit handlers. A normal
                // return would carry on with the test in the child and tear down the fixture the
                // parent still uses. The code tells the cause: 1 an exception, 2 an add that was
                // not stored, 3 no start byte.
                _exit(1);
            }
            _exit(0);
        }
        pids.push_back(p);
    }
    close(go[0]);
    // One byte releases one child, so the literal needs at least as many characters as there are
    // copies. Raising copies means lengthening it, and the forms array, too.
    ASSERT_EQ(write(go[1], "xxx", copies), copies);
    close(go[1]);
    for (pid_t p : pids) {
        int status = 0;
        waitpid(p, &status, 0);
        // WIFEXITED comes first because the exit code has a meaning just for a process that ended
        // normally; one killed by a signal fails here too. The printed value is the raw wait
        // status, not the bare exit code.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // The set drops duplicates while rows counts them, so equal totals prove the numbers distinct.
    // Together with the smallest being 1 and the largest 24, this also proves there is no gap.
    // Text order equals numeric order because every number has twelve digits.
    std::set<std::string> numbers;
    auto st = db.prepare("SELECT num_of_unit FROM unit_osh1 UNION ALL SELECT num_of_unit FROM unit_osh5 "
                         "UNION ALL SELECT num_of_unit FROM unit_do");
    int rows = 0;
    while (st.step()) {
        numbers.insert(st.text(0));
        ++rows;
    }
    EXPECT_EQ(rows, copies * each);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(copies * each));
    EXPECT_EQ(*numbers.begin(), "001002000001");
    EXPECT_EQ(*numbers.rbegin(), "001002000024");
}

TEST_F(Registers, AWriterHeldByAnotherCopyWaitsThenReportsAndStoresNothing) {
    // A short wait keeps the test quick. The elapsed time is compared with 250 ms, not 300, to
    // leave some room for timer differences.
    db.set_lock_wait(std::chrono::milliseconds(300));
    Database other = Database::open(database_file(dir.path()));
    const UnitRegisterDef& def = unit_register_of("osh1");
    {
        // Holds the write lock through a second connection until the end of this block. The braces
        // matter: the add after the block succeeds because the lock has gone by then.
        WriteTransaction held(other);
        // steady_clock does not jump when the system time is changed, so the measured wait can be
        // relied on.
        auto start = std::chrono::steady_clock::now();
        WriteOutcome out = add_unit(db, def, "001", "001001", entry_of(def, "Школа"));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
        EXPECT_EQ(out.kind, Written::Failed);
        EXPECT_NE(out.message.find("занята другой копией"), std::string::npos) << out.message;
        // Adding a district takes the same lock, so it waits out its own timeout and reports the
        // same kind of failure.
        EXPECT_EQ(add_subreg_named(db, "001", "Район").kind, Written::Failed);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM unit_osh1"), 0);
    // Region 001 has three districts from the start, so three means that the failed add left no
    // row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM subreg WHERE num_of_region = '001'"), 3);
    EXPECT_EQ(add_unit(db, def, "001", "001001", entry_of(def, "Школа")).kind, Written::Stored);
}

// The visibility rules: which lists the codes chosen hide.
TEST(UnitLists, VisibilityRules) {
    // Each case gives the codes that differ from the defaults and the exact set of lists that must
    // be hidden. A list hidden too many fails just as one hidden too few.
    struct Case {
        const char* form;
        std::vector<std::pair<int, const char*>> codes;  // list, code (the rest on their defaults)
        std::set<int> hidden;
    };
    // ОШ-1 lists: 5 school, 6 high, 7 elem, 8 host, 9 san, 10 kor, 11 forest.
    const std::vector<Case> cases{
        {"osh1", {}, {7, 9, 10, 11}},  // the defaults: kind 01, host 03, school 01
        {"osh1", {{8, "01"}, {9, "01"}, {5, "01"}}, {7, 10, 11}},
        {"osh1", {{2, "02"}, {8, "01"}, {9, "01"}, {5, "02"}}, {6, 7, 10, 11}},
        {"osh1", {{8, "01"}, {9, "01"}, {5, "03"}}, {6, 10, 11}},
        {"osh1", {{8, "01"}, {9, "01"}, {5, "04"}}, {10, 11}},
        {"osh1", {{8, "01"}, {9, "02"}}, {5, 6, 7, 11}},
        {"osh1", {{8, "01"}, {9, "03"}}, {11}},
        {"osh1", {{8, "02"}}, {5, 6, 7, 9, 11}},
        {"osh1", {{8, "03"}, {5, "02"}}, {6, 7, 9, 10, 11}},
        {"osh1", {{8, "03"}, {5, "03"}}, {6, 9, 10, 11}},
        {"osh1", {{8, "04"}}, {11}},
        {"osh1", {{2, "03"}}, {5, 6, 7, 8, 9, 10, 11}},
        {"osh1", {{2, "05"}}, {5, 6, 7, 8, 9, 10, 11}},
        {"osh1", {{2, "07"}}, {5, 6, 7, 8, 9, 10, 11}},
        {"osh1", {{2, "04"}}, {6, 7, 8, 9, 10}},
        {"osh1", {{2, "08"}}, {}},
        {"osh5", {}, {7}},
        {"osh5", {{2, "02"}}, {5, 7}},
        {"osh5", {{2, "03"}}, {5, 6}},
        {"osh5", {{2, "04"}}, {}},
        {"od1pr", {}, {}},
        {"od1pr", {{2, "02"}}, {3, 4}},
        {"do1pr", {{2, "05"}}, {}},
    };
    for (const Case& c : cases) {
        const UnitRegisterDef& def = unit_register_of(c.form);
        UnitEntry e = entry_of(def, "x");
        // All the codes are set before the rules are applied once, so a case describes a final
        // combination, not a sequence of choices. For example, host 01 with san 02 hides lists 5,
        // 6, 7 and 11 of osh1, whatever the order of choosing.
        for (auto [list, code] : c.codes) e.codes[static_cast<std::size_t>(list)] = code;
        ListsShown shown = shown_lists(def, e.codes);
        std::set<int> hidden;
        for (const UnitList& l : def.lists)
            if (!shown[static_cast<std::size_t>(l.number)]) hidden.insert(l.number);
        std::string label = c.form;
        for (auto [list, code] : c.codes) label += " " + std::to_string(list) + "=" + code;
        EXPECT_EQ(hidden, c.hidden) << label;
        // Lists the register does not have are never shown.
        for (int n = 1; n <= unit_list_count; ++n)
            if (!def.list(n)) {
                // The flags cover every possible list number, so a register with few lists must
                // still answer false for the others; list 20 of od1pr is one of them.
                EXPECT_FALSE(shown[static_cast<std::size_t>(n)]) << label << " list " << n;
            }
    }
    // The lists of each register.
    auto numbers = [](const char* form) {
        // Keeps the order of the definition, so the comparisons below check the sequence of the
        // lists as well as which ones exist.
        std::vector<int> v;
        for (const UnitList& l : unit_register_of(form).lists) v.push_back(l.number);
        return v;
    };
    EXPECT_EQ(numbers("do1pr"), (std::vector<int>{1, 2, 3, 4, 5, 20}));
    EXPECT_EQ(numbers("od1pr"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(numbers("osh5"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 20}));
    EXPECT_EQ(numbers("osh1").size(), 20u);
    // Form codes also arrive padded with blanks to six characters, and the lookup must find the
    // same register either way. A form without a table of its own, such as 83rikp, falls to
    // teachuni.
    EXPECT_TRUE(numbers("osh9  ").empty());
    EXPECT_EQ(unit_register_of("osh9").table, "unit_osh9");
    EXPECT_EQ(unit_register_of("83rikp").table, "teachuni");
    EXPECT_EQ(unit_register_of("osh1  ").table, "unit_osh1");
}

TEST(UnitLists, TheNameAndTheOkpoAreChecked) {
    const UnitRegisterDef& def = unit_register_of("osh1");
    struct Case {
        const char* name;
        const char* okpo;
        const char* refusal;  // nullptr: accepted
    };
    // The last digit of an OKPO is a check digit: the first seven times weights 1 to 7, summed,
    // modulo 11. For 12345678 the sum is 140 and the remainder 8. A remainder of 10 calls for
    // weights 3 to 9: 00019941 gives 131, remainder 10, then 177, remainder 1. For 00428710 the
    // sums 109 and 153 both leave 10, so the digit is 0.
    const Case cases[] = {
        {"Школа", "12345678", nullptr},
        {"Школа", "00000000", nullptr},            // eight zeros pass
        {"Школа", "00019941", nullptr},            // the second weights decide
        {"Школа", "00428710", nullptr},            // both remainders 10: check digit 0
        {"Школа", " 12345678 ", nullptr},          // the box trims
        {"Школа", "12345670", wrong_okpo_message},
        {"Школа", "00019940", wrong_okpo_message},
        {"Школа", "1234567", wrong_okpo_message},  // seven digits
        {"Школа", "", wrong_okpo_message},
        {"Школа", "1234567a", wrong_okpo_message},
        {"   ", "12345670", empty_unit_name_message},  // the name's message wins
        {"", "", empty_unit_name_message},
    };
    for (const Case& c : cases) {
        // The result is empty when the entry is accepted. value_or turns a missing refusal into a
        // readable mismatch instead of reading an empty optional.
        auto r = unit_entry_refusal(entry_of(def, c.name, c.okpo));
        if (c.refusal)
            EXPECT_EQ(r.value_or("accepted"), c.refusal) << c.name << " / " << c.okpo;
        else
            EXPECT_FALSE(r.has_value()) << c.okpo << ": " << *r;
    }
}

TEST_F(Registers, EachRegisterStoresTheCodesOfItsShownListsAndZerosElsewhere) {
    // ОШ-1 of kind 03: what was chosen in the lists it hides is not stored.
    const UnitRegisterDef& osh1 = unit_register_of("osh1");
    UnitEntry e = entry_of(osh1, "Гимназия");
    // Non-zero codes go into the seven lists that kind 03 will hide. If saving ignored the shown
    // flags, "02" would turn up in the row where "00" is expected.
    for (int list : {5, 6, 7, 8, 9, 10, 11}) e.codes[static_cast<std::size_t>(list)] = "02";
    choose(osh1, e, 3, "07");
    choose(osh1, e, 19, "47");
    // This choice hides lists 5 to 11. Lists 3 and 19 stay visible, so their codes 07 and 47 must
    // survive into pr_lang and pr_lang_8.
    choose(osh1, e, 2, "03");
    WriteOutcome out = add_unit(db, osh1, "001", "001001", e);
    ASSERT_EQ(out.kind, Written::Stored) << out.message;
    EXPECT_EQ(out.message, "Добавлено новое учреждение - Гимназия. ");
    // The row is read back from the database, so the checks below concern what was stored and not
    // the entry in memory.
    auto row = load_unit(db, osh1, out.code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name_of_unit, "Гимназия");
    EXPECT_EQ(row->okpo, "12345678");
    EXPECT_EQ(row->codes.type_of_unit, "03");
    EXPECT_EQ(row->codes.pr_place, "01");
    for (const char* f : {"pr_school", "pr_high", "pr_elem", "pr_host", "pr_san", "pr_kor", "pr_forest"})
        EXPECT_EQ(*row->codes.code_of(f), "00") << f;
    EXPECT_EQ(*row->codes.code_of("pr_lang"), "07");
    EXPECT_EQ(*row->codes.code_of("pr_lang_8"), "47");
    EXPECT_EQ(*row->codes.code_of("pr_owner"), "01");

    // ОШ-1 of kind 01, a boarding school of kind 01, sanatorium 01, school kind 03.
    e = entry_of(osh1, "Школа-интернат");
    choose(osh1, e, 8, "01");
    choose(osh1, e, 9, "01");
    // School kind 03 hides list 6 and shows list 7, which the default kind 01 would hide. The code
    // written directly to list 7 on the next line is therefore stored, while list 6 comes out as
    // "00" despite its default code.
    choose(osh1, e, 5, "03");
    e.codes[7] = "02";
    row = load_unit(db, osh1, add_unit(db, osh1, "001", "001001", e).code);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row->codes.code_of("pr_high"), "00");
    EXPECT_EQ(*row->codes.code_of("pr_elem"), "02");
    EXPECT_EQ(*row->codes.code_of("pr_san"), "01");

    // 1-ОД: the owner always "00"; of another kind than 01 also its two kinds.
    const UnitRegisterDef& od = unit_register_of("od1pr");
    e = entry_of(od, "Детский дом");
    // Kind 02 hides lists 3 and 4 of this register, and it has no list 20 at all. Both reasons end
    // the same way, with "00" in the column.
    choose(od, e, 2, "02");
    row = load_unit(db, od, add_unit(db, od, "001", "001001", e).code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->codes.type_of_unit, "02");
    EXPECT_EQ(*row->codes.code_of("pr_type_dd"), "00");
    EXPECT_EQ(*row->codes.code_of("pr_dd"), "00");
    EXPECT_EQ(*row->codes.code_of("pr_owner"), "00");

    // 1-ДО: all six codes.
    const UnitRegisterDef& dd = unit_register_of("do1pr");
    e = entry_of(dd, "Дом творчества");
    // No list is hidden here, so the two chosen codes and the untouched default of pr_od all reach
    // the row.
    choose(dd, e, 4, "03");
    choose(dd, e, 20, "02");
    row = load_unit(db, dd, add_unit(db, dd, "001", "001001", e).code);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row->codes.code_of("pr_cat"), "03");
    EXPECT_EQ(*row->codes.code_of("pr_owner"), "02");
    EXPECT_EQ(*row->codes.code_of("pr_od"), "01");

    // ОШ-9 and the other registers: no list, every code "00".
    for (const char* form : {"osh9", "nd1"}) {
        // These two registers have no lists, so entry_of sets no code, yet the row must hold "00"
        // and not an empty text. osh9 has a table of its own and nd1 goes to teachuni, which is
        // why the table name is taken from the definition.
        const UnitRegisterDef& def = unit_register_of(form);
        std::string n = add_unit(db, def, "001", "001001", entry_of(def, "Без списков")).code;
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + def.table + " WHERE num_of_unit = '" + n +
                        "' AND type_of_unit = '00' AND pr_place = '00'"),
                  1)
            << form;
    }

    // A refused entry stores nothing.
    const long long before = count("SELECT COUNT(*) FROM unit_osh1");
    // Seven digits fail the OKPO check. Comparing the count before and after shows that the check
    // comes ahead of the insert.
    EXPECT_EQ(add_unit(db, osh1, "001", "001001", entry_of(osh1, "Школа", "1234567")).kind, Written::Refused);
    EXPECT_EQ(count("SELECT COUNT(*) FROM unit_osh1"), before);
}

TEST_F(Registers, SavingKeepsTheNumberAndSaysWhenTheInstitutionWent) {
    const UnitRegisterDef& def = unit_register_of("osh5");
    std::string n = add("osh5", "001001", "Вечерняя школа");
    // Added second but first in the alphabet, so the list by name further down differs from the
    // order of numbers.
    add("osh5", "001001", "Ааа школа");
    UnitEntry e = entry_of(def, "Школа № 2", "00000000");
    e.long_name = "Вечерняя (сменная) школа № 2";
    // Kind 03 of osh5 hides lists 5 and 6, so pr_sv and pr_educ are stored as "00", while pr_dn
    // keeps its default 01.
    choose(def, e, 2, "03");
    WriteOutcome out = save_unit(db, def, n, e);
    ASSERT_EQ(out.kind, Written::Stored) << out.message;
    EXPECT_EQ(out.message, "Изменены характеристики учреждения - Школа № 2. ");
    auto row = load_unit(db, def, n);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->num_of_unit, n);
    EXPECT_EQ(row->long_name, "Вечерняя (сменная) школа № 2");
    EXPECT_EQ(row->okpo, "00000000");
    EXPECT_EQ(*row->codes.code_of("pr_sv"), "00");
    EXPECT_EQ(*row->codes.code_of("pr_educ"), "00");
    EXPECT_EQ(*row->codes.code_of("pr_dn"), "01");
    auto names = units_of_district(db, def, "001", "001001", UnitOrder::ByName);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name_of_unit, "Ааа школа");
    EXPECT_EQ(names[1].name_of_unit, "Школа № 2");

    // A refused entry leaves the row as it was.
    EXPECT_EQ(save_unit(db, def, n, entry_of(def, "", "00000000")).kind, Written::Refused);
    EXPECT_EQ(load_unit(db, def, n)->name_of_unit, "Школа № 2");

    // Deleted meanwhile by another copy.
    db.exec("UPDATE unit_osh5 SET deleted = 1 WHERE num_of_unit = '" + n + "'");
    // The number is still in the table but marked deleted, so the save has no live row to change.
    // That is reported as Vanished, apart from Refused and Failed, and the message names the
    // institution whose changes were lost.
    out = save_unit(db, def, n, e);
    EXPECT_EQ(out.kind, Written::Vanished);
    EXPECT_NE(out.message.find("Школа № 2"), std::string::npos);
    EXPECT_NE(out.message.find("не сохранены"), std::string::npos);
    EXPECT_FALSE(load_unit(db, def, n));
}

TEST_F(Registers, DeletionIsRefusedWhileDocumentsOfAnyYearReferToIt) {
    const UnitRegisterDef& osh1 = unit_register_of("osh1");
    std::string school = add("osh1", "001001", "Школа 1");
    std::string other = add("osh1", "001001", "Школа 2");
    // The years are stored out of order and one document is of another form. The refusal must
    // group by form and sort the years, and the osh2 document must count although the institution
    // is in the osh1 register.
    store_performs("2008", "001001", school, "osh1  ");
    store_performs("2010", "001001", school, "osh1  ");
    store_performs("2009", "001001", school, "osh2  ");

    WriteOutcome out = delete_unit(db, osh1, "001", school, "Школа 1");
    EXPECT_EQ(out.kind, Written::Refused);
    EXPECT_EQ(out.message,
              "Невозможно выполнить действие. По объекту Школа 1 существуют документы!\n"
              "Документы: Форма № Ош-1 — 2008, 2010; Форма № Ош-2 — 2009.");
    EXPECT_TRUE(load_unit(db, osh1, school));
    // This school is in the same district but has no documents, so the documents of its neighbour
    // must not hold it back.
    out = delete_unit(db, osh1, "001", other, "Школа 2");
    ASSERT_EQ(out.kind, Written::Stored);
    EXPECT_EQ(out.message, "Объект с именем - Школа 2. удален!");
    // A second deletion finds no live row and reports Vanished instead of a second success.
    EXPECT_EQ(delete_unit(db, osh1, "001", other, "Школа 2").kind, Written::Vanished);

    // Districts: documents of any year, in allforms or performs, and institutions of the five
    // registers of the primary forms (unit_osh9 among them; teachuni does not count).
    struct Case {
        const char* subreg;
        const char* name;
        std::function<void()> setup;
        const char* says;  // nullptr: deleted
    };
    // The cases differ in what holds the district: documents and institutions, documents alone,
    // institutions alone. The wording changes with it, and the comparison is exact, down to the
    // double spaces.
    const std::vector<Case> cases{
        {"001001", "Первый район", [] {},
         "Невозможно выполнить действие. По объекту Первый район существуют  документы и учреждения!\n"
         "Документы: Форма № Ош-1 — 2008, 2010; Форма № Ош-2 — 2009."},
        {"001002", "Второй район", [&] { store_allforms("2003", "001002", "83rik ", "2"); },
         "Невозможно выполнить действие. По объекту Второй район существуют  документы!\n"
         "Документы: Форма № 83-рик — 2003."},
        {"001003", "Город Областной",
         [&] { db.exec("INSERT INTO unit_osh9 (num_of_region, num_of_subreg, num_of_unit) VALUES "
                       "('001', '001003', '001003000001')"); },
         "Невозможно выполнить действие. По объекту Город Областной существуют  учреждения!"},
    };
    for (const Case& c : cases) {
        // The setups run in the order of the table and are not undone, so the rows of earlier
        // cases remain for the checks after the loop.
        c.setup();
        // The question and the deletion itself are both asked, and both must give the same text.
        // Deletion has to apply the guard itself and not rely on the caller having asked first.
        auto refusal = subreg_deletion_refusal(db, "001", c.subreg, c.name);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(*refusal, c.says);
        WriteOutcome d = delete_subreg(db, "001", c.subreg, c.name);
        EXPECT_EQ(d.kind, Written::Refused);
        EXPECT_EQ(d.message, c.says);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM subreg WHERE num_of_region = '001' AND deleted = 0"), 3);
    // Once its last institution of those registers is gone, an institution of teachuni
    // without documents does not hold the district, and stays stored.
    db.exec("UPDATE unit_osh9 SET deleted = 1;"
            "INSERT INTO teachuni (num_of_region, num_of_subreg, num_of_unit) VALUES ('001', '001003', '001003000002')");
    EXPECT_FALSE(subreg_deletion_refusal(db, "001", "001003", "Город Областной"));
    WriteOutcome d = delete_subreg(db, "001", "001003", "Город Областной");
    EXPECT_EQ(d.kind, Written::Stored);
    EXPECT_EQ(d.message, "Объект с именем - Город Областной. удален!");
    // Deleting a district does not cascade: the teachuni row keeps deleted = 0 although its
    // district is gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM teachuni WHERE num_of_subreg = '001003' AND deleted = 0"), 1);
    EXPECT_EQ(subregs_of(db, "001", SubregOrder::ByName).size(), 2u);
    // District 001002 still has its document of 2003, yet the answer concerns the blank name, so
    // that check takes precedence over the document guard.
    EXPECT_EQ(delete_subreg(db, "001", "001002", " ").message, empty_name_message);
}

TEST_F(Registers, RenamingADistrictKeepsItsCode) {
    WriteOutcome r = rename_subreg(db, "001003", " Город  ");
    ASSERT_EQ(r.kind, Written::Stored);
    EXPECT_EQ(r.message, "Изменены характеристики - Город. ");
    // Saving the same name again must count as a success and not be mistaken for a district that
    // has gone.
    EXPECT_EQ(rename_subreg(db, "001003", "Город").message, "Изменены характеристики - Город. ");  // unchanged name
    auto byname = subregs_of(db, "001", SubregOrder::ByName);
    ASSERT_EQ(byname.size(), 3u);
    // By name, "Второй" comes before "Город", although its code 001002 also comes before 001003;
    // the stored order checked below starts with 001001 instead.
    EXPECT_EQ(byname[0].name_of_subreg, "Второй район");
    EXPECT_EQ(byname[1].num_of_subreg, "001003");
    EXPECT_EQ(byname[1].name_of_subreg, "Город");
    EXPECT_EQ(subregs_of(db, "001", SubregOrder::AsStored)[0].num_of_subreg, "001001");
    EXPECT_EQ(rename_subreg(db, "001003", "").kind, Written::Refused);
    // The name is valid here and the code does not exist, so the result is Vanished; the empty
    // name above is Refused although its district exists.
    EXPECT_EQ(rename_subreg(db, "001009", "Нет такого").kind, Written::Vanished);
}

}  // namespace
}  // namespace tesk
