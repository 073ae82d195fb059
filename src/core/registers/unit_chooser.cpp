/*
 * Picks the register a form's institutions are read from and turns an entry number into an editor
 * name with opening arguments. Each row carries the table it came from, and the language, category
 * and licence lookups go back to that table, so a row of a merged list still leads to its own
 * register. import_check_call starts from a form instead, finds the entry with the same editor and
 * hands over to primary_editor_call.
 */
#include "registers/unit_chooser.h"

#include <algorithm>
#include <tuple>

#include "editor/primary_def.h"
#include "exchange/procedures.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

std::vector<ChUnitRow> rows_of(const Database& db, const std::string& table, std::string_view subreg,
                               const std::string& type_of = {}) {
    // A table name cannot be bound as a parameter, so it is joined into the SQL text; the callers
    // here pass fixed names only. The district is bound.
    auto st = db.prepare("SELECT num_of_unit, name_of_unit, num_of_region, num_of_subreg FROM " + table +
                         " WHERE num_of_subreg = ?1 AND deleted = 0 ORDER BY rowid");
    st.bind(1, subreg);
    std::vector<ChUnitRow> out;
    while (st.step()) out.push_back({st.text(0), st.text(1), st.text(2), st.text(3), type_of, table});
    return out;
}

// The union of two registers: each distinct row once, ordered by institution code.
std::vector<ChUnitRow> union_of(std::vector<ChUnitRow> rows, const std::vector<ChUnitRow>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    // The key leaves out table. An institution with equal data in both registers is therefore
    // listed once, with the table of the first list, while differing type_of marks keep both rows.
    auto key = [](const ChUnitRow& r) {
        return std::tie(r.num_of_unit, r.name_of_unit, r.num_of_region, r.num_of_subreg, r.type_of);
    };
    std::vector<ChUnitRow> out;
    for (const ChUnitRow& r : rows)
        if (std::none_of(out.begin(), out.end(), [&](const ChUnitRow& o) { return key(o) == key(r); }))
            out.push_back(r);
    // Codes compare as text, so "10" comes before "9". The stable sort keeps rows with the same
    // code in register order, unit_osh1 before unit_osh5.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChUnitRow& a, const ChUnitRow& b) { return a.num_of_unit < b.num_of_unit; });
    return out;
}

// Says which arguments follow the mode in the editor's call.
enum class Args { None, Languages8, Languages2, CategoryLicence, Mark };

struct EditorEntry {
    int entry;
    const char* prompt;  // the entry of "Первичные формы" it stands for
    const char* editor;
    Args args;
};

// The editors of the entries of "Первичные формы".
constexpr EditorEntry editor_entries[] = {
    {1, "Форма № Ош-1", "osh1", Args::Languages8},
    {2, "Форма № Ош-5", "osh5", Args::Languages2},
    {3, "Форма № Ош-9", "osh9", Args::None},
    {4, "Форма № 1-До", "do1pr", Args::CategoryLicence},
    {5, "Форма № 1-Од", "od1pr", Args::None},
    {6, "Форма № 83-рик первичная", "83rikp", Args::None},
    {7, "Форма № 1-ИНФО", "info1", Args::None},
    {8, "Форма № Ош-2", "osh2", Args::None},
    {9, "Данные", "d3p", Args::Mark},
};

}  // namespace

ChUnitSource ch_unit_source(const Database& db, std::string_view form, std::string_view subreg) {
    const std::string f(form);
    auto is = [&](const char* prefix) { return starts_with(f, prefix); };
    // Here the register's own name serves as the header as well.
    auto own = [&](const char* table) { return ChUnitSource{table, rows_of(db, table, subreg)}; };
    if (is("do1pr")) return own("unit_do");
    if (is("od1pr")) return own("unit_od");
    if (is("osh1")) return own("unit_osh1");
    if (is("osh5")) return own("unit_osh5");
    if (is("osh9") || is("info1")) return own("unit_osh1");
    if (is("osh2") || is("oo1") || is("d3p")) {
        const bool marked = is("d3p");
        // For "d3p" the marks "01" and "99" make the rows of the two registers differ, so an
        // institution present in both appears twice. For the other two forms the mark is empty and
        // equal rows merge.
        return {"cList_num_of_unit", union_of(rows_of(db, "unit_osh1", subreg, marked ? "01" : ""),
                                              rows_of(db, "unit_osh5", subreg, marked ? "99" : ""))};
    }
    if (is("83rikp")) return {"cList_num_of_unit", rows_of(db, "unit_osh1", subreg)};
    return own("teachuni");
}

int ch_unit_count(const ChUnitSource& source, std::string_view region, std::string_view subreg) {
    // rows_of selects by district alone, so the region is compared only here, and the count can be
    // smaller than the number of rows.
    return static_cast<int>(std::count_if(source.rows.begin(), source.rows.end(), [&](const ChUnitRow& r) {
        return r.num_of_region == region && r.num_of_subreg == subreg;
    }));
}

bool unit_document_exists(const Database& db, const Context& ctx) {
    return test_exist_forms(db, ctx.current_year, ctx.current_reg, ctx.current_subreg, ctx.current_teachunit,
                            ctx.current_form, ctx.current_type_of_place, "performs") == 1;
}

std::string ch_unit_language(const Database& db, const ChUnitRow& row, int n) {
    // The first language has no number in its field name: n = 1 reads pr_lang, n = 3 reads
    // pr_lang_3. The code found there is then looked up for its name.
    const std::string field = n == 1 ? "pr_lang" : "pr_lang_" + std::to_string(n);
    return Get_name_language(db, Get_name_of_object(db, row.table, row.num_of_unit, field));
}

std::optional<PrimaryEditorCall> primary_editor_call(const Database& db, int entry, const std::string& mode,
                                                     const ChUnitRow& row) {
    const EditorEntry* e = nullptr;
    for (const EditorEntry& x : editor_entries)
        if (x.entry == entry) e = &x;
    if (!e) return std::nullopt;
    PrimaryEditorCall call{e->editor, {mode}};
    switch (e->args) {
        case Args::Languages8:
        case Args::Languages2:
            // With the mode in front, "osh1" gets nine arguments and "osh5" three. A language
            // without a name still adds its empty string, so the positions stay fixed.
            for (int n = 1; n <= (e->args == Args::Languages8 ? 8 : 2); ++n)
                call.args.push_back(ch_unit_language(db, row, n));
            break;
        case Args::CategoryLicence: {
            const std::string cat = Get_name_of_object(db, row.table, row.num_of_unit, "pr_cat");
            const std::string lic = Get_name_of_object(db, row.table, row.num_of_unit, "pr_lic");
            call.args.push_back(Get_name_of_object(db, "list_cat", cat));
            call.args.push_back(Get_name_of_object(db, "list_lic", lic));
            // After the two names come the same codes as numbers lowered by one: a digit value of
            // 2 is passed as "1", and 0 as "-1".
            call.args.push_back(std::to_string(Get_razdel_dig(cat) - 1));
            call.args.push_back(std::to_string(Get_razdel_dig(lic) - 1));
            break;
        }
        case Args::Mark: call.args.push_back(row.type_of); break;
        case Args::None: break;
    }
    return call;
}

std::optional<PrimaryEditorCall> import_check_call(const Database& db, std::string_view form, const ChUnitRow& row) {
    const PrimaryEditor* editor = find_primary_editor(form);
    if (!editor || !editor->def().unattended_check) return std::nullopt;
    // The editor's name links the form to its entry. An editor named "do1pr" matches entry 4, so
    // its call carries "edit", two names and two numbers.
    for (const EditorEntry& x : editor_entries)
        if (editor->name() == x.editor) return primary_editor_call(db, x.entry, "edit", row);
    return std::nullopt;
}

}  // namespace tesk
