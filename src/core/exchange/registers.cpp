/*
 * Issues district codes and institution numbers, tells which registers serve a form, and converts
 * between districts and territory codes. A new code is one more than the largest serial stored, so
 * finding it and inserting the row must share one write transaction, as add_subreg does; otherwise
 * two writers could get the same code.
 */
#include "exchange/registers.h"

#include "db/schema.h"
#include "exchange/procedures.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

namespace {

// Pads but never cuts: 7 at width 3 gives "007", while 1000 stays "1000". Callers that need a
// fixed width check the range first.
std::string zero_padded(std::int64_t n, std::size_t width) {
    std::string s = std::to_string(n);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace

std::optional<std::string> next_subreg_code(const Database& db, std::string_view region) {
    std::string reg = trim(region);
    if (reg.size() != 3 || !all_digits(reg)) return std::nullopt;
    // The GLOB test skips codes whose serial is not three digits, which the cast would misread.
    // With no rows left COALESCE gives 0, so the first serial is 1. If region "083" has "083014"
    // as its largest code, the next is "083015".
    auto st = db.prepare(
        "SELECT COALESCE(MAX(CAST(substr(num_of_subreg, 4, 3) AS INTEGER)), 0) FROM subreg "
        "WHERE num_of_region = ?1 AND substr(num_of_subreg, 4, 3) GLOB '[0-9][0-9][0-9]'");
    st.bind(1, reg);
    st.step();
    std::int64_t next = st.integer(0) + 1;
    if (next > 999) return std::nullopt;
    return reg + zero_padded(next, 3);
}

std::optional<std::string> next_unit_number(const Database& db, std::string_view region, std::string_view subreg) {
    std::string reg = trim(region), sub = trim(subreg);
    if (reg.size() != 3 || !all_digits(reg) || sub.size() != 6) return std::nullopt;
    std::int64_t largest = 0;
    // The maximum runs over all registers, so a number is not repeated in another one.
    for (const std::string& t : register_tables()) {
        auto st = db.prepare("SELECT COALESCE(MAX(CAST(substr(num_of_unit, 7, 6) AS INTEGER)), 0) FROM " + t +
                             " WHERE num_of_region = ?1 AND num_of_subreg = ?2 AND "
                             "substr(num_of_unit, 7, 6) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]'");
        st.bind(1, reg).bind(2, sub);
        st.step();
        largest = std::max(largest, st.integer(0));
    }
    if (largest + 1 > 999999) return std::nullopt;
    // Region "083", district "083015" and largest serial 7 give "083015000008".
    return reg + sub.substr(3) + zero_padded(largest + 1, 6);
}

Result add_subreg(const Database& db, std::string_view region, std::string_view name, std::string* code) {
    std::string made;
    Result r = in_transaction(db, [&] {
        auto next = next_subreg_code(db, region);
        // Leaving the lambda here writes nothing and keeps `made` empty, which is reported after
        // the transaction.
        if (!next) return;
        made = *next;
        auto st = db.prepare("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES (?1, ?2, ?3)");
        st.bind(1, trim(region)).bind(2, made).bind(3, trim(name)).run();
    });
    // Tested before `made`, which may already hold a code whose insert failed. `code` is set only
    // on success.
    if (!r) return r;
    if (made.empty())
        return Result::failure("В регионе " + trim(region) + " не осталось свободных кодов районов.");
    if (code) *code = made;
    return {};
}

std::vector<std::string> registers_of_form(std::string_view form) {
    std::string f = trim(form);
    if (f == "do1pr") return {"unit_do"};
    if (f == "od1pr") return {"unit_od"};
    if (f == "osh1" || f == "osh9" || f == "info1" || f == "83rikp") return {"unit_osh1"};
    if (f == "osh5") return {"unit_osh5"};
    if (f == "osh2" || f == "d3p" || f == "oo1") return {"unit_osh1", "unit_osh5"};
    // Any form not named above falls to this register.
    return {"teachuni"};
}

std::string territory_code(std::int64_t kobl, std::int64_t kawt) {
    return zero_padded(kobl, 2) + zero_padded(kawt, 3) + "000000";
}

std::optional<SubregRef> subreg_of_territory_code(const Database& db, std::int64_t code) {
    if (code < 0) return std::nullopt;
    // The last six digits are ignored: 12034000000 and 12034567890 both give kobl 12 and kawt 34.
    std::int64_t kobl = code / 1'000'000'000, kawt = (code % 1'000'000'000) / 1'000'000;
    auto st = db.prepare(
        "SELECT num_of_region, num_of_subreg, name_of_subreg FROM subreg WHERE kobl = ?1 AND kawt = ?2 AND deleted = 0 "
        "ORDER BY rowid LIMIT 1");
    st.bind(1, kobl).bind(2, kawt);
    if (!st.step()) return std::nullopt;
    return SubregRef{st.text(0), st.text(1), st.text(2)};
}

void normalise_register_after_region_load(const Database& db, std::string_view table, std::string_view region) {
    const char* sql = nullptr;
    if (table == "unit_do")
        sql = "UPDATE unit_do SET type_of_unit = '01' WHERE num_of_region = ?1 AND type_of_unit > '08'";
    else if (table == "unit_od")
        sql = "UPDATE unit_od SET pr_dd = '01' WHERE num_of_region = ?1 AND pr_dd = '04'";
    if (!sql) return;
    auto st = db.prepare(sql);
    st.bind(1, region).run();
}

}  // namespace tesk
