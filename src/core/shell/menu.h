// The main menu "tesk" as data: pads, pop-ups, bars, their enabling by level and the last menu choice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// When an entry can be chosen.
enum class Enabling {
    Always,
    Never,     // shown disabled for the whole run
    Regional,  // version is not 0
    Federal,   // version is 0
};
bool is_enabled(Enabling e, int version);

// What choosing a bar does.
enum class Command {
    None,         // separator, or a bar that opens a sub-menu, or one without a command
    Empty,        // a command that does nothing
    FormCh,       // the district chooser
    PrInput,      // the form chooser
    MainCh,       // the region chooser
    ChPeriod,     // the period chooser
    About,        // the About window
    Exit,         // ends the event loop
    LoadList,     // loading registers and documents of the whole region
    AddSubreg,    // new district
    EditSubreg,   // the register of districts
    ListOfSubreg, // list of districts to a workbook
    ListOfUnits,  // list of schools to a workbook
    Calculator,
    Calendar,
    ReportOfConsist,  // report on the summary forms
    Formulas,         // the form directory window, not modal
    SimpleQuery,      // the one-cell query window
    Goskomstat,       // the statistics-office export form list
    SchoolNetwork,    // school network report
    BookStock,        // book stock report
    Conversion,       // primary forms into summary forms
    Merge,            // merge of the regions' documents
    ExportPt,         // export of the vocational forms
};

struct MenuBarItem {
    int number = 0;
    std::string prompt;  // exactly as shown, leading blanks included
    bool separator = false;
    Enabling enabling = Enabling::Always;
    Command command = Command::None;
    std::string submenu;       // name of the pop-up it opens, or ""
    std::string access;        // the underlined character, or ""
    std::string shortcut;      // key sequence in portable form, "Alt+7", or ""
    std::string shortcut_text; // how the shortcut is written beside the prompt, when not the usual way
};

struct Popup {
    std::string name;  // in capitals
    std::vector<MenuBarItem> bars;
    const MenuBarItem* bar(int number) const;
};

struct Pad {
    std::string prompt;
    std::string access;
    std::string shortcut;  // "Alt+A"
    Enabling enabling = Enabling::Always;
    std::string popup;
};

struct MainMenu {
    std::vector<Pad> pads;
    std::vector<Popup> popups;  // the pads' pop-ups and every sub-menu
    const Popup* popup(std::string_view name) const;
};

// The menu of the program.
const MainMenu& main_menu();

// The last menu choice: pop-up name in capitals, prompt and bar number of the
// most recently chosen bar that has a command; ("", "", 0) before the first.
struct MenuChoice {
    std::string popup;
    std::string prompt;
    int bar = 0;
};

// Whether a prompt begins with the text (prompts are tested by their beginning).
bool prompt_is(std::string_view prompt, std::string_view beginning);

}  // namespace tesk
