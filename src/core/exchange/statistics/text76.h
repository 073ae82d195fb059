// The older text export of 76-РИК for the statistics office: one block of lines per region of the country.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/figure.h"

namespace tesk {

// The members of the export: goskom76_3 the complete one, goskom76,
// goskom76_1 and goskom76_2 its earlier single-file forms, goskom76i the
// boarding-school form.
enum class Text76 { goskom76, goskom76_1, goskom76_2, goskom76_3, goskom76i };
std::optional<Text76> text76_by_name(std::string_view name);
const char* text76_name(Text76 member);

// One row of goskomstat76rik (goskomstat76riki for goskom76i).
struct Text76Row {
    std::string num_of_region, goskomst, razdel, row;
    std::array<Figure, 13> col{};  // col_03 … col_15
    Figure col_nn(int nn) const { return nn >= 3 && nn <= 15 ? col[static_cast<std::size_t>(nn - 3)] : Figure(); }
};
// The member's source table in its stored order. Throws DbError.
std::vector<Text76Row> load_text76_rows(const Database& db, Text76 member);

// The member's files (name, bytes). Fails, with no file, when a region's
// section 01 holds fewer rows than the folding needs. Rows of region codes
// outside 001 … 089 are not written; `passed_over` receives those codes.
struct Text76Files {
    Result result;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> passed_over;
};
Text76Files text76_files(const std::vector<Text76Row>& rows, Text76 member);

}  // namespace tesk
