// The single number a query gives, with its text parameters bound in order.
#pragma once

#include <initializer_list>
#include <string>

#include "db/database.h"

namespace tesk::test {

inline long long count(const Database& db, const std::string& sql, std::initializer_list<std::string> params = {}) {
    auto st = db.prepare(sql);
    int i = 1;
    for (const std::string& p : params) st.bind(i++, p);
    st.step();
    return st.integer(0);
}

}  // namespace tesk::test
