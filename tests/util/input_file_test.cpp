// A file of outside input read on only as far as the size it had when it was opened.
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "util/input_file.h"

namespace tesk {
namespace {

TEST(InputFile, AFileThatGrowsWhileItIsReadIsRefusedInsteadOfReadOn) {
    test::TempFolder tmp;
    const auto file = tmp / "t.csv";
    std::ofstream(file) << "abc";
    std::string why;
    auto in = InputFile::open(file, why);
    ASSERT_TRUE(in) << why;
    std::ofstream(file, std::ios::app) << "def";
    char buffer[16];
    EXPECT_EQ(in->read(buffer, sizeof buffer), 0u);
    EXPECT_NE(in->failed().find("стал длиннее, пока читался"), std::string::npos) << in->failed();
    EXPECT_NE(in->failed().find(file.string()), std::string::npos) << in->failed();
}

}  // namespace
}  // namespace tesk
