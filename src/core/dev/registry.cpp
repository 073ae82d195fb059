/*
 * Gathers the programs of the sibling modules and the three windows into one list and looks them
 * up by name. programs() builds the list on its first call, and find_program() searches that same
 * list, so the pointer it returns stays valid until the process ends. The family headings are kept
 * apart from the list, in family_title().
 */
#include "dev/registry.h"

#include <algorithm>

#include "dev/migration.h"
#include "dev/printouts.h"
#include "dev/row_sums.h"
#include "dev/selections.h"
#include "dev/totals.h"

namespace tesk::dev {

namespace {

std::vector<Program> windows() {
    return {
        {"reg_rep", Family::Windows, "окно отчетов 83-РИК, Д-13, ПТ-1, ПТ-5 по регионам (кнопка \"Выбрать\")", "",
         "ФОРМА [МЕСТО]", 1, 2, {}},
        {"otchet", Family::Windows, "то же окно с кнопкой \"Отчет\"", "", "ФОРМА [МЕСТО]", 1, 2, {}},
        {"for_rep", Family::Windows, "пустое окно \"Form1\"", "", "", 0, 0, {}},
    };
}

}  // namespace

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> v;
        // The order here is the order of the list; if two programs shared a name, find_program()
        // would give the earlier one.
        for (auto part : {row_sum_programs, migration_programs, totals_programs, selection_programs, printout_programs,
                          windows})
            for (Program& p : part()) v.push_back(std::move(p));
        return v;
    }();
    return all;
}

const Program* find_program(std::string_view name) {
    const auto& all = programs();
    auto it = std::find_if(all.begin(), all.end(), [&](const Program& p) { return p.name == name; });
    return it == all.end() ? nullptr : &*it;
}

const char* family_title(Family f) {
    switch (f) {
        case Family::RowSums: return "Суммы строк старых таблиц (каталог dev_output_folder)";
        case Family::Migration: return "Перенос старых таблиц в allforms и изменение данных";
        case Family::Totals: return "Итоги формы по территории (каталоги dev_work_folder и dev_totals_folder)";
        case Family::Selections: return "Выборки и сверки (каталог dev_work_folder)";
        case Family::Printouts: return "Ранняя печать 76-РИК (шаблоны из templates_folder)";
        case Family::Windows: return "Окна";
    }
    // Reached only by a value outside the cases above; the empty heading still gives the caller a
    // valid string.
    return "";
}

}  // namespace tesk::dev
