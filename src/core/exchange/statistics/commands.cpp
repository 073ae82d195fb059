/*
 * Carries out the command-line exports and import of statistics files. One function recognises the
 * command name, and the other hands the remaining arguments to a handler. A handler checks its
 * arguments and the folder before it opens the database, so a mistyped call ends without touching
 * any data. Written paths and row counts go to out, complaints to err, and the outcome is the
 * returned exit status.
 */
#include "exchange/statistics/commands.h"

#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "db/schema.h"
#include "exchange/statistics/dispatch.h"
#include "exchange/statistics/exchange_file.h"
#include "exchange/statistics/import_vocational.h"
#include "exchange/statistics/text76.h"
#include "proc/store.h"
#include "shell/start.h"
#include "util/text.h"

namespace tesk {

namespace {

// Printed to err alone when the number of arguments is wrong, or after a more exact complaint when
// one value is bad. The program names listed here have to match those that text76_by_name()
// accepts.
constexpr const char* export_usage =
    "Использование: tesk export-76rik-text ПРОГРАММА [КАТАЛОГ]\n"
    "  ПРОГРАММА: goskom76_3 (пять файлов 76rikp1.txt … 76rikp5.txt), goskom76, goskom76_1, goskom76_2\n"
    "  (один файл 76rik.txt) или goskom76i (интернаты, 76rikip1.txt … 76rikip5.txt);\n"
    "  КАТАЛОГ: куда записать файлы, по умолчанию текущий каталог.\n"
    "  Данные берутся из таблиц goskomstat76rik и goskomstat76riki базы данных.\n";

constexpr const char* writer_usage =
    "Использование: tesk export-goskomstat ПРОГРАММА ФОРМА МЕСТО РЕГИОН ЧИСЛО [КАТАЛОГ]\n"
    "  ПРОГРАММА: gos20082009_76rik (файлы 13NN.txt из таблицы danmin, как её оставила последняя\n"
    "  выгрузка 76-РИК, раздел 1 за вычетом филиалов 76rikf) или gos20072008_d4 (файлы 11NN.txt,\n"
    "  запись на каждую клетку формы);\n"
    "  ФОРМА: код формы (76rik, d4 …); МЕСТО: 1, 2 или 3; РЕГИОН: три цифры (000 на федеральном уровне);\n"
    "  ЧИСЛО: для gos20072008_d4 1 добавляет клетки формы d4i с признаком формы 2, для gos20082009_76rik\n"
    "  не читается (интернаты приходят из danmin);\n"
    "  КАТАЛОГ: куда записать файлы, по умолчанию текущий каталог.\n"
    "  Выгружаются документы текущего отчётного года базы данных.\n";

// The years named here and in the message for a wrong year have to agree with those office_files()
// has files for.
constexpr const char* import_usage =
    "Использование: tesk import-vocational ГОД КАТАЛОГ\n"
    "  ГОД: 2006 (файлы 643_1101.txt … 643_1108.txt, записи по Российской Федерации)\n"
    "       или 2007 (файлы 643_1101.txt … 643_1110.txt, записи по субъектам);\n"
    "  КАТАЛОГ: каталог с файлами Росстата.\n";

// Opens the database of the data folder and refuses one of another format;
// the status to end with when it cannot be used.
struct Opened {
    std::optional<Database> db;
    int status = batch::exit_done;
};

// Callers test db first and return status only when it is empty. The refused flag separates a
// database of another format from one that could not be opened, and each has its own exit status.
Opened open_checked(const std::filesystem::path& data_folder, std::ostream& err) {
    Opened o;
    bool refused = false;
    o.db = open_for_command(data_folder, err, refused);
    if (!o.db) o.status = refused ? batch::exit_refused_format : batch::exit_database_error;
    return o;
}

// Whether the folder is there; says so when it is not.
bool is_folder(const std::filesystem::path& folder, std::ostream& err) {
    // With an error code the query does not throw; a folder that cannot be examined is reported
    // like a missing one.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    err << "Каталога \"" << folder.string() << "\" нет.\n";
    return false;
}

// Works in stages: load the rows, build all file contents in memory, then write them through one
// ExportRun. A failure in the first two stages therefore leaves the folder as it was.
int export_76rik_text(const std::vector<std::string>& args, const std::filesystem::path& data_folder,
                      const std::filesystem::path& work_folder, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2) {
        err << export_usage;
        return batch::exit_bad_parameters;
    }
    // An unknown name gives an empty optional, and the rest of the function relies on a value
    // being there.
    std::optional<Text76> member = text76_by_name(args[0]);
    if (!member) {
        err << "Неизвестная программа выгрузки \"" << args[0] << "\".\n" << export_usage;
        return batch::exit_bad_parameters;
    }
    const std::filesystem::path folder = args.size() == 2 ? std::filesystem::path(args[1]) : work_folder;
    if (!is_folder(folder, err)) return batch::exit_bad_parameters;
    Opened o = open_checked(data_folder, err);
    if (!o.db) return o.status;
    try {
        const std::vector<Text76Row> rows = load_text76_rows(*o.db, *member);
        // An empty table has its own exit status, so a calling script can tell it from a failed
        // export.
        if (rows.empty()) {
            err << "Таблица " << (*member == Text76::goskom76i ? "goskomstat76riki" : "goskomstat76rik")
                << " пуста: выгружать нечего, файлы не записаны.\n";
            return exit_nothing_found;
        }
        Text76Files files = text76_files(rows, *member);
        // Nothing has been handed to the ExportRun yet, which is why the message can say that no
        // files were written.
        if (!files.result) {
            err << "Выгрузка не выполнена, файлы не записаны. " << files.result.message() << "\n";
            return exit_failed_export;
        }
        // Only a warning: the other rows are still exported and the command can end with
        // exit_done.
        if (!files.passed_over.empty()) {
            err << "Строки регионов вне 001 … 089 не выгружены:";
            for (const std::string& r : files.passed_over) err << " \"" << r << "\"";
            err << "\n";
        }
        ExportRun run(folder);
        for (auto& [name, bytes] : files.files) (void)run.add(name, bytes);
        if (Result written = run.write(); !written) {
            err << written.message() << "\n";
            return exit_failed_export;
        }
        // Reached only after write() has succeeded, so no path is printed for a run that failed.
        for (const std::string& name : run.names()) out << (folder / name).string() << "\n";
        return batch::exit_done;
    } catch (const DbError& e) {
        err << e.what() << "\n";
        return batch::exit_database_error;
    }
}

// Both bounds are inclusive. A min of 1 or more also rules out the empty string, whatever
// all_digits() says of it.
bool all_digits_of(const std::string& s, std::size_t min, std::size_t max) {
    return s.size() >= min && s.size() <= max && all_digits(s);
}

// Takes five required arguments in fixed order, program, form, place, region and number, and an
// optional folder as the sixth. They are checked in that order, so the first bad one decides the
// message.
int export_by_kept_writer(const std::vector<std::string>& args, const std::filesystem::path& data_folder,
                          const std::filesystem::path& work_folder, std::ostream& out, std::ostream& err) {
    if (args.size() < 5 || args.size() > 6) {
        err << writer_usage;
        return batch::exit_bad_parameters;
    }
    std::optional<KeptWriter> writer = kept_writer_by_name(args[0]);
    if (!writer) {
        err << "Неизвестная программа выгрузки \"" << args[0] << "\".\n" << writer_usage;
        return batch::exit_bad_parameters;
    }
    const std::string& form = args[1];
    const std::string& place = args[2];
    const std::string& region = args[3];
    // Only the length, 1 to 6 bytes, is checked here; whether such a form exists is not asked at
    // this point.
    if (form.empty() || form.size() > 6) {
        err << "Неверный код формы \"" << form << "\".\n" << writer_usage;
        return batch::exit_bad_parameters;
    }
    if (place != "1" && place != "2" && place != "3") {
        err << "Неверное место \"" << place << "\": 1, 2 или 3.\n" << writer_usage;
        return batch::exit_bad_parameters;
    }
    // The region must be exactly three digits, so "000" and "076" pass and "76" does not. The
    // number is held to a single digit, which is what lets std::stoi below run without throwing.
    if (!all_digits_of(region, 3, 3) || !all_digits_of(args[4], 1, 1)) {
        err << "Неверный регион \"" << region << "\" или число \"" << args[4] << "\".\n" << writer_usage;
        return batch::exit_bad_parameters;
    }
    const std::filesystem::path folder = args.size() == 6 ? std::filesystem::path(args[5]) : work_folder;
    if (!is_folder(folder, err)) return batch::exit_bad_parameters;
    Opened o = open_checked(data_folder, err);
    if (!o.db) return o.status;
    try {
        // The year comes from the database's own settings, not from the command line. It is read
        // inside the try block because that read can fail as well.
        const std::string year = read_setup(*o.db).cur_year;
        ExportOutcome done = run_kept_writer(*o.db, *writer, {year, form, place, region, std::stoi(args[4])}, folder);
        if (!done.result) {
            err << done.text() << "\n";
            // Both outcomes print the same text; only the status tells an export that found
            // nothing from one that failed.
            return done.nothing_found ? exit_nothing_found : exit_failed_export;
        }
        for (const std::string& name : done.files) out << (folder / name).string() << "\n";
        return batch::exit_done;
    } catch (const DbError& e) {
        err << e.what() << "\n";
        return batch::exit_database_error;
    }
}

int import_vocational_files(const std::vector<std::string>& args, const std::filesystem::path& data_folder,
                            std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << import_usage;
        return batch::exit_bad_parameters;
    }
    // The list of files doubles as the test of the year: a year without files is not supported.
    if (office_files(args[0]).empty()) {
        err << "Неверный год \"" << args[0] << "\": файлы Росстата загружаются за 2006 или 2007 год.\n" << import_usage;
        return batch::exit_bad_parameters;
    }
    if (!is_folder(args[1], err)) return batch::exit_bad_parameters;
    Opened o = open_checked(data_folder, err);
    if (!o.db) return o.status;
    VocationalImport done = import_vocational(*o.db, args[0], args[1]);
    // A missing file does not by itself stop the import. The names are printed before the result
    // is examined, so they appear on failure too.
    for (const std::string& m : done.missing) err << "Файла " << m << " нет в каталоге, он пропущен.\n";
    if (!done.result) {
        err << done.result.message() << "\n";
        // Finding no files at all is reported as nothing found, apart from an import that failed
        // on what it read.
        return done.no_files ? exit_nothing_found : batch::exit_failed_import;
    }
    out << "Загружено строк: " << done.rows << " из файлов: " << done.files << ".\n";
    return batch::exit_done;
}

}  // namespace

bool is_statistics_command(int argc, const char* const* argv) {
    // A null argument must be ruled out before the next line, since a std::string cannot be made
    // from a null pointer.
    if (argc < 2 || !argv[1]) return false;
    const std::string command = argv[1];
    return command == "export-76rik-text" || command == "export-goskomstat" || command == "import-vocational";
}

// Call this only after is_statistics_command() has returned true: argv[1] is used here without a
// test of its own.
int run_statistics_command(int argc, const char* const* argv, const std::filesystem::path& data_folder,
                           const std::filesystem::path& work_folder, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    // Arguments start after the command name, so args[0] is argv[2]. A null entry becomes an empty
    // string, which keeps the count and positions of the others.
    for (int i = 2; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    const std::string command = argv[1];
    if (command == "export-76rik-text") return export_76rik_text(args, data_folder, work_folder, out, err);
    if (command == "export-goskomstat") return export_by_kept_writer(args, data_folder, work_folder, out, err);
    // No comparison is left for the import, so any name that is neither of the two exports ends up
    // here.
    return import_vocational_files(args, data_folder, out, err);
}

}  // namespace tesk
