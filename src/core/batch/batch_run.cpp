/*
 * Runs the unattended processing of one document: import a workbook, control the document for each
 * year up to the current one, then upload it. batch_run() checks the parameters, settings,
 * database format and directories, fills the context and hands it to batch_sequence(). That
 * function works through the Services interface, so the three steps can be replaced, and
 * ProgramServices ties them to the program's own functions. The first failure ends the run with an
 * exit code for its stage and its text in the error stream.
 */
#include "batch/batch_run.h"

#include <ostream>

#include "control/correction_all.h"
#include "exchange/import.h"
#include "exchange/warehouse.h"
#include "util/files.h"
#include "util/settings.h"
#include "db/schema.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "util/text.h"

namespace tesk::batch {

namespace {

// The services of the program; those of parts this build does not hold yet
// answer so.
class ProgramServices : public Services {
public:
    ImportOutcome import_workbook(const Database& db, const ImportRequest& r) override {
        tesk::ImportOutcome out = tesk::Imp_excel(db, imp_excel_args(r), 1);  // the batch run asks nothing
        // The text is passed on only for an import that was not done; a done one returns an empty
        // message.
        return {out.result, out.done() ? std::string() : out.text()};
    }
    Result control_document(const Database& db, const Context& ctx, const std::filesystem::path& protocol_file) override {
        // Correction_all works on a copy, so nothing it changes in the context reaches the caller.
        Context run = ctx;
        ControlRun done = Correction_all(db, run, RunMode::Batch, protocol_file.parent_path());
        if (!done.status) return done.status;
        // Only the folder was passed in and the control chose the file name itself, so a different
        // path means the caller would look for the protocol in the wrong place.
        if (done.file != protocol_file)
            return Result::failure("протокол контроля записан не в тот файл: " + done.file.string());
        return {};
    }
    Result upload(const Database& db, const std::string& year, const std::string& subreg, const std::string& form,
                  const std::string& place) override {
        // Settings are read again at each upload, separately from those batch_run() loaded.
        UploadResult up = convert_data(db, Settings::load(), year, subreg, form, place);
        if (!up.ok()) return Result::failure(up.message);
        return {};
    }
};

}  // namespace

tesk::ImpExcelArgs imp_excel_args(const ImportRequest& r) {
    tesk::ImpExcelArgs a;
    a.ccurrent_pr = r.caller;
    a.ccur_year = r.year;
    a.cccur_reg = r.region;
    a.ccur_subreg = r.subreg;
    a.ccur_teachunit = r.teachunit;
    a.ccur_form = r.form;
    a.cplace = r.place;
    a.ccur_name_of_subreg = r.subreg_name;
    a.ccur_name_of_teachunit = r.teachunit_name;
    a.ccur_name_of_form = r.form_name;
    a.cname_of_file = r.workbook;
    // Target 1 gives true, any other value false.
    a.choice_form_type = r.target == 1;
    return a;
}

Services& program_services() {
    // Built on the first call and shared by all callers until the program ends; the class holds no
    // state of its own.
    static ProgramServices services;
    return services;
}

std::filesystem::path control_protocol_file(const std::filesystem::path& folder, const std::string& form,
                                            const std::string& subreg) {
    // The year is not part of the name, so the controls of all years in one run are given the same
    // path.
    return folder / control_protocol_file_name(form, subreg);
}

// The caller's context is changed on the way: current_year steps through the years and is put
// back, while current_raz is left at "01" once a control has run.
int batch_sequence(const Database& db, Context& ctx, const std::filesystem::path& work_folder, Services& services,
                   std::ostream& err) {
    ImportRequest request;
    request.year = ctx.current_year;
    request.region = "000";
    request.subreg = ctx.current_subreg;
    request.form = ctx.current_form;
    request.place = ctx.current_type_of_place;
    request.workbook = ctx.current_path;
    request.target = 1;
    ImportOutcome imported = services.import_workbook(db, request);
    if (imported.code != import_done) {
        err << "Загрузка книги " << ctx.current_path << " не выполнена";
        if (!imported.message.empty()) err << ": " << imported.message;
        err << "\n";
        return exit_failed_import;
    }

    const std::string start_year = ctx.current_year;
    // Starting from 2021 with 2023 in setup, the years 2021, 2022 and 2023 are controlled, but
    // only 2021 is uploaded. A start after the last year would skip the control entirely;
    // batch_run() refuses such a year beforehand.
    const int last = Get_row_dig(read_setup(db).cur_year);
    const std::filesystem::path protocol = control_protocol_file(work_folder, ctx.current_form, ctx.current_subreg);
    for (int year = Get_row_dig(start_year); year <= last; ++year) {
        ctx.current_year = Get_row_str(year);
        Result checked = services.control_document(db, ctx, protocol);
        ctx.current_raz = "01";
        if (!checked) {
            err << "Контроль документа за " << ctx.current_year << " год не выполнен: " << checked.message() << "\n";
            // Restored after the message is written, since the message names the year that failed.
            ctx.current_year = start_year;
            return exit_failed_control;
        }
    }
    // The upload below must get the document's own year, not the last one controlled.
    ctx.current_year = start_year;

    Result uploaded =
        services.upload(db, ctx.current_year, ctx.current_subreg, ctx.current_form, ctx.current_type_of_place);
    if (!uploaded) {
        err << "Выгрузка в хранилище данных не выполнена: " << uploaded.message() << "\n";
        return exit_failed_upload;
    }
    return exit_done;
}

namespace {

// The district must be one of the district directory's, and the year within the
// reporting years: from the first of the period directory to setup.cur_year.
Result check_document(const Database& db, const BatchParameters& p) {
    // A district marked as deleted counts as absent.
    auto district = db.prepare("SELECT 1 FROM subreg WHERE num_of_subreg = ?1 AND deleted = 0");
    district.bind(1, p.subreg);
    if (!district.step()) return Result::failure("Района \"" + p.subreg + "\" нет в справочнике районов.");
    const int year = Get_row_dig(p.year);
    const std::string current = read_setup(db).cur_year;
    if (year > Get_row_dig(current))
        return Result::failure("Отчетный год " + p.year + " позже текущего отчетного года " + current + ".");
    auto first = db.prepare("SELECT MIN(cur_year) FROM period");
    // MIN over an empty table still returns one row, holding NULL. The null test therefore lets an
    // empty period directory set no lower limit.
    if (first.step() && !first.is_null(0) && year < Get_row_dig(first.text(0)))
        return Result::failure("Отчетный год " + p.year + " раньше первого года справочника периодов (" +
                               first.text(0) + ").");
    return {};
}

}  // namespace

int batch_run(const StartParameters& params, const std::filesystem::path& data_folder,
              const std::filesystem::path& work_folder, Services& services, std::ostream& err) {
    // Parameters are checked first, before settings are loaded, temporary files removed or the
    // database opened.
    BatchCheck checked = check_batch_parameters(params);
    if (!checked.result) {
        err << checked.result.message() << "\n";
        return exit_bad_parameters;
    }
    const Settings settings = Settings::load();
    // Warnings are written even when the settings are accepted; only a refusal ends the run.
    for (const std::string& w : settings.warnings()) err << w << "\n";
    if (settings.refused()) return exit_bad_parameters;
    // What runs killed in this folder left: their protocols' temporary files.
    remove_dead_temporaries(work_folder);
    try {
        // Opened inside the try block, so a DbError from opening is turned into an exit code like
        // one from a later step.
        Database db = open_tesk(data_folder);
        std::string ver = read_about_ver(db);
        // The format is checked before the form and district directories are queried, so a
        // database of another format is reported as such and not as a missing form.
        if (!format_accepted(ver, product_version())) {
            err << format_refused_message << "\n";
            return exit_refused_format;
        }
        if (!form_in_directory(db, checked.parameters.form)) {
            err << "Формы \"" << rtrim(checked.parameters.form) << "\" нет в справочнике форм.\n";
            return exit_bad_parameters;
        }
        if (Result document = check_document(db, checked.parameters); !document) {
            err << document.message() << "\n";
            return exit_bad_parameters;
        }
        Context ctx;
        // Reached only with accepted parameters, so the context is not filled for a refused
        // document.
        init_batch(ctx, db, checked.parameters, ver);
        return batch_sequence(db, ctx, work_folder, services, err);
    } catch (const DbError& e) {
        // A file that is no database at all is a database of another format.
        if (e.not_a_database()) {
            // Same message and code as for an unaccepted version, so the caller sees one outcome
            // for both cases.
            err << format_refused_message << "\n";
            return exit_refused_format;
        }
        err << e.what() << "\n";
        return exit_database_error;
    }
}

}  // namespace tesk::batch
