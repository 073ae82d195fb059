// The folder shown documents are saved into: used only when it is the user's own and private,
// and rid of what killed offices left there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "office/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

using namespace tesk;

namespace {

// A run without a home folder (documents go to the temporary folder), TMPDIR
// pointed at a folder of the test, while it lives.
class TemporaryRoot {
public:
    TemporaryRoot() {
        for (const char* name : {"TMPDIR", "HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
        ::unsetenv("HOME");
    }
    ~TemporaryRoot() {
        ::unsetenv("TMPDIR");
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    const fs::path& path() const { return dir_.path(); }

private:
    test::TempFolder dir_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

pid_t dead_pid() {
    pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

}  // namespace

TEST(OutputFolder, TheUsualFolderOnlyWhenItIsTheUsersOwnAndPrivate) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& usual, const fs::path& elsewhere)> arrange;
        bool used;
    } cases[] = {
        {"missing", [](const fs::path&, const fs::path&) {}, true},
        {"own and private", [](const fs::path& u, const fs::path&) { fs::create_directory(u); ::chmod(u.c_str(), 0700); }, true},
        {"open to everyone", [](const fs::path& u, const fs::path&) { fs::create_directory(u); ::chmod(u.c_str(), 0777); }, false},
        {"readable by the group", [](const fs::path& u, const fs::path&) { fs::create_directory(u); ::chmod(u.c_str(), 0750); }, false},
        {"a link to another folder",
         [](const fs::path& u, const fs::path& e) {
             fs::create_directory(e);
             ::chmod(e.c_str(), 0700);
             fs::create_directory_symlink(e, u);
         },
         false},
        {"another user's",
         [](const fs::path& u, const fs::path&) {
             fs::create_directory(u);
             ::chmod(u.c_str(), 0700);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(u.c_str(), 65534, 65534), 0);
             }
         },
         ::geteuid() != 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryRoot root;
        const fs::path usual = root.path() / ("tesk-" + std::to_string(::getuid()));
        c.arrange(usual, root.path() / "elsewhere");
        const fs::path got = office::output_folder(Settings());
        EXPECT_EQ(got == usual, c.used) << got;
        EXPECT_FALSE(fs::is_symlink(got));
        EXPECT_EQ(mode_of(got), 0700u);
        struct stat st {};
        ASSERT_EQ(::stat(got.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(office::output_folder(Settings()), got);  // the same for the whole run
    }
}

TEST(OutputFolder, WhatKilledOfficesLeftIsRemovedOnFirstUse) {
    test::TempFolder dir;
    const std::string dead = std::to_string(dead_pid()), me = std::to_string(::getpid()),
                      live = std::to_string(::getppid());
    fs::create_directory(dir / ("tesk-office-" + me + "-alive"));
    auto lock = [&](const std::string& name, const std::string& profile) {
        std::ofstream(dir / "out" / name) << ",root,vm,27.12.2026 18:22,file://" << profile << ";";
    };
    fs::create_directory(dir / "out");
    // "lu" + id + random letters: only office programs make them, so one whose
    // id is a live process of another program was left by an office that is gone.
    const std::vector<std::string> gone{".~lock.a.xlsx#", "lu" + dead + "x7u3.tmp", ".~tesk-" + dead + "-abcdefgh.tmp",
                                        "lu" + live + "x7u3.tmp"};
    const std::vector<std::string> kept{".~lock.b.xlsx#", ".~lock.c.xlsx#", ".~tesk-" + me + "-abcdefgh.tmp", "a.xlsx",
                                        "lu" + dead + ".txt"};
    lock(".~lock.a.xlsx#", (dir / ("tesk-office-" + me + "-gone")).string());
    lock(".~lock.b.xlsx#", (dir / ("tesk-office-" + me + "-alive")).string());
    lock(".~lock.c.xlsx#", "/home/someone/.config/libreoffice/4");  // the user's own office
    for (const auto& n : {gone[1], gone[2], gone[3], kept[2], kept[3], kept[4]}) std::ofstream(dir / "out" / n) << "x";
    Settings s;
    s.set("office_output_folder", (dir / "out").string());
    EXPECT_EQ(office::output_folder(s), dir / "out");
    for (const auto& n : gone) EXPECT_FALSE(fs::exists(dir / "out" / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / "out" / n)) << n;
}

// The program's own folder for the templates the templates folder cannot
// take: in the user's data folder, else without a home folder in the private
// temporary one; the user's alone, closed again where it was opened to others,
// refused where it is another user's.
TEST(OwnTemplatesFolder, InTheUsersDataFolderTheUsersAlone) {
    struct Case {
        const char* name;
        const char* data_home;  // XDG_DATA_HOME under the test's folder, "" unset, "rel" a relative one
        bool home;
        std::function<void(const fs::path& expected)> arrange;
        bool refused = false;
    };
    const std::vector<Case> cases{
        {"the desktop's data folder", "data", true, {}},
        {"a relative data folder is none", "rel", true, {}},
        {"the home folder's", "", true, {}},
        {"no home folder", "", false, {}},
        {"opened to others since",
         "data",
         true,
         [](const fs::path& e) {
             fs::create_directories(e);
             ::chmod(e.c_str(), 0755);
         }},
        {"another user's",
         "data",
         true,
         [](const fs::path& e) {
             fs::create_directories(e);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(e.c_str(), 65534, 65534), 0);
             }
         },
         ::geteuid() == 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryRoot root;  // no home folder, the temporary folder the test's
        const fs::path home = root.path() / "home";
        std::vector<std::pair<std::string, std::string>> saved;
        if (const char* v = std::getenv("XDG_DATA_HOME")) saved.emplace_back("XDG_DATA_HOME", v);
        ::unsetenv("XDG_DATA_HOME");
        if (c.home) ::setenv("HOME", home.c_str(), 1);
        if (std::string(c.data_home) == "rel")
            ::setenv("XDG_DATA_HOME", "rel", 1);
        else if (*c.data_home)
            ::setenv("XDG_DATA_HOME", (root.path() / c.data_home).c_str(), 1);
        const fs::path expected =
            *c.data_home && std::string(c.data_home) != "rel" ? root.path() / c.data_home / "tesk" / "templates"
            : c.home ? home / ".local" / "share" / "tesk" / "templates"
                     : root.path() / ("tesk-" + std::to_string(::getuid())) / "templates";
        if (c.arrange) c.arrange(expected);
        if (c.refused) {
            EXPECT_THROW(office::own_templates_folder(), std::runtime_error);
        } else {
            EXPECT_EQ(office::own_templates_folder(), expected);
            EXPECT_EQ(mode_of(expected), 0700u);
        }
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("HOME");
        for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    }
}
