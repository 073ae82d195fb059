// The templates the program makes, through a real LibreOffice and printed to
// PDF: every section on its page with its heading, row and column numbers and
// figures whole; the export workbooks readable; Д-9's tables.
#include <gtest/gtest.h>

#include <regex>

#include "fixture.h"
#include "notation.h"
#include "pdf.h"
#include "office/files.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "report/exports.h"
#include "report/query.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/templates.h"
#include "report/d9_template.h"
#include "util/text.h"

using namespace tesk;
using office::Cell;
using test::pdf_page_sizes;
using test::pdf_pages;
using test::word_heights;
namespace fs = std::filesystem;

namespace {

bool has_word(const std::string& page, const std::string& word) {
    std::regex w("(^|[^0-9])" + word + "([^0-9]|$)");
    return std::regex_search(page, w);
}

}  // namespace

TEST(MadeTemplates, FormTemplatesPrintEverySectionWhole) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    // Wide, long and narrow sections, and the forms whose printouts skip or move cells.
    for (const char* form : {"76rik", "d6", "pt20s", "osh1"}) {
        SCOPED_TRACE(form);
        const fs::path xlt = f.templates / (std::string(form) + ".xlt");
        const fs::path pdf = f.tmp / (std::string(form) + ".pdf");
        const std::string name = name_of_form(db, form);
        const int count = Get_count_of_razdel(db, form);
        const FormDirectory directory = FormDirectory::read(db, form);
        test::in_office([&](office::Session& s) {
            EXPECT_EQ(ensure_report_template(s, directory, f.templates, std::string(form) + ".xlt").file, xlt);
            ASSERT_TRUE(fs::exists(xlt));
            auto wb = s.workbook_from(xlt);
            ASSERT_EQ(wb->sheet_count(), count + 1);
            EXPECT_EQ(wb->sheet_name(1), "Титульный лист");
            EXPECT_EQ(wb->sheet_name(2), "Раздел " + printed_section(form_code(form), 1));
            // The widest figure a cell holds in the last column of every
            // section, a whole one beside it.
            for (int n = 1; n <= count; ++n) {
                const int cols = directory.count_of_col(Get_razdel_str(n));
                office::Block b(1, 2);
                b.at(1, 1) = Cell::of(*Figure::parse("7"));
                b.at(1, 2) = Cell::of(*Figure::parse("-1234567890123.45"));
                wb->write_unlocked(n + 1, 21, 14 + cols, b);
                EXPECT_FALSE(wb->is_locked(n + 1, 21, 16)) << n;
            }
            wb->save(pdf, office::Format::Pdf);
        });
        auto pages = pdf_pages(pdf);
        auto sizes = pdf_page_sizes(pdf);
        ASSERT_EQ(pages.size(), sizes.size());
        ASSERT_FALSE(pages.empty());
        // The title sheet on one landscape page: the form's name and the labels.
        EXPECT_NE(pages[0].find(name), std::string::npos) << pages[0];
        for (const char* label : {kind_label, year_label, made_label})
            EXPECT_NE(pages[0].find(label), std::string::npos) << label;
        EXPECT_GT(sizes[0].first, sizes[0].second);
        // No header or footer of the office's own anywhere ("Page 1", "Страница 1", "Sheet1").
        for (const std::string& p : pages) {
            EXPECT_EQ(p.find("Page"), std::string::npos) << p;
            EXPECT_EQ(p.find("Страница"), std::string::npos) << p;
            EXPECT_EQ(p.find("Sheet"), std::string::npos) << p;
            EXPECT_EQ(p.find("###"), std::string::npos) << p;
        }
        // Each section: on every one of its pages the form's name, the
        // section's caption and code and the head; all its графы by the form's
        // numbering over its pages (a wide one stands on pages side by side),
        // and the widest figure whole, in digit groups, at the template's own
        // size (a figure that does not fit prints as "###").
        std::string all;
        for (const std::string& p : pages) all += p;
        for (int n = 1; n <= count; ++n) {
            const std::string raz = Get_razdel_str(n);
            const std::string caption =
                "Раздел " + printed_section(form_code(form), n) + " (код раздела " + raz + ")";
            std::string section;
            for (const std::string& p : pages) {
                if (p.find(caption) == std::string::npos) continue;
                EXPECT_NE(p.find(name), std::string::npos) << caption;
                EXPECT_NE(p.find("Код строки"), std::string::npos) << caption;
                section += p;
            }
            ASSERT_FALSE(section.empty()) << caption;
            EXPECT_TRUE(has_word(section, "01")) << caption;
            const int cols = Get_count_of_col_on_razdel(db, form, raz);
            for (int c = 1; c <= cols; ++c)
                EXPECT_TRUE(has_word(section, "Графа " + std::to_string(c + 2))) << caption << " column " << c;
            EXPECT_FALSE(has_word(section, "Графа " + std::to_string(cols + 3))) << caption;
        }
        std::size_t whole = 0, sevens = 0;
        const std::string widest = test::shown(*Figure::parse("-1234567890123.45"), test::office_notation());
        for (std::size_t at = 0; (at = all.find(widest, at)) != std::string::npos; ++at) ++whole;
        EXPECT_EQ(whole, static_cast<std::size_t>(count)) << all;
        for (std::size_t at = 0; (at = all.find(" 7 ", at)) != std::string::npos; ++at) ++sevens;
        EXPECT_GE(sevens, static_cast<std::size_t>(count)) << "whole figures without decimals";
    }
}

// The section sheets are named by the sections' printed numbers: ПТ-5's one
// section as 2, Д-11's by their own numbers, 76-РИК's from 1.1.
TEST(MadeTemplates, SectionSheetsAreNamedAsTheFormPrintsItsSections) {
    REQUIRE_OFFICE();
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    struct Case {
        const char* form;
        std::vector<std::string> sheets;
    };
    const std::vector<Case> cases{
        {"pt5sv", {"Раздел 2"}},
        {"d11", {"Раздел 1", "Раздел 2", "Раздел 3", "Раздел 4", "Раздел 5"}},
        {"76rik", {"Раздел 1.1", "Раздел 1.2", "Раздел 1.3", "Раздел 2", "Раздел 3"}},
    };
    std::map<std::string, FormDirectory> forms;
    for (const Case& c : cases) forms[c.form] = FormDirectory::read(db, c.form);
    test::in_office([&](office::Session& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.form);
            const fs::path xlt = f.tmp / (std::string(c.form) + ".xlt");
            make_form_template(s, forms.at(c.form), xlt);
            auto wb = s.workbook_from(xlt);
            ASSERT_GE(wb->sheet_count(), static_cast<int>(c.sheets.size()) + 1);
            for (std::size_t i = 0; i < c.sheets.size(); ++i)
                EXPECT_EQ(wb->sheet_name(static_cast<int>(i) + 2), c.sheets[i]);
            // The heading names the section as its sheet does, over the
            // first page (from the first column shown, or from the figures').
            const office::Block heading = wb->read(2, 2, 12, 1, 5);
            bool named = false;
            for (int col = 1; col <= 5; ++col)
                named = named || heading.at(1, col) == Cell::of(c.sheets[0] + " (код раздела 01)");
            EXPECT_TRUE(named);
        }
    });
}

TEST(MadeTemplates, ExportWorkbooksShowWholeTextsUnderRussianNames) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    const std::string wording =
        "Раздел 1.1: (1, 1) = (2, 1) + (3, 1) + (4, 1) + (5, 1) + (6, 1) + (7, 1) + (8, 1) + (9, 1) + (10, 1) + "
        "(11, 1) + (12, 1) + (13, 1) + (14, 1) + (15, 1) + (16, 1) + (17, 1) + (18, 1) + (19, 1) + (20, 1) "
        "(только для места 1)";
    const std::string values = "1234 = 1000 + 200 + 30 + 5";
    Shown shown = export_protocol(f.place(), {{wording, values}, {"По всем формулам коррекции", "Ошибок нет"}});
    ASSERT_TRUE(shown.result) << shown.result.message();

    ExportTable districts{{Cell::of("1"), Cell::of("Муниципальный район «Очень длинное название района»")}};
    Shown list = get_report_for_list(f.place(), "osh2_pril1.xlt", districts, 0, 2, 9, 0, 5, 1, "Учебная область");
    ASSERT_TRUE(list.result) << list.result.message();

    struct Case {
        fs::path file;
        std::string sheet;
        std::vector<std::string> words;
    };
    std::vector<std::string> words;
    for (std::size_t at = 0, sp; at < wording.size(); at = sp + 1) {
        sp = wording.find(' ', at);
        if (sp == std::string::npos) sp = wording.size();
        if (sp > at) words.push_back(wording.substr(at, sp - at));
    }
    words.push_back("Результат проверки");
    words.push_back("1000 + 200 + 30 + 5");
    for (const Case& c : {Case{shown.file, "Результат", words},
                          Case{list.file, "Районы", {"Перечень районов", "Учебная область", "Наименование района",
                                                     "«Очень длинное название района»"}}}) {
        SCOPED_TRACE(c.sheet);
        const fs::path pdf = f.tmp / "export.pdf";
        test::in_office([&](office::Session& s) {
            auto wb = s.workbook_from(c.file);
            EXPECT_EQ(wb->sheet_name(1), c.sheet);
            wb->save(pdf, office::Format::Pdf);
        });
        std::string text;
        for (const std::string& p : pdf_pages(pdf)) text += p;
        EXPECT_EQ(pdf_pages(pdf).size(), 1u);
        EXPECT_EQ(text.find("Page"), std::string::npos) << text;
        EXPECT_EQ(text.find("###"), std::string::npos) << text;
        for (const std::string& w : c.words) EXPECT_NE(text.find(w), std::string::npos) << w << "\n" << text;
    }
}

// A section that runs over a page repeats its heading and head on each: a
// sheet of 40 rows, which the page's height does not hold, and a text table
// of 61 rows. A section wider than a page holds at a readable size is printed
// at 7 points or more over pages side by side, its row codes on each.
TEST(MadeTemplates, SectionsOverPagesRepeatTheirHeadingAndWideOnesStayReadable) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    db.exec("UPDATE razdel SET count_of_row = 40, count_of_col = 6 WHERE code_of_form = '76rik ' AND razdel = '02';"
            "DELETE FROM \"row\" WHERE code_of_form = '76rik ' AND razdel = '02'");
    // The head's size printed as it is, to measure the made sheets' heads by.
    const fs::path unscaled = f.tmp / "unscaled.pdf";
    test::in_office([&](office::Session& s) {
        auto wb = s.new_workbook();
        office::Block b(1, 1);
        b.at(1, 1) = Cell::of("Графа");
        wb->write(1, 1, 1, b);
        office::CellStyle head;
        head.font_size = 8;
        head.bold = true;
        wb->style(1, 1, 1, 1, 1, head);
        wb->save(unscaled, office::Format::Pdf);
    });
    ASSERT_EQ(word_heights(unscaled, "Графа").size(), 1u);
    const double eight_points = word_heights(unscaled, "Графа").front();

    struct Case {
        const char* form;
        int section;
        int pages_at_least;
    };
    for (const Case& c : {Case{"76rik ", 2, 2}, Case{"83rikp", 1, 4}}) {
        SCOPED_TRACE(c.form);
        const fs::path xlt = f.tmp / (trim(c.form) + ".xlt"), pdf = f.tmp / (trim(c.form) + ".pdf");
        const FormDirectory directory = FormDirectory::read(db, c.form);
        test::in_office([&](office::Session& s) {
            make_form_template(s, directory, xlt);
            s.workbook_from(xlt)->save(pdf, office::Format::Pdf);
        });
        const std::string raz = Get_razdel_str(c.section);
        const std::string caption = "Раздел " + printed_section(form_code(c.form), c.section) +
                                    " (код раздела " + raz + ")";
        std::string section;
        int pages = 0;
        for (const std::string& p : pdf_pages(pdf)) {
            if (p.find(caption) == std::string::npos) continue;
            ++pages;
            EXPECT_NE(p.find(name_of_form(db, c.form)), std::string::npos) << p;
            EXPECT_NE(p.find("Код строки"), std::string::npos) << p;
            EXPECT_NE(p.find("Графа"), std::string::npos) << p;
            section += p;
        }
        EXPECT_GE(pages, c.pages_at_least);
        const int cols = Get_count_of_col_on_razdel(db, c.form, raz);
        for (int col = 3; col <= cols + 2; ++col) EXPECT_TRUE(has_word(section, "Графа " + std::to_string(col))) << col;
        for (double h : word_heights(pdf, "Графа")) EXPECT_GE(h, eight_points * 7 / 8 - 0.01);
    }

    // The text table of 103-РИК's section 1 (table 7): its head on each of its pages.
    const ChooserPrintout& p103 = *find_chooser_printout("otchet_103rik");
    const fs::path dot = f.tmp / "103rik.dot", text_pdf = f.tmp / "103rik.pdf";
    const FormDirectory rik103 = FormDirectory::read(db, p103.form);
    test::in_office([&](office::Session& s) {
        make_chooser_template(s, rik103, p103, 1, dot);
        s.document_from(dot)->save(text_pdf, office::Format::Pdf);
    });
    const auto text_pages = pdf_pages(text_pdf);
    int with_rows = 0;
    for (const std::string& p : text_pages)
        if (has_word(p, "59") || has_word(p, "2")) {
            ++with_rows;
            EXPECT_NE(p.find("№ строки"), std::string::npos) << p;
        }
    EXPECT_GE(with_rows, 2);
}

// The made text templates number their figure columns as the form does (the
// first figure column is графа 3) and hold "№ строки" on one line.
TEST(MadeTemplates, TextTemplatesNumberTheirColumnsByTheFormsGrafy) {
    REQUIRE_OFFICE();
    REQUIRE_PROGRAM("pdftotext");
    test::OfficeFolders f;
    Database db = open_tesk(f.tmp / "data");
    struct Head {
        int table, row, col;
        const char* text;
    };
    struct Case {
        const char* printout;
        std::vector<Head> heads;
    };
    const std::vector<Case> cases{
        {"otchet_76rik", {{7, 2, 2, "№ строки"}, {7, 2, 3, "3"}, {7, 2, 8, "8"}, {9, 4, 3, "3"}}},
        {"otchet_83rik", {{7, 4, 4, "3"}, {7, 4, 15, "14"}, {8, 4, 4, "15"}, {8, 4, 15, "26"}}},
        {"otchet_1do_sv", {{7, 4, 3, "3"}, {7, 4, 23, "23"}, {8, 4, 3, "24"}, {8, 4, 8, "29"}}},
        {"otchet_d9", {{7, 4, 3, "3"}, {8, 4, 3, "10"}, {8, 4, 22, "29"}, {10, 2, 4, "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printout);
        const ChooserPrintout& p = *find_chooser_printout(c.printout);
        const fs::path dot = f.tmp / "made.dot", pdf = f.tmp / "made.pdf";
        const FormDirectory directory = FormDirectory::read(db, p.form);
        test::in_office([&](office::Session& s) {
            if (p.documents.front().template_name == "d9.dot")
                make_d9_template(s, directory, dot);
            else
                make_chooser_template(s, directory, p, 1, dot);
            auto doc = s.document_from(dot);
            for (const Head& h : c.heads)
                EXPECT_EQ(doc->read_cell(h.table, h.row, h.col), h.text) << h.table << " (" << h.row << ", " << h.col << ")";
            doc->save(pdf, office::Format::Pdf);
        });
        std::string text;
        for (const std::string& page : pdf_pages(pdf)) text += page;
        EXPECT_NE(text.find("№ строки"), std::string::npos);
        EXPECT_FALSE(std::regex_search(text, std::regex("№ *\n"))) << text;
        // (A head naming one row, "Графы строки 66", wraps before its number.)
        EXPECT_FALSE(std::regex_search(text, std::regex("\n *строки(?! \\d)"))) << text;
    }
}
