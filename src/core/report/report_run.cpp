/*
 * Makes one report for make_report, or a folder of workbooks for run_batch, from the same routine,
 * print. Both give the job copies of the context and window, and Printed carries the state the
 * printout left back to the caller once the office run has ended. For a batch, batch_codes selects
 * the districts or institutions, batch_items gives each a name and a distinct file, and run_batch
 * works through that list, starting each file from the state the one before it left. Both entry
 * points look for the printout before they start the office, so a form without one is declined
 * early.
 */
#include "report/report_run.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "office/files.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "report/printouts.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

std::string no_printout_message(const Database& db, const std::string& form) {
    std::string name = name_of_form(db, form);
    if (name.empty()) name = trim(form);
    return "Печатный отчет по форме \"" + name + "\" не предусмотрен.";
}

namespace {

// What a printout leaves of the context and the window: the job works on a
// copy of each, which the caller's thread takes back once the job is over.
struct Printed {
    // Both stay empty until print has run, so when the office did not start, hand_back changes
    // nothing.
    std::optional<Context> ctx;
    std::optional<ReportWindow> w;

    void hand_back(Context& to, ReportWindow& window) const {
        // Only the form and section return to the context; whatever else the printout changed in
        // its copy is dropped. The window is taken back whole.
        if (ctx) {
            to.current_form = ctx->current_form;
            to.current_raz = ctx->current_raz;
        }
        if (w) window = *w;
    }
};

// The printout's body, the same for a shown report and a file of a batch:
// on the job's copy of the window, its state kept in `left` whatever the
// printout's end.
void print(ReportJob& job, const ReportWindow& given, int program, ReportDocument& doc, Printed& left) {
    // Copied anew in each run, so a job that is run again does not start from a half-changed
    // window.
    ReportWindow w = given;
    struct Keep {
        ReportJob& job;
        ReportWindow& w;
        Printed& left;
        // Runs on an exception too. keep is declared after w, so it is destroyed first and w is
        // still there to be copied.
        ~Keep() {
            left.ctx = job.ctx;
            left.w = w;
        }
    } keep{job, w, left};
    Printout printout = find_printout(w.form_for_print);
    // This reads the database, which is allowed here because no document has been opened yet.
    if (!printout) throw office::Error(no_printout_message(job.database(), w.form_for_print));
    job.total = report_total_of(w);
    Printing p{w, job, job.ctx, doc, program};
    printout(p);
}

// Where a primary form's institutions are registered, in the order their names are looked for.
std::vector<const char*> registers_of(const std::string& form) {
    const std::string f = trim(form);
    if (f == "do1pr") return {"unit_do"};
    if (f == "od1pr") return {"unit_od"};
    if (f == "osh5") return {"unit_osh5", "unit_osh1"};
    return {"unit_osh1", "unit_osh5"};
}

// The first register with a non-blank name wins. For form osh5 that is unit_osh5, then unit_osh1;
// if both give nothing, the code itself stands as the name.
std::string institution_name(const Database& db, const std::string& form, const std::string& code) {
    for (const char* table : registers_of(form)) {
        std::string name = trim(Get_name_of_object(db, table, code, "name_of_unit"));
        if (!name.empty()) return name;
    }
    return trim(code);
}

std::string lower_ascii(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of Cyrillic letters can be where char is signed.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

Shown make_report(const OfficePlace& place, const Database& db, Context& ctx, ReportWindow& w, int program) {
    if (!find_printout(w.form_for_print)) return {Result::failure(no_printout_message(db, w.form_for_print)), {}, {}};
    const ReportWindow given = w;
    Printed left;
    Shown shown = make_and_show(place, &db, ctx, report_lead,
                                [&](ReportJob& job, ReportDocument& doc) { print(job, given, program, doc, left); });
    // Done after a failure or cancel as well, so the caller sees the state the printout had
    // reached.
    left.hand_back(ctx, w);
    return shown;
}

std::vector<std::string> batch_codes(const Database& db, const Context& ctx, const ReportWindow& w) {
    const bool institutions = batch_by_institution(ctx.current_form);
    // Institutions keep this condition whatever type_for_print says; the two sums apply to
    // districts only.
    std::string places = "place = ?4";
    if (!institutions && w.type_for_print == "Place") places = "place < '3'";
    if (!institutions && w.type_for_print == "NotPlace") places = "place < '4'";
    const std::string field = institutions ? "num_of_unit" : "num_of_subreg";
    auto st = db.prepare("SELECT DISTINCT " + field + " FROM " + (institutions ? "performs" : "allforms") +
                         " WHERE cur_year = ?1 AND num_of_region = ?2 AND code_of_form = ?3 AND " + places +
                         " ORDER BY 1");
    st.bind(1, ctx.current_year).bind(2, ctx.current_reg).bind(3, ctx.current_form);
    // The text has a fourth parameter only in this case. For "NotPlace" it reads place < '4' and
    // ends at ?3, so there is nothing to bind.
    if (places == "place = ?4") st.bind(4, ctx.current_type_of_place);
    std::vector<std::string> codes;
    while (st.step()) codes.push_back(st.text(0));
    return codes;
}

std::vector<BatchItem> batch_items(const Database& db, const Context& ctx, const ReportWindow& w,
                                   const fs::path& folder) {
    const bool institutions = batch_by_institution(ctx.current_form);
    const std::string caption = trim(w.caption);
    std::vector<BatchItem> items;
    // Holds the names in lower case, so two that differ only in the case of Latin letters count as
    // the same file.
    std::set<std::string> taken;
    const std::size_t name_bytes = office::name_bytes(folder);
    for (const std::string& code : batch_codes(db, ctx, w)) {
        BatchItem item;
        item.code = code;
        item.name = institutions ? institution_name(db, ctx.current_form, code) : Get_name_subreg(db, code);
        const std::string part = institutions ? item.name : right_chars(code, 3);
        const std::string stem = office::document_stem({caption, part});
        std::string file = office::numbered_name(stem, 1, ".xls", name_bytes);
        // Each candidate is compared with its number included, so it can't meet an earlier item
        // whose own name happens to end that way. Three institutions of one name get k = 1, 2 and
        // 3. Files already in the folder are not looked at here.
        for (int k = 2; taken.count(lower_ascii(file)); ++k) file = office::numbered_name(stem, k, ".xls", name_bytes);
        taken.insert(lower_ascii(file));
        item.file = folder / file;
        items.push_back(std::move(item));
    }
    return items;
}

std::string batch_outcome_text(const BatchOutcome& out, const fs::path& folder) {
    std::string written =
        "Сформировано файлов: " + std::to_string(out.written.size()) + " в папке " + folder.string() + ".";
    for (const std::string& note : out.notes) written += "\n" + note;
    if (!out.result) return out.result.message() + "\n" + written;
    if (out.cancelled) return "Формирование прервано. " + written;
    return written;
}

BatchOutcome run_batch(const OfficePlace& place, const Database& db, Context& ctx, ReportWindow& w, int program,
                       const std::vector<BatchItem>& items, const BatchStep& step) {
    BatchOutcome out;
    // An empty batch is a success with nothing written; the office is not started and step is not
    // called.
    if (items.empty()) return out;
    if (!find_printout(w.form_for_print)) {
        out.result = Result::failure(no_printout_message(db, w.form_for_print));
        return out;
    }
    out.result = start_office(place, report_lead);
    if (!out.result) return out;
    const bool institutions = batch_by_institution(ctx.current_form);
    const int total = static_cast<int>(items.size());
    for (int i = 0; i < total; ++i) {
        const BatchItem& item = items[static_cast<std::size_t>(i)];
        // Asked before the context is touched: a cancel at i = 2 leaves two files written and the
        // context at the second item's code.
        if (step && !step(i, total, item.name)) {
            out.cancelled = true;
            return out;
        }
        (institutions ? ctx.current_teachunit : ctx.current_subreg) = item.code;
        // Set before the copies below are taken, since the job sees only those copies.
        w.print_name_for_titul = item.name;
        const Context given = ctx;
        const ReportWindow given_w = w;
        Printed left;
        // Every file has an office run and private folder of its own, so a failure at one leaves
        // the earlier files complete.
        Result done = place.office.run([&](office::Session& session) {
            office::PrivateFolder work;
            ReportJob job{session, &db, given, place.settings, place.templates, work.path(), today_iso()};
            job.notes = &out.notes;
            ReportDocument doc;
            print(job, given_w, program, doc, left);
            // Replaces whatever name the printout chose with the one batch_items settled on.
            doc.file_name = item.file.filename().string();
            save_report(doc, item.file.parent_path());
        });
        // Comes before the outcome is examined, so that the early returns below also leave the
        // context and window up to date.
        left.hand_back(ctx, w);
        if (!done && done.message() == office::cancelled_message) {
            out.cancelled = true;  // in the office's wait window
            return out;
        }
        if (!done) {
            out.result = Result::failure("Файл " + item.file.string() + " не сформирован: " + done.message());
            return out;
        }
        // Listed only once its run has succeeded; the file at which a batch stops is never counted
        // as written.
        out.written.push_back(item.file);
    }
    // A closing call with done equal to total and an empty name; its answer is ignored, as nothing
    // is left to cancel.
    if (step) step(total, total, {});
    return out;
}

}  // namespace tesk
