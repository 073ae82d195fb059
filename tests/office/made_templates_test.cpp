// The templates the program made are kept current: one it made by an older
// layout is made again by the next report, a copy kept of one the user
// changed (said once); the user's own templates stay as they are, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fixture.h"
#include "forms/catalog.h"
#include "proc/store.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/made_templates.h"
#include "report/report_run.h"
#include "report/templates.h"
#include "support/context.h"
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

// Д-11 of one district, reported in the spreadsheet program from the folder's d11.xlt.
Shown d11_report(test::OfficeFolders& f, const Database& db) {
    Context ctx = test::context("001", "001001", "d11   ", "1", "01", "2010");
    ReportWindow w = ReportWindow::opened_with({"Total", "d11   ", "Отчет", "", "Область", 0});
    return make_report(f.place(), db, ctx, w, program_calc);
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
    test::in_office([&](office::Session& s) {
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
        wb->save(xlt, office::Format::Xlt);
    });
    const std::string older = bytes_of(xlt);
    EXPECT_EQ(made_state(xlt, form_workbook_layout), MadeState::Unknown);

    Shown first = d11_report(f, db);
    ASSERT_TRUE(first.result) << first.result.message();
    EXPECT_EQ(sheet_names(first.file), d11_sheets);
    EXPECT_EQ(sheet_names(xlt), d11_sheets);
    EXPECT_EQ(made_state(xlt, form_workbook_layout), MadeState::Current);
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
    EXPECT_EQ(made_state(own, form_workbook_layout), MadeState::Users);
    Shown users = d11_report(g, db);
    ASSERT_TRUE(users.result) << users.result.message();
    EXPECT_EQ(bytes_of(own), mine);
    EXPECT_EQ(users.note.find(remade), std::string::npos) << users.note;
    EXPECT_EQ(std::distance(fs::directory_iterator(g.templates), fs::directory_iterator()), 1);
}

// A template the program made by an older layout of its kind, a workbook or a
// text, is made again where asked for: as the program wrote it, in its place
// and nothing said; changed since, a copy of it kept beside the new one and
// said once. A text template made before templates were labelled (its title
// tables) is made again, a copy of it kept; the user's own stays as it was.
TEST(MadeTemplatesKeptCurrent, AMadeTemplateOfAnOlderLayoutIsMadeAgainACopyKeptOfOneChanged) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    enum class Was { AsWritten, Changed, Unlabelled, Users };
    struct Case {
        const char* name;
        const MadeLayout* layout;
        Was was;
    };
    const std::vector<Case> cases{
        {"d4.xlt", &form_workbook_layout, Was::AsWritten},
        {"d4.xlt", &form_workbook_layout, Was::Changed},
        {"result.xlt", &export_workbook_layout, Was::Changed},
        {"d9.dot", &text_template_layout, Was::AsWritten},
        {"d11.dot", &text_template_layout, Was::Changed},
        {"d11.dot", &text_template_layout, Was::Unlabelled},
        {"d11.dot", &text_template_layout, Was::Users},
        {"osh2_pril1.xlt", &export_workbook_layout, Was::Unlabelled},
        {"osh2_pril1.xlt", &export_workbook_layout, Was::Users},
    };
    const ChooserPrintout& d11 = *find_chooser_printout("otchet_d11");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.was)));
        const fs::path folder = f.tmp / ("case-" + std::to_string(&c - cases.data()));
        const fs::path file = folder / c.name, kept = folder / (fs::path(c.name).stem().string() + " (прежний)" +
                                                                fs::path(c.name).extension().string());
        const bool text = fs::path(c.name).extension() == ".dot";
        auto ensure = [&](office::Session& s, const Database& db) {
            std::string note;
            if (c.name == std::string("d11.dot"))
                EXPECT_EQ(ensure_chooser_template(s, db, folder, d11, 1, &note), c.name);
            else if (is_system_template(c.name))
                note = ensure_system_template(s, folder, c.name);
            else
                note = ensure_report_template(s, db, folder, c.name);
            return note;
        };
        test::in_office(db, [&](office::Session& s, const Database& db) {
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
            // Made now, then labelled as by an older layout and put on record
            // as the program wrote it; changed afterwards where the case says.
            EXPECT_EQ(ensure(s, db), "");
            const std::string older = std::string(c.layout->kind) + " " + std::to_string(c.layout->version - 1);
            if (text) {
                auto doc = s.document_from(file);
                doc->set_user_property(layout_property, older);
                doc->save(file, office::Format::Dot);
            } else {
                auto wb = s.workbook_from(file);
                wb->set_user_property(layout_property, older);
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
        const MadeState before = made_state(file, *c.layout);
        const std::string earlier = bytes_of(file);
        std::string note, again;
        test::in_office(db, [&](office::Session& s, const Database& db) {
            note = ensure(s, db);
            again = ensure(s, db);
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
        EXPECT_EQ(made_state(file, *c.layout), MadeState::Current);
        EXPECT_NE(bytes_of(file), earlier);
        if (c.was == Was::AsWritten) {
            EXPECT_EQ(note, "");
            EXPECT_FALSE(fs::exists(kept));
            continue;
        }
        EXPECT_EQ(bytes_of(kept), earlier);
        const std::string changed = c.was == Was::Changed ? ", измененный после того, как его сделала программа," : "";
        EXPECT_EQ(note, "Шаблон " + file.string() + remade + ": ее макет этого шаблона изменился. Прежний шаблон" +
                            changed + " сохранен в файле " + kept.string() + ".");
    }
}
