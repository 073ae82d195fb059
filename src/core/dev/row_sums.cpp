/*
 * Sums the numbered columns of older tables over the regions, one output line per table row. A
 * static table, row_sums(), describes the programs that differ only in source, columns, regions
 * left out and result name; run_row_sum() builds the SQL for any of them and saves the result in
 * the output folder. One more program, with its own SQL, sums three rows per region and shows them
 * on screen. row_sum_programs() wraps both kinds as registry entries.
 */
#include "dev/row_sums.h"

#include "db/older_tables.h"

namespace tesk::dev {

namespace {

using Fields = std::vector<std::string>;

Fields cols(int first, int last) { return numbered_fields(first, last); }
// Two ranges joined, for tables with a gap between the summed columns: cols(3, 23, 26, 31) passes
// over 24 and 25.
Fields cols(int first, int last, int first2, int last2) {
    Fields f = cols(first, last), g = cols(first2, last2);
    f.insert(f.end(), g.begin(), g.end());
    return f;
}

const Fields none{};
const Fields left_out_76{"086", "089"};
const Fields left_out_76i{"085", "086", "088", "089"};
const Fields left_out_d{"080", "085", "086", "088", "089"};

// A row-sum program: the older table it sums, the columns, the regions left
// out, its result table, and whether the result begins with a region code.
struct RowSum {
    const char* program;
    const char* source;
    Fields columns;
    // A reference, so it must name one of the lists above, which live as long as the table; a list
    // written in place would be gone after the table is built.
    const Fields& left_out;
    const char* result;
    bool with_region = false;
};

// The entries keep their addresses, because the table is constant once built; the programs made in
// row_sum_programs() hold references to them.
const std::vector<RowSum>& row_sums() {
    static const std::vector<RowSum> t{
        {"q", "rik_76_1", cols(3, 5), left_out_76, "r76_1", true},
        {"q2", "rik_76_2", cols(3, 5), left_out_76, "r76_2", true},
        {"q3", "rik_76_3", cols(3, 5), left_out_76, "r76_3", true},
        {"q4", "rik_76_4", cols(3, 5), left_out_76, "r76_4", true},
        {"q5", "rik_76_5", cols(3, 12), left_out_76, "r76_5", true},
        {"q6", "rik_76_6", cols(3, 9), left_out_76, "r76_6", true},
        {"q76i1", "rik_76i1", cols(3, 5), left_out_76i, "r76i_1"},
        {"q76i3", "rik_76i3", cols(3, 5), left_out_76i, "r76i_3"},
        {"q76i5", "rik_76i5", cols(3, 15), left_out_76i, "r76i_5"},
        {"q76i6", "rik_76i6", cols(3, 9), left_out_76i, "r76i_6"},
        {"d4_1", "d4_1", cols(3, 14), left_out_d, "d4_1t"},
        {"d4i_01", "d4i01", cols(3, 14), left_out_d, "d4i_1t"},
        {"d12_1", "d12_01", cols(3, 6), left_out_d, "d12_1t"},
        {"pt2sv01", "pt2sv_01", cols(1, 5), none, "pt2sv_1t"},
        {"pt3sv01", "pt3sv_01", cols(1, 5), none, "pt3sv_1t"},
        {"pt20sv", "pt20_01", cols(3, 14), none, "pt20sv_1t"},
        {"rik10301", "rik10301", cols(3, 3), none, "RIK10301_1t"},
        {"rik10302", "rik10302", cols(3, 7), none, "RIK10302_1t"},
        {"rik10303", "rik10303", cols(3, 3), none, "RIK10303_1t"},
        {"rik10304", "rik10304", cols(3, 3), none, "RIK10304_1t"},
        {"do1sv01_1t", "do1sv_01", cols(3, 23, 26, 31), none, "do1sv01_1t"},
        {"do1sv02_1t", "do1sv_02", cols(3, 6), none, "do1sv02_1t"},
        {"do1sv03_1t", "do1sv_03", cols(3, 15), none, "do1sv03_1t"},
        {"do1sv04_1t", "do1sv_04", cols(3, 10), none, "do1sv04_1t"},
        {"do1sv05_1t", "do1sv_05", cols(3, 5), none, "do1sv05_1t"},
        {"do1sv06_1t", "do1sv_06", cols(3, 9), none, "do1sv06_1t"},
        {"do1sv07_1t", "do1sv_07", cols(3, 11), none, "do1sv07_1t"},
    };
    return t;
}

// "WHERE region NOT IN (?1, …)", or nothing when no region is left out.
std::string left_out_clause(const std::string& region, const Fields& left_out) {
    if (left_out.empty()) return {};
    std::string s = " WHERE " + region + " NOT IN (";
    // The placeholders are numbered from 1 in list order, and bind_left_out() binds by the same
    // numbers. For 086 and 089 this gives (?1, ?2).
    for (std::size_t i = 0; i < left_out.size(); ++i) s += (i ? ", ?" : "?") + std::to_string(i + 1);
    return s + ")";
}

void bind_left_out(Statement& st, const Fields& left_out) {
    for (std::size_t i = 0; i < left_out.size(); ++i) st.bind(static_cast<int>(i) + 1, left_out[i]);
}

Result run_row_sum(Run& run, const RowSum& p) {
    // The pointer is used unchecked, so each source in row_sums() must be a name that
    // older_table() knows.
    const OlderTable& t = *older_table(p.source);
    // The first key of an older table is taken as the region and the last as the row; the grouping
    // below relies on that order.
    const std::string& region = t.keys.front();
    const std::string& row = t.keys.back();
    const std::string from = " FROM " + sql_name(p.source) + left_out_clause(region, p.left_out);
    {
        // The result has one line per group, so the number of records read needs its own count,
        // with the same FROM and the same regions left out.
        Statement count = run.db.prepare("SELECT COUNT(*)" + from);
        bind_left_out(count, p.left_out);
        count.step();
        run.report.read += count.integer(0);
    }
    // The region code of a group is the smallest of its records'.
    std::string sql = "SELECT ";
    Fields names;
    if (p.with_region) {
        sql += "MIN(" + region + "), ";
        names.push_back("num_of_region");
    }
    sql += row;
    names.push_back(row);
    // SUM skips NULL and gives NULL where a group has no number at all, which read_set() turns
    // into an empty value. The names must be added in step with the SQL, since read_set() matches
    // them by position.
    for (const std::string& c : p.columns) {
        sql += ", SUM(" + c + ")";
        names.push_back("sum_" + c);
    }
    Statement st = run.db.prepare(sql + from + " GROUP BY " + row + " ORDER BY " + row);
    bind_left_out(st, p.left_out);
    run.save(read_set(p.result, names, st), run.folders.output);
    return {};
}

Result run_rik76_5_234_10(Run& run) {
    // MIN(t.num_of_row) is the lowest of the three rows that the region has: 0002 if it is there,
    // otherwise 0003 or 0004. The inner join leaves out records whose region code is not in the
    // region table.
    Statement st = run.db.prepare(
        "SELECT t.num_of_region, r.name_of_region, MIN(t.num_of_row), SUM(t.col_10) FROM rik_76_5 t "
        "JOIN region r ON r.num_of_region = t.num_of_region WHERE t.num_of_row IN ('0002', '0003', '0004') "
        "GROUP BY t.num_of_region ORDER BY t.num_of_region");
    ResultSet set = read_set("rik76_5_234_10", {"num_of_region", "name_of_region", "num_of_row", "sum_col_10"}, st);
    // The join and the condition repeat those of the query above, so that the count covers exactly
    // the records that were summed.
    Statement count = run.db.prepare(
        "SELECT COUNT(*) FROM rik_76_5 t JOIN region r ON r.num_of_region = t.num_of_region "
        "WHERE t.num_of_row IN ('0002', '0003', '0004')");
    count.step();
    run.report.read += count.integer(0);
    run.show(set);
    return {};
}

}  // namespace

std::vector<Program> row_sum_programs() {
    std::vector<Program> v;
    for (const RowSum& p : row_sums()) {
        std::string summary = std::string("суммы строк таблицы ") + p.source + " по регионам";
        if (!p.left_out.empty()) {
            summary += " без";
            for (const std::string& r : p.left_out) summary += " " + r;
        }
        summary += std::string(" → ") + p.result;
        // The reference captured is to an element of the static table, not to a local copy, so it
        // is still valid when the program runs later.
        v.push_back({p.program, Family::RowSums, summary, "", "", 0, 0, [&p](Run& run) { return run_row_sum(run, p); }});
    }
    v.push_back({"rik76_5_234_10", Family::RowSums,
                 "сумма графы col_10 строк 0002–0004 таблицы rik_76_5 по каждому региону, на экран", "", "", 0, 0,
                 run_rik76_5_234_10});
    return v;
}

}  // namespace tesk::dev
