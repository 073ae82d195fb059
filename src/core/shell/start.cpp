/*
 * Turns the command line into either an interactive or a batch run and fills the Context for it.
 * For a batch, check_batch_parameters adjusts the form and place and yields parameters that
 * init_batch copies without testing them again. An interactive run takes its values from the
 * settings row through read_setup and init_interactive. open_for_command opens the database for
 * runs without a window and compares its format with the product's.
 */
#include "shell/start.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "proc/lookups.h"
#include "proc/store.h"
#include "util/text.h"

namespace tesk {

StartParameters start_parameters(int argc, const char* const* argv) {
    StartParameters p;
    std::string* fields[] = {&p.cpath, &p.cyear, &p.cnum_of_subreg, &p.cform, &p.cplace};
    // argv[0] is skipped, so argument 1 lands in fields[0]. Missing arguments leave their fields
    // empty, and a sixth or later one is ignored.
    for (int i = 1; i < argc && i <= 5; ++i) *fields[i - 1] = argv[i] ? argv[i] : "";
    return p;
}

int start_status(const StartParameters& p) { return p.cpath.empty() ? 0 : 1; }

// Four blanks are enough to bring a code of two or more characters to the full six; the cut then
// drops the surplus.
std::string adjusted_form(std::string_view cform) { return cut_chars(std::string(cform) + "    ", 6); }

std::string adjusted_place(std::string_view cplace) {
    if (starts_with(cplace, "9")) return "3";
    return std::string(cplace);
}

std::string place_for_form(std::string_view form, std::string_view place) {
    if (starts_with(form, "pt")) {
        if (!all_digits(place)) return std::string(place);
        // Four digits at most reach stoi, so the number cannot overflow. Place "5" gives "1" and
        // "7" gives "3", while "3" gives "-1", which check_batch_parameters refuses.
        return std::to_string(std::stoi(std::string(place.substr(0, 4))) - 4);
    }
    if (starts_with(form, "kdn1")) return "1";
    return std::string(place);
}

namespace {

// Only ASCII letters, digits and "_" pass. A blank fails too, so the caller strips the padding
// before the test and adds it again afterwards.
bool form_code_characters(std::string_view s) {
    if (s.empty() || char_count(s) > 6) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

BatchCheck check_batch_parameters(const StartParameters& p) {
    BatchCheck out;
    // Returns the outcome with its parameters still empty, because they are filled in only after
    // the last check has passed.
    auto fail = [&](std::string m) {
        out.result = Result::failure(std::move(m));
        return out;
    };
    // With an error code the file test does not throw: an unreadable path counts as a missing file
    // and gives the same message.
    std::error_code ec;
    if (p.cpath.empty() || !std::filesystem::is_regular_file(p.cpath, ec))
        return fail("Файл книги \"" + p.cpath + "\" не найден.");
    if (p.cyear.size() != 4 || !all_digits(p.cyear))
        return fail("Неверный отчетный год \"" + p.cyear + "\": нужны четыре цифры.");
    if (p.cnum_of_subreg.size() != 6 || !all_digits(p.cnum_of_subreg))
        return fail("Неверный код района \"" + p.cnum_of_subreg + "\": нужны шесть цифр.");
    // "76rik" and "76rik " become the same code here, so trailing blanks on the command line make
    // no difference.
    std::string code = rtrim(p.cform);
    if (!form_code_characters(code)) return fail("Неверный код формы \"" + p.cform + "\".");
    std::string form = adjusted_form(code);
    std::string place = adjusted_place(p.cplace);
    if (place.size() != 1 || !all_digits(place)) return fail("Неверный код разреза \"" + p.cplace + "\": нужна одна цифра.");
    // The adjustments run in order, place first and form second. For a "pt" form "9" therefore
    // becomes "3" and then "-1", and is refused; for "76rik" it ends as "3".
    std::string derived = place_for_form(form, place);
    if (derived != "1" && derived != "2" && derived != "3")
        return fail("Код разреза \"" + p.cplace + "\" не подходит к форме \"" + code + "\".");
    out.parameters = {p.cpath, p.cyear, p.cnum_of_subreg, form, derived};
    return out;
}

bool form_in_directory(const Database& db, std::string_view form) {
    auto st = db.prepare("SELECT 1 FROM nameform WHERE code_of_form = ?1");
    st.bind(1, form_code(form));
    return st.step();
}

Setup read_setup(const Database& db) {
    Setup s;
    auto st = db.prepare("SELECT cur_year, num_of_sf, name_of_sf, level, type_2011, visible FROM setup LIMIT 1");
    if (st.step()) {
        s.cur_year = st.text(0);
        s.num_of_sf = st.text(1);
        s.name_of_sf = st.text(2);
        s.level = static_cast<int>(st.integer(3));
        s.type_2011 = static_cast<int>(st.integer(4));
        s.visible = static_cast<int>(st.integer(5));
    }
    return s;
}

std::string main_caption(std::string_view version) {
    return " \"Программный комплекс ТЕСК\" - " + std::string(version);
}

// ctx.version receives the numeric level from the settings, whereas ctx.ver receives the version
// text. The visible flag is not carried into the context.
void init_interactive(Context& ctx, const Setup& setup, const std::string& about_ver) {
    ctx.current_status = 0;
    ctx.current_year = setup.cur_year;
    ctx.current_reg = setup.num_of_sf;
    ctx.current_name_of_reg = trim(setup.name_of_sf);
    ctx.version = setup.level;
    ctx.tipushr = setup.type_2011;
    ctx.ver = about_ver;
}

// The version and tipushr fields are not assigned here, so they keep whatever the context already
// held.
void init_batch(Context& ctx, const Database& db, const BatchParameters& p, const std::string& about_ver) {
    ctx.current_status = 1;
    ctx.current_path = p.path;
    ctx.current_year = p.year;
    ctx.current_reg = "000";
    ctx.current_subreg = p.subreg;
    ctx.current_name_of_subreg = Get_name_subreg(db, p.subreg);
    ctx.current_form = p.form;
    ctx.current_type_of_place = p.place;
    ctx.current_name_of_form = "Форма";
    ctx.ver = about_ver;
}

std::optional<Database> open_for_command(const std::filesystem::path& data_folder, std::ostream& err,
                                         bool& refused_format) {
    // Cleared first, so a value left by an earlier call cannot be taken for this one's answer.
    refused_format = false;
    try {
        Database db = open_tesk(data_folder);
        if (format_accepted(read_about_ver(db), product_version())) return db;
        err << format_refused_message << "\n";
        refused_format = true;
    } catch (const DbError& e) {
        // A file that is no database counts as a wrong format and gets the fixed message; another
        // database error is reported in its own words. Both paths end without a database.
        refused_format = e.not_a_database();
        err << (refused_format ? std::string(format_refused_message) : std::string(e.what())) << "\n";
    }
    return std::nullopt;
}

}  // namespace tesk
