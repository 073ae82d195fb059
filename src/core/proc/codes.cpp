/*
 * Converts between integers and the text codes of sections, rows, columns and cells, and builds
 * the printed numbers and captions derived from them. Two helpers carry the conversions:
 * zero_padded writes a number at a minimum width, and leading_number reads one back, giving 0
 * where there is none. Get_razdel_str_Exceptions holds the numbering that varies by form; the list
 * builder receives either that or plain numbering as its label function. Nothing here keeps state
 * between calls.
 */
#include "proc/codes.h"

#include <array>
#include <utility>

#include "util/text.h"

namespace tesk {

namespace {

// The width is a minimum and does not count the sign: at width 2, 5 gives "05", 123 stays "123"
// and -5 gives "-05".
std::string zero_padded(int n, std::size_t width) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

int leading_number(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    long long n = 0;
    bool any = false;
    // Reading stops once n reaches 100000000, so the result stays below 1000000000 and fits an
    // int; later digits are dropped without an error.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 100000000; ++i) {
        n = n * 10 + (s[i] - '0');
        any = true;
    }
    return any ? static_cast<int>(n) : 0;
}

std::string dotted(int major, int minor) { return std::to_string(major) + "." + std::to_string(minor); }

}  // namespace

std::string Get_razdel_str(int n) { return zero_padded(n, 2); }
int Get_razdel_dig(std::string_view s) { return leading_number(s); }
std::string Get_row_str(int n) { return zero_padded(n, 4); }
int Get_row_dig(std::string_view s) { return leading_number(s); }
std::string Get_col_str(int j) { return Get_razdel_str(j + 2); }
std::string Get_name_of_col(int j) { return "col_" + Get_col_str(j); }

std::string Get_col_branch(std::string_view ccol, std::string_view cbranch, int nshift) {
    // Branch "01" keeps the code exactly as passed; for the others it is parsed, shifted and
    // padded again, so "05" with a shift of 2 becomes "07".
    if (cbranch == "01") return std::string(ccol);
    return Get_razdel_str(Get_razdel_dig(ccol) + nshift);
}

std::string Get_dawn_row(std::string_view crow) {
    static constexpr std::array<std::pair<const char*, const char*>, 25> map{{
        {"0001", "0001"}, {"0006", "0002"}, {"0011", "0003"}, {"0012", "0004"}, {"0013", "0005"},
        {"0014", "0006"}, {"0015", "0007"}, {"0017", "0008"}, {"0019", "0009"}, {"0020", "0010"},
        {"0028", "0011"}, {"0031", "0012"}, {"0034", "0013"}, {"0036", "0014"}, {"0037", "0015"},
        {"0038", "0016"}, {"0046", "0017"}, {"0052", "0018"}, {"0057", "0019"}, {"0072", "0020"},
        {"0073", "0021"}, {"0074", "0022"}, {"0076", "0023"}, {"0078", "0024"}, {"0080", "0025"},
    }};
    // The comparison is on the whole text, so "6" does not find the entry for "0006".
    for (auto [from, to] : map)
        if (crow == from) return to;
    return "0000";
}

std::string Get_razdel_str_Exceptions(std::string_view cform, int n, std::string_view craz) {
    // A code written without trailing blanks is a prefix; one with them must match whole.
    if (starts_with(cform, "osh2s")) {
        // Sections 3 and 4 print as 3.1 and 3.2, and 8 to 20 as 6.1 to 6.13.
        if (n == 3 || n == 4) return dotted(3, n - 2);
        if (n == 5) return "3 Справка";
        if (n == 6) return "4";
        if (n == 7) return "5";
        if (n >= 8 && n <= 20) return dotted(6, n - 7);
        return std::to_string(n);
    }
    if (starts_with(cform, "76rik") || starts_with(cform, "76rii")) {
        // Three subsections share number 1, so later sections move back by two: 3 prints as 1.3
        // and 4 as 2.
        if (n >= 1 && n <= 3) return dotted(1, n);
        return std::to_string(n - 2);
    }
    if (cform == "83rik ") {
        // Two runs of eleven: 11 prints as 1.11, 12 as 2.1, 22 as 2.11 and 23 as 3.
        if (n >= 1 && n <= 11) return dotted(1, n);
        if (n >= 12 && n <= 22) return dotted(2, n - 11);
        return std::to_string(n - 20);
    }
    if (cform == "d13   ") {
        // Section 8 spreads over five numbers, so 12 prints as 8.5 and 13 as 9.
        if (n >= 8 && n <= 12) return dotted(8, n - 7);
        if (n > 12) return std::to_string(n - 4);
        return std::to_string(n);
    }
    if (starts_with(cform, "1dosv")) {
        // Nine subsections share number 7: 15 prints as 7.9 and 16 as 8.
        if (n >= 7 && n <= 15) return dotted(7, n - 6);
        if (n > 15) return std::to_string(n - 8);
        return std::to_string(n);
    }
    if (starts_with(cform, "pt5sv")) return std::to_string(n + 1);
    // Without a section code this form falls through to the plain number; with one, every section
    // but "03" and "04" prints one higher.
    if (cform == "d11   " && !craz.empty()) {
        if (craz == "03" || craz == "04") return std::to_string(n);
        return std::to_string(n + 1);
    }
    return std::to_string(n);
}

bool prints_sections_by_exception(std::string_view cform) {
    for (std::string_view p : {"osh2s", "76rik", "76rii", "83rik", "d13", "1dosv"})
        if (starts_with(cform, p)) return true;
    return false;
}

std::string printed_section(std::string_view cform, int n) { return Get_razdel_str_Exceptions(cform, n); }

std::string Get_name_of_pos(std::string_view prefix, int nstr, int ncol) {
    return std::string(prefix) + std::to_string(nstr) + "_" + std::to_string(ncol);
}

int Get_current_pos_on_str(std::string_view name, int prefix_len) {
    // The prefix length must match the one used to build the name: "text12_3" with 4 gives 12. A
    // length outside the name gives 0.
    if (prefix_len < 0 || static_cast<std::size_t>(prefix_len) > name.size()) return 0;
    std::string_view rest = name.substr(static_cast<std::size_t>(prefix_len));
    return leading_number(rest.substr(0, rest.find('_')));
}

int Get_current_pos_on_col(std::string_view name, int /*prefix_len*/) {
    // Searching from the right lets the prefix itself contain underscores.
    std::size_t u = name.rfind('_');
    return u == std::string_view::npos ? 0 : leading_number(name.substr(u + 1));
}

namespace {

std::string item_code(int i, ListKind kind) {
    switch (kind) {
        case ListKind::Razdel: return Get_razdel_str(i);
        case ListKind::Row: return Get_row_str(i);
        case ListKind::Col: return Get_name_of_col(i);
    }
    return {};
}

template <typename Label>
std::vector<ListItem> make_list(int ncount, int nshift, std::string_view chead, ListKind kind, Label label) {
    std::vector<ListItem> items;
    // The shift affects only the label: with nshift 10 the first section is labelled 11 but keeps
    // code "01". A count of zero or less gives an empty list.
    for (int i = 1; i <= ncount; ++i)
        items.push_back({cut_chars(std::string(chead) + " " + label(nshift + i), 30), item_code(i, kind)});
    return items;
}

std::string plain_number(int n) { return std::to_string(n); }

}  // namespace

namespace {

bool prints_cols_by_exception(std::string_view cform) { return starts_with(cform, "pt5sv") || starts_with(cform, "d11"); }

}  // namespace

std::string printed_col_number(std::string_view cform, std::string_view crazdel, int j) {
    // For "pt5sv", data column 1 becomes 3 and then prints as 4; a form without column rules
    // prints 3.
    return prints_cols_by_exception(cform) ? Get_razdel_str_Exceptions(cform, j + 2, crazdel) : std::to_string(j + 2);
}

std::vector<ListItem> get_cursor(int ncount, int nshift, std::string_view chead, ListKind kind,
                                 std::string_view cform, std::string_view crazdel) {
    if (kind == ListKind::Razdel && prints_sections_by_exception(cform))
        return make_list(ncount, nshift, chead, kind,
                         [&](int n) { return Get_razdel_str_Exceptions(cform, n, crazdel); });
    // No offset of 2 is added here, so these labels agree with printed_col_number only when the
    // caller passes nshift as 2.
    if (kind == ListKind::Col && prints_cols_by_exception(cform))
        return make_list(ncount, nshift, chead, kind,
                         [&](int n) { return Get_razdel_str_Exceptions(cform, n, crazdel); });
    return make_list(ncount, nshift, chead, kind, plain_number);
}

std::vector<ListItem> get_dimension(int ncount, int nshift, std::string_view chead, ListKind kind) {
    return make_list(ncount, nshift, chead, kind, plain_number);
}

std::string get_name_of_period(std::string_view cyear) {
    return "Отчетный период " + std::string(cyear) + " - " + Get_row_str(Get_row_dig(cyear) + 1);
}

std::string caption_statusbar(std::string_view syear, std::string_view sname, std::string_view spath) {
    return std::string(sname) + ". " + get_name_of_period(syear) + ". >>>>> [" + std::string(spath) + "].";
}

// Goes through a number, so "2000" gives "1999" with the width kept.
std::string previous_year(std::string_view year) { return Get_row_str(Get_row_dig(year) - 1); }

}  // namespace tesk
