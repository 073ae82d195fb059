// Which files of a templates folder the program takes for its own, read
// without an office: only one that carries its label, or the texts of its
// older layouts; any other file is the user's and is never made again.
#include <gtest/gtest.h>

#include <fstream>

#include "report/made_templates.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

TEST(MadeTemplateFiles, OnlyAMissingOneIsMadeOfFilesWithoutTheLabel) {
    test::TempFolder dir;
    const fs::path missing = dir / "d11.xlt";
    EXPECT_EQ(made_state(missing, form_workbook_layout, "d11"), MadeState::Missing);
    EXPECT_TRUE(TemplateRenewal(missing, form_workbook_layout, "d11").needed());

    // A workbook of the newer kind under the older name, a text, an empty
    // file, and a compound document with neither label nor the made texts.
    const fs::path zip = dir / "d4.xlt", text = dir / "d9.dot", empty = dir / "d6.dot", users = dir / "d8.xlt";
    std::ofstream(zip, std::ios::binary) << "PK\x03\x04 not really a workbook";
    std::ofstream(text) << "Сводный отчет Представляет: Район (город):";
    std::ofstream{empty};
    fs::copy_file(fs::path(TESK_TEST_FIXTURES) / "exchange" / "rik76_full.xls", users);
    for (const fs::path& file : {zip, text, empty, users}) {
        const MadeLayout& layout = file.extension() == ".dot" ? text_template_layout : form_workbook_layout;
        EXPECT_EQ(made_state(file, layout, file.stem().string()), MadeState::Users) << file;
        EXPECT_FALSE(TemplateRenewal(file, layout, file.stem().string()).needed()) << file;
    }
}

}  // namespace
}  // namespace tesk
