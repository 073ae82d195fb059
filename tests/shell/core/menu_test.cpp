/*
 * Checks the main menu table: which bars can be chosen at the regional level 1 and the federal
 * level 0, how the bars are numbered, how the place submenus hang under EDIT, and whether the
 * choosers understand the prompts that open them. Both helpers read main_menu() and apply
 * is_enabled(), first to the pad and then to its bars. An expected empty set can therefore mean a
 * closed pad or an open one whose bars are all disabled.
 */
#include <gtest/gtest.h>

#include <set>

#include "proc/codes.h"
#include "shell/choosers.h"
#include "shell/menu.h"
#include "util/text.h"

namespace tesk {
namespace {

// The first pad that opens the pop-up decides. A name that no pad opens gives false, the same
// answer as a disabled pad.
bool pad_enabled(const std::string& popup, int version) {
    for (const Pad& p : main_menu().pads)
        if (p.popup == popup) return is_enabled(p.enabling, version);
    return false;
}

// The bars of a pad's pop-up that can be chosen at a level (the pad itself enabled).
std::set<int> choosable(const std::string& popup, int version) {
    std::set<int> out;
    // This return has to come before the loop, which dereferences popup() without a null test.
    if (!pad_enabled(popup, version)) return out;
    // Separators are skipped here but still use up numbers, which is why 1 and 9 are missing from
    // the FILE sets below.
    for (const MenuBarItem& b : main_menu().popup(popup)->bars)
        if (!b.separator && is_enabled(b.enabling, version)) out.insert(b.number);
    return out;
}

TEST(MainMenu, EnabledEntriesPerLevel) {
    const int regional = 1, federal = 0;
    EXPECT_EQ(choosable("FILE", regional), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 10, 11, 13}));
    EXPECT_EQ(choosable("SERVICE", regional), (std::set<int>{1, 2, 4, 5, 6, 7, 8, 15, 16, 17, 19, 20, 35, 37}));
    EXPECT_EQ(choosable("GENERAL", regional), (std::set<int>{}));
    // Compared with the regional set, FILE loses 2, 3, 5 and 6 at the federal level and gains
    // nothing.
    EXPECT_EQ(choosable("FILE", federal), (std::set<int>{4, 7, 8, 10, 11, 13}));
    EXPECT_EQ(choosable("SERVICE", federal), (std::set<int>{2, 6, 15, 16, 17, 19, 20, 35, 37}));
    EXPECT_EQ(choosable("GENERAL", federal), (std::set<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    for (int level : {regional, federal}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(choosable("PR_FORMS", level), (std::set<int>{}));
        EXPECT_TRUE(pad_enabled("PR_FORMS", level));  // the pad opens, showing the disabled list
        EXPECT_EQ(choosable("EDIT", level), (std::set<int>{29}));
        EXPECT_EQ(choosable("QUERY", level), (std::set<int>{1}));
        EXPECT_EQ(choosable("DIRECTORY", level), (std::set<int>{}));
        EXPECT_EQ(choosable("HELP", level), (std::set<int>{1}));
    }
}

TEST(MainMenu, BarsAreNumberedWithTheirSeparators) {
    const Popup* file = main_menu().popup("FILE");
    // Separators are counted, so the last entry of these 13 is bar 13. Removing one would shift
    // the numbers that the sets above and MenuChoice rely on.
    ASSERT_EQ(file->bars.size(), 13u);
    EXPECT_TRUE(file->bar(1)->separator);
    EXPECT_TRUE(file->bar(9)->separator);
    EXPECT_EQ(file->bar(13)->prompt, "Выход");
    EXPECT_EQ(main_menu().popup("SERVICE")->bars.size(), 37u);
    EXPECT_EQ(main_menu().popup("SERVICE")->bar(37)->prompt, "Выгрузка в формат ЖРН");
    EXPECT_EQ(main_menu().popup("EDIT")->bars.size(), 33u);
    EXPECT_EQ(main_menu().popup("EDIT")->bar(29)->prompt, "Форма № 1-НД");
    // The leading space is part of the prompt, and the comparison is exact.
    EXPECT_EQ(main_menu().popup("EDIT")->bar(18)->prompt, " Форма № Д-13");
    EXPECT_EQ(main_menu().popup("GENERAL")->bar(10)->prompt, "Отчеты\u2026");
}

TEST(MainMenu, PlaceSubmenusCarryTheirParentsBar) {
    int place_menus = 0;
    for (const MenuBarItem& b : main_menu().popup("EDIT")->bars) {
        if (!starts_with(b.submenu, "PT")) continue;
        ++place_menus;
        // The last two characters of the submenu's name are a section code that must convert to
        // the parent's bar number: a name ending in "20" belongs under bar 20.
        EXPECT_EQ(Get_razdel_dig(right_chars(b.submenu, 2)), b.number) << b.submenu;
        const Popup* sub = main_menu().popup(b.submenu);
        ASSERT_NE(sub, nullptr) << b.submenu;
        EXPECT_EQ(sub->bars.size(), 3u);
    }
    // Without this count the loop would also pass if no submenu name began with "PT".
    EXPECT_EQ(place_menus, 20);
    EXPECT_FALSE(is_enabled(main_menu().popup("PT2SVE21")->bar(2)->enabling, 1));
    EXPECT_TRUE(is_enabled(main_menu().popup("PT1SVE20")->bar(3)->enabling, 1));
    EXPECT_EQ(main_menu().popup("PT1SVE20")->bar(3)->prompt, "ГОУ ВПО (НПО)");
}

// Every entry that opens a chooser has a prompt the chooser knows.
TEST(MainMenu, ChooserPromptsAreKnownToTheChoosers) {
    for (const Popup& p : main_menu().popups) {
        for (const MenuBarItem& b : p.bars) {
            // The choice carries the pop-up, prompt and number together, since a chooser gets
            // nothing else to tell one entry from another.
            MenuChoice c{p.name, b.prompt, b.number};
            if (b.command == Command::PrInput) {
                EXPECT_NE(pr_input_task(c, 1).condition, 0) << p.name << " " << b.number;
            }
            // Only in these three pop-ups must the prompt lead to a known action; FormCh entries
            // elsewhere are not checked. The result 99 counts as not recognised.
            bool names_its_task = p.name == "FILE" || p.name == "SERVICE" || p.name == "GENERAL";
            if (b.command == Command::FormCh && names_its_task) {
                EXPECT_NE(form_ch_action(c), 99) << p.name << " " << b.number;
            }
        }
    }
}

}  // namespace
}  // namespace tesk
