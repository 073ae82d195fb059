// The rules of the report layer that need no office: the document key, the
// template kinds, file names, workbook detection and texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "office/barcode.h"
#include "office/files.h"
#include "fixture.h"
#include "office_env.h"
#include "report/report.h"
#include "report/sections.h"
#include "report/title.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "util/text.h"
#include "util/user_folders.h"

namespace fs = std::filesystem;

using namespace tesk;

TEST(ReportNames, DocumentKeyOfSummaryAndPrimaryForms) {
    Context ctx = test::context("077", "077012", "76rik ", "2", "01", "2011");
    ctx.current_teachunit = "077012000345";
    const std::string a = document_key_code(ctx, "2011-09-01", true);
    EXPECT_EQ(a, "201176rik 2077077012000000000000" "20110901");
    EXPECT_EQ(a.size(), 40u);
    // Another day changes the date only.
    const std::string b = document_key_code(ctx, "2012-01-31", true);
    EXPECT_EQ(b.substr(0, 32), a.substr(0, 32));
    EXPECT_EQ(b.substr(32), "20120131");
    ctx.current_form = "osh1  ";
    EXPECT_EQ(document_key_code(ctx, "2011-09-01", false), "2011osh1  2077077012077012000345" "20110901");
}

TEST(ReportNames, PasswordKindAndTitlePrefixByTemplate) {
    struct Case {
        const char* name;
        const char* password;
        bool prefix;
    };
    for (Case c : {Case{"osh2s.xlt", "template_password_summary", false},
                   Case{"osh2.xlt", "template_password_primary", false},
                   Case{"oo1.xlt", "template_password_oo1", true},
                   Case{"pt1sv.xlt", "template_password_vocational", false},
                   Case{"83rik.xlt", "template_password_summary", false},
                   Case{"83rikp.xlt", "template_password_primary", false},
                   Case{"info1.xlt", "template_password_summary", true},
                   Case{"road.xlt", "template_password_summary", true},
                   Case{"kdn1.xlt", "template_password_summary", true},
                   Case{"76rik.xlt", "template_password_summary", false},
                   Case{"do1pr.xlt", "template_password_primary", false}}) {
        EXPECT_EQ(template_password_key(c.name), c.password) << c.name;
        EXPECT_EQ(title_has_prefix(c.name), c.prefix) << c.name;
    }
    EXPECT_EQ(template_form("76rik.xlt"), "76rik");
    EXPECT_EQ(office_program_of("Microsoft Excel 2010"), OfficeProgram::Spreadsheet);
    EXPECT_EQ(office_program_of("Microsoft Word"), OfficeProgram::WordProcessor);
    EXPECT_EQ(office_program_of("OpenOffice.org"), OfficeProgram::Suite);
}

TEST(ReportNames, FileNamesMadeSafe) {
    struct Case {
        std::string name, safe;
    };
    for (const Case& c : std::vector<Case>{{"76rik-Первый район", "76rik-Первый район"},
                                           {"../../etc/passwd", "_._etc_passwd"},
                                           {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                                           {"..", "_"},
                                           {"  .hidden. ", "hidden"},
                                           {"Школа\n№ 5", "Школа_№ 5"},
                                           {"", "_"}}) {
        std::string s = office::safe_file_name(c.name);
        EXPECT_EQ(s, c.safe) << c.name;
        EXPECT_EQ(s.find('/'), std::string::npos);
        EXPECT_EQ(s.find(".."), std::string::npos);
    }
    std::string longname;
    for (int i = 0; i < 300; ++i) longname += "Ж";
    EXPECT_EQ(char_count(office::safe_file_name(longname, 100)), 100u);
    std::string suffix = office::unique_suffix();
    EXPECT_EQ(suffix.size(), 10u);
    EXPECT_EQ(suffix[0], '_');
    EXPECT_NE(suffix, office::unique_suffix());
}

// A name longer than the folder's file system takes (255 bytes a name on the
// usual ones, 143 in an encrypted home folder) loses the end of its long
// official name, at a word where one ends near, marked "…": the form and the
// year stay, so that one school's reports of two years keep their own names.
// Every copy has the same stem, and the name leaves room for the lock file an
// office makes beside it.
TEST(ReportNames, LongNamesKeepTheFormAndTheYearWithinTheFolderLimit) {
    const std::string school =
        "Муниципальное бюджетное общеобразовательное учреждение средняя общеобразовательная школа № 5 имени "
        "А. С. Пушкина города Ярославля";
    std::string word;  // no blank to cut at; letters of two and three bytes
    for (int i = 0; i < 200; ++i) word += i % 7 ? "Ж" : "€";
    struct Case {
        const char* what;
        std::string stem;
        std::size_t max;
        int k;
        const char* ext;
        std::string name;
    };
    const std::vector<Case> cases{
        {"a school's name at 143 bytes", office::document_stem({"Форма № Ош-1", school, "2010"}), 143, 1, ".xls",
         "Форма № Ош-1 - Муниципальное бюджетное общеобразовательное… - 2010.xls"},
        {"the next year's, a second copy", office::document_stem({"Форма № Ош-1", school, "2011"}), 143, 2, ".xls",
         "Форма № Ош-1 - Муниципальное бюджетное общеобразовательное… - 2011 (2).xls"},
        {"a longer extension", office::document_stem({"Форма № Ош-1", school, "2010"}), 143, 99, ".docx",
         "Форма № Ош-1 - Муниципальное бюджетное общеобразовательное… - 2010 (99).docx"},
        {"at 255 bytes", office::document_stem({"Форма № Ош-1", school, "2010"}), 255, 1, ".xls",
         "Форма № Ош-1 - Муниципальное бюджетное общеобразовательное учреждение средняя общеобразовательная "
         "школа № 5 имени А. С… - 2010.xls"},
        {"the name of a batch's file, at 143", office::document_stem({"Отчет по форме ОШ-1", school}), 143, 1, ".xls",
         "Отчет по форме ОШ-1 - Муниципальное бюджетное общеобразовательное….xls"},
        {"a territory between the form and the year",
         office::document_stem({"Форма № 76-рик", "раздел 1.1", school, "2010"}), 143, 1, ".xls",
         "Форма № 76-рик - раздел 1.1 - Муниципальное бюджетное… - 2010.xls"},
        {"a form's name longer than the school's",
         office::document_stem({"Форма № 1-ДО (сводная) (муниципальные учреждения)",
                                "МБОУ СОШ № 5 имени А. С. Пушкина города Ярославля", "2010"}),
         143, 1, ".xls", "Форма № 1-ДО (сводная) (муниципальные учреждения) - МБОУ СОШ № 5… - 2010.xls"},
        {"two parts, the first the longer", office::document_stem({"Зональный отчет " + school, "2010"}), 143, 1,
         ".doc", "Зональный отчет Муниципальное бюджетное общеобразовательное… - 2010.doc"},
        {"a word without a blank is cut on a whole letter", office::document_stem({"Форма № 1-НД", word, "2010"}),
         143, 1, ".xls", "Форма № 1-НД - €ЖЖЖЖЖЖ€ЖЖЖЖЖЖ€ЖЖЖЖЖЖ€ЖЖЖЖЖЖ€ЖЖЖЖЖЖ€ЖЖЖЖЖЖ… - 2010.xls"},
        {"a short name stays as it is", office::document_stem({"Форма № 76-рик", "2010"}), 143, 2, ".xls",
         "Форма № 76-рик - 2010 (2).xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = office::numbered_name(c.stem, c.k, c.ext, c.max);
        EXPECT_EQ(name, c.name);
        EXPECT_LE(name.size() + 8, c.max) << name;  // ".~lock." + name + "#"
        EXPECT_TRUE(valid_utf8(name)) << name;
    }
    // A thousandth copy takes more room than the others: its stem is shorter, the year kept.
    const std::string stem = office::document_stem({"Форма № Ош-1", school, "2010"});
    const std::string far = office::numbered_name(stem, 1000, ".xls", 143);
    EXPECT_LE(far.size() + 8, 143u) << far;
    EXPECT_TRUE(far.ends_with("… - 2010 (1000).xls")) << far;
    // The stem alone fits the usual file systems.
    EXPECT_LE(stem.size() + 8 + 5 + 5, 255u);
    test::TempFolder dir;
    EXPECT_EQ(office::name_bytes(dir / "not yet" / "made"), office::name_bytes(dir.path()));
    EXPECT_GE(office::name_bytes(dir.path()), 143u);
}

TEST(ReportNames, WorkbooksByTheirFirstBytes) {
    test::TempFolder tmp;
    struct Case {
        const char* name;
        std::string bytes;
        bool workbook;
    };
    for (const Case& c : std::vector<Case>{{"old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12), true},
                                           {"new.xlsx", "PK\x03\x04...", true},
                                           {"csv.xls", "1;2;3\n", false},
                                           {"empty.xlsx", "", false}}) {
        std::ofstream(tmp / c.name, std::ios::binary) << c.bytes;
        EXPECT_EQ(office::is_workbook_file(tmp / c.name), c.workbook) << c.name;
    }
    EXPECT_FALSE(office::is_workbook_file(tmp / "absent.xls"));
}

TEST(ReportNames, FolderSettings) {
    Settings s;
    EXPECT_EQ(office::templates_folder(s, "/srv/tesk/data"), "/srv/tesk/templates");
    EXPECT_EQ(office::templates_folder(s, "/srv/tesk/data/"), "/srv/tesk/templates");
    s.set("templates_folder", "/opt/forms");
    EXPECT_EQ(office::templates_folder(s, "/srv/tesk/data"), "/opt/forms");
    s.set("office_headless", "1");
    EXPECT_TRUE(office::headless(s));
    EXPECT_EQ(Settings().get("office_program"), "/usr/lib/libreoffice/program/soffice.bin");
}

namespace {

// A variable of the environment as the test sets it, put back afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(ReportNames, DocumentsGoToTheUsersDocumentsFolderUnlessTheSettingSaysOtherwise) {
    test::TempFolder home;
    EnvVar h("HOME", home.path().string()), config("XDG_CONFIG_HOME", (home / "config").string());
    Settings s;
    EXPECT_EQ(office::output_folder(s), home / "Documents");
    EXPECT_TRUE(fs::is_directory(home / "Documents"));
    // The desktop's own name of the folder.
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n"
                                                        "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n";
    EXPECT_EQ(office::output_folder(s), home / "Документы");
    s.set("office_output_folder", (home / "отчеты").string());
    EXPECT_EQ(office::output_folder(s), home / "отчеты");
}

// The folders as people and desktops write them: the setting in quotes or from
// the home folder "~/", the desktop's list with its escapes. Nothing is made
// in the working folder under a name the user did not give.
TEST(ReportNames, FoldersAsTheyAreWrittenAreTheFoldersMeant) {
    test::TempFolder home, work;
    EnvVar h("HOME", home.path().string()), config("XDG_CONFIG_HOME", (home / "config").string());
    const fs::path was = fs::current_path();
    fs::current_path(work.path());
    struct Case {
        std::string line;
        fs::path folder;
        bool warned = false;
    } cases[] = {
        {"office_output_folder = \"" + (home / "Мои документы" / "Отчёты").string() + "\"", home / "Мои документы" / "Отчёты"},
        {"office_output_folder = '" + (home / "Отчёты").string() + "'", home / "Отчёты"},
        {"office_output_folder = ~/Отчёты ТЕСК", home / "Отчёты ТЕСК"},
        {"office_output_folder = \"~/ТЕСК 2026 (копия) #1 100%'s\"", home / "ТЕСК 2026 (копия) #1 100%'s"},
        {"office_output_folder = $HOME/Отчёты", home / "Отчёты"},
        {"office_output_folder = \" ${HOME}/Отчёты 2 \"", home / "Отчёты 2"},
        // A quote left open: the documents folder, with a word that names the setting.
        {"office_output_folder = \"$HOME/Отчёты 3", home / "Documents", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(home / "settings.ini") << c.line << "\n";
        ::chmod((home / "settings.ini").c_str(), 0600);
        Settings s = Settings::load(home / "settings.ini");
        ASSERT_EQ(s.warnings().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(s.warnings()[0].find("office_output_folder"), std::string::npos) << s.warnings()[0];
        }
        EXPECT_EQ(office::output_folder(s), c.folder);
        EXPECT_TRUE(fs::is_directory(c.folder));
    }
    // The desktop's list: "$HOME", a "\" before "$", "`", "\"" and "\", a comment line.
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Документы \\$ отдел \\\"план\\\" \\\\ \\`1\\`\"\n"
           "XDG_MUSIC_DIR=\"$HOME/Музыка\"\n";
    EXPECT_EQ(office::output_folder(Settings()), home / "Документы $ отдел \"план\" \\ `1`");
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/\\$HOME/docs\"   # the office's\n";
    EXPECT_EQ(documents_folder(), fs::path("/srv/$HOME/docs"));
    EXPECT_TRUE(fs::is_empty(work.path()));
    fs::current_path(was);
}

TEST(ReportNames, ADocumentNotOpenedIsSaidWhereItIsSaved) {
    test::TempFolder tmp;
    const fs::path file = tmp / "Отчет.xls";
    std::ofstream(file) << "x";
    fs::create_directories(tmp / "bin");
    EnvVar display("DISPLAY", ":99"), path("PATH", (tmp / "bin").string());
    Settings s;
    s.set("office_headless", "0");
    // Not opened: where the document is, and in one line that nothing opens it,
    // whatever the opener wrote.
    const std::string not_opened = "Документ сохранен в файле " + file.string() + ".\n" + office::no_program_to_open;
    // No opener on the desktop.
    office::Showing none = office::show_document(file, s);
    EXPECT_FALSE(none.opened);
    EXPECT_EQ(office::saved_note(file, none), not_opened);
    // Openers that fail (with many lines of their own, or only their status),
    // take the document, or run on with the viewer they started.
    struct Case {
        const char* script;
        bool opened;
    };
    const std::vector<Case> cases{
        {"i=0; while [ $i -lt 12 ]; do echo \"xdg-open: line $i: no method available for opening '$1' and more words "
         "to make the line long\" >&2; i=$((i+1)); done; exit 3",
         false},
        {"echo out; exit 4", false},
        {"exit 0", true},
        {"echo viewer; echo viewer >&2; exec /bin/sleep 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(tmp / "bin" / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(tmp / "bin" / "xdg-open", fs::perms::owner_all);
        const auto began = std::chrono::steady_clock::now();
        office::Showing shown = office::show_document(file, s, std::chrono::milliseconds(400));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
        EXPECT_EQ(shown.opened, c.opened);
        EXPECT_EQ(office::saved_note(file, shown), c.opened ? "" : not_opened);
    }
    // Only saved, by the setting.
    s.set("office_headless", "1");
    EXPECT_EQ(office::saved_note(file, office::show_document(file, s)), "Документ сохранен в файле " + file.string() + ".");
}

// A shown document is named by what it is, apart from other files of the
// folder but not from its own earlier copy.
TEST(ReportNames, ShownDocumentsApartFromOtherFilesButNotFromTheirOwnEarlierCopy) {
    test::TempFolder dir;
    EXPECT_EQ(office::document_stem({" Форма № 76-рик ", "", "Первый/район", "2010"}),
              "Форма № 76-рик - Первый_район - 2010");
    const std::string stem = office::document_stem({"Форма № 76-рик", "Первый район", "2010"});
    const fs::path first = dir / (stem + ".xls"), second = dir / (stem + " (2).xls"), third = dir / (stem + " (3).xls");
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    const fs::path lock = dir / (".~lock." + second.filename().string() + "#");

    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), first);
    write(first, "чужой");
    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), second);
    // The run's own earlier copy, unchanged, takes the same document again;
    // held open by an office program, or changed, it is kept.
    write(second, "первый раз");
    office::note_saved_document(second);
    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), second);
    write(lock, "lock");
    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), third);
    fs::remove(lock);
    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), second);
    write(second, "исправлен пользователем");
    EXPECT_EQ(office::document_file(dir.path(), stem, ".xls"), third);
    EXPECT_EQ(office::document_file(dir.path(), stem, ".doc"), dir / (stem + ".doc"));
}

TEST(ReportNames, FigureTextsAndDistrictGenitive) {
    for (auto [v, t] : {std::pair{"12.5", "12.5"}, {"12.4", "12.4"}, {"-3", "-3"}, {"0.05", "0.05"},
                        {"1234567890123.40", "1234567890123.4"}, {"0", "0"}})
        EXPECT_EQ(exact_text(*Figure::parse(v)), t) << v;
    EXPECT_EQ(Get_RodPad_FD("Центральный федеральный округ"), "Центрального федерального округа");
    EXPECT_EQ(Get_RodPad_FD("Приволжский федеральный округ"), "Приволжского федерального округа");
    EXPECT_EQ(Get_RodPad_FD(" Дальний Восток "), "Дального Востока");
    EXPECT_EQ(Get_RodPad_FD("Урал"), "Урала");
}

TEST(ReportNames, BarcodesDecodeToTheirText) {
    REQUIRE_PROGRAM("zbarimg");
    test::TempFolder tmp;
    const std::string key = "201076rik 1001001001000000000000" "20110315";
    office::Png bars = office::code128_png(key, tmp.path());
    office::Png qr = office::qr_png(key, tmp.path());
    EXPECT_TRUE(fs::is_empty(tmp.path()));  // zint's files are gone once read
    EXPECT_GT(bars.width, bars.height);
    EXPECT_EQ(qr.width, qr.height);
    EXPECT_EQ(test::decode_picture(bars.bytes, tmp.path()), key);
    EXPECT_EQ(test::decode_picture(qr.bytes, tmp.path()), key);
}
