// A file of outside input read on only as far as the size it had when it was opened, and only
// when it still has it.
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

TEST(InputFile, AFileCutWhileItIsReadIsRefusedInsteadOfEndingEarly) {
    test::TempFolder tmp;
    const auto file = tmp / "t.csv";
    std::ofstream(file) << "abcdef";
    std::string why;
    auto in = InputFile::open(file, why);
    ASSERT_TRUE(in) << why;
    char buffer[16];
    ASSERT_EQ(in->read(buffer, 2), 2u);
    EXPECT_EQ(in->read(buffer, 0), 0u);  // asked for nothing: no end
    EXPECT_TRUE(in->failed().empty()) << in->failed();
    std::filesystem::resize_file(file, 4);
    EXPECT_EQ(in->read(buffer, sizeof buffer), 2u);  // what is left of it
    EXPECT_EQ(in->read(buffer, sizeof buffer), 0u);
    EXPECT_NE(in->failed().find("стал короче, пока читался"), std::string::npos) << in->failed();
    EXPECT_NE(in->failed().find(file.string()), std::string::npos) << in->failed();
    // A file read to its end as it was opened ends there.
    auto whole = InputFile::open(file, why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(whole->read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(whole->read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(whole->failed().empty()) << whole->failed();
}

}  // namespace
}  // namespace tesk
