// Files written whole through private temporaries: links planted by another user are never
// followed, and what runs that died left behind is removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "control/correction_all.h"
#include "editor/section_editor.h"
#include "support/temp_folder.h"
#include "util/files.h"
#include "util/settings.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A process id that no longer runs: a child that has ended and been reaped.
pid_t dead_pid() {
    pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

TEST(WholeFiles, NoWriterFollowsALinkPlantedAtItsTemporaryOrItsTarget) {
    const std::string pid = std::to_string(::getpid());
    struct Case {
        const char* what;
        std::string file;
        std::string old_temporary;  // the name earlier builds wrote through
        std::function<bool(const fs::path& folder)> write;
    } cases[] = {
        {"control protocol", "76rik_017.txt", ".76rik_017.txt." + pid + ".tmp",
         [](const fs::path& folder) {
             return write_control_protocol(folder, "76rik ", "000017", {{"Формула", "1=2", "01"}}).ok();
         }},
        {"section protocol", "MyFile.txt", ".MyFile.txt." + pid,
         [](const fs::path& folder) { return write_protocol_file(folder, {{"Формула", "1=2"}}).ok(); }},
        {"settings", "settings.ini", "settings.ini.tmp",
         [](const fs::path& folder) {
             Settings s;
             s.set("warehouse_password", "секрет");
             return s.save(folder / "settings.ini");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder dir;
        const fs::path victim = dir / "victim";
        std::ofstream(victim) << "keep";
        fs::create_directory(dir / "work");
        fs::create_symlink(victim, dir / "work" / c.old_temporary);
        fs::create_symlink(victim, dir / "work" / c.file);
        ASSERT_TRUE(c.write(dir / "work"));
        EXPECT_EQ(read_file(victim), "keep");
        EXPECT_FALSE(fs::is_symlink(dir / "work" / c.file));
        EXPECT_NE(read_file(dir / "work" / c.file), "");
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir / "work")) files += e.path().filename() != c.old_temporary;
        EXPECT_EQ(files, 1);  // no temporary left
    }
}

TEST(WholeFiles, TheSettingsFileIsWrittenForItsOwnerOnly) {
    test::TempFolder dir;
    Settings s;
    s.set("warehouse_password", "секрет");
    ASSERT_TRUE(s.save(dir / "tesk" / "settings.ini"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "tesk" / "settings.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "tesk").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Leftovers, ThoseOfDeadRunsGoAndEverythingElseStays) {
    test::TempFolder dir;
    const std::string dead = std::to_string(dead_pid());
    const std::string live = std::to_string(::getppid());
    const std::vector<std::string> gone{".76rik_017.txt." + dead + ".tmp", ".76rik_017.txt." + dead + ".a1b2c3d4e5.tmp",
                                        ".MyFile.txt." + dead + ".0123456789.tmp"};
    const std::vector<std::string> kept{".76rik_017.txt." + live + ".a1b2c3d4e5.tmp", ".notes." + dead + ".tmp",
                                        "76rik_017.txt", ".76rik_017.txt.tmp", "." + dead + ".tmp"};
    for (const auto& n : gone) std::ofstream(dir / n) << "x";
    for (const auto& n : kept) std::ofstream(dir / n) << "x";
    fs::create_directory(dir / (".folder.txt." + dead + ".tmp"));
    EXPECT_EQ(remove_dead_temporaries(dir.path()), 3);
    for (const auto& n : gone) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
    EXPECT_TRUE(fs::is_directory(dir / (".folder.txt." + dead + ".tmp")));

    // A writer of a file also removes the dead temporaries first.
    const std::string left = ".MyFile.txt." + dead + ".abcdefghij.tmp";
    std::ofstream(dir / left) << "x";
    ASSERT_TRUE(write_protocol_file(dir.path(), {{"Формула", "1=2"}}));
    EXPECT_FALSE(fs::exists(dir / left));
}

// A run that writes many files into one folder (a region's control, one
// protocol per district) reads the folder for leftovers once, the first
// time it writes there, and then removes those of every file.
TEST(Leftovers, AFolderIsClearedOnceARunTheFirstTimeItIsWrittenInto) {
    test::TempFolder dir;
    const std::string dead = std::to_string(dead_pid());
    const auto plant = [&](const std::string& file) {
        const fs::path p = dir / ("." + file + "." + dead + ".abcdefghij.tmp");
        std::ofstream(p) << "x";
        return p;
    };
    auto write = [&](const char* district) {
        return write_control_protocol(dir.path(), "76rik ", district, {{"Формула", "1=2", "01"}}).ok();
    };
    const fs::path other = plant("76rik_002.txt"), own = plant("76rik_001.txt");
    ASSERT_TRUE(write("001001"));
    EXPECT_FALSE(fs::exists(other));
    EXPECT_FALSE(fs::exists(own));
    // What dies later in the run is left to the next run.
    const fs::path later = plant("76rik_003.txt");
    ASSERT_TRUE(write("001003"));
    EXPECT_TRUE(fs::exists(later));
    EXPECT_EQ(remove_dead_temporaries(dir.path()), 1);
}

}  // namespace
}  // namespace tesk
