// A printout whose office does not start: a missing office program is said
// to be missing; one that is there but exits, is killed or does not answer
// while it starts is said to have not started, and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "fixture.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "support/context.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// A stand-in for the office program: a shell script with the given body.
fs::path script(const fs::path& folder, const std::string& name, const std::string& body) {
    const fs::path file = folder / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0755);
    return file;
}

}  // namespace

TEST(OfficeStart, APrintoutSaysWhetherTheOfficeIsMissingOrDidNotStartAndWhy) {
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "pt20s ", "1", "01", "2010");
    ctx.current_name_of_subreg = "Первый район";
    Grid g(18, 12);
    g.at(1, 1) = Figure::from_whole(7);
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g));

    struct Case {
        const char* what;
        fs::path program;
        const char* lead;
        std::string why;  // the program's path stands for {}
    };
    const std::vector<Case> cases{
        {"missing", f.tmp / "nowhere" / "soffice.bin", report_lead.missing,
         "Офисная программа не найдена: {}. Установите LibreOffice (пакеты libreoffice-calc и libreoffice-writer) или "
         "укажите путь к soffice.bin в настройке office_program."},
        {"exits at once", script(f.tmp.path(), "exits.sh", "exit 3"), report_lead.failed,
         "Офисная программа {} завершилась при запуске (код 3)."},
        {"killed while it starts", script(f.tmp.path(), "killed.sh", "kill -9 $$"), report_lead.failed,
         "Офисная программа {} завершилась при запуске (сигнал 9)."},
        {"never answers", script(f.tmp.path(), "silent.sh", "exec sleep 30"), report_lead.failed,
         "Офисная программа {} не запустилась за 1 с."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        office::OfficeOptions options;
        options.program = c.program;
        options.start_timeout = std::chrono::milliseconds(1000);
        office::UnoOffice o(options);
        OfficePlace place{o, f.settings, f.templates};
        Shown shown = run_chooser_printout(place, db, ctx, *find_chooser_printout("otchet_pt20sv"), 1);
        EXPECT_FALSE(shown.result);
        std::string why = c.why;
        why.replace(why.find("{}"), 2, c.program.string());
        EXPECT_EQ(shown.result.message(), std::string(c.lead) + "\n" + why);
        EXPECT_TRUE(f.outputs().empty());
        EXPECT_EQ(o.pid(), 0);
    }
}
