// tesk_zap: empties the data tables ("inlist") or every table but those that make it this program's
// database ("rec") of the database of one named data folder, after the user has confirmed it on the
// terminal. It never creates a database.
#include <filesystem>
#include <iostream>
#include <string>

#include "exchange/zap.h"
#include "proc/store.h"
#include "util/settings.h"

namespace fs = std::filesystem;

// Exit status: 0 when the tables were emptied, 1 when the user did not confirm, 2 for wrong
// arguments or no database file, 3 when the database reports an error.
int main(int argc, char** argv) {
    using namespace tesk;
    // Any other number of arguments leaves the mode empty and ends in the usage text, so argv[2]
    // exists further down.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "inlist" && mode != "rec") {
        std::cerr << "Использование: tesk_zap inlist|rec <директория базы данных>\n"
                     "  inlist - очистить документы, журналы и справочники учреждений;\n"
                     "  rec    - очистить все таблицы базы данных, кроме таблицы версии формата (about).\n";
        return 2;
    }
    const fs::path file = database_file(argv[2]);
    std::error_code ec;
    // With ec a path that cannot be examined gives false instead of an exception, which nothing
    // would catch here outside the try.
    if (!fs::is_regular_file(file, ec)) {
        std::cerr << "В директории " << argv[2] << " нет базы данных " << file.filename().string() << ".\n";
        return 2;
    }
    try {
        // The wait for a locked database comes from the user's settings, 30 seconds unless they
        // say otherwise.
        Database db = Database::open(file, Database::Mode::ReadWrite, Settings::load().lock_wait());
        const std::vector<std::string> tables = mode == "inlist" ? data_tables() : rec_tables(db);
        std::cout << "База данных: " << fs::absolute(file, ec).string() << "\nБудут удалены все строки таблиц:\n";
        for (const std::string& t : tables) {
            // A table this database lacks is passed over, since counting its rows would be an
            // error.
            if (!db.has_table(t)) continue;
            auto st = db.prepare("SELECT COUNT(*) FROM \"" + t + "\"");
            st.step();
            std::cout << "  " << t << " (строк: " << st.integer(0) << ")\n";
        }
        if (mode == "rec")
            for (const std::string& t : identity_tables())
                if (db.has_table(t)) std::cout << "Сохраняется таблица " << t << ": по ней программа узнаёт свою базу данных.\n";
        std::cout << "Продолжать? Для подтверждения введите \"да\": " << std::flush;
        std::string answer;
        // Nothing has been deleted up to here. Only the exact answer goes on: "Да", a trailing
        // blank, an empty line or the end of input all leave the tables alone.
        if (!std::getline(std::cin, answer) || answer != "да") {
            std::cout << "\nТаблицы не изменены.\n";
            return 1;
        }
        Result r = mode == "inlist" ? zap_inlist(db) : zap_rec(db);
        if (!r) {
            std::cerr << r.message() << "\nТаблицы не изменены.\n";
            return 3;
        }
        std::cout << "Таблицы очищены.\n";
        return 0;
    } catch (const DbError& e) {
        std::cerr << e.what() << "\n";
        return 3;
    }
}
