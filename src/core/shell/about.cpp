/*
 * Supplies the About window with its texts from the table about, and renews them from files lying
 * beside the program. Reading falls back, text by text, on the program's own wording, so a new
 * database still shows something. The readme column may be absent in older databases: reading
 * leaves it out of the query, while the refresh adds it only when there is a text to store.
 */
#include "shell/about.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "db/schema.h"
#include "util/text.h"

namespace tesk {

namespace {

// Databases made before the brief information was kept lack its field.
bool has_readme(const Database& db) { return is_known_field(db, "about", "readme"); }

void add_readme(const Database& db) {
    if (!has_readme(db)) db.exec("ALTER TABLE about ADD COLUMN readme TEXT NOT NULL DEFAULT ''");
}

// Has three outcomes: the text; nothing with `error` untouched when there is no such regular file;
// nothing with `error` set when reading failed. The caller must look at `error` to tell the last
// two apart.
std::optional<std::string> read_whole(const std::filesystem::path& file, Result& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the stream failed without the end-of-file mark, and is
    // reported here.
    if (!in.good() && !in.eof()) {
        error = Result::failure("Не удалось прочитать файл " + file.string() + ".");
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

AboutTexts program_about_texts() {
    AboutTexts t;
    t.essentiale =
        "Программный комплекс \"ТЕСК\" — программа органов управления образованием субъекта Российской "
        "Федерации и его муниципальных районов для форм государственной статистической отчетности системы "
        "образования.\n\nВерсия " +
        product_version() + ".";
    t.readme =
        "ТЕСК хранит сводные и первичные формы статистической отчетности системы образования: цифры вводятся "
        "в окнах разделов или загружаются из рабочих книг Excel, проверяются формулами контроля, суммируются "
        "по району и по региону, печатаются в шаблоны отчетов и выгружаются в хранилище данных.\n\n"
        "Первые шаги: \"Сервис\" › \"Выбор региона\" и \"Смена отчетного периода\"; документ района "
        "загружается через \"Файл\" › \"Загрузка данных из шаблона Excel\"; разделы документа открываются "
        "в окне выбора раздела, их контроль — кнопкой \"Коррекция\"; \"Сервис\" › \"Проверка свода\" "
        "показывает итог региона.";
    t.history = "Версия " + product_version() +
                ".\n\nИстория версий поставляется в файле version.txt рядом с программой и заносится в базу "
                "данных при открытии этого окна.";
    t.gratitude =
        "Программа построена на свободных программах и библиотеках: SQLite, Qt, LibreOffice, unixODBC, zint, "
        "libzip, pugixml, libgsf. Благодарим их авторов.";
    return t;
}

AboutTexts about_texts(const Database& db) {
    AboutTexts t;
    // Naming a missing column would make the query fail. readme is put last so that columns 0 to 4
    // keep their numbers with or without it.
    bool readme = has_readme(db);
    auto st = db.prepare(std::string("SELECT url, history, gratitude, essentiale, logo") + (readme ? ", readme" : "") +
                         " FROM about LIMIT 1");
    if (st.step()) {
        t.url = trim(st.text(0));
        t.history = st.text(1);
        t.gratitude = st.text(2);
        t.essentiale = st.text(3);
        if (!st.is_null(4)) t.logo = st.text(4);
        if (readme) t.readme = st.text(5);
    }
    // A text of blanks alone counts as empty. url and logo are not in the list, so they stay empty
    // when nothing is stored.
    const AboutTexts own = program_about_texts();
    for (auto field : {&AboutTexts::history, &AboutTexts::readme, &AboutTexts::gratitude, &AboutTexts::essentiale})
        if (trim(t.*field).empty()) t.*field = own.*field;
    return t;
}

Result refresh_about(const Database& db, const std::filesystem::path& folder) {
    Result error;
    // Both files are read before the transaction starts, so a failure on the second leaves the
    // history unchanged as well. A Result tests false when it holds a failure.
    auto history = read_whole(folder / "version.txt", error);
    if (!error) return error;
    auto readme = read_whole(folder / "readme.txt", error);
    if (!error) return error;
    if (!history && !readme) return {};
    return in_transaction(db, [&] {
        // Without a WHERE clause the update reaches every row of about; a table without rows stays
        // empty.
        if (history) db.prepare("UPDATE about SET history = ?1").bind(1, *history).run();
        if (readme) {
            // The column must be there before the update that names it.
            add_readme(db);
            db.prepare("UPDATE about SET readme = ?1").bind(1, *readme).run();
        }
    });
}

bool web_link(std::string_view url) {
    std::string u = trim(url);
    // Only the copy is lowered, to accept a scheme in capitals. It has the same length, so the
    // host position found in it holds for u too.
    std::string lower(u);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t host;
    if (starts_with(lower, "http://"))
        host = 7;
    else if (starts_with(lower, "https://"))
        host = 8;
    else
        return false;
    if (host >= u.size() || u[host] == '/') return false;
    // The unsigned type matters: as signed values, bytes from 0x80 up would be negative and count
    // as control characters. Blanks at the ends were trimmed before, so one found here is inside
    // the link.
    for (unsigned char c : u)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

std::string build_line() { return "Сборка " + product_version() + " для органов управления образованием"; }

}  // namespace tesk
