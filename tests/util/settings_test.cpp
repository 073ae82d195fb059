// The settings file under hostile conditions: values out of range, a file others can write or read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "support/temp_folder.h"
#include "util/settings.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// The mode is set by hand after writing, so the umask of the run has no say: under a umask of 002
// the stream would create the file as 0664, and a file its group can write is refused by load().
// With the default 0600 the value tests see no warning about the file itself, only those about
// values.
fs::path settings_file(const test::TempFolder& dir, const std::string& text, mode_t mode = 0600) {
    fs::path file = dir / "settings.ini";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // mode changes and before the caller loads the file.
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
    return file;
}

TEST(SettingsValues, ANumberOutOfRangeFallsBackToTheDefaultWithAWarning) {
    using std::chrono::milliseconds;
    // One row is one setting on one line. The limits belong to the key: 0 is a valid wait for
    // lock_wait_seconds, but falls back to 120000 ms for office_call_seconds. 2147484 seconds make
    // 2147484000 ms, just past the 2147483647 a signed 32-bit integer holds, and 1e400 is past the
    // range of a double. Trailing text as in "30s" spoils the whole number, blanks around it do
    // not.
    struct Case {
        const char* key;
        const char* value;
        // In milliseconds, so that a fraction shows: "2.5" has to give 2500, not 2000.
        milliseconds expected;
        bool warned;
    } cases[] = {
        {"lock_wait_seconds", "nan", milliseconds(30000), true},
        {"lock_wait_seconds", "inf", milliseconds(30000), true},
        {"lock_wait_seconds", "-1", milliseconds(30000), true},
        {"lock_wait_seconds", "1e20", milliseconds(30000), true},
        {"lock_wait_seconds", "2147484", milliseconds(30000), true},
        {"lock_wait_seconds", "30s", milliseconds(30000), true},
        {"lock_wait_seconds", "0", milliseconds(0), false},
        {"lock_wait_seconds", "2.5", milliseconds(2500), false},
        {"office_call_seconds", "0", milliseconds(120000), true},
        {"office_call_seconds", "-nan", milliseconds(120000), true},
        {"office_start_seconds", "1e400", milliseconds(60000), true},
        {"warehouse_login_seconds", " 5 ", milliseconds(5000), false},
        {"warehouse_statement_seconds", "1e9", milliseconds(300000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        test::TempFolder dir;
        Settings s = Settings::load(settings_file(dir, std::string(c.key) + " = " + c.value + "\n"));
        EXPECT_EQ(s.seconds(c.key), c.expected);
        // Counted after seconds(), so a warning raised while loading or while converting is seen
        // either way. It is an ASSERT because the line below indexes the first warning, which an
        // empty list does not have.
        ASSERT_EQ(s.warnings().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(s.warnings()[0].find(c.key), std::string::npos) << s.warnings()[0];
        }
        // A bad value costs only that setting; the file as a whole stays accepted.
        EXPECT_FALSE(s.refused());
    }
    test::TempFolder dir;
    // A switch takes no free wording: "yes" is answered with the default "0" and one warning.
    Settings headless = Settings::load(settings_file(dir, "office_headless = yes\n"));
    EXPECT_EQ(headless.get("office_headless"), "0");
    EXPECT_EQ(headless.warnings().size(), 1u);
}

// A value as people write it: in quotes, or a folder from the home folder.
TEST(SettingsValues, QuotesHoldAValueAndAFolderMayStartAtTheHomeFolder) {
    test::TempFolder home;
    const std::string h = home.path().string();
    const char* old_home = std::getenv("HOME");
    // Copied before HOME is changed, since setenv may invalidate the pointer getenv returned.
    const std::string saved_home = old_home ? old_home : "";
    ::setenv("HOME", h.c_str(), 1);
    // The home folder is put in only at the very start of a value and only as a whole name: "~/x"
    // and "$HOME/x" are expanded, while "/srv/~/x" stays as written and "$HOMEDIR/x" is turned
    // down with a warning. The doubled slash of "~//Шаблоны" comes out single.
    struct Case {
        const char* line;
        const char* key;
        // A string of its own, not a literal, because many expected values are built from the
        // temporary home folder at run time.
        std::string value;
        bool warned;
    } cases[] = {
        {"office_output_folder = \"/srv/Мои документы/Отчёты\"", "office_output_folder", "/srv/Мои документы/Отчёты", false},
        {"office_output_folder = '/srv/Отчёты'  ", "office_output_folder", "/srv/Отчёты", false},
        {"office_output_folder = ~/Отчёты ТЕСК", "office_output_folder", h + "/Отчёты ТЕСК", false},
        {"office_output_folder = \"~/Отчёты ТЕСК\"", "office_output_folder", h + "/Отчёты ТЕСК", false},
        {"templates_folder = ~//Шаблоны", "templates_folder", h + "/Шаблоны", false},
        {"dev_work_folder = ~", "dev_work_folder", h, false},
        {"office_program = ~/lo/program/soffice.bin", "office_program", h + "/lo/program/soffice.bin", false},
        {"office_output_folder = /srv/~/Отчёты", "office_output_folder", "/srv/~/Отчёты", false},
        // The home folder as the desktop writes it in user-dirs.dirs, in every setting of a folder.
        {"office_output_folder = $HOME/Отчёты", "office_output_folder", h + "/Отчёты", false},
        {"office_output_folder = \"${HOME}/Мои отчёты\"", "office_output_folder", h + "/Мои отчёты", false},
        {"templates_folder = $HOME", "templates_folder", h, false},
        {"dev_output_folder = ${HOME}/dev", "dev_output_folder", h + "/dev", false},
        {"dev_totals_folder = $HOME/dev/итоги", "dev_totals_folder", h + "/dev/итоги", false},
        {"office_program = $HOME/lo/soffice.bin", "office_program", h + "/lo/soffice.bin", false},
        {"office_output_folder = /srv/$HOME/Отчёты", "office_output_folder", "/srv/$HOME/Отчёты", false},
        // Blanks held in quotes are no part of a folder.
        {"office_output_folder = \"  $HOME/Отчёты \"", "office_output_folder", h + "/Отчёты", false},
        {"templates_folder = ' /srv/Шаблоны'", "templates_folder", "/srv/Шаблоны", false},
        // A home folder of another user, another variable, a quote left open: the default, with a word.
        {"office_output_folder = ~bob/Отчёты", "office_output_folder", "", true},
        {"office_output_folder = $HOMEDIR/Отчёты", "office_output_folder", "", true},
        {"office_output_folder = ${HOME}Отчёты", "office_output_folder", "", true},
        {"office_output_folder = $XDG_DOCUMENTS_DIR/Отчёты", "office_output_folder", "", true},
        {"office_output_folder = \"$HOME/Отчёты", "office_output_folder", "", true},
        {"templates_folder = ~/Шаблоны'", "templates_folder", "", true},
        {"dev_work_folder = \"", "dev_work_folder", "", true},
        // Not a path: a "~" is the value's own, quotes only hold blanks in it.
        {"warehouse_password = ~/x", "warehouse_password", "~/x", false},
        {"warehouse_password = \" па'роль \"", "warehouse_password", " па'роль ", false},
        {"warehouse_password = \"па'роль'", "warehouse_password", "\"па'роль'", false},
        {"warehouse_login = \"\"", "warehouse_login", "", false},
        {"warehouse_dsn = \"dwh", "warehouse_dsn", "\"dwh", false},
        {"lock_wait_seconds = \"5\"", "lock_wait_seconds", "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::TempFolder dir;
        Settings s = Settings::load(settings_file(dir, std::string(c.line) + "\n"));
        EXPECT_EQ(s.get(c.key), c.value);
        ASSERT_EQ(s.warnings().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(s.warnings()[0].find(c.key), std::string::npos) << s.warnings()[0];
        }
    }
    // Without a home folder "~/…" and "$HOME/…" name no folder: the default, with a word.
    ::unsetenv("HOME");
    // Runs after the table, whose rows need HOME to be set.
    for (const char* line : {"office_output_folder = ~/Отчёты\n", "office_output_folder = $HOME/Отчёты\n"}) {
        SCOPED_TRACE(line);
        test::TempFolder dir;
        Settings s = Settings::load(settings_file(dir, line));
        EXPECT_EQ(s.get("office_output_folder"), "");
        ASSERT_EQ(s.warnings().size(), 1u);
        EXPECT_NE(s.warnings()[0].find("office_output_folder"), std::string::npos);
    }
    // HOME belongs to the whole process, so later tests would see the change. If it was not set at
    // the start, the unsetenv above has already restored that state.
    if (old_home) ::setenv("HOME", saved_home.c_str(), 1);

    // What the program writes it reads back as it was.
    test::TempFolder dir;
    Settings written;
    // Values that a bare "key = value" line would not bring back: outer blanks would be trimmed,
    // and a pair of outer quotes would be taken as quoting and dropped. A quote inside, as in a"b,
    // must survive too.
    for (const char* v : {" па роль ", "\"в кавычках\"", "'x'", "plain", "", "a\"b"}) {
        written.set("warehouse_password", v);
        ASSERT_TRUE(written.save(dir / "round.ini"));
        // Loaded afresh from disk, so the writer's quoting and the reader's unquoting are checked
        // against each other.
        EXPECT_EQ(Settings::load(dir / "round.ini").get("warehouse_password"), v);
    }
}

TEST(SettingsFile, OneThatOthersCouldHaveWrittenIsRefusedAndAnExposedPasswordNamed) {
    const std::string text = "warehouse_password = секрет\noffice_program = /tmp/x/soffice.bin\n";
    struct Case {
        const char* name;
        // Both modes count: a private 0600 file is still refused in a 0777 folder, where anyone
        // could replace it. With the sticky bit (01777) others cannot rename or remove a file they
        // do not own, and it is accepted.
        mode_t file_mode, folder_mode;
        bool refused;
        // A refused file gives one warning even when it is also readable by others, as with 0666.
        std::size_t warnings;
    } cases[] = {
        {"private", 0600, 0700, false, 0},
        {"readable by others", 0644, 0755, false, 1},
        {"writable by the group", 0620, 0700, true, 1},
        {"writable by everyone", 0666, 0755, true, 1},
        {"in a folder everyone can write", 0600, 0777, true, 1},
        {"in a shared folder with the sticky bit", 0600, 01777, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        // A folder of its own takes the mode under test, leaving that of the temporary folder
        // around it alone.
        fs::create_directory(dir / "config");
        fs::path file = dir / "config" / "settings.ini";
        std::ofstream(file) << text;
        ::chmod(file.c_str(), c.file_mode);
        ::chmod((dir / "config").c_str(), c.folder_mode);
        Settings s = Settings::load(file);
        EXPECT_EQ(s.refused(), c.refused);
        ASSERT_EQ(s.warnings().size(), c.warnings);
        // Refusal drops every setting, not just the password: the program path falls back to its
        // default as well.
        if (c.refused) {
            EXPECT_EQ(s.get("warehouse_password"), "");
            EXPECT_EQ(s.get("office_program"), "/usr/lib/libreoffice/program/soffice.bin");
        } else {
            EXPECT_EQ(s.get("office_program"), "/tmp/x/soffice.bin");
        }
        for (const std::string& w : s.warnings()) {
            // Each warning has to name the file concerned but must not repeat the password, since
            // warnings may be shown or logged.
            EXPECT_NE(w.find(file.string()), std::string::npos) << w;
            EXPECT_EQ(w.find("секрет"), std::string::npos) << w;
        }
    }
    // Readable by others, but without a password: nothing to say.
    test::TempFolder dir;
    // The same 0644 that earns a warning in the table above, where the text holds a password.
    EXPECT_TRUE(Settings::load(settings_file(dir, "lock_wait_seconds = 5\n", 0644)).warnings().empty());
}

}  // namespace
}  // namespace tesk
