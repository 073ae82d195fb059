/*
 * Builds the program's main menu as plain data and answers lookups on it. Pads name their popups
 * by string, and a bar can name a submenu the same way, so the tree is linked by names that
 * MainMenu::popup resolves rather than by pointers. PopupBuilder assembles each popup and numbers
 * its bars, small helpers produce the popups that repeat, and build() puts the whole together.
 * main_menu() runs build() once and hands out the same constant object from then on. Enabling is
 * stored as a rule and not as a state: is_enabled turns it into yes or no once the version is
 * known.
 */
#include "shell/menu.h"

#include "util/text.h"

namespace tesk {

// Version 0 is the federal one and any other value, negative ones included, counts as regional. So
// Regional and Federal are exact opposites: version 3 enables the first and disables the second.
bool is_enabled(Enabling e, int version) {
    switch (e) {
        case Enabling::Always: return true;
        case Enabling::Never: return false;
        case Enabling::Regional: return version != 0;
        case Enabling::Federal: return version == 0;
    }
    // Reached only by a value outside the four enumerators, which then counts as disabled. The
    // switch has no default, so a compiler can warn when a new enumerator is left out.
    return false;
}

// Matching the beginning means that one prompt can satisfy several tests: "Отчет" also begins
// "Отчет по территории" and "Отчеты…", and "Форма № 1-НД" also begins "Форма № 1-НД (весна)".
// Callers that tell such entries apart have to test the longer text first. Leading spaces count
// too, and many form prompts start with one.
bool prompt_is(std::string_view prompt, std::string_view beginning) { return starts_with(prompt, beginning); }

// Searches by the stored number, which starts at 1, and not by vector index. Separators carry
// numbers, so the result may be one; an unknown number gives null. The pointer leads into bars and
// is valid only while that vector is neither changed nor destroyed.
const MenuBarItem* Popup::bar(int number) const {
    for (const auto& b : bars)
        if (b.number == number) return &b;
    return nullptr;
}

// The name must match exactly, case included; null means that no popup has it. With duplicate
// names the first one added would win, so names have to stay unique.
const Popup* MainMenu::popup(std::string_view name) const {
    for (const auto& p : popups)
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

using E = Enabling;
using C = Command;

// Bars are numbered in the order they are added; a separator takes a number too.
class PopupBuilder {
public:
    explicit PopupBuilder(std::string name) { popup_.name = std::move(name); }
    // Because a separator uses up a number, adding or removing one renumbers everything below it.
    // FILE opens with a separator, so its first real entry is bar 2 and "Выход" is bar 13.
    PopupBuilder& sep() {
        MenuBarItem b;
        b.number = next();
        b.separator = true;
        popup_.bars.push_back(b);
        return *this;
    }
    PopupBuilder& bar(std::string prompt, E e, C c, std::string access = "", std::string shortcut = "") {
        MenuBarItem b;
        b.number = next();
        b.prompt = std::move(prompt);
        b.enabling = e;
        b.command = c;
        b.access = std::move(access);
        b.shortcut = std::move(shortcut);
        popup_.bars.push_back(b);
        return *this;
    }
    // bar() has to run first, since the submenu name is then written into the entry it has just
    // appended. The command stays None: such an entry opens a popup instead of starting an action.
    // The submenu name must equal the name of a popup added in build(), or the lookup will yield
    // null.
    PopupBuilder& sub(std::string prompt, E e, std::string submenu, std::string access = "", std::string shortcut = "") {
        bar(std::move(prompt), e, C::None, std::move(access), std::move(shortcut));
        popup_.bars.back().submenu = std::move(submenu);
        return *this;
    }
    // Changes the entry added last, so it must directly follow the bar it is meant for; on an
    // empty popup back() would be undefined. The shortcut itself is left alone: "Выход" keeps
    // "Alt+F4" and gets "ALT+F4" as its separate text.
    PopupBuilder& shown_as(std::string text) {
        popup_.bars.back().shortcut_text = std::move(text);
        return *this;
    }
    // Moves the popup out, so this is the last call on a builder; bars added afterwards would not
    // reach the popup already handed over.
    Popup done() { return std::move(popup_); }

private:
    // Has to be read before the new entry is pushed. With five entries present it gives 6, which
    // keeps number equal to index + 1.
    int next() const { return static_cast<int>(popup_.bars.size()) + 1; }
    Popup popup_;
};

// These texts are shared by owners(), conversion() and the separately built PT83E04, so a change
// of wording shows in all of them and in whatever compares prompts.
constexpr const char* state = "государственные";
constexpr const char* dmiv = "ДМиВ";
constexpr const char* nongov = "негосударственные";
constexpr const char* npo = "ГОУ НПО";
constexpr const char* spo = "ГОУ СПО (НПО)";
constexpr const char* vpo = "ГОУ ВПО (НПО)";

Popup owners(std::string name) {
    return PopupBuilder(std::move(name))
        .bar(state, E::Always, C::FormCh)
        .bar(dmiv, E::Always, C::FormCh)
        .bar(nongov, E::Always, C::FormCh)
        .done();
}

// The first bar is always enabled; the parameter governs the other two together. PT2SVE21 and
// PT3SVE22 pass Never and so offer just the first choice.
Popup vocational(std::string name, E second_and_third) {
    return PopupBuilder(std::move(name))
        .bar(npo, E::Always, C::FormCh)
        .bar(spo, second_and_third, C::FormCh)
        .bar(vpo, second_and_third, C::FormCh)
        .done();
}

// Has the same three prompts as owners() but another command, so the prompt alone does not tell
// which action was chosen.
Popup conversion(std::string name) {
    return PopupBuilder(std::move(name))
        .bar(state, E::Always, C::Conversion)
        .bar(dmiv, E::Always, C::Conversion)
        .bar(nongov, E::Always, C::Conversion)
        .done();
}

// The form entries of "Редактирование форм" up to the vocational form 20;
// the directory pad lists them too, without commands or shortcuts.
PopupBuilder& summary_form_entries(PopupBuilder& b, bool with_commands) {
    // Without commands the submenu name and the shortcut are dropped and the entry becomes an
    // ordinary enabled bar; the access key is kept. Both forms add exactly one entry, so a form
    // has the same number in EDIT and in DIRECTORY.
    auto sub = [&](const char* prompt, const char* submenu, const char* access = "", const char* shortcut = "") {
        if (with_commands)
            b.sub(prompt, E::Never, submenu, access, shortcut);
        else
            b.bar(prompt, E::Always, C::None, access);
    };
    // For forms without a submenu: with commands the entry leads straight to C::FormCh.
    auto direct = [&](const char* prompt, const char* access = "", const char* shortcut = "") {
        if (with_commands)
            b.bar(prompt, E::Never, C::FormCh, access, shortcut);
        else
            b.bar(prompt, E::Always, C::None, access);
    };
    // The order here fixes the bar numbers, separators included, and the last two digits of each
    // submenu name repeat them: PT76E01 is bar 1, PT83E04 bar 4, PTD4E10 bar 10 after two
    // separators, PT20SE25 bar 25. An entry inserted in the middle would break this match for all
    // that follow.
    sub(" Форма № 76-рик", "PT76E01", "7", "Alt+7");
    sub(" Форма № 76-рик (интернаты)", "PT76IE02", "и", "Alt+B");
    direct(" Форма № 76-рик (филиалы)", "ф");
    sub(" Форма № 83-рик", "PT83E04", "8", "Alt+8");
    direct(" Форма № 103-рик", "0", "Alt+0");
    b.sep();
    sub(" Форма № 1-ДО (сводная)", "PT1DO07");
    sub(" Форма № СВ-1", "PTSVE08", "В", "Alt+D");
    b.sep();
    sub(" Форма № Д-4", "PTD4E10");
    direct(" Форма № Д-4 (филиалы)");
    sub(" Форма № Д-6", "PTD6E12");
    sub(" Форма № Д-7 (город)", "PTD7E13");
    sub(" Форма № Д-8", "PTD8E14");
    sub(" Форма № Д-9", "PTD9E15");
    direct(" Форма № Д-11");
    sub(" Форма № Д-12", "PTD12E17");
    direct(" Форма № Д-13");
    b.sep();
    sub("Форма № 1 (профтех)", "PT1SVE20");
    sub("Форма № 2 (профтех)", "PT2SVE21");
    sub("Форма № 3 (профтех)", "PT3SVE22");
    sub("Форма № 5 (профтех)", "PT5SVE23");
    sub("Форма № 11 (профтех)", "PT11SE24");
    sub("Форма № 20 (профтех)", "PT20SE25");
    return b;
}

MainMenu build() {
    MainMenu m;
    // The last field of each pad is the name of the popup it opens and must match one of those
    // pushed below.
    m.pads = {
        {"Файл", "Ф", "Alt+A", E::Always, "FILE"},
        {"Первичные формы", "П", "Alt+G", E::Always, "PR_FORMS"},
        {"Редактирование форм", "Р", "Alt+H", E::Always, "EDIT"},
        {"Запросы", "З", "Alt+P", E::Always, "QUERY"},
        {"Справочники", "С", "Alt+C", E::Never, "DIRECTORY"},
        {"Сервис", "е", "Alt+T", E::Always, "SERVICE"},
        {"Общее", "щ", "Alt+O", E::Federal, "GENERAL"},
        {"?", "?", "Alt+?", E::Always, "HELP"},
    };

    // Popups may be pushed in any order, even after the bars that refer to them, because names are
    // looked up only when the menu is used.
    m.popups.push_back(PopupBuilder("FILE")
                           .sep()
                           .bar("Загрузка сводных документов", E::Regional, C::FormCh)
                           .bar("Загрузка первичных документов", E::Regional, C::FormCh)
                           .bar("Загрузка данных из шаблона Excel", E::Always, C::FormCh)
                           .bar("Загрузка справочников", E::Regional, C::LoadList)
                           .bar("Объединение БД", E::Regional, C::FormCh)
                           .bar("Загрузка суммы сводных документов", E::Always, C::FormCh)
                           .bar("Добавить сводный документ", E::Always, C::FormCh)
                           .sep()
                           .bar("Загрузка сводного документа по субъекту", E::Always, C::FormCh)
                           .bar("Добавить сводный документ по субъекту", E::Always, C::FormCh)
                           .sep()
                           .bar("Выход", E::Always, C::Exit, "ы", "Alt+F4")
                           .shown_as("ALT+F4")
                           .done());

    // The pad itself is always enabled, while each bar in it is set to Never.
    m.popups.push_back(PopupBuilder("PR_FORMS")
                           .bar("Форма № Ош-1", E::Never, C::FormCh)
                           .bar("Форма № Ош-5", E::Never, C::FormCh)
                           .bar("Форма № Ош-9", E::Never, C::FormCh)
                           .bar("Форма № 1-До", E::Never, C::FormCh)
                           .bar("Форма № 1-Од", E::Never, C::FormCh)
                           .bar("Форма № 83-рик первичная", E::Never, C::FormCh)
                           .bar("Форма № 1-ИНФО", E::Never, C::FormCh)
                           .bar("Форма № Ош-2", E::Never, C::FormCh)
                           .bar("Данные", E::Never, C::FormCh)
                           .done());

    // A named builder is needed because summary_form_entries takes a non-const reference, to which
    // a temporary cannot bind.
    PopupBuilder edit("EDIT");
    // The returned reference is the same builder, so numbering goes on from 26 for "Форма № Д-7
    // (село)". That puts "Форма № 1-НД" at 29, the one bar of this popup that is enabled, and
    // PTOSHE30 and PTD3E31 at 30 and 31.
    summary_form_entries(edit, true)
        .sub("Форма № Д-7 (село)", E::Never, "PTD7SE26")
        .bar("ДК", E::Never, C::FormCh)
        .bar("Корректировка ДК", E::Never, C::FormCh)
        .bar("Форма № 1-НД", E::Always, C::FormCh)
        .sub("Форма № Ош-2 (сводная)", E::Never, "PTOSHE30")
        .sub("Форма № Д-3", E::Never, "PTD3E31")
        .bar("Форма № 1-КДН", E::Never, C::FormCh)
        .bar("Форма № 1-НД (весна)", E::Never, C::FormCh);
    m.popups.push_back(edit.done());

    // These names must agree with the submenu names given in the EDIT entries. PT83E04 is absent
    // because its bars carry shortcuts, which owners() does not set.
    for (const char* name : {"PT76E01", "PT76IE02", "PT1DO07", "PTSVE08", "PTD4E10", "PTD6E12", "PTD7E13",
                             "PTD8E14", "PTD9E15", "PTD12E17", "PTD7SE26", "PTOSHE30", "PTD3E31"})
        m.popups.push_back(owners(name));
    m.popups.push_back(PopupBuilder("PT83E04")
                           .bar(state, E::Always, C::FormCh, "", "Alt+A")
                           .bar(dmiv, E::Always, C::FormCh, "", "Alt+E")
                           .bar(nongov, E::Always, C::FormCh, "", "Alt+T")
                           .done());
    for (const char* name : {"PT1SVE20", "PT5SVE23", "PT11SE24", "PT20SE25"})
        m.popups.push_back(vocational(name, E::Always));
    for (const char* name : {"PT2SVE21", "PT3SVE22"}) m.popups.push_back(vocational(name, E::Never));

    m.popups.push_back(PopupBuilder("QUERY")
                           .sub("Простые", E::Always, "SIMPLE")
                           .sub("Сложные", E::Never, "COMPLEX")
                           .done());
    m.popups.push_back(PopupBuilder("SIMPLE")
                           .bar("по сводным формам", E::Always, C::SimpleQuery)
                           .bar("по первичным формам", E::Always, C::SimpleQuery)
                           .done());
    m.popups.push_back(PopupBuilder("COMPLEX")
                           .bar("по сводным формам", E::Always, C::Empty)
                           .bar("по первичным формам", E::Never, C::None)
                           .done());

    // Takes the 25 shared entries without commands; the separator is then bar 26 and "Субъекты РФ"
    // bar 27.
    PopupBuilder directory("DIRECTORY");
    summary_form_entries(directory, false)
        .sep()
        .bar("Субъекты РФ", E::Always, C::None, "к", "Alt+R")
        .bar("Экономические районы", E::Always, C::None, "й", "Alt+Q");
    m.popups.push_back(directory.done());

    // Many bars share C::PrInput or C::FormCh, so the command does not identify the entry; the
    // prompt or the number has to. Rewording or moving a bar can therefore change what code
    // relying on either does. "Отчет…" ends in the single ellipsis character, while "Добавить
    // новый район..." has three dots, and a comparison sees them as different.
    m.popups.push_back(PopupBuilder("SERVICE")
                           .bar("Выбор региона", E::Regional, C::MainCh)
                           .bar("Смена отчетного периода", E::Always, C::ChPeriod)
                           .sep()
                           .bar("Добавить новый район...", E::Regional, C::AddSubreg)
                           .bar("Редактировать районы", E::Regional, C::EditSubreg)
                           .bar("Перечень городских округов и муниципальных районов", E::Always, C::ListOfSubreg)
                           .bar("Добавить новое учреждение", E::Regional, C::FormCh)
                           .bar("Редактировать учреждения...", E::Regional, C::FormCh)
                           .bar("Перечень общеобразовательных учреждений", E::Never, C::ListOfUnits)
                           .sep()
                           .bar("Калькулятор", E::Never, C::Calculator, "л", "Alt+L")
                           .bar("Календарь", E::Never, C::Calendar, "К", "Alt+R")
                           .sep()
                           .bar("Входимость", E::Never, C::PrInput)
                           .bar("Коррекция", E::Always, C::PrInput)
                           .bar("Проверка свода", E::Always, C::PrInput)
                           .bar("Отчет…", E::Always, C::PrInput)
                           .bar("Межформенный контроль", E::Never, C::FormCh)
                           .bar("Отчет по сводным формам ФГСН", E::Always, C::ReportOfConsist)
                           .bar("Отчет по территории", E::Always, C::FormCh)
                           .bar("Свод первичных форм ФГСН", E::Never, C::FormCh)
                           .bar("Отчет по сети ОУ (городские поселения)", E::Never, C::SchoolNetwork)
                           .bar("Отчет по сети ОУ (сельская местность)", E::Never, C::SchoolNetwork)
                           .sub("Отчет по книжным фондам", E::Never, "BOOKS")
                           .sep()
                           .sub("Преобразование ОШ-1", E::Never, "MAP_OSH1")
                           .sub("Преобразование ОШ-2", E::Never, "MAP_OSH2")
                           .sub("Преобразование ОШ-5", E::Never, "MAP_OSH5")
                           .bar("Преобразование ОШ-9", E::Never, C::Conversion)
                           .bar("Преобразование 1-од", E::Never, C::Conversion)
                           .sub("Преобразование 1-ДО (первичная)", E::Never, "MAP_1DOPR")
                           .sub("Преобразование 83-рик (первичная)", E::Never, "MAP_83RIKP")
                           .bar("Преобразование данных", E::Never, C::Conversion)
                           .sep()
                           .bar("Формулы", E::Always, C::Formulas)
                           .sep()
                           .bar("Выгрузка в формат ЖРН", E::Always, C::PrInput)
                           .done());

    PopupBuilder books("BOOKS");
    for (const char* p : {"ОУ (городские поселения) (Форма № Д-4)", "ОУ (сельская местность) (Форма № Д-4)",
                          "В (С) ОУ (Форма № СВ-1)", "УДОД (Форма № 1-ДО (сводная))", "Детские дома (Форма № Д-13)",
                          "Школы-интернаты (Форма № Д-13)",
                          "Специальные (коррекционные) школы-интернаты (Форма № Д-13)",
                          "Детские дома-школы (Форма № Д-13)"})
        books.bar(p, E::Always, C::BookStock);
    m.popups.push_back(books.done());
    // One popup for each "Преобразование" entry of SERVICE that is added with sub(); the others
    // there carry C::Conversion themselves.
    for (const char* name : {"MAP_OSH1", "MAP_OSH2", "MAP_OSH5", "MAP_1DOPR", "MAP_83RIKP"})
        m.popups.push_back(conversion(name));

    // The pad is Federal, so the bars marked Always also sit behind the version 0 condition when
    // the menu is opened through it.
    m.popups.push_back(PopupBuilder("GENERAL")
                           .bar("Отчеты по Федеральным округам...", E::Federal, C::PrInput)
                           .bar("Выгрузка данных для Госкомстата...", E::Federal, C::Goskomstat)
                           .bar("Отчет по самостоятельным ОУ", E::Federal, C::FormCh)
                           .bar("Объединение НПО...", E::Never, C::Merge)
                           .bar("Объединение...", E::Federal, C::Merge)
                           .bar("Объединение по форме ФСН № ОШ-2 (сводная)", E::Federal, C::Merge)
                           .bar("Объединение по форме ФСН № Д-3", E::Federal, C::Merge)
                           .sub("Пакетное формирование отчетов", E::Always, "PACKET")
                           .bar("Экспорт для Росстата по НПО...", E::Federal, C::ExportPt)
                           .bar("Отчеты…", E::Always, C::PrInput)
                           .done());
    // The first prompt equals that of the GENERAL entry which opens this popup. The two differ by
    // popup and by command: None there, PrInput here.
    m.popups.push_back(PopupBuilder("PACKET")
                           .bar("Пакетное формирование отчетов", E::Always, C::PrInput)
                           .bar("Все ГОУ", E::Always, C::PrInput)
                           .bar("Все разрезы", E::Always, C::PrInput)
                           .done());
    m.popups.push_back(PopupBuilder("HELP").bar("О программе", E::Always, C::About).done());
    return m;
}

}  // namespace

// The static is built on the first call, and the language guarantees that this happens once even
// with several threads. As the object is constant and lives until the program ends, pointers
// obtained from popup() and bar() on it can be kept.
const MainMenu& main_menu() {
    static const MainMenu m = build();
    return m;
}

}  // namespace tesk
