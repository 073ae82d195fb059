/*
 * Combines result sets held in memory: joins two on a key, sorts, stacks without repeats, and
 * filters or cuts columns. Where columns are given by name, the names are turned into positions
 * once, and the rows are then walked by position. Only order_rows changes the set it is given; the
 * other functions copy rows into a new set and leave their inputs as they were.
 */
#include "dev/set_ops.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace tesk::dev {

ResultSet pair_sets(std::string name, const ResultSet& a, const std::string& key_a, const ResultSet& b,
                    const std::string& key_b, Keep keep, const std::vector<Pick>& picks) {
    ResultSet out{std::move(name), {}, {}};
    // Runs parallel to picks: index[p] is the position of picks[p] within its own side's rows, so
    // both must be walked with the same p.
    std::vector<int> index;
    for (const Pick& p : picks) {
        const ResultSet& s = p.side == 1 ? a : b;
        index.push_back(s.column(p.column));
        if (index.back() < 0) throw std::logic_error("no column " + p.column + " in " + s.name);
        out.columns.push_back(p.as.empty() ? p.column : p.as);
    }
    const int ka = a.column(key_a), kb = b.column(key_b);
    if (ka < 0 || kb < 0) throw std::logic_error("no key " + key_a + " / " + key_b);
    // Entries with equal keys stay in the order they were inserted, so filling this by ascending
    // row number is what gives partners in b's order.
    std::multimap<Value, std::size_t> partners;
    for (std::size_t i = 0; i < b.rows.size(); ++i)
        if (!is_empty(b.rows[i][static_cast<std::size_t>(kb)])) partners.emplace(b.rows[i][static_cast<std::size_t>(kb)], i);
    std::vector<bool> b_paired(b.rows.size(), false);
    // A null pointer stands for the side that has no row; each pick from that side becomes a
    // default Value.
    auto make = [&](const std::vector<Value>* ra, const std::vector<Value>* rb) {
        std::vector<Value> row;
        for (std::size_t p = 0; p < picks.size(); ++p) {
            const std::vector<Value>* r = picks[p].side == 1 ? ra : rb;
            row.push_back(r ? (*r)[static_cast<std::size_t>(index[p])] : Value());
        }
        out.rows.push_back(std::move(row));
    };
    for (const auto& ra : a.rows) {
        const Value& k = ra[static_cast<std::size_t>(ka)];
        // An empty key gets an empty range and so follows the path of a row without a partner.
        // With keys 1, 2 in a and 2, 2, 3 in b, Keep::Both gives 1 alone, 2 twice, then 3 alone.
        auto [from, to] = is_empty(k) ? std::pair{partners.end(), partners.end()} : partners.equal_range(k);
        if (from == to) {
            if (keep != Keep::Pairs) make(&ra, nullptr);
            continue;
        }
        for (auto it = from; it != to; ++it) {
            b_paired[it->second] = true;
            make(&ra, &b.rows[it->second]);
        }
    }
    // Rows of b with an empty key never entered partners, so they are still unmarked and come out
    // here too.
    if (keep == Keep::Both)
        for (std::size_t i = 0; i < b.rows.size(); ++i)
            if (!b_paired[i]) make(nullptr, &b.rows[i]);
    return out;
}

void order_rows(ResultSet& set, const std::vector<std::string>& columns) {
    std::vector<int> index;
    for (const std::string& c : columns) {
        index.push_back(set.column(c));
        if (index.back() < 0) throw std::logic_error("no column " + c + " in " + set.name);
    }
    std::stable_sort(set.rows.begin(), set.rows.end(), [&](const auto& x, const auto& y) {
        for (int i : index) {
            const Value& a = x[static_cast<std::size_t>(i)];
            const Value& b = y[static_cast<std::size_t>(i)];
            // Empty values first, then texts, then figures (no column mixes the two).
            if (a < b) return true;
            // A later column decides only when neither value is less than the other in this one.
            if (b < a) return false;
        }
        return false;
    });
}

ResultSet stack_distinct(std::string name, const std::vector<ResultSet>& sets) {
    // The column names come from the first set alone; rows of the later sets are compared and
    // copied by position.
    ResultSet out{std::move(name), sets.empty() ? std::vector<std::string>{} : sets.front().columns, {}};
    std::set<std::vector<Value>> seen;
    for (const ResultSet& s : sets)
        for (const auto& row : s.rows)
            if (seen.insert(row).second) out.rows.push_back(row);
    return out;
}

ResultSet rows_differing(std::string name, const ResultSet& set, const std::string& first, const std::string& second) {
    ResultSet out{std::move(name), set.columns, {}};
    const int a = set.column(first), b = set.column(second);
    for (const auto& row : set.rows) {
        const auto* x = std::get_if<Figure>(&row[static_cast<std::size_t>(a)]);
        const auto* y = std::get_if<Figure>(&row[static_cast<std::size_t>(b)]);
        // A row with an empty value or a text in either column is left out, not counted as a
        // difference.
        if (x && y && *x != *y) out.rows.push_back(row);
    }
    return out;
}

ResultSet project(std::string name, const ResultSet& set, const std::vector<std::string>& columns) {
    ResultSet out{std::move(name), columns, {}};
    std::vector<int> index;
    for (const std::string& c : columns) {
        index.push_back(set.column(c));
        if (index.back() < 0) throw std::logic_error("no column " + c + " in " + set.name);
    }
    for (const auto& row : set.rows) {
        std::vector<Value> r;
        // A column asked for twice is copied twice.
        for (int i : index) r.push_back(row[static_cast<std::size_t>(i)]);
        out.rows.push_back(std::move(r));
    }
    return out;
}

}  // namespace tesk::dev
