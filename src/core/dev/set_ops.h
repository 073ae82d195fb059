// The ways the selections combine their result sets: pairing on a key, stacking, ordering.
#pragma once

#include <string>
#include <vector>

#include "dev/result_set.h"

namespace tesk::dev {

// Which rows a pairing keeps: only the pairs, every row of the first set
// (paired or not), or every row of both sets.
enum class Keep { Pairs, First, Both };

// A column of a pairing's result: from the first set (side 1) or the second
// (side 2), under its own name or another.
struct Pick {
    int side = 1;
    std::string column;
    std::string as = {};
};

// Pairs the rows of a and b whose keys are equal (an empty key pairs with
// nothing), a row with every partner it has. A row without a partner is kept
// as `keep` says, the other side's columns empty. Rows come in the order of
// a, each with its partners in the order of b, then b's rows without one.
ResultSet pair_sets(std::string name, const ResultSet& a, const std::string& key_a, const ResultSet& b,
                    const std::string& key_b, Keep keep, const std::vector<Pick>& picks);

// Orders the rows by the columns (empty values first, texts by their
// characters, figures by value); rows equal in them keep their order.
void order_rows(ResultSet& set, const std::vector<std::string>& columns);

// The rows of the sets one under another, a row equal to one before it left out.
ResultSet stack_distinct(std::string name, const std::vector<ResultSet>& sets);

// The rows whose two columns hold different figures (both must hold one).
ResultSet rows_differing(std::string name, const ResultSet& set, const std::string& first, const std::string& second);

// The set with only these columns, in this order.
ResultSet project(std::string name, const ResultSet& set, const std::vector<std::string>& columns);

}  // namespace tesk::dev
