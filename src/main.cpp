// Start-up of the program: finds the data folder and opens its database.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <filesystem>

#include "db/database.h"
#include "proc/store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::filesystem::path program_dir = QCoreApplication::applicationDirPath().toStdString();
    try {
        tesk::Database db = tesk::open_tesk(tesk::default_data_folder(program_dir));
    } catch (const tesk::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}
