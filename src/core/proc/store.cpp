#include "proc/store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <utility>

#include "db/schema.h"
#include "editor/grid_window_def.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "util/files.h"
#include "util/settings.h"
#include "util/text.h"

namespace fs = std::filesystem;

namespace tesk {

fs::path default_data_folder(const fs::path& program_dir) {
    if (const char* d = std::getenv("TESK_DATA"); d && *d) return fs::path(d);
    return program_dir.parent_path() / "data";
}

fs::path database_file(const fs::path& data_folder) { return data_folder / "tesk.db"; }

fs::path prev_database_file(const fs::path& data_folder) {
    fs::path data = data_folder.filename().empty() ? data_folder.parent_path() : data_folder;
    return data.parent_path() / "prev_data" / "tesk.db";
}

std::string reporting_year_of(const std::string& iso) {
    int year = Get_row_dig(iso);
    int month = iso.size() >= 7 ? Get_row_dig(iso.substr(5, 2)) : 9;
    return Get_row_str(month >= 9 ? year : year - 1);
}

namespace {

struct Entry {
    const char* code;
    const char* name;
    const char* extra = "";
};

// The classifier lists a new database starts with. Real directories are loaded
// through the program's loading windows.
const std::vector<std::pair<const char*, std::vector<Entry>>>& default_classifiers() {
    static const std::vector<std::pair<const char*, std::vector<Entry>>> c{
        {"list_place", {{"01", "Городская местность"}, {"02", "Сельская местность"}}},
        {"list_pr_owner", {{"01", "государственные"}, {"02", "ДМиВ"}, {"03", "негосударственные"}}},
        {"list_lang", {{"01", "Русский", ""}, {"47", "Нет", ""}}},
        {"list_cat", {{"01", "Не имеет категории"}}},
        {"list_lic", {{"01", "Не имеет лицензии"}}},
        {"list_do", {{"01", "Не указано", "1"}}},
        {"list_pr_branch", {{"01", "Не является филиалом"}, {"02", "Филиал"}}},
        {"list_pr_orphan", {{"01", "Не указано"}, {"02", "Для детей-сирот"}}},
    };
    return c;
}

void fill_classifiers(const Database& db) {
    for (const auto& t : classifier_tables()) {
        const std::vector<Entry>* entries = nullptr;
        for (const auto& [table, list] : default_classifiers())
            if (t.table == table) entries = &list;
        static const std::vector<Entry> unspecified{{"01", "Не указано"}};
        if (!entries) entries = &unspecified;
        std::string sql = "INSERT INTO " + t.table + " (" + t.code_field + ", " + t.name_field;
        for (const auto& f : t.extra_fields) sql += ", " + f;
        sql += ") VALUES (?1, ?2";
        for (std::size_t i = 0; i < t.extra_fields.size(); ++i) sql += ", ?3";
        sql += ")";
        auto st = db.prepare(sql);
        for (const Entry& e : *entries) {
            st.bind(1, e.code).bind(2, e.name);
            if (!t.extra_fields.empty()) st.bind(3, e.extra);
            st.run();
        }
    }
}

void fill_forms(const Database& db) {
    auto nf = db.prepare(
        "INSERT INTO nameform (code_of_form, name_of_form, name_of_bar, count_raz, per, num_of_bar, pr_department) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    auto rz = db.prepare("INSERT INTO razdel (code_of_form, razdel, count_of_row, count_of_col) VALUES (?1, ?2, ?3, ?4)");
    for (const FormInfo& f : form_catalog()) {
        nf.bind(1, f.code_of_form).bind(2, f.name_of_form).bind(3, f.name_of_bar);
        nf.bind(4, static_cast<int>(f.sections.size())).bind(5, f.per).bind(6, f.num_of_bar).bind(7, f.pr_department);
        nf.run();
        for (std::size_t i = 0; i < f.sections.size(); ++i) {
            rz.bind(1, f.code_of_form).bind(2, Get_razdel_str(static_cast<int>(i) + 1));
            rz.bind(3, f.sections[i].rows).bind(4, f.sections[i].cols);
            rz.run();
        }
    }
    auto rn = db.prepare("INSERT INTO \"row\" (code_of_form, razdel, num_of_row, name_of_row) VALUES (?1, ?2, ?3, ?4)");
    for (const FormInfo& f : form_catalog())
        for (std::size_t i = 0; i < f.sections.size(); ++i)
            for (std::size_t r = 0; r < f.sections[i].row_names.size(); ++r) {
                rn.bind(1, f.code_of_form).bind(2, Get_razdel_str(static_cast<int>(i) + 1));
                rn.bind(3, Get_row_str(static_cast<int>(r) + 1)).bind(4, f.sections[i].row_names[r]);
                rn.run();
            }
    // The entry windows' own directories hold the names of their sections' rows.
    for (const GridWindowDef& w : grid_windows()) {
        if (w.directory.empty()) continue;
        auto st = db.prepare("INSERT INTO " + w.directory +
                             " (name_of_row, num_of_row) SELECT name_of_row, num_of_row FROM \"row\" "
                             "WHERE code_of_form = ?1 AND razdel = ?2 ORDER BY num_of_row");
        st.bind(1, w.form).bind(2, w.section);
        st.run();
    }
    auto cm = db.prepare("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES (?1, ?2, ?3, ?4)");
    for (const CheckMessage& m : catalog_messages()) {
        cm.bind(1, m.code_of_form).bind(2, m.razdel).bind(3, m.num_of_formula).bind(4, m.comment);
        cm.run();
    }
}

// One region with three districts, and the federal level: region "000",
// whose districts are a few regions ("000" + the region's code), the first
// of them the region above, each with its codes of the statistics office.
void fill_territory(const Database& db) {
    db.exec("INSERT INTO district (num_of_fd, name_of_fd, dwh_id_fd) VALUES ('01', 'Федеральный округ', 0);"
            "INSERT INTO econarea (num_of_area, name_of_area, dwh_id_ea) VALUES ('01', 'Экономический район', 0);"
            "INSERT INTO region (num_of_region, name_of_region, num_of_area) VALUES ('001', 'Учебная область', '01');"
            "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_area, num_of_fd) VALUES "
            "('001', '001001', 'Первый район', '01', '01'),"
            "('001', '001002', 'Второй район', '01', '01'),"
            "('001', '001003', 'Город Областной', '01', '01');"
            "INSERT INTO region (num_of_region, name_of_region, num_of_area) VALUES ('000', 'Российская Федерация', '');"
            "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, num_of_area, num_of_fd, kobl, kawt) "
            "VALUES ('000', '000001', 'Учебная область', '01', '01', 1, 0),"
            "('000', '000002', 'Соседняя область', '01', '01', 2, 0),"
            "('000', '000003', 'Дальняя область', '01', '01', 3, 0);");
}

}  // namespace

void fill_default_database(const Database& db, const std::string& today) {
    std::string year = reporting_year_of(today);
    fill_forms(db);
    fill_classifiers(db);
    fill_territory(db);
    auto setup = db.prepare(
        "INSERT INTO setup (cur_year, num_of_sf, name_of_sf, level, type_2011, visible) "
        "VALUES (?1, '001', 'Учебная область', 1, 69, 1)");
    setup.bind(1, year).run();
    // The reporting years reach back far enough for the archives of real districts.
    auto period = db.prepare("INSERT INTO period (cur_year, visible) VALUES (?1, 1)");
    for (int y = std::min(first_archive_year, Get_row_dig(year)); y <= Get_row_dig(year); ++y)
        period.bind(1, Get_row_str(y)).run();
    // The texts stay empty: the About window shows the program's own until texts are delivered.
    auto about = db.prepare("INSERT INTO about (ver, url, history, gratitude, essentiale) VALUES (?1, '', '', '', '')");
    about.bind(1, database_format_version()).run();
}

namespace {

// Every wait of the program's own database, the opening's included, lasts as
// long as the settings say.
Database open_checked(const fs::path& file) {
    return Database::open(file, Database::Mode::ReadWrite, Settings::load().lock_wait());
}

// "tesk.db.new-<pid>-<random>" and its journal: a database that a run was
// building when it died.
const std::string new_database_prefix = "tesk.db.new-";

pid_t new_database_owner(const std::string& name) { return pid_in_name(name, new_database_prefix, "-"); }

void make_data_folder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), private_folder_mode()) != 0 && errno != EEXIST)
        throw DbError("Не удалось создать папку данных " + folder.string() + ": " + std::strerror(errno), 0);
}

// Builds a new database beside its final name and links it into place: a copy
// that starts at the same moment either finds it whole or builds its own, and
// only one of them becomes tesk.db.
void create_database(const fs::path& data_folder, const fs::path& file) {
    std::error_code ec;
    fs::path tmp = create_unique_file(data_folder, new_database_prefix + std::to_string(::getpid()) + "-", "",
                                      private_file_mode());
    if (tmp.empty())
        throw DbError("Не удалось создать базу данных " + file.string() + ": " + std::strerror(errno), 0);
    try {
        Database fresh = Database::open(tmp);
        WriteTransaction tx(fresh);
        create_schema(fresh);
        fill_default_database(fresh, today_iso());
        tx.commit();
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    if (::link(tmp.c_str(), file.c_str()) != 0 && errno != EEXIST) {
        int err = errno;
        fs::remove(tmp, ec);
        throw DbError("Не удалось создать базу данных " + file.string() + ": " + std::strerror(err), 0);
    }
    fs::remove(tmp, ec);
}

}  // namespace

Database open_tesk(const fs::path& data_folder) {
    make_data_folder(data_folder);
    remove_leftovers(data_folder, new_database_owner);
    fs::path file = database_file(data_folder);
    std::error_code ec;
    if (!fs::exists(file, ec)) create_database(data_folder, file);
    Database db = open_checked(file);
    // Tables a later build added, only to a database of this format: one of
    // another format stays byte for byte as it was, for the format check to refuse.
    if (format_accepted(read_about_ver(db), product_version())) create_schema(db);
    return db;
}

std::optional<Database> open_prev_data(const fs::path& data_folder) {
    fs::path file = prev_database_file(data_folder);
    if (!fs::exists(file)) return std::nullopt;
    return Database::open(file, Database::Mode::ReadOnly, Settings::load().lock_wait());
}

Database open_foreign(const fs::path& folder) {
    return Database::open(database_file(folder), Database::Mode::Foreign, Settings::load().lock_wait());
}

}  // namespace tesk
