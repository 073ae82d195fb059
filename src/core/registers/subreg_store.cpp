/*
 * Lists, adds, renames and deletes the districts of the subreg table, where deletion only sets a
 * mark. The three writers trim the name, refuse an empty one before any write, and report through
 * WriteOutcome: Failed when the write reports an error, Stored with the district's code on
 * success. Renaming and deleting also answer Vanished when the UPDATE matched no row.
 */
#include "registers/subreg_store.h"

#include "exchange/registers.h"
#include "registers/document_guard.h"
#include "util/text.h"

namespace tesk {

std::vector<District> subregs_of(const Database& db, std::string_view region, SubregOrder order) {
    // Sorting by name falls back on rowid, so districts with equal names keep their stored order.
    auto st = db.prepare(std::string("SELECT num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = ?1 "
                                     "AND deleted = 0 ORDER BY ") +
                         (order == SubregOrder::ByName ? "name_of_subreg, rowid" : "rowid"));
    st.bind(1, region);
    std::vector<District> out;
    while (st.step()) out.push_back({st.text(0), st.text(1)});
    return out;
}

WriteOutcome add_subreg_named(const Database& db, std::string_view region, std::string_view name) {
    const std::string n = trim(name);
    if (n.empty()) return {Written::Refused, empty_subreg_name_message, {}};
    std::string code;
    Result r = add_subreg(db, region, n, &code);
    if (!r) return {Written::Failed, r.message(), {}};
    return {Written::Stored, "Добавлен новый район, город или организация - " + n + ". ", code};
}

WriteOutcome rename_subreg(const Database& db, std::string_view subreg, std::string_view name) {
    const std::string n = trim(name);
    if (n.empty()) return {Written::Refused, empty_name_message, {}};
    bool found = false;
    Result r = in_transaction(db, [&] {
        auto st = db.prepare("UPDATE subreg SET name_of_subreg = ?1 WHERE num_of_subreg = ?2");
        st.bind(1, n).bind(2, subreg).run();
        // changes() counts the rows of the latest UPDATE, so it is read before any other statement
        // runs. SQLite counts matched rows, so storing the same name again still counts as found.
        found = db.changes() > 0;
    });
    // The transaction's result is tested before found, which may already be true when a later step
    // of the transaction fails.
    if (!r) return {Written::Failed, r.message(), {}};
    if (!found)
        return {Written::Vanished,
                "Объект - " + n + ". в справочнике не найден (удален другим пользователем). Изменения не сохранены!",
                {}};
    return {Written::Stored, "Изменены характеристики - " + n + ". ", std::string(subreg)};
}

std::optional<std::string> subreg_deletion_refusal(const Database& db, std::string_view region,
                                                   std::string_view subreg, std::string_view name) {
    const std::vector<FormDocuments> docs = documents_of_subreg(db, region, subreg);
    const bool units = subreg_has_units(db, region, subreg);
    if (docs.empty() && !units) return std::nullopt;
    std::string s = "Невозможно выполнить действие. По объекту " + trim(name) + " существуют ";
    if (!docs.empty()) s += " документы";
    if (!docs.empty() && units) s += " и";
    if (units) s += " учреждения";
    s += "!";
    if (!docs.empty()) s += "\n" + documents_text(docs);
    return s;
}

WriteOutcome delete_subreg(const Database& db, std::string_view region, std::string_view subreg,
                                 std::string_view name) {
    const std::string n = trim(name);
    if (n.empty()) return {Written::Refused, empty_name_message, {}};
    std::optional<std::string> refusal;
    bool found = false;
    Result r = in_transaction(db, [&] {
        refusal = subreg_deletion_refusal(db, region, subreg, n);
        // This return ends the transaction's body without an update. The refusal travels out
        // through the captured optional, since r reports only database errors.
        if (refusal) return;
        // With deleted = 0 in the condition, a second deletion of the same district changes no row
        // and ends as Vanished.
        auto st = db.prepare("UPDATE subreg SET deleted = 1 WHERE num_of_subreg = ?1 AND deleted = 0");
        st.bind(1, subreg).run();
        found = db.changes() > 0;
    });
    if (!r) return {Written::Failed, r.message(), {}};
    if (refusal) return {Written::Refused, *refusal, {}};
    if (!found) return {Written::Vanished, "Объект - " + n + ". в справочнике не найден.", {}};
    return {Written::Stored, "Объект с именем - " + n + ". " + "удален!", std::string(subreg)};
}

}  // namespace tesk
