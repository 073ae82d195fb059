// ОШ-5 from its editor into СВ-1: a document keyed in and stored by the editor, converted with the
// district's other institutions, gives the figures the conversion's own tests expect.
#include "editor/primary_document.h"
#include "forms/primary_editors_list.h"
#include "support/context.h"
#include "transfer/conversion.h"
#include "transfer_support.h"

namespace tesk {
namespace {

TEST(Osh5Road, KeyedInStoredAndConvertedIntoSv1) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    db.exec("INSERT INTO unit_osh5 (num_of_region, num_of_subreg, num_of_unit, name_of_unit, type_of_unit, pr_place, "
            "pr_educ, pr_sv, pr_lang, pr_lang_2, pr_session, pr_owner) VALUES ('001', '001001', '000001000001', "
            "'Вечерняя школа', '01', '02', '02', '03', '47', '08', '02', '01')");

    Context c = test::context("001", "001001", "osh5  ", "1", "01", "2010");
    c.current_teachunit = "000001000001";
    c.current_name_of_teachunit = "Вечерняя школа";
    PrimaryDocument d(db, c, *find_primary_editor("osh5"), EditMode::New, {"Русский", "Татарский"});
    ASSERT_TRUE(d.open().ok());
    struct Key {
        int n, r, col;
        long long v;
    };
    const Key keyed[] = {
        {1, 1, 1, 120}, {1, 2, 1, 30}, {2, 2, 1, 5},            // pupils by language; section 02
        {3, 5, 2, 7},   {3, 7, 6, 212}, {3, 9, 1, 2}, {3, 16, 1, 4},  // section 03
        {4, 5, 1, 1},   {5, 2, 5, 6},   {6, 9, 2, 3},           // sections 04 to 06
        {7, 1, 1, 6},                                          // a building
        {8, 1, 1, 5},   {8, 1, 2, 40},                          // five classrooms of 40 m²
        {9, 1, 1, 11},  {10, 1, 15, 3}, {11, 3, 1, 4},
    };
    for (const Key& k : keyed) ASSERT_TRUE(d.set_figure(k.n, k.r, k.col, Figure::from_whole(k.v))) << k.n << " " << k.r;
    // Row 23 opens once row 22 answers "Да".
    ASSERT_TRUE(d.set_answer(7, 22, 1, 1));
    ASSERT_TRUE(d.set_figure(7, 23, 1, Figure::from_whole(1)));
    ASSERT_TRUE(d.save_clicked().ok());

    Context run_ctx = test::context("001", "", "", "1", "01", "2010");
    run_ctx.current_name_of_reg = "Учебная область";
    const transfer::ConversionEntry* e = transfer::conversion_entry({"MAP_OSH5", "", 1});
    ASSERT_NE(e, nullptr);
    auto out = transfer::run_conversion(db, run_ctx, *e, transfer::owner_digit(*e, {"MAP_OSH5", "", 1}), {});
    ASSERT_TRUE(out.result.ok()) << out.result.message();
    EXPECT_EQ(out.institutions, 1);

    auto cell = [&](int section, int row, int field) -> long long {
        auto st = db.prepare("SELECT " + Get_name_of_col(field - 2) +
                             " FROM allforms WHERE cur_year = '2010' AND num_of_region = '001' AND num_of_subreg = "
                             "'001001' AND code_of_form = 'sv_1  ' AND place = '1' AND razdel = ?1 "
                             "AND num_of_row = ?2");
        st.bind(1, Get_razdel_str(section)).bind(2, Get_row_str(row));
        return st.step() ? st.integer(0) / 100 : -1;
    };
    struct Want {
        int section, row, field;
        long long v;
    };
    const Want wanted[] = {
        // The pupils of section 01 by kind, session and language; section 02 into column 06.
        {5, 1, 3, 150}, {5, 2, 3, 120}, {5, 3, 3, 30}, {2, 2, 3, 150},
        {1, 1, 3, 1},   {1, 3, 3, 1},   {1, 8, 3, 1},  {1, 14, 3, 1}, {1, 15, 3, 1},
        {1, 1, 4, 150}, {1, 8, 4, 150}, {1, 15, 4, 150}, {1, 18, 4, 150}, {1, 18, 3, 0},
        {1, 1, 6, 5},   {1, 18, 6, 5},  {1, 3, 6, 0},
        // Section 03 moved, section 06 turned, section 05 as it stands.
        {3, 5, 4, 7},   {3, 7, 4, 7},   {3, 8, 8, 212}, {3, 10, 3, 2}, {3, 17, 3, 4}, {3, 18, 3, 4},
        {4, 5, 3, 1},   {6, 2, 7, 6},   {7, 2, 11, 3},
        // Section 08 into s09: counted and summed in its row.
        {9, 1, 3, 1},   {9, 1, 4, 5},   {9, 1, 5, 40},
        // The premises: buildings, classrooms, the pupils' count.
        {8, 1, 3, 1},   {8, 2, 3, 6},   {8, 28, 3, 1}, {8, 29, 3, 1}, {8, 30, 3, 212},
        // Sections 09 to 11 one on.
        {10, 1, 3, 11}, {11, 1, 17, 3}, {12, 3, 3, 4},
    };
    for (const Want& w : wanted)
        EXPECT_EQ(cell(w.section, w.row, w.field), w.v) << "s" << w.section << " r" << w.row << " c" << w.field;
}

}  // namespace
}  // namespace tesk
