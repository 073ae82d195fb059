// The progress window of a conversion: the district, the institution with its number, the share done and Cancel.
#include <gtest/gtest.h>

#include <QProgressDialog>

#include "transfer/conversion_window.h"

namespace tesk::ui {
namespace {

TEST(ConversionProgress, ShowsTheDistrictTheInstitutionAndItsNumberUntilCancelled) {
    ConversionProgress p(nullptr);
    std::vector<int> values;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(p.step({0, 3, {"001001", "Первый район", k, 4, "Школа № " + std::to_string(k + 1)}}));
        values.push_back(p.dialog().value());
    }
    EXPECT_EQ(values, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(p.dialog().windowTitle(), "Первый район. Идет преобразование...");
    EXPECT_EQ(p.dialog().labelText(), "Школа № 4 [4 из 4]");
    p.dialog().cancel();
    EXPECT_FALSE(p.step({1, 3, {"001002", "Второй район", 0, 1, "Школа"}}));
}

}  // namespace
}  // namespace tesk::ui
