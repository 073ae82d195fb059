// The office in a locale whose characters are UTF-8 whatever the program's
// own, and the files' URLs made from their names' bytes: a job of a program
// started in the C locale finds its templates in a folder with a Russian name.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "office/file_url.h"
#include "office/office_locale.h"
#include "proc/store.h"
#include "report/report_run.h"
#include "support/context.h"
#include "support/scoped_env.h"

using namespace tesk;
namespace fs = std::filesystem;

using Env = std::vector<std::string>;

// Which locale the office gets: the program's where its characters are UTF-8;
// else the UTF-8 one of its language, else C.UTF-8, set where the program's
// own is set (LC_ALL hides LC_CTYPE); the environment as it is where the
// machine has no UTF-8 locale at all.
TEST(OfficeLocale, TheOfficeGetsAUtf8LocaleOfTheProgramsLanguage) {
    const std::set<std::string> machine{"C.UTF-8", "ru_RU.UTF-8", "sr_RS.UTF-8@latin"};
    const auto has = [&](const std::string& name) { return machine.count(name) > 0; };
    struct Case {
        Env env, office;
        std::string locale;
    };
    const std::vector<Case> cases{
        {{"LANG=ru_RU.UTF-8", "PATH=/bin"}, {"LANG=ru_RU.UTF-8", "PATH=/bin"}, "ru_RU.UTF-8"},
        {{"LANG=C", "LC_CTYPE=ru_RU.UTF-8"}, {"LANG=C", "LC_CTYPE=ru_RU.UTF-8"}, "ru_RU.UTF-8"},
        {{"LANG=C"}, {"LANG=C", "LC_CTYPE=C.UTF-8"}, "C.UTF-8"},
        {{"PATH=/bin"}, {"PATH=/bin", "LC_CTYPE=C.UTF-8"}, "C.UTF-8"},
        {{"LANG=POSIX"}, {"LANG=POSIX", "LC_CTYPE=C.UTF-8"}, "C.UTF-8"},
        {{"LC_ALL=C", "LANG=ru_RU.UTF-8"}, {"LC_ALL=C.UTF-8", "LANG=ru_RU.UTF-8"}, "C.UTF-8"},
        {{"LC_ALL=", "LC_CTYPE=C", "LANG=ru_RU.UTF-8"}, {"LC_ALL=", "LC_CTYPE=C.UTF-8", "LANG=ru_RU.UTF-8"}, "C.UTF-8"},
        {{"LANG=ru_RU.KOI8-R"}, {"LANG=ru_RU.KOI8-R", "LC_CTYPE=ru_RU.UTF-8"}, "ru_RU.UTF-8"},
        {{"LC_ALL=ru_RU"}, {"LC_ALL=ru_RU.UTF-8"}, "ru_RU.UTF-8"},
        {{"LANG=sr_RS@latin"}, {"LANG=sr_RS@latin", "LC_CTYPE=sr_RS.UTF-8@latin"}, "sr_RS.UTF-8@latin"},
        // A language the machine has no locale of.
        {{"LANG=de_DE.UTF-8"}, {"LANG=de_DE.UTF-8", "LC_CTYPE=C.UTF-8"}, "C.UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.empty() ? "" : c.env[0]);
        const office::OfficeLocale o = office::office_locale(c.env, has);
        EXPECT_EQ(o.env, c.office);
        EXPECT_EQ(o.locale, c.locale);
        EXPECT_TRUE(o.utf8);
    }
    const office::OfficeLocale none = office::office_locale({"LANG=C"}, [](const std::string&) { return false; });
    EXPECT_EQ(none.env, Env{"LANG=C"});
    EXPECT_FALSE(none.utf8);

    // The machine's own: C.UTF-8 is built into the C library.
    EXPECT_TRUE(office::utf8_locale_exists("C.UTF-8"));
    EXPECT_FALSE(office::utf8_locale_exists("C"));
    EXPECT_FALSE(office::utf8_locale_exists("xx_YY.UTF-8"));
}

// A file's URL is its name's bytes, each but the plain ones as %XX: the
// Russian letters' UTF-8, and bytes that are no UTF-8 at all as they are.
TEST(OfficeLocale, AFilesUrlHoldsTheBytesOfItsName) {
    EXPECT_EQ(office::file_url_of("/tmp/Шаблоны 100%/x #1.xlt"),
              "file:///tmp/%D0%A8%D0%B0%D0%B1%D0%BB%D0%BE%D0%BD%D1%8B%20100%25/x%20%231.xlt");
    EXPECT_EQ(office::file_url_of("/tmp//a-b_c.~d/\xff;?"), "file:///tmp/a-b_c.~d/%FF%3B%3F");
    const fs::path here = fs::current_path();
    EXPECT_EQ(office::file_url_of("relative.xls"), office::file_url_of(here / "relative.xls"));
}

// Started in the C locale (LC_ALL, or LC_CTYPE alone), as from a service or a
// minimal session: a region report takes its template from a folder with a
// Russian name and saves the report into another, under the form's Russian name.
TEST(OfficeLocale, AReportOfAProgramInTheCLocaleUsesTemplatesInARussianFolder) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    Context ctx = test::context("001", "001001", "pt20s ", "1", "01", "2010");
    test::store_document(db, ctx, false);
    struct Case {
        const char* what;  // and the user's folder
        std::vector<std::pair<std::string, std::string>> env;
    };
    for (const Case& c : {Case{"Служба", {{"LC_ALL", "C"}, {"LANG", "C"}}},
                          Case{"Сеанс", {{"LC_ALL", ""}, {"LC_CTYPE", "C"}, {"LANG", "ru_RU.UTF-8"}}}}) {
        SCOPED_TRACE(c.what);
        const fs::path folder = f.tmp / c.what / "Пользователь Иванов" / "Шаблоны", out = folder.parent_path() / "Отчёты";
        fs::create_directories(folder);
        fs::create_directories(out);
        f.settings.set("office_output_folder", out.string());
        std::unique_ptr<office::UnoOffice> o;
        {
            std::vector<std::unique_ptr<test::ScopedEnv>> env;
            for (const auto& [name, value] : c.env) env.push_back(std::make_unique<test::ScopedEnv>(name, value));
            o = std::make_unique<office::UnoOffice>(office::OfficeOptions::from(Settings::load()));
            ASSERT_TRUE(o->start());
        }
        OfficePlace place{*o, f.settings, folder};
        ReportWindow w = ReportWindow::opened_with({"Total", "pt20s ", "Отчет", "", "Область", 0});
        Shown shown = make_report(place, db, ctx, w, program_calc);
        ASSERT_TRUE(shown.result) << shown.result.message();
        EXPECT_TRUE(fs::exists(folder / "pt20s.xlt"));
        EXPECT_EQ(shown.file.parent_path(), out);
        EXPECT_TRUE(fs::exists(shown.file)) << shown.file;
    }
}
