// Start-up of the program: the statistics office's commands, the batch run when a workbook is
// named on the command line, the interactive run otherwise.
#include <QApplication>
#include <QCoreApplication>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <iostream>

#include "batch/batch_run.h"
#include "db/schema.h"
#include "dev/command.h"
#include "exchange/statistics/commands.h"
#include "proc/store.h"
#include "report/reg_rep_window.h"
#include "shell/application.h"
#include "shell/display.h"
#include "shell/russian_locale.h"
#include "shell/start.h"

namespace {

std::filesystem::path program_folder() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace

int main(int argc, char** argv) {
    if (tesk::dev::is_dev_command(argc, argv)) {
        // The developers' programs, started by name: a window for the names of windows, else no window.
        const tesk::dev::DevCommandLine line = tesk::dev::parse_dev_command(argc, argv);
        if (tesk::dev::names_window(line)) {
            tesk::ui::prepare_russian_locale();
            auto app = tesk::ui::windowed_application(argc, argv);
            tesk::ui::install_russian(*app);
            return tesk::ui::run_named_window(line.words, program_folder(), tesk::default_data_folder(program_folder()));
        }
        QCoreApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return tesk::dev::run_dev_command(line, tesk::default_data_folder(program_folder()), tesk::Settings::load(),
                                          {std::cin, ::isatty(STDIN_FILENO) == 1, std::cout, std::cerr});
    }
    if (tesk::is_statistics_command(argc, argv)) {
        // The statistics office's jobs: no window either.
        QCoreApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        std::error_code ec;
        return tesk::run_statistics_command(argc, argv, tesk::default_data_folder(program_folder()),
                                            std::filesystem::current_path(ec), std::cout, std::cerr);
    }
    const tesk::StartParameters params = tesk::start_parameters(argc, argv);
    if (tesk::start_status(params) == 1) {
        // The batch run needs no display: no window and no message box, only standard error.
        QCoreApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");  // settings are read with a decimal point
        std::error_code ec;
        std::filesystem::path work = std::filesystem::current_path(ec);
        return tesk::batch::batch_run(params, tesk::default_data_folder(program_folder()), work,
                                      tesk::batch::program_services(), std::cerr);
    }

    // The interactive run: its windows need a display; without one it says so and ends here.
    tesk::ui::prepare_russian_locale();
    auto app = tesk::ui::windowed_application(argc, argv);
    tesk::ui::install_russian(*app);
    tesk::ui::application tesk_app(program_folder(), tesk::default_data_folder(program_folder()));
    if (!tesk_app.Init(tesk::main_caption(tesk::product_version()), "tesk.ico", 0))
        return tesk::batch::exit_database_error;
    return tesk_app.read_events();
}
