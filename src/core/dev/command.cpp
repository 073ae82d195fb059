/*
 * Carries out "tesk dev": the command line is split into options and words, the first word names a
 * program and the rest are its arguments. Wrong parameters are refused before the database is
 * opened, and a program that changes data runs only after a yes. A program can fail by its Result
 * or by an exception, and both ways end in a message and an exit status. The list goes to the
 * output stream, which the programs also receive; questions, errors and the closing report go to
 * the error stream.
 */
#include "dev/command.h"

#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

#include "batch/batch_run.h"
#include "dev/registry.h"
#include "forms/catalog.h"
#include "office/files.h"
#include "office/uno_office.h"
#include "report/reg_rep.h"
#include "shell/start.h"
#include "util/text.h"

namespace tesk::dev {

namespace fs = std::filesystem;

namespace {

constexpr const char* usage =
    "Использование: tesk dev [--yes] ПРОГРАММА [АРГУМЕНТЫ]\n"
    "               tesk dev --list\n"
    "  Программы разработчика над старыми таблицами и документами базы данных (список: tesk dev --list).\n"
    "  Программа, изменяющая данные, сначала спрашивает подтверждение (ответ \"да\");\n"
    "  --yes отвечает за пользователя: без терминала такие программы запускаются только с ним.\n";

void list_programs(std::ostream& out) {
    std::optional<Family> family;
    for (const Program& p : programs()) {
        // An empty optional differs from every family, so the first program prints a heading too.
        // A heading appears whenever the family changes, so programs of one family must stand
        // together in programs() or their heading is repeated.
        if (family != p.family) {
            family = p.family;
            out << (p.name == programs().front().name ? "" : "\n") << family_title(p.family) << ":\n";
        }
        std::string name = p.name + (p.arguments.empty() ? "" : " " + p.arguments);
        out << "  " << pad_right(name, 24) << " " << p.summary << (p.changes.empty() ? "" : " [изменяет данные]") << "\n";
    }
}

void tell_report(const Program& p, const Report& r, std::ostream& err) {
    err << "Программа " << p.name << ": прочитано строк " << r.read << ", записано " << r.written;
    // Counts of replaced and kept rows are told only when they are not zero.
    if (r.replaced) err << ", заменено " << r.replaced;
    if (r.kept) err << ", оставлено как было " << r.kept;
    err << ".\n";
    for (const auto& [file, rows] : r.files) {
        err << "  " << file.string();
        if (rows) err << " (строк: " << rows << ")";
        err << "\n";
    }
    for (const std::string& n : r.notes) err << n << "\n";
}

// Asks before a program changes data; false when the run is not to go on.
bool confirmed(const Program& p, const std::string& details, const DevCommandLine& line, DevConsole& c, int& status) {
    // The status is written only where the answer is false, so the caller must not read it as a
    // verdict after true.
    if (line.yes) return true;
    // Without a terminal nobody can answer, so nothing is read from the input and the run is
    // refused as a wrong call, with a status other than that of a declined question.
    if (!c.terminal) {
        c.err << "Программа " << p.name << " изменяет " << p.changes
              << ".\nБез терминала она запускается только с --yes. Ничего не изменено.\n";
        status = batch::exit_bad_parameters;
        return false;
    }
    c.err << "Программа " << p.name << " изменит " << p.changes << ".\n";
    if (!details.empty()) c.err << details << "\n";
    c.err << "Продолжать? Для подтверждения введите \"да\": " << std::flush;
    std::string answer;
    // The end of the input counts as a refusal, and so does every answer but "да" itself, "Да"
    // included.
    if (!std::getline(c.in, answer) || trim(answer) != "да") {
        c.err << "Ничего не изменено.\n";
        status = exit_declined;
        return false;
    }
    return true;
}

// The forms the older report window prints, as they are named to the user:
// their codes, with the places where the window asks for one.
std::string reg_rep_forms() {
    std::string out;
    for (const FormInfo& f : form_catalog()) {
        const std::vector<std::string> places = reg_rep_places(f.code_of_form);
        // No places at all means the window prints nothing for this form, so it is not named.
        if (places.empty()) continue;
        out += (out.empty() ? "" : ", ") + trim(f.code_of_form);
        // An empty first place stands for a form printed without a choice of place; its code is
        // listed alone.
        if (places.front().empty()) continue;
        out += " (места ";
        for (std::size_t i = 0; i < places.size(); ++i) out += (i ? ", " : "") + places[i];
        out += ")";
    }
    return out;
}

// Why the window cannot be opened with these arguments (they are counted
// already); "" when it can. The older report window opens for the forms whose
// code is given whole (a code that only begins as one does names no form) and
// the places its dispatch gives a printout for.
std::string window_refusal(const Program& p, const std::vector<std::string>& args) {
    // Other programs have no such limits here and are never refused by this function.
    if (p.name != "reg_rep" && p.name != "otchet") return {};
    // The form is required: at() throws when there are no arguments, so callers check
    // arguments_fit first.
    const std::string& form = args.at(0);
    // The place may be left out and is then "1".
    const std::string place = args.size() > 1 ? args[1] : "1";
    const std::string code = form_code(form);
    // The form is looked up as the user wrote it, before padding, and only a form that is found
    // gets its places.
    const std::vector<std::string> places = find_form(form) ? reg_rep_places(code) : std::vector<std::string>{};
    if (places.empty())
        return "Формы \"" + excerpt(form) + "\" окно " + p.name + " не печатает: оно печатает формы " + reg_rep_forms() + ".";
    // A printout under either value of the last flag is enough for the window to open.
    if (!reg_rep_method(code, place, false).empty() || !reg_rep_method(code, place, true).empty()) return {};
    std::string known;
    for (const std::string& q : places) known += (known.empty() ? "" : ", ") + q;
    return "Места \"" + excerpt(place) + "\" для формы " + trim(code) + " окно " + p.name +
           " не печатает: оно печатает места " + known + ".";
}

// Both bounds are included. The count is cast to int so that it is compared with the limits as a
// signed number.
bool arguments_fit(const Program& p, std::size_t args) {
    return static_cast<int>(args) >= p.min_args && static_cast<int>(args) <= p.max_args;
}

}  // namespace

bool is_dev_command(int argc, const char* const* argv) { return argc >= 2 && argv[1] && std::string(argv[1]) == "dev"; }

// Options count only before the first word. In "dev --yes name x" the option is taken, while in
// "dev name --yes" it is passed on as an argument of the program. Reading starts at 2, after the
// name of the executable and "dev".
DevCommandLine parse_dev_command(int argc, const char* const* argv) {
    DevCommandLine line;
    for (int i = 2; i < argc; ++i) {
        const std::string w = argv[i] ? argv[i] : "";
        if (w == "--yes" && line.words.empty())
            line.yes = true;
        else if (w == "--list" && line.words.empty())
            line.list = true;
        else
            line.words.push_back(w);
    }
    return line;
}

// True only for a line whose window can be opened: it applies the same argument checks as
// run_dev_command. The order of the conditions matters, since window_refusal needs the argument
// count checked first.
bool names_window(const DevCommandLine& line) {
    if (line.list || line.words.empty()) return false;
    const Program* p = find_program(line.words.front());
    const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    return p && p->family == Family::Windows && arguments_fit(*p, args.size()) && window_refusal(*p, args).empty();
}

// The checks go from cheap to costly: the command line, the program name, the settings and the
// arguments come before the database and the office. Each early return has told its reason on the
// error stream by then.
int run_dev_command(const DevCommandLine& line, const fs::path& data_folder, const Settings& settings, DevConsole c) {
    if (line.list) {
        // The list takes nothing more.
        if (!line.words.empty() || line.yes) {
            c.err << usage;
            return batch::exit_bad_parameters;
        }
        list_programs(c.out);
        return batch::exit_done;
    }
    if (line.words.empty()) {
        c.err << usage;
        return batch::exit_bad_parameters;
    }
    const Program* p = find_program(line.words.front());
    if (!p) {
        c.err << "Программы \"" << excerpt(line.words.front()) << "\" нет; список программ: tesk dev --list.\n";
        return batch::exit_bad_parameters;
    }
    for (const std::string& w : settings.warnings()) c.err << w << "\n";
    // The warnings are printed first, so they are seen even when the settings are then refused.
    if (settings.refused()) return batch::exit_bad_parameters;
    const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    // The particular reason is given before the general usage text below, but only for a fitting
    // number of arguments, which window_refusal depends on.
    if (arguments_fit(*p, args.size()))
        if (const std::string why = window_refusal(*p, args); !why.empty()) {
            c.err << why << "\n";
            return batch::exit_bad_parameters;
        }
    // A program without a function to run ends here as well, even when its arguments fit.
    if (!arguments_fit(*p, args.size()) || !p->run) {
        c.err << "Использование: tesk dev " << p->name << (p->arguments.empty() ? "" : " " + p->arguments) << "\n  "
              << p->summary << "\n";
        return batch::exit_bad_parameters;
    }
    std::optional<Database> opened;
    if (p->uses_database) {
        bool refused = false;
        opened = open_for_command(data_folder, c.err, refused);
        // A database refused for its format and one that could not be opened give different
        // statuses.
        if (!opened) return refused ? batch::exit_refused_format : batch::exit_database_error;
    } else {
        opened.emplace();  // not open: the program reads and writes files only
    }
    const Database& db = *opened;
    const Folders folders = Folders::from(settings, data_folder);
    // Declared before the place that is built from it, so that it is destroyed after it. Both stay
    // empty unless the program makes printouts.
    std::unique_ptr<office::UnoOffice> office;
    std::optional<OfficePlace> place;
    if (p->family == Family::Printouts) {
        office = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(settings));
        place.emplace(OfficePlace{*office, settings, office::templates_folder(settings, data_folder)});
    }
    Run run{db, folders, args, c.out, place ? &*place : nullptr, {}};
    // The text that says what a program changes also marks it as one that changes data.
    const bool changes = !p->changes.empty();
    // What the program read or made was more than the memory it may use.
    const auto out_of_memory = [&] {
        c.err << "Программе " << p->name << " не хватило памяти: прочитанные или составленные ею таблицы слишком велики."
              << (changes ? "\nНичего не изменено." : "") << "\n";
        return exit_failed;
    };
    try {
        if (changes) {
            // What the question says is looked up only when it is asked.
            std::string details;
            // With --yes or without a terminal no question is asked, so the details are not
            // gathered.
            if (p->details && !line.yes && c.terminal) {
                // The read transaction ends with this block, so none is held open while the user
                // thinks about the answer.
                std::optional<ReadTransaction> read;
                if (p->uses_database) read.emplace(db);
                if (Result r = p->details(run, details); !r) {
                    c.err << r.message() << "\nНичего не изменено.\n";
                    return exit_failed;
                }
            }
            int status = batch::exit_done;
            if (!confirmed(*p, details, line, c, status)) return status;
        }
        Result done;
        // File programs have no open database to start a transaction on, and printouts run without
        // one around them.
        if (!p->uses_database || p->family == Family::Printouts) {
            done = p->run(run);
        } else if (changes) {
            WriteTransaction tx(db);
            done = p->run(run);
            // The commit is reached only when the program succeeds. After a failure or an
            // exception the transaction is left uncommitted, which is what the message that
            // nothing was changed rests on.
            if (done) tx.commit();
        } else {
            // The whole run reads within one transaction, so its queries see the same state of the
            // database.
            ReadTransaction read(db);
            done = p->run(run);
        }
        if (!done) {
            c.err << done.message() << (changes ? "\nНичего не изменено." : "") << "\n";
            return exit_failed;
        }
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so its handler has to stand before the
        // general one.
        return out_of_memory();
    } catch (const DbError& e) {
        // SQLite can run out of memory too, and that is told in the same words and with the same
        // status as a failed allocation.
        if (e.out_of_memory()) return out_of_memory();
        c.err << e.what() << (changes ? "\nНичего не изменено." : "") << "\n";
        return batch::exit_database_error;
    } catch (const std::exception& e) {
        c.err << e.what() << (changes ? "\nНичего не изменено." : "") << "\n";
        return exit_failed;
    }
    // Reached only after success; a failed run returns earlier and its counts are not shown.
    tell_report(*p, run.report, c.err);
    return batch::exit_done;
}

}  // namespace tesk::dev
