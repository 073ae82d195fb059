/*
 * Converts primary forms into summary forms for a whole region and words the result. A menu choice
 * is matched to a ConversionEntry, whose loader run_conversion passes to convert_district for one
 * district after another. The RunOutcome gathers counts, unposted figures and the district list,
 * and conversion_message turns it into the closing text. That message relies on run_conversion
 * having cut the list at the district where a run stopped.
 */
#include "transfer/conversion.h"

#include "proc/codes.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk::transfer {

const std::vector<ConversionEntry>& conversion_entries() {
    // Bar 0 stands for a pop-up whose bars 1 to 3 share the entry; another number names one exact
    // bar. A null form label marks entries that have no owner digit and use the prompt alone as
    // heading.
    static const std::vector<ConversionEntry> e{
        {"MAP_OSH1", 0, "Ош-1", "76-рик, 76-рик (интернаты), Д-4, Д-6, Д-7, Д-7 (сельская местность), Д-8, Д-9, Д-12",
         Loader::Osh1, "ОШ-1"},
        {"MAP_OSH2", 0, "Ош-2", "ОШ-2 (сводная)", Loader::Osh2, "ОШ-2"},
        {"MAP_OSH5", 0, "Ош-5", "СВ-1", Loader::Osh5, "ОШ-5"},
        {"SERVICE", 29, "Ош-9", "Д-11", Loader::Osh9, nullptr},
        {"SERVICE", 30, "1-од", "Д-13", Loader::Od1pr, nullptr},
        {"MAP_1DOPR", 0, "1-ДО (первичная)", "1-ДО", Loader::Do1pr, "1-ДО"},
        {"MAP_83RIKP", 0, "83-рик (первичная)", "83-рик", Loader::Rik83p, "83-РИК"},
        {"SERVICE", 33, "Данные", "Д-3", Loader::D3p, nullptr},
    };
    return e;
}

// The pointer refers into the static table, so it stays valid for the rest of the run; null means
// the choice is no conversion.
const ConversionEntry* conversion_entry(const MenuChoice& choice) {
    for (const ConversionEntry& e : conversion_entries()) {
        if (choice.popup != e.popup) continue;
        // Bar 2 of MAP_OSH1 fits its entry and bar 4 does not, while SERVICE needs an exact match
        // such as 30.
        if (e.bar == 0 ? choice.bar >= 1 && choice.bar <= 3 : choice.bar == e.bar) return &e;
    }
    return nullptr;
}

// For pop-ups with a form label the bar number itself is the owner: bar 2 gives "2". SERVICE
// entries give an empty string.
std::string owner_digit(const ConversionEntry& entry, const MenuChoice& choice) {
    return entry.form_label ? std::to_string(choice.bar) : std::string();
}

std::string message_head(const ConversionEntry& entry, const MenuChoice& choice) {
    if (entry.form_label)
        return std::string("Преобразование формы ФСН № ") + entry.form_label + " (" + trim(choice.prompt) + ")";
    return trim(choice.prompt);
}

RunOutcome run_conversion(const Database& db, const Context& ctx, const ConversionEntry& entry,
                          const std::string& owner, const RunProgressFn& progress) {
    RunOutcome out;
    // The list is kept in the outcome because the messages later take district names from it.
    out.subregs = Create_list_of_subreg(db, ctx.current_reg);
    out.districts = static_cast<int>(out.subregs.size());
    if (out.subregs.empty()) {
        out.no_districts = true;
        return out;
    }
    // Read once before the loop and shared by the districts, so they are converted against the
    // same directories.
    const Directories dirs = Directories::read(db);
    for (int i = 0; i < out.districts; ++i) {
        const Subreg& s = out.subregs[static_cast<std::size_t>(i)];
        // Stays empty when the caller gave no callback. Otherwise it adds the district's index and
        // the total, and hands the caller's answer back to convert_district. It captures loop
        // variables by reference, so it must not be kept beyond this iteration.
        ProgressFn in_district;
        if (progress)
            in_district = [&](const DistrictProgress& p) { return progress({i, out.districts, p}); };
        DistrictOutcome d =
            convert_district(db, dirs, entry.loader, ctx.current_year, ctx.current_reg, s.num_of_subreg, owner, in_district);
        // The first failure or cancellation ends the run. Districts finished earlier are not
        // undone here, and their counts stay in the outcome.
        if (!d.result.ok() || d.cancelled) {
            out.result = d.result;
            out.cancelled = d.cancelled;
            out.subregs.resize(static_cast<std::size_t>(i) + 1);  // the last one is the district left as it was
            return out;
        }
        // A district that succeeded without being rebuilt adds nothing, so the closing text can
        // say 3 of 5 districts even after a successful run.
        if (d.rebuilt) {
            ++out.converted_districts;
            out.institutions += d.institutions;
            out.not_posted.insert(out.not_posted.end(), d.not_posted.begin(), d.not_posted.end());
        }
    }
    return out;
}

namespace {

constexpr std::size_t listed_at_most = 20;

std::string counts(const RunOutcome& o) {
    return "Преобразовано районов: " + std::to_string(o.converted_districts) + " из " + std::to_string(o.districts) +
           ", учреждений: " + std::to_string(o.institutions) + ".";
}

std::string value_text(Figure v) {
    // Whole figures lose their decimals: 1200 hundredths go through whole_text, 1250 through
    // text2.
    return v.hundredths() % 100 == 0 ? v.whole_text() : v.text2();
}

std::string unmatched_line(const Database& db, const RunOutcome& o, const Unmatched& u) {
    // The code stands in for the name when the list does not hold the district.
    std::string district = u.district;
    for (const Subreg& s : o.subregs)
        if (s.num_of_subreg == u.district) district = s.name_of_subreg;
    // A form without a name in the directory is shown by its trimmed code, so the line still
    // identifies it.
    std::string form = name_of_form(db, u.form);
    if (form.empty()) form = trim(u.form);
    // A row of 0 or less, or a field below 3, means the position could not be determined, and the
    // line says so instead of printing a number.
    std::string row = u.row > 0 ? "строка " + Get_row_str(u.row) : "строка не определена кодами учреждения";
    std::string col = u.field >= 3 ? ", графа " + Get_razdel_str(u.field) : ", графа не определена кодами учреждения";
    return district + ", " + trim(u.name_of_unit) + " (" + u.num_of_unit + "): " + form + ", место " + u.place +
           ", раздел " + Get_razdel_str(u.section) + ", " + row + col + " — " + value_text(u.value);
}

}  // namespace

// The order of the tests matters: a declined run or an empty district list is reported before the
// result is looked at. The number is 64 for success, 48 for a cancelled run and 16 for the other
// cases.
ClosingMessage conversion_message(const Database& db, const std::string& head, const RunOutcome& o) {
    if (o.declined) return {16, head + " не выполнено!"};
    if (o.no_districts)
        return {16, head + " не выполнено!. Список административных муниципальных делений субъекта РФ пуст!"};
    if (!o.result.ok() || o.cancelled) {
        // After an early stop the last list element is the district that was not changed, so its
        // name goes into the message; an empty name drops that sentence.
        std::string left = o.subregs.empty() ? std::string() : o.subregs.back().name_of_subreg;
        std::string why = o.cancelled ? "Преобразование прервано." : o.result.message();
        return {o.cancelled ? 48 : 16, head + " не выполнено!\n" + why + "\n" + counts(o) +
                                           (left.empty() ? "" : " Документы района «" + left + "» не изменены.")};
    }
    std::string text = head + " успешно выполнено!\n" + counts(o);
    if (!o.not_posted.empty()) {
        // The full count comes first and the lines are capped: 25 unposted figures give 20 lines
        // and a closing note of 5 more.
        text += "\nне перенесено: " + std::to_string(o.not_posted.size());
        for (std::size_t i = 0; i < o.not_posted.size() && i < listed_at_most; ++i)
            text += "\n" + unmatched_line(db, o, o.not_posted[i]);
        if (o.not_posted.size() > listed_at_most)
            text += "\n… и ещё " + std::to_string(o.not_posted.size() - listed_at_most);
    }
    return {64, text};
}

}  // namespace tesk::transfer
