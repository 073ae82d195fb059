/*
 * Turns an export request into the files of one ExportRun and an outcome with a message. An entry
 * point refuses an empty folder, builds the run and an ExportContext that refers to it, and hands
 * run_export a lambda that gathers cells and adds finished files to the run. The files are written
 * only after that lambda has returned, so a failure while data are gathered or laid out leaves the
 * folder untouched. Failures of the data and of the database become failed outcomes there. The
 * 76-РИК path also fills a table, in a transaction that stays open until the files are written.
 */
#include "exchange/statistics/dispatch.h"

#include <algorithm>
#include <optional>

#include "db/text_prefix.h"
#include "exchange/statistics/fillers.h"
#include "exchange/statistics/writers.h"
#include "proc/lookups.h"
#include "util/text.h"

namespace tesk {

namespace {

constexpr const char* no_folder = "Каталог для экспорта не выбран.";

std::string nothing_gathered(const std::string& year) {
    return "Данных для выгрузки за " + year + " год не найдено, файлы не записаны.";
}

// Runs `make`, which fills the run, then writes the run: failures of the data,
// of the database and of the files become the outcome.
template <class Make>
ExportOutcome run_export(ExportRun& run, const std::string& year, Make&& make) {
    ExportOutcome out;
    try {
        make();
    } catch (const ExportFailure& e) {
        out.result = Result::failure(e.what());
        return out;
    } catch (const DbError& e) {
        out.result = Result::failure(e.what());
        return out;
    }
    // Asked after `make`, because the gatherings inside it set the flag. write() is not reached,
    // so files of an earlier run stay as they were.
    if (!run.gathered) {
        out.result = Result::failure(nothing_gathered(year));
        out.nothing_found = true;
        return out;
    }
    out.result = run.write();
    // Names are listed only when every file was written; after a partial failure the message of
    // write() tells which ones are there.
    if (out.result) out.files = run.names();
    return out;
}

// The order matters: danmin is emptied before the fillers append to it, and the writer, which is
// handed no rows, comes after the last of them.
void rik76_export(const ExportContext& x, const GoskomstatArgs& a, const Gathered& rows) {
    empty_danmin(x.db);
    gos2000_76(x.db, rows);
    gos2000_76_add(x.db, rows);
    if (a.boarding == 1) gos2000_76i(x.db, x.gather("76rii ", a.place, a.institution_type));
    gos20092010_76rik(x, a.form, a.place);
}

}  // namespace

std::string ExportOutcome::text() const {
    if (result) return "Преобразование выполнено.";
    return "Преобразование не выполнено. " + result.message();
}

ExportOutcome export_to_goskomstat(const Database& db, const GoskomstatArgs& in, const std::filesystem::path& folder) {
    GoskomstatArgs a = in;
    a.form = form_code(a.form);
    if (folder.empty()) return {Result::failure(no_folder), {}};
    ExportRun run(folder);
    const ExportContext x{db, a.year, a.region, run};
    if (a.form == "76rik ") {
        // danmin is the export's own table: emptied, filled and read in one
        // write transaction that is kept only when the files are written.
        std::optional<WriteTransaction> tx;
        // The transaction is opened inside the lambda so that a DbError from opening it becomes
        // the outcome, and held outside so that it is still open once the files are written.
        ExportOutcome out = run_export(run, a.year, [&] {
            tx.emplace(db);
            rik76_export(x, a, x.gather(a.form, a.place, a.institution_type));
        });
        if (out.result && tx) {
            try {
                tx->commit();
            } catch (const DbError& e) {
                out.result = Result::failure(std::string("Файлы записаны, но таблица danmin не сохранена: ") + e.what());
            }
        }
        return out;
    }
    return run_export(run, a.year, [&] {
        const Gathered rows = x.gather(a.form, a.place, a.institution_type);
        if (starts_with(a.form, "d4")) {
            // "d4i   " comes here too, but the boarding cells are added for "d4    " alone;
            // otherwise the boarding form would be joined with itself.
            gos20092010_d4(x, a.form, a.place, a.institution_type, a.boarding == 1 && a.form == "d4    ", rows);
        } else if (starts_with(a.form, "pt")) {
            if (!gos2007_pt(x, a.form, a.place, a.institution_type, rows))
                throw ExportFailure("Для формы " + trim(a.form) + " выгрузка для Госкомстата не предусмотрена.");
        } else if (a.form == "osh2s ") {
            osh2s_files(x, rows);
        } else {
            cell_files(x, a.form, rows);
        }
    });
}

std::vector<std::string> vocational_form_codes(const Database& db) {
    std::vector<std::string> prefix;
    auto st = db.prepare("SELECT code_of_form FROM nameform WHERE " + begins_with("code_of_form", "pt", prefix) +
                         " ORDER BY rowid");
    for (std::size_t i = 0; i < prefix.size(); ++i) st.bind(static_cast<int>(i) + 1, prefix[i]);
    std::vector<std::string> out;
    while (st.step()) {
        // Codes that differ only after the fifth character become one entry; the search keeps the
        // order of the table.
        std::string code = cut_chars(st.text(0), 5) + " ";
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    }
    return out;
}

ExportOutcome export_vocational_forms(const Database& db, const std::string& year, const std::string& region,
                                      const std::filesystem::path& folder) {
    if (folder.empty()) return {Result::failure(no_folder), {}};
    ExportRun run(folder);
    const ExportContext x{db, year, region, run};
    return run_export(run, year, [&] {
        // One read transaction spans the list of forms and the cells of each, so the files of a
        // run show one state of the database.
        ReadTransaction read(db);
        for (const std::string& code : vocational_form_codes(db)) gos2007_pt_all(x, code);
    });
}

std::optional<KeptWriter> kept_writer_by_name(std::string_view name) {
    // A new writer has to be added to this list and to kept_writer_name, which gives the second
    // name for every value but the first.
    for (KeptWriter w : {KeptWriter::gos20082009_76rik, KeptWriter::gos20072008_d4})
        if (name == kept_writer_name(w)) return w;
    return std::nullopt;
}

const char* kept_writer_name(KeptWriter w) {
    return w == KeptWriter::gos20082009_76rik ? "gos20082009_76rik" : "gos20072008_d4";
}

ExportOutcome run_kept_writer(const Database& db, KeptWriter w, const KeptWriterArgs& in,
                              const std::filesystem::path& folder) {
    KeptWriterArgs a = in;
    a.form = form_code(a.form);
    if (folder.empty()) return {Result::failure(no_folder), {}};
    ExportRun run(folder);
    const ExportContext x{db, a.year, a.region, run};
    return run_export(run, a.year, [&] {
        ReadTransaction read(db);
        // Asked first, so that an unknown form gets its own message and not the one about nothing
        // gathered.
        if (Get_count_of_razdel(db, a.form) == 0)
            throw ExportFailure("Формы «" + trim(a.form) + "» нет в справочнике форм.");
        if (w == KeptWriter::gos20082009_76rik)
            gos20082009_76rik(x, a.form, a.place);
        else
            gos20072008_d4(x, a.form, a.place, a.fourth, x.gather(a.form, a.place, 0));
    });
}

}  // namespace tesk
