// The templates the program made are kept current: one it made by an older
// layout, or for another form, is made again by the next report, a copy kept
// of one the user changed (said once), in the program's own folder for the
// user where the templates folder cannot be written; the user's own
// templates stay as they are, byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "as_user.h"
#include "fixture.h"
#include "forms/catalog.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/made_templates.h"
#include "report/report_run.h"
#include "report/templates.h"
#include "support/context.h"
#include "support/scoped_env.h"
#include "util/checksum.h"
#include "util/compound_file.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

namespace {

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
}

std::vector<std::string> sheet_names(const fs::path& file) {
    std::vector<std::string> names;
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(file);
        for (int n = 1; n <= wb->sheet_count(); ++n) names.push_back(wb->sheet_name(n));
    });
    return names;
}

const std::vector<std::string> d11_sheets{"Титульный лист", "Раздел 1", "Раздел 2", "Раздел 3", "Раздел 4", "Раздел 5"};
const std::string remade = " сделан программой заново";

// A form's report of one district in the spreadsheet program, from the folder's "<form>.xlt".
Shown form_report(const OfficePlace& place, const Database& db, const std::string& form) {
    Context ctx = test::context("001", "001001", form, "1", "01", "2010");
    ReportWindow w = ReportWindow::opened_with({"Total", form, "Отчет", "", "Область", 0});
    return make_report(place, db, ctx, w, program_calc);
}
Shown d11_report(test::OfficeFolders& f, const Database& db) { return form_report(f.place(), db, "d11   "); }

// A workbook template as a build of the earlier layout made it: the made
// title sheet's labels, its sections named by the older rule (two of them
// "Раздел 3" and "Раздел 3 (2)"), labelled `label` where given.
void older_d11_template(office::Session& s, const fs::path& xlt, const std::string& label = {}) {
    auto wb = s.new_workbook();
    wb->set_sheet_count(6);
    const char* older[] = {"Титульный лист", "Раздел 2", "Раздел 3", "Раздел 3 (2)", "Раздел 4", "Раздел 6"};
    for (int n = 1; n <= 6; ++n) wb->set_sheet_name(n, older[n - 1]);
    for (auto [row, label] : {std::pair{kind_row, kind_label}, {year_row, year_label},
                              {29, "Территория (учреждение):"}, {made_row, made_label}}) {
        office::Block b(1, 1);
        b.at(1, 1) = Cell::of(label);
        wb->write(1, row, 1, b);
    }
    if (!label.empty()) wb->set_user_property(layout_property, label);
    wb->save(xlt, office::Format::Xlt);
}

// The files of a folder, hidden ones included, and their bytes.
std::map<std::string, std::string> files_of(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = bytes_of(e.path());
    return files;
}

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

// A d11.xlt the program made before its templates were labelled (its title
// sheet's labels, its sections named by the older rule, two of them "Раздел 3"
// and "Раздел 3 (2)") is made again by the first report, which then names the
// sections 1 to 5; what it made on record, a second report says nothing more.
// Whether that one was changed is not on record: a copy of it is kept.
// A d11.xlt of the user's own stays as it was.
TEST(MadeTemplatesKeptCurrent, AnOlderMadeWorkbookIsMadeAgainByOneReportTheUsersOwnStays) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    test::store_document(db, test::context("001", "001001", "d11   ", "1", "01", "2010"), false);
    const fs::path xlt = f.templates / "d11.xlt", kept = f.templates / "d11 (прежний).xlt";
    test::in_office([&](office::Session& s) { older_d11_template(s, xlt); });
    const std::string older = bytes_of(xlt);
    EXPECT_EQ(made_state(xlt, form_workbook_layout, "d11"), MadeState::Unknown);

    Shown first = d11_report(f, db);
    ASSERT_TRUE(first.result) << first.result.message();
    EXPECT_EQ(sheet_names(first.file), d11_sheets);
    EXPECT_EQ(sheet_names(xlt), d11_sheets);
    EXPECT_EQ(made_state(xlt, form_workbook_layout, "d11"), MadeState::Current);
    EXPECT_EQ(bytes_of(kept), older);
    EXPECT_EQ(count_of(first.note, "Шаблон " + xlt.string() + remade), 1u) << first.note;
    EXPECT_EQ(count_of(first.note, kept.string()), 1u) << first.note;
    EXPECT_EQ(bytes_of(made_record(xlt)), file_sha256(xlt) + "\n");
    // The report made from it is no template of the program's.
    ASSERT_TRUE(CompoundFile::open(xlt)->user_property(layout_property));
    EXPECT_FALSE(CompoundFile::open(first.file)->user_property(layout_property));

    Shown second = d11_report(f, db);
    ASSERT_TRUE(second.result) << second.result.message();
    EXPECT_EQ(second.note.find(remade), std::string::npos) << second.note;
    EXPECT_FALSE(fs::exists(f.templates / "d11 (прежний 2).xlt"));

    // The user's own: no label, none of the made title sheet's texts.
    test::OfficeFolders g;
    const fs::path own = g.templates / "d11.xlt";
    test::in_office([&](office::Session& s) {
        test::make_report_template(s, own, find_form("d11   ")->sections, test::summary_password);
    });
    const std::string mine = bytes_of(own);
    EXPECT_EQ(made_state(own, form_workbook_layout, "d11"), MadeState::Users);
    Shown users = d11_report(g, db);
    ASSERT_TRUE(users.result) << users.result.message();
    EXPECT_EQ(bytes_of(own), mine);
    EXPECT_EQ(users.note.find(remade), std::string::npos) << users.note;
    EXPECT_EQ(std::distance(fs::directory_iterator(g.templates), fs::directory_iterator()), 1);
}

// A template the program made by an older layout of its kind, a workbook or a
// text, or labelled by the earlier rule that named no form, or made for
// another form or template under this one's name, is made again where asked
// for: as the program wrote it, in its place and nothing said; changed
// since, a copy of it kept beside the new one and said once. A text
// template made before templates were labelled (its title tables) is made
// again, a copy of it kept; the user's own stays as it was.
TEST(MadeTemplatesKeptCurrent, AMadeTemplateOfAnOlderLayoutIsMadeAgainACopyKeptOfOneChanged) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    enum class Was { AsWritten, Changed, Unlabelled, Users };
    auto older = [](const MadeLayout& l, const std::string& subject) {
        return std::string(l.kind) + " " + subject + " " + std::to_string(l.version - 1);
    };
    struct Case {
        const char* name;
        const MadeLayout* layout;
        Was was;
        std::string label{};  // the one it is given as an earlier build made it
    };
    const std::vector<Case> cases{
        {"d4.xlt", &form_workbook_layout, Was::AsWritten, older(form_workbook_layout, "d4")},
        {"d4.xlt", &form_workbook_layout, Was::AsWritten, "form 1"},
        {"d4.xlt", &form_workbook_layout, Was::AsWritten, layout_label(form_workbook_layout, "d11")},
        {"d4.xlt", &form_workbook_layout, Was::Changed, older(form_workbook_layout, "d4")},
        {"result.xlt", &export_workbook_layout, Was::Changed, "export 1"},
        {"osh2_pril2.xlt", &export_workbook_layout, Was::AsWritten, layout_label(export_workbook_layout, "osh2_pril1")},
        {"d9.dot", &text_template_layout, Was::AsWritten, older(text_template_layout, "d9")},
        {"d11.dot", &text_template_layout, Was::Changed, older(text_template_layout, "d11")},
        {"d11.dot", &text_template_layout, Was::AsWritten, layout_label(text_template_layout, "d9")},
        {"d11.dot", &text_template_layout, Was::Unlabelled},
        {"d11.dot", &text_template_layout, Was::Users},
        {"osh2_pril1.xlt", &export_workbook_layout, Was::Unlabelled},
        {"osh2_pril1.xlt", &export_workbook_layout, Was::Users},
    };
    const ChooserPrintout& d11 = *find_chooser_printout("otchet_d11");
    // The directories of the templates' forms, as a job reads them with its document.
    std::map<std::string, FormDirectory> forms;
    for (const char* form : {"d4", "d9", "d11"}) forms[form] = FormDirectory::read(db, form);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.was)) + " " + c.label);
        const fs::path folder = f.tmp / ("case-" + std::to_string(&c - cases.data()));
        const std::string stem = fs::path(c.name).stem().string();
        const fs::path file = folder / c.name,
                       kept = folder / (stem + " (прежний)" + fs::path(c.name).extension().string());
        const bool text = fs::path(c.name).extension() == ".dot";
        auto ensure = [&](office::Session& s) {
            UsedTemplate used;
            if (c.name == std::string("d11.dot"))
                used = ensure_chooser_template(s, forms.at("d11"), folder, d11, 1);
            else if (is_system_template(c.name))
                used = ensure_system_template(s, folder, c.name);
            else
                used = ensure_report_template(s, forms.at(stem), folder, c.name);
            EXPECT_EQ(used.file, file);
            return used.note;
        };
        test::in_office([&](office::Session& s) {
            // Unlabelled: the texts of the title tables (of the list's heads)
            // that older layouts wrote, or, the user's, others.
            if (c.was == Was::Unlabelled || c.was == Was::Users) {
                fs::create_directories(folder);
                const bool made = c.was == Was::Unlabelled;
                if (!text) {
                    auto wb = s.new_workbook();
                    office::Block b(2, 1);
                    b.at(1, 1) = Cell::of(made ? "Перечень районов" : "Список районов");
                    b.at(2, 1) = Cell::of("Наименование района");
                    wb->write(1, 2, 1, b);
                    wb->save(file, office::Format::Xlt);
                    return;
                }
                auto doc = s.new_document();
                for (const char* t : {made ? "Сводный отчет" : "Отчет", "Разделы 1, 2", "",
                                      made ? "Представляет:" : "Представил:", "Район (город):", ""}) {
                    doc->add_table(1, 1);
                    doc->write_cell(doc->table_count(), 1, 1, t);
                }
                doc->save(file, office::Format::Dot);
                return;
            }
            // Made now, then labelled as the case says and put on record as
            // the program wrote it; changed afterwards where the case says.
            EXPECT_EQ(ensure(s), "");
            if (text) {
                auto doc = s.document_from(file);
                doc->set_user_property(layout_property, c.label);
                doc->save(file, office::Format::Dot);
            } else {
                auto wb = s.workbook_from(file);
                wb->set_user_property(layout_property, c.label);
                wb->save(file, office::Format::Xlt);
            }
            std::ofstream(made_record(file)) << file_sha256(file) << "\n";
            if (c.was != Was::Changed) return;
            if (text) {
                auto doc = s.document_from(file);
                doc->write_cell(1, 1, 1, "Мой отчет");
                doc->save(file, office::Format::Dot);
            } else {
                auto wb = s.workbook_from(file);
                office::Block b(1, 1);
                b.at(1, 1) = Cell::of("Мой отчет");
                wb->write(1, 1, 1, b);
                wb->save(file, office::Format::Xlt);
            }
        });
        const MadeState before = made_state(file, *c.layout, stem);
        const std::string earlier = bytes_of(file);
        std::string note, again;
        test::in_office([&](office::Session& s) {
            note = ensure(s);
            again = ensure(s);
        });
        EXPECT_EQ(again, "");
        if (c.was == Was::Users) {
            EXPECT_EQ(before, MadeState::Users);
            EXPECT_EQ(bytes_of(file), earlier);
            EXPECT_EQ(note, "");
            EXPECT_FALSE(fs::exists(made_record(file)));
            continue;
        }
        EXPECT_EQ(before, c.was == Was::AsWritten  ? MadeState::Outdated
                          : c.was == Was::Changed ? MadeState::Changed
                                                  : MadeState::Unknown);
        EXPECT_EQ(made_state(file, *c.layout, stem), MadeState::Current);
        EXPECT_EQ(CompoundFile::open(file)->user_property(layout_property), layout_label(*c.layout, stem));
        EXPECT_NE(bytes_of(file), earlier);
        if (c.was == Was::AsWritten) {
            EXPECT_EQ(note, "");
            EXPECT_FALSE(fs::exists(kept));
            continue;
        }
        EXPECT_EQ(bytes_of(kept), earlier);
        const std::string changed = c.was == Was::Changed ? ", измененный после того, как его сделала программа," : "";
        EXPECT_EQ(note, "Шаблон " + file.string() + remade +
                            ": прежний был сделан ею по другому макету или для другой формы. Прежний шаблон" +
                            changed + " сохранен в файле " + kept.string() + ".");
    }
}

// A template the program made for one form, copied under another form's
// name, is not that form's: Д-11's made template as d4.xlt is kept aside and
// Д-4's made in its place, and the Д-4 report is Д-4's.
TEST(MadeTemplatesKeptCurrent, AnotherFormsMadeTemplateUnderAFormsNameIsMadeAgainForIt) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    for (const char* form : {"d11   ", "d4    "})
        test::store_document(db, test::context("001", "001001", form, "1", "01", "2010"), false);
    Shown d11 = d11_report(f, db);
    ASSERT_TRUE(d11.result) << d11.result.message();
    const fs::path d4 = f.templates / "d4.xlt", kept = f.templates / "d4 (прежний).xlt";
    fs::copy_file(f.templates / "d11.xlt", d4);
    const std::string copied = bytes_of(d4);
    EXPECT_EQ(made_state(d4, form_workbook_layout, "d4"), MadeState::Unknown);

    Shown report = form_report(f.place(), db, "d4    ");
    ASSERT_TRUE(report.result) << report.result.message();
    EXPECT_EQ(count_of(report.note, "Шаблон " + d4.string() + remade), 1u) << report.note;
    EXPECT_TRUE(bytes_of(kept) == copied) << kept;
    EXPECT_EQ(made_state(d4, form_workbook_layout, "d4"), MadeState::Current);
    const int sections = Get_count_of_razdel(db, "d4    ");
    const std::string name = name_of_form(db, "d4    ");
    test::in_office([&](office::Session& s) {
        auto wb = s.workbook_from(report.file);
        EXPECT_EQ(wb->sheet_count(), sections + 1);
        EXPECT_EQ(wb->read(1, 6, 1, 1, 1).at(1, 1), Cell::of(name));
    });
}

namespace {

// What is told of a templates folder whose outdated templates the program
// cannot replace, and of one that lacks a template it cannot write there.
std::string told_outdated(const fs::path& folder) {
    return "В папке шаблонов " + folder.string() + " есть шаблоны, сделанные программой по прежнему макету или для "
           "другой формы, а заменить их нельзя: нет права записи";
}
std::string told_missing(const fs::path& folder, const std::string& name) {
    return "В папке шаблонов " + folder.string() + " нет шаблона " + name + ", а записать его туда нельзя";
}

}  // namespace

// A made template of an older layout that the user set read-only stays as it
// is, its mode too: the report is printed from the current layout, made in
// the program's own folder for the user (kept private), and that is told once.
TEST(MadeTemplatesKeptCurrent, AReadOnlyOlderMadeTemplateStaysTheCurrentOneIsMadeInTheProgramsOwnFolder) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    test::ScopedEnv data_home("XDG_DATA_HOME", (f.tmp / "data-home").string());
    const fs::path own = f.tmp / "data-home" / "tesk" / "templates";
    Database db = open_tesk(f.tmp / "data");
    test::store_document(db, test::context("001", "001001", "d11   ", "1", "01", "2010"), false);
    const fs::path xlt = f.templates / "d11.xlt";
    test::in_office([&](office::Session& s) { older_d11_template(s, xlt, "form 1"); });
    std::ofstream(made_record(xlt)) << file_sha256(xlt) << "\n";
    ASSERT_EQ(made_state(xlt, form_workbook_layout, "d11"), MadeState::Outdated);
    ASSERT_EQ(::chmod(xlt.c_str(), 0444), 0);
    const auto before = files_of(f.templates);

    Shown first = d11_report(f, db);
    ASSERT_TRUE(first.result) << first.result.message();
    Shown second = d11_report(f, db);
    ASSERT_TRUE(second.result) << second.result.message();
    EXPECT_EQ(sheet_names(first.file), d11_sheets);
    EXPECT_EQ(sheet_names(second.file), d11_sheets);
    EXPECT_TRUE(files_of(f.templates) == before);
    EXPECT_EQ(mode_of(xlt), 0444u);
    EXPECT_EQ(made_state(own / "d11.xlt", form_workbook_layout, "d11"), MadeState::Current);
    EXPECT_EQ(mode_of(own), 0700u);
    EXPECT_EQ(count_of(first.note, told_outdated(f.templates)), 1u) << first.note;
    EXPECT_NE(first.note.find(own.string()), std::string::npos) << first.note;
    EXPECT_EQ(second.note.find(told_outdated(f.templates)), std::string::npos) << second.note;
}

namespace {

// The reports of a user of a shared templates folder, in the tree at `root`
// (the database in "data", the templates folder "templates", the documents
// saved into "out"): Д-11 twice, 76-РИК, Д-4, whose template the folder
// lacks, then the section chooser's printout of Д-11 (its text template
// "d11.dot"): a form's report, or the chooser's printout of that name.
const std::vector<std::string> shared_folder_forms{"d11   ", "d11   ", "76rik ", "d4    ", "otchet_d11"};
std::vector<Shown> shared_folder_reports(office::Office& office, const fs::path& root) {
    Settings settings;
    settings.set("office_headless", "1");
    settings.set("office_output_folder", (root / "out").string());
    settings.set("template_password_summary", test::summary_password);
    const OfficePlace place{office, settings, root / "templates"};
    const Database db = open_tesk(root / "data");
    std::vector<Shown> shown;
    for (const std::string& form : shared_folder_forms)
        if (const ChooserPrintout* p = find_chooser_printout(form)) {
            Context ctx = test::context("001", "001001", p->form, "1", "01", "2010");
            ctx.current_name_of_subreg = "Первый район";
            shown.push_back(run_chooser_printout(place, db, ctx, *p, 1));
        } else {
            shown.push_back(form_report(place, db, form));
        }
    return shown;
}

// A report's outcome as the test reads it back from another process: whether
// it was done, then its file, then its note (or the failure's message).
struct Outcome {
    bool done = false;
    fs::path file;
    std::string told;
};
Outcome outcome_of(const Shown& s) { return {bool(s.result), s.file, s.result ? s.note : s.result.message()}; }
fs::path outcome_file(const fs::path& root, std::size_t k) { return root / "out" / ("outcome-" + std::to_string(k)); }

// The reports run by this program started again, as the user it runs as.
const bool shared_folder_mode = test::register_child_mode("shared-folder-reports", [](const std::vector<std::string>& args) {
    const fs::path root = args.at(0);
    office::UnoOffice office(office::OfficeOptions::from(Settings::load()));
    if (const office::Started started = office.start(); !started) {
        std::cerr << "LibreOffice could not be started: " << started.message() << "\n";
        return 2;
    }
    const std::vector<Shown> shown = shared_folder_reports(office, root);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const Outcome o = outcome_of(shown[k]);
        std::ofstream(outcome_file(root, k)) << (o.done ? "done" : "failed") << "\n" << o.file.string() << "\n" << o.told;
    }
    return 0;
});

Outcome read_outcome(const fs::path& file) {
    std::ifstream in(file);
    Outcome o;
    std::string done, path;
    std::getline(in, done);
    std::getline(in, path);
    o.done = done == "done";
    o.file = path;
    o.told.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return o;
}

void chown_all(const fs::path& p) {
    ASSERT_EQ(::chown(p.c_str(), test::nobody, test::nobody), 0) << p;
    for (const auto& e : fs::recursive_directory_iterator(p)) {
        ASSERT_EQ(::chown(e.path().c_str(), test::nobody, test::nobody), 0) << e.path();
    }
}

}  // namespace

// Offices keep their templates in a shared folder the user cannot write (the
// test runs its reports as such a user: as an unprivileged one where the
// tests run as root, whom file modes do not bind). It holds Д-11's made
// workbook and the chooser's made Д-11 text template of an older layout and a
// 76-РИК template of the user's own, and lacks Д-4's: the reports and the
// chooser's printout print Д-11 and Д-4 by the current layout, made in the
// program's own folder for the user, and 76-РИК from the user's own; the
// folder stays byte for byte as it was; each cause is told once.
TEST(MadeTemplatesKeptCurrent, AFolderTheUserCannotWriteStaysAsItIsAndTheReportsPrintTheCurrentLayout) {
    REQUIRE_OFFICE();
    test::TempFolder tmp;
    const fs::path root = tmp.path(), templates = root / "templates", home = root / "home";
    const fs::path own = home / ".local" / "share" / "tesk" / "templates";
    for (const char* dir : {"templates", "home", "out", "work"}) fs::create_directories(root / dir);
    std::map<std::string, int> sections;
    std::string d4_name;
    FormDirectory d11_form;
    {
        const Database db = open_tesk(root / "data");
        for (const char* form : {"d11   ", "76rik ", "d4    "}) {
            test::store_document(db, test::context("001", "001001", form, "1", "01", "2010"), false);
            sections[form] = Get_count_of_razdel(db, form);
        }
        d4_name = name_of_form(db, "d4    ");
        d11_form = FormDirectory::read(db, "d11   ");
    }
    // The chooser's Д-11 template as an earlier build made it: labelled by
    // the earlier rule, a text of its own in a cell the printout does not write.
    const ChooserPrintout& chooser = *find_chooser_printout("otchet_d11");
    const int marked = chooser.documents.front().title ? 7 : 1;
    const std::string older_text = "Макет прежней версии";
    const fs::path d11 = templates / "d11.xlt", dot = templates / "d11.dot";
    test::in_office([&](office::Session& s) {
        older_d11_template(s, d11, "form 1");
        test::make_report_template(s, templates / "76rik.xlt", find_form("76rik ")->sections, test::summary_password);
        ensure_chooser_template(s, d11_form, templates, chooser, 1);
        auto doc = s.document_from(dot);
        doc->write_cell(marked, 1, 1, older_text);
        doc->set_user_property(layout_property, "text 1");
        doc->save(dot, office::Format::Dot);
    });
    for (const fs::path& file : {d11, dot}) std::ofstream(made_record(file)) << file_sha256(file) << "\n";
    ASSERT_EQ(made_state(d11, form_workbook_layout, "d11"), MadeState::Outdated);
    ASSERT_EQ(made_state(dot, text_template_layout, "d11"), MadeState::Outdated);
    const auto before = files_of(templates);

    std::vector<Outcome> got;
    if (test::as_root()) {
        // The templates stay root's, open to read; the rest the user's.
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
        for (const char* dir : {"home", "out", "work", "data"}) chown_all(root / dir);
        const int status = test::run_as_nobody(
            "shared-folder-reports", {root.string()},
            {"HOME=" + home.string(), "TMPDIR=" + (root / "work").string(), "XDG_DATA_HOME", "XDG_CONFIG_HOME",
             "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TESK_SETTINGS=" + (home / "settings.ini").string()});
        ASSERT_EQ(status, 0);
        for (std::size_t k = 0; k < shared_folder_forms.size(); ++k) got.push_back(read_outcome(outcome_file(root, k)));
    } else {
        test::ScopedEnv data_home("XDG_DATA_HOME", (home / ".local" / "share").string());
        ASSERT_EQ(::chmod(templates.c_str(), 0555), 0);
        for (const Shown& s : shared_folder_reports(*test::shared_office(), root)) got.push_back(outcome_of(s));
        ::chmod(templates.c_str(), 0755);
    }
    ASSERT_EQ(got.size(), shared_folder_forms.size());
    for (std::size_t k = 0; k < got.size(); ++k) ASSERT_TRUE(got[k].done) << shared_folder_forms[k] << ": " << got[k].told;

    EXPECT_TRUE(files_of(templates) == before);
    EXPECT_EQ(sheet_names(got[0].file), d11_sheets);
    EXPECT_EQ(sheet_names(got[1].file), d11_sheets);
    EXPECT_EQ(count_of(got[0].told, told_outdated(templates)), 1u) << got[0].told;
    EXPECT_NE(got[0].told.find(own.string()), std::string::npos) << got[0].told;
    EXPECT_EQ(count_of(got[3].told, told_missing(templates, "d4.xlt")), 1u) << got[3].told;
    for (std::size_t k : {1, 2, 3, 4}) EXPECT_EQ(got[k].told.find(told_outdated(templates)), std::string::npos) << k;
    EXPECT_EQ(made_state(own / "d11.xlt", form_workbook_layout, "d11"), MadeState::Current);
    EXPECT_EQ(made_state(own / "d11.dot", text_template_layout, "d11"), MadeState::Current);
    EXPECT_EQ(made_state(own / "d4.xlt", form_workbook_layout, "d4"), MadeState::Current);
    EXPECT_FALSE(fs::exists(own / "76rik.xlt"));
    EXPECT_EQ(mode_of(own), 0700u);
    test::in_office([&](office::Session& s) {
        // 76-РИК from the user's own template: its title sheet, none of the made one's labels.
        auto rik = s.workbook_from(got[2].file);
        EXPECT_EQ(rik->read(1, 1, 1, 1, 1).at(1, 1), Cell::of("Титульный лист"));
        EXPECT_NE(rik->read(1, year_row, 1, 1, 1).at(1, 1), Cell::of(year_label));
        auto d4 = s.workbook_from(got[3].file);
        EXPECT_EQ(d4->sheet_count(), sections.at("d4    ") + 1);
        EXPECT_EQ(d4->read(1, 6, 1, 1, 1).at(1, 1), Cell::of(d4_name));
        // The chooser's printout from the current text template.
        auto printed = s.document_from(got[4].file);
        EXPECT_NE(printed->read_cell(marked, 1, 1), older_text);
        EXPECT_EQ(printed->read_cell(marked, 1, 1), s.document_from(own / "d11.dot")->read_cell(marked, 1, 1));
    });
}
