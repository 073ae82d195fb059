// Replacing the current region's, or one district's, registers and documents with another copy's.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"
#include "exchange/import.h"
#include "exchange/loading.h"
#include "exchange/progress.h"

namespace tesk {

inline constexpr std::size_t load_list_box_count = 8;

// A check box of the loading window and the tables it stands for.
struct LoadListBox {
    const char* caption;
    std::vector<std::string> tables;  // loaded in this order; the last one gives the box's count
    const char* words;                // of the report: "учреждений, … - "
    bool in_parentheses;              // the count written "(n)." rather than "n."
};
const std::array<LoadListBox, load_list_box_count>& load_list_boxes();

using LoadListTicks = std::array<bool, load_list_box_count>;
// Box 1 ticked (it cannot be cleared), the others clear.
LoadListTicks load_list_start_ticks();
// The tie between the boxes: with box 7 (primary documents) every register
// travels, so boxes 2–6 are ticked; box 1 stays ticked.
LoadListTicks set_check(LoadListTicks ticks);

inline constexpr const char* load_list_warning =
    "Данная операция содержит потенциально опасные, деструктивные действия!\n"
    "Выполнение может повлечь за собой полную или частичную потерю данных!\n"
    "Настоятельно рекомендуются предварительно сделать резервную копию данных!";
inline constexpr const char* load_not_done = "Загрузка не выполнена!";
inline constexpr const char* load_no_data = "Нет данных! Загрузка не выполнена!";
inline constexpr const char* load_bad_data = "Данные не корректны! Загрузка не выполнена!";

struct LoadListRequest {
    std::string year;           // the current reporting year
    std::string region;         // the current region, C(3)
    std::string district;       // C(6); empty: the whole region
    std::string district_name;  // for the question
    LoadListTicks ticked = load_list_start_ticks();
    std::filesystem::path folder;
};

// The questions asked before the loads start.
std::string region_question(const LoadListRequest& r);
std::string district_question(const std::string& district_name);

// "Загрузка выполнена! " and, for every box whose count is above 0, " Загружено: ", its words and its count.
// A count is -1 for a box not run.
std::string load_report(const std::array<long long, load_list_box_count>& counts);

// The whole region: the source is checked first (every ticked table there,
// of this format and layout, and districts of the region in its subreg);
// after the question, in one transaction, the region's rows of every year
// are deleted from the ticked tables and the source's rows of the region
// appended (documents of the reporting year, journals from 1 September of
// it). A cancel through `progress` or a failure leaves everything as it was.
LoadingOutcome load_all_erase_all(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                                  const ProgressReport& progress = {});

// One district: the source must hold the registers, performs and allforms
// (and the journals when box 8 is ticked), of this format and layout, with
// rows of one district, and only one; a source district other than the chosen
// one is named in a question. After the question, in one transaction, the
// district's rows of every year are deleted from the ticked tables of boxes
// 2–8 and every source row inserted under the chosen district's code, the
// institutions keeping their six-digit serials.
LoadingOutcome load_subreg(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                           const ProgressReport& progress = {});

// Empties the data tables of the running database (every region and year)
// and loads the region's district directory from the folder, in one
// transaction, after the source was checked and `ask` answered Yes.
LoadingOutcome loading_all(const Database& db, const std::string& region, const std::string& year,
                           const std::filesystem::path& folder, const YesNoCancelAsker& ask);

}  // namespace tesk
