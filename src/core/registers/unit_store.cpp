/*
 * Reads and writes the rows of one institution register, whose table is named by the
 * UnitRegisterDef passed in. The SQL is assembled from that definition: fixed columns first, then
 * the classifier fields in the order codes_to_store gives, and reading, inserting and updating all
 * rely on that one order. Rows are not erased but flagged deleted, and the register queries here
 * pass over flagged rows. Each write runs in a transaction whose lambda leaves its findings in
 * local variables; the code after it turns them into a WriteOutcome.
 */
#include "registers/unit_store.h"

#include "db/schema.h"
#include "exchange/registers.h"
#include "registers/document_guard.h"
#include "util/text.h"

namespace tesk {

namespace {

// The classifier fields of the register after pr_place, in its order.
std::vector<std::string> classifier_fields(const UnitRegisterDef& def) {
    // Runs codes_to_store on an empty entry just for the field names: no list is shown, so the
    // codes carry nothing, but the names and their order are those a real entry yields.
    std::vector<std::string> f;
    for (const auto& [field, code] : codes_to_store(def, UnitEntry{}).fields) f.push_back(field);
    return f;
}

// The eight columns named here are positions 0 to 7 in load_unit and the classifier fields follow
// from 8, so a column added or moved here must change there too.
std::string select_list(const UnitRegisterDef& def) {
    std::string s = "num_of_region, num_of_subreg, num_of_unit, okpo, name_of_unit, long_name, type_of_unit, pr_place";
    for (const std::string& f : classifier_fields(def)) s += ", " + f;
    return s;
}

// Binds okpo, name, full name, kind, place and the classifier codes from `first` on.
int bind_entry(Statement& st, int first, const UnitEntry& entry, const UnitCodes& codes) {
    // Okpo and the short name are stored trimmed, the long name as typed. The five values here and
    // one for each classifier code are bound in a row, and the next free index is returned:
    // starting at 1 with three codes, 1 to 8 are filled and 9 comes back.
    st.bind(first, trim(entry.okpo)).bind(first + 1, trim(entry.name_of_unit)).bind(first + 2, entry.long_name);
    st.bind(first + 3, codes.type_of_unit).bind(first + 4, codes.pr_place);
    int i = first + 5;
    for (const auto& [field, code] : codes.fields) st.bind(i++, code);
    return i;
}

WriteOutcome failed(const Result& r) { return {Written::Failed, r.message(), {}}; }

std::string vanished_message(std::string_view name) {
    return "Учреждение - " + trim(name) + ". в справочнике не найдено (удалено другим пользователем). "
           "Изменения не сохранены!";
}

}  // namespace

std::vector<DirectoryEntry> directory_entries(const Database& db, std::string_view directory) {
    std::vector<DirectoryEntry> out;
    for (const ClassifierTable& c : classifier_tables()) {
        // A table name cannot be a bound parameter, so it goes into the SQL text, taken from the
        // classifier list and not from the argument.
        if (c.table != directory) continue;
        auto st = db.prepare("SELECT " + c.code_field + ", " + c.name_field + " FROM " + c.table + " ORDER BY " +
                             c.code_field);
        while (st.step()) out.push_back({st.text(0), trim(st.text(1))});
    }
    return out;
}

std::vector<UnitListed> units_of_district(const Database& db, const UnitRegisterDef& def, std::string_view region,
                                          std::string_view subreg, UnitOrder order) {
    // Institutions with the same name fall back to rowid, so their order does not vary between
    // calls.
    auto st = db.prepare("SELECT num_of_unit, name_of_unit FROM " + def.table +
                         " WHERE num_of_region = ?1 AND num_of_subreg = ?2 AND deleted = 0 ORDER BY " +
                         (order == UnitOrder::ByName ? "name_of_unit, rowid" : "rowid"));
    st.bind(1, region).bind(2, subreg);
    std::vector<UnitListed> out;
    while (st.step()) out.push_back({st.text(0), st.text(1)});
    return out;
}

std::optional<UnitRow> load_unit(const Database& db, const UnitRegisterDef& def, std::string_view num_of_unit) {
    auto st = db.prepare("SELECT " + select_list(def) + " FROM " + def.table +
                         " WHERE num_of_unit = ?1 AND deleted = 0");
    // The number alone identifies the row; region and district are read from it, not asked for.
    st.bind(1, num_of_unit);
    if (!st.step()) return std::nullopt;
    UnitRow r;
    r.num_of_region = st.text(0);
    r.num_of_subreg = st.text(1);
    r.num_of_unit = st.text(2);
    r.okpo = st.text(3);
    r.name_of_unit = st.text(4);
    r.long_name = st.text(5);
    r.codes.type_of_unit = st.text(6);
    r.codes.pr_place = st.text(7);
    // The names come from classifier_fields, as in select_list, so each column read here meets its
    // own field.
    int col = 8;
    for (const std::string& f : classifier_fields(def)) r.codes.fields.emplace_back(f, st.text(col++));
    return r;
}

WriteOutcome add_unit(const Database& db, const UnitRegisterDef& def, std::string_view region,
                          std::string_view subreg, const UnitEntry& entry) {
    // Checked before the transaction opens, so a refused entry takes neither the write lock nor a
    // number.
    if (auto refusal = unit_entry_refusal(entry)) return {Written::Refused, *refusal, {}};
    const UnitCodes codes = codes_to_store(def, entry);
    // Stays empty when no number is free; that is how the code after the transaction tells this
    // case from a stored row.
    std::string number;
    Result r = in_transaction(db, [&] {
        // Taken under the write lock: no other copy can take the same serial
        // before this row is stored, and the register's number is unique.
        auto next = next_unit_number(db, region, subreg);
        if (!next) return;
        number = *next;
        std::string sql = "INSERT INTO " + def.table +
                          " (num_of_region, num_of_subreg, num_of_unit, okpo, name_of_unit, long_name, type_of_unit, "
                          "pr_place";
        std::string values = "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8";
        // The fixed columns use ?1 to ?8, so two classifier fields would add ?9 and ?10. Below,
        // region, district and number take 1 to 3 and bind_entry starts at 4, which puts its first
        // classifier code on 9 as well.
        int n = 8;
        for (const auto& [field, code] : codes.fields) {
            sql += ", " + field;
            values += ", ?" + std::to_string(++n);
        }
        auto st = db.prepare(sql + ") VALUES (" + values + ")");
        st.bind(1, trim(region)).bind(2, trim(subreg)).bind(3, number);
        bind_entry(st, 4, entry, codes);
        st.run();
    });
    // Tested before the number, which may already be set when the insert or the commit fails.
    if (!r) return failed(r);
    if (number.empty())
        return {Written::Failed,
                "В районе " + trim(subreg) + " не осталось свободных номеров учреждений. Учреждение не добавлено.", {}};
    return {Written::Stored, "Добавлено новое учреждение - " + trim(entry.name_of_unit) + ". ", number};
}

WriteOutcome save_unit(const Database& db, const UnitRegisterDef& def, std::string_view num_of_unit,
                           const UnitEntry& entry) {
    if (auto refusal = unit_entry_refusal(entry)) return {Written::Refused, *refusal, {}};
    const UnitCodes codes = codes_to_store(def, entry);
    std::string sql = "UPDATE " + def.table +
                      " SET okpo = ?1, name_of_unit = ?2, long_name = ?3, type_of_unit = ?4, pr_place = ?5";
    // With three classifier fields these take ?6 to ?8 and the WHERE clause gets ?9, the same
    // index that bind_entry returns for the number.
    int n = 5;
    for (const auto& [field, code] : codes.fields) sql += ", " + field + " = ?" + std::to_string(++n);
    sql += " WHERE num_of_unit = ?" + std::to_string(n + 1) + " AND deleted = 0";
    bool found = false;
    Result r = in_transaction(db, [&] {
        auto st = db.prepare(sql);
        int next = bind_entry(st, 1, entry, codes);
        st.bind(next, num_of_unit);
        st.run();
        // SQLite counts the rows the WHERE clause matched, even if the new values equal the old
        // ones, so saving an unchanged entry still counts as found.
        found = db.changes() > 0;
    });
    if (!r) return failed(r);
    if (!found) return {Written::Vanished, vanished_message(entry.name_of_unit), {}};
    return {Written::Stored, "Изменены характеристики учреждения - " + trim(entry.name_of_unit) + ". ",
            std::string(num_of_unit)};
}

std::optional<std::string> unit_deletion_refusal(const Database& db, std::string_view region,
                                                 std::string_view num_of_unit, std::string_view name) {
    std::vector<FormDocuments> docs = documents_of_unit(db, region, num_of_unit);
    if (docs.empty()) return std::nullopt;
    return "Невозможно выполнить действие. По объекту " + trim(name) + " существуют документы!\n" +
           documents_text(docs);
}

WriteOutcome delete_unit(const Database& db, const UnitRegisterDef& def, std::string_view region,
                             std::string_view num_of_unit, std::string_view name) {
    std::optional<std::string> refusal;
    bool found = false;
    Result r = in_transaction(db, [&] {
        // The guard runs in the same transaction as the update, so its answer still holds when the
        // row is marked.
        refusal = unit_deletion_refusal(db, region, num_of_unit, name);
        if (refusal) return;
        // The row is matched by number alone; the region serves only the guard.
        auto st = db.prepare("UPDATE " + def.table + " SET deleted = 1 WHERE num_of_unit = ?1 AND deleted = 0");
        st.bind(1, num_of_unit).run();
        found = db.changes() > 0;
    });
    if (!r) return failed(r);
    // A refusal leaves found false too, so it has to be tested before the vanished case.
    if (refusal) return {Written::Refused, *refusal, {}};
    if (!found) return {Written::Vanished, vanished_message(name), {}};
    return {Written::Stored, "Объект с именем - " + trim(name) + ". " + "удален!", std::string(num_of_unit)};
}

}  // namespace tesk
