// The office test program: starts one office for every test and ends it afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "office_env.h"

namespace tesk::test {

namespace {

// Runs either the Google Test suite around one shared LibreOffice process or, when the first
// argument asks for it, a single helper mode that runs no tests. Suite start-up leaves either an
// office for shared_office() or a reason for office_missing(). Child modes are registered by name
// before main looks them up.
std::unique_ptr<office::UnoOffice> the_office;
std::string why_missing;

class OfficeEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        auto o = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(Settings::load()));
        office::Started r = o->start();
        if (r)
            the_office = std::move(o);
        else
            why_missing = "LibreOffice could not be started: " + r.message();
    }
    // Ends the office while main is still running, not during static destruction.
    void TearDown() override { the_office.reset(); }
};

}  // namespace

// The map is built on first call, so static initialisers in other files can register modes
// whatever order they run in.
std::map<std::string, ChildMode>& child_modes() {
    static std::map<std::string, ChildMode> modes;
    return modes;
}

office::UnoOffice* shared_office() { return the_office.get(); }

bool register_child_mode(const std::string& name, ChildMode mode) {
    // A name already taken keeps its first mode, and the caller gets false.
    return child_modes().emplace(name, std::move(mode)).second;
}
const std::string& office_missing() { return why_missing; }

bool in_ci() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

bool have_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With "/a:/b" (length 5), start goes 0, 3, 6 and the loop ends; empty entries are skipped.
    while (start <= p.size()) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace tesk::test

int main(int argc, char** argv) {
    // A helper mode of the supervision tests: start an office, tell its pid and
    // die without ending it.
    if (argc == 2 && std::string(argv[1]) == "--start-office-and-die") {
        auto* o = new tesk::office::UnoOffice(tesk::office::OfficeOptions::from(tesk::Settings::load()));
        if (!o->start()) return 2;
        std::printf("%d\n", static_cast<int>(o->pid()));
        // SIGKILL would discard buffered output, so the pid is flushed first.
        std::fflush(stdout);
        ::raise(SIGKILL);
    }
    // Another: the office held as the desktop holds it, a document made, and
    // the program ended by exit() as when its display goes away.
    if (argc == 3 && std::string(argv[1]) == "--end-by-exit") {
        // Static, because std::exit destroys static objects but not main's locals; a plain local
        // would never run its destructor here.
        static std::unique_ptr<tesk::office::UnoOffice> held;
        held = std::make_unique<tesk::office::UnoOffice>(tesk::office::OfficeOptions::from(tesk::Settings::load()));
        tesk::Result r = held->run([&](tesk::office::Session& s) {
            auto wb = s.new_workbook();
            wb->save(std::filesystem::path(argv[2]) / "made.xlsx", tesk::office::Format::Xlsx);
        });
        if (!r) return 2;
        std::printf("%d\n", static_cast<int>(held->pid()));
        std::fflush(stdout);
        std::exit(1);
    }
    if (argc >= 3 && std::string(argv[1]) == "--child-mode") {
        auto it = tesk::test::child_modes().find(argv[2]);
        if (it == tesk::test::child_modes().end()) return 125;
        // "--child-mode name a b" passes {a, b}; with no further arguments the vector is empty.
        return it->second(std::vector<std::string>(argv + 3, argv + argc));
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new tesk::test::OfficeEnvironment);
    return RUN_ALL_TESTS();
}
