// Another copy's folder whose database has a damaged page: every load and merge says so and changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "exchange/federal_merge.h"
#include "exchange/load_list.h"
#include "exchange/loading.h"
#include "loading_support.h"
#include "support/beside_files.h"

namespace tesk {
namespace {

using test::doc_row;

TEST(DamagedSource, EveryLoadAndMergeReportsTheDamageAndLeavesTheDatabaseAsItWas) {
    using Load = std::function<LoadingOutcome(const test::Copies&)>;
    const Load region = [](const test::Copies& c) {
        return load_all_erase_all(c.db, {"2010", "001", "", "", test::every_box(), c.source}, test::Asker{}.fn());
    };
    const Load district = [](const test::Copies& c) {
        return load_subreg(c.db, {"2010", "001", "001002", "Второй район", test::every_box(), c.source}, test::Asker{}.fn());
    };
    const Load document = [](const test::Copies& c) {
        return loading_svod_forms(c.db, {"svod", "2010", "001", "001003", "", "d4    ", "1", "Город Областной", "",
                                         "Д-4", c.source},
                                  test::Asker{}.fn());
    };
    const Load primary = [](const test::Copies& c) {
        return loading_per_forms(c.db, {"per", "2010", "001", "001001", "001001000001", "osh1  ", "1", "Первый район",
                                        "Школа", "ОШ-1", c.source},
                                 test::Asker{}.fn());
    };
    const Load directory = [](const test::Copies& c) {
        return loading_all(c.db, "001", "2010", c.source, test::Asker{}.fn());
    };
    const Load merge = [](const test::Copies& c) {
        return merge_regions(c.db, "2010", {{"d4    ", "1", "Д-4"}}, {{"001001", "Первый район"}}, c.source);
    };
    struct Case {
        const char* label;
        Load load;
        const char* damaged;  // the table whose page is overwritten
    };
    const Case cases[] = {
        {"region load, the district directory read before the question", region, "subreg"},
        {"region load, a register read inside the transaction", region, "unit_osh1"},
        {"district load, a register read before the question", district, "unit_osh1"},
        {"district load, the name of the source's district", district, "subreg"},
        {"summary document", document, "allforms"},
        {"summary document, its journal", document, "jorncorr"},
        {"primary document", primary, "performs"},
        {"district directory", directory, "subreg"},
        {"merge of the regions", merge, "allforms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::Copies copies;
        test::fill_district_copy(copies.source_db());
        doc_row(copies.db, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 5}});
        test::damage_table(database_file(copies.source), c.damaged);
        const std::string before = test::loaded_tables_state(copies.db);
        const std::string files = test::folder_listing(copies.source);
        LoadingOutcome out;
        EXPECT_NO_THROW(out = c.load(copies));
        EXPECT_FALSE(out.done);
        EXPECT_TRUE(out.show);
        EXPECT_EQ(out.icon, 16);
        EXPECT_NE(out.message.find("База данных в директории " + copies.source.string() + "/ повреждена"),
                  std::string::npos)
            << out.message;
        EXPECT_EQ(test::loaded_tables_state(copies.db), before);
        EXPECT_EQ(test::folder_listing(copies.source), files);
    }
}

}  // namespace
}  // namespace tesk
