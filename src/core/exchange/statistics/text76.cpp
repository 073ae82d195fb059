/*
 * Turns the stored rows of 76-РИК into text files made of one block per region code from 001 to
 * 089. Rows are loaded in stored order, grouped by region, written as a heading, data lines and a
 * closing "+", and then joined into one file or five. All members run through the same code, and a
 * table of constants decides how each one differs. Section 01 is either written row by row or
 * folded by position, so the rows must reach the folding in the order they were stored.
 */
#include "exchange/statistics/text76.h"

#include <map>
#include <set>

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// How section 01 is folded into 36 lines: each line's first row and second
// row (0: none), rows numbered 1, 2, … in stored order.
enum class Fold { None, Paired, Alternating };

struct Member {
    Text76 id;
    const char* name;
    const char* lead;        // the blanks before every line's text
    bool two_decimals;       // else whole numbers, rounded
    const char* five_files;  // stem of the five files by region range, or nullptr for "76rik.txt"
    Fold fold;
    bool renumbered;         // sections 03 and 06 renumbered, row 0001 of 06 left out
    bool slash;              // the block's last data line ends with "/"
    bool every_region;       // a block for every region code, also one without rows
    bool boarding;           // goskomstat76riki, its own folding and section 05, no section 04
};

// The table is static, so the references kept by a Block and the names handed out stay valid. An
// id it does not hold falls back to goskom76_3.
const Member& member_of(Text76 id) {
    static const Member members[] = {
        {Text76::goskom76, "goskom76", "  ", true, nullptr, Fold::None, false, false, true, false},
        {Text76::goskom76_1, "goskom76_1", "  ", true, nullptr, Fold::Alternating, false, true, false, false},
        {Text76::goskom76_2, "goskom76_2", "", false, nullptr, Fold::Paired, true, true, false, false},
        {Text76::goskom76_3, "goskom76_3", " ", false, "76rikp", Fold::Paired, true, true, false, false},
        {Text76::goskom76i, "goskom76i", " ", false, "76rikip", Fold::Paired, true, true, false, true},
    };
    for (const Member& m : members)
        if (m.id == id) return m;
    return members[3];
}

using Folding = std::vector<std::pair<int, int>>;

// Each pair holds 1-based positions within section 01, not the numbers stored in the rows.
const Folding& folding(bool boarding) {
    static const Folding common = [] {
        Folding f;
        for (int k = 1; k <= 13; ++k) f.emplace_back(k, k + 13);
        for (int k = 14; k <= 21; ++k) f.emplace_back(k + 13, 0);
        f.emplace_back(35, 36);
        for (int k = 23; k <= 36; ++k) f.emplace_back(k + 14, 0);
        return f;
    }();
    static const Folding boarding_school = [] {
        Folding f;
        for (int k = 1; k <= 13; ++k) f.emplace_back(k, 0);
        f.emplace_back(14, 15);
        f.emplace_back(16, 17);
        f.emplace_back(18, 19);
        f.emplace_back(20, 21);
        for (int k = 18; k <= 21; ++k) f.emplace_back(k + 4, 0);
        f.emplace_back(26, 27);
        for (int k = 23; k <= 36; ++k) f.emplace_back(k + 6, 0);
        return f;
    }();
    return boarding ? boarding_school : common;
}

// The highest position either half of a pair names: 50 for the common folding, 42 for the boarding
// one. The 0 of a missing second row never raises it.
int rows_needed(const Folding& f) {
    int n = 0;
    for (auto [a, b] : f) n = std::max({n, a, b});
    return n;
}

// Keeps the number within 0 to 99 even below zero: 100 gives 0 and -1 gives 99.
std::string two_digits(int n) { return Get_razdel_str(((n % 100) + 100) % 100); }

class Block {
public:
    explicit Block(const Member& m) : m_(m) {}

    std::string value(Figure f) const { return m_.two_decimals ? f.text2() : f.whole_text(); }

    // The closing "=" is the character text76_files turns into "/" on a block's last data line.
    void data_line(const std::string& head, const std::vector<Figure>& values) {
        std::string line = head + " ";
        for (std::size_t i = 0; i < values.size(); ++i) line += (i ? " " : "") + value(values[i]);
        lines.push_back(line + "=");
    }

    std::vector<std::string> lines;

private:
    const Member& m_;
};

std::vector<Figure> cols(const Text76Row& r, std::initializer_list<int> nns) {
    std::vector<Figure> v;
    for (int nn : nns) v.push_back(r.col_nn(nn));
    return v;
}

std::vector<Figure> col_range(const Text76Row& r, int from, int to) {
    std::vector<Figure> v;
    for (int nn = from; nn <= to; ++nn) v.push_back(r.col_nn(nn));
    return v;
}

// The line of a row of a section other than 01; false when it is not written.
bool other_line(const Member& m, const Text76Row& r, Block& b) {
    const std::string& s = r.razdel;
    const int n = Get_row_dig(r.row);
    if (m.boarding && s == "04") return false;
    std::string number = right_chars(r.row, 2);
    // Row 9 becomes 88 and the later rows close the gap: row 8 stays 08, row 10 becomes 09.
    if (m.renumbered && s == "03") number = n == 9 ? "88" : two_digits(n >= 10 ? n - 1 : n);
    if (m.renumbered && s == "06") {
        if (n == 1) return false;
        number = two_digits(n - 1);
    }
    std::vector<Figure> values;
    if (s == "05" && m.boarding)
        values = n == 23 ? col_range(r, 3, 8) : cols(r, {3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 5, 9, 13});
    else if (s == "05")
        values = col_range(r, 3, 12);
    else if (s == "06")
        values = col_range(r, 3, 9);
    else if (s == "07" || s == "08")
        values = col_range(r, 3, 3);
    else
        values = col_range(r, 3, 5);
    // Section 02, row 0003 starts its line with "203". With Fold::None section 01 comes through
    // here too, with columns 3 to 5.
    b.data_line(right_chars(s, 1) + number, values);
    return true;
}

// The 36 lines of section 01.
void folded_lines(const Member& m, const std::vector<const Text76Row*>& sec01, Block& b) {
    // Positions are used without a check, so the caller must first make sure that sec01 holds
    // rows_needed rows.
    const Folding& f = folding(m.boarding);
    for (std::size_t k = 0; k < f.size(); ++k) {
        const Text76Row& first = *sec01[static_cast<std::size_t>(f[k].first - 1)];
        const Text76Row* second = f[k].second ? sec01[static_cast<std::size_t>(f[k].second - 1)] : nullptr;
        std::vector<Figure> v = col_range(first, 3, 5);
        // For figures 1 2 3 and 4 5 6, Alternating gives 1 4 2 5 3 6 and Paired 1 2 3 4 5 6. A
        // line without a second row keeps three figures.
        if (second && m.fold == Fold::Alternating)
            v = {first.col_nn(3), second->col_nn(3), first.col_nn(4), second->col_nn(4), first.col_nn(5), second->col_nn(5)};
        else if (second)
            for (int nn = 3; nn <= 5; ++nn) v.push_back(second->col_nn(nn));
        // Alternating keeps the first row's own number, so numbers may jump where rows were
        // joined; Paired counts the lines from 01 to 36.
        const std::string number = m.fold == Fold::Alternating ? right_chars(first.row, 2)
                                                               : two_digits(static_cast<int>(k) + 1);
        b.data_line("1" + number, v);
    }
}

}  // namespace

std::optional<Text76> text76_by_name(std::string_view name) {
    for (Text76 t : {Text76::goskom76, Text76::goskom76_1, Text76::goskom76_2, Text76::goskom76_3, Text76::goskom76i})
        if (name == member_of(t).name) return t;
    return std::nullopt;
}

const char* text76_name(Text76 member) { return member_of(member).name; }

std::vector<Text76Row> load_text76_rows(const Database& db, Text76 member) {
    std::string sql = "SELECT num_of_region, goskomst, razdel, \"row\"";
    for (int nn = 3; nn <= 15; ++nn) sql += ", col_" + Get_razdel_str(nn);
    // The folding picks rows by position, so another order would put figures on the wrong lines.
    sql += std::string(" FROM ") + (member_of(member).boarding ? "goskomstat76riki" : "goskomstat76rik") +
           " ORDER BY rowid";
    auto st = db.prepare(sql);
    std::vector<Text76Row> out;
    while (st.step()) {
        Text76Row r;
        r.num_of_region = st.text(0);
        r.goskomst = st.text(1);
        r.razdel = st.text(2);
        r.row = st.text(3);
        // The four text fields come first in the query, so figure 4 is col_03.
        for (int i = 0; i < 13; ++i) r.col[static_cast<std::size_t>(i)] = st.figure(4 + i);
        out.push_back(std::move(r));
    }
    return out;
}

Text76Files text76_files(const std::vector<Text76Row>& rows, Text76 id) {
    const Member& m = member_of(id);
    Text76Files out;
    std::map<std::string, std::vector<const Text76Row*>> by_region;
    std::set<std::string> passed_over;
    for (const Text76Row& r : rows) {
        // The digit test comes before stoi, which would throw on other text. Codes such as "7" or
        // "090" count as passed over.
        const int code = all_digits(r.num_of_region) && r.num_of_region.size() == 3 ? std::stoi(r.num_of_region) : 0;
        if (code >= 1 && code <= 89)
            by_region[r.num_of_region].push_back(&r);
        else
            passed_over.insert(r.num_of_region);
    }
    out.passed_over.assign(passed_over.begin(), passed_over.end());

    std::vector<std::vector<std::string>> files(m.five_files ? 5 : 1);
    bool any_block = false;
    for (int code = 1; code <= 89; ++code) {
        const std::string region = Get_row_str(code).substr(1);
        // Indexing creates an empty list for a region without rows, which every_region needs for
        // its block.
        const std::vector<const Text76Row*>& rr = by_region[region];
        std::vector<const Text76Row*> sec01, others;
        for (const Text76Row* r : rr) (r->razdel == "01" ? sec01 : others).push_back(r);
        // Also skips a region with rows in section 01 only, before its row count is checked.
        if (!m.every_region && others.empty()) continue;

        Block b(m);
        b.lines.push_back((rr.empty() ? std::string(4, ' ') : pad_right(rr.front()->goskomst, 4)) + " 74074");
        const std::size_t head = b.lines.size();
        if (m.fold == Fold::None) {
            for (const Text76Row* r : rr) other_line(m, *r, b);
        } else {
            const int needed = rows_needed(folding(m.boarding));
            // One short region stops the export. Files are put together only after the loop, so
            // none is returned.
            if (static_cast<int>(sec01.size()) < needed) {
                out.result = Result::failure("Регион " + region + ": в разделе 01 строк " + std::to_string(sec01.size()) +
                                             ", а для выгрузки нужно " + std::to_string(needed) + ".");
                return out;
            }
            folded_lines(m, sec01, b);
            for (const Text76Row* r : others) other_line(m, *r, b);
        }
        if (m.slash && b.lines.size() > head) b.lines.back().back() = '/';
        b.lines.push_back("+");
        // Codes 1 to 19 go to the first file, 20 to 39 to the second, and 80 to 89 to the fifth.
        auto& file = files[m.five_files ? static_cast<std::size_t>(code / 20) : 0];
        file.insert(file.end(), b.lines.begin(), b.lines.end());
        any_block = true;
    }
    // These files get "0 0" as an extra line after the last "+", even when no block was written;
    // otherwise it replaces that "+".
    if (m.five_files || m.every_region) {
        for (auto& f : files) f.push_back("0 0");
    } else if (any_block) {
        files[0].back() = "0 0";  // the last block written ends the file
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string bytes;
        // The line break precedes each line, so a file with lines begins with CR LF and does not
        // end with one.
        for (const std::string& line : files[i]) bytes += "\r\n" + std::string(m.lead) + line;
        const std::string name = m.five_files ? m.five_files + std::to_string(i + 1) + ".txt" : "76rik.txt";
        out.files.emplace_back(name, std::move(bytes));
    }
    return out;
}

}  // namespace tesk
