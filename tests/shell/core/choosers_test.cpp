#include <gtest/gtest.h>

#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "shell/choosers.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

struct ChooserTest : ::testing::Test {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    void store_row(const Context& ctx, const std::string& raz) {
        Context c = ctx;
        c.current_raz = raz;
        ASSERT_TRUE(Insert_Allforms(db, c, {"0001", {Figure::from_hundredths(100)}}));
    }
};

TEST(PlaceSplit, EachReaderItsOwnRule) {
    struct Case {
        const char* code;
        PlaceSplit pr_input, list_of_forms, report_terr;
    } cases[] = {
        {"83rik3", {"83rik ", "3"}, {"83rik ", "3"}, {"83rik ", "3"}},
        {"pt1sv2", {"pt1sv ", "2"}, {"pt1sv ", "2"}, {"pt1sv ", "2"}},
        {"83rik ", {"83rik ", "1"}, {"83rik ", "1"}, {"83rik ", "1"}},
        {"103rik", {"103rik", "1"}, {"103rik", "1"}, {"103rik", "1"}},
        {"osh1", {"osh1  ", "1"}, {"osh1  ", "1"}, {"osh1  ", "1"}},
        // The sixth character is a place only when it is 1, 2 or 3.
        {"76rikf", {"76rikf", "1"}, {"76rikf", "1"}, {"76rikf", "1"}},
        {"83rikp", {"83rikp", "1"}, {"83rikp", "1"}, {"83rikp", "1"}},
        // Only the form chooser keeps the codes of forms without places whole.
        {"osh2s2", {"osh2s ", "2"}, {"osh2s ", "2"}, {"osh2s ", "2"}},
        {"road 2", {"road 2", "1"}, {"road  ", "2"}, {"road  ", "2"}},
        // 1-ДО (сводная) is whole for the territory report only.
        {"1dosv2", {"1dosv ", "2"}, {"1dosv ", "2"}, {"1dosv2", "1"}},
        {"d11  3", {"d11  3", "1"}, {"d11  3", "1"}, {"d11  3", "1"}},
        {"000000", {"000000", "1"}, {"000000", "1"}, {"000000", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(pr_input_split(c.code), c.pr_input);
        EXPECT_EQ(list_of_forms_split(c.code), c.list_of_forms);
        EXPECT_EQ(report_terr_split(c.code), c.report_terr);
    }
}

TEST_F(ChooserTest, DistrictChooserFindsTheFormOfTheEntry) {
    struct Case {
        MenuChoice choice;
        const char* form;  // "" = unchanged
        const char* place;
        const char* caption;
    } cases[] = {
        {{"EDIT", "Форма № 1-НД", 29}, "nd1   ", "1", "Форма № 1-НД"},
        {{"PT76E01", "ДМиВ", 2}, "76rik ", "2", "Форма № 76-рик (ДМиВ)"},
        {{"PT1SVE20", "ГОУ ВПО (НПО)", 3}, "pt1sv ", "3", "Форма № 1 (профтех) (ГОУ ВПО (НПО))"},
        {{"PR_FORMS", "Форма № Ош-9", 3}, "osh9  ", "1", "Форма № Ош-9"},
        {{"SERVICE", "Отчет по территории", 20}, "", "", "Отчет по территории"},
        {{"FILE", "Загрузка данных из шаблона Excel", 4}, "", "", "Загрузка данных из шаблона Excel"},
        {{"EDIT", "", 19}, "", "", ""},  // a position no form holds: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.popup + " " + std::to_string(c.choice.bar));
        Context ctx = test::context("001", "001001", "d6    ", "3");
        ctx.current_name_of_form = "before";
        FormChOpening o = form_ch_open(db, c.choice, ctx);
        EXPECT_EQ(o.caption, c.caption);
        if (*c.form) {
            EXPECT_EQ(ctx.current_form, c.form);
            EXPECT_EQ(ctx.current_type_of_place, c.place);
            EXPECT_EQ(ctx.current_name_of_form, c.caption);
        } else {
            EXPECT_EQ(ctx.current_form, "d6    ");
            EXPECT_EQ(ctx.current_type_of_place, "3");
            EXPECT_EQ(ctx.current_name_of_form, "before");
        }
    }
}

TEST(DistrictChooser, ActionCodes) {
    struct Case {
        MenuChoice choice;
        int code;
    } cases[] = {
        {{"PR_FORMS", "Форма № Ош-1", 1}, 1},
        {{"SERVICE", "Добавить новое учреждение", 7}, 2},
        {{"SERVICE", "Межформенный контроль", 18}, 3},
        {{"SERVICE", "Редактировать учреждения...", 8}, 5},
        {{"SERVICE", "Свод первичных форм ФГСН", 21}, 12},
        {{"SERVICE", "Отчет по территории", 20}, 13},
        {{"FILE", "Загрузка сводных документов", 2}, 4},
        {{"FILE", "Загрузка первичных документов", 3}, 6},
        {{"FILE", "Загрузка суммы сводных документов", 7}, 7},
        {{"FILE", "Добавить сводный документ", 8}, 8},
        {{"FILE", "Добавить сводный документ по субъекту", 11}, 8},
        {{"FILE", "Загрузка сводного документа по субъекту", 10}, 9},
        {{"FILE", "Загрузка данных из шаблона Excel", 4}, 11},
        {{"FILE", "Объединение БД", 6}, 14},
        {{"GENERAL", "Отчет по самостоятельным ОУ", 3}, 15},
        {{"EDIT", "Форма № 1-НД", 29}, 99},
        {{"PT83E04", "ДМиВ", 2}, 99},
    };
    for (const Case& c : cases) EXPECT_EQ(form_ch_action(c.choice), c.code) << c.choice.prompt;
}

TEST(FormChooser, TasksFromThePrompt) {
    struct Case {
        const char* prompt;
        int visible;
        int task;
        FormFilter filter;
        FormOrder order;
        bool box;
    } cases[] = {
        {"Добавить сводный документ", 1, 10, FormFilter::Summary, FormOrder::ByBar, false},
        {"Добавить сводный документ по субъекту", 1, 12, FormFilter::Summary, FormOrder::ByBar, false},
        {"Проверка свода", 1, 3, FormFilter::Summary, FormOrder::ByBar, false},
        {"Загрузка данных из шаблона Excel", 1, 13, FormFilter::All, FormOrder::ByCode, false},
        {"Отчеты\u2026", 1, 15, FormFilter::Summary, FormOrder::ByBar, false},
        {"Отчет\u2026", 1, 17, FormFilter::Summary, FormOrder::ByBar, true},
        {"Пакетное формирование отчетов", 1, 16, FormFilter::All, FormOrder::ByBar, true},
        {"Отчеты по Федеральным округам...", 1, 7, FormFilter::Summary, FormOrder::ByBar, false},
        {"Редактировать учреждения...", 1, 5, FormFilter::Primary, FormOrder::ByBar, false},
        {"Выгрузка в формат ЖРН", 1, 20, FormFilter::Summary, FormOrder::ByBar, false},
        {"Коррекция", 9, 66, FormFilter::All, FormOrder::ByCode, false},  // the single-chooser start ignores the prompt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        PrInputTask t = pr_input_task({"SERVICE", c.prompt, 1}, c.visible);
        EXPECT_EQ(t.condition, c.task);
        EXPECT_EQ(t.filter, c.filter);
        EXPECT_EQ(t.order, c.order);
        EXPECT_EQ(t.all_places_box, c.box);
    }
    EXPECT_EQ(pr_input_task({"", "", 0}, 9).caption, "Выбор формы ФСН");
}

TEST_F(ChooserTest, FormListsFollowFilterAndOrder) {
    auto all = directory_forms(db, FormFilter::All, FormOrder::ByCode);
    ASSERT_EQ(all.size(), form_catalog().size());
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].code_of_form, all[i].code_of_form);
    auto primary = directory_forms(db, FormFilter::Primary, FormOrder::ByBar);
    ASSERT_FALSE(primary.empty());
    for (const auto& f : primary) EXPECT_TRUE(f.primary()) << f.code_of_form;
    auto summary = directory_forms(db, FormFilter::Summary, FormOrder::ByBar);
    EXPECT_EQ(summary.size() + primary.size(), all.size());
    for (std::size_t i = 1; i < summary.size(); ++i) EXPECT_LE(summary[i - 1].num_of_bar, summary[i].num_of_bar);
    EXPECT_EQ(summary.front().code_of_form, "76rik ");
}

TEST(FormChooser, ChoiceSetsFormPlaceAndSections) {
    Context ctx;
    DirectoryForm row{"83rik3", "Форма № 83-рик", " Форма № 83-рик ", "0", 24, 4};
    pr_input_pick(ctx, row);
    EXPECT_EQ(ctx.current_form, "83rik ");
    EXPECT_EQ(ctx.current_type_of_place, "3");
    EXPECT_EQ(ctx.current_name_of_form, "Форма № 83-рик");
    EXPECT_EQ(ctx.count_of_raz, 24);
}

TEST(FormChooser, RegionSettingPutsTheDistrictBack) {
    Context ctx = test::context("001", "001002");
    ctx.current_name_of_reg = "Учебная область";
    ctx.current_name_of_subreg = "Второй район";
    ctx.current_name_of_teachunit = "Школа";
    {
        RegionSetting region(ctx);
        EXPECT_EQ(ctx.current_subreg, "001");
        EXPECT_EQ(ctx.current_name_of_subreg, "Учебная область");
        EXPECT_EQ(ctx.current_name_of_teachunit, "");
    }
    EXPECT_EQ(ctx.current_subreg, "001002");
    EXPECT_EQ(ctx.current_name_of_subreg, "Второй район");
    EXPECT_EQ(ctx.current_name_of_teachunit, "");
}

TEST(FormListWindow, Tasks) {
    EXPECT_EQ(list_of_forms_task({"FILE", "Добавить сводный документ по субъекту", 11}).condition, 10);
    EXPECT_EQ(list_of_forms_task({"SERVICE", "Проверка свода", 16}).filter, FormFilter::All);
    EXPECT_EQ(list_of_forms_task({"GENERAL", "Выгрузка данных для Госкомстата...", 2}).condition, 99);
    Context ctx;
    list_of_forms_pick(ctx, {"83rik3", "", "Форма № 83-рик", "0", 24, 4});
    EXPECT_EQ(ctx.current_form, "83rik ");
    EXPECT_EQ(ctx.current_type_of_place, "3");
    list_of_forms_pick(ctx, {"103rik", "", "Форма № 103-рик", "0", 6, 5});
    EXPECT_EQ(ctx.current_form, "103rik");
    EXPECT_EQ(ctx.current_type_of_place, "1");
}

TEST_F(ChooserTest, SectionListOf76RikAndOfAPlainForm) {
    std::vector<std::string> rik = raz_ch_entries("76rik ", razdel_count(db, "76rik "));
    ASSERT_GE(rik.size(), 5u);
    EXPECT_EQ(rik[0], "1.1 Раздел");
    EXPECT_EQ(rik[1], "1.2 Раздел");
    EXPECT_EQ(rik[2], "1.3 Раздел");
    EXPECT_EQ(rik[3], "2 Раздел");
    EXPECT_EQ(rik[4], "3 Раздел");
    EXPECT_EQ(razdel_count(db, "76rik "), find_form("76rik ")->sections.size());

    std::vector<std::string> d4 = raz_ch_entries("d4    ", razdel_count(db, "d4"));
    EXPECT_EQ(d4, (std::vector<std::string>{" 1 Раздел", " 2 Раздел", " 3 Раздел", " 4 Раздел"}));
    EXPECT_EQ(raz_ch_entries("pt1sv ", 10).back(), "10 Раздел");
    EXPECT_EQ(raz_ch_entries("83rik ", 24)[11], "2.1 Раздел");
    // ПТ-5 and Д-11 under their own codes.
    EXPECT_EQ(raz_ch_entries("pt5sv ", 1), (std::vector<std::string>{" 1 Раздел"}));
    EXPECT_EQ(raz_ch_entries("d11   ", 5)[4], " 5 Раздел");
}

TEST(SectionChooser, ButtonsByFormLevelAndPurpose) {
    using P = RazChPurpose;
    struct Case {
        const char* form;
        bool ok_edit;
        int version;
        P purpose;
        RazChButtons expected;  // check, compare, report, correction
    } cases[] = {
        {"76rik ", true, 1, P::Edit, {true, false, true, true}},
        {"76rik ", true, 0, P::Edit, {true, true, true, true}},
        {"76rik ", false, 0, P::Edit, {false, false, false, false}},
        {"76rikf", true, 1, P::Edit, {false, false, true, true}},  // no form-level check of its own
        {"d4i   ", true, 1, P::Edit, {true, false, true, true}},
        {"kdn1  ", true, 1, P::Edit, {false, false, true, true}},
        {"pt5sv ", true, 1, P::Edit, {false, false, true, true}},
        {"pt20s ", true, 0, P::Edit, {false, false, true, true}},  // never compared
        {"d12   ", true, 1, P::Edit, {false, false, true, false}},
        {"nd1   ", true, 0, P::Edit, {false, true, true, false}},
        {"76rik ", true, 0, P::SummaryCheck, {false, true, false, false}},
        {"76rik ", true, 1, P::WorkbookExport, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        RazChButtons b = raz_ch_buttons(c.form, c.ok_edit, c.version, c.purpose);
        EXPECT_EQ(b, c.expected) << c.form << " ok_edit " << c.ok_edit << " version " << c.version;
    }
}

TEST(SectionChooser, OkEditFromThePopup) {
    for (const char* p : {"EDIT", "SERVICE", "RIK83E", "PT76IE02", "PT1SVE20", "PTD12E17", "PTOSHE30"})
        EXPECT_TRUE(initial_ok_edit(p)) << p;
    for (const char* p : {"", "PT76E01", "PT83E04", "PTD4E10", "PTD3E31", "FILE", "GENERAL"})
        EXPECT_FALSE(initial_ok_edit(p)) << p;
}

TEST_F(ChooserTest, StoringASectionEnablesTheButtonsAtTheNextActivation) {
    Context ctx = test::context("001", "001001", "76rik ", "1", "01");
    RazCh chooser({"PT76E01", "государственные", 1}, 1);
    chooser.load(db, ctx);
    EXPECT_FALSE(chooser.ok_edit());
    EXPECT_EQ(chooser.buttons(ctx.current_form), (RazChButtons{false, false, false, false}));
    store_row(ctx, "01");
    chooser.activate(db, ctx);
    EXPECT_TRUE(chooser.ok_edit());
    EXPECT_EQ(chooser.buttons(ctx.current_form), (RazChButtons{true, false, true, true}));
}

TEST_F(ChooserTest, ChoosingASectionNamesTheEditorAndItsMode) {
    struct Case {
        MenuChoice choice;
        const char* form;
        int position;
        bool stored;
        const char* editor;
        EditMode mode;
        const char* type_event;
        bool ok_edit;
    } cases[] = {
        {{"EDIT", "Форма № 1-НД", 29}, "nd1   ", 1, false, "nd101", EditMode::New, "new", true},
        {{"EDIT", "Форма № 1-НД", 29}, "nd1   ", 1, true, "nd101", EditMode::Edit, "edit", true},
        {{"PTD4E10", "ДМиВ", 2}, "d4i   ", 2, false, "d401", EditMode::New, "new", false},
        {{"PTD4E10", "ДМиВ", 2}, "d4i   ", 1, true, "d401", EditMode::Edit, "edit", false},  // raised at the next activation
        {{"PT83E04", "ДМиВ", 2}, "83rik ", 24, false, "83rik23", EditMode::New, "new", false},
        {{"PT83E04", "ДМиВ", 2}, "83rik ", 12, false, "83rik01", EditMode::New, "new", false},
        {{"SERVICE", "Проверка свода", 16}, "76rik ", 1, false, "76rik01", EditMode::Summary, "summary", true},
        {{"SERVICE", "Проверка свода", 16}, "76rik ", 2, true, "76rik02", EditMode::Summary, "summary", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.position) + (c.stored ? " stored" : ""));
        test::TempFolder d;
        Database fresh = open_tesk(d.path());
        Context ctx = test::context("001", "001001", c.form, "2", "01");
        RazCh chooser(c.choice, 1);
        chooser.load(fresh, ctx);
        if (c.stored) {
            Context s = ctx;
            s.current_raz = Get_razdel_str(c.position);
            ASSERT_TRUE(Insert_Allforms(fresh, s, {"0001", {Figure::from_hundredths(1)}}));
        }
        RazCh::Choice got = chooser.choose(fresh, ctx, c.position);
        EXPECT_FALSE(got.export_workbook);
        EXPECT_EQ(ctx.current_raz, Get_razdel_str(c.position));
        EXPECT_EQ(got.editor, c.editor);
        EXPECT_EQ(got.mode, c.mode);
        EXPECT_EQ(got.chooser.type_event, c.type_event);
        EXPECT_EQ(got.chooser.ok_edit, c.ok_edit);
    }
}

TEST_F(ChooserTest, WorkbookExportChoiceRaisesOkEdit) {
    Context ctx = test::context("001", "001", "76rik ");
    RazCh chooser({"SERVICE", "Выгрузка в формат ЖРН", 37}, 1);
    chooser.load(db, ctx);
    RazCh::Choice got = chooser.choose(db, ctx, 3);
    EXPECT_TRUE(got.export_workbook);
    EXPECT_EQ(ctx.current_raz, "03");
    EXPECT_EQ(chooser.type_event(), "summary");
    EXPECT_TRUE(chooser.ok_edit());
}

TEST_F(ChooserTest, SectionExistsOnlyUnderItsWholeKey) {
    Context ctx = test::context("001", "001001", "76rik ", "2", "03");
    store_row(ctx, "03");
    EXPECT_TRUE(test_exist(db, ctx));
    for (auto change : std::initializer_list<void (*)(Context&)>{
             [](Context& c) { c.current_type_of_place = "1"; }, [](Context& c) { c.current_raz = "04"; },
             [](Context& c) { c.current_subreg = "001002"; }, [](Context& c) { c.current_year = "2011"; },
             [](Context& c) { c.current_form = "76rii "; }}) {
        Context other = ctx;
        change(other);
        EXPECT_FALSE(test_exist(db, other));
    }
}

}  // namespace
}  // namespace tesk
